#pragma once
#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QVariant>
#include <algorithm>
#include <functional>
#include <numeric>
#include <optional>
#include <vector>

namespace ui {

// A column of a ModeloFilas: its header, the text a row shows in it and, optionally, an icon, a text
// colour, an alignment, the value a workbook gets (a number stays a number), the key it sorts by (its
// text when none), a tick box and a background (`fondo`, a brush) and the alignment of its header (the
// view's own when none). A tick-box column states whether a row is ticked (`marcada`; no value: the row
// has no box); with `marcar` the user may tick it: it gets a copy of the row and the new state, changes
// the copy as it likes and answers whether the change stands (a refused tick goes back). `marcar` must
// not replace the model's rows.
template <typename Fila>
struct ColumnaFila {
    QString titulo;
    std::function<QString(const Fila&)> texto;
    std::function<QVariant(const Fila&)> icono{};
    std::function<QVariant(const Fila&)> color{};
    Qt::Alignment alineacion{};
    std::function<QVariant(const Fila&)> valor{};
    std::function<QVariant(const Fila&)> orden{};
    std::function<std::optional<bool>(const Fila&)> marcada{};
    std::function<bool(Fila&, bool)> marcar{};
    std::function<QVariant(const Fila&)> fondo{};
    Qt::Alignment alineacionTitulo{};
};

// The rows a window lists and edits, kept as values of its own row type: the window changes the
// rows here (replace, add, remove) and the view only shows them, so a key stays a value of the row and
// is never read back from a cell's text.
template <typename Fila>
class ModeloFilas : public QAbstractTableModel {
public:
    using Columna = ColumnaFila<Fila>;

    // The value a workbook gets of a cell: the column's value, else its text.
    static constexpr int kRolValor = Qt::UserRole + 1;

    explicit ModeloFilas(QList<Columna> columnas, QObject* parent = nullptr)
        : QAbstractTableModel(parent), columnas_(std::move(columnas))
    {
    }

    int rowCount(const QModelIndex& padre = {}) const override { return padre.isValid() ? 0 : int(filas_.size()); }
    int columnCount(const QModelIndex& padre = {}) const override { return padre.isValid() ? 0 : int(columnas_.size()); }

    QVariant data(const QModelIndex& i, int role) const override
    {
        const Fila* f = fila(i.row());
        if (!f || i.column() < 0 || i.column() >= columnas_.size()) return {};
        const Columna& c = columnas_[i.column()];
        if (role == Qt::DisplayRole) return c.texto(*f);
        if (role == Qt::DecorationRole && c.icono) return c.icono(*f);
        if (role == Qt::ForegroundRole && c.color) return c.color(*f);
        if (role == Qt::BackgroundRole && c.fondo) return c.fondo(*f);
        if (role == Qt::TextAlignmentRole && c.alineacion) return QVariant::fromValue(c.alineacion | Qt::AlignVCenter);
        if (role == kRolValor) return c.valor ? c.valor(*f) : QVariant(c.texto(*f));
        if (role == Qt::CheckStateRole && c.marcada) {
            const std::optional<bool> m = c.marcada(*f);
            if (m) return *m ? Qt::Checked : Qt::Unchecked;
        }
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex& i) const override
    {
        Qt::ItemFlags f = QAbstractTableModel::flags(i);
        if (fila(i.row()) && i.column() >= 0 && i.column() < columnas_.size() && columnas_[i.column()].marcar)
            f |= Qt::ItemIsUserCheckable;
        return f;
    }

    // A tick the user gives or takes: asked first to `antesDeMarcar` (when there is one), which may
    // refuse it; then the column's `marcar` decides whether it stands.
    bool setData(const QModelIndex& i, const QVariant& valor, int role = Qt::EditRole) override
    {
        const Fila* f = fila(i.row());
        if (role != Qt::CheckStateRole || !f || i.column() < 0 || i.column() >= columnas_.size()) return false;
        const Columna& c = columnas_[i.column()];
        if (!c.marcar) return false;
        const int r = i.row();
        const bool marcada = valor.toInt() == Qt::Checked;
        if (antesDeMarcar && !antesDeMarcar(r, marcada)) {
            if (fila(r)) emit dataChanged(index(r, 0), index(r, int(columnas_.size()) - 1));
            return false;
        }
        if (!fila(r)) return false;
        Fila copia = filas_[size_t(r)];
        const bool aceptada = c.marcar(copia, marcada);
        if (aceptada && fila(r)) filas_[size_t(r)] = std::move(copia);
        if (fila(r)) emit dataChanged(index(r, 0), index(r, int(columnas_.size()) - 1));
        return aceptada;
    }

    // Asked before a user's tick is kept: the row and the new tick; false refuses it.
    std::function<bool(int fila, bool marcada)> antesDeMarcar;

    QVariant headerData(int seccion, Qt::Orientation o, int role) const override
    {
        if (o == Qt::Horizontal && role == Qt::DisplayRole && seccion >= 0 && seccion < columnas_.size())
            return columnas_[seccion].titulo;
        if (o == Qt::Horizontal && role == Qt::TextAlignmentRole && seccion >= 0 && seccion < columnas_.size()
            && columnas_[seccion].alineacionTitulo)
            return QVariant::fromValue(columnas_[seccion].alineacionTitulo | Qt::AlignVCenter);
        // Rows carry no numbers in their header.
        if (o == Qt::Vertical && role == Qt::DisplayRole) return QString();
        return QAbstractTableModel::headerData(seccion, o, role);
    }

    // Sorts by a column's key (its text when it has none), keeping the order of equal rows; a view's
    // selection stays on the rows it held.
    void sort(int columna, Qt::SortOrder orden = Qt::AscendingOrder) override
    {
        if (columna < 0 || columna >= columnas_.size()) return;
        const Columna& c = columnas_[columna];
        std::vector<QVariant> claves;
        claves.reserve(filas_.size());
        for (const Fila& f : filas_) claves.push_back(c.orden ? c.orden(f) : QVariant(c.texto(f)));
        std::vector<int> posiciones(filas_.size());
        std::iota(posiciones.begin(), posiciones.end(), 0);
        std::stable_sort(posiciones.begin(), posiciones.end(), [&](int a, int b) {
            const QPartialOrdering r = QVariant::compare(claves[size_t(a)], claves[size_t(b)]);
            return orden == Qt::AscendingOrder ? r == QPartialOrdering::Less : r == QPartialOrdering::Greater;
        });
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        std::vector<int> nueva(filas_.size());
        std::vector<Fila> ordenadas;
        ordenadas.reserve(filas_.size());
        for (size_t i = 0; i < posiciones.size(); ++i) {
            nueva[size_t(posiciones[i])] = int(i);
            ordenadas.push_back(std::move(filas_[size_t(posiciones[i])]));
        }
        filas_ = std::move(ordenadas);
        const QModelIndexList antes = persistentIndexList();
        QModelIndexList despues;
        for (const QModelIndex& i : antes) despues << index(nueva[size_t(i.row())], i.column());
        changePersistentIndexList(antes, despues);
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }

    const std::vector<Fila>& filas() const { return filas_; }
    // The row at `i`, or nullptr when there is none.
    const Fila* fila(int i) const { return (i >= 0 && i < int(filas_.size())) ? &filas_[size_t(i)] : nullptr; }

    void reemplazar(std::vector<Fila> filas)
    {
        beginResetModel();
        filas_ = std::move(filas);
        endResetModel();
    }

    void agregar(Fila f)
    {
        const int n = int(filas_.size());
        beginInsertRows({}, n, n);
        filas_.push_back(std::move(f));
        endInsertRows();
    }

    // Replaces the row at `i` in place.
    void cambiar(int i, Fila f)
    {
        if (!fila(i)) return;
        filas_[size_t(i)] = std::move(f);
        emit dataChanged(index(i, 0), index(i, int(columnas_.size()) - 1));
    }

    void quitar(int i)
    {
        if (!fila(i)) return;
        beginRemoveRows({}, i, i);
        filas_.erase(filas_.begin() + i);
        endRemoveRows();
    }

private:
    QList<Columna> columnas_;
    std::vector<Fila> filas_;
};

}  // namespace ui

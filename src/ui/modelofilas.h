#pragma once
#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

namespace ui {

// The rows a window lists and edits, kept as values of its own row type: the window changes the
// rows here (replace, add, remove) and the view only shows them. Each column says its header, the
// text a row shows in it and, optionally, an icon.
template <typename Fila>
class ModeloFilas : public QAbstractTableModel {
public:
    struct Columna {
        QString titulo;
        std::function<QString(const Fila&)> texto;
        std::function<QVariant(const Fila&)> icono = {};
    };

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
        return {};
    }

    QVariant headerData(int seccion, Qt::Orientation o, int role) const override
    {
        if (o == Qt::Horizontal && role == Qt::DisplayRole && seccion >= 0 && seccion < columnas_.size())
            return columnas_[seccion].titulo;
        return QAbstractTableModel::headerData(seccion, o, role);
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

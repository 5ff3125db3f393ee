#pragma once
#include "ui/modelofilas.h"

#include <QString>
#include <QStyle>
#include <QTableView>
#include <QTreeView>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

class QAction;
class QLineEdit;
class QToolBar;
class QVBoxLayout;

namespace platform {
class Xlsx;
}

// The list window kit: a toolbar of keyed actions, a search box with its keys, and a list over rows
// that keep their keys as values. A list window states its actions, its columns and its row type; the
// kit makes and names the controls, and the window's logic unit reads the rows.
namespace ui {

// One action of a list's toolbar: its key names the action (objectName) and gives its Alt shortcut.
struct Accion {
    QString clave;
    QString texto;
    QString ayuda = {};
    std::optional<QStyle::StandardPixmap> icono = {};
    std::function<void()> ejecutar = {};
    bool separadorAntes = false;
};

// How the toolbar shows its buttons.
enum class EstiloBarra { Texto, IconoSobreTexto };

// A toolbar named `nombre` ("Toolbar1" in most windows) with one action per entry, in order.
// `atajosAlt` gives each action Alt+its key.
QToolBar* barraAcciones(QWidget* ventana, const char* nombre, const std::vector<Accion>& acciones,
                        EstiloBarra estilo = EstiloBarra::Texto, bool atajosAlt = false);
// The action of a toolbar by its key; nullptr when the toolbar has none (a programming error the
// caller checks).
QAction* accionDe(const QToolBar* barra, const QString& clave);

// A list window's body: the toolbar edge to edge on top, then a margined column the caller fills
// (`margen` false: the caller's widgets also go edge to edge).
QVBoxLayout* cuerpoLista(QWidget* ventana, QToolBar* barra, bool margen = true);

// The keys of a search box: Enter runs `buscar`, Esc runs `escape` (the window closes when none is
// given), Down moves to the first row of `lista` when it has one. Any other key types as usual.
struct TeclasBusqueda {
    std::function<void()> buscar = {};
    std::function<void()> escape = {};
    QAbstractItemView* lista = nullptr;
    int columna = 0;
};
void teclasBusqueda(QLineEdit* caja, TeclasBusqueda teclas);

// What both list views share: Enter or a double click on a row chooses it, Esc is announced, and the
// current row is read as a number of the model's rows (-1 when there is none).
class VistaLista : public QTreeView {
    Q_OBJECT
public:
    VistaLista(QWidget* padre, const QString& nombre);

    int filaActual() const;
    void seleccionar(int fila, int columna = 0);
    // A click on a header sorts by that column, ascending; a click on the header already sorted
    // reverses it. The list starts sorted by `columna`, ascending.
    void ordenarPorEncabezado(int columna = 0);
    // Sorts again as the headers last said (after the rows were replaced).
    void reordenar();
    void ajustarColumnas();

signals:
    void elegida(int fila);
    void escape();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    int columnaOrden_ = -1;
    Qt::SortOrder orden_ = Qt::AscendingOrder;
};

// The grid look of the catalogs (vsData): whole rows, read-only, and either a narrow fixed first
// column (`columnaFija`) or none.
class VistaTabla : public QTableView {
    Q_OBJECT
public:
    VistaTabla(QWidget* padre, const QString& nombre, bool columnaFija = false);

    int filaActual() const;
    void seleccionar(int fila, int columna = 0);
    // Widths fitted to what the columns show; a stretched last column still reaches the grid's edge.
    void ajustarColumnas();

signals:
    void elegida(int fila);
    void escape();

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

// The model's headers and every row's value as a sheet from "A1"; numbers stay numbers.
void aLibro(const QAbstractItemModel* modelo, platform::Xlsx& libro);

// A list of a window's own rows: the view (named as the system names it) over a ModeloFilas.
template <typename Fila, typename Vista = VistaLista>
class Lista {
public:
    using Columna = ColumnaFila<Fila>;

    template <typename... Extra>
    Lista(QWidget* padre, const char* nombre, QList<Columna> columnas, Extra... extra)
        : vista_(new Vista(padre, QLatin1String(nombre), extra...)), modelo_(new ModeloFilas<Fila>(std::move(columnas), vista_))
    {
        vista_->setModel(modelo_);
    }

    Vista* vista() const { return vista_; }
    ModeloFilas<Fila>* modelo() const { return modelo_; }
    const std::vector<Fila>& filas() const { return modelo_->filas(); }
    bool vacia() const { return modelo_->rowCount() == 0; }

    // Shows `filas` in place of what the list held, sorted as its headers say, the first row current.
    void mostrar(std::vector<Fila> filas)
    {
        modelo_->reemplazar(std::move(filas));
        if constexpr (std::is_same_v<Vista, VistaLista>) vista_->reordenar();
        if (modelo_->rowCount() > 0) vista_->seleccionar(0);
    }
    // The chosen row, or nullptr when the list has none.
    const Fila* elegida() const { return modelo_->fila(vista_->filaActual()); }
    // The first row for which `cumple` holds becomes the current one; false when none does.
    template <typename Pred>
    bool elegir(Pred cumple)
    {
        const auto& f = modelo_->filas();
        for (size_t i = 0; i < f.size(); ++i)
            if (cumple(f[i])) {
                vista_->seleccionar(int(i));
                return true;
            }
        return false;
    }

private:
    Vista* vista_;
    ModeloFilas<Fila>* modelo_;
};

}  // namespace ui

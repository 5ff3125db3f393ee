#pragma once
#include "db/recordset.h"
#include "db/statement.h"
#include "ui/ventana.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace ui {

// Every control carries a free text beside its visible text (a code behind a shown name): the
// dynamic property "Tag", read and written with ui::tag / ui::setTag.
// The visible text of a box, label, combo, button or text area.
QString texto(const QWidget* w);
void ponerTexto(QWidget* w, const QString& valor);

// The chosen row of a look-up: its columns as the list shows them, the code first and the name second.
using Fila = QStringList;

// A look-up request: which list, and where the chosen row goes. The caller fills one and hands it to
// the look-up window, which keeps its own copy while it is open, so a second request never disturbs
// the first. A look-up never looks for its caller's windows or controls: it writes only into the
// targets given here, reads only the values given here, and calls back only through `alElegir`.
struct ProtocoloConsulta {
    int tipo = 0;                          // the look-up kind; each look-up window numbers its own
    QString modoRetorno;                   // return style: which column goes to which target, without regard to case
    QPointer<QWidget> origen;              // the caller: disabled while the look-up is open; its Tag is read by some styles
    QPointer<QWidget> txtDestino;          // first target (the code)
    QPointer<QWidget> objDestino;          // second target (the name)
    QPointer<QWidget> lblDestino;          // label target (a name, a kind, a number a statement takes)
    QPointer<QWidget> lblDestino2;         // second label target (the seller of a customer)
    QPointer<QWidget> foco;                // gets the focus back after the caller when the look-up closes
    bool buscarAlAbrir = false;            // fill the list as soon as the look-up opens
    QString param1;                        // extra input of the grid look-up
    QPointer<QWidget> botonSeleccion;      // the button whose Tag holds a check-list's selection
    // The caller's own hand-back: receives the chosen row once the look-up has written its targets or
    // its statement was accepted; answering false keeps the look-up open (after the caller's message).
    // The styles whose statement answers nothing to the caller end without it: that caller shows the
    // change when it reloads on the user's return.
    std::function<bool(const Fila& fila)> alElegir;
};

// Runs the caller's hand-back of a request; true when it has none.
bool devolver(const ProtocoloConsulta& p, const Fila& fila);

// Shows a look-up window for a request (the windows' static Mostrar).
using MostrarConsulta = std::function<QWidget*(ProtocoloConsulta)>;

// A look-up a control asks for: the window that shows it, the kind and the return style. The window
// that owns the control completes the request with itself and its targets when the user asks.
struct Busqueda {
    MostrarConsulta mostrar;
    int tipo = 0;
    QString modoRetorno = {};
};
// Opens `b` for `origen`, handing the chosen code back into `destino` and the name into `nombre`.
QWidget* abrirBusqueda(const Busqueda& b, QWidget* origen, QWidget* destino, QWidget* nombre = nullptr);

// The permission hand-shake: statements the editor and the user picker run, each completed by the
// receiving window with the user it acts on (Statement::param), never rebuilt from text.
struct ProtocoloPermisos {
    QString caption;
    QString titulo, id, descripcion;       // lTitulo, lId, lDesc
    db::Statement accesos;                 // users with access: IDUSUARIO, NOMBRE
    db::Statement quitarAcceso;            // revoke, the editor adds @IDUSUARIO
    db::Statement darAcceso;               // grant, the picker adds @IDUSUARIO
    db::Statement usuarios;                // candidate users: IdUsuario, Nombre
    std::optional<db::Statement> darAccesoBO;  // back-office grant, the picker adds @IdBO
    QPointer<QWidget> origen;              // opener of the editor (or of the picker, for back-office)
    std::function<void()> alDevolver;      // the opener's operation after a back-office grant (its getBO)
};

// A selection list: codes in order joined by "," with no blanks.
QString listaSeleccion(const QStringList& codigos);
// The typed number of an input box, written with a point; nothing when it is not a number.
std::optional<QString> numeroAceptable(const std::optional<QString>& tecleado);

int twips(const QWidget* w, int valor);

// Base of the look-up windows. The window is created per request and deleted when it closes; the
// opener is disabled (unless told otherwise) and is re-enabled, focused and refreshed on every
// closing path. `activar()` runs when the window is first shown and on every return to it from
// another window of the program — never when one of its own message boxes closes.
class VentanaConsulta : public Ventana {
    Q_OBJECT
public:
    explicit VentanaConsulta(QWidget* parent = nullptr);

    // Shows the window for `opener` (may be null); `foco` receives the focus after the opener.
    void mostrar(QWidget* opener, bool deshabilitar = true, QWidget* foco = nullptr);

protected:
    virtual void activar() {}
    void alReactivar() override;
    bool event(QEvent* e) override;

private:
    bool activada_ = false;
    bool primeraActivacion_ = false;
};

// Report-view list helpers shared by the look-ups.
struct Columna {
    QString titulo;
    int ancho = -1;      // twips; 0 hides the column; -1 sizes it to its contents
    QString campo;       // result column
};
void prepararLista(QTreeWidget* lista, const QList<Columna>& columnas);
// Adds one row per record (the fields named by the columns); selects the first row.
void llenarLista(QTreeWidget* lista, const QList<Columna>& columnas, db::RecordSet& rs, bool marcable = false);
void ajustarLista(QTreeWidget* lista, const QList<Columna>& columnas);
// A list of whole rows named `nombre`, without the tree's indentation.
QTreeWidget* nuevaLista(QWidget* parent, const QString& nombre);
// The row to choose: the current one, or none when the list is empty.
QTreeWidgetItem* filaElegida(const QTreeWidget* lista);

// Grid helpers shared by the look-ups: read-only, chosen by whole rows, 20 px high.
QTableWidget* nuevaGrid(QWidget* parent, const QString& nombre, int columnas, bool unaFila);
// Adds one row per record, the fields named by `campos` in order; selects the first row and sizes
// the columns to what they show.
void llenarGrid(QTableWidget* grid, const QStringList& campos, db::RecordSet& rs);
// The row to choose: the current one, or -1 when the grid is empty.
int filaElegida(const QTableWidget* grid);

}  // namespace ui

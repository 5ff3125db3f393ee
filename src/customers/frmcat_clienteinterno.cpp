/*
 * Runs three windows for customers priced by a margin: a grid of them, an editor for one, and the
 * list of products that have their own margins. The grid passes the chosen code to the other two
 * in the arguments' value map, and the editor's grabado signal makes it reload. Data is read with
 * get and written with set, which tell their statements apart by a selector. Rows and records are
 * queried when a window is shown, not in its constructor. The editor keeps what it read in
 * guardado_, and a later save words its log text against those values.
 */
#include "customers/frmcat_clienteinterno.h"

#include "base/globales.h"
#include "customers/libros.h"
#include "print/report/excel.h"
#include "shell/conexion.h"
#include "shell/zconsultas.h"
#include "shell/zconsultas2.h"
#include "shell/zlog.h"
#include "ui/consulta.h"
#include "ui/controles.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Selectors used here: 01 lists the customers, 02 reads one, 03 its change log and 04 its
// products. QLatin1String only wraps the pointer, so callers pass literals.
db::Statement get(const char* selector)
{
    return db::Statement::opcion(QStringLiteral("xopGetClienteInterno"), QLatin1String(selector));
}

// Selectors used here: 01 adds a customer, 02 changes one, 03 stores a product's margin and 04
// removes a product line. A wrong selector still compiles, so the parameters chained on by the
// caller must match the one chosen.
db::Statement set(const char* selector)
{
    return db::Statement::opcion(QStringLiteral("xopSetClienteInterno"), QLatin1String(selector));
}

// The last rows a template import reads.
constexpr int kUltimaFila = 100000;

}  // namespace

// Builds the toolbar and the grid but reads nothing. The order of the grid's columns is relied on
// by number elsewhere: Llenar formats column 3, and the methods that act on a row take the code
// from column 0 and the name from column 1.
frmCat_ClienteInternoCon::frmCat_ClienteInternoCon(const shell::ArgumentosVentana& a)
{
    setObjectName(QStringLiteral("frmCat_ClienteInternoCon"));
    setWindowTitle(QStringLiteral("Cliente Interno"));
    // Closing destroys the window, so a pointer to it must not be used after close().
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.tag);
    QToolBar* barra = customers::crearBarra(
        this, {{"N", QStringLiteral("Nuevo"), QStringLiteral("Agregar Solicitud"), [this] { Nuevo(); }},
               {"M", QStringLiteral("Modificar"), QStringLiteral("Modificar Solicitud"), [this] { Modificar(); }},
               {"E", QStringLiteral("Eliminar"), QStringLiteral("Eliminar Solicitud"), [] {}},
               {"P", QStringLiteral("Productos"), QStringLiteral("Listado de productos y margenes"), [this] { Productos(); }},
               {"L", QStringLiteral("Log"), QStringLiteral("Log de cambios"), [this] { Log(); }},
               {"S", QStringLiteral("Salir"), QStringLiteral("Menu Principal"), [this] { close(); }}});
    // Internal customers are switched off by their state, never deleted.
    barra->findChild<QAction*>(QStringLiteral("E"))->setEnabled(false);
    vsData_ = customers::crearGrilla(this, {QStringLiteral("Codigo"), QStringLiteral("Cliente"), QStringLiteral("Estado"), QStringLiteral("Margen")});
    // Modificar works on the selected row, not on the cell the signal reports.
    connect(vsData_, &QTableWidget::cellDoubleClicked, this, [this] { Modificar(); });
    customers::pilaLista(this, barra)->addWidget(vsData_);
    resize(640, 400);
}

// primeraVez decides from the event and abierta_ whether this show loads the grid; on a false
// answer the rows stay as they are. Later reloads come from the editor's grabado.
void frmCat_ClienteInternoCon::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    if (!customers::primeraVez(event, abierta_)) return;
    Llenar();
}

// Reloads the rows, then rewrites the margin column. The field names are listed in the order of
// the grid's columns, so moving a column means moving its field and the fixed column 3 below. When
// the reload fails, nothing is formatted.
void frmCat_ClienteInternoCon::Llenar()
{
    if (!customers::recargarGrilla(vsData_, get("01"),
                                  {QStringLiteral("IdCliente"), QStringLiteral("Nombre"), QStringLiteral("Estado"),
                                   QStringLiteral("Margen")}))
        return;
    for (int r = 0; r < vsData_->rowCount(); ++r) {
        QTableWidgetItem* it = vsData_->item(r, 3);
        // The cell holds the field's plain text at this point. It is parsed to a number so it can
        // be shown with two decimals; text that holds no number becomes zero.
        it->setText(clienteinterno::Margen(it->text()).conMiles(2));
        it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
}

// Opens the editor for a new customer, with an empty code, or for an existing one. CrearVentana
// takes the window's name and returns a plain QWidget, so the cast is needed to reach the grabado
// signal.
void frmCat_ClienteInternoCon::abrirDatos(bool nuevo, const QString& idCliente)
{
    QWidget* w = shell::CrearVentana(QStringLiteral("frmCat_ClienteInternoData"),
                                     shell::ArgumentosVentana{this, nuevo, QString(), {{QStringLiteral("IdCliente"), idCliente}}});
    if (!w) return;
    // Connected before the window is opened, so that no save goes unheard. Qt drops the connection
    // when either window is destroyed.
    if (auto* d = qobject_cast<frmCat_ClienteInternoData*>(w)) connect(d, &frmCat_ClienteInternoData::grabado, this, &frmCat_ClienteInternoCon::Llenar);
    abrirHija(w);
}

void frmCat_ClienteInternoCon::Nuevo()
{
    abrirDatos(true, QString());
}

// A negative row means none is selected, and nothing opens. The editor gets just the code and
// reads the record itself, so it does not depend on how old the grid is.
void frmCat_ClienteInternoCon::Modificar()
{
    const int fila = customers::filaSeleccionada(vsData_);
    if (fila < 0) return;
    abrirDatos(false, customers::celda(vsData_, fila, 0));
}

// The name travels with the code because the product window shows both and does not query the
// customer's record. No signal is connected, as this grid shows nothing that the product list
// changes.
void frmCat_ClienteInternoCon::Productos()
{
    const int fila = customers::filaSeleccionada(vsData_);
    if (fila < 0) return;
    QWidget* w = shell::CrearVentana(QStringLiteral("frmCat_ClienteInternoDet"),
                                     shell::ArgumentosVentana{this, false, QString(),
                                                              {{QStringLiteral("IdCliente"), customers::celda(vsData_, fila, 0)},
                                                               {QStringLiteral("Cliente"), customers::celda(vsData_, fila, 1)}}});
    if (w) abrirHija(w);
}

// Gives zLog::Mostrar the statement rather than its rows, with a title made of the code and the
// name of the selected customer.
void frmCat_ClienteInternoCon::Log()
{
    const int fila = customers::filaSeleccionada(vsData_);
    if (fila < 0) return;
    const QString codigo = customers::celda(vsData_, fila, 0);
    zLog::Mostrar(this, get("03").text(QStringLiteral("IdCliente"), codigo),
                  QStringLiteral("Log de cambios del cliente: ") + codigo + QStringLiteral(" - ") + customers::celda(vsData_, fila, 1));
}

// Lays out the boxes with the defaults of a new customer: active, and NO in the list option. For
// an existing one showEvent replaces them. nuevo_ is fixed here and later decides the save's
// selector and whether a log text is written.
frmCat_ClienteInternoData::frmCat_ClienteInternoData(const shell::ArgumentosVentana& a) : nuevo_(a.nuevo)
{
    setObjectName(QStringLiteral("frmCat_ClienteInternoData"));
    setWindowTitle(QStringLiteral("Cliente Interno"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.tag);
    IdCliente_ = ui::control<QLineEdit>(this, "IdCliente");
    IdCliente_->setMaxLength(5);
    IdCliente_->setMaximumWidth(100);
    IdCliente_->setText(a.valores.value(QStringLiteral("IdCliente")).toString());
    // QLineEdit has no signal for F1 or for a double-click, so both are caught in eventFilter.
    IdCliente_->installEventFilter(this);
    IdCliente_->setToolTip(QStringLiteral("F1 o doble click para buscar el cliente"));
    Cliente_ = ui::control<QLineEdit>(this, "Cliente");
    customers::Bloquear(Cliente_);
    Margen_ = ui::control<QLineEdit>(this, "Margen");
    Margen_->setMaximumWidth(120);
    Margen_->setAlignment(Qt::AlignRight);
    ui::FiltrarNumero(Margen_);
    ui::SeleccionarAlEntrar(Margen_);
    // Rewrites the typed text as a formatted number when the box is left or Enter is pressed; text
    // that holds no number becomes zero. setText does not raise editingFinished, so this does not
    // loop.
    connect(Margen_, &QLineEdit::editingFinished, Margen_, [this] { Margen_->setText(clienteinterno::Margen(Margen_->text()).conMiles(2)); });
    chkEstado_ = ui::control<QCheckBox>(this, "chkEstado", QStringLiteral("Activo:"));
    chkEstado_->setLayoutDirection(Qt::RightToLeft);
    chkEstado_->setChecked(true);
    SoloLista_ = ui::control<QComboBox>(this, "SoloLista");
    // The item's data is the value to store, and it runs opposite to the position: index 0 carries
    // 1 (SI) and index 1 carries 0 (NO). Grabar reads the data, while showEvent has to turn a
    // value into an index.
    SoloLista_->addItem(QStringLiteral("SI - Si la presentacion existe en el listado toma el margen de la lista, de lo contrario devuelve error, sin precio."), 1);
    SoloLista_->addItem(QStringLiteral("NO - Si la presentacion existe en el listado toma el margen de la lista, de lo contrario toma el descrito de aqui."), 0);
    SoloLista_->setCurrentIndex(1);
    auditoria_ = customers::crearAuditoria(this);
    QHBoxLayout* botones = customers::botonesGrabarSalir(this, [this] { Grabar(); });
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Cliente:"), this), 0, 0);
    g->addWidget(IdCliente_, 0, 1);
    g->addWidget(Cliente_, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Margen (%):"), this), 1, 0);
    g->addWidget(Margen_, 1, 1);
    g->addWidget(chkEstado_, 1, 2, Qt::AlignLeft);
    g->addWidget(new QLabel(QStringLiteral("Solo Lista:"), this), 2, 0);
    g->addWidget(SoloLista_, 2, 1, 1, 2);
    g->setColumnStretch(2, 1);
    customers::armarFormulario(this, g, auditoria_.marco, botones, 720, 300);
}

// A new customer has nothing to read, so just the focus is set. For an existing one the same
// record fills the boxes and guardado_, so the two agree until the user changes something.
void frmCat_ClienteInternoData::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    if (!customers::primeraVez(event, abierta_)) return;
    if (nuevo_) {
        IdCliente_->setFocus();
        return;
    }
    Margen_->setFocus();
    db::RecordSet rs;
    if (!Funciones::Consultar(get("02").text(QStringLiteral("IdCliente"), IdCliente_->text()), rs) || rs.eof()) return;
    Cliente_->setText(rs.text(QStringLiteral("Nombre")));
    guardado_.margen = rs.field(QStringLiteral("Margen")).toDecimal();
    guardado_.estado = rs.text(QStringLiteral("Estado"));
    // Anything but the text "0" counts as 1, an empty field included.
    guardado_.soloLista = rs.text(QStringLiteral("SoloLista")) == QLatin1String("0") ? 0 : 1;
    Margen_->setText(guardado_.margen.conMiles(2));
    chkEstado_->setChecked(guardado_.estado == QLatin1String("A"));
    // SI comes first in the box, so a stored 1 selects index 0 and a stored 0 selects index 1.
    SoloLista_->setCurrentIndex(guardado_.soloLista ? 0 : 1);
    auditoria_.mostrar(rs);
    // The code identifies the record to save, so it is locked once loaded. eventFilter tests this
    // same state, which also shuts off the customer search.
    IdCliente_->setEnabled(false);
}

// Takes F1 and the double-click before the code box sees them; returning true ends the event here.
// The cast to QKeyEvent is valid because the event's type is tested first.
bool frmCat_ClienteInternoData::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == IdCliente_ && IdCliente_->isEnabled()
        && (event->type() == QEvent::MouseButtonDblClick
            || (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1))) {
        BuscarCliente();
        return true;
    }
    return ui::Ventana::eventFilter(watched, event);
}

// The lambda moves the search protocol into zConsultas::Mostrar. The code and name boxes are
// passed together because a choice concerns both.
void frmCat_ClienteInternoData::BuscarCliente()
{
    ui::Busqueda b{[](ui::ProtocoloConsulta p) -> QWidget* { return zConsultas::Mostrar(std::move(p)); }, 9, QStringLiteral("TXT")};
    ui::abrirBusqueda(b, this, IdCliente_, Cliente_);
}

// Adding and changing send the same parameters and differ in the selector. When the save is not
// accepted, the window stays open with what was typed and grabado is not sent.
void frmCat_ClienteInternoData::Grabar()
{
    const QString estado = chkEstado_->isChecked() ? QStringLiteral("A") : QStringLiteral("I");
    const int soloLista = SoloLista_->currentData().toInt();
    // Nothing is checked here: the server answers for a missing customer or a margin out of range.
    const QString log = nuevo_ ? QString() : clienteinterno::TextoLog(guardado_, Margen_->text(), estado, soloLista);
    // The margin is sent as a number parsed from the box, while the log text keeps it as typed. A
    // new customer's log is empty because there are no earlier values to compare with.
    if (!Funciones::Grabar(set(nuevo_ ? "01" : "02")
                               .text(QStringLiteral("IdCliente"), IdCliente_->text())
                               .decimal(QStringLiteral("Margen"), clienteinterno::Margen(Margen_->text()))
                               .text(QStringLiteral("Estado"), estado)
                               .text(QStringLiteral("IdUsuario"), Sesion::gIdUsuario)
                               .text(QStringLiteral("LogText"), log)
                               .integer(QStringLiteral("SoloLista"), soloLista)))
        return;
    // Sent before close(), so the grid reloads while this window is still open.
    emit grabado();
    close();
}

// Shows the customer taken from the arguments above an empty grid. IdCliente_ is a label but also
// the source of the code for Llenar, Agregar, Exportar and Importar, so its text must stay the
// bare code with nothing added.
frmCat_ClienteInternoDet::frmCat_ClienteInternoDet(const shell::ArgumentosVentana& a)
{
    setObjectName(QStringLiteral("frmCat_ClienteInternoDet"));
    setWindowTitle(QStringLiteral("Listado de Productos"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.tag);
    QToolBar* barra = customers::crearBarra(
        this, {{"N", QStringLiteral("Agregar"), QStringLiteral("Adicionar producto al listado"), [this] { Agregar(); }},
               {"E", QStringLiteral("Eliminar"), QStringLiteral("Eliminar producto del listado"), [this] { Eliminar(); }},
               {"Exp", QStringLiteral("Exportar"), QStringLiteral("Descargar Plantilla"), [this] { Exportar(); }},
               {"Imp", QStringLiteral("Importar"), QStringLiteral("Importar Plantilla"), [this] { Importar(); }},
               {"S", QStringLiteral("Menu"), QStringLiteral("Menu Principal"), [this] { close(); }}});
    barra->setObjectName(QStringLiteral("tbMenu"));
    // Alt+E belongs to "Eliminar"; the export and import have no key of their own.
    for (const char* c : {"Exp", "Imp"}) barra->findChild<QAction*>(QLatin1String(c))->setShortcut(QKeySequence());
    IdCliente_ = ui::control<QLabel>(this, "IdCliente", a.valores.value(QStringLiteral("IdCliente")).toString());
    auto* cliente = ui::control<QLabel>(this, "Cliente", a.valores.value(QStringLiteral("Cliente")).toString());
    for (QLabel* l : {IdCliente_, cliente}) l->setFrameShape(QFrame::StyledPanel);
    Consulta_ = ui::control<QLineEdit>(this, "Consulta");
    Consulta_->setMaxLength(150);
    Consulta_->installEventFilter(this);
    // The column order is tied to the workbook: LeerFila takes the SKU from sheet column 0 and the
    // margin from sheet column 5, which are grid columns 1 and 6 moved one to the left. Adding or
    // moving a column between them would break the import of an exported template.
    vsData_ = customers::crearGrilla(this, {QStringLiteral("IdTabla"), QStringLiteral("SKU"), QStringLiteral("Codigo"), QStringLiteral("Descripcion"),
                                            QStringLiteral("Presentacion"), QStringLiteral("Proveedor"), QStringLiteral("(%) de Margen")});
    auto* g = new QGridLayout;
    g->setContentsMargins(6, 4, 6, 4);
    g->addWidget(new QLabel(QStringLiteral("Codigo:"), this), 0, 0);
    g->addWidget(IdCliente_, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Cliente:"), this), 0, 2);
    g->addWidget(cliente, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Buscar:"), this), 1, 0);
    g->addWidget(Consulta_, 1, 1, 1, 3);
    g->setColumnStretch(3, 1);
    QVBoxLayout* layout = customers::pilaLista(this, barra);
    layout->addLayout(g);
    layout->addWidget(vsData_);
    resize(900, 460);
}

// Reads the list on each show the program makes. Spontaneous shows come from the window system,
// for instance when a minimized window is restored, and are skipped so the selected row is not
// lost.
void frmCat_ClienteInternoDet::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    if (event->spontaneous()) return;
    Llenar();
    Consulta_->setFocus();
}

// Return and the keypad's Enter are different key codes in Qt, so both are tested before the
// search runs.
bool frmCat_ClienteInternoDet::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Consulta_ && event->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(event)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            Llenar();
            return true;
        }
    }
    return ui::Ventana::eventFilter(watched, event);
}

// Queries by the customer's code and the search text, which is sent even when empty. The grid is
// emptied first, so a failed query leaves no rows of the previous search.
void frmCat_ClienteInternoDet::Llenar()
{
    vsData_->setRowCount(0);
    db::RecordSet rs;
    if (!Funciones::Consultar(get("04").text(QStringLiteral("IdCliente"), IdCliente_->text()).text(QStringLiteral("Consulta"), Consulta_->text()), rs))
        return;
    for (; !rs.eof(); rs.next()) {
        const int r = vsData_->rowCount();
        vsData_->insertRow(r);
        const char* campos[] = {"IdTabla", "IdPresentacion", "IdArticulo", "Descripcion", "Presentacion", "Proveedor"};
        // campos lists the fields in the order of columns 0 to 5. Column 6, the margin, is built
        // apart because it needs a number behind its text.
        for (int c = 0; c < 6; ++c) vsData_->setItem(r, c, new QTableWidgetItem(rs.text(QLatin1String(campos[c]))));
        // The SKU and the margin stay numbers in the template the grid becomes.
        vsData_->item(r, 1)->setData(Qt::UserRole, rs.text(QStringLiteral("IdPresentacion")).toLongLong());
        const base::Decimal margen = rs.field(QStringLiteral("Margen")).toDecimal();
        auto* m = new QTableWidgetItem(margen.conMiles(4));
        // UserRole carries the Decimal itself, so the value need not be parsed back from the
        // formatted text.
        m->setData(Qt::UserRole, QVariant::fromValue(margen));
        m->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        vsData_->setItem(r, 6, m);
        // An empty header item replaces the row number Qt would show.
        vsData_->setVerticalHeaderItem(r, new QTableWidgetItem(QString()));
    }
    // Guarded because an empty grid has no cell to make current.
    if (vsData_->rowCount() > 0) vsData_->setCurrentCell(0, 1);
    vsData_->resizeColumnsToContents();
}

// Opens the product search with this window as its origin and the customer's code in param1.
// Nothing is saved or reloaded in this method.
void frmCat_ClienteInternoDet::Agregar()
{
    ui::ProtocoloConsulta p;
    p.tipo = 3;
    p.modoRetorno = QStringLiteral("CIDET");
    p.origen = this;
    p.param1 = IdCliente_->text();
    zConsultas2::Mostrar(std::move(p));
}

// Removes the selected line by the IdTabla in column 0, which is the line's own number and not the
// product's code. Nothing is sent unless the answer is Yes.
void frmCat_ClienteInternoDet::Eliminar()
{
    const int fila = customers::filaSeleccionada(vsData_);
    if (fila < 0) return;
    if (ui::messages().box(QStringLiteral("Eliminar?"), QStringLiteral("Desea eliminar el registro seleccionado?"), ui::Icon::Question, ui::Buttons::YesNo)
        != ui::Answer::Yes)
        return;
    Funciones::Grabar(set("04").integer(QStringLiteral("IdTabla"), customers::celda(vsData_, fila, 0).toLongLong()).text(QStringLiteral("IdUsuario"), Sesion::gIdUsuario));
    // Runs whether or not the removal was accepted, so the grid shows what the database holds.
    Llenar();
}

void frmCat_ClienteInternoDet::Exportar()
{
    customers::AbrirComoLibro(vsData_, 1, QStringLiteral("ClienteInterno-") + IdCliente_->text());
}

// Sends each row as its own statement on one connection. The result of a row is not tested here,
// so the closing message tells that the run ended and not how many rows were stored.
void frmCat_ClienteInternoDet::Importar()
{
    Funciones::MostrarInfo(QStringLiteral("El archivo de Excel debe cumplir con la plantilla descargada.") + QChar(u'\r'));
    const auto falla = [](const QString& texto) { Funciones::Mensaje(texto, QStringLiteral("Error"), ui::Icon::Critical); };
    // A cancelled dialog or a file that cannot be read ends the import here, with its reason.
    const auto hoja = customers::LeerLibroElegido();
    if (!hoja) return;
    // Message boxes can appear during the load; a disabled window keeps the toolbar from starting
    // another action meanwhile.
    setEnabled(false);
    bool completa = false;
    {
        // The surrounding block ends the life of cn before the window is enabled and the grid is
        // read again.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        Funciones::Conexion cn;
        // Index 0 is above the first data row, so reading starts at 1, and 99999 is the last index
        // read. A connection that tests false ends the loop before a row is read.
        for (int fila = 1; cn && fila < kUltimaFila; ++fila) {
            const clienteinterno::FilaPlantilla f = clienteinterno::LeerFila(*hoja, fila);
            if (f.fin) {
                completa = true;
                break;
            }
            // A margin that is no number fails its row only; a refusal is shown and the next row follows.
            if (!f.margen) {
                // fila counts from 0 and a spreadsheet numbers its rows from 1, so index 1 is
                // reported as row 2.
                falla(QStringLiteral("El margen de la fila %1 no es un valor numerico").arg(fila + 1));
                continue;
            }
            cn.Grabar(set("03")
                          .text(QStringLiteral("IdCliente"), IdCliente_->text())
                          .decimal(QStringLiteral("Margen"), *f.margen)
                          .text(QStringLiteral("IdUsuario"), Sesion::gIdUsuario)
                          .integer(QStringLiteral("IdPresentacion"), f.presentacion));
        }
        QApplication::restoreOverrideCursor();
    }
    setEnabled(true);
    // completa is true when a row without a SKU was met. The row limit or a connection that tests
    // false leaves it false, and the notice then differs in one capital letter.
    Funciones::Mensaje(completa ? QStringLiteral("Carga finalizada") : QStringLiteral("Carga Finalizada"), QStringLiteral("Info"));
    Llenar();
}

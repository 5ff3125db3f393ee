/*
 * Lists customers with their sellers and moves ticked ones to another seller, one request per row.
 * The main window opens child windows for the filter, the new seller and the additional sellers;
 * the first two hand their values back by signal, and the main window does the database work. Both
 * share a base class that checks the seller code when the box is left and again before the signal
 * is sent. Cells may carry a typed value beside their text, which the export prefers. The
 * additional-sellers window works alone, on the customer code in its tag.
 */
#include "customers/frmcat_carteras.h"

#include "base/globales.h"
#include "customers/comun.h"
#include "db/respuesta.h"
#include "customers/frmcat_carteras_logica.h"
#include "platform/abrir.h"
#include "platform/xlsx.h"
#include "print/format.h"
#include "shell/conexion.h"
#include "shell/validaciones.h"
#include "shell/zconsultas.h"
#include "ui/columnamarca.h"
#include "ui/consulta.h"
#include "ui/controles.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QDateTime>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

using namespace frmCat_CarterasLogica;

namespace {

// Grid columns, counted with the tick column at 0. A field at index i of Campos() therefore sits
// in column i + 1: kDias = 13 is campos[12] and kLimite = 14 is campos[13]. A change in the order
// of Campos() must be followed here.
const int kCodigo = 1, kCliente = 2, kIdVendedor = 4, kVendedor = 5, kDias = 13, kLimite = 14;

// Gives the cell its text and, when valor is valid, the typed value under Qt::UserRole with right
// alignment. Exportar reads that role to write numbers as numbers. The table takes ownership of
// the new item and deletes the one it replaces, so no pointer to an earlier item may be kept
// across this call.
void setCelda(QTableWidget* g, int fila, int col, const QString& texto, const QVariant& valor = {})
{
    auto* it = new QTableWidgetItem(texto);
    if (valor.isValid()) {
        it->setData(Qt::UserRole, valor);
        it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    g->setItem(fila, col, it);
}

}  // namespace

frmCat_CarterasCon::frmCat_CarterasCon(const shell::ArgumentosVentana& a)
{
    setObjectName(QStringLiteral("frmCat_CarterasCon"));
    setWindowTitle(QStringLiteral("Administracion de Carteras"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.tag);
    QToolBar* barra = customers::crearBarra(
        this, {{"F", QStringLiteral("Filtrar"), QStringLiteral("Filtrar por cliente, por vendedor, por nit."), [this] { Filtrar(); }},
               {"D", QStringLiteral("Desmarcar"), QStringLiteral("Desmarcar Todos"), [this] { MarcarTodos(false); }},
               {"M", QStringLiteral("Marcar"), QStringLiteral("Marcar Todos"), [this] { MarcarTodos(true); }},
               {"R", QStringLiteral("Re Asignar"), QStringLiteral("Asigna los clientes marcados a un nuevo vendedor"), [this] { ReAsignar(); }},
               {"X", QStringLiteral("Exportar"), QStringLiteral("Exportar Listado"), [this] { Exportar(); }},
               {"VA", QStringLiteral("Adicionales"), QStringLiteral("Vendedores Adicionales"), [this] { Adicionales(); }},
               {"S", QStringLiteral("Salir"), QStringLiteral("Menu Principal"), [this] { close(); }}});
    // The "*" heading is put before Titulos(), which shifts each data column one to the right.
    // Titulos() and Campos() must stay in step, since the headings come from one and the contents
    // from the other.
    vsData_ = customers::crearGrilla(this, QStringList{QStringLiteral("*")} + Titulos());
    vsData_->horizontalHeader()->setStretchLastSection(false);
    vsData_->setColumnWidth(0, 28);
    marca_ = new ui::ColumnaMarca(vsData_, 0);
    auto* layout = customers::pilaLista(this, barra);
    // The grid follows the window as it is resized.
    layout->addWidget(vsData_, 1);
    resize(980, 520);
}

// Runs directly from the filter window's signal as well as by call. The grid is emptied before the
// query, so a failed read leaves it empty instead of showing rows that belong to an earlier
// filter.
void frmCat_CarterasCon::getCarterasVendedores(const QString& cliente, const QString& idVendedor, const QString& nit)
{
    vsData_->setRowCount(0);
    db::RecordSet rs;
    if (!Funciones::Consultar(Cartera(cliente, idVendedor, nit), rs)) return;
    const QStringList campos = Campos();
    for (int f = 0; !rs.eof(); rs.next(), ++f) {
        vsData_->insertRow(f);
        // New rows start unticked, so ticks made under the previous filter do not survive a new
        // one.
        marca_->poner(f, false);
        for (int c = 0; c < campos.size(); ++c) {
            // Skips the tick column: the field at index 0 goes to column 1, which is kCodigo.
            const int col = c + 1;
            if (col == kLimite) {
                // The limit is kept as a Decimal next to its formatted text, so the export does
                // not have to parse the text or lose digits the format rounds away.
                const base::Decimal limite = rs.field(campos[c]).toDecimal();
                setCelda(vsData_, f, col, print::format(limite, QStringLiteral("##,##0.00")), QVariant::fromValue(limite));
            } else if (col == kDias) {
                setCelda(vsData_, f, col, rs.text(campos[c]), rs.field(campos[c]).toInt());
            } else {
                setCelda(vsData_, f, col, rs.text(campos[c]));
            }
        }
        // Without an item of its own, a QTableWidget row shows its number in the vertical header;
        // an empty item leaves it blank.
        vsData_->setVerticalHeaderItem(f, new QTableWidgetItem(QString()));
    }
    vsData_->resizeColumnsToContents();
    // Sizing to contents also changes the tick column, so its fixed width is put back afterwards.
    // The order of these two calls matters.
    vsData_->setColumnWidth(0, 28);
}

// The connection is made before the window is shown, and the signal's arguments match
// getCarterasVendedores in order: customer, seller code, NIT. All three are strings, so exchanging
// two of them would still compile.
void frmCat_CarterasCon::Filtrar()
{
    QWidget* w = shell::CrearVentana(QStringLiteral("frmCat_CarterasFiltro"), shell::ArgumentosVentana{this});
    if (!w) return;
    if (auto* f = qobject_cast<frmCat_CarterasFiltro*>(w)) connect(f, &frmCat_CarterasFiltro::filtrar, this, &frmCat_CarterasCon::getCarterasVendedores);
    // The list stays enabled while the filter is open.
    abrirHija(w, false);
}

void frmCat_CarterasCon::MarcarTodos(bool marcar)
{
    for (int f = 0; f < vsData_->rowCount(); ++f) marca_->poner(f, marcar);
}

// Asks for the new seller only when something is ticked; the search ends at the first ticked row.
// The work itself is done later in Reasignar, which differs from this method only in the case of
// one letter and looks at the ticks afresh.
void frmCat_CarterasCon::ReAsignar()
{
    bool alguna = false;
    for (int f = 0; f < vsData_->rowCount() && !alguna; ++f) alguna = marca_->marcada(f);
    if (!alguna) {
        Funciones::MostrarError(QStringLiteral("Debe marcar al menos un cliente para reasignar cartera"));
        return;
    }
    QWidget* w = shell::CrearVentana(QStringLiteral("frmCat_CarterasReAsignar"), shell::ArgumentosVentana{this});
    if (!w) return;
    if (auto* r = qobject_cast<frmCat_CarterasReAsignar*>(w)) connect(r, &frmCat_CarterasReAsignar::asignar, this, &frmCat_CarterasCon::Reasignar);
    abrirHija(w);
}

// Each ticked row is its own request, with no transaction around the loop here. If the third of
// five is refused, the first two stay moved and the last two are still tried.
void frmCat_CarterasCon::Reasignar(const QString& idVendedor, const QString& vendedor)
{
    QStringList rechazos;
    for (int f = 0; f < vsData_->rowCount(); ++f) {
        if (!marca_->marcada(f)) continue;
        const QString cliente = customers::celda(vsData_, f, kCodigo);
        db::RecordSet rs;
        // The namespace must be written out: inside this class, the plain name finds the member
        // function and hides the one brought in by the using directive.
        if (!Funciones::Consultar(frmCat_CarterasLogica::Reasignar(cliente, idVendedor, Sesion::gIdUsuario), rs)) {
            // A request that failed outright is listed by code and name only, as "00012 - Ana". A
            // refusal answered by the server also gets its text, as "00012 - Ana: " followed by
            // the reason.
            rechazos << cliente + QStringLiteral(" - ") + customers::celda(vsData_, f, kCliente);
            continue;
        }
        // A refused row keeps the seller it had: the grid shows only what was stored.
        const QString rechazo = db::leerRespuesta(rs).rechazo();
        if (!rechazo.isEmpty()) {
            rechazos << cliente + QStringLiteral(" - ") + customers::celda(vsData_, f, kCliente) + QStringLiteral(": ") + rechazo;
            continue;
        }
        // Only the seller's code and name are changed in the grid; the other columns keep what the
        // last query returned until the filter is applied again. Rows are neither removed nor
        // moved, so the loop's index stays valid even when the row no longer fits the filter.
        setCelda(vsData_, f, kIdVendedor, idVendedor);
        setCelda(vsData_, f, kVendedor, vendedor);
    }
    if (!rechazos.isEmpty()) Funciones::MostrarError(AvisoRechazos(rechazos));
}

// Exports what the grid holds now, in its present order and whether ticked or not, without asking
// the database again. Starting at kCodigo leaves the tick column out.
void frmCat_CarterasCon::Exportar()
{
    QList<QVariantList> filas;
    for (int f = 0; f < vsData_->rowCount(); ++f) {
        QVariantList fila;
        for (int c = kCodigo; c < vsData_->columnCount(); ++c) {
            const QTableWidgetItem* it = vsData_->item(f, c);
            // A cell with a typed value gives that value, any other its text. A cell without an
            // item gives an empty text, so each row keeps the same number of columns.
            const QVariant valor = it ? it->data(Qt::UserRole) : QVariant();
            fila << (valor.isValid() ? valor : QVariant(it ? it->text() : QString()));
        }
        filas << fila;
    }
    platform::Xlsx libro;
    ALibro(filas, libro);
    // A new workbook of its own in the user's cache folder, which the spreadsheet program shows.
    const QString carpeta = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/moravel-ventas/libros");
    // Creates the folder along with any parents that do not exist yet, which has to happen before
    // the workbook is saved into it.
    QDir().mkpath(carpeta);
    // The milliseconds in the name keep two exports made within the same second apart, so a
    // workbook that is still open is not written over.
    const QString archivo = QDir(carpeta).filePath(
        QStringLiteral("Carteras-%1.xlsx").arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"))));
    if (!libro.save(archivo)) {
        Funciones::MostrarError(libro.error());
        return;
    }
    if (!platform::AbrirArchivo(archivo)) Funciones::MostrarError(QStringLiteral("No se pudo abrir el libro ") + archivo);
}

void frmCat_CarterasCon::Adicionales()
{
    const int f = customers::filaSeleccionada(vsData_);
    if (f < 0) return;
    const QString codigo = customers::celda(vsData_, f, kCodigo);
    // The customer's code goes in as the tag, for the queries, and the finished title under
    // "Caption". The constructor of the new window reads both, so the key must be spelled the same
    // there.
    QWidget* w = shell::CrearVentana(
        QStringLiteral("frmCat_CarterasVA"),
        shell::ArgumentosVentana{this, false, codigo, {{QStringLiteral("Caption"), TituloAdicionales(codigo, customers::celda(vsData_, f, kCliente))}}});
    if (w) abrirHija(w);
}

// Decides whether the caller may go on. An empty box passes when validarVacio_ is false, and the
// name is cleared so that no earlier seller stays beside a blank code. Anything else is checked
// against the database; on failure the message is shown and false is returned.
bool VentanaCodigoVendedor::ValidarCodigo()
{
    if (IdVendedor_->text().isEmpty() && !validarVacio_) {
        Vendedor_->clear();
        return true;
    }
    if (ValidacionesDB::ValidarVendedor(IdVendedor_, Vendedor_)) return true;
    Funciones::MostrarError(QStringLiteral("Codigo de vendedor invalido, debe ingresarlo con todo y ceros"));
    // The focus stays in the box until a seller's code is typed.
    QTimer::singleShot(0, IdVendedor_, [c = IdVendedor_] { c->setFocus(); });
    IdVendedor_->setFocus();
    return false;
}

// Must be called in the derived constructor before the two members are used, since the layouts,
// ValidarCodigo and eventFilter all rely on them and ValidarCodigo does not test for null. The
// boxes are created by the caller; this only stores and sets them up. validarVacio tells whether
// an empty code has to pass the database check too.
void VentanaCodigoVendedor::prepararCodigo(QLineEdit* idVendedor, QLineEdit* vendedor, bool validarVacio)
{
    IdVendedor_ = idVendedor;
    Vendedor_ = vendedor;
    validarVacio_ = validarVacio;
    IdVendedor_->setMaxLength(5);
    IdVendedor_->setMaximumWidth(90);
    IdVendedor_->setToolTip(QStringLiteral("F1 o doble clic para buscar el vendedor"));
    IdVendedor_->installEventFilter(this);
    customers::Bloquear(Vendedor_);
    // Tab and clicks pass over the name box, because its contents follow from the code.
    Vendedor_->setFocusPolicy(Qt::NoFocus);
}

bool VentanaCodigoVendedor::eventFilter(QObject* watched, QEvent* event)
{
    // Only the code box is handled here. Returning true for F1 and the double-click consumes them,
    // so the box does not also select a word; other events go on to the base class, including the
    // loss of focus after its check.
    if (watched == IdVendedor_) {
        const bool dobleClic = event->type() == QEvent::MouseButtonDblClick;
        const bool f1 = event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1;
        if (dobleClic || f1) {
            ui::abrirBusqueda(ui::Busqueda{[](ui::ProtocoloConsulta p) -> QWidget* { return zConsultas::Mostrar(std::move(p)); }, 10,
                                           QStringLiteral("TXT")},
                              this, IdVendedor_, Vendedor_);
            return true;
        }
        // Leaving the box for another control of this window checks the code (not when a look-up or a
        // message takes the focus away).
        if (event->type() == QEvent::FocusOut && !validando_ && isActiveWindow() &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
            // The message shown by a failed check and the return of the focus can cause further
            // focus events. The flag keeps them from starting a second check, and a second
            // message, inside the first.
            validando_ = true;
            ValidarCodigo();
            validando_ = false;
        }
    }
    return ui::Ventana::eventFilter(watched, event);
}

frmCat_CarterasFiltro::frmCat_CarterasFiltro(const shell::ArgumentosVentana&)
{
    setObjectName(QStringLiteral("frmCat_CarterasFiltro"));
    setWindowTitle(QStringLiteral("Aplicar Filtro"));
    setAttribute(Qt::WA_DeleteOnClose);
    Cliente_ = ui::control<QLineEdit>(this, "Cliente");
    Cliente_->setMaxLength(100);
    Nit_ = ui::control<QLineEdit>(this, "Nit");
    Nit_->setMaxLength(20);
    // With false, a blank seller is accepted and stands for all sellers. The call also sets
    // IdVendedor_ and Vendedor_, which the layout below places, so it cannot be moved after it.
    prepararCodigo(ui::control<QLineEdit>(this, "IdVendedor"), ui::control<QLineEdit>(this, "Vendedor"), false);
    auto* filtrar = ui::control<QPushButton>(this, "cmdFiltrar", QStringLiteral("Filltrar"));
    auto* salir = ui::control<QPushButton>(this, "cmdSalir", QStringLiteral("Salir"));
    // An auto-default button in a dialog can be pressed by Enter from a text box. Switching that
    // off on both buttons leaves the key to ui::EnterAvanza.
    filtrar->setAutoDefault(false);
    salir->setAutoDefault(false);
    connect(filtrar, &QPushButton::clicked, this, &frmCat_CarterasFiltro::Filtrar);
    connect(salir, &QPushButton::clicked, this, &QWidget::close);

    // Created without a parent; the outer layout takes ownership when it is added with addLayout
    // below.
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Nombre del cliente:"), this), 0, 0);
    g->addWidget(Cliente_, 0, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Nit del cliente:"), this), 1, 0);
    g->addWidget(Nit_, 1, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Vendedor:"), this), 2, 0);
    g->addWidget(IdVendedor_, 2, 1);
    g->addWidget(Vendedor_, 2, 2);
    g->setColumnStretch(2, 1);
    auto* nota = ui::control<QLabel>(this, "lblNota", QStringLiteral("** Dejar en blanco aplica TODOS"));
    auto* botones = new QHBoxLayout;
    botones->addWidget(nota);
    botones->addStretch();
    botones->addWidget(filtrar);
    botones->addWidget(salir);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(g);
    layout->addStretch();
    layout->addLayout(botones);
    resize(520, 170);
    ui::EnterAvanza(this);
}

// The check is repeated here, as a button can be reached without the focus check having accepted
// the code. The signal filtrar and this slot Filtrar differ only in case. The list is filled
// during emit, before the window closes and is deleted.
void frmCat_CarterasFiltro::Filtrar()
{
    if (!ValidarCodigo()) return;
    emit filtrar(Cliente_->text(), IdVendedor_->text(), Nit_->text());
    close();
}

frmCat_CarterasReAsignar::frmCat_CarterasReAsignar(const shell::ArgumentosVentana&)
{
    setObjectName(QStringLiteral("frmCat_CarterasReAsignar"));
    setWindowTitle(QStringLiteral("Re Asignacion de Vendedor"));
    setAttribute(Qt::WA_DeleteOnClose);
    // With true, a blank code goes through the seller check like any other instead of being
    // accepted at once: here it would have no meaning as "all".
    prepararCodigo(ui::control<QLineEdit>(this, "IdVendedor"), ui::control<QLineEdit>(this, "Vendedor"), true);
    auto* asignar = ui::control<QPushButton>(this, "cmdAsignar", QStringLiteral("Asignar"));
    auto* salir = ui::control<QPushButton>(this, "cmdSalir", QStringLiteral("Salir"));
    asignar->setAutoDefault(false);
    salir->setAutoDefault(false);
    connect(asignar, &QPushButton::clicked, this, &frmCat_CarterasReAsignar::Asignar);
    connect(salir, &QPushButton::clicked, this, &QWidget::close);
    auto* g = new QHBoxLayout;
    g->addWidget(new QLabel(QStringLiteral("Nuevo Vendedor:"), this));
    g->addWidget(IdVendedor_);
    g->addWidget(Vendedor_, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(asignar);
    botones->addWidget(salir);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(g);
    layout->addStretch();
    layout->addLayout(botones);
    resize(480, 110);
    ui::EnterAvanza(this);
}

void frmCat_CarterasReAsignar::Asignar()
{
    // The seller is checked again here, so an unchecked code never reaches the customers.
    if (!ValidarCodigo()) return;
    // The slot runs within emit, so the rows are processed and any refusals shown while this
    // window is still open; it closes only afterwards.
    emit asignar(IdVendedor_->text(), Vendedor_->text());
    close();
}

// Takes both the customer's code and the title from the arguments, so it needs no query of its own
// to name the customer. The list is read at the first show, not here.
frmCat_CarterasVA::frmCat_CarterasVA(const shell::ArgumentosVentana& a)
{
    setObjectName(QStringLiteral("frmCat_CarterasVA"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.tag);
    setWindowTitle(a.valores.value(QStringLiteral("Caption")).toString());
    QToolBar* barra = customers::crearBarra(this, {{"N", QStringLiteral("Nuevo"), QStringLiteral("Agregar Vendedor"), [this] { Nuevo(); }},
                                                   {"E", QStringLiteral("Eliminar"), QStringLiteral("Eliminar Vendedor"), [this] { Eliminar(); }},
                                                   {"S", QStringLiteral("Salir"), QStringLiteral("Salir"), [this] { close(); }}});
    vsData_ = customers::crearGrilla(this, {QStringLiteral("Codigo"), QStringLiteral("Vendedor")});
    auto* layout = customers::pilaLista(this, barra);
    layout->addWidget(vsData_, 1);
    resize(480, 320);
}

// abierta_ limits this to the first show; showing the window again does not read the list through
// this path.
void frmCat_CarterasVA::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    if (!customers::primeraVez(event, abierta_)) return;
    llenar();
}

// A failed query returns before the grid is touched and leaves the earlier rows in place, unlike
// getCarterasVendedores, which empties its grid first. The field names follow the column order,
// code and then name, which Eliminar depends on.
void frmCat_CarterasVA::llenar()
{
    db::RecordSet rs;
    if (!Funciones::Consultar(Adicionales(tag()), rs)) return;
    customers::llenarGrilla(vsData_, rs, {QStringLiteral("IdVendedor"), QStringLiteral("Nombre")});
}

void frmCat_CarterasVA::Nuevo()
{
    // The look-up adds the chosen seller itself; the grid shows it when the user comes back here.
    ui::abrirBusqueda(ui::Busqueda{[](ui::ProtocoloConsulta p) -> QWidget* { return zConsultas::Mostrar(std::move(p)); }, 10,
                                   QStringLiteral("ESP14")},
                      this, nullptr);
}

// Removes the link between the selected seller and the customer in tag(); both codes are sent,
// along with the session's user. No selection or any answer but yes ends it without a request.
void frmCat_CarterasVA::Eliminar()
{
    const int f = customers::filaSeleccionada(vsData_);
    if (f < 0) return;
    const QString codigo = customers::celda(vsData_, f, 0);
    if (ui::messages().box(QStringLiteral("Eliminar?"), PreguntaEliminar(codigo, customers::celda(vsData_, f, 1)), ui::Icon::Question,
                           ui::Buttons::YesNo) != ui::Answer::Yes)
        return;
    db::RecordSet rs;
    // The outcome is not examined; the list is read again either way, so a seller that was not
    // removed appears in the grid once more.
    Funciones::Consultar(QuitarAdicional(codigo, tag(), Sesion::gIdUsuario), rs);
    llenar();
}

/*
 * Runs two list windows that share one pattern: fill a grid from a stored-procedure option, change
 * a row through another option, then read the list again. The first window lists back-office
 * users; selecting one and choosing Vendedores opens the second, which keeps that user's code in
 * its tag and uses it in its list and removal statements. Grid column 0 holds the code and column
 * 1 the name, and the actions read both back from the grid, so the column order is part of the
 * contract between filling and acting.
 */
#include "customers/frmcat_backoffice.h"

#include "base/globales.h"
#include "shell/conexion.h"
#include "shell/frmcon_usuarios.h"
#include "shell/zconsultas.h"
#include "ui/consulta.h"
#include "ui/messages.h"

#include <QShowEvent>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

// Builds the widgets only; no data is read here, the grid stays empty until the window is first
// shown. The toolbar actions capture this, so they belong to a window that deletes itself on
// close.
frmCat_BackOfficeCon::frmCat_BackOfficeCon(const shell::ArgumentosVentana& a)
{
    setObjectName(QStringLiteral("frmCat_BackOfficeCon"));
    setWindowTitle(QStringLiteral("Back Office Ventas"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.tag);
    QToolBar* barra = customers::crearBarra(this, {{"N", QStringLiteral("Nuevo"), QString(), [this] { Nuevo(); }},
                                                   {"E", QStringLiteral("Eliminar"), QString(), [this] { Eliminar(); }},
                                                   {"V", QStringLiteral("Vendedores"), QString(), [this] { Vendedores(); }},
                                                   {"S", QStringLiteral("Salir"), QString(), [this] { close(); }}});
    vsData_ = customers::crearGrilla(this, {QStringLiteral("Codigo"), QStringLiteral("Usuario")});
    customers::pilaLista(this, barra)->addWidget(vsData_);
    resize(520, 380);
}

// primeraVez works with abierta_ so that the list is loaded once; later show events leave the grid
// as it is, and getBO is then called only after a change.
void frmCat_BackOfficeCon::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    if (!customers::primeraVez(event, abierta_)) return;
    getBO();
}

// The two field names are given in grid column order: IdBO goes under Codigo and Nombre under
// Usuario. Eliminar and Vendedores count on the code being in column 0.
void frmCat_BackOfficeCon::getBO()
{
    customers::recargarGrilla(vsData_, db::Statement::opcion(QStringLiteral("xopGetVendedores"), QStringLiteral("06")),
                              {QStringLiteral("IdBO"), QStringLiteral("Nombre")});
}

// Prepares the whole request before the picker opens. Only the session's user is bound to the
// grant statement here, since the user to be granted is not known until one is chosen.
void frmCat_BackOfficeCon::Nuevo()
{
    ui::ProtocoloPermisos p;
    p.usuarios = db::Statement::opcion(QStringLiteral("xopGetVendedores"), QStringLiteral("07"));
    // The grant belongs to this request alone: the permission editor's own use of the picker never sees it.
    p.darAccesoBO = db::Statement::opcion(QStringLiteral("xopSetVendedores"), QStringLiteral("02")).text(QStringLiteral("IdUsuario"), Sesion::gIdUsuario);
    p.origen = this;
    // The picker may call back after this window was closed and deleted. The QPointer turns null
    // in that case and the reload is skipped; capturing a bare this would leave a dangling
    // pointer.
    QPointer<frmCat_BackOfficeCon> yo(this);
    p.alDevolver = [yo] {
        if (yo) yo->getBO();
    };
    frmCon_Usuarios::Mostrar(std::move(p));
}

void frmCat_BackOfficeCon::Eliminar()
{
    // A negative row stops the action before any question is asked. Code and name are taken from
    // the same row, so the question names exactly the record that is sent.
    const int fila = customers::filaSeleccionada(vsData_);
    if (fila < 0) return;
    const QString id = customers::celda(vsData_, fila, 0);
    const QString pregunta = QStringLiteral("Desea eliminar el Back Office: ") + id + QStringLiteral(" - ") + customers::celda(vsData_, fila, 1);
    if (ui::messages().box(QStringLiteral("Eliminar?"), pregunta, ui::Icon::Question, ui::Buttons::YesNo) != ui::Answer::Yes) return;
    // The result of the write is not examined. Reading the list again shows what the database
    // holds, whether the row went or stayed.
    Funciones::Grabar(db::Statement::opcion(QStringLiteral("xopSetVendedores"), QStringLiteral("05"))
                          .text(QStringLiteral("IdBo"), id)
                          .text(QStringLiteral("IdUsuario"), Sesion::gIdUsuario));
    getBO();
}

void frmCat_BackOfficeCon::Vendedores()
{
    const int fila = customers::filaSeleccionada(vsData_);
    if (fila < 0) return;
    const QString id = customers::celda(vsData_, fila, 0);
    // The code travels in the arguments and comes back in the new window as tag(), which is what
    // its queries use.
    QWidget* w = shell::CrearVentana(QStringLiteral("frmCat_BackOfficeVendedores"), shell::ArgumentosVentana{this, false, id});
    if (!w) return;
    // Replaces the bare caption set by the constructor, for example with "Vendedores de: [12]
    // [Ana]" for code 12 and name Ana.
    w->setWindowTitle(QStringLiteral("Vendedores de: [") + id + QStringLiteral("] [") + customers::celda(vsData_, fila, 1) + QLatin1Char(']'));
    abrirHija(w);
}

frmCat_BackOfficeVendedores::frmCat_BackOfficeVendedores(const shell::ArgumentosVentana& a)
{
    setObjectName(QStringLiteral("frmCat_BackOfficeVendedores"));
    setWindowTitle(QStringLiteral("Vendedores de: "));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.tag);
    QToolBar* barra = customers::crearBarra(this, {{"N", QStringLiteral("Nuevo"), QString(), [this] { Nuevo(); }},
                                                   {"E", QStringLiteral("Eliminar"), QString(), [this] { Eliminar(); }},
                                                   {"S", QStringLiteral("Salir"), QString(), [this] { close(); }}});
    vsData_ = customers::crearGrilla(this, {QStringLiteral("Codigo"), QStringLiteral("Vendedor")});
    customers::pilaLista(this, barra)->addWidget(vsData_);
    resize(520, 380);
}

void frmCat_BackOfficeVendedores::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    // Spontaneous show events come from the window system, such as restoring a minimised window,
    // and do not cause a read. Every show made by the program does, not just the first.
    if (!event->spontaneous()) Llenar();
}

// The list depends on tag(), which the constructor sets before the first show. A window created
// without a code would ask for the sellers of an empty one.
void frmCat_BackOfficeVendedores::Llenar()
{
    customers::recargarGrilla(vsData_, db::Statement::opcion(QStringLiteral("xopGetVendedores"), QStringLiteral("08"))
                                  .text(QStringLiteral("IdBo"), tag()),
                              {QStringLiteral("IdVendedor"), QStringLiteral("Nombre")});
}

void frmCat_BackOfficeVendedores::Nuevo()
{
    ui::ProtocoloConsulta p;
    p.tipo = 10;
    p.modoRetorno = QStringLiteral("ESP13");
    p.origen = this;
    zConsultas::Mostrar(std::move(p));
}

// The removal needs both codes, the seller from the grid and the back-office user from tag(),
// because it undoes the link between the two.
void frmCat_BackOfficeVendedores::Eliminar()
{
    const int fila = customers::filaSeleccionada(vsData_);
    if (fila < 0) return;
    const QString codigo = customers::celda(vsData_, fila, 0);
    const QString pregunta = QStringLiteral("Desea eliminar el vendedor: ") + codigo + QStringLiteral(" - ") + customers::celda(vsData_, fila, 1)
                             + QStringLiteral(" del Back Office Seleccionado?");
    if (ui::messages().box(QStringLiteral("Eliminar?"), pregunta, ui::Icon::Question, ui::Buttons::YesNo) != ui::Answer::Yes) return;
    Funciones::Grabar(db::Statement::opcion(QStringLiteral("xopSetVendedores"), QStringLiteral("04"))
                          .text(QStringLiteral("IdVendedor"), codigo)
                          .text(QStringLiteral("IdBO"), tag())
                          .text(QStringLiteral("IdUsuario"), Sesion::gIdUsuario));
    Llenar();
}

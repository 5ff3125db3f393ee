/*
 * Lists the addresses of one customer and lets the user add, change or delete them from a toolbar.
 * The window's tag holds the customer's code, which Llenar uses for its query and which is handed
 * on to the address window. Changing and deleting work on the row chosen at that moment and do
 * nothing without one; a successful deletion reloads the list.
 */
#include "customers/frmcat_clientesdireccioneslist.h"

#include "customers/frmcat_clientesdirecciones.h"
#include "shell/llamadas.h"

#include <QToolBar>
#include <QVBoxLayout>

using namespace frmCat_ClientesDireccionesListLogica;

namespace {

using Columna = ui::ColumnaFila<FilaDireccion>;

// The member pointer is captured by value, so the column can go on reading that field from each
// row after this function has returned.
Columna texto(const QString& titulo, QString FilaDireccion::*campo)
{
    return {titulo, [campo](const FilaDireccion& d) { return d.*campo; }};
}

}  // namespace

// The window deletes itself when closed, so the caller must not delete the returned pointer or use
// it after that.
frmCat_ClientesDireccionesList* frmCat_ClientesDireccionesList::Abrir(QWidget* origen, const Apertura& apertura)
{
    auto* w = new frmCat_ClientesDireccionesList(apertura);
    ui::abrirHija(origen, w);
    return w;
}

// The number needs its own conversion to text, so it does not go through texto. Two columns are
// titled "Estado": the first shows the state of the country, the last the status.
frmCat_ClientesDireccionesList::frmCat_ClientesDireccionesList(const Apertura& a)
    : vsData_(this, "vsData",
              {{QStringLiteral("IdDireccion"), [](const FilaDireccion& d) { return QString::number(d.idDireccion); }},
               texto(QStringLiteral("Tipo"), &FilaDireccion::tipo), texto(QStringLiteral("Linea 1"), &FilaDireccion::linea1),
               texto(QStringLiteral("Linea 2"), &FilaDireccion::linea2), texto(QStringLiteral("Pais"), &FilaDireccion::pais),
               texto(QStringLiteral("Estado"), &FilaDireccion::estado), texto(QStringLiteral("Ciudad"), &FilaDireccion::ciudad),
               texto(QStringLiteral("Codigo Postal"), &FilaDireccion::cp), texto(QStringLiteral("Estado"), &FilaDireccion::estatus)},
              true)
{
    setObjectName(QStringLiteral("frmCat_ClientesDireccionesList"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.idCliente);
    setWindowTitle(a.idCliente + QStringLiteral(" - ") + a.nombre);
    QToolBar* barra = ui::barraAcciones(
        this, "Toolbar1",
        {{.clave = QStringLiteral("N"), .texto = QStringLiteral("Nueva"), .ayuda = QStringLiteral("Nueva Direccion"),
          .icono = QStyle::SP_FileIcon, .ejecutar = [this] { Nueva(); }},
         {.clave = QStringLiteral("M"), .texto = QStringLiteral("Modificar"), .ayuda = QStringLiteral("Modificar Direccion"),
          .icono = QStyle::SP_FileDialogDetailedView, .ejecutar = [this] { Modificar(); }},
         {.clave = QStringLiteral("E"), .texto = QStringLiteral("Eliminar"), .ayuda = QStringLiteral("Eliminar Direccion"),
          .icono = QStyle::SP_TrashIcon, .ejecutar = [this] { Eliminar(); }},
         {.clave = QStringLiteral("S"), .texto = QStringLiteral("Regresar"), .ayuda = QStringLiteral("Regresar"),
          .icono = QStyle::SP_ArrowBack, .ejecutar = [this] { close(); }, .separadorAntes = true}},
        ui::EstiloBarra::IconoSobreTexto, true);
    ui::cuerpoLista(this, barra, false)->addWidget(vsData_.vista());
    resize(1000, 360);
}

void frmCat_ClientesDireccionesList::Llenar()
{
    // A listing that fails counts as no rows, so the list is emptied instead of keeping the
    // previous addresses.
    vsData_.mostrar(Listar(shell::Llamadas::Reales(), tag()).value_or(std::vector<FilaDireccion>{}));
    vsData_.vista()->ajustarColumnas();
}

// Addresses made here are of type "E", and no number is passed because a new one is stored without
// it.
void frmCat_ClientesDireccionesList::Nueva()
{
    frmCat_ClientesDirecciones::Abrir(this, {.idCliente = tag(), .tipo = QStringLiteral("E"), .nueva = true});
}

void frmCat_ClientesDireccionesList::Modificar()
{
    const FilaDireccion* d = vsData_.elegida();
    // The null test must come first, since PuedeModificar is given the row itself.
    if (!d || !PuedeModificar(*d)) return;
    // nueva keeps its default of false, so the address is opened as an existing one, found by this
    // number.
    frmCat_ClientesDirecciones::Abrir(this, {.idCliente = tag(), .tipo = QStringLiteral("E"), .idDireccion = QString::number(d->idDireccion)});
}

void frmCat_ClientesDireccionesList::Eliminar()
{
    const FilaDireccion* d = vsData_.elegida();
    // The namespace is needed: inside the class, plain Eliminar would find this method, which
    // takes no arguments. d is not used after Llenar, which replaces the rows.
    if (d && frmCat_ClientesDireccionesListLogica::Eliminar(shell::Llamadas::Reales(), *d)) Llenar();
}

#include "customers/frmcat_clientesdireccioneslist.h"

#include "customers/comun.h"
#include "shell/conexion.h"
#include "ui/messages.h"

#include <QShowEvent>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr int kColId = 0;
constexpr int kColTipo = 1;

}  // namespace

frmCat_ClientesDireccionesList::frmCat_ClientesDireccionesList(const shell::ArgumentosVentana& a)
{
    setObjectName(QStringLiteral("frmCat_ClientesDireccionesList"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.tag);
    setWindowTitle(a.tag + QStringLiteral(" - ") + a.valores.value(QStringLiteral("Nombre")).toString());
    QToolBar* barra = customers::crearBarra(
        this, {{"N", QStringLiteral("Nueva"), QStringLiteral("Nueva Direccion"), [this] { Nueva(); }},
               {"M", QStringLiteral("Modificar"), QStringLiteral("Modificar Direccion"), [this] { Modificar(); }},
               {"E", QStringLiteral("Eliminar"), QStringLiteral("Eliminar Direccion"), [this] { Eliminar(); }},
               {"S", QStringLiteral("Regresar"), QStringLiteral("Regresar"), [this] { close(); }}});
    vsData_ = customers::crearGrilla(this, {QStringLiteral("IdDireccion"), QStringLiteral("Tipo"), QStringLiteral("Linea 1"),
                                            QStringLiteral("Linea 2"), QStringLiteral("Pais"), QStringLiteral("Estado"),
                                            QStringLiteral("Ciudad"), QStringLiteral("Codigo Postal"), QStringLiteral("Estado")});
    auto* layout = customers::pilaLista(this, barra);
    layout->addWidget(vsData_);
    resize(1000, 360);
}

void frmCat_ClientesDireccionesList::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    if (!customers::primeraVez(event, abierta_)) return;
    Llenar();
}

void frmCat_ClientesDireccionesList::alReactivar()
{
    Llenar();
}

void frmCat_ClientesDireccionesList::Llenar()
{
    customers::recargarGrilla(vsData_, db::Statement::opcion(QStringLiteral("xopGetClientes"), QStringLiteral("07"))
                                  .text(QStringLiteral("IdCliente"), tag()),
                              {QStringLiteral("IdDireccion"), QStringLiteral("Tipo"), QStringLiteral("Linea1"),
                               QStringLiteral("Linea2"), QStringLiteral("Pais"), QStringLiteral("Estado"), QStringLiteral("Ciudad"),
                               QStringLiteral("CP"), QStringLiteral("EstadoDir")});
}

void frmCat_ClientesDireccionesList::Nueva()
{
    QWidget* w = shell::CrearVentana(QStringLiteral("frmCat_ClientesDirecciones"),
                                     shell::ArgumentosVentana{this, true, tag(), {{QStringLiteral("TipoDireccion"), QStringLiteral("E")}}});
    if (w) abrirHija(w);
}

void frmCat_ClientesDireccionesList::Modificar()
{
    const int fila = customers::filaSeleccionada(vsData_);
    if (fila < 0) return;
    if (customers::celda(vsData_, fila, kColTipo) == QLatin1String("P")) {
        Funciones::MostrarError(QStringLiteral("La direccion principal solo le puede modificar en la ficha principal"));
        return;
    }
    QWidget* w = shell::CrearVentana(QStringLiteral("frmCat_ClientesDirecciones"),
                                     shell::ArgumentosVentana{this, false, tag(),
                                                              {{QStringLiteral("TipoDireccion"), QStringLiteral("E")},
                                                               {QStringLiteral("IdDireccion"), customers::celda(vsData_, fila, kColId)}}});
    if (w) abrirHija(w);
}

void frmCat_ClientesDireccionesList::Eliminar()
{
    const int fila = customers::filaSeleccionada(vsData_);
    if (fila < 0) return;
    if (customers::celda(vsData_, fila, kColTipo) == QLatin1String("P")) {
        Funciones::MostrarError(QStringLiteral("No puede eliminar la direccion principal"));
        return;
    }
    if (!Funciones::Preguntar(QStringLiteral("Desea eliminar la direccion seleccionada?"), QStringLiteral("Eliminar?"))) return;
    // A refusal is shown and the list stays as it was.
    if (!Funciones::Grabar(db::Statement::opcion(QStringLiteral("xopSetClientesDirecciones"), QStringLiteral("04"))
                               .integer(QStringLiteral("IdDireccion"), customers::celda(vsData_, fila, kColId).toLongLong())))
        return;
    Llenar();
}

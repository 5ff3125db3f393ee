/*
 * Shows a searchable grid and returns the chosen row to the window that opened it. The kind number
 * selects headings, fields and a query builder; Buscar adds the typed text to the built statement
 * and fills the grid, and Elegir passes the chosen row to escribirRetorno. That either fills the
 * caller's widgets or, for two styles, asks for a number and saves it with the row's code. The
 * caller's extra parameter waits in a hidden label, which both the search and those saves read.
 */
#include "shell/zconsultas2.h"

#include "base/globales.h"
#include "shell/conexion.h"
#include "shell/consultas_comun.h"
#include "ui/messages.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zConsultas2Logica {

std::optional<Tipo> tipo(int numero)
{
    // The builders below copy these helpers with [=] because they are called long after this
    // function has returned; a capture by reference would dangle.
    auto proc = [](const char* nombre, const char* sel) {
        return db::Statement::opcion(QLatin1String(nombre), QLatin1String(sel));
    };
    auto procN = [](const char* nombre, int sel) { return db::Statement::opcion(QLatin1String(nombre), sel); };
    switch (numero) {
    // Headings and fields pair up by position and need the same length and order. The return
    // styles read the same positions, so the first field is the code they hand back.
    case 3:
        return Tipo{{"SKU", "Codigo", "Articulo", "Presentacion", "Proveedor"},
                    {"IdPresentacion", "IdArticulo", "Descripcion", "Presentacion", "Proveedor"},
                    [=](const QString&) { return procN("xopGetConsultas", 3); }};
    case 8:
        return Tipo{{"Codigo", "Actividad"}, {"Codigo", "Actividad"}, [=](const QString&) { return procN("xopGetFESalvador", 1); }};
    case 9:
        return Tipo{{"Codigo", "Departamento", "Municipio"}, {"PostalCode", "Region1Name", "Locality"},
                    [=](const QString&) { return procN("xopGetFESalvador", 3); }};
    case 10:
        return Tipo{{"Codigo", "Documento"}, {"FEIdTipoDocumento", "FETipoDocumento"},
                    [=](const QString&) { return proc("xopGetClientes", "06"); }};
    case 12:
        return Tipo{{"Codigo", "Proveedor", "Razon Social", "Nite"}, {"IdProveedor", "Nombre", "RazonSocial", "Nit"},
                    [=](const QString&) { return proc("xopGetProveedores", "B"); }};
    // The user id is read when the search runs, not when the kind is built.
    case 13:
        return Tipo{{"Serie", "Descripcion"}, {"Serie", "Descripcion"}, [=](const QString&) {
                        return proc("xopGetSeriesFacturas", "14").text(QStringLiteral("IdUsuario"), Sesion::gIdUsuario);
                    }};
    case 15:
        return Tipo{{"Codigo", "Vendedor"}, {"IdVendedor", "Nombre"}, [=](const QString&) { return proc("xopGetVendedores", "B"); }};
    // The one kind whose query uses the caller's extra parameter, sent as the customer; the other
    // builders ignore it.
    case 18:
        return Tipo{{"Codigo", "Articulo"}, {"IdArticulo", "Descripcion"}, [=](const QString& param1) {
                        return procN("xopGetPrecursores", 13).text(QStringLiteral("IdCliente"), param1);
                    }};
    default:
        return std::nullopt;
    }
}

// Expects the style in upper case. Mostrar converts it for this test itself, since the
// constructor's own conversion comes later.
bool enfocaDestino(const QString& estilo)
{
    static const QStringList a{"TAG", "TEXT0", "TEXT", "TEXT4"};
    return a.contains(estilo);
}

}  // namespace zConsultas2Logica

zConsultas2::zConsultas2(ui::ProtocoloConsulta protocolo) : p_(std::move(protocolo))
{
    setObjectName(QStringLiteral("zConsultas2"));
    setWindowTitle(QStringLiteral("Consultas"));
    p_.modoRetorno = p_.modoRetorno.toUpper();
    tipo_ = zConsultas2Logica::tipo(p_.tipo);

    consulta_ = new QLineEdit(this);
    consulta_->setObjectName(QStringLiteral("Consulta"));
    consultas::prepararBusqueda(consulta_, 100, false);
    vsData_ = ui::nuevaGrid(this, QStringLiteral("vsData"), 0, true);
    // From here on the parameter is read from this label and not from the request, so the search
    // and the save work with the same customer.
    param1_ = new QLabel(p_.param1, this);
    param1_->setObjectName(QStringLiteral("Param1"));
    param1_->hide();

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(consulta_);
    lay->addWidget(vsData_);
    resize(640, 420);

    connect(consulta_, &QLineEdit::returnPressed, this, &zConsultas2::Buscar);
    connect(vsData_, &QTableWidget::cellDoubleClicked, this, [this] { Elegir(); });
    consultas::teclasDeBusqueda(consulta_, this, vsData_);
    consultas::teclasDeLista(vsData_, [this] { Elegir(); }, [this] { consulta_->setFocus(); });
}

zConsultas2* zConsultas2::Mostrar(ui::ProtocoloConsulta protocolo)
{
    QWidget* origen = protocolo.origen;
    // Worked out while the request is still whole, because the next line moves it away. For the
    // other styles there is no focus target and null is passed.
    QWidget* foco = zConsultas2Logica::enfocaDestino(protocolo.modoRetorno.toUpper()) ? protocolo.txtDestino.data() : nullptr;
    auto* w = new zConsultas2(std::move(protocolo));
    w->mostrar(origen, true, foco);
    w->consulta_->setFocus();
    return w;
}

void zConsultas2::activar()
{
    if (p_.origen) p_.origen->setEnabled(false);
    // There is no once-only guard here: each activation empties the grid, and rows return only
    // through Buscar.
    vsData_->clearContents();
    vsData_->setRowCount(0);
    if (tipo_) {
        vsData_->setColumnCount(int(tipo_->titulos.size()));
        vsData_->setHorizontalHeaderLabels(tipo_->titulos);
    }
    vsData_->resizeColumnsToContents();
    if (p_.buscarAlAbrir) {
        // Cleared before searching, so the automatic search happens once and later activations
        // wait for the user.
        p_.buscarAlAbrir = false;
        Buscar();
    }
}

void zConsultas2::Buscar()
{
    // Removes the rows but keeps the columns and headings, so an unknown kind or a failed query
    // leaves an empty grid.
    vsData_->setRowCount(0);
    if (!tipo_) return;
    db::Statement s = tipo_->sentencia(param1_->text());
    // Added here for all kinds, so a builder must not add Consulta itself.
    s.text(QStringLiteral("Consulta"), consulta_->text());
    db::RecordSet rs;
    if (!Funciones::Consultar(s, rs)) return;
    ui::llenarGrid(vsData_, tipo_->campos, rs);
}

// QTableWidget returns null for a cell that was never filled; it reads as empty text.
QString zConsultas2::celda(int fila, int columna) const
{
    const QTableWidgetItem* it = vsData_->item(fila, columna);
    return it ? it->text() : QString();
}

void zConsultas2::Elegir()
{
    const int fila = ui::filaElegida(vsData_);
    if (fila < 0) return;
    // False leaves the window open, for instance after a number that was not accepted or a refused
    // save.
    if (!escribirRetorno(fila)) return;
    close();
}

bool zConsultas2::escribirRetorno(int fila)
{
    const QString& estilo = p_.modoRetorno;
    const QString c1 = celda(fila, 0), c2 = celda(fila, 1);
    if (estilo == QLatin1String("TAG")) {
        ui::setTag(p_.txtDestino, c1);
        ui::ponerTexto(p_.txtDestino, c2);
    } else if (estilo == QLatin1String("TEXT0")) {
        ui::ponerTexto(p_.txtDestino, c1);
    } else if (estilo == QLatin1String("TEXT")) {
        ui::ponerTexto(p_.txtDestino, c1);
        ui::ponerTexto(p_.objDestino, c2);
    } else if (estilo == QLatin1String("TEXT4")) {
        // Joins two cells for the description: with kind 9, "La Libertad" and "Santa Tecla" become
        // "La Libertad, Santa Tecla".
        ui::ponerTexto(p_.txtDestino, c1);
        ui::ponerTexto(p_.objDestino, c2 + QStringLiteral(", ") + celda(fila, 2));
    } else if (estilo == QLatin1String("TL01")) {
        ui::ponerTexto(p_.txtDestino, c1);
        ui::ponerTexto(p_.lblDestino, c2);
    } else if (estilo == QLatin1String("CIDET") || estilo == QLatin1String("PREARTCLI")) {
        // Both styles save the first cell, but under different names: "CIDET" as IdPresentacion
        // and "PREARTCLI" as IdArticulo. The kind must therefore have the matching id in its first
        // column, as kinds 3 and 18 do.
        const bool margen = estilo == QLatin1String("CIDET");
        const auto tecleado = margen ? Funciones::PedirTexto(QStringLiteral("% Margen"), QStringLiteral("Ingrese % de Margen"), QStringLiteral("0"))
                                     : Funciones::PedirTexto(QStringLiteral("Cuota"), QStringLiteral("Ingrese cuota:"), QStringLiteral("0"));
        const auto numero = ui::numeroAceptable(tecleado);
        // The check comes before the statement is built, because *numero may be read only when it
        // holds a value. Nothing has been saved at this point.
        if (!numero) {
            Funciones::MostrarError(QStringLiteral("No se recibio un valor numerico aceptable"));
            return false;
        }
        db::Statement s = margen ? db::Statement::opcion(QStringLiteral("xopSetClienteInterno"), QStringLiteral("03"))
                                       .text(QStringLiteral("IdCliente"), param1_->text())
                                       .decimal(QStringLiteral("Margen"), *numero)
                                       .text(QStringLiteral("IdUsuario"), Sesion::gIdUsuario)
                                       .text(QStringLiteral("IdPresentacion"), c1)
                                 : db::Statement::opcion(QStringLiteral("xopSetPrecursores"), 11)
                                       .text(QStringLiteral("IdCliente"), param1_->text())
                                       .text(QStringLiteral("IdArticulo"), c1)
                                       .text(QStringLiteral("IdUsuario"), Sesion::gIdUsuario)
                                       .decimal(QStringLiteral("Cuota"), *numero);
        // The caller shows the new row when it next reloads its list.
        return Funciones::Grabar(s);
    }
    // Reached by the styles that filled widgets and by those not named above. The row is passed in
    // grid order, and the answer of ui::devolver decides whether the window closes.
    ui::Fila elegida;
    for (int c = 0; c < vsData_->columnCount(); ++c) elegida << celda(fila, c);
    return ui::devolver(p_, elegida);
}

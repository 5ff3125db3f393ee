#include "shell/frmconsultas.h"

#include "shell/consultas_comun.h"

#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace frmConsultasLogica {

std::optional<Tipo> tipo(int numero)
{
    using C = ui::Columna;
    const QList<C> familias{C{"CODIGO", 1000, "IDFAMILIA"}, C{"FAMILIA", 5000, "DESCRIPCION"}};
    const QList<C> clientes{C{"CODIGO", 1000, "CODIGO"}, C{"CLIENTE", 5000, "NOMBRE"}};
    const QList<C> vendedores{C{"Codigo", 1000, "IDVENDEDOR"}, C{"Vendedor", 4000, "NOMBRE"}};
    const QString fam = QStringLiteral("Consulta de Familias"), cli = QStringLiteral("Clientes"),
                  ven = QStringLiteral("Consulta de Venedores");
    switch (numero) {
    case 13:
        return Tipo{QStringLiteral("Consulta de Medidas"), {C{"ID", 0, "IDMEDIDA"}, C{"MEDIDA", 5000, "DESCRIPCION"}},
                    "xopGetMedidas", "A", "frmRep_VenProd", "IdMedida", "IdMedida", true};
    case 24: return Tipo{fam, familias, "xopGetFamilias", "C", "frmRep_CostoVenta", "FamIni", "FamIniN"};
    case 25: return Tipo{fam, familias, "xopGetFamilias", "C", "frmRep_CostoVenta", "FamFin", "FamFinN"};
    case 26: return Tipo{cli, clientes, "xopGetClientes", "E", "frmRep_CostoVenta", "CliIni", "CliIniN"};
    case 27: return Tipo{cli, clientes, "xopGetClientes", "E", "frmRep_CostoVenta", "CliFin", "CliFinN"};
    case 45: return Tipo{ven, vendedores, "xopGetVendedores", "B", "frmRep_ClientesxVendedor", "vInicial", ""};
    case 46: return Tipo{ven, vendedores, "xopGetVendedores", "B", "frmRep_ClientesxVendedor", "vFinal", ""};
    // The telemarketing windows choose with a double-click as well as with Enter.
    case 47: return Tipo{cli, clientes, "xopGetClientes", "E", "frmMov_TeleLlamada", "IdCliente", "Cliente", false, true};
    case 48: return Tipo{cli, clientes, "xopGetClientes", "E", "frmTMKCotizacion", "IdCliente", "Cliente", false, true};
    case 49: return Tipo{cli, clientes, "xopGetClientes", "E", "frmTMKCalendarData", "IdCliente", "Cliente", false, true};
    default: return std::nullopt;
    }
}

}  // namespace frmConsultasLogica

frmConsultas::frmConsultas(ui::ProtocoloConsulta protocolo) : p_(std::move(protocolo))
{
    setObjectName(QStringLiteral("frmConsultas"));
    tipo_ = frmConsultasLogica::tipo(p_.tipo);
    setWindowTitle(tipo_ ? tipo_->caption : QStringLiteral("Consulta de..."));

    consulta_ = new QLineEdit(this);
    consulta_->setObjectName(QStringLiteral("Consulta"));
    consultas::prepararBusqueda(consulta_, 50, true);
    lvData_ = ui::nuevaLista(this, QStringLiteral("lvData"));
    if (tipo_) ui::prepararLista(lvData_, tipo_->columnas);

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(consulta_);
    lay->addWidget(lvData_);
    resize(520, 400);

    connect(consulta_, &QLineEdit::returnPressed, this, &frmConsultas::Buscar);
    connect(lvData_, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (tipo_ && tipo_->dobleClicElige) Elegir();
    });
    consultas::teclasDeBusqueda(consulta_, this, lvData_);
    consultas::teclasDeLista(lvData_, [this] { Elegir(); }, [this] { consulta_->setFocus(); });
}

frmConsultas* frmConsultas::Mostrar(ui::ProtocoloConsulta protocolo)
{
    const auto t = frmConsultasLogica::tipo(protocolo.tipo);
    QWidget* opener = t ? ui::ventanaAbierta(t->ventana, protocolo.origen) : protocolo.origen.data();
    auto* w = new frmConsultas(std::move(protocolo));
    w->mostrar(opener);
    w->consulta_->setFocus();
    return w;
}

void frmConsultas::Buscar()
{
    if (!tipo_) return;
    db::RecordSet rs;
    const auto s = db::Statement::procedure(tipo_->procedimiento, QStringLiteral("OPCION"), tipo_->selector)
                       .text(QStringLiteral("CONSULTA"), consulta_->text());
    if (!consultas::Leer(s, rs)) return;
    lvData_->clear();
    ui::llenarLista(lvData_, tipo_->columnas, rs);
}

void frmConsultas::Elegir()
{
    QTreeWidgetItem* item = ui::filaElegida(lvData_);
    if (!tipo_ || !item) return;
    QWidget* v = ui::ventanaAbierta(tipo_->ventana, p_.origen);
    QWidget* codigo = ui::controlDe(v, tipo_->codigoEn);
    if (tipo_->codigoEnTag) ui::setTag(codigo, item->text(0));
    else ui::ponerTexto(codigo, item->text(0));
    if (!tipo_->nombreEn.isEmpty()) ui::ponerTexto(ui::controlDe(v, tipo_->nombreEn), item->text(1));
    close();
}

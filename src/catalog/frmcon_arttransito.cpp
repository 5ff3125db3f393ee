#include "catalog/frmcon_arttransito.h"

#include "catalog/frmcon_articulospreciosexistencias_logica.h"
#include "print/format.h"
#include "shell/conexion.h"
#include "ui/controles.h"
#include "ui/grilla.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

using frmCon_ArticulosPreciosExistenciasLogica::IdPresentacion;

namespace {

QString fecha(const db::Field& f)
{
    return f.isNull() ? QString() : print::format(f.toDate(), QStringLiteral("dd-MMM-yyyy"));
}

QString monto(const db::Field& f)
{
    return f.isNull() ? QString() : print::format(f.toDecimal(), QStringLiteral("##,##0.00"));
}

db::Statement porPresentacion(const char* procedimiento, const char* opcion, const QString& tag)
{
    return db::Statement::opcion(QLatin1String(procedimiento), QLatin1String(opcion)).integer(QStringLiteral("IdPresentacion"), IdPresentacion(tag));
}

}  // namespace

frmCon_ArtTransito::frmCon_ArtTransito(const shell::ArgumentosVentana& a)
{
    setObjectName(QStringLiteral("frmCon_ArtTransito"));
    setWindowTitle(QStringLiteral("Transitos de: "));
    setAttribute(Qt::WA_DeleteOnClose);
    if (!a.tag.isEmpty()) setTag(a.tag);
    vsTransito_ = ui::control<ui::Grilla>(this, "vsTransito");
    vsTransito_->setEncabezados({QStringLiteral("Orden"), QStringLiteral("Fecha de Orden"), QStringLiteral("Fecha Proyectada"),
                                 QStringLiteral("Fecha de Arribo"), QStringLiteral("Proveedor"), QStringLiteral("Presentacion"),
                                 QStringLiteral("Cantidad"), QStringLiteral("Kilos"), QStringLiteral("Estatus"), QStringLiteral("% Pagado"),
                                 QStringLiteral("Termino de Pago"), QStringLiteral("Observaciones Estatus"), QStringLiteral("Observaciones Orden")});
    vsTransito_->setAlineacion(7, Qt::AlignRight | Qt::AlignVCenter);
    vsTransito_->setAlineacion(8, Qt::AlignRight | Qt::AlignVCenter);
    vsTransito_->setAlineacion(10, Qt::AlignRight | Qt::AlignVCenter);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(vsTransito_);
    resize(1000, 360);
}

void frmCon_ArtTransito::showEvent(QShowEvent* evento)
{
    ui::Ventana::showEvent(evento);
    Cargar();
}

void frmCon_ArtTransito::Cargar()
{
    vsTransito_->vaciar();
    db::RecordSet rs;
    if (!Funciones::Consultar(porPresentacion("xopGetArt", "08", tag()), rs)) return;
    for (; !rs.eof(); rs.next())
        vsTransito_->agregarFila({rs.text(QStringLiteral("OC")), fecha(rs.field(QStringLiteral("Fecha"))), fecha(rs.field(QStringLiteral("FDP"))),
                                  fecha(rs.field(QStringLiteral("FDA"))), rs.text(QStringLiteral("Proveedor")),
                                  rs.text(QStringLiteral("Presentacion")), monto(rs.field(QStringLiteral("Cantidad"))),
                                  monto(rs.field(QStringLiteral("Kilos"))), rs.text(QStringLiteral("Estatus")),
                                  rs.text(QStringLiteral("PPagado")), rs.text(QStringLiteral("TerminoDePago")),
                                  rs.text(QStringLiteral("NotasEstatus")), rs.text(QStringLiteral("NotasInternas"))});
    vsTransito_->ajustarColumnas();
}

void frmCon_ArtTransito::keyPressEvent(QKeyEvent* evento)
{
    if (evento->key() == Qt::Key_Escape) {
        close();
        return;
    }
    ui::Ventana::keyPressEvent(evento);
}

frmCon_ArtCostoVenta::frmCon_ArtCostoVenta(const shell::ArgumentosVentana& a)
{
    setObjectName(QStringLiteral("frmCon_ArtCostoVenta"));
    setWindowTitle(QStringLiteral("Historial de Costo y Precio"));
    setAttribute(Qt::WA_DeleteOnClose);
    if (!a.tag.isEmpty()) setTag(a.tag);
    auto* lblArticulo = ui::control<QLabel>(this, "lblArticulo", a.valores.value(QStringLiteral("lblArticulo")).toString());
    lblArticulo->setStyleSheet(QStringLiteral("font-weight: bold"));
    auto* tabs = ui::control<QTabWidget>(this, "SSTab1");
    vsCosto_ = ui::control<ui::Grilla>(this, "vsCosto");
    vsCosto_->setEncabezados({QStringLiteral("Fecha"), QStringLiteral("Proveedor"), QStringLiteral("OC"), QStringLiteral("Costo Promedio")});
    vsCosto_->setAlineacion(4, Qt::AlignRight | Qt::AlignVCenter);
    vsVenta_ = ui::control<ui::Grilla>(this, "vsVenta");
    vsVenta_->setEncabezados({QStringLiteral("Fecha"), QStringLiteral("Usuario"), QStringLiteral("Precio"), QStringLiteral("Notas")});
    vsVenta_->setAlineacion(3, Qt::AlignRight | Qt::AlignVCenter);
    tabs->addTab(vsCosto_, QStringLiteral("Costo"));
    tabs->addTab(vsVenta_, QStringLiteral("Venta"));
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(lblArticulo);
    lay->addWidget(tabs, 1);
    resize(640, 420);
}

void frmCon_ArtCostoVenta::showEvent(QShowEvent* evento)
{
    ui::Ventana::showEvent(evento);
    Cargar();
}

void frmCon_ArtCostoVenta::Cargar()
{
    vsCosto_->vaciar();
    vsVenta_->vaciar();
    // A user without the cost right is told so once; the price tab still fills.
    db::RecordSet costo;
    if (Funciones::Consultar(porPresentacion("xopGetArt", "12", tag()), costo)) {
        for (; !costo.eof(); costo.next())
            vsCosto_->agregarFila({fecha(costo.field(QStringLiteral("Fecha"))), costo.text(QStringLiteral("Proveedor")),
                                   costo.text(QStringLiteral("OC")), monto(costo.field(QStringLiteral("Costo")))});
        vsCosto_->ajustarColumnas();
    }
    db::RecordSet venta;
    if (!Funciones::Consultar(porPresentacion("xopGetArticulos", "13", tag()), venta)) return;
    for (; !venta.eof(); venta.next())
        vsVenta_->agregarFila({fecha(venta.field(QStringLiteral("Fecha"))), venta.text(QStringLiteral("IdUsuario")),
                               monto(venta.field(QStringLiteral("Precio"))), venta.text(QStringLiteral("Notas"))});
    vsVenta_->ajustarColumnas();
}

void frmCon_ArtCostoVenta::keyPressEvent(QKeyEvent* evento)
{
    if (evento->key() == Qt::Key_Escape) {
        close();
        return;
    }
    ui::Ventana::keyPressEvent(evento);
}

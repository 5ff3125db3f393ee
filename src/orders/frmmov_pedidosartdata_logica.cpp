#include "orders/frmmov_pedidosartdata_logica.h"

#include "orders/frmmov_pedidosdata_logica.h"

namespace frmMov_PedidosArtDataLogica {

using base::Decimal;
using base::Redondeo;
using frmMov_PedidosDataLogica::Numero;

db::Statement Candidatos(const Pedido& p, const Origen& o)
{
    db::Statement s = db::Statement::opcion(QStringLiteral("xopGetListasPrecios"), QStringLiteral("L"));
    s.integer(QStringLiteral("IDPRESENTACION"), o.idPresentacion)
        .text(QStringLiteral("IDCLIENTE"), p.idCliente)
        .text(QStringLiteral("IDMONEDA"), frmMov_PedidosDataLogica::CodigoMoneda(p.moneda))
        .integer(QStringLiteral("IDTIPOPAGO"), Numero(frmMov_PedidosDataLogica::CodigoPago(p.pago)).entero())
        .text(QStringLiteral("SERIE"), p.serie)
        .integer(QStringLiteral("NUMERO"), p.numero);
    if (o.aduana) s.integer(QStringLiteral("IdDua"), o.idDua).integer(QStringLiteral("LineaDua"), o.lineaDua);
    return s;
}

std::optional<Decimal> PrecioConDescuento(const Decimal& base, const Decimal& porcentaje)
{
    if (porcentaje <= Decimal(0)) return std::nullopt;
    const Decimal descuento = (base * porcentaje).dividido(Decimal(100), 12, Redondeo::MitadPar);
    return (base - descuento).redondeado(2, Redondeo::MitadPar);
}

QString RevisarLinea(const QString& cantidad, const Candidato* elegido, const QString& precio, const QString& descuento,
                     std::optional<Decimal> maxD)
{
    if (Numero(cantidad) <= Decimal(0)) return kCantidadCero;
    if (elegido == nullptr || elegido->final_.esCero()) return kListadoSinPrecio;
    const Decimal p = Numero(precio);
    if (p > Decimal(0) && p < *Decimal::leer(u"0.01")) return kPrecioMinimo;
    // The database refuses a price of 0 or less too; saying so here keeps the dialog's values.
    if (p <= Decimal(0)) return kPrecioCero;
    const Decimal d = Numero(descuento);
    if (d > Decimal(100) || (maxD && d > *maxD)) return kDescuentoMaximo.arg((maxD ? *maxD : Decimal(100)).conMiles(2));
    return {};
}

db::Statement GrabarLinea(const Pedido& p, const Origen& o, const Candidato& c, const QString& cantidad,
                          const QString& precio, const QString& usuario)
{
    const QString moneda = frmMov_PedidosDataLogica::CodigoMoneda(p.moneda);
    db::Statement s = db::Statement::opcion(QStringLiteral("xopSetPedidos"), QStringLiteral("C"));
    s.text(QStringLiteral("SERIE"), p.serie)
        .integer(QStringLiteral("NUMERO"), p.numero)
        .text(QStringLiteral("IDARTICULO"), o.idArticulo)
        .integer(QStringLiteral("IDPRESENTACION"), o.idPresentacion)
        .integer(QStringLiteral("IDLOTE"), o.idLote)
        .text(QStringLiteral("IDBODEGA"), o.idBodega)
        .text(QStringLiteral("IDTIPOPRECIO"), frmMov_PedidosDataLogica::LetraTipoPrecio(p.tipoPrecio))
        .decimal(QStringLiteral("PIMPUESTO"), Numero(p.impuesto))
        .integer(QStringLiteral("IDLISTAPRECIOS"), c.idListaPrecios)
        .decimal(QStringLiteral("CANTIDAD"), Numero(cantidad))
        .decimal(QStringLiteral("PRECIO_SISTEMA"), c.precio)
        .decimal(QStringLiteral("PRECIO_FINAL"), Numero(precio))
        .text(QStringLiteral("MONEDA_V"), moneda)
        .text(QStringLiteral("MONEDA_P"), c.monedaP)
        .decimal(QStringLiteral("TASA_T"), c.tasaT)
        .decimal(QStringLiteral("TASA_G"), c.tasaG)
        .text(QStringLiteral("Usuario"), usuario)
        .text(QStringLiteral("Tipo"), o.tipo);
    if (o.aduana) s.decimal(QStringLiteral("IdDua"), Decimal(o.idDua)).decimal(QStringLiteral("LineaDua"), Decimal(o.lineaDua));
    return s;
}

db::Statement LimiteDescuento(const QString& serie)
{
    return db::Statement::opcion(QStringLiteral("xopGetSeriesPedidos"), QStringLiteral("05")).text(QStringLiteral("Serie"), serie);
}

db::Statement Lineas(const QString& serie, int numero)
{
    return db::Statement::opcion(QStringLiteral("xopGetPedidos"), QStringLiteral("D"))
        .text(QStringLiteral("SERIE"), serie)
        .integer(QStringLiteral("NUMERO"), numero);
}

db::Statement Totales(const QString& serie, int numero)
{
    return db::Statement::opcion(QStringLiteral("xopGetPedidos"), QStringLiteral("U"))
        .text(QStringLiteral("Serie"), serie)
        .integer(QStringLiteral("Numero"), numero);
}

db::Statement LineasEan(const QString& serie, int numero)
{
    return db::Statement::opcion(QStringLiteral("VexaLineas"), QStringLiteral("01"))
        .text(QStringLiteral("Serie"), serie)
        .integer(QStringLiteral("Numero"), numero);
}

db::Statement BorrarLinea(qint64 idTabla)
{
    return db::Statement::opcion(QStringLiteral("xopSetPedidos"), QStringLiteral("D2")).integer(QStringLiteral("IDTABLA"), idTabla);
}

Decimal TotalProvisional(const QList<Decimal>& totales)
{
    Decimal suma(0);
    for (const Decimal& t : totales) suma += t.redondeado(2, Redondeo::MitadPar);
    return suma;
}

}  // namespace frmMov_PedidosArtDataLogica

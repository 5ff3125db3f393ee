/*
 * Holds what an order line needs apart from its widgets: the statements for prices, lines, totals
 * and deletion, the check of typed values, the rounding of amounts, and the functions that run the
 * statements. The builders only compose a statement. A new line takes its prices from
 * LeerCandidatos, passes RevisarLinea and goes out through the statement of GrabarLinea, with
 * Pedido saying which order it joins and Origen which article and stock. LeerLineas reads the
 * order back with its totals. The functions keep no state between calls.
 */
#include "orders/frmmov_pedidosartdata_logica.h"

#include "db/respuesta.h"
#include "orders/frmmov_pedidosdata_logica.h"
#include "shell/llamadas.h"
#include "ui/messages.h"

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
    // Outside customs mode the two parameters are left out of the statement altogether, not sent
    // as 0.
    if (o.aduana) s.integer(QStringLiteral("IdDua"), o.idDua).integer(QStringLiteral("LineaDua"), o.lineaDua);
    return s;
}

std::optional<Decimal> PrecioConDescuento(const Decimal& base, const Decimal& porcentaje)
{
    if (porcentaje <= Decimal(0)) return std::nullopt;
    // The division keeps 12 decimals so that rounding to cents waits for the end: 15 % of 19.99 is
    // 2.9985, which leaves 16.9915 and gives 16.99.
    const Decimal descuento = (base * porcentaje).dividido(Decimal(100), 12, Redondeo::MitadPar);
    return (base - descuento).redondeado(2, Redondeo::MitadPar);
}

QString RevisarLinea(const QString& cantidad, const Candidato* elegido, const QString& precio, const QString& descuento,
                     std::optional<Decimal> maxD)
{
    // The tests run in order and the first that fails gives the message; an empty result lets the
    // line go on.
    if (Numero(cantidad) <= Decimal(0)) return kCantidadCero;
    // elegido may be null, so that is tested before final_ is read. A list whose final price is 0
    // counts as having no price.
    if (elegido == nullptr || elegido->final_.esCero()) return kListadoSinPrecio;
    const Decimal p = Numero(precio);
    // Asks for p above 0 so that 0 and negatives fall to the next test: 0.005 gives kPrecioMinimo,
    // 0 gives kPrecioCero.
    if (p > Decimal(0) && p < *Decimal::leer(u"0.01")) return kPrecioMinimo;
    // The database refuses a price of 0 or less too; saying so here keeps the dialog's values.
    if (p <= Decimal(0)) return kPrecioCero;
    const Decimal d = Numero(descuento);
    // Without maxD the ceiling is 100. With maxD 10, a discount of 12 is refused and the message
    // names 10.
    if (d > Decimal(100) || (maxD && d > *maxD)) return kDescuentoMaximo.arg((maxD ? *maxD : Decimal(100)).conMiles(2));
    return {};
}

// The candidate's own price goes out beside the price typed by the user, each in its own
// parameter, with both currencies and both rates. Quantity and price are turned into numbers here,
// so callers pass them as typed.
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
    // Each line is rounded to cents before it is added, so three lines of 1.004 make 3.00 and not
    // the 3.01 of a sum rounded once.
    for (const Decimal& t : totales) suma += t.redondeado(2, Redondeo::MitadPar);
    return suma;
}

std::optional<LineasPedido> LeerLineas(shell::Llamadas& db, const QString& serie, int numero)
{
    // The reads below run through one group; without it there is nothing to return. A later query
    // that fails leaves its part at the default and does not discard the rest.
    const std::unique_ptr<shell::Llamadas> cn = db.grupo();
    if (!cn) return std::nullopt;
    LineasPedido l;
    QList<Decimal> totales;
    db::RecordSet rs;
    if (cn->consultar(Lineas(serie, numero), rs)) {
        for (; !rs.eof(); rs.next()) {
            LineaPedido f;
            f.idTabla = rs.field(QStringLiteral("IDTABLA")).toInt();
            f.idArticulo = rs.text(QStringLiteral("IDARTICULO"));
            f.articulo = rs.text(QStringLiteral("ARTICULO"));
            f.presentacion = rs.text(QStringLiteral("PRESENTACION"));
            f.cantidad = rs.field(QStringLiteral("CANTIDAD")).toDecimal();
            f.precio = rs.field(QStringLiteral("PRECIO_FINAL")).toDecimal();
            f.total = rs.field(QStringLiteral("TOTAL")).toDecimal();
            f.lote = rs.text(QStringLiteral("LOTE"));
            f.bodega = rs.text(QStringLiteral("BODEGA"));
            // The test lets a result without this column pass, leaving dua as it was constructed.
            if (rs.hasColumn(QStringLiteral("DUA"))) f.dua = rs.text(QStringLiteral("DUA"));
            totales << f.total;
            l.filas.push_back(std::move(f));
        }
    }
    l.lineas = int(l.filas.size());
    if (!totales.isEmpty()) l.totalProvisional = TotalProvisional(totales);
    // With the EAN parameter on S the number of lines comes from its own query and replaces the
    // count of rows; if that query fails or is empty, the count stays.
    if (shell::LeerParametro(*cn, QStringLiteral("EAN")) == QLatin1String("S")) {
        db::RecordSet ean;
        if (cn->consultar(LineasEan(serie, numero), ean) && !ean.eof()) l.lineas = int(ean.field(QStringLiteral("Lineas")).toInt());
    }
    db::RecordSet u;
    // The totals are filled only for RRESULT 1; otherwise the caller is left with
    // totalProvisional, added up from the rows.
    if (cn->consultar(Totales(serie, numero), u) && !u.eof() && u.field(QStringLiteral("RRESULT")).toInt() == 1)
        l.totales = LineasPedido::Totales{u.field(QStringLiteral("SUBTOTAL")).toDecimal(), u.field(QStringLiteral("OTROS")).toDecimal(),
                                          u.field(QStringLiteral("TOTAL")).toDecimal()};
    return l;
}

bool QuitarLinea(shell::Llamadas& db, qint64 idTabla)
{
    db::RecordSet rs;
    if (!db.consultar(BorrarLinea(idTabla), rs)) return false;
    const QString error = db::leerRespuesta(rs).texto;
    // Success is an empty text here, unlike the line save below, which goes by the reply's code.
    if (error.isEmpty()) return true;
    Funciones::MostrarError(error);
    return false;
}

std::optional<Decimal> LeerLimiteDescuento(shell::Llamadas& db, const QString& serie)
{
    db::RecordSet rs;
    // nullopt covers a failed read, no row and a limit not enabled; RevisarLinea treats them
    // alike.
    if (db.consultar(LimiteDescuento(serie), rs) && !rs.eof() && rs.text(QStringLiteral("MaxDEnabled")) == QLatin1String("S"))
        return rs.field(QStringLiteral("MaxD")).toDecimal();
    return std::nullopt;
}

std::vector<Candidato> LeerCandidatos(shell::Llamadas& db, const Pedido& p, const Origen& o)
{
    std::vector<Candidato> candidatos;
    db::RecordSet rs;
    // A failed read returns the same empty vector as a presentation without prices.
    if (!db.consultar(Candidatos(p, o), rs)) return candidatos;
    for (; !rs.eof(); rs.next()) {
        Candidato c;
        c.idListaPrecios = rs.field(QStringLiteral("IDLISTAPRECIOS")).toInt();
        c.precio = rs.field(QStringLiteral("PRECIO")).toDecimal();
        c.monedaP = rs.text(QStringLiteral("MONEDA_P"));
        c.tasaT = rs.field(QStringLiteral("TASA_T")).toDecimal();
        c.tasaG = rs.field(QStringLiteral("TASA_G")).toDecimal();
        c.listado = rs.text(QStringLiteral("LISTADO"));
        c.final_ = rs.field(QStringLiteral("FINAL")).toDecimal();
        candidatos.push_back(c);
    }
    return candidatos;
}

bool GuardarLinea(shell::Llamadas& db, const Pedido& p, const Origen& o, const Captura& c, const QString& usuario)
{
    // The check must pass before the statement is built, because building it dereferences
    // c.elegido and only an empty reason proves that it is not null.
    const QString motivo = RevisarLinea(c.cantidad, c.elegido, c.precio, c.descuento, c.maxD);
    if (!motivo.isEmpty()) {
        if (motivo == kPrecioMinimo)
            Funciones::MostrarError(motivo);
        else
            Funciones::Mensaje(motivo, kTituloError, ui::Icon::Information);
        return false;
    }
    db::RecordSet rs;
    if (!db.consultar(GrabarLinea(p, o, *c.elegido, c.cantidad, c.precio, usuario), rs)) return false;
    // This procedure answers ERROR 1 for a stored line.
    const db::Respuesta r = db::leerRespuesta(rs);
    // A reply without a row is treated like code 0: the line was not stored, and the description
    // is shown.
    if (!r.presente || r.codigo == 0) {
        Funciones::Mensaje(r.descripcion, kTituloError, ui::Icon::Information);
        return false;
    }
    return true;
}

}  // namespace frmMov_PedidosArtDataLogica

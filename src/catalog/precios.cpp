/*
 * Builds the price list requests for each kind of sale, reads the candidate prices they answer and
 * prepares the chosen one for the document line. The solicitud functions share a common base and
 * add what their document needs; consultarCandidatos runs one and fills the candidates. The motivo
 * functions then give a reason to refuse a price, or nullopt when it may stand. precioLinea
 * gathers the accepted price and agregarPrecio writes it into the line's statement.
 */
#include "catalog/precios.h"

#include "print/format.h"
#include "shell/conexion.h"

namespace catalog::precios {

namespace {

db::Statement solicitud(qint64 idPresentacion)
{
    return db::Statement::procedure(QStringLiteral("xopGetListasPrecios"), QStringLiteral("OPCION"), QStringLiteral("L"))
        .integer(QStringLiteral("IDPRESENTACION"), idPresentacion);
}

// What every document of the order forms and quotations states first.
db::Statement solicitudDocumento(qint64 idPresentacion, const QString& idCliente, const QString& moneda, const QString& pago)
{
    return solicitud(idPresentacion)
        .text(QStringLiteral("IDCLIENTE"), idCliente)
        .text(QStringLiteral("IDMONEDA"), codigoMoneda(moneda))
        .integer(QStringLiteral("IDTIPOPAGO"), codigoPago(pago));
}

}  // namespace

std::vector<CandidatoPrecio> leerCandidatos(db::RecordSet& rs)
{
    std::vector<CandidatoPrecio> out;
    // The answer may lack this column, so it is looked up once before the loop and FINALM is read
    // only when present. Without it, or with a null, finalM stays unset and motivoBajoMinimo
    // applies no minimum.
    const bool conMinimo = rs.hasColumn(QStringLiteral("FINALM"));
    for (; !rs.eof(); rs.next()) {
        CandidatoPrecio c;
        c.idListaPrecios = rs.field(QStringLiteral("IDLISTAPRECIOS")).toInt();
        c.precio = rs.field(QStringLiteral("PRECIO")).toDecimal();
        c.monedaP = rs.text(QStringLiteral("MONEDA_P"));
        c.tasaT = rs.field(QStringLiteral("TASA_T")).toDecimal();
        c.tasaG = rs.field(QStringLiteral("TASA_G")).toDecimal();
        c.listado = rs.text(QStringLiteral("LISTADO"));
        c.precioFinal = rs.field(QStringLiteral("FINAL")).toDecimal();
        if (conMinimo && !rs.field(QStringLiteral("FINALM")).isNull()) c.finalM = rs.field(QStringLiteral("FINALM")).toDecimal();
        out.push_back(std::move(c));
    }
    return out;
}

bool consultarCandidatos(const db::Statement& solicitud, std::vector<CandidatoPrecio>& candidatos)
{
    // Cleared first, so a failed read never leaves the candidates of an earlier request. True with
    // an empty list means that the read worked but found no price.
    candidatos.clear();
    db::RecordSet rs;
    if (!Funciones::Consultar(solicitud, rs)) return false;
    candidatos = leerCandidatos(rs);
    return true;
}

QString codigoMoneda(const QString& filaMoneda)
{
    // The code is taken from the first five characters of the row's text: "USD  Dolar" gives "USD
    // ", trimmed to "USD". A shorter text is used whole.
    return filaMoneda.left(5).trimmed();
}

int codigoPago(const QString& filaPago)
{
    // Only the first character counts, so "3 Credito" gives 3. An empty text or one that starts
    // with anything but a digit from 0 to 9 gives 0.
    const QChar c = filaPago.isEmpty() ? QChar() : filaPago.at(0);
    return c >= u'0' && c <= u'9' ? c.unicode() - u'0' : 0;
}

db::Statement solicitudPedido(const Pedido& p, const std::optional<Dua>& dua)
{
    db::Statement s = solicitudDocumento(p.idPresentacion, p.idCliente, p.moneda, p.pago)
                          .text(QStringLiteral("SERIE"), p.serie)
                          .integer(QStringLiteral("NUMERO"), p.numero);
    // The two values go together or not at all. The setters change s itself, so their result need
    // not be assigned.
    if (dua) s.integer(QStringLiteral("IdDua"), dua->idDua).integer(QStringLiteral("LineaDua"), dua->lineaDua);
    return s;
}

db::Statement solicitudDirecta(const Pedido& p)
{
    // Unlike an order's request, this one leaves out the series and number held in p.
    return solicitudDocumento(p.idPresentacion, p.idCliente, p.moneda, p.pago);
}

db::Statement solicitudImportacion(const Pedido& p)
{
    return solicitudPedido(p);
}

db::Statement solicitudCotizacion(const Cotizacion& c)
{
    return solicitudDocumento(c.idPresentacion, c.idCliente, c.moneda, c.pago)
        .integer(QStringLiteral("IdCotizacion"), c.idCotizacion)
        .integer(QStringLiteral("IdZona"), c.idZona);
}

db::Statement solicitudMostrador(Mostrador variante, const VentaMostrador& v)
{
    // Starts from the bare request, so no customer is sent. The currency is only trimmed, not cut
    // to five characters as codigoMoneda does, and the payment type is already a number.
    db::Statement s = solicitud(v.idPresentacion)
                          .text(QStringLiteral("IDMONEDA"), v.monedaVenta.trimmed())
                          .integer(QStringLiteral("IdTipoPago"), v.tipoPago)
                          .text(QStringLiteral("SERIE"), v.serie)
                          .text(QStringLiteral("POS"), QStringLiteral("S"));
    if (variante != Mostrador::Retail) s.integer(QStringLiteral("IdPos"), v.idPos);
    return s;
}

std::optional<QString> leerMonedaVenta()
{
    db::RecordSet rs;
    if (!Funciones::Consultar(db::Statement::sql(QStringLiteral("SELECT moneda_venta FROM sysdata")), rs)) return std::nullopt;
    // An empty table gives an empty text, while nullopt is kept for a failed read.
    return rs.eof() ? QString() : rs.field(0).toString();
}

QString textoFinal(const base::Decimal& final, Entrada e)
{
    // Orders show four decimals and the other entries two: 12.5 reads 12.5000 or 12.50.
    return print::format(final, e == Entrada::Pedido ? QStringLiteral("##,##0.0000") : QStringLiteral("##,##0.00"));
}

QString tituloFinal(Entrada e, const QString& monedaDocumento)
{
    return e == Entrada::Mostrador ? QStringLiteral("PRECIO") : QStringLiteral("PRECIO ") + monedaDocumento;
}

base::Decimal finalDirecta(const base::Decimal& final, const QString& tipoPrecio, const base::Decimal& iva)
{
    if (tipoPrecio.left(1) == u"I") return final;
    // The rate is a percentage: with iva 12 the divisor is 1 + 0.12, so 112 becomes 100.00. The
    // rate keeps ten decimals so that only the final result is rounded to two.
    return final.dividido(base::Decimal(1) + iva.dividido(100, 10), 2, base::Redondeo::MitadPar);
}

std::optional<QString> motivoNoGuardar(const CandidatoPrecio& elegido)
{
    if (elegido.precioFinal.esCero()) return QStringLiteral("NO HAY PRECIO DEFINIDO PARA EL LISTADO SELECCIONADO");
    return std::nullopt;
}

std::optional<QString> motivoNoGuardarCotizacion(const base::Decimal& precio)
{
    // Looks at the price passed in rather than a candidate, and refuses negative amounts as well
    // as zero.
    if (precio.signo() <= 0) return QStringLiteral("EL PRECIO DEBE SER MAYOR QUE CERO");
    return std::nullopt;
}

std::optional<QString> motivoBajoMinimo(const base::Decimal& precio, const CandidatoPrecio& elegido, const QString& descuentoPos)
{
    // The minimum itself is allowed: with 10.00 set, 10.00 passes and 9.99 is refused. finalM must
    // be tested before it is dereferenced, and descuentoPos "S" skips the check altogether.
    if (descuentoPos == u"S" || !elegido.finalM || precio >= *elegido.finalM) return std::nullopt;
    return QStringLiteral("NO SE PUEDE VENDER ABAJO DEL MINIMO ESTABLECIDO");
}

PrecioLinea precioLinea(const CandidatoPrecio& elegido, const base::Decimal& precioFinal, bool mostrador)
{
    // A counter sale stores 0 as its price list. The final price comes from the caller and may
    // differ from the candidate's own, while the system price stays as read.
    return {mostrador ? 0 : elegido.idListaPrecios, elegido.precio, elegido.monedaP, elegido.tasaT, elegido.tasaG, precioFinal};
}

std::optional<PrecioLinea> precioImportacion(const std::vector<CandidatoPrecio>& candidatos)
{
    // A price is taken without asking only when there is exactly one candidate; none or several
    // give nullopt.
    if (candidatos.size() != 1) return std::nullopt;
    const CandidatoPrecio& c = candidatos.front();
    // Rounds to four decimals with ties going to the even digit: 1.23445 becomes 1.2344 and
    // 1.23455 becomes 1.2346.
    return precioLinea(c, c.precioFinal.redondeado(4, base::Redondeo::MitadPar));
}

void agregarPrecio(db::Statement& linea, const PrecioLinea& p)
{
    // Adds the parameters to the caller's statement in place, keeping the list's price and the
    // final one under separate names.
    linea.integer(QStringLiteral("IDLISTAPRECIOS"), p.idListaPrecios)
        .decimal(QStringLiteral("PRECIO_SISTEMA"), p.precioSistema)
        .text(QStringLiteral("MONEDA_P"), p.monedaP)
        .decimal(QStringLiteral("TASA_T"), p.tasaT)
        .decimal(QStringLiteral("TASA_G"), p.tasaG)
        .decimal(QStringLiteral("PRECIO_FINAL"), p.precioFinal);
}

}  // namespace catalog::precios

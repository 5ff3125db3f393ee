/*
 * Builds the statements of the approval queues and their detail views, turns the answers into rows
 * and headers, works out the amounts of a price line and sends the decisions. Statements are
 * layered: pedidos sets the selector and pedido adds the order's key. The readers return nothing
 * only when the statement failed, so an empty vector is a real answer. Code 0 has opposite
 * meanings: a refusal when a header is read, success when a decision is sent. The stamp LeerVista
 * puts in the header is what an approval must send back.
 */
#include "orders/frmmov_autorizaciones_logica.h"

#include "db/respuesta.h"
#include "print/format.h"
#include "shell/llamadas.h"
#include "ui/messages.h"

namespace AutorizacionesLogica {

namespace {

// Serves for quantities and for the discount percentage as well as for money, so a discount of 12
// percent is shown with two decimals too.
const QString kMonto = QStringLiteral("##,##0.00");

db::Statement pedidos(const QString& selector) { return db::Statement::opcion(QStringLiteral("xopGetPedidos"), selector); }

// Works on its own copy of the statement and returns it, so callers can go on adding parameters,
// as Decidir does.
db::Statement pedido(db::Statement s, const QString& serie, int numero)
{
    s.text(QStringLiteral("SERIE"), serie).integer(QStringLiteral("NUMERO"), numero);
    return s;
}

}  // namespace

// A null date becomes empty text and never reaches the formatter.
QString Fecha(const QDateTime& f) { return f.isNull() ? QString() : print::format(f, QStringLiteral("dd-MMM-yyyy")); }

QString FechaHora(const QDateTime& f)
{
    return f.isNull() ? QString() : print::format(f, QStringLiteral("dd-MMM-yyyy  HH:MM:SS AMPM"));
}

db::Statement ColaPrecios() { return pedidos(QStringLiteral("E")); }
db::Statement ColaCredito() { return pedidos(QStringLiteral("H")); }

// The flag must match the statement that produced rs, because the two queues name the release date
// differently and only the credit one is read for payment columns. Reading starts at the current
// row and leaves rs at its end.
std::vector<FilaCola> FilasCola(db::RecordSet& rs, bool credito)
{
    std::vector<FilaCola> filas;
    for (; !rs.eof(); rs.next()) {
        FilaCola f;
        f.serie = rs.text(QStringLiteral("SERIE"));
        f.numero = int(rs.field(QStringLiteral("NUMERO")).toInt());
        f.fecha = Fecha(rs.field(QStringLiteral("FECHA")).toDateTime());
        f.cliente = rs.text(QStringLiteral("CLIENTE"));
        f.vendedor = rs.text(QStringLiteral("VENDEDOR"));
        f.liberado = FechaHora(rs.field(credito ? QStringLiteral("FECHA_PRECIO") : QStringLiteral("LIBERACION")).toDateTime());
        if (credito) {
            f.pago = rs.text(QStringLiteral("TipoPago"));
            f.banco = rs.text(QStringLiteral("Banco"));
            f.boleta = rs.text(QStringLiteral("Boleta"));
            f.entrega = rs.text(QStringLiteral("Entrega"));
        }
        filas.push_back(std::move(f));
    }
    return filas;
}

db::Statement Encabezado(const QString& selector, const QString& serie, int numero) { return pedido(pedidos(selector), serie, numero); }

// Only an exact "S" selects '10'; an empty or different parameter falls back to 'G'.
db::Statement LineasPrecio(const QString& parametroEan, const QString& serie, int numero)
{
    return pedido(pedidos(parametroEan == QLatin1String("S") ? QStringLiteral("10") : QStringLiteral("G")), serie, numero);
}

db::Statement LineasCredito(const QString& serie, int numero) { return pedido(pedidos(QStringLiteral("J")), serie, numero); }

// These letters belong to xopSetPedidos and do not mean what they mean in xopGetPedidos: 'H'
// refuses prices here but reads the credit queue there. The stamp is added for approvals only, so
// one passed with a refusal is dropped.
db::Statement Decidir(const QString& selector, const QString& serie, int numero, const QString& usuario, const QString& sello)
{
    db::Statement s = pedido(db::Statement::opcion(QStringLiteral("xopSetPedidos"), selector), serie, numero);
    s.text(QStringLiteral("USUARIO"), usuario);
    if (selector == QLatin1String("F") || selector == QLatin1String("G")) s.text(QStringLiteral("MODIFICADO"), sello);
    return s;
}

db::Statement PendientesCliente(const QString& idCliente)
{
    return pedidos(QStringLiteral("14")).text(QStringLiteral("IdCliente"), idCliente);
}

// The six amounts share one type, so their order here must follow the declaration of LineaPrecio;
// swapping two would compile and show wrong figures.
LineaPrecio LeerLineaPrecio(const db::RecordSet& rs)
{
    auto n = [&](const char* c) { return rs.field(QLatin1String(c)).toDecimal(); };
    return {rs.text(QStringLiteral("IDARTICULO")), rs.text(QStringLiteral("ARTICULO")), rs.text(QStringLiteral("PRESENTACION")),
            n("CANTIDAD"), n("PRECIO"), n("IMPUESTO"), n("PRECIO_FINAL"), n("MINIMO"), n("COSTO")};
}

// Negative when the final price is above the system price: 100 sold at 120 gives -20.
base::Decimal Descuento(const LineaPrecio& l) { return l.precio - l.final; }

// With a system price of 80, a final price of 70 gives 1000 / 80 = 12.5, which rounds to 12, while
// 66 gives 1400 / 80 = 17.5, which rounds to 18. The zero test comes first because the price is
// the divisor.
std::optional<base::Decimal> PorcentajeDescuento(const LineaPrecio& l)
{
    if (l.precio.esCero()) return std::nullopt;
    // Exact to 20 places before the one rounding to a whole number.
    return (base::Decimal(100) * Descuento(l)).dividido(l.precio, base::Decimal::kEscalaMaxima).redondeado(0, base::Redondeo::MitadPar);
}

base::Decimal Ganancia(const LineaPrecio& l) { return l.final - l.costo; }

// The divisor is the final price, unlike the discount, which is measured against the system price.
// The result is a fraction: a final price of 80 with a cost of 60 gives 20 / 80 = 0.25, and Textos
// formats it as a percentage.
std::optional<base::Decimal> Margen(const LineaPrecio& l)
{
    if (l.final.esCero()) return std::nullopt;
    return Ganancia(l).dividido(l.final, 10);
}

// The cost test must come first, since a price below cost may be below the minimum too. With a
// cost of 60 and a minimum of 70, a final price of 60 is red, 65 is blue and 70 keeps the grid's
// colour.
QColor Color(const LineaPrecio& l)
{
    if (l.final <= l.costo) return kRojo;
    if (l.final < l.minimo) return kAzul;
    return {};
}

// The position of each text is its grid column, so a change of order here must be matched in the
// grid's headings. A percentage without a divisor shows kNoAplica.
QStringList Textos(const LineaPrecio& l)
{
    const std::optional<base::Decimal> porcentaje = PorcentajeDescuento(l);
    const std::optional<base::Decimal> margen = Margen(l);
    return {l.codigo,
            l.articulo,
            l.presentacion,
            print::format(l.cantidad, kMonto),
            print::format(l.precio, kMonto),
            print::format(l.impuesto, kMonto),
            print::format(Descuento(l), kMonto),
            porcentaje ? print::format(*porcentaje, kMonto) : kNoAplica,
            print::format(l.final, kMonto),
            print::format(l.minimo, kMonto),
            print::format(l.costo, kMonto),
            print::format(Ganancia(l), kMonto),
            margen ? print::format(*margen, QStringLiteral("#.##%")) : kNoAplica};
}

// A series "A " with number 15 gives "A-15", so padding in the series does not produce a second
// key for the same order.
QString ClaveNotas(const QString& serie, int numero) { return serie.trimmed() + QLatin1Char('-') + QString::number(numero); }

QString TituloPendientes(const QString& idCliente, const QString& nombre)
{
    return QLatin1Char('[') + idCliente + QStringLiteral("] - [") + nombre + QLatin1Char(']');
}

std::optional<std::vector<FilaCola>> LeerCola(shell::Llamadas& db, bool credito)
{
    db::RecordSet rs;
    if (!db.consultar(credito ? ColaCredito() : ColaPrecios(), rs)) return std::nullopt;
    return FilasCola(rs, credito);
}

// Fills only the number, date, customer and user. The series stays empty, which suits a queue
// keyed by number, and the customer's text comes from NOMBRE.
std::optional<std::vector<FilaCola>> LeerCotizaciones(shell::Llamadas& db)
{
    db::RecordSet rs;
    if (!db.consultar(db::Statement::opcion(QStringLiteral("xopGetTMKCotizaciones"), QStringLiteral("03")), rs)) return std::nullopt;
    std::vector<FilaCola> filas;
    for (; !rs.eof(); rs.next()) {
        FilaCola f;
        f.numero = int(rs.field(QStringLiteral("Numero")).toInt());
        f.fecha = Fecha(rs.field(QStringLiteral("FECHA")).toDateTime());
        f.cliente = rs.text(QStringLiteral("NOMBRE"));
        f.usuario = rs.text(QStringLiteral("IDUSUARIO"));
        filas.push_back(std::move(f));
    }
    return filas;
}

// There are three outcomes: nothing when the statement failed, cerrar set with an empty header
// when the order was refused, or a filled header. The refusal is already shown to the user here,
// so the caller only has to close.
std::optional<LecturaVista> LeerVista(shell::Llamadas& db, const QString& selector, const QString& serie, int numero)
{
    db::RecordSet rs;
    if (!db.consultar(Encabezado(selector, serie, numero), rs)) return std::nullopt;
    LecturaVista l;
    const db::Respuesta r = db::leerRespuesta(rs);
    // This reading answers ERROR 0 for an order it cannot show.
    if (r.codigo == 0) {
        Funciones::Mensaje(r.descripcion, QStringLiteral("ERROR"));
        l.cerrar = true;
        return l;
    }
    CabeceraVista& c = l.cabecera;
    c.idCliente = rs.text(QStringLiteral("IdCliente"));
    c.nombre = rs.text(QStringLiteral("Nombre"));
    c.moneda = rs.text(QStringLiteral("Moneda"));
    c.total = rs.field(QStringLiteral("Total")).toDecimal();
    c.pago = rs.text(QStringLiteral("Pago"));
    c.precio = rs.text(QStringLiteral("Precio"));
    // Each selector reads its own extra fields and leaves the other view's at their defaults, so
    // maxD means nothing in a credit header, nor do limite and pendienteF in a price header.
    if (selector == QLatin1String("F")) {
        c.maxD = rs.field(QStringLiteral("MaxD")).toDecimal();
    } else {
        c.idMoneda = rs.text(QStringLiteral("IdMoneda"));
        c.limite = rs.field(QStringLiteral("Limite")).toDecimal();
        c.pendienteF = rs.field(QStringLiteral("PendienteF")).toDecimal();
    }
    c.sello = rs.text(QStringLiteral("MODIFICADO"));
    return l;
}

std::optional<std::vector<LineaPrecio>> LeerLineasPrecio(shell::Llamadas& db, const QString& serie, int numero)
{
    db::RecordSet rs;
    // The EAN parameter is looked up on each call, before the lines are requested, because it
    // decides which selector is sent.
    if (!db.consultar(LineasPrecio(shell::LeerParametro(db, QStringLiteral("EAN")), serie, numero), rs)) return std::nullopt;
    std::vector<LineaPrecio> lineas;
    for (; !rs.eof(); rs.next()) lineas.push_back(LeerLineaPrecio(rs));
    return lineas;
}

std::optional<std::vector<LineaCredito>> LeerLineasCredito(shell::Llamadas& db, const QString& serie, int numero)
{
    db::RecordSet rs;
    if (!db.consultar(LineasCredito(serie, numero), rs)) return std::nullopt;
    std::vector<LineaCredito> lineas;
    // The line's total is taken from LINEA as the server gives it, not multiplied out from
    // quantity and price.
    for (; !rs.eof(); rs.next())
        lineas.push_back({rs.text(QStringLiteral("IDARTICULO")), rs.text(QStringLiteral("ARTICULO")), rs.text(QStringLiteral("PRESENTACION")),
                          rs.field(QStringLiteral("CANTIDAD")).toDecimal(), rs.field(QStringLiteral("PRECIO_FINAL")).toDecimal(),
                          rs.field(QStringLiteral("LINEA")).toDecimal()});
    return lineas;
}

namespace {

// A decision's answer: ERROR 0 is done.
std::optional<db::Respuesta> decidir(shell::Llamadas& db, const QString& permiso, const db::Statement& sentencia)
{
    // The right is checked before anything is sent, so a user without it changes nothing. A
    // missing right and a failed statement both come back as nothing, and the callers then return
    // false without a message of their own.
    if (!shell::TienePermiso(db, permiso)) return std::nullopt;
    db::RecordSet rs;
    if (!db.consultar(sentencia, rs)) return std::nullopt;
    return db::leerRespuesta(rs);
}

}  // namespace

bool AutorizarPrecios(shell::Llamadas& db, const QString& serie, int numero, const QString& usuario, const QString& sello)
{
    const auto r = decidir(db, QStringLiteral("VM1"), Decidir(QStringLiteral("F"), serie, numero, usuario, sello));
    if (!r) return false;
    // Both outcomes use the same kind of message; only the text differs, with the server's
    // description shown when the code is not 0.
    Funciones::Mensaje(r->codigo == 0 ? kAutorizado : r->descripcion, QStringLiteral("Info"));
    return r->codigo == 0;
}

bool RechazarPrecios(shell::Llamadas& db, const QString& serie, int numero, const QString& usuario)
{
    // No stamp is passed, since Decidir would not send it with a refusal.
    const auto r = decidir(db, QStringLiteral("VM1"), Decidir(QStringLiteral("H"), serie, numero, usuario));
    if (!r) return false;
    if (r->codigo != 0) {
        Funciones::MostrarError(r->descripcion);
        return false;
    }
    Funciones::Mensaje(kDenegado, QStringLiteral("Denegado"));
    return true;
}

bool DecidirCredito(shell::Llamadas& db, bool autoriza, const QString& serie, int numero, const QString& usuario, const QString& sello)
{
    // The stamp is passed either way, but Decidir sends it only with 'G', the approval.
    const auto r = decidir(db, QStringLiteral("VM2"), Decidir(autoriza ? QStringLiteral("G") : QStringLiteral("I"), serie, numero, usuario, sello));
    if (!r) return false;
    if (r->codigo != 0) {
        Funciones::MostrarError(r->descripcion);
        return false;
    }
    Funciones::Mensaje(autoriza ? kAutorizado : kDenegado, autoriza ? QStringLiteral("Autorizado") : QStringLiteral("Denegado"));
    return true;
}

// The date is turned into text here, while the amount stays a Decimal, so it can still be added up
// or formatted by whoever shows it.
std::optional<std::vector<Pendiente>> LeerPendientes(shell::Llamadas& db, const QString& idCliente)
{
    db::RecordSet rs;
    if (!db.consultar(PendientesCliente(idCliente), rs)) return std::nullopt;
    std::vector<Pendiente> filas;
    for (; !rs.eof(); rs.next())
        filas.push_back({rs.text(QStringLiteral("PED_ID")), Fecha(rs.field(QStringLiteral("FECHA")).toDateTime()), rs.text(QStringLiteral("IDMONEDA")),
                         rs.field(QStringLiteral("VALOR")).toDecimal(), rs.text(QStringLiteral("VENDEDOR")), rs.text(QStringLiteral("USUARIO"))});
    return filas;
}

}  // namespace AutorizacionesLogica

#include "orders/frmmov_autorizaciones_logica.h"

#include "print/format.h"

namespace AutorizacionesLogica {

namespace {

const QString kMonto = QStringLiteral("##,##0.00");

db::Statement pedidos(const QString& selector) { return db::Statement::opcion(QStringLiteral("xopGetPedidos"), selector); }

db::Statement pedido(db::Statement s, const QString& serie, int numero)
{
    s.text(QStringLiteral("SERIE"), serie).integer(QStringLiteral("NUMERO"), numero);
    return s;
}

}  // namespace

QString Fecha(const QDateTime& f) { return f.isNull() ? QString() : print::format(f, QStringLiteral("dd-MMM-yyyy")); }

QString FechaHora(const QDateTime& f)
{
    return f.isNull() ? QString() : print::format(f, QStringLiteral("dd-MMM-yyyy  HH:MM:SS AMPM"));
}

db::Statement ColaPrecios() { return pedidos(QStringLiteral("E")); }
db::Statement ColaCredito() { return pedidos(QStringLiteral("H")); }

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

db::Statement LineasPrecio(const QString& parametroEan, const QString& serie, int numero)
{
    return pedido(pedidos(parametroEan == QLatin1String("S") ? QStringLiteral("10") : QStringLiteral("G")), serie, numero);
}

db::Statement LineasCredito(const QString& serie, int numero) { return pedido(pedidos(QStringLiteral("J")), serie, numero); }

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

LineaPrecio LeerLineaPrecio(const db::RecordSet& rs)
{
    auto n = [&](const char* c) { return rs.field(QLatin1String(c)).toDecimal(); };
    return {rs.text(QStringLiteral("IDARTICULO")), rs.text(QStringLiteral("ARTICULO")), rs.text(QStringLiteral("PRESENTACION")),
            n("CANTIDAD"), n("PRECIO"), n("IMPUESTO"), n("PRECIO_FINAL"), n("MINIMO"), n("COSTO")};
}

base::Decimal Descuento(const LineaPrecio& l) { return l.precio - l.final; }

std::optional<base::Decimal> PorcentajeDescuento(const LineaPrecio& l)
{
    if (l.precio.esCero()) return std::nullopt;
    // Exact to 20 places before the one rounding to a whole number.
    return (base::Decimal(100) * Descuento(l)).dividido(l.precio, base::Decimal::kEscalaMaxima).redondeado(0, base::Redondeo::MitadPar);
}

base::Decimal Ganancia(const LineaPrecio& l) { return l.final - l.costo; }

std::optional<base::Decimal> Margen(const LineaPrecio& l)
{
    if (l.final.esCero()) return std::nullopt;
    return Ganancia(l).dividido(l.final, 10);
}

QColor Color(const LineaPrecio& l)
{
    if (l.final <= l.costo) return kRojo;
    if (l.final < l.minimo) return kAzul;
    return {};
}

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

QString ClaveNotas(const QString& serie, int numero) { return serie.trimmed() + QLatin1Char('-') + QString::number(numero); }

QString TituloPendientes(const QString& idCliente, const QString& nombre)
{
    return QLatin1Char('[') + idCliente + QStringLiteral("] - [") + nombre + QLatin1Char(']');
}

}  // namespace AutorizacionesLogica

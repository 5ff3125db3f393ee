/*
 * Builds the pieces from which direct layouts are declared: row readers, cell values, and groups
 * of header and line items. Most values are closures that take a row and give back a QVariant, so
 * declaring a layout reads no data; columns are looked up when a closure is called with a row. The
 * two database readers turn a failed query into an exception, which stops the print. Line items
 * come in two families, broken down and whole, whose row conditions are opposites, so a layout can
 * hold both and have each line printed by one of them.
 */
#include "printing/directas/comun.h"

#include "db/statement.h"
#include "print/fields.h"
#include "print/format.h"
#include "printing/impresionfacturas.h"
#include "shell/conexion.h"

namespace FormasDirectas {

// Returns the query as a closure holding its own copies of the arguments; nothing is read until
// the closure is called, and each call queries again.
d::Fetch factura(const QString& opcion, const QString& serie, int numero)
{
    return [=] {
        db::RecordSet rs;
        const auto st = db::Statement::opcion(QStringLiteral("xopGetFacturas"), opcion)
                            .text(QStringLiteral("SERIE"), serie)
                            .integer(QStringLiteral("NUMERO"), numero);
        if (!Funciones::Consultar(st, rs))
            throw Impresion::FalloImpresion(QStringLiteral("no se pudo leer la factura"));
        return rs;
    };
}

d::Row lineasDelPedido(const d::Row& encabezado)
{
    return lineasDe(QStringLiteral("VexaLineasGZ"), encabezado);
}

// The order is found through the header's own Serie_Ped and Numero_Ped, not the invoice's series
// and number, so the header row must carry both columns.
d::Row lineasDe(const QString& procedimiento, const d::Row& encabezado)
{
    db::RecordSet rs;
    const auto st = db::Statement::opcion(procedimiento, QStringLiteral("02"))
                        .text(QStringLiteral("Serie"), encabezado.text(QStringLiteral("Serie_Ped")))
                        .integer(QStringLiteral("Numero"), encabezado.field(QStringLiteral("Numero_Ped")).toInt());
    if (!Funciones::Consultar(st, rs))
        throw Impresion::FalloImpresion(QStringLiteral("no se pudieron leer las lineas del pedido"));
    return rs;
}

d::Value pedido()
{
    return [](const d::Row& r) {
        QString t = print::text(r.field(QStringLiteral("PED_ID")).toVariant());
        qsizetype i = 0;
        // Stops at the first character that isn't a space, so inner and trailing spaces stay: "
        // 1234 " becomes "1234 ". A text of spaces alone becomes empty.
        while (i < t.size() && t.at(i) == QLatin1Char(' '))
            ++i;
        return QVariant(t.mid(i));
    };
}

QString dias(const d::Row& row)
{
    return print::format(row.field(QStringLiteral("DIAS")).toDouble(), QStringLiteral("###")) + QStringLiteral(" DIAS");
}

// PAGO "CREDITO" with DIAS 30 gives "CREDITO 30 DIAS"; with DIAS 0 it gives "CREDITO".
d::Value condiciones()
{
    return [](const d::Row& r) {
        const QString pago = print::text(r.field(QStringLiteral("PAGO")).toVariant());
        if (r.field(QStringLiteral("DIAS")).toDouble() <= 0)
            return QVariant(pago);
        return QVariant(pago + QLatin1Char(' ') + dias(r));
    };
}

d::Value hora(const QString& prefijo, const QString& columna)
{
    return [=](const d::Row& r) {
        return QVariant(prefijo + print::format(r.field(columna).toVariant(), QStringLiteral("HH:MM:SS")));
    };
}

d::Value descripcion(const QString& separador)
{
    return [=](const d::Row& r) {
        return QVariant(print::text(r.field(QStringLiteral("Articulo")).toVariant()) + separador
                        + print::text(r.field(QStringLiteral("Presentacion")).toVariant()));
    };
}

d::Value cantidad()
{
    return d::formatted(QStringLiteral("Cantidad"), QStringLiteral("##,##0.00"));
}

// The product is taken in Decimal, so no binary floating-point error enters the amount. The prefix
// goes before the aligned field and isn't counted in `ancho`.
d::Value producto(const QString& a, const QString& b, int ancho, const QString& prefijo)
{
    return [=](const d::Row& r) {
        return QVariant(prefijo + print::amountField(r.field(a).toDecimal() * r.field(b).toDecimal(), ancho));
    };
}

// Wraps another value and calls it when DIAS is 0 or less; otherwise the cell gets an invalid
// QVariant. siCredito() tests the opposite, so two items at one position, one wrapped by each,
// never both yield a value for the same row.
d::Value siContado(d::Value v)
{
    return [v](const d::Row& r) { return r.field(QStringLiteral("DIAS")).toDouble() <= 0 ? v(r) : QVariant(); };
}

d::Value siCredito(d::Value v)
{
    return [v](const d::Row& r) { return r.field(QStringLiteral("DIAS")).toDouble() > 0 ? v(r) : QVariant(); };
}

d::Value sinImpuesto(const QString& prefijo, int ancho, const QString& patron)
{
    return [=](const d::Row& r) {
        // A Precio_Final of 112.00 with an Impuesto of 12.00 gives 100.00. The subtraction comes
        // before any formatting, so `patron` affects just the result.
        const base::Decimal p =
            r.field(QStringLiteral("Precio_Final")).toDecimal() - r.field(QStringLiteral("Impuesto")).toDecimal();
        return QVariant(prefijo + print::amountField(p, ancho, patron));
    };
}

d::Layout pagina(const QString& nombre, print::Scheme esquema, double numeroX, double numeroY, double primera, double paso,
                 int capacidad)
{
    d::Layout l;
    l.name = nombre;
    l.scheme = esquema;
    l.numberX = numeroX;
    l.numberY = numeroY;
    l.firstLineY = primera;
    l.step = paso;
    l.capacity = capacidad;
    l.lineAmount = [](const d::Row& r) { return r.field(QStringLiteral("Valor")).toDecimal(); };
    return l;
}

Forma comoForma(d::Layout l)
{
    return {std::move(l), QStringLiteral("D")};
}

std::vector<d::Item> cliente(double x, double y)
{
    const double direccion = y + 0.5;
    const double telefono = direccion + 0.5;
    const double codigo = telefono + 0.5;
    return {
        {x, y, d::column(QStringLiteral("Nombre"))},
        {x, direccion, d::column(QStringLiteral("Direccion"))},
        {x, telefono, d::column(QStringLiteral("Telefono"))},
        {x, codigo, d::joined(QStringLiteral("CODIGO: "), QStringLiteral("IdCliente"))},
    };
}

// The Nit takes `y` and pushes the customer's block down by 0.5: with y = 5 the Nit is at 5, the
// name at 5.5 and the code at 7.
std::vector<d::Item> clienteConNit(double x, double y)
{
    std::vector<d::Item> items{{x, y, d::column(QStringLiteral("Nit"))}};
    agregar(items, cliente(x, y + 0.5));
    return items;
}

std::vector<d::Item> datosDelPedido(const DatosPedido& p)
{
    return {
        {p.pedido, p.yRotulo, d::text(QStringLiteral("PEDIDO: "))},
        {p.pedido, p.yValor, pedido()},
        {p.condiciones, p.yRotulo, d::text(QStringLiteral("CONDICIONES DE PAGO: "))},
        {p.condiciones, p.yValor, condiciones()},
        {p.vendedor, p.yRotulo, d::text(QStringLiteral("VENDEDOR: "))},
        {p.vendedor, p.yValor, d::column(QStringLiteral("IdVendedor"))},
        {p.horas, p.yRotulo, hora(QStringLiteral("Hora Operado: "), QStringLiteral("Hora_Operado"))},
        {p.horas, p.yValor, hora(QStringLiteral("Hora Impreso: "), QStringLiteral("Hora_Impreso"))},
    };
}

std::vector<d::Item> entregaEInstrucciones(double x, double y)
{
    return {
        {x, y, d::joined(QStringLiteral("DIRECCION DE ENTREGA: "), QStringLiteral("Entrega"))},
        {x, y + 0.5, d::joined(QStringLiteral("INSTRUCCIONES: "), QStringLiteral("Instrucciones"))},
    };
}

base::Decimal factor(const d::Row& r)
{
    return r.field(QStringLiteral("Factor")).toDecimal();
}

// The invoice's first row decides whether a breakdown is wanted, while the factor is looked up on
// the line itself, so one invoice can mix both kinds of line. A line with factor zero counts as
// whole, which keeps desglose() from dividing by zero.
bool desglosada(const d::Row& first, const d::Row& row)
{
    return d::brokenDown(first) && !factor(row).esCero();
}

// Defined as the negation of desglosada() so the two can't drift apart; a line matching both would
// be printed twice, and one matching neither would be lost.
bool entera(const d::Row& first, const d::Row& row)
{
    return !desglosada(first, row);
}

namespace {

// Takes the item by value and returns it with its row condition set, so items can be written
// inline in the lists below.
d::LineItem cuando(d::LineItem i, bool (*condicion)(const d::Row&, const d::Row&))
{
    i.rowWhen = condicion;
    return i;
}

}  // namespace

std::vector<d::LineItem> desglose(const Desglose& b, const QString& columnaPrecio, const QString& prefijo, double xPrecio)
{
    // Copied to a local because the closures outlive this call and must not refer to `b`.
    const int ancho = b.ancho;
    return {
        cuando({b.cantidad,
                [ancho](const d::Row& r) {
                    // Quantity is multiplied by the factor and the price divided by it, so the
                    // line's worth is kept apart from rounding: 2.5 at 90.00 with factor 12
                    // becomes 30.00 at 7.5000.
                    const base::Decimal q = (factor(r) * r.field(QStringLiteral("Cantidad")).toDecimal()).redondeado(2);
                    return QVariant(print::amountField(q, ancho));
                }},
               desglosada),
        cuando({b.base, d::column(QStringLiteral("Base"))}, desglosada),
        cuando({b.codigo, d::column(QStringLiteral("IdArticulo"))}, desglosada),
        cuando({b.descripcion,
                [](const d::Row& r) {
                    return QVariant(print::text(r.field(QStringLiteral("Articulo")).toVariant()) + QLatin1Char(' ')
                                    + print::text(r.field(QStringLiteral("Tipo")).toVariant()));
                }},
               desglosada),
        cuando({xPrecio,
                [=](const d::Row& r) {
                    // The condition on this item must stay: it is what guarantees a non-zero
                    // factor here.
                    const base::Decimal p = r.field(columnaPrecio).toDecimal().dividido(factor(r), 4);
                    return QVariant(prefijo + print::amountField(p, 14, QStringLiteral("##,##0.0000")));
                }},
               desglosada),
    };
}

std::vector<d::LineItem> enteras(const Entera& e, double xPrecio, d::Value precio)
{
    const int ancho = e.ancho;
    // Starts as the unaligned quantity and is replaced when a positive width is given, so 0 keeps
    // the plain form.
    d::Value cantidadEntera = cantidad();
    if (ancho > 0)
        cantidadEntera = [ancho](const d::Row& r) {
            return QVariant(print::amountField(r.field(QStringLiteral("Cantidad")).toDecimal(), ancho));
        };
    return {
        cuando({e.cantidad, cantidadEntera}, entera),
        cuando({e.codigo, d::column(QStringLiteral("IdArticulo"))}, entera),
        cuando({e.descripcion, descripcion()}, entera),
        cuando({xPrecio, std::move(precio)}, entera),
    };
}

}  // namespace FormasDirectas

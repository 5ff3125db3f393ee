// The direct layouts whose printer is chosen per invoice series: 28 to 32 (offsets from [FAC]), and
// 16, 25 and 110 (offsets and printer from the series' section).
#include "print/fields.h"
#include "print/format.h"
#include "printing/directas/comun.h"
#include "printing/directas/formas.h"

namespace FormasDirectas {

namespace {

using T = QString;

// The lambda reads IdCliente and Nombre when a row is printed, not when the layout is built. The "
// - " between them does not depend on either value.
d::Value cliente()
{
    return [](const d::Row& r) {
        return QVariant(print::text(r.field(T("IdCliente")).toVariant()) + T(" - ") + print::text(r.field(T("Nombre")).toVariant()));
    };
}

// IdArticulo, Articulo and Presentacion two spaces apart.
d::Value descripcionLarga()
{
    return [](const d::Row& r) {
        return QVariant(print::text(r.field(T("IdArticulo")).toVariant()) + T("  ") + print::text(r.field(T("Articulo")).toVariant())
                        + T("  ") + print::text(r.field(T("Presentacion")).toVariant()));
    };
}

// The line before tax and its tax are summed apart; the total is both sums together.
base::Decimal antesYDespuesDeImpuesto(const d::Row& r)
{
    // Serves as the lineAmount of the layouts made by veintiocho, so their total includes tax even
    // where the line prints SImpuesto alone. With SImpuesto 100 and tImpuesto 12 the line shows
    // 100 and adds 112 to the total.
    return r.field(T("SImpuesto")).toDecimal() + r.field(T("tImpuesto")).toDecimal();
}

struct Moneda {
    QString signo;      // "$. " or "Q. "
    QString palabras;   // after the amount in words
};
// Both texts in palabras begin with a space, which keeps them apart from the amount in words they
// follow.
const Moneda kDolares{T("$. "), T(" DOLARES DE ESTADOS UNIDOS.")};
const Moneda kQuetzales{T("Q. "), T(" QUETZALES.")};

// 28, 29, 31 and 32 share the header and the line's quantity and description.
d::Layout veintiocho(const QString& nombre, int capacidad)
{
    // The capacity must keep the last line above whatever the format prints below the lines. Lines
    // start at 7.7 and step 0.4, so 44 of them end at 7.7 + 43 x 0.4 = 24.9, just above a total at
    // 25.
    d::Layout l = pagina(nombre, print::Scheme::B, 11, 2, 7.7, 0.4, capacidad);
    l.header = {
        {16, 4.2, d::spelledDate(T("Fecha"))},
        {3, 5, cliente()},
        {15.5, 5, d::column(T("Nit"))},
        {3, 5.5, d::column(T("Direccion"))},
        {2.5, 6.4, pedido()},
        {7, 6.5, d::column(T("IdVendedor"))},
    };
    // Price and amount are missing on purpose: precioSinImpuesto or precioPorCantidad appends
    // them, so a caller must run one of the two before it returns the layout.
    l.line = {
        {1.5, cantidad()},
        {3.3, descripcionLarga()},
    };
    l.lineAmount = antesYDespuesDeImpuesto;
    return l;
}

// xImporte should equal the x of the caller's totalAmount, or the total no longer stands under its
// column. Format 28 uses 17.8 for both and format 29 uses 18.1.
void precioSinImpuesto(d::Layout& l, const Moneda& m, double xImporte)
{
    l.line.push_back({15.4, sinImpuesto(m.signo, 10, T("##,##0.0000"))});
    l.line.push_back({xImporte, d::amount(T("SImpuesto"), 10, m.signo)});
}

// The product of Cantidad and Precio_Final is just what the line shows. The total is still added
// up through lineAmount from SImpuesto and tImpuesto.
void precioPorCantidad(d::Layout& l, const Moneda& m, int ancho)
{
    l.line.push_back({15.4, d::amount(T("Precio_Final"), ancho, m.signo, T("##,##0.0000"))});
    l.line.push_back({17.8, producto(T("Cantidad"), T("Precio_Final"), ancho, m.signo)});
}

// The shared body of formats 31 and 32, which differ in name, currency and the width of the two
// line columns. ancho does not reach the total, whose width stays 10. The 41 lines end at 7.7 + 40
// x 0.4 = 23.7, above the totals at 24.
Forma treintaYUno(const QString& nombre, const Moneda& m, int ancho)
{
    d::Layout l = veintiocho(nombre, 41);
    precioPorCantidad(l, m, ancho);
    // The third item ignores the sum it is handed and prints Instrucciones from the row that comes
    // with it, below the total.
    l.totals = {
        {4, 24, d::totalWords(m.palabras)},
        {17.8, 24, d::totalAmount(10, m.signo)},
        {1.5, 25, [](const base::Decimal&, const d::Row& first) { return first.field(T("Instrucciones")).toVariant(); }},
    };
    return comoForma(l);
}

}  // namespace

Forma Formato28()
{
    d::Layout l = veintiocho(T("Factura formato 28"), 44);
    // Added after the shared header because format 29 prints its instructions elsewhere, through
    // entregaEInstrucciones.
    l.header.push_back({10.2, 6.4, d::column(T("Instrucciones"))});
    precioSinImpuesto(l, kDolares, 17.8);
    l.totals = {
        {4, 25, d::totalWords(kDolares.palabras)},
        {17.8, 25, d::totalAmount(10, kDolares.signo)},
    };
    return comoForma(l);
}

Forma Formato29()
{
    d::Layout l = veintiocho(T("Factura formato 29"), 39);
    // These header items start at y 23, below the lines. That is why the capacity is 39: the last
    // line falls at 7.7 + 38 x 0.4 = 22.9, and a 40th would run into them.
    agregar(l.header, entregaEInstrucciones(3.3, 23));
    precioSinImpuesto(l, kQuetzales, 18.1);
    l.totals = {
        {4, 25, d::totalWords(kQuetzales.palabras)},
        {18.1, 25, d::totalAmount(10, kQuetzales.signo)},
    };
    return comoForma(l);
}

Forma Formato31()
{
    return treintaYUno(T("Factura formato 31"), kDolares, 10);
}

Forma Formato32()
{
    return treintaYUno(T("Factura formato 32"), kQuetzales, 12);
}

// Builds its own page instead of starting from veintiocho, and leaves lineAmount as pagina
// returned it. The line prints Precio_Final and Valor, and the 17 lines end at 7.2 + 16 x 0.4 =
// 13.6, right above the totals at 13.7.
Forma Formato30()
{
    d::Layout l = pagina(T("Factura formato 30"), print::Scheme::B, 11, 1.5, 7.2, 0.4, 17);
    l.header = {
        {16, 3.8, d::spelledDate(T("Fecha"))},
        {3, 4.6, cliente()},
        {15.5, 4.6, d::column(T("Nit"))},
        {3, 5.1, d::column(T("Direccion"))},
        {2.5, 6, pedido()},
        {11.5, 6, condiciones()},
        {6.5, 6, d::column(T("IdVendedor"))},
    };
    l.line = {
        {1.5, cantidad()},
        {3.3, descripcionLarga()},
        {15.4, d::amount(T("Precio_Final"), 14, QString(), T("##,##0.0000"))},
        {18.1, d::amount(T("Valor"))},
    };
    l.totals = {
        {4, 13.7, d::totalWords(kQuetzales.palabras)},
        {18.1, 13.7, d::totalAmount(12)},
    };
    return comoForma(l);
}

Forma Formato16()
{
    // Fifteen lines from 5.7 in steps of 0.4 end at 11.3, which leaves the total at 11.5 free.
    d::Layout l = pagina(T("Factura formato 16"), print::Scheme::C, 16, 2, 5.7, 0.4, 15);
    l.header = {
        {14.5, 3, d::dayOf(T("Fecha"))},
        {16, 3, d::monthNameOf(T("Fecha"))},
        {18.5, 3, d::yearOf(T("Fecha"))},
        {2.5, 3.6, d::column(T("Nombre"))},
        {15.5, 3.6, d::column(T("Nit"))},
        {2.8, 4.2, d::column(T("Direccion"))},
        // Cash terms sit inside the line block; a 13th line lands on them.
        {2.2, 10.5, siContado(d::column(T("PAGO")))},
        {5.2, 7.3, siCredito(condiciones())},
    };
    l.line = {
        {1, cantidad()},
        {2.2, d::column(T("Articulo"))},
        {13, d::column(T("IdArticulo"))},
        {15, d::amount(T("Precio_Final"))},
        {18, d::amount(T("Valor"))},
    };
    l.totals = {{18, 11.5, d::totalAmount(12)}};
    return comoForma(l);
}

Forma Formato25()
{
    // Two print rows per line, 0.4 apart; the next line starts 0.4 below the second.
    d::Layout l = pagina(T("Factura formato 25"), print::Scheme::C, 4.5, 1, 5.4, 0.8, 12);
    l.header = {
        {14, 3, d::formatted(T("Fecha"), T("DD-MM-yyyy"))},
        {1, 3, d::column(T("Nombre"))},
        {14, 3.5, d::column(T("Nit"))},
        {1.2, 3.5, d::column(T("Direccion"))},
        {2, 4.2, d::column(T("IdVendedor"))},
    };
    // The optional third number moves an item down within its line, so Presentacion prints under
    // Articulo at the same x, and price and amount share that second row. The twelfth line starts
    // at 5.4 + 11 x 0.8 = 14.2 and its second row is at 14.6, clear of the total at 15.3.
    l.line = {
        {0.2, cantidad()},
        {1.5, d::column(T("IdArticulo"))},
        {3, d::column(T("Articulo"))},
        {3, d::column(T("Presentacion")), 0.4},
        {11, d::amount(T("Precio_Final"), 12, QString(), T("##,##0.0000")), 0.4},
        {15, d::amount(T("Valor")), 0.4},
    };
    // The form takes the total twice, at 15.3 and 17, with the words between them and no currency
    // name.
    l.totals = {
        {15, 15.3, d::totalAmount(12)},
        {2, 15.6, d::totalWords()},
        {15, 17, d::totalAmount(12)},
    };
    // The second member is the option Imprimir passes to factura() to obtain the rows. It is given
    // here directly instead of through comoForma.
    return {l, T("O")};
}

Forma Formato110()
{
    d::Layout l = pagina(T("Factura formato 110"), print::Scheme::C, 16.5, 2.5, 6.1, 0.55, 11);
    l.numberFont = {T("Sans Serif 6cpi"), 10};
    l.bodyFont = {T("Sans Serif 20cpi"), 10};
    l.header = {
        {1, 3.1, d::dayOf(T("Fecha"))},
        {3, 3.1, d::monthOf(T("Fecha"))},
        {4.5, 3.1, d::yearOf(T("Fecha"))},
        {2.5, 3.9, d::column(T("tNombre"))},
        {2.7, 4.4, d::column(T("tDireccion"))},
        {15, 4.4, d::column(T("tNit"))},
    };
    // The printed lines come from lineasDelPedido, so the line items and lineAmount below must use
    // the column names of its rows.
    l.lineRows = lineasDelPedido;
    // A line without a quantity (a text line of the order) prints its EAN and description only.
    auto conCantidad = [](const d::Row&, const d::Row& row) { return !row.field(T("Cantidad")).isNull(); };
    d::LineItem cantidadLinea{0.5, [](const d::Row& r) {
                                  return QVariant(print::amountField(r.field(T("Cantidad")).toDecimal(), 12));
                              }};
    // rowWhen has to be set before the item goes into l.line, because the list takes a copy and a
    // later change would not reach it.
    cantidadLinea.rowWhen = conCantidad;
    // Descuento is taken off the unit price before multiplying: 3 units at 10 with a discount of 1
    // give 3 x 9 = 27, not 29.
    d::LineItem importe{18, [](const d::Row& r) {
                            const base::Decimal q = r.field(T("Cantidad")).toDecimal();
                            const base::Decimal neto = r.field(T("Precio")).toDecimal() - r.field(T("Descuento")).toDecimal();
                            return QVariant(print::amountField(q * neto, 12));
                        }};
    importe.rowWhen = conCantidad;
    l.line = {
        {3.25, [](const d::Row& r) { return QVariant(print::text(r.field(T("Ean")).toVariant()).left(14)); }},
        {5.2, [](const d::Row& r) { return QVariant(print::text(r.field(T("Descripcion")).toVariant())); }},
        cantidadLinea,
        importe,
    };
    // Must stay the same formula as importe, or the printed amounts would not add up to the total.
    // A row without Cantidad adds zero, matching the amount it leaves blank.
    l.lineAmount = [](const d::Row& r) {
        if (r.field(T("Cantidad")).isNull())
            return base::Decimal();
        return r.field(T("Cantidad")).toDecimal() * (r.field(T("Precio")).toDecimal() - r.field(T("Descuento")).toDecimal());
    };
    l.totals = {{18, 11.7, d::totalAmount(12)}};
    return {l, T("35")};
}

}  // namespace FormasDirectas

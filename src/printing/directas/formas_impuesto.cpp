// The direct layouts that keep the amount before tax and the tax apart and close with a subtotal, tax
// and total block: 8, 9, 10, 11, 12, 14, 15, 17, 19, 20, 21, 26, 35 and 36.
#include "print/fields.h"
#include "print/format.h"
#include "printing/directas/comun.h"
#include "printing/directas/formas.h"

namespace FormasDirectas {

namespace {

using T = QString;
using Dec = base::Decimal;

// Adds to the page from pagina the two figures of a line, the amount before tax from SImpuesto and
// the tax from tImpuesto, so that the closing block can show them apart. The layouts of this file
// start here and fill in their header, lines and sums afterwards.
d::Layout base(const QString& nombre, print::Scheme esquema, double numeroX, double numeroY, double primera, double paso,
               int capacidad)
{
    d::Layout l = pagina(nombre, esquema, numeroX, numeroY, primera, paso, capacidad);
    l.lineAmount = [](const d::Row& r) { return r.field(T("SImpuesto")).toDecimal(); };
    l.lineTax = [](const d::Row& r) { return r.field(T("tImpuesto")).toDecimal(); };
    return l;
}

// Forms whose layout adds the offsets itself before the placing routine adds them again.
void dobles(d::Layout& l)
{
    // The loops reach just the items already in the lists and overwrite the shift they had. The
    // call therefore belongs after the lists are filled, and a position that needs another shift
    // is set after it, as nueve, Formato8, Formato15 and Formato19 do.
    l.numberShift = d::kTwice;
    for (auto& i : l.header)
        i.shift = d::kTwice;
    for (auto& i : l.line)
        i.shift = d::kTwice;
    for (auto& i : l.totals)
        i.shift = d::kTwice;
    for (auto& i : l.sums)
        i.shift = d::kTwice;
}

d::Value importe(const QString& prefijo, int ancho)
{
    return d::amount(T("SImpuesto"), ancho, prefijo);
}

// `cual` picks or computes the figure from the sums and the first row, so a plain total and a
// derived one such as retenido are placed in the same way.
d::SumItem suma(double x, double y, d::SumAmount cual, const QString& prefijo, int ancho)
{
    return {x, y, d::sumAmount(std::move(cual), ancho, prefijo)};
}

// Has the signature of a computed sum but ignores its arguments, so captions can stand in the sums
// list beside their figures. The text is captured by copy because the function outlives this call.
d::SumItem rotulo(double x, double y, const QString& texto)
{
    return {x, y, [texto](const d::Sums&, const d::Row&) { return QVariant(texto); }};
}

// Spells the total unless told otherwise. Formato8 and Formato15 pass their own calculation so
// that the words agree with the last figure of their column.
d::SumItem palabras(double x, double y, const QString& sufijo, d::SumAmount cual = d::totalOf)
{
    return {x, y, d::sumWords(std::move(cual), sufijo)};
}

bool esN(const d::Row& first)
{
    // The comparison is exact, so "n" does not count as "N". It is made on the first row, whose
    // price kind then stands for the whole invoice.
    return print::text(first.field(T("IdTipoPrecio")).toVariant()) == QLatin1String("N");
}

// The columns of either mode and the unit price before tax (PSImpuesto, per base unit when broken down)
// at `xPrecio` after `prefijo`, right-aligned in 14 with four decimals.
std::vector<d::LineItem> desglosables(const Entera& e, const Desglose& b, const QString& prefijo, double xPrecio)
{
    // Both sets of columns go into one list, the broken-down ones first. The line amount is not
    // among them, so the caller appends it.
    std::vector<d::LineItem> l = desglose(b, T("PSImpuesto"), prefijo, xPrecio);
    agregar(l, enteras(e, xPrecio, d::amount(T("PSImpuesto"), 14, prefijo, T("##,##0.0000"))));
    return l;
}

// ---- 9 and 10: values only, on a form whose boxes carry their captions.

Forma nueve(const QString& nombre, const QString& prefijo, const QString& sufijo)
{
    d::Layout l = base(nombre, print::Scheme::A, 14, 1.5, 8.2, 0.85, 12);
    // The payment terms have two places: PAGO goes through siContado at 11.5 and the conditions
    // through siCredito at 7.
    l.header = {
        {11, 3, hora(T("Hora Impreso: "), T("Hora_Impreso"))},
        {11.8, 4.2, d::dayOf(T("Fecha"))},
        {13.5, 4.2, d::monthNameOf(T("Fecha"))},
        {16.8, 4.2, d::yearOf(T("Fecha"))},
        {0.5, 5.2, d::column(T("Nombre"))},
        {14.5, 5.2, d::column(T("Nit"))},
        {0.5, 6.1, d::column(T("Direccion"))},
        {14.5, 6.1, d::column(T("Telefono"))},
        {0.5, 7, d::column(T("IdCliente"))},
        {2.6, 7, pedido()},
        {11.5, 7, siContado(d::column(T("PAGO")))},
        {7, 7, siCredito(condiciones())},
        {14.5, 7, d::column(T("IdVendedor"))},
    };
    l.linesFont = {T("Draft 20cpi"), 8};
    l.line = {
        {0.1, cantidad()},
        {1.8, d::column(T("Medida"))},
        {3.7, d::column(T("IdArticulo"))},
        {6, descripcion()},
        {13.3, sinImpuesto(prefijo, 12)},
        {15.6, importe(prefijo, 12)},
    };
    l.sums = {
        palabras(1.25, 18.5, sufijo),
        suma(15.6, 18.5, d::subtotalOf, prefijo, 12),
        suma(15.6, 19.26, d::taxOf, prefijo, 12),
        suma(15.6, 20.02, d::totalOf, prefijo, 12),
    };
    // Has to follow the header, lines and sums, since it changes the items they hold at this
    // point.
    dobles(l);
    l.header.front().shift = d::kOnce;   // the print time alone takes the offsets once
    return comoForma(l);
}

// ---- 11, 12, 14 and 17: format 6's page with a tax block, offsets and printer from the series.

const T kDiezEspacios = T("          ");

// The six numbers match the order block of Formato4: columns at 0.6, 4.2, 8.2 and 15.6, with
// captions at 7.4 and values at 7.8.
std::vector<d::Item> pieSeis()
{
    std::vector<d::Item> items = datosDelPedido({0.6, 4.2, 8.2, 15.6, 7.4, 7.8});
    agregar(items, entregaEInstrucciones(1, 20));
    return items;
}

// Filled by position by formats 11, 12, 14 and 17. The price and the amounts have separate
// prefixes because formats 14 and 17 put a space after the sign in the price and none in the
// amounts.
struct Bloque {
    QString prefijoPrecio, prefijoImporte, sufijo;
    QString subtotal, impuesto, total;   // captions
};

// Assigns the sums list, so sums added earlier would be lost. Captions stand at 16 and figures at
// `x`, on rows 0.4 apart from 22 to 22.8; the words go at 22.7 on the left.
void bloqueImpuesto(d::Layout& l, double x, int ancho, const Bloque& b)
{
    l.sums = {
        palabras(1, 22.7, b.sufijo),
        rotulo(16, 22, b.subtotal),
        suma(x, 22, d::subtotalOf, b.prefijoImporte, ancho),
        rotulo(16, 22.4, b.impuesto),
        suma(x, 22.4, d::taxOf, b.prefijoImporte, ancho),
        rotulo(16, 22.8, b.total),
        suma(x, 22.8, d::totalOf, b.prefijoImporte, ancho),
    };
}

Forma once(const QString& nombre, double numeroY, const Bloque& b)
{
    d::Layout l = base(nombre, print::Scheme::C, 2.5, numeroY, 9.1, 0.4, 28);
    l.header = {{13, 3.5, d::spelledDate(T("Fecha"), T(" De "), kDiezEspacios)}};
    agregar(l.header, clienteConNit(0.4, 3.9));
    agregar(l.header, pieSeis());
    l.line = desglosables({1, 3.5, 5, 14}, {1, 3, 4.5, 6, 14}, b.prefijoPrecio, 14.8);
    // The amount is appended last because desglosables stops at the unit price.
    l.line.push_back({17.6, importe(b.prefijoImporte, 12)});
    bloqueImpuesto(l, 17.6, 12, b);
    return comoForma(l);
}

Forma catorce(const QString& nombre, const Bloque& b)
{
    d::Layout l = base(nombre, print::Scheme::C, 16, 2.3, 9.1, 0.4, 28);
    l.header = {{13, 3.5, d::spelledDate(T("Fecha"), T(" De "), kDiezEspacios)}};
    agregar(l.header, cliente(0.4, 4.4));
    agregar(l.header, pieSeis());
    l.line = {
        {1, cantidad()},
        {2.2, d::column(T("IdArticulo"))},
        {3.7, descripcion()},
        {14.3, d::amount(T("PSImpuesto"), 18, b.prefijoPrecio, T("##,##0.0000"))},
        {17.1, importe(b.prefijoImporte, 15)},
    };
    // The exchange rate goes in the totals list, apart from the tax block in sums. It takes its
    // value from the first row and ignores the total it is handed; a zero rate gives an empty
    // value, so the caption does not appear alone.
    l.totals = {{3.7, 20.7, [](const Dec&, const d::Row& first) {
                     const Dec tasa = first.field(T("TasaRef")).toDecimal();
                     if (tasa.esCero())
                         return QVariant();
                     return QVariant(T("Tasa de Cambio: ") + print::format(tasa, T("##,##0.00")));
                 }}};
    bloqueImpuesto(l, 17.1, 15, b);
    return comoForma(l);
}

// ---- 8 and 15: line of business and fax, a column of totals without captions.

// One thirteenth of the tax, when the customer withholds and the subtotal is above 100.
Dec retenido(const d::Sums& s, const d::Row& first)
{
    // A subtotal of exactly 100 withholds nothing, and neither does a Retenedor other than 1; both
    // give zero, so totalRetenido then equals the plain total.
    if (first.field(T("Retenedor")).toInt() != 1 || s.subtotal <= Dec(100))
        return Dec();
    // With a subtotal of 200 and a tax of 26 this gives 2, and totalRetenido turns a total of 226
    // into 224.
    return s.tax.dividido(Dec(13), 2);
}

Dec totalRetenido(const d::Sums& s, const d::Row& first)
{
    return s.total() - retenido(s, first);
}

Dec otros(const d::Sums&, const d::Row& first)
{
    // Rounded here, before use, so that the figure printed on its own and the one totalConOtros
    // adds are the same: 1.236 counts as 1.24 in both.
    return first.field(T("OTROS")).toDecimal().redondeado(2);
}

Dec totalConOtros(const d::Sums& s, const d::Row& first)
{
    return s.total() + otros(s, first);
}

d::SumAmount siN(d::SumAmount a, bool n)
{
    // Gives zero when the price kind does not match, so the box still shows a figure; sumaSi gives
    // an empty value instead.
    return [a, n](const d::Sums& s, const d::Row& first) { return esN(first) == n ? a(s, first) : Dec(); };
}

d::SumItem sumaSi(double x, double y, d::SumAmount a, bool n)
{
    // `n` tells which price kind the item is for: true for "N", false for the others. Two items
    // with opposite `n` thus never both show a figure.
    return {x, y, [a, n](const d::Sums& s, const d::Row& first) {
                return esN(first) == n ? QVariant(print::amountField(a(s, first), 12)) : QVariant();
            }};
}

// ---- 20, 21 and 26: Nicaragua, the page of format 6 in cordobas or dollars.

struct Nica {
    // Formats 20, 21 and 26 fill this by position, so a new field has to go in at the same place
    // in their lists. The height of `entrega` does double duty: it places the delivery block and
    // limits the number of lines.
    double xCliente;
    DatosPedido pedido;
    QPointF entrega;
    double primera;
    double xCantidad, xArticulo, xDescripcion, xPrecio, xImporte;
    double xRotulos, xMontos;
    double ySubtotal;
    QPointF palabras;
    QString signo, moneda;
};

Forma veinte(const QString& nombre, const Nica& n)
{
    const double foot = n.ySubtotal;
    // The capacity is the number of lines that start above the delivery block. In format 20, (20 -
    // 10.5) / 0.4 is 23.75, cut to 23, plus 1 gives 24, the last at 19.7. The 1e-9 matters when
    // the division comes out whole: in format 21, (19 - 9.8) / 0.4 is 23, and a 24th line would
    // fall right on the block at 19.
    d::Layout l = base(nombre, print::Scheme::B, 16, 2.8, n.primera, 0.4, int((n.entrega.y() - n.primera) / 0.4 - 1e-9) + 1);
    const double xc = n.xCliente;
    l.header = {{13, 4.5, d::spelledDate(T("Fecha"), T(" De "), T("Managua "))}};
    agregar(l.header, clienteConNit(xc, 4.9));
    agregar(l.header, datosDelPedido(n.pedido));
    agregar(l.header, entregaEInstrucciones(n.entrega.x(), n.entrega.y()));
    // Price and amount take the horizontal offset twice, the rest of the line once; the line's y once.
    const d::Shift xDoble{2, 1};
    l.line = {
        {n.xCantidad, cantidad()},
        {n.xArticulo, d::column(T("IdArticulo"))},
        {n.xDescripcion, descripcion()},
        {n.xPrecio, sinImpuesto(n.signo, 12, T("##,##0.0000")), 0, xDoble},
        {n.xImporte, importe(n.signo, 12), 0, xDoble},
    };
    // Subtotal, tax and total go on rows 0.4 apart, counted from `foot`, so moving ySubtotal moves
    // the block but not the words, which have their own point.
    l.sums = {
        rotulo(n.xRotulos, foot, T("Sub Total.:")),
        suma(n.xMontos, foot, d::subtotalOf, n.signo, 12),
        rotulo(n.xRotulos, foot + 0.4, T("IVA.......:")),
        suma(n.xMontos, foot + 0.4, d::taxOf, n.signo, 12),
        rotulo(n.xRotulos, foot + 0.8, T("TOTAL.....:")),
        suma(n.xMontos, foot + 0.8, d::totalOf, n.signo, 12),
        palabras(n.palabras.x(), n.palabras.y(), n.moneda),
    };
    // Doubles the sums alone; calling dobles here would also overwrite the header and the mixed
    // shift of the lines.
    for (auto& i : l.sums)
        i.shift = d::kTwice;
    return comoForma(l);
}

}  // namespace

Forma Formato9()
{
    return nueve(T("Factura formato 9"), T("Lps."), T(" Lps."));
}

Forma Formato10()
{
    return nueve(T("Factura formato 10"), T("$."), T(" DOLARES"));
}

Forma Formato11()
{
    return once(T("Factura formato 11"), 3.75,
                {T("Lps. "), T("Lps. "), T(" LEMPIRAS"), T("SUB TOTAL: "), T("I.S.V...: "), T("TOTAL....: ")});
}

Forma Formato12()
{
    // Same page as format 11 in dollars, with the number at 6 instead of 3.75.
    return once(T("Factura formato 12"), 6, {T("$. "), T("$. "), T(" DOLARES"), T("SUB TOTAL: "), T("I.S.V...: "), T("TOTAL....: ")});
}

Forma Formato14()
{
    return catorce(T("Factura formato 14"),
                   {T("\u00a2. "), T("\u00a2."), T(" COLONES"), T("SUB TOTAL:"), T("I.V......:"), T("TOTAL....:")});
}

Forma Formato17()
{
    return catorce(T("Factura formato 17"), {T("$. "), T("$."), T(" DOLARES"), T("SUB TOTAL:"), T("I.V......:"), T("TOTAL....:")});
}

Forma Formato8()
{
    d::Layout l = base(T("Factura formato 8"), print::Scheme::A, 0.5, 3.5, 8.7, 0.5, 22);
    l.header = {
        {13, 4.5, d::dayOf(T("FECHA"))},
        {15.8, 4.5, d::monthNameOf(T("FECHA"))},
        {18.7, 4.5, d::yearOf(T("FECHA"))},
        {0.5, 5.45, d::column(T("IdCliente"))},
        {3.1, 5.45, d::column(T("Nombre"))},
        {11.2, 5.45, d::column(T("Giro"))},
        {16.4, 5.45, d::column(T("Fax"))},
        {0.5, 6.15, d::column(T("Direccion"))},
        {16.4, 6.15, d::column(T("Nit"))},
        {0.5, 6.85, d::column(T("Entrega"))},
        {16.4, 6.85, d::column(T("Telefono"))},
        {0.5, 7.65, pedido()},
        {5.7, 7.65, condiciones()},
        {17.5, 7.65, d::column(T("IdVendedor"))},
    };
    l.line = {
        {0.3, cantidad()},
        {3.9, d::column(T("IdArticulo"))},
        {6, descripcion()},
        {13, sinImpuesto(QString(), 12)},
        {17.52, importe(QString(), 12)},
    };
    // The column reads downwards as subtotal, tax, total, amount withheld and total less the
    // amount withheld. The words spell that last figure, not the plain total.
    l.sums = {
        palabras(1.25, 19.5, QString(), totalRetenido),
        suma(17.53, 19.5, d::subtotalOf, QString(), 12),
        suma(17.53, 20, d::taxOf, QString(), 12),
        suma(17.53, 20.5, d::totalOf, QString(), 12),
        suma(17.53, 21, retenido, QString(), 12),
        suma(17.53, 22, totalRetenido, QString(), 12),
    };
    dobles(l);
    // Must stay after dobles, which has just set the number to take the offsets twice.
    l.numberShift = d::kOnce;
    return comoForma(l);
}

Forma Formato15()
{
    d::Layout l = base(T("Factura formato 15"), print::Scheme::C, 0.5, 3.5, 8.2, 0.4, 13);
    l.header = {
        {13, 4, d::dayOf(T("FECHA"))},
        {16, 4, d::monthNameOf(T("FECHA"))},
        {18.5, 4, d::yearOf(T("FECHA"))},
        {0.5, 4.8, d::column(T("IdCliente"))},
        {2.5, 4.8, d::column(T("Nombre"))},
        {11, 4.8, d::column(T("Giro"))},
        {15.5, 4.8, d::column(T("Fax"))},
        {0.5, 5.6, d::column(T("Direccion"))},
        {15.5, 5.6, d::column(T("Nit"))},
        {0.5, 6.5, d::column(T("Entrega"))},
        {15.5, 6.5, d::column(T("Telefono"))},
        {0.5, 7.3, pedido()},
        {3, 7.3, d::column(T("OCCliente"))},
        {5.2, 7.3, condiciones()},
        {17.5, 7.3, d::column(T("IdVendedor"))},
    };
    // The amount has two possible columns, 15.2 for price kind "N" and 17.5 for the others. The
    // two items carry opposite conditions on the first row, so an invoice uses one of them
    // throughout.
    d::LineItem importeN{15.2, importe(QString(), 12)};
    importeN.when = esN;
    d::LineItem importeOtro{17.5, importe(QString(), 12)};
    importeOtro.when = [](const d::Row& first) { return !esN(first); };
    l.line = {
        {0.3, cantidad()},
        {3.6, d::column(T("IdArticulo"))},
        {5.8, descripcion()},
        {13.3, sinImpuesto(QString(), 12, T("##,##0.0000"))},
        importeN,
        importeOtro,
    };
    // The subtotal follows the column of the line amounts: 15.2 for "N", 17.5 otherwise. The total
    // with OTROS is printed at 15.5 in any case, and "N" repeats it at 15.1.
    l.sums = {
        sumaSi(15.2, 13.3, d::subtotalOf, true),
        sumaSi(17.5, 13.3, d::subtotalOf, false),
        palabras(0.5, 13.5, QString(), totalConOtros),
        suma(17.5, 13.7, d::taxOf, QString(), 12),
        rotulo(13.7, 14.1, T("|")),
        suma(17.5, 14.1, d::totalOf, QString(), 12),
        suma(17.5, 14.5, otros, QString(), 12),
        sumaSi(17.5, 15.1, totalConOtros, true),
        suma(17.5, 15.5, totalConOtros, QString(), 12),
    };
    dobles(l);
    l.numberShift = d::kOnce;
    return comoForma(l);
}

Forma Formato19()
{
    d::Layout l = base(T("Factura formato 19"), print::Scheme::B, 7.7, 4, 8.1, 0.4, 36);
    const d::Font grande{T("Draft 6cpi"), 10};
    // The two marks name a shift because it comes before the font in the list; dobles replaces
    // that shift further down. Formato19Caja reaches items 6, 7 and 8 by index, so an item added
    // before them would break it.
    l.header = {
        {6.5, 4.1, siContado(d::text(T("X"))), d::kOnce, grande},
        {3.5, 4.1, siCredito(d::text(T("X"))), d::kOnce, grande},
        {12.6, 4.3, d::dayOf(T("Fecha"))},
        {15.6, 4.3, d::monthOf(T("Fecha"))},
        {18.5, 4.3, d::yearOf(T("Fecha"))},
        {16, 5, hora(T("Hora Impreso: "), T("Hora_Impreso"))},
        {3.8, 5.4, d::column(T("Nombre"))},
        {3.8, 6.1, d::column(T("Direccion"))},
        {3.3, 6.8, d::column(T("IdCliente"))},
        {6.8, 6.8, pedido()},
        {14.6, 6.8, condiciones()},
        {18.4, 6.8, d::column(T("IdVendedor"))},
    };
    agregar(l.header, entregaEInstrucciones(1.8, 22.3));
    d::LineItem desc{9, descripcion()};
    // Only the description has a wrap set, at 45; it is built apart from the list for that reason.
    desc.wrap = 45;
    l.line = {
        {2, cantidad()},
        {6.4, d::column(T("IdArticulo"))},
        desc,
        {15.2, sinImpuesto(T("C$."), 12, T("##,##0.0000"))},
        {17.6, importe(T("C$."), 12)},
    };
    const T signo = T("C$. ");
    l.sums = {
        palabras(5.4, 23.9, T(" CORDOVAS")),
        rotulo(16, 22.2, T("Sub Total.:")),
        suma(17.6, 22.2, d::subtotalOf, signo, 12),
        rotulo(16, 23.1, T("IVA.......:")),
        suma(17.6, 23.1, d::taxOf, signo, 12),
        suma(17.6, 23.9, d::totalOf, signo, 12),
    };
    dobles(l);
    // The description column is handed over without the horizontal offset: it takes it once.
    l.line[2].shift = {1, 2};
    return comoForma(l);
}

Forma Formato19Caja()
{
    // Takes the finished format 19 and swaps the sources of name, address and customer code for
    // the fields with a "t" in front. Position, shift and font stay, since just the value is
    // replaced.
    Forma f = Formato19();
    f.layout.header[6].value = d::column(T("tNombre"));
    f.layout.header[7].value = d::column(T("tDireccion"));
    f.layout.header[8].value = d::column(T("tCliente"));
    return f;
}

Forma Formato20()
{
    return veinte(T("Factura formato 20"), {1.2, {1.1, 4.7, 8.7, 16.9, 8.3, 8.3 + 0.4}, {1, 20}, 10.5, 1, 3.5, 5, 14.3,
                                            17.5, 16, 17.5, 20, {1, 22.7}, T("C$. "), T(" CORDOVAS")});
}

Forma Formato21()
{
    return veinte(T("Factura formato 21"), {1.2, {1.4, 5.4, 9.4, 16.4, 8.3, 8.3 + 0.4}, {1, 19}, 9.8, 1.3, 3.5, 5, 14,
                                            17.2, 15.7, 17.2, 19, {1.3, 21.7}, T("$. "), T(" DOLARES DE ESTADOS UNIDOS")});
}

Forma Formato26()
{
    // With the lines from 9.5 and the delivery block at 19.5 the capacity comes out at 25, the
    // last line at 19.1.
    return veinte(T("Factura formato 26"), {1.8, {1.8, 5.4, 9.2, 16, 8, 8 + 0.4}, {1.8, 19.5}, 9.5, 2, 4.2, 5.7, 14.3,
                                            17.5, 16, 17.5, 19.5, {1.9, 21.8}, T("C$. "), T(" CORDOVAS")});
}

namespace {

Forma treintaYCinco(const QString& nombre, QPointF numero, double yNit)
{
    d::Layout l = base(nombre, print::Scheme::C, numero.x(), numero.y(), 5, 0.3, 11);
    // Replaces the number that the page would print with the text of NUMERO as it stands.
    l.number = [](const d::Row& r) { return QVariant(print::text(r.field(T("NUMERO")).toVariant())); };
    l.header = {
        {10, 2.2, d::spelledDate(T("Fecha"), T(" De "))},
        {1.4, yNit, [](const d::Row& r) {
             return QVariant(print::text(r.field(T("tNit")).toVariant()) + T("     CODIGO: ")
                             + print::text(r.field(T("tCliente")).toVariant()));
         }},
        {1.4, 2.5, d::column(T("tNombre"))},
        {1.4, 2.8, d::column(T("tDireccion"))},
    };
    // Captions at 3.9 and values at 4.2, one step of 0.3 apart and above the first line at 5.
    agregar(l.header, datosDelPedido({1.4, 5.2, 8.5, 12.5, 3.9, 4.2}));
    const T lps = T("Lps. ");
    l.line = desglosables({1, 3.5, 5, 14}, {1, 3, 4.5, 5.8, 14}, lps, 14.6);
    l.line.push_back({17.4, importe(lps, 13)});
    l.sums = {
        rotulo(16, 8.3, T("SUB TOTAL: ")),
        suma(17.4, 8.3, d::subtotalOf, lps, 13),
        rotulo(16, 8.6, T("I.S.V...: ")),
        suma(17.4, 8.6, d::taxOf, lps, 13),
        rotulo(16, 8.9, T("TOTAL....: ")),
        suma(17.4, 8.9, d::totalOf, lps, 13),
        palabras(3.5, 9.5, T(" LEMPIRAS")),
    };
    return comoForma(l);
}

}  // namespace

Forma Formato35()
{
    return treintaYCinco(T("Factura formato 35"), {17, 2.2}, 2.3);
}

Forma Formato35Caja()
{
    // Differs from Formato35 in the place of the number and in the height of the tax number line;
    // both carry the same layout name, so the name does not tell them apart.
    return treintaYCinco(T("Factura formato 35"), {16, 1.3}, 2.2);
}

Forma Formato36()
{
    d::Layout l = base(T("Factura formato 36"), print::Scheme::C, 5.5, 3.4, 8.7, 0.4, 26);
    l.header = {
        {14.5, 3.2, d::spelledDate(T("Fecha"))},
        {11.4, 3.9, d::spelledDate(T("Vence"))},
    };
    agregar(l.header, clienteConNit(1.1, 3.5));
    agregar(l.header, datosDelPedido({1.1, 4.7, 8.2, 15.6, 7, 7.4}));
    agregar(l.header, entregaEInstrucciones(1, 19));
    l.header.push_back({2, 20.8, d::column(T("OCCliente"))});
    l.header.push_back({9, 20.8, d::column(T("TextoA01"))});
    l.header.push_back({16, 20.8, d::column(T("TextoA02"))});
    // Three spaces take the place of a currency sign as prefix of the price and the amount.
    const T tres = T("   ");
    l.line = desglosables({0.75, 3.5, 5.5, 14}, {0.75, 3.5, 4, 5.5, 11}, tres, 14.3);
    l.line.push_back({17.7, importe(tres, 12)});
    // With price kind "N" the untaxed sales are sales not subject to tax; the fourth box is always zero.
    const d::SumAmount exentas = [](const d::Sums& s, const d::Row&) { return s.untaxed; };
    const d::SumAmount gravadas = [](const d::Sums& s, const d::Row&) { return s.taxed; };
    // The first and third boxes share the untaxed sales, and one of them is always zero. With 50
    // untaxed and 200 taxed, kind "N" gives 50, 200, 0 and 0; another kind gives 0, 200, 50 and 0.
    l.sums = {
        suma(2.5, 21.3, siN(exentas, true), QString(), 12),
        suma(6.25, 21.3, gravadas, QString(), 12),
        suma(10, 21.3, siN(exentas, false), QString(), 12),
        suma(13.5, 21.3, [](const d::Sums&, const d::Row&) { return Dec(); }, QString(), 12),
        palabras(1, 22.7, QString()),
        suma(17.9, 21.3, d::subtotalOf, QString(), 12),
        suma(17.9, 22.2, d::taxOf, QString(), 12),
        suma(17.9, 23, d::totalOf, QString(), 12),
    };
    // Comes last so that the items pushed onto the header and the lines after their first filling
    // are doubled too.
    dobles(l);
    return comoForma(l);
}

}  // namespace FormasDirectas

// The direct layouts that print an invoice from its header ('35') and its order's lines: 98, 99, 100
// and 112. The invoicing run gives them no paper length, the cash desk and the reprint chooser the
// series' length; the page is otherwise the same.
#include "print/fields.h"
#include "print/format.h"
#include "printing/directas/comun.h"
#include "printing/directas/formas.h"

namespace FormasDirectas {

namespace {

using T = QString;
using Dec = base::Decimal;

// The four formats fill this by position, so the order of the fields matters. What is the same in
// all of them, such as the date's height and the amount's column, is written in pedido98 instead.
struct Posiciones {
    QPointF numero;
    double xDia, xMes, xAnio;
    QPointF cliente, nombre, direccion, telefono, nit;
    QPointF contado, credito, dias;
    double xEan;
    int anchoEan;   // 0: the whole code
    double xCantidad, xDescripcion, xPrecio;
    QPointF vendedor, usuario, total, palabras, vence;
    QString procedimiento;
};

bool conCantidad(const d::Row&, const d::Row& row)
{
    // A row without a quantity is treated as text: it keeps its code and description, while
    // quantity, price and amount are left out. A quantity of zero is not null and is printed.
    return !row.field(T("Cantidad")).isNull();
}

Dec neto(const d::Row& r)
{
    // The discount is per unit, since the result is multiplied by the quantity: 3 units at 10 with
    // a discount of 1 make 27.
    return r.field(T("Precio")).toDecimal() - r.field(T("Descuento")).toDecimal();
}

// Cash when the days are 0 or less; no days (empty) is credit.
bool contado(const d::Row& r)
{
    const auto dias = r.field(T("DIAS"));
    // The null test comes first so that an empty field is not taken for zero days.
    return !dias.isNull() && dias.toDouble() <= 0;
}

d::Item en(QPointF p, d::Value v)
{
    return {p.x(), p.y(), std::move(v)};
}

Forma pedido98(const QString& nombre, const Posiciones& p, int capacidad)
{
    d::Layout l;
    l.name = nombre;
    l.scheme = print::Scheme::C;
    l.numberFont = {T("Sans Serif 6cpi"), 10};
    l.bodyFont = {T("Sans Serif 20cpi"), 10};
    l.numberX = p.numero.x();
    l.numberY = p.numero.y();
    l.numberShift = d::kTwice;
    l.firstLineY = 6;
    l.step = 0.4;
    l.capacity = capacidad;
    // Cash and credit marks exclude each other because both ask contado.
    l.header = {
        {p.xDia, 3.25, d::dayOf(T("Fecha"))},
        {p.xMes, 3.25, d::monthOf(T("Fecha"))},
        {p.xAnio, 3.25, d::yearOf(T("Fecha"))},
        en(p.cliente, d::column(T("IdCliente"))),
        en(p.nombre, d::column(T("tNombre"))),
        en(p.direccion, d::column(T("tDireccion"))),
        en(p.telefono, d::joined(T("Telefonos: "), T("Telefono"))),
        en(p.nit, d::column(T("tNit"))),
        en(p.contado, [](const d::Row& r) { return contado(r) ? QVariant(T("XXX")) : QVariant(); }),
        en(p.credito, [](const d::Row& r) { return contado(r) ? QVariant() : QVariant(T("XXX")); }),
        en(p.dias, [](const d::Row& r) {
            const double dias = r.field(T("DIAS")).toDouble();
            // 30 days give the credit mark and "30", zero gives the cash mark alone, and empty
            // days give the credit mark without a number.
            return contado(r) || dias == 0 ? QVariant() : QVariant(print::format(dias, T("###")));
        }),
        en(p.vendedor, d::column(T("IdVendedor"))),
        en(p.usuario, d::column(T("Usuario"))),
        en(p.vence, d::formatted(T("Vence"), T("dd-mm-yyyy"))),
    };
    // Copied to a local so that the lambda, which outlives this call, holds the number and not the
    // reference `p`.
    const int anchoEan = p.anchoEan;
    // Quantity, price and amount are built apart from the list because they need rowWhen set.
    d::LineItem cantidadL{p.xCantidad, [](const d::Row& r) {
                              return QVariant(print::amountField(r.field(T("Cantidad")).toDecimal(), 12));
                          }};
    cantidadL.rowWhen = conCantidad;
    d::LineItem precio{p.xPrecio, [](const d::Row& r) { return QVariant(print::amountField(neto(r), 14)); }};
    precio.rowWhen = conCantidad;
    d::LineItem importe{16.3, [](const d::Row& r) {
                            return QVariant(print::amountField(r.field(T("Cantidad")).toDecimal() * neto(r), 12));
                        }};
    importe.rowWhen = conCantidad;
    l.line = {
        {p.xEan, [anchoEan](const d::Row& r) {
             const QString ean = print::text(r.field(T("Ean")).toVariant());
             // A width of 14 cuts the code to its first 14 characters; shorter codes stay whole.
             return QVariant(anchoEan > 0 ? ean.left(anchoEan) : ean);
         }},
        cantidadL,
        {p.xDescripcion, [](const d::Row& r) { return QVariant(print::text(r.field(T("Descripcion")).toVariant())); }},
        precio,
        importe,
    };
    l.lineAmount = [](const d::Row& r) {
        // Rows without a quantity count as zero, in step with the amount column, which leaves them
        // blank.
        if (r.field(T("Cantidad")).isNull())
            return Dec();
        return r.field(T("Cantidad")).toDecimal() * neto(r);
    };
    l.totals = {
        {p.palabras.x(), p.palabras.y(), d::totalWords(T(" QUETZALES."))},
        {p.total.x(), p.total.y(), d::totalAmount(12)},
    };
    const QString procedimiento = p.procedimiento;
    // The lines do not come with the header row: lineasDe gets them from the form's own procedure,
    // given that row.
    l.lineRows = [procedimiento](const d::Row& encabezado) { return lineasDe(procedimiento, encabezado); };
    // The layout adds the offsets to every position and the placing routine again; the line rows
    // start from a position that already holds the vertical offset, so they carry it a third time.
    for (auto& i : l.header)
        i.shift = d::kTwice;
    // These loops overwrite the shift of the items present, so they have to run after the lists
    // are complete.
    for (auto& i : l.line)
        i.shift = {2, 3};
    for (auto& i : l.totals)
        i.shift = d::kTwice;
    return {l, T("35")};
}

}  // namespace

Forma Formato98()
{
    return pedido98(T("Factura formato 98"),
                    {{9.5, 2.75}, 13, 15, 16.6, {0.9, 3.5}, {0.9, 3.9}, {0.9, 4.3}, {0.9, 4.7}, {10, 4.7}, {13, 4.25}, {15, 4.25},
                     {17, 4.25}, 0.7, 0, 2.5, 4.5, 12.6, {4, 16.35}, {15, 18.5}, {16.3, 16.9}, {0.9, 16.9}, {0.9, 19.7},
                     T("VexaLineasJW")},
                    26);
}

Forma Formato99()
{
    // The one format here that shortens the code, to 14 characters, ahead of the quantity at 2.75.
    return pedido98(T("Factura formato 99"),
                    {{1, 2.3}, 13.5, 15.4, 17, {2.7, 2.9}, {2.7, 3.3}, {2.7, 3.7}, {2.7, 4.1}, {2, 4.4}, {14, 4.35}, {16, 4.35},
                     {17, 4.25}, 1, 14, 2.75, 4.7, 13.3, {1.5, 16.1}, {3.2, 16.1}, {16.3, 16.6}, {1.2, 17}, {7.5, 19.5},
                     T("VexaLineasGZ")},
                    26);
}

Forma Formato100()
{
    // Its seller stands higher, at 15.35, so it holds 24 lines, the last at 15.2.
    return pedido98(T("Factura formato 100"),
                    {{9, 2.75}, 13.5, 15.4, 17, {0.7, 3.1}, {0.7, 3.5}, {0.7, 3.9}, {0.7, 4.3}, {10, 4.3}, {14, 4.25}, {16, 4.25},
                     {17, 4.25}, 0.7, 0, 3.1, 5, 13.5, {0.7, 15.35}, {15, 17.7}, {16.3, 16.1}, {0.7, 16.1}, {0.7, 18.9},
                     T("VexaLineas")},
                    24);
}

Forma Formato112()
{
    // Shares its procedure with format 100 but holds one line fewer: 23 lines end at 14.8, above
    // the seller at 15.
    return pedido98(T("Factura formato 112"),
                    {{9, 2.75}, 13.5, 15.4, 17, {1.4, 3.1}, {1.4, 3.5}, {1.4, 3.9}, {1.4, 4.3}, {10, 4.3}, {14, 4.25}, {16, 4.25},
                     {17, 4.25}, 1, 0, 3.1, 5.1, 13.5, {1.4, 15}, {15, 17.3}, {16.3, 15.7}, {1.4, 15.7}, {1.4, 18.4},
                     T("VexaLineas")},
                    23);
}

}  // namespace FormasDirectas

#include "print/fields.h"
#include "print/format.h"
#include "printing/directas/comun.h"
#include "printing/directas/formas.h"

namespace FormasDirectas {

namespace {

const QString kQ = QStringLiteral("Q. ");

base::Decimal factor(const d::Row& r)
{
    return r.field(QStringLiteral("Factor")).toDecimal();
}

// Broken down into base units, unless the presentation has no factor to divide by.
bool desglosada(const d::Row& first, const d::Row& row)
{
    return d::brokenDown(first) && !factor(row).esCero();
}

bool entera(const d::Row& first, const d::Row& row)
{
    return !desglosada(first, row);
}

}  // namespace

Forma Formato6()
{
    using T = QString;
    d::Layout l;
    l.name = QStringLiteral("Factura formato 6");
    l.scheme = print::Scheme::A;
    l.numberX = 16;
    l.numberY = 2.3;
    l.header = {
        {13, 3.5, d::spelledDate(T("Fecha"), T(" De "), T("Guatemala "))},
        {13, 6, d::text(T("**** SUJETOS A PAGOS TRIMESTRALES ****"))},
        {12, 6.5, d::text(T("**** AGENTE RETENEDOR DE IVA, NO EFECTUAR RETENCION ****"))},
        {0.4, 3.9, d::column(T("Nit"))},
        {0.4, 4.4, d::column(T("Nombre"))},
        {0.4, 4.9, d::column(T("Direccion"))},
        {0.4, 5.4, d::column(T("Telefono"))},
        {0.4, 5.9, d::joined(T("CODIGO: "), T("IdCliente"))},
        {0.6, 7.4, d::text(T("PEDIDO: "))},
        {0.6, 7.8, pedido()},
        {4.2, 7.4, d::text(T("CONDICIONES DE PAGO: "))},
        {4.2, 7.8, condiciones()},
        {8.2, 7.4, d::text(T("VENDEDOR: "))},
        {8.2, 7.8, d::column(T("IdVendedor"))},
        {15.6, 7.4, hora(T("Hora Operado: "), T("Hora_Operado"))},
        {15.6, 7.8, hora(T("Hora Impreso: "), T("Hora_Impreso"))},
        {1, 20, d::joined(T("DIRECCION DE ENTREGA: "), T("Entrega"))},
        {1, 20.5, d::joined(T("INSTRUCCIONES: "), T("Instrucciones"))},
    };
    l.firstLineY = 9.1;
    l.step = 0.4;

    d::LineItem cantidadBase{1, [](const d::Row& r) {
                                 const base::Decimal q = (factor(r) * r.field(T("Cantidad")).toDecimal()).redondeado(2);
                                 return QVariant(print::amountField(q, 14));
                             }};
    cantidadBase.rowWhen = desglosada;
    d::LineItem base{3, d::column(T("Base"))};
    base.rowWhen = desglosada;
    d::LineItem codigoBase{4.5, d::column(T("IdArticulo"))};
    codigoBase.rowWhen = desglosada;
    d::LineItem descripcionBase{6, [](const d::Row& r) {
                                    return QVariant(print::text(r.field(T("Articulo")).toVariant()) + QLatin1Char(' ')
                                                    + print::text(r.field(T("Tipo")).toVariant()));
                                }};
    descripcionBase.rowWhen = desglosada;
    d::LineItem precioBase{14.8, [](const d::Row& r) {
                               const base::Decimal p = r.field(T("Precio_Final")).toDecimal().dividido(factor(r), 4);
                               return QVariant(kQ + print::amountField(p, 14, T("##,##0.0000")));
                           }};
    precioBase.rowWhen = desglosada;

    d::LineItem cantidadEntera{1, cantidad()};
    cantidadEntera.rowWhen = entera;
    d::LineItem codigo{3.5, d::column(T("IdArticulo"))};
    codigo.rowWhen = entera;
    d::LineItem desc{5, descripcion()};
    desc.rowWhen = entera;
    d::LineItem precio{15.6, d::amount(T("Precio_Final"), 12, kQ)};
    precio.rowWhen = entera;

    l.line = {cantidadBase, base, codigoBase, descripcionBase, precioBase, cantidadEntera, codigo, desc, precio,
              {17.9, d::amount(T("Valor"), 12, kQ)}};
    l.lineAmount = [](const d::Row& r) { return r.field(T("Valor")).toDecimal(); };
    l.totals = {
        {1, 22.7, d::totalWords(T(" QUETZALES"))},
        {16, 22.7, d::totalText(T("TOTAL...: "))},
        {17.9, 22.7, d::totalAmount(12, kQ)},
    };
    l.capacity = 28;
    return {l, T("D")};
}

}  // namespace FormasDirectas

namespace FormasDirectas {

// Format 6 on a form whose boxes sit lower.
Forma Formato22()
{
    Forma f = Formato6();
    d::Layout& l = f.layout;
    l.name = QStringLiteral("Factura formato 22");
    l.numberY = 2.8;
    l.firstLineY = 9.8;
    l.capacity = 26;
    struct Movida {
        double x6, y6, x, y;
    };
    const Movida movidas[] = {
        {13, 3.5, 13, 4},     {13, 6, 13, 6.5},     {12, 6.5, 12, 7},     {0.4, 3.9, 0.9, 4.1}, {0.4, 4.4, 0.9, 4.6},
        {0.4, 4.9, 0.9, 5.1}, {0.4, 5.4, 0.9, 5.6}, {0.4, 5.9, 0.9, 6.1}, {0.6, 7.4, 0.9, 8.1}, {0.6, 7.8, 0.9, 8.5},
        {4.2, 7.4, 4.2, 8.1}, {4.2, 7.8, 4.2, 8.5}, {8.2, 7.4, 8.2, 8.1}, {8.2, 7.8, 8.2, 8.5}, {15.6, 7.4, 15.6, 8.1},
        {15.6, 7.8, 15.6, 8.5},
    };
    for (d::Item& item : l.header)
        for (const Movida& m : movidas)
            if (item.x == m.x6 && item.y == m.y6) {
                item.x = m.x;
                item.y = m.y;
                break;
            }
    return f;
}

}  // namespace FormasDirectas

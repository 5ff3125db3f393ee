/*
 * Declares formats 6 and 22, two versions of one invoice layout. Formato6 builds the page, header,
 * lines and totals from the shared helpers. Formato22 calls it and then changes the name, the
 * vertical measures and the header positions in the result. Any change to Formato6 therefore
 * reaches format 22 as well.
 */
#include "print/fields.h"
#include "print/format.h"
#include "printing/directas/comun.h"
#include "printing/directas/formas.h"

namespace FormasDirectas {

namespace {

const QString kQ = QStringLiteral("Q. ");

}  // namespace

Forma Formato6()
{
    using T = QString;
    d::Layout l = pagina(T("Factura formato 6"), print::Scheme::A, 16, 2.3, 9.1, 0.4, 28);
    l.header = {
        {13, 3.5, d::spelledDate(T("Fecha"), T(" De "), T("Guatemala "))},
        {13, 6, d::text(T("**** SUJETOS A PAGOS TRIMESTRALES ****"))},
        {12, 6.5, d::text(T("**** AGENTE RETENEDOR DE IVA, NO EFECTUAR RETENCION ****"))},
    };
    agregar(l.header, clienteConNit(0.4, 3.9));
    agregar(l.header, datosDelPedido({0.6, 4.2, 8.2, 15.6, 7.4, 7.8}));
    agregar(l.header, entregaEInstrucciones(1, 20));

    // Two sets of items share the line, desglose first and enteras after it. Valor at 17.9 lines
    // up with the total below.
    l.line = desglose({1, 3, 4.5, 6, 14}, T("Precio_Final"), kQ, 14.8);
    agregar(l.line, enteras({1, 3.5, 5, 0}, 15.6, d::amount(T("Precio_Final"), 12, kQ)));
    l.line.push_back({17.9, d::amount(T("Valor"), 12, kQ)});
    l.totals = {
        {1, 22.7, d::totalWords(T(" QUETZALES"))},
        {16, 22.7, d::totalText(T("TOTAL...: "))},
        {17.9, 22.7, d::totalAmount(12, kQ)},
    };
    return comoForma(l);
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
    // Lines now end at 9.8 + 25 x 0.4 = 19.8, still above the delivery items that stay at y 20.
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
    // An item moves only when both coordinates equal a table entry exactly, so a header position
    // changed in Formato6 must be changed here too. Unlisted items stay where they were.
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

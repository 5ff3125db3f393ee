/*
 * Defines re-invoicing's two direct layouts and registers them with the print service. Format 6 is
 * described here in full as positioned header items, line columns and totals; format 100 is taken
 * from the invoicing form and only its totals are changed. A registered call builds its layout
 * afresh and prints it on the form that `FormaRefacturacion` returns.
 */
#include "reprint/refacturacion_directas.h"

#include "print/directform.h"
#include "print/fields.h"
#include "printing/directas/comun.h"
#include "printing/impresion.h"

namespace RefacturacionDirectas {

namespace d = print::direct;
using FormasDirectas::Forma;

namespace {

const QString kQ = QStringLiteral("Q. ");

}  // namespace

Forma Formato6()
{
    using T = QString;
    d::Layout l;
    l.name = QStringLiteral("Refacturacion formato 6");
    l.scheme = print::Scheme::C;
    l.numberX = 16;
    l.numberY = 2.8;
    l.header = {
        {13, 4, d::spelledDate(T("Fecha"), T(" De "), T("Guatemala "))},
        {13, 6.8, d::text(T("**** SUJETOS A PAGOS TRIMESTRALES ****"))},
        {12, 7.3, d::text(T("**** AGENTE RETENEDOR DE IVA, NO EFECTUAR RETENCION ****"))},
        {1.4, 4.4, d::column(T("Nit"))},
        {1.4, 4.9, d::column(T("Nombre"))},
        {1.4, 5.4, d::column(T("Direccion"))},
        {1.4, 5.9, d::column(T("Telefono"))},
        {1.4, 6.4, d::joined(T("CODIGO: "), T("IdCliente"))},
        {1.2, 8.4, d::text(T("PEDIDO: "))},
        {1.2, 8.8, FormasDirectas::pedido()},
        {4.8, 8.4, d::text(T("CONDICIONES DE PAGO: "))},
        {4.8, 8.8, FormasDirectas::condiciones()},
        {8.8, 8.4, d::text(T("VENDEDOR: "))},
        {8.8, 8.8, d::column(T("IdVendedor"))},
        {15.6, 8.4, FormasDirectas::hora(T("Hora Operado: "), T("Hora_Operado"))},
        {15.6, 8.8, FormasDirectas::hora(T("Hora Impreso: "), T("Hora_Impreso"))},
        {1.3, 20.5, d::joined(T("INSTRUCCIONES: "), T("Instrucciones"))},
    };
    // Line n prints at 10.1 + 0.4 × (n - 1): the 26th falls at 20.1, just above the instructions
    // at 20.5, and a 27th would share their height.
    l.firstLineY = 10.1;
    l.step = 0.4;
    l.line = {
        {1.3, FormasDirectas::cantidad()},
        {3.5, d::column(T("IdArticulo"))},
        {5, FormasDirectas::descripcion()},
        {15.6, d::amount(T("Precio_Final"), 12, kQ, T("##,##0.0000"))},
        {17.9, d::amount(T("Valor"), 12, kQ)},
    };
    // The amount each line adds to the total comes from Valor, not from the price, which prints
    // with four decimals.
    l.lineAmount = [](const d::Row& r) { return r.field(T("Valor")).toDecimal(); };
    l.totals = {
        {1.3, 22.7, d::totalWords(T(" QUETZALES"))},
        {16, 22.7, d::totalText(T("TOTAL...: "))},
        {17.9, 22.7, d::totalAmount(12, kQ)},
    };
    // 26 lines fit above the instructions; a longer invoice prints on over them, as the form always did.
    l.capacity = 26;
    return {l, T("D")};
}

Forma Formato100()
{
    Forma f = FormasDirectas::Formato100();
    f.layout.name = QStringLiteral("Refacturacion formato 100");
    // The words and the printed total come from one value: the line sum rounded half to even.
    for (d::TotalItem& t : f.layout.totals) {
        // The original function is copied before `t.value` is replaced. Capturing the item itself
        // would make the new function call itself. A sum of 100.125 reaches it as 100.12, and
        // 100.135 as 100.14.
        const d::TotalValue valor = t.value;
        t.value = [valor](const base::Decimal& total, const d::Row& first) {
            return valor(total.redondeado(2, base::Redondeo::MitadPar), first);
        };
    }
    return f;
}

print::DirectForm& FormaRefacturacion()
{
    return FormasDirectas::FormaDe(Impresion::Puesto::Refacturacion);
}

void Registrar()
{
    using Impresion::Familia;
    using Impresion::Llamada;
    // The family is part of the key, so these entries stand for re-invoicing's formats 6 and 100
    // only.
    Impresion::RegistrarFormato({Familia::Refacturacion, 6}, [](const Llamada& l) {
        return FormasDirectas::Imprimir(FormaRefacturacion(), Formato6(), l.serie, l.numero, l.argumento);
    });
    Impresion::RegistrarFormato({Familia::Refacturacion, 100}, [](const Llamada& l) {
        return FormasDirectas::Imprimir(FormaRefacturacion(), Formato100(), l.serie, l.numero, l.argumento);
    });
}

}  // namespace RefacturacionDirectas

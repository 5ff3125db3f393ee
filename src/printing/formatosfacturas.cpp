/*
 * Records the amounts of the after-sale call in one shared record, then prints the invoice through
 * Impresion::Imprimir under the PostVenta situation.
 */
#include "printing/formatosfacturas.h"

namespace FormatosFacturas {

namespace {

UltimaImpresion& ultima()
{
    static UltimaImpresion u;
    return u;
}

}  // namespace

const UltimaImpresion& Ultima()
{
    return ultima();
}

void ImprimirFactura(const QString& serie, int numero, const base::Decimal& valor, const base::Decimal& cobrado,
                     const base::Decimal& cambio, const QString& carpetaPDF)
{
    UltimaImpresion& u = ultima();
    u.valor = valor;
    u.cobrado = cobrado;
    u.cambio = cambio;
    Impresion::Contexto c;
    c.situacion = Impresion::Situacion::PostVenta;
    c.valor = valor;
    c.cobrado = cobrado;
    c.cambio = cambio;
    c.carpetaPDF = carpetaPDF;
    const Impresion::Resultado r = Impresion::Imprimir({serie, numero}, c);
    // A code of 0 means none was read: formato then keeps an earlier call's code beside the new
    // amounts.
    if (r.formato != 0) u.formato = r.formato;
}

}  // namespace FormatosFacturas

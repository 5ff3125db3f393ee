/*
 * Prints an invoice through Impresion::Imprimir under the Facturacion situation, passing on
 * whether it is being issued. AvisarLineas takes the Resultado afterwards and speaks only when a
 * printed invoice exceeded its form.
 */
#include "printing/impresionfacturas.h"

#include "ui/messages.h"

namespace ImpresionFacturas {

Resultado ImprimirFactura(const QString& serie, int numero, const Opciones& opciones)
{
    Impresion::Contexto c;
    c.situacion = Impresion::Situacion::Facturacion;
    c.enEmision = opciones.enEmision;
    return Impresion::Imprimir({serie, numero}, c);
}

void AvisarLineas(const Resultado& resultado)
{
    if (resultado.excedida()) Funciones::Mensaje(resultado.avisoLineas(), QStringLiteral("Facturacion"));
}

}  // namespace ImpresionFacturas

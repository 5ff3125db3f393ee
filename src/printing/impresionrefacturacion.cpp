/*
 * Fills a print context with the re-invoicing situation and reduces the print service's result to
 * its printed flag.
 */
#include "printing/impresionrefacturacion.h"

#include "printing/impresion.h"

namespace ImpresionRefacturacion {

bool ImprimirFactura(const QString& serie, int numero)
{
    Impresion::Contexto c;
    c.situacion = Impresion::Situacion::Refacturacion;
    return Impresion::Imprimir({serie, numero}, c).impresa;
}

}  // namespace ImpresionRefacturacion

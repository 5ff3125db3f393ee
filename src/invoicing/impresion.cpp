/*
 * Holds the program's one set of print callbacks, created empty on first use.
 */
#include "invoicing/impresion.h"

namespace ImpresionFacturacion {

Servicios& servicios()
{
    static Servicios s;
    return s;
}

}  // namespace ImpresionFacturacion

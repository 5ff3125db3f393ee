#pragma once
#include <QString>

// The print of a re-invoicing's new invoice (`frmMov_Refacturaciones.ImprimirFactura`): the print
// service's re-invoicing situation. The series' format code and paper length (xopGetFacturas 'A')
// choose the layout; an electronic format is certified (FEL) or registered (GFACE) first and prints
// only when that answers as required. Six codes are known (the format table's re-invoicing steps); any
// other prints nothing and says nothing.
namespace ImpresionRefacturacion {

// Prints the new invoice; true when a layout printed it. A layout that fails is told with the invoicing's
// not-printed message; a known code whose layout is not in this build, with "El formato de impresion N
// no esta disponible en esta version".
bool ImprimirFactura(const QString& serie, int numero);

}  // namespace ImpresionRefacturacion

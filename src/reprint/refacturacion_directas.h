#pragma once
#include "printing/directas/formas.h"

namespace print {
class DirectForm;
}

// Re-invoicing's direct layouts on pre-printed forms: format 6 of its own (the quetzal invoice on a
// continuous form, its positions lower than the invoicing form's) and the invoicing form's format 100,
// whose amount in words is said from the line total rounded half to even. Both print on re-invoicing's
// own form, whose offsets (FX, FY of the series' section for format 6) each layout sets again.
namespace RefacturacionDirectas {

FormasDirectas::Forma Formato6();
FormasDirectas::Forma Formato100();

// The re-invoicing form's positioned print routine (`ImprimirXY` adds its FX and FY once).
print::DirectForm& FormaRefacturacion();

// Both layouts into the print service's registry, as re-invoicing's.
void Registrar();

}  // namespace RefacturacionDirectas

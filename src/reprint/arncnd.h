#pragma once
#include "print/report/report.h"

// The FEL credit and debit notes printed as one-page forms: the customer's copy in the upper half
// ("ORIGINAL - CLIENTE") and the file copy in the lower ("COPIA - ARCHIVO"), the lower half's controls
// named as the upper's with "2" appended. Filled control by control (reprint/notasfel.h); the designers
// with lines bind their line subreports themselves when a report starts, to xopGetFacturas2020 '04' of
// the note whose id is the caption of the hidden `NumeroF`.
namespace reprint {

// The single-value note of profile JW01: the note's one description and amount, the invoice it refers to.
class arNCNDJW : public print::report::Report {
public:
    arNCNDJW();
};

// The same form for profile OSKL, with a smaller picture and its own margins.
class arNCNDOstrel : public print::report::Report {
public:
    arNCNDOstrel();
};

// The note with lines of profile GZ01; its lower half's total is `lTotal2` and its certification date
// `Label52`.
class arNCNDKOLT : public print::report::Report {
public:
    arNCNDKOLT();
};

// The note with lines of profile YK01, with the acceptor's name and signature apart.
class arNCNDSandrel : public print::report::Report {
public:
    arNCNDSandrel();
};

// One line of a note: Codigo (the invoice it adjusts), Cantidad, Descripcion, Precio, Total; 7 point.
class arFacturaYKFelDetalle : public print::report::Report {
public:
    arFacturaYKFelDetalle();
};

}  // namespace reprint

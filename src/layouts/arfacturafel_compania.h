#pragma once
#include "print/report/report.h"

// The FEL invoices designed for the company of one installation, on letter paper. Filled control by
// control by the invoicing print routines (printing/formatos_fel.h); the designers with a line
// subreport make it anew at every start, bound to xopGetFacturas2020 (selector `opcionLineas`) of the
// invoice named in the hidden `SerieF` and `NumeroF`, its prices in the currency of the hidden `Signo`.
namespace layouts {

class arFacturaYKFel : public print::report::Report {
public:
    arFacturaYKFel();

protected:
    arFacturaYKFel(const QString& nombre, bool exportacion);
};

// The export invoice: descriptions with their presentation and country of origin, and the incoterm.
class arFacturaYKFelExp : public arFacturaYKFel {
public:
    arFacturaYKFelExp();
};

class arFacturaGZFel : public print::report::Report {
public:
    arFacturaGZFel();
};

class arFacturaJWFel : public print::report::Report {
public:
    arFacturaJWFel();
};

// The JW design in crimson with its own lines in the detail band (alternating grey and white), a running
// total at the foot of each page ("SUB TOTAL" but on the last page, "TOTAL" and the words there) and
// the page count.
class arFacturaOstrelCA : public print::report::Report {
public:
    arFacturaOstrelCA();
};

// The invoice written to PDF files only, its lines in its own detail band.
class arFacturaXOPFel : public print::report::Report {
public:
    arFacturaXOPFel();
};

// Line subreports: Codigo, Cantidad, Descripcion (DescripcionP in the export one), Precio, Total.
class arFacturaYKFelDetalle : public print::report::Report {
public:
    arFacturaYKFelDetalle();

protected:
    arFacturaYKFelDetalle(const QString& nombre, const QString& descripcion, double puntos, double alto);
};

class arFacturaYKFelDetalleExp : public arFacturaYKFelDetalle {
public:
    arFacturaYKFelDetalleExp();
};

class arFacturaJWFelDetalle : public arFacturaYKFelDetalle {
public:
    arFacturaJWFelDetalle();
};

}  // namespace layouts

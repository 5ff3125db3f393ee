#pragma once
#include "print/report/report.h"

#include <QString>

// The El Salvador electronic tax document (DTE) family: 10,800 twips across in Arial Narrow, margins
// 720 at the left and 360 elsewhere, and one frame (the issuer and the QR code, the document's type and
// identification codes, the receiver) above each designer's own lines and totals. The fillers set
// `lLetras`, `lblOInicial`, `lblOActual`, `QRCode`, `LogCorp`, the copy legend `lblOriginal` and the
// data control; everything else comes from the bound columns.
namespace layouts {

class arSVDTECreditoFiscal : public print::report::Report {
public:
    arSVDTECreditoFiscal();
};

class arSVDTEFactura : public print::report::Report {
public:
    arSVDTEFactura();
};

class arSVDTEExport : public print::report::Report {
public:
    arSVDTEExport();
};

class arSVDTENotaCredito : public print::report::Report {
public:
    arSVDTENotaCredito();
};

class arSVDTERetencion : public print::report::Report {
public:
    arSVDTERetencion();
};

class arSVDTESujetoExcluido : public print::report::Report {
public:
    arSVDTESujetoExcluido();
};

}  // namespace layouts

#pragma once
#include "print/directlayout.h"
#include "printing/impresion.h"

#include <QString>

namespace print {
class DirectForm;
}

// The invoicing form's direct layouts on pre-printed forms, each a declaration over the direct frame,
// named after the print format code it serves. Every other caller (cash desk, reprint chooser,
// re-invoicing) prints the same declaration with its own form and offsets.
namespace FormasDirectas {

struct Forma {
    print::direct::Layout layout;
    QString opcion = QStringLiteral("D");   // the xopGetFacturas selector the layout reads
};

// The common [FAC] settings (scheme A).
Forma Formato2();
Forma Formato3();
Forma Formato4();
Forma Formato5();
Forma Formato6();
Forma Formato7();
Forma Formato13();
Forma Formato23();
Forma Formato8();
Forma Formato9();
Forma Formato10();
Forma Formato22();
// A printer per series: [FAC] offsets and the series' printer (scheme B) ...
Forma Formato28();
Forma Formato29();
Forma Formato30();
Forma Formato31();
Forma Formato32();
Forma Formato19();   // also 38
Forma Formato20();
Forma Formato21();
Forma Formato26();
// ... or offsets and printer from the series' section (scheme C).
Forma Formato16();
Forma Formato25();
Forma Formato110();
Forma Formato11();
Forma Formato12();
Forma Formato14();
Forma Formato15();
Forma Formato17();
Forma Formato35();
Forma Formato36();
// Printed from the order's lines; the invoicing run gives them no paper length, the cash desk and the
// reprint chooser the series' length.
Forma Formato98();
Forma Formato99();
Forma Formato100();
Forma Formato112();

// The cash desk's own copies: format 19 with the invoice's own name, address and customer, and
// format 35 with its number and tax id higher on the form.
Forma Formato19Caja();
Forma Formato35Caja();

// Prints one invoice in `forma` on the window's form (which keeps its offsets); `largo` inches of
// paper, 0 for the printer's own. A failure half way drops the page and throws FalloImpresion.
Impresion::Impresa Imprimir(print::DirectForm& ventana, const Forma& forma, const QString& serie, int numero, double largo);

// The form (and offsets, kept between invoices until the next layout sets them) of each window that
// prints these layouts: the invoicing form, the cash desk, the reprint chooser, re-invoicing.
print::DirectForm& FormaDe(Impresion::Puesto puesto);

// Every layout above into the print service's registry, printed on the form of whoever prints it.
void Registrar();

}  // namespace FormasDirectas

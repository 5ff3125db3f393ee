#pragma once
#include <QString>

// The FEL exchange invoice on the multi-branch letter layout (layouts::arNorvestaMultiLocalFEL), as the
// invoicing window prints it right after the invoice is certified: three sets, ORIGINAL, COPIA #1 and
// COPIA #2, on the printer named by PRNFACTURAS in the series' section of Vexa.ini (the current one
// when it names none), without a dialog. Each throws Impresion::FalloImpresion when the invoice
// cannot be read or a set cannot be laid out or printed; what that set had laid out is dropped.
namespace FacturacionFEL {

// The dollar surcharge legend.
void ImprimirFormato247(const QString& serie, int numero);
// The quetzal surcharge legend; also format 10000, printed uncertified.
void ImprimirFormato249(const QString& serie, int numero);
// The quetzal legend, nothing hidden by FELFactura, and the related company's web address, e-mail and
// short name (settings EmpresaRelacionadaWeb, EmpresaRelacionadaMail, EmpresaRelacionadaNombre).
void ImprimirFormato302(const QString& serie, int numero);
// The other members of the family, filled from the invoice's electronic document as their reprints
// are: 248 on the dollar and export layout (layouts::arNorvestaDolaresExportFEL), 255 and 256 on the
// second company's local layout (layouts::arVelcorinMultiLocalFEL), 257 on its export layout
// (layouts::arVelcorinExportFEL).
void ImprimirFormato248(const QString& serie, int numero);
void ImprimirFormato255(const QString& serie, int numero);
void ImprimirFormato256(const QString& serie, int numero);
void ImprimirFormato257(const QString& serie, int numero);
// The seven above, and the after-sale previews below, into the print service's registry.
void Registrar();

}  // namespace FacturacionFEL

// The same invoice in the print-after-sale dispatcher: one set, its legend chosen by a copy code, in the
// report preview; only a user holding "AD05" can print from it, by any path the preview offers.
namespace FormatosFacturas {

// 2 "ORIGINAL", 3 "COPIA #1", 4 "COPIA #2", 5 "COPIA #3", 6 "RI", any other "RE IMPRESION".
QString LeyendaCopia(int copia);

void ImprimirFormato247(const QString& serie, int numero, int copia);
void ImprimirFormato249(const QString& serie, int numero, int copia);
// The dollar and export invoice; the installation's free-zone legends and the cancelled stamp as at issue.
void ImprimirFormato248(const QString& serie, int numero, int copia);

}  // namespace FormatosFacturas

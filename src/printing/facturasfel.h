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
// The three above, and the after-sale previews below, into the print service's registry.
void Registrar();

}  // namespace FacturacionFEL

// The same invoice in the print-after-sale dispatcher: one set, its legend chosen by a copy code, in the
// report preview; only a user holding "AD05" can print from it, by any path the preview offers.
namespace FormatosFacturas {

// 2 "ORIGINAL", 3 "COPIA #1", 4 "COPIA #2", 5 "COPIA #3", 6 "RI", any other "RE IMPRESION".
QString LeyendaCopia(int copia);

void ImprimirFormato247(const QString& serie, int numero, int copia);
void ImprimirFormato249(const QString& serie, int numero, int copia);

}  // namespace FormatosFacturas

#pragma once
#include "db/recordset.h"
#include "printing/impresionfacturas.h"

#include <QString>
#include <QStringList>

namespace print::report {
class Report;
}

// The FEL invoices designed for the company of one installation, printed once the invoice is certified:
// 109 (export), 113, 114 and 115 in three sets with their copy legends, 125 once with its running
// total, 150 as two PDF files and nothing on paper. Each print fills a layout made for it alone.
namespace FormatosFel {

ImpresionFacturas::Impresion ImprimirFormato109(const QString& serie, int numero);
ImpresionFacturas::Impresion ImprimirFormato113(const QString& serie, int numero);
ImpresionFacturas::Impresion ImprimirFormato114(const QString& serie, int numero);
// Re-invoicing's 113: the same three sets on the series' printer (PRNFACTURAS), never the user's.
ImpresionFacturas::Impresion ImprimirFormato113Serie(const QString& serie, int numero);
ImpresionFacturas::Impresion ImprimirFormato115(const QString& serie, int numero);
ImpresionFacturas::Impresion ImprimirFormato125(const QString& serie, int numero);
// The same designs with the copy legends the caller prints, one set each in order (the cash desk
// prints two where the invoicing form prints three).
ImpresionFacturas::Impresion ImprimirFormato113(const QString& serie, int numero, const QStringList& copias);
ImpresionFacturas::Impresion ImprimirFormato114(const QString& serie, int numero, const QStringList& copias);
ImpresionFacturas::Impresion ImprimirFormato115(const QString& serie, int numero, const QStringList& copias);
ImpresionFacturas::Impresion ImprimirFormato150(const QString& serie, int numero);

// The designs of 115 (arFacturaJWFel) and 125 (arFacturaOstrelCA) filled for one invoice as the prints
// above fill them, not run: the reprint chooser previews them with its own legend. They answer the header
// ('01') they were filled from and throw FalloImpresion as the prints do.
db::RecordSet LlenarFormato115(print::report::Report& r, const QString& serie, int numero);
db::RecordSet LlenarFormato125(print::report::Report& r, const QString& serie, int numero);

// Where format 150 writes: <carpeta>/FelPDF/<Cae>.pdf and <carpeta>/Facturas/<serie>-<numero>-<nit>.pdf,
// each name made safe so nothing from the data leaves its folder.
QString ArchivoFelPdf(const QString& carpeta, const QString& cae);
QString ArchivoFactura(const QString& carpeta, const QString& serie, int numero, const QString& nit);

// The six into the invoicing dispatcher's map.
void Registrar();

}  // namespace FormatosFel

#pragma once
#include "db/recordset.h"
#include "printing/impresion.h"

#include <QString>
#include <QStringList>

namespace print::report {
class Report;
}

// The FEL invoices designed for the company of one installation, printed once the invoice is certified:
// 109 (export), 113, 114 and 115 in three sets with their copy legends, 125 once with its running
// total, 150 as two PDF files and nothing on paper. Each print fills a layout made for it alone.
namespace FormatosFel {

Impresion::Impresa ImprimirFormato109(const QString& serie, int numero);
// The sets in order, one copy legend each (empty: the design's own three); 113 on the printer asked
// (the login's own, or the series'), the others on the series'.
Impresion::Impresa ImprimirFormato113(const QString& serie, int numero, const QStringList& copias, Impresion::Impresora impresora);
Impresion::Impresa ImprimirFormato114(const QString& serie, int numero, const QStringList& copias);
Impresion::Impresa ImprimirFormato115(const QString& serie, int numero, const QStringList& copias);
Impresion::Impresa ImprimirFormato125(const QString& serie, int numero);
Impresion::Impresa ImprimirFormato150(const QString& serie, int numero);

// The designs of 115 (arFacturaJWFel) and 125 (arFacturaOstrelCA) filled for one invoice as the prints
// above fill them, not run: the reprint chooser previews them with its own legend. They answer the header
// ('01') they were filled from and throw FalloImpresion as the prints do.
db::RecordSet LlenarFormato115(print::report::Report& r, const QString& serie, int numero);
db::RecordSet LlenarFormato125(print::report::Report& r, const QString& serie, int numero);

// Where format 150 writes: <carpeta>/FelPDF/<Cae>.pdf and <carpeta>/Facturas/<serie>-<numero>-<nit>.pdf,
// each name made safe so nothing from the data leaves its folder.
QString ArchivoFelPdf(const QString& carpeta, const QString& cae);
QString ArchivoFactura(const QString& carpeta, const QString& serie, int numero, const QString& nit);

// The six into the print service's registry.
void Registrar();

}  // namespace FormatosFel

#pragma once
#include <QString>
#include <QStringList>

// Re-invoicing's FEL layouts, printed once the new invoice is certified: 113 and 114 are the invoicing
// form's designers in three sets (113 on the series' printer, never the user's), 249 the multi-branch
// letter invoice in four sets, with the design's own signature, conditions and logo, no stamp, and the
// exchange clause payable to the company's legal name (Parametros PagareBeneficiario).
namespace RefacturacionFel {

// "ORIGINAL", "COPIA #1", "COPIA #2", "COPIA #3".
const QStringList& Copias();
QString Beneficiario();
// Throws ImpresionFacturas::FalloImpresion when it fails; a set already printed stays printed.
void ImprimirFormato249FEL(const QString& serie, int numero);

// The three into the re-invoicing dispatch.
void Registrar();

}  // namespace RefacturacionFel

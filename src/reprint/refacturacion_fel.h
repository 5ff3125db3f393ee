#pragma once
#include <QString>
#include <QStringList>

// Re-invoicing's FEL letter invoice, printed once the new invoice is certified: the multi-branch letter
// invoice in four sets, with the design's own signature, conditions and logo, no stamp, and the
// exchange clause payable to the company's legal name (Parametros PagareBeneficiario). Its 113 and 114
// are the invoicing form's designs, in the sets and on the printer the format table names.
namespace RefacturacionFel {

// "ORIGINAL", "COPIA #1", "COPIA #2", "COPIA #3".
const QStringList& Copias();
QString Beneficiario();
// Throws Impresion::FalloImpresion when it fails; a set already printed stays printed.
void ImprimirFormato249FEL(const QString& serie, int numero);

// Into the print service's registry, as re-invoicing's layout.
void Registrar();

}  // namespace RefacturacionFel

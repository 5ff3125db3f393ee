#pragma once
#include "base/decimal.h"
#include "printing/impresion.h"

#include <QString>

// The print-after-sale dispatcher (`FormatosFacturas.ImprimirFactura`): one committed invoice printed
// as its series' format asks after a sale, once the authority has approved an electronic one (FEL
// certification for Guatemala, signing and sending for El Salvador). The invoicing window hands it the
// codes it does not print itself, the cash desk every code, and the invoice query, the backup report
// and re-invoicing call it to reprint or export. It is the print service's after-sale situation.
namespace FormatosFacturas {

// Prints one invoice by its series' format (xopGetFacturas2 '01'). Every refusal and failure has been
// shown when it returns; nothing tells the caller whether a document was printed.
void ImprimirFactura(const QString& serie, int numero, const base::Decimal& valor, const base::Decimal& cobrado,
                     const base::Decimal& cambio, const QString& carpetaPDF = QString());

// The module's state: the amounts and the format code of the last call.
struct UltimaImpresion {
    base::Decimal valor, cobrado, cambio;
    int formato = 0;
};
const UltimaImpresion& Ultima();

using Impresion::TextoNoImprime;
using Impresion::TextoSinFormato;

}  // namespace FormatosFacturas

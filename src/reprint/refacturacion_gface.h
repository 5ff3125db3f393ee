#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

namespace db {
class RecordSet;
}

// Re-invoicing's layouts of the earlier electronic scheme (GFACE): format 53 registers the new invoice
// with the certifier itself and prints the exchange invoice of those years whatever the certifier
// answered; format 249 without FEL prints the multi-branch letter invoice once the invoice is registered.
// Both print four sets ("ORIGINAL", "COPIA #1" to "COPIA #3") on the series' printer.
namespace RefacturacionGface {

// The invoice document sent to the certifier, from the rows of xopGetFacturas '09' (header from the
// first row, one <LINEA> per row): no exchange rate, EXENTO "0.00", CAJA "999". `horas` gives the
// server's time for OPCIONAL9 and OPCIONAL10, read once for each. Values are escaped for XML; a
// CDATA text that holds "]]>" is split around it.
QString DocumentoFactura(db::RecordSet& filas, int numero, const QString& usuario, const std::function<QDateTime()>& horas);

// The text between the first opening and the first closing tag `etiqueta` of `respuesta`, the name
// compared without regard to case, nothing decoded or trimmed; "N/A" when either tag is missing.
QString ValorEtiqueta(const QString& etiqueta, const QString& respuesta);

// The seven values a registration answer is read for, in the order they are stored.
const QStringList& EtiquetasRespuesta();

// Registers the invoice (sent through the GFACE client at the print service's certifier seam), stores the
// answer with xopSetFacturas '01' and prints four sets on arFacturaNorvesta, with the branch header of
// `formato` (53, 54 or 55). Throws Impresion::FalloImpresion when it cannot; nothing is sent
// for an invoice that cannot be read.
void ImprimirFormato53(const QString& serie, int numero, int formato);

// The FEL print of 249 on the GFACE layout: the certifier's series and number (SerieFace, Dte) and the
// resolution lines (eRes1, eRes2) in place of the FEL authorization.
void ImprimirFormato249GFACE(const QString& serie, int numero);

// Both into the print service's registry, as re-invoicing's layouts.
void Registrar();

}  // namespace RefacturacionGface

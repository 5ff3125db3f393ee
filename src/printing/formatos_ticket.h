#pragma once
#include <QString>

namespace print {
class Ticket;
}

// The receipt tickets of formats 1 and 32 (amounts in colones) and 29 (córdobas, with a copy legend),
// and the centring routines the ticket layouts share.
namespace FormatosFacturas {

// The printer is [POS] PRNFACTURAS when one matches, else the current one. The fixed header lines
// are installation data: Parametros "Formato1Encabezado1".."6" and "Formato29Encabezado1".."7".
// Answer false (after the one message the read owes the user) when the invoice could not be read or
// has no lines; then nothing is printed.
bool ImprimirFormato1(const QString& serie, qint32 numero);
bool ImprimirFormato29(const QString& serie, qint32 numero, const QString& leyenda);

// One ticket line centred by its printed width in the ticket's current font.
void ImprimirCentrado(print::Ticket& ticket, const QString& texto);
// texto preceded by Int((ancho - length) / 2) blanks; a text as wide as ancho or wider comes back
// as it is.
QString CentrarTexto(const QString& texto, int ancho);

}  // namespace FormatosFacturas

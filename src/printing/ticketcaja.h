#pragma once
#include "base/decimal.h"

#include <QString>

#include <vector>

namespace db {
class RecordSet;
}
namespace print {
class Ticket;
}

// What the invoice tickets on the POS printer write the same way: the desk's own receipt, format 250
// and the colones and córdobas tickets.
namespace TicketCaja {

// Long texts (names, addresses) are cut to this many characters a row.
constexpr int kAncho = 40;

struct Linea {
    QString cantidad, codigo, descripcion, tipo, empaque, medida;
    base::Decimal precio, tlinea;
};

// [POS] PRNFACTURAS when it names a printer there is, else the current one.
void ElegirImpresora();
// The server's date and time as the tickets write it.
QString Ahora();
// SERIE_PED "-" NUMERO_PED of the current row.
QString Pedido(const db::RecordSet& rs);
// The lines of an electronic document's rows; the row of an invoice without lines carries no article.
std::vector<Linea> Lineas(db::RecordSet& rs);

// The issuer's trade name and address, an empty row, its legal name and NIT and another empty row.
void ImprimirEmisor(print::Ticket& t, const QString& nombreComercial, const QString& direccion, const QString& razonSocial,
                    const QString& nit);
// The customer's NIT, name and address, and the date and time now.
void ImprimirCliente(print::Ticket& t, const QString& nit, const QString& nombre, const QString& direccion);
// A rule, then each line in quetzales followed by a rule.
void ImprimirLineas(print::Ticket& t, const std::vector<Linea>& lineas);
// The total, what was paid and the change, in quetzales.
void ImprimirCobro(print::Ticket& t, const base::Decimal& total, const base::Decimal& cobrado, const base::Decimal& cambio);

}  // namespace TicketCaja

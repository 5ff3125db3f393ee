#pragma once
#include "base/decimal.h"
#include "db/statement.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace db {
class RecordSet;
}
namespace shell {
class Llamadas;
}

// What the unsigned-invoice list decides, apart from its window: which list it reads, and how one
// invoice is retried under the electronic scheme in force.
namespace frmMov_FacturasSinFirmaLogica {

// Parametros FESV "S": El Salvador documents; otherwise FEL "S": Guatemalan FEL; otherwise GFACE.
enum class Esquema { ElSalvador, FEL, GFACE };
Esquema EsquemaDe(const QString& fesv, const QString& fel);
// The settings as they are now (FESV, then FEL).
Esquema EsquemaVigente(shell::Llamadas& db);

// xopGetEDocumento '10' (El Salvador) or '05', the invoices of `usuario`.
db::Statement Sentencia(Esquema esquema, const QString& usuario);

struct Fila {
    QString serie;
    int numero = 0;
    QDateTime fecha;
    QString nit, cliente;
    base::Decimal valor;
};
std::vector<Fila> Filas(db::RecordSet& rs);
// The list of `usuario` under the scheme; nothing when the read failed.
std::optional<std::vector<Fila>> ListarFacturas(shell::Llamadas& db, Esquema esquema, const QString& usuario);

// "#,###.##": an amount as the list writes it.
QString TextoValor(const base::Decimal& valor);

// What a retry calls. The El Salvador formats sign inside the print-after-sale dispatcher, so an El
// Salvador invoice is printed at once; a FEL invoice is certified first, a GFACE one registered first.
struct Servicios {
    std::function<short(const QString& tipo, const QString& serie, int numero, short forzar)> certificar;   // FEL: -1 when certified
    std::function<int(const QString& serie, int numero)> registrarGface;   // 3 when registered; empty: not available
    std::function<void(const QString& serie, int numero)> reimprimir;     // the invoicing dispatcher, issuing
};

// Retries one invoice: certifies or registers it and, when that succeeds, prints it. True when it was
// handed to the printing.
bool Reintentar(Esquema esquema, const QString& serie, int numero, const Servicios& servicios);

// "El registro GFACE no esta disponible en esta version".
QString TextoGfaceNoDisponible();

}  // namespace frmMov_FacturasSinFirmaLogica

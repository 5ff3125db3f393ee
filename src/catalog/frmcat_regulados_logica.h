#pragma once
#include "base/decimal.h"
#include "db/statement.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace shell {
class Llamadas;
}

// What the regulated-product windows decide apart from their widgets.
namespace frmCat_ReguladosLogica {

// "Maximo" as typed ("1,234.5", "1234.5"): its value, or nothing when it is not a number.
std::optional<base::Decimal> LeerMaximo(const QString& texto);
// "Maximo" shown after leaving the box: "##,##0.00"; a text that is no number stays as it is.
QString FormatoMaximo(const QString& texto);

// The checks of "Grabar", in their order; the message of the first that fails.
std::optional<QString> Revisar(const QString& idArticulo, const QString& maximo, const QString& dias);

db::Statement Lista();
db::Statement Regla(qint64 idRegulado);
db::Statement Excepciones(qint64 idRegulado);
db::Statement Grabar(const QString& idArticulo, qint64 idTipoArticulo, const base::Decimal& maximo, qint64 dias,
                     const QString& usuario, qint64 idRegulado);
db::Statement Remover(qint64 idTabla);

// A rule of the list.
struct Regulado {
    qint64 id = 0;
    QString idArticulo, articulo, tipo;
};
std::optional<std::vector<Regulado>> Listar(shell::Llamadas& db);

// A rule as the edit window shows it; "Maximo" already as "##,##0.00".
struct Datos {
    QString idArticulo, articulo, tipo, idTipoArticulo, maximo, dias;
};
// The rule (nothing in it when the server has none) and its exceptions, each read on its own.
std::optional<std::optional<Datos>> LeerRegla(shell::Llamadas& db, qint64 idRegulado);

// A customer excepted from a rule.
struct Excepcion {
    qint64 idTabla = 0;
    QString tipo, idCliente, cliente;
};
std::optional<std::vector<Excepcion>> LeerExcepciones(shell::Llamadas& db, qint64 idRegulado);

// What "Grabar" reads of the window.
struct Entradas {
    QString idArticulo, idTipoArticulo, maximo, dias;
};
// The checks, then the save. The id the rule has afterwards (the server's for a new one; the same one
// when it answers none); nothing when it was refused (its message shown) or the call failed.
std::optional<qint64> GrabarRegla(shell::Llamadas& db, const Entradas& e, const QString& usuario, qint64 idRegulado);

// The customer the look-up chose (its code, and its kind's name in the fourth column) excepted from the
// rule; false when the server refused it (shown), and the look-up stays open.
db::Statement Exceptuar(qint64 idRegulado, const QString& idCliente, const QString& tipo, const QString& usuario);
bool AgregarExcepcion(shell::Llamadas& db, qint64 idRegulado, const QStringList& cliente, const QString& usuario);
// "-": asked first; true when the exception went.
bool QuitarExcepcion(shell::Llamadas& db, qint64 idTabla);

}  // namespace frmCat_ReguladosLogica

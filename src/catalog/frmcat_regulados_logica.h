#pragma once
#include "base/decimal.h"
#include "db/statement.h"

#include <QString>
#include <optional>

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

}  // namespace frmCat_ReguladosLogica

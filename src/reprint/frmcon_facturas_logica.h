#pragma once
#include "db/recordset.h"
#include "db/statement.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

// What the invoice query decides, apart from its window.
namespace frmCon_FacturasLogica {

// Why a search is not sent: no series chosen, or fewer than two characters once trimmed.
std::optional<QString> RevisarBusqueda(const QString& serie, const QString& consulta);

// xopGetFacturas '43': the text as typed, the dates "yyyy-MM-dd" (a range given backwards is sent as it is).
db::Statement SentenciaBusqueda(const QString& consulta, const QDate& desde, const QDate& hasta, const QString& serie);

// The grid row of the current record: columns 1 to 8 (column 0 stays empty).
QStringList FilaGrid(const db::RecordSet& rs);

// The mail sender sends the invoice again (ENVIADA back to NULL).
db::Statement SentenciaReenvio(const QString& serie, int numero);

}  // namespace frmCon_FacturasLogica

#pragma once
#include "db/recordset.h"
#include "db/statement.h"

#include <QDate>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace platform {
class Xlsx;
}
class QTableWidget;

// What the lost-sales query decides apart from its widgets.
namespace frmCon_VentaPerdidaLogica {

struct Aviso {
    QString texto;
    QString control;
};

// The checks of "Filtrar", in their order: the two dates must be real dates, the last one not before
// the first, and a store chosen (0 is every store).
std::optional<Aviso> Revisar(const std::optional<QDate>& inicial, const std::optional<QDate>& final_,
                             const std::optional<qint64>& agencia);
// xopGetVentaPerdida '01'.
db::Statement Sentencia(qint64 agencia, const QDate& inicial, const QDate& final_);

// The grid's headers and the result columns they show, in order.
const QStringList& Titulos();
const QStringList& Campos();
// What a cell shows: a missing agency or customer reads "N/A", the date is short, amounts "##,##0.00".
QString Texto(const QString& campo, const db::Field& f);

// The grid as a sheet: the header row, then every row, from the first column to the last; numbers stay
// numbers (the value kept under Qt::UserRole), the rest as shown.
void GrillaALibro(const QTableWidget* grid, platform::Xlsx& libro);

}  // namespace frmCon_VentaPerdidaLogica

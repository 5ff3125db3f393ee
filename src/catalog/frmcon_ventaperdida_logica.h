#pragma once
#include "db/recordset.h"
#include "db/statement.h"

#include <QDate>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

namespace platform {
class Xlsx;
}
namespace shell {
class Llamadas;
}
class QAbstractItemModel;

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
// The columns the procedure answers as numbers: right-aligned, and numbers in a workbook.
bool Numerica(const QString& campo);
// What a cell shows: a missing agency or customer reads "N/A", the date is short, amounts "##,##0.00".
QString Texto(const QString& campo, const db::Field& f);

// A cell of the list: what it shows, and for a number its value (a workbook gets the number).
struct Celda {
    QString texto;
    QVariant valor;
};
// A row: one cell per column of Campos().
using Fila = std::vector<Celda>;

// What "Filtrar" read of the window.
struct Filtro {
    std::optional<QDate> inicial, final_;
    std::optional<qint64> agencia;
};
// The refused entry, or the rows read (nothing when the read failed).
struct Consulta {
    std::optional<Aviso> aviso;
    std::optional<std::vector<Fila>> filas;
};
Consulta Filtrar(shell::Llamadas& db, const Filtro& f);

// The list as a sheet: the header row, then every row; numbers stay numbers, the rest as shown; the
// header in bold and the columns fitted.
void ListaALibro(const QAbstractItemModel* modelo, platform::Xlsx& libro);

}  // namespace frmCon_VentaPerdidaLogica

#pragma once
#include "platform/xlsx.h"

#include <QString>
#include <optional>

class QAbstractItemModel;

namespace customers {

// A grid's rows as a new workbook opened with the desktop's spreadsheet program: the headings in row 1
// and the rows below, columns from `primeraColumna` to the last (hidden ones included), numbers kept as
// numbers (a cell's workbook value, ui::ModeloFilas::kRolValor, when it has one). The workbook goes to
// the user's cache folder as "<prefijo>-<time>.xlsx"; answers its path, or "" after telling the user
// what failed.
QString AbrirComoLibro(const QAbstractItemModel* modelo, int primeraColumna, const QString& prefijo);

// The first sheet of the workbook (.xlsx) the user picks for an import. A cancelled choice says
// "Se seleccionó Cancelar." and a file that cannot be read its reason, both in an "Error" box; then
// there is no sheet.
std::optional<platform::XlsxSheet> LeerLibroElegido();

}  // namespace customers

#pragma once
#include "db/statement.h"
#include "print/report/report.h"

#include <QString>

// What the report designers of every subsystem share: the statement as their data control, the company
// and user texts from the session, and the common page footer.
namespace layouts {

// A statement as a layout's source (`dcRepo`): run once per run of the layout, its rows read forward
// in the statement's order. A failed statement has been shown to the user by the call; the run then
// has no rows and says so through Report::error(). `cursor` is the call's cursor ("S": forward and
// read-only).
print::report::SourceFactory Fuente(const db::Statement& sentencia, const QString& cursor = QStringLiteral("S"));
// The same on the system catalog (gCadenaConexionSistema).
print::report::SourceFactory FuenteSistema(const db::Statement& sentencia);

// Sets the controls the designers share, where the layout has them: `NomCorp` the company name,
// `LogCorp` the company logo, `lUsuario` the login.
void LlenarComunes(print::report::Report& reporte);

// The common page footer across `ancho` twips: "PAGINA:" n "DE:" m, the print date (the statement's
// `REPORTDATE`), the login (`lUsuario`), the rights line, and `Exported` ("0", not visible).
void PiePagina(print::report::Report& reporte, double ancho);

}  // namespace layouts

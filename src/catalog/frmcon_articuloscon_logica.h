#pragma once
#include "db/recordset.h"
#include "db/statement.h"

// What the second article query decides apart from its widgets.
namespace frmCon_ArticulosConLogica {

// The search parameter's length; the box takes no more.
inline constexpr int kLargoConsulta = 100;

// xopGetArticulos '44' with the text as typed (no "%" added).
db::Statement Busqueda(const QString& texto);
// xopGetDisponible '04' of the presentation shown in column 1 for the user.
db::Statement Existencias(const QString& idPresentacion, const QString& usuario);
// The price column, "##,##0.00"; empty without a price.
QString Precio(const db::Field& f);
// Reserved and available, "#,###.##".
QString Cantidad(const db::Field& f);

}  // namespace frmCon_ArticulosConLogica

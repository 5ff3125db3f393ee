#pragma once
#include "db/recordset.h"
#include "db/statement.h"

#include <optional>
#include <vector>

namespace shell {
class Llamadas;
}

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

// A presentation the search found, as the grid shows it.
struct Presentacion {
    QString idPresentacion, idArticulo, ean, descripcion, marca, precio;
};
std::optional<std::vector<Presentacion>> BuscarPresentaciones(shell::Llamadas& db, const QString& texto);

// The stock of a presentation per warehouse the user may sell from.
struct Existencia {
    QString idBodega, bodega, reservado, disponible;
};
std::optional<std::vector<Existencia>> LeerExistencias(shell::Llamadas& db, const QString& idPresentacion, const QString& usuario);

// The cost and price history needs the right X12 (its refusal shown).
bool PuedeVerCostoVenta(shell::Llamadas& db);

}  // namespace frmCon_ArticulosConLogica

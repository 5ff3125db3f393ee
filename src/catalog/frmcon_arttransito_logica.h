#pragma once
#include <QStringList>
#include <optional>
#include <vector>

namespace shell {
class Llamadas;
}

// What the transit and the cost and price history windows read, as the grids show it.
namespace frmCon_ArtTransitoLogica {

// The purchase-order lines of a presentation on their way (xopGetArt '08'), one row of texts each.
std::optional<std::vector<QStringList>> Transito(shell::Llamadas& db, const QString& idPresentacion);

// The cost history (xopGetArt '12') and the general list's price history (xopGetArticulos '13'). A
// user without the cost right is told so once and gets no cost rows; the price rows are read anyway.
struct Historial {
    std::optional<std::vector<QStringList>> costo;
    std::optional<std::vector<QStringList>> venta;
};
Historial CostoVenta(shell::Llamadas& db, const QString& idPresentacion);

}  // namespace frmCon_ArtTransitoLogica

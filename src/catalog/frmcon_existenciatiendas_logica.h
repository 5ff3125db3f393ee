#pragma once
#include <QStringList>
#include <optional>
#include <vector>

namespace shell {
class Llamadas;
}

// What the stores' stock window reads.
namespace frmCon_ExistenciaTiendasLogica {

// Each store and what it holds of a presentation (xopGetDisponible '02'): its name and "#,###.##".
std::optional<std::vector<QStringList>> Existencias(shell::Llamadas& db, const QString& idPresentacion);

}  // namespace frmCon_ExistenciaTiendasLogica

#pragma once
#include "db/statement.h"
#include "ui/consulta.h"

#include <QString>
#include <optional>
#include <vector>

namespace shell {
class Llamadas;
}

// What the invoice-series list does apart from its widgets.
namespace frmCat_SeriesFacturasLogica {

// A row of the list.
struct Serie {
    QString serie, descripcion, estado, tipo;
};

// '01': the series whose text holds `filtro` anywhere.
db::Statement Consulta(const QString& filtro);
// The rows; nothing when the read failed (its message has been shown).
std::optional<std::vector<Serie>> Listar(shell::Llamadas& db, const QString& filtro);

// "Resoluciones" opens only in Honduras self-printer mode (AutoimpresorHN "S"), read at each use.
bool ConResoluciones(shell::Llamadas& db);

// The users allowed on a series: granted and revoked by the session's user.
ui::ProtocoloPermisos Usuarios(const Serie& serie, const QString& usuario);

}  // namespace frmCat_SeriesFacturasLogica

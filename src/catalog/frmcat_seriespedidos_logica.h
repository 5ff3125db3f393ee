#pragma once
#include "db/statement.h"
#include "ui/consulta.h"

#include <QString>
#include <optional>
#include <vector>

namespace shell {
class Llamadas;
}

// What the order-series list and its warehouses do apart from their widgets.
namespace frmCat_SeriesPedidosLogica {

struct Serie {
    QString serie, descripcion, tipo;
};

// '01': the series whose text holds `filtro` anywhere.
db::Statement Consulta(const QString& filtro);
std::optional<std::vector<Serie>> Listar(shell::Llamadas& db, const QString& filtro);
// Single-series mode (SFUnica "S"): no series is made or deleted here.
bool SerieUnica(shell::Llamadas& db);
// The users who may invoice a series. A counter series ("POS") has none: nothing to open.
std::optional<ui::ProtocoloPermisos> Usuarios(const Serie& serie);

// A warehouse of a series: ticked when the series may sell from it.
struct Bodega {
    QString idBodega, nombre;
    bool marcada = false;
};
// '04'.
std::optional<std::vector<Bodega>> Bodegas(shell::Llamadas& db, const QString& serie);
// One tick stored at once ('03' given, '04' taken); false when the server refused it (its text shown).
bool MarcarBodega(shell::Llamadas& db, const QString& serie, const QString& idBodega, bool marcada, const QString& usuario);

}  // namespace frmCat_SeriesPedidosLogica

/*
 * Reads a presentation's stock through xopGetDisponible and turns each record into two texts, the
 * store and its formatted quantity.
 */
#include "catalog/frmcon_existenciatiendas_logica.h"

#include "catalog/frmcon_articulospreciosexistencias_logica.h"
#include "shell/llamadas.h"

namespace frmCon_ExistenciaTiendasLogica {

std::optional<std::vector<QStringList>> Existencias(shell::Llamadas& db, const QString& idPresentacion)
{
    using namespace frmCon_ArticulosPreciosExistenciasLogica;
    db::RecordSet rs;
    // A failed read gives nullopt, while an answer without records gives an empty list, so the
    // caller can tell them apart.
    if (!db.consultar(db::Statement::opcion(QStringLiteral("xopGetDisponible"), QStringLiteral("02"))
                          .integer(QStringLiteral("IdPresentacion"), IdPresentacion(idPresentacion)),
                      rs))
        return std::nullopt;
    std::vector<QStringList> filas;
    for (; !rs.eof(); rs.next())
        filas.push_back({rs.text(QStringLiteral("Agencia")), Cantidad(rs.field(QStringLiteral("Disponible")).toDecimal())});
    return filas;
}

}  // namespace frmCon_ExistenciaTiendasLogica

/*
 * Reads order series and their warehouses into plain structures, prepares the user-permission
 * request for a series, and stores warehouse ticks. Each function builds its statement from its
 * arguments and keeps nothing between calls. The reads return nothing on a failed query and an
 * empty vector when there are no rows.
 */
#include "catalog/frmcat_seriespedidos_logica.h"

#include "shell/llamadas.h"

namespace frmCat_SeriesPedidosLogica {

// Wildcards go on both sides of the filter: "ab" is sent as "%ab%", an empty filter as "%%".
db::Statement Consulta(const QString& filtro)
{
    return db::Statement::opcion(QStringLiteral("xopGetSeriesPedidos"), QStringLiteral("01"))
        .text(QStringLiteral("Consulta"), QLatin1Char('%') + filtro + QLatin1Char('%'));
}

std::optional<std::vector<Serie>> Listar(shell::Llamadas& db, const QString& filtro)
{
    db::RecordSet rs;
    if (!db.consultar(Consulta(filtro), rs)) return std::nullopt;
    std::vector<Serie> filas;
    for (; !rs.eof(); rs.next())
        filas.push_back({rs.text(QStringLiteral("Serie")), rs.text(QStringLiteral("Descripcion")), rs.text(QStringLiteral("Tipo"))});
    return filas;
}

// Only an exact "S" turns the mode on; any other value reads as false.
bool SerieUnica(shell::Llamadas& db)
{
    return shell::LeerParametro(db, QStringLiteral("SFUnica")) == QLatin1String("S");
}

// Nothing is run here: the four statements are only prepared, each carrying the series key.
// `origen` is not set, so a caller that needs it must fill it in.
std::optional<ui::ProtocoloPermisos> Usuarios(const Serie& serie)
{
    if (serie.serie.isEmpty() || serie.tipo == QLatin1String("POS")) return std::nullopt;
    auto sentencia = [&serie](const char* procedimiento, const char* selector) {
        return db::Statement::opcion(QLatin1String(procedimiento), QLatin1String(selector)).text(QStringLiteral("Serie"), serie.serie);
    };
    ui::ProtocoloPermisos p;
    p.caption = QStringLiteral("Usuarios que pueden facturar esta serie");
    p.titulo = QStringLiteral("Serie");
    p.id = serie.serie;
    p.descripcion = serie.descripcion;
    p.accesos = sentencia("xopGetSeriesPedidos", "02");
    p.darAcceso = sentencia("xopSetSeriesPedidos", "01");
    p.quitarAcceso = sentencia("xopSetSeriesPedidos", "02");
    p.usuarios = sentencia("xopGetSeriesPedidos", "03");
    return p;
}

std::optional<std::vector<Bodega>> Bodegas(shell::Llamadas& db, const QString& serie)
{
    db::RecordSet rs;
    if (!db.consultar(db::Statement::opcion(QStringLiteral("xopGetSeriesPedidos"), QStringLiteral("04")).text(QStringLiteral("Serie"), serie),
                      rs))
        return std::nullopt;
    std::vector<Bodega> filas;
    // Any non-empty SL marks the warehouse as ticked, whatever its text.
    for (; !rs.eof(); rs.next())
        filas.push_back({rs.text(QStringLiteral("IdBodega")), rs.text(QStringLiteral("Nombre")), !rs.text(QStringLiteral("SL")).isEmpty()});
    return filas;
}

// The new state picks the selector; warehouse and series together identify the tick, and the user
// goes along with them.
bool MarcarBodega(shell::Llamadas& db, const QString& serie, const QString& idBodega, bool marcada, const QString& usuario)
{
    return db.grabar(db::Statement::opcion(QStringLiteral("xopSetSeriesPedidos"), marcada ? QStringLiteral("03") : QStringLiteral("04"))
                         .text(QStringLiteral("IdUsuario"), usuario)
                         .text(QStringLiteral("IdBodega"), idBodega)
                         .text(QStringLiteral("Serie"), serie));
}

}  // namespace frmCat_SeriesPedidosLogica

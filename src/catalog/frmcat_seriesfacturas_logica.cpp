/*
 * Builds the statements of the invoice-series list and turns its rows into plain values, without
 * touching a widget. Listar runs the statement made by Consulta through the Llamadas it is given,
 * while Usuarios only fills the description that a permissions window needs and runs nothing
 * itself.
 */
#include "catalog/frmcat_seriesfacturas_logica.h"

#include "shell/llamadas.h"

namespace frmCat_SeriesFacturasLogica {

db::Statement Consulta(const QString& filtro)
{
    return db::Statement::opcion(QStringLiteral("xopGetSeriesFacturas"), QStringLiteral("01"))
        .text(QStringLiteral("Consulta"), QLatin1Char('%') + filtro + QLatin1Char('%'));
}

std::optional<std::vector<Serie>> Listar(shell::Llamadas& db, const QString& filtro)
{
    db::RecordSet rs;
    // A failed read gives nullopt, while a read that finds no series gives an empty vector, so the
    // caller can tell the two apart.
    if (!db.consultar(Consulta(filtro), rs)) return std::nullopt;
    std::vector<Serie> filas;
    for (; !rs.eof(); rs.next())
        filas.push_back({rs.text(QStringLiteral("Serie")), rs.text(QStringLiteral("Descripcion")), rs.text(QStringLiteral("Estado")),
                         rs.text(QStringLiteral("Tipo"))});
    return filas;
}

bool ConResoluciones(shell::Llamadas& db)
{
    // The comparison is exact: any other value, a lower-case "s" included, counts as off.
    return shell::LeerParametro(db, QStringLiteral("AutoimpresorHN")) == QLatin1String("S");
}

ui::ProtocoloPermisos Usuarios(const Serie& serie, const QString& usuario)
{
    // Only the statements that change a permission carry the user; the two that read need just the
    // series.
    auto sentencia = [&](const char* procedimiento, const char* selector, bool conPermiso) {
        auto s = db::Statement::opcion(QLatin1String(procedimiento), QLatin1String(selector)).text(QStringLiteral("Serie"), serie.serie);
        if (conPermiso) s.text(QStringLiteral("IdUsuarioPermiso"), usuario);
        return s;
    };
    ui::ProtocoloPermisos p;
    p.caption = QStringLiteral("Usuarios con acceso a esta serie");
    p.titulo = QStringLiteral("Serie");
    p.id = serie.serie;
    p.descripcion = serie.descripcion;
    p.accesos = sentencia("xopGetSeriesFacturas", "02", false);
    p.darAcceso = sentencia("xopSetSeriesFacturas", "01", true);
    p.quitarAcceso = sentencia("xopSetSeriesFacturas", "02", true);
    p.usuarios = sentencia("xopGetSeriesFacturas", "03", false);
    return p;
}

}  // namespace frmCat_SeriesFacturasLogica

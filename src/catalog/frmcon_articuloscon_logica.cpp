/*
 * Builds the statements of the product query, formats its figures and reads its results into plain
 * rows. BuscarPresentaciones and LeerExistencias run the statements built by Busqueda and
 * Existencias and pass the numeric fields through Precio and Cantidad, so callers receive text
 * ready to show.
 */
#include "catalog/frmcon_articuloscon_logica.h"

#include "catalog/frmcon_articulospreciosexistencias_logica.h"
#include "print/format.h"
#include "shell/llamadas.h"

namespace frmCon_ArticulosConLogica {

// Longer text is cut to the parameter's length here too, for callers that do not go through the
// search box.
db::Statement Busqueda(const QString& texto)
{
    return db::Statement::opcion(QStringLiteral("xopGetArticulos"), QStringLiteral("44"))
        .text(QStringLiteral("Consulta"), texto.left(kLargoConsulta));
}

// The id arrives as grid text and is converted, because the parameter is an integer.
db::Statement Existencias(const QString& idPresentacion, const QString& usuario)
{
    return db::Statement::opcion(QStringLiteral("xopGetDisponible"), QStringLiteral("04"))
        .integer(QStringLiteral("IDPRESENTACION"), frmCon_ArticulosPreciosExistenciasLogica::IdPresentacion(idPresentacion))
        .text(QStringLiteral("IDUSUARIO"), usuario);
}

QString Precio(const db::Field& f)
{
    return f.isNull() ? QString() : print::format(f.toDecimal(), QStringLiteral("##,##0.00"));
}

QString Cantidad(const db::Field& f)
{
    return frmCon_ArticulosPreciosExistenciasLogica::Cantidad(f.toDecimal());
}

}  // namespace frmCon_ArticulosConLogica

namespace frmCon_ArticulosConLogica {

// No value means the query failed; an empty vector means it ran and found nothing.
std::optional<std::vector<Presentacion>> BuscarPresentaciones(shell::Llamadas& db, const QString& texto)
{
    db::RecordSet rs;
    if (!db.consultar(Busqueda(texto), rs)) return std::nullopt;
    std::vector<Presentacion> filas;
    // The members are filled by position and are all strings, so the compiler would not notice a
    // swapped pair; keep the order of Presentacion.
    for (; !rs.eof(); rs.next())
        filas.push_back({rs.text(QStringLiteral("IdPresentacion")), rs.text(QStringLiteral("IdArticulo")), rs.text(QStringLiteral("EAN")),
                         rs.text(QStringLiteral("Descripcion")), rs.text(QStringLiteral("Marca")), Precio(rs.field(QStringLiteral("Precio")))});
    return filas;
}

// As in the search, no value is a failed read and an empty vector is a presentation without stock
// rows.
std::optional<std::vector<Existencia>> LeerExistencias(shell::Llamadas& db, const QString& idPresentacion, const QString& usuario)
{
    db::RecordSet rs;
    if (!db.consultar(Existencias(idPresentacion, usuario), rs)) return std::nullopt;
    std::vector<Existencia> filas;
    for (; !rs.eof(); rs.next())
        filas.push_back({rs.text(QStringLiteral("IdBodega")), rs.text(QStringLiteral("Nombre")), Cantidad(rs.field(QStringLiteral("Reserva"))),
                         Cantidad(rs.field(QStringLiteral("Disponible")))});
    return filas;
}

bool PuedeVerCostoVenta(shell::Llamadas& db) { return shell::TienePermiso(db, QStringLiteral("X12")); }

}  // namespace frmCon_ArticulosConLogica

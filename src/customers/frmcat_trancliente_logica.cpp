/*
 * Builds the statements for the transport firms and runs them, keeping reads and writes on
 * separate procedures. Listar and LeerDatos copy the answers into structs, so callers never handle
 * a RecordSet, and Guardar passes the values of a Cambio on to the database.
 */
#include "customers/frmcat_trancliente_logica.h"

#include "customers/comun.h"
#include "shell/llamadas.h"

namespace frmCat_TranClienteLogica {

namespace {

db::Statement get(const char* selector)
{
    return db::Statement::opcion(QStringLiteral("xopGetTransporteCliente"), QLatin1String(selector));
}

db::Statement set(const char* selector)
{
    return db::Statement::opcion(QStringLiteral("xopSetTransporteCliente"), QLatin1String(selector));
}

}  // namespace

db::Statement Lista()
{
    return get("01");
}

db::Statement Leer(qint64 idTran)
{
    return get("02").integer(QStringLiteral("IdTran"), idTran);
}

db::Statement Grabar(bool nuevo, qint64 idTran, const Cambio& c, const QString& usuario)
{
    // The integer call belongs to set("02") alone, so a new firm is sent without IdTran and idTran
    // is ignored.
    db::Statement s = nuevo ? set("01") : set("02").integer(QStringLiteral("IdTran"), idTran);
    return s.text(QStringLiteral("Nombre"), c.nombre)
        .text(QStringLiteral("Direccion"), c.direccion)
        .text(QStringLiteral("Telefono"), c.telefono)
        .text(QStringLiteral("Contacto"), c.contacto)
        .text(QStringLiteral("Usuario"), usuario);
}

std::optional<std::vector<Transporte>> Listar(shell::Llamadas& db)
{
    db::RecordSet rs;
    // A failed read gives nullopt, an empty table an empty vector.
    if (!db.consultar(Lista(), rs)) return std::nullopt;
    std::vector<Transporte> filas;
    for (; !rs.eof(); rs.next()) filas.push_back({rs.field(QStringLiteral("IdTran")).toInt(), rs.text(QStringLiteral("Nombre"))});
    return filas;
}

std::optional<Datos> LeerDatos(shell::Llamadas& db, qint64 idTran)
{
    db::RecordSet rs;
    // A failed read and an id with no record both end as nullopt.
    if (!db.consultar(Leer(idTran), rs) || rs.eof()) return std::nullopt;
    // The audit part starts empty and only its two change fields are set afterwards.
    Datos d{rs.text(QStringLiteral("Nombre")), rs.text(QStringLiteral("Direccion")), rs.text(QStringLiteral("Telefono")),
            rs.text(QStringLiteral("Contacto")), {}};
    d.auditoria.usuarioModifica = rs.text(QStringLiteral("Usuario"));
    d.auditoria.fechaModifica = customers::FechaHora(rs.field(QStringLiteral("Fecha")));
    return d;
}

bool Guardar(shell::Llamadas& db, bool nuevo, qint64 idTran, const Cambio& c, const QString& usuario)
{
    return db.grabar(Grabar(nuevo, idTran, c, usuario));
}

}  // namespace frmCat_TranClienteLogica

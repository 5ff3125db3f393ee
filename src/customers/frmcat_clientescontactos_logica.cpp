/*
 * Holds the statements for customer contacts and the calls that run them. The listing and reading
 * functions build a statement, send it through shell::Llamadas and convert the record set with the
 * shared leer. Eliminar asks the user before it sends anything, and Guardar sends what Grabar
 * builds.
 */
#include "customers/frmcat_clientescontactos_logica.h"

#include "customers/comun.h"
#include "shell/llamadas.h"
#include "ui/messages.h"

namespace frmCat_ClientesContactosLogica {

namespace {

// The number comes from the caller because the two users get it differently: Listar takes it from
// each row, LeerContacto reuses the one it asked for.
Contacto leer(const db::RecordSet& rs, qint64 id)
{
    return {id, rs.text(QStringLiteral("Nombre")), rs.text(QStringLiteral("Puesto")), rs.text(QStringLiteral("eMail")),
            rs.text(QStringLiteral("Telefono"))};
}

}  // namespace

db::Statement Lista(const QString& idCliente)
{
    return db::Statement::opcion(QStringLiteral("xopGetClientes"), QStringLiteral("08")).text(QStringLiteral("IdCliente"), idCliente);
}

db::Statement Leer(qint64 idContacto)
{
    return db::Statement::opcion(QStringLiteral("xopGetClientes"), QStringLiteral("09")).integer(QStringLiteral("IdContacto"), idContacto);
}

db::Statement Borrar(qint64 idContacto, const QString& usuario)
{
    return db::Statement::opcion(QStringLiteral("xopSetClientes"), QStringLiteral("04"))
        .integer(QStringLiteral("IdContacto"), idContacto)
        .text(QStringLiteral("IdUsuario"), usuario);
}

std::optional<std::vector<Contacto>> Listar(shell::Llamadas& db, const QString& idCliente)
{
    db::RecordSet rs;
    // nullopt means the query failed; a customer without contacts gives an empty vector.
    if (!db.consultar(Lista(idCliente), rs)) return std::nullopt;
    std::vector<Contacto> filas;
    for (; !rs.eof(); rs.next()) filas.push_back(leer(rs, rs.field(QStringLiteral("IdContacto")).toInt()));
    return filas;
}

bool Eliminar(shell::Llamadas& db, qint64 idContacto, const QString& usuario)
{
    if (!Funciones::Preguntar(QStringLiteral("Desea eliminar el contacto seleccionado"), QStringLiteral("Eliminar?"))) return false;
    // The server's answer does not alter the result: after a yes the function returns true even if
    // the deletion was refused.
    db.grabar(Borrar(idContacto, usuario));
    return true;
}

std::optional<Datos> LeerContacto(shell::Llamadas& db, qint64 idContacto)
{
    db::RecordSet rs;
    // A failed query and a contact that is not found both give nullopt; the caller cannot tell
    // them apart.
    if (!db.consultar(Leer(idContacto), rs) || rs.eof()) return std::nullopt;
    return Datos{leer(rs, idContacto), customers::LeerAuditoria(rs)};
}

db::Statement Grabar(bool nuevo, const QString& idCliente, const Contacto& c, const QString& usuario)
{
    // When nuevo is true c.idContacto is ignored; otherwise idCliente is ignored and the contact
    // number alone identifies the row.
    db::Statement s = nuevo ? db::Statement::opcion(QStringLiteral("xopSetClientes"), QStringLiteral("02")).text(QStringLiteral("IdCliente"), idCliente)
                            : db::Statement::opcion(QStringLiteral("xopSetClientes"), QStringLiteral("03"))
                                  .integer(QStringLiteral("IdContacto"), c.idContacto);
    return s.text(QStringLiteral("NombreContacto"), c.nombre)
        .text(QStringLiteral("PuestoContacto"), c.puesto)
        .text(QStringLiteral("eMailContacto"), c.mail)
        .text(QStringLiteral("TelefonoContacto"), c.telefono)
        .text(QStringLiteral("IdUsuario"), usuario);
}

bool Guardar(shell::Llamadas& db, bool nuevo, const QString& idCliente, const Contacto& c, const QString& usuario)
{
    return db.grabar(Grabar(nuevo, idCliente, c, usuario));
}

}  // namespace frmCat_ClientesContactosLogica

/*
 * Builds the database statements for customer groups and runs them with their checks, without
 * touching a widget. One layer only assembles statements, and the functions taking a
 * shell::Llamadas send them and turn the rows into plain structs. Reads give nullopt when the
 * query fails, which keeps a failure apart from a list with no rows. Writes report success as a
 * bool or, for a group, as a Resultado that also says where the focus belongs.
 */
#include "customers/frmcat_descripcionesventa_logica.h"

#include "customers/comun.h"
#include "shell/llamadas.h"
#include "ui/messages.h"

namespace frmCat_DescripcionesVentaLogica {

namespace {

// Reads share one procedure, told apart by OPCION; the numbering is separate from that of set().
db::Statement get(const char* selector)
{
    return db::Statement::procedure(QStringLiteral("xopGetVentasDV"), QStringLiteral("OPCION"), QLatin1String(selector));
}

db::Statement set(const char* selector)
{
    return db::Statement::opcion(QStringLiteral("xopSetVentasDV"), QLatin1String(selector));
}

}  // namespace

db::Statement Grupos(const QString& consulta)
{
    return get("01").text(QStringLiteral("Consulta"), consulta);
}

db::Statement Grupo(qint64 idGrupo)
{
    return get("02").integer(QStringLiteral("IdGrupoDescripcion"), idGrupo);
}

db::Statement Clientes(qint64 idGrupo)
{
    return get("03").integer(QStringLiteral("IdGrupoDescripcion"), idGrupo);
}

// idGrupo is ignored when nuevo is true, as only the "02" statement carries it. The description is
// passed on unchanged; its length is checked in Guardar.
db::Statement Grabar(bool nuevo, qint64 idGrupo, const QString& descripcion, bool activa, const QString& usuario)
{
    db::Statement s = nuevo ? set("01") : set("02").integer(QStringLiteral("IdGrupoDescripcion"), idGrupo);
    return s.text(QStringLiteral("Descripcion"), descripcion)
        .text(QStringLiteral("Estado"), activa ? QStringLiteral("A") : QStringLiteral("I"))
        .text(QStringLiteral("IdUsuario"), usuario);
}

db::Statement AgregarCliente(qint64 idGrupo, const QString& idCliente, const QString& usuario)
{
    return set("03")
        .decimal(QStringLiteral("IdGrupoDescripcion"), double(idGrupo))
        .text(QStringLiteral("IdCliente"), idCliente)
        .text(QStringLiteral("IdUsuario"), usuario);
}

db::Statement QuitarCliente(const QString& idCliente, qint64 idGrupo, const QString& usuario)
{
    return set("04")
        .text(QStringLiteral("IdCliente"), idCliente)
        .integer(QStringLiteral("IdGrupoDescripcion"), idGrupo)
        .text(QStringLiteral("IdUsuario"), usuario);
}

// Lower-cases everything, then raises the first letter after white space. "LA PAZ, S/N" becomes
// "La Paz, S/n": the slash is not white space, so the n after it stays small.
QString NombrePropio(const QString& texto)
{
    QString r = texto.toLower();
    bool inicio = true;
    for (QChar& c : r) {
        if (c.isLetterOrNumber()) {
            if (inicio) c = c.toUpper();
            inicio = false;
        } else {
            inicio = c.isSpace();
        }
    }
    return r;
}

// An empty vector means that no group matched; nullopt means the query failed, and a caller should
// not treat it as an empty list.
std::optional<std::vector<FilaGrupo>> ListarGrupos(shell::Llamadas& db, const QString& consulta)
{
    db::RecordSet rs;
    if (!db.consultar(Grupos(consulta), rs)) return std::nullopt;
    std::vector<FilaGrupo> filas;
    for (; !rs.eof(); rs.next())
        filas.push_back({rs.field(QStringLiteral("IdGrupoDescripcion")).toInt(), rs.text(QStringLiteral("Sistema")),
                         rs.text(QStringLiteral("Descripcion")), rs.text(QStringLiteral("ESTADO"))});
    return filas;
}

// A failed query and an id without a record give the same nullopt, so the caller cannot tell them
// apart.
std::optional<Datos> LeerGrupo(shell::Llamadas& db, qint64 idGrupo)
{
    db::RecordSet rs;
    if (!db.consultar(Grupo(idGrupo), rs) || rs.eof()) return std::nullopt;
    return Datos{rs.text(QStringLiteral("Descripcion")), rs.text(QStringLiteral("Estado")) == QLatin1String("A"), customers::LeerAuditoria(rs)};
}

// The two flags separate the outcomes: {false, true} for a description too short, {false, false}
// for a write that failed, {true, false} for a saved group.
Resultado Guardar(shell::Llamadas& db, bool nuevo, qint64 idGrupo, const QString& descripcion, bool activa, const QString& usuario)
{
    // Counts without the outer blanks, so " AB " counts as two and is refused before anything is
    // sent.
    if (descripcion.trimmed().size() <= 3) {
        Funciones::MostrarError(QStringLiteral("La descripcion es obligatoria"));
        return {false, true};
    }
    return {db.grabar(Grabar(nuevo, idGrupo, descripcion, activa, usuario)), false};
}

std::optional<std::vector<Cliente>> ListarClientes(shell::Llamadas& db, qint64 idGrupo)
{
    db::RecordSet rs;
    if (!db.consultar(Clientes(idGrupo), rs)) return std::nullopt;
    std::vector<Cliente> filas;
    for (; !rs.eof(); rs.next()) filas.push_back({rs.text(QStringLiteral("IdCliente")), rs.text(QStringLiteral("Cliente"))});
    return filas;
}

bool Quitar(shell::Llamadas& db, const QString& idCliente, qint64 idGrupo, const QString& usuario)
{
    if (!Funciones::Preguntar(QStringLiteral("Desea eliminar del listado al cliente seleccionado"), QStringLiteral("Eliminar?"))) return false;
    // The result of the write is not looked at: true tells the caller to read the list again,
    // which shows whether the customer is still there.
    db.grabar(QuitarCliente(idCliente, idGrupo, usuario));
    return true;
}

bool Agregar(shell::Llamadas& db, qint64 idGrupo, const QString& idCliente, const QString& usuario)
{
    return db.grabar(AgregarCliente(idGrupo, idCliente, usuario));
}

}  // namespace frmCat_DescripcionesVentaLogica

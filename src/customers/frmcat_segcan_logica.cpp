/*
 * Builds the statements for two catalogs of the same shape and runs them for their windows. The
 * tag is turned into procedure, key and description names by one test, so the rest of the code
 * never branches on the catalog. Reads go from Lista or Leer through db.consultar into plain
 * structs; writes go from Grabar or Borrar through db.grabar. An id alone does not say which
 * catalog it belongs to, so the tag must go with it on each call.
 */
#include "customers/frmcat_segcan_logica.h"

#include "customers/comun.h"
#include "shell/llamadas.h"
#include "ui/messages.h"

namespace frmCat_SegCanLogica {

namespace {

bool segmentos(const QString& tag)
{
    return tag == QLatin1String("S");
}

// Tag "S" with prefix "xopGet" gives "xopGetSegmentoVenta"; tag "C" with "xopSet" gives
// "xopSetCanalVenta".
QString procedimiento(const QString& tag, const char* prefijo)
{
    return QLatin1String(prefijo) + (segmentos(tag) ? QStringLiteral("SegmentoVenta") : QStringLiteral("CanalVenta"));
}

}  // namespace

QString Clave(const QString& tag)
{
    return segmentos(tag) ? QStringLiteral("IdSegmentoVenta") : QStringLiteral("IdCanalVenta");
}

QString ColumnaDescripcion(const QString& tag)
{
    return segmentos(tag) ? QStringLiteral("SegmentoVenta") : QStringLiteral("CanalVenta");
}

db::Statement Lista(const QString& tag)
{
    return db::Statement::opcion(procedimiento(tag, "xopGet"), QStringLiteral("01"));
}

db::Statement Leer(const QString& tag, qint64 id)
{
    return db::Statement::opcion(procedimiento(tag, "xopGet"), QStringLiteral("02")).integer(Clave(tag), id);
}

db::Statement Grabar(const QString& tag, bool nuevo, qint64 id, const QString& codigo, const QString& descripcion,
                     const QString& usuario)
{
    db::Statement s = db::Statement::opcion(procedimiento(tag, "xopSet"), nuevo ? QStringLiteral("01") : QStringLiteral("02"));
    // Only a change carries the key; for a new record the id passed in is ignored.
    if (!nuevo) s.integer(Clave(tag), id);
    return s.text(QStringLiteral("Codigo"), codigo)
        .text(QStringLiteral("Descripcion"), descripcion)
        .text(QStringLiteral("IdUsuario"), usuario);
}

db::Statement Borrar(const QString& tag, qint64 id)
{
    return db::Statement::opcion(procedimiento(tag, "xopSet"), QStringLiteral("03")).integer(Clave(tag), id);
}

std::optional<QString> Revisar(const QString& codigo, const QString& descripcion)
{
    if (codigo.trimmed().isEmpty()) return QStringLiteral("El codigo es Obligatorio");
    // Three characters or fewer after trimming are refused: " abc " counts 3 and fails, "abcd"
    // counts 4 and passes.
    if (descripcion.trimmed().size() <= 3) return QStringLiteral("La descripcion es Obligatoria");
    return std::nullopt;
}

std::optional<std::vector<Registro>> Listar(shell::Llamadas& db, const QString& tag)
{
    db::RecordSet rs;
    if (!db.consultar(Lista(tag), rs)) return std::nullopt;
    std::vector<Registro> filas;
    // An empty answer skips the loop and returns an empty vector, distinct from the nullopt of a
    // failed read.
    for (; !rs.eof(); rs.next())
        filas.push_back({rs.field(Clave(tag)).toInt(), rs.text(QStringLiteral("Codigo")), rs.text(ColumnaDescripcion(tag))});
    return filas;
}

std::optional<Datos> LeerDatos(shell::Llamadas& db, const QString& tag, qint64 id)
{
    db::RecordSet rs;
    if (!db.consultar(Leer(tag, id), rs) || rs.eof()) return std::nullopt;
    return Datos{rs.text(QStringLiteral("Codigo")), rs.text(ColumnaDescripcion(tag)), customers::LeerAuditoria(rs)};
}

bool Guardar(shell::Llamadas& db, const QString& tag, bool nuevo, qint64 id, const QString& codigo, const QString& descripcion,
             const QString& usuario)
{
    if (const auto aviso = Revisar(codigo, descripcion)) {
        Funciones::MostrarError(*aviso);
        return false;
    }
    return db.grabar(Grabar(tag, nuevo, id, codigo, descripcion, usuario));
}

bool Quitar(shell::Llamadas& db, const QString& tag, qint64 id)
{
    // Answering no gives the same false as a failed write.
    if (!Funciones::Preguntar(QStringLiteral("Desea eliminar el registro seleccionado?"), QStringLiteral("Eliminar?"))) return false;
    return db.grabar(Borrar(tag, id));
}

}  // namespace frmCat_SegCanLogica

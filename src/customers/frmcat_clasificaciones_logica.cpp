/*
 * Turns the actions of the classification windows into statements and runs them, with the checks
 * and questions that come first. Reads use one procedure and writes another, each choosing its
 * operation by a letter in `OPCION`. The read functions walk the record set into plain structs and
 * return `nullopt` on failure. The functions that remove something ask the user before they send
 * anything.
 */
#include "customers/frmcat_clasificaciones_logica.h"

#include "shell/llamadas.h"
#include "ui/messages.h"

namespace frmCat_ClasificacionesLogica {

namespace {

// The same letter means different things in the two procedures: "B" reads one classification here
// but updates one through `set()`. Picking the wrong helper therefore changes the operation
// without any compile error.
db::Statement get(const char* selector)
{
    return db::Statement::procedure(QStringLiteral("xopGetClasificaciones"), QStringLiteral("OPCION"), QLatin1String(selector));
}

db::Statement set(const char* selector)
{
    return db::Statement::procedure(QStringLiteral("xopSetClasificaciones"), QStringLiteral("OPCION"), QLatin1String(selector));
}

}  // namespace

db::Statement Lista()
{
    return get("A");
}

db::Statement Leer(qint64 id)
{
    return get("B").integer(QStringLiteral("IDCLASIFICACION"), id);
}

// The flag also decides which columns come back, so `ListarMiembros()` must pass the same value
// here that it uses to read the rows.
db::Statement Miembros(bool articulos, const QString& consulta, qint64 id)
{
    return get(articulos ? "C" : "D").text(QStringLiteral("CONSULTA"), consulta).integer(QStringLiteral("IDClasificacion"), id);
}

// A new record sends "A" with the description alone and ignores `id`. An existing one, say 7,
// sends "B" with id 7 and then the description.
db::Statement Grabar(bool nuevo, qint64 id, const QString& descripcion)
{
    db::Statement s = nuevo ? set("A") : set("B").integer(QStringLiteral("IDCLASIFICACION"), id);
    return s.text(QStringLiteral("DESCRIPCION"), descripcion);
}

db::Statement Borrar(qint64 id)
{
    return set("C").integer(QStringLiteral("IDCLASIFICACION"), id);
}

// `idTabla` numbers the link, not the article or customer, so passing a member's code here would
// be wrong.
db::Statement QuitarMiembro(bool articulos, qint64 idTabla)
{
    return articulos ? set("D").integer(QStringLiteral("IDTabla"), idTabla) : set("F").integer(QStringLiteral("IDTABLA"), idTabla);
}

std::optional<std::vector<Clasificacion>> Listar(shell::Llamadas& db)
{
    db::RecordSet rs;
    if (!db.consultar(Lista(), rs)) return std::nullopt;
    std::vector<Clasificacion> filas;
    for (; !rs.eof(); rs.next()) filas.push_back({rs.field(QStringLiteral("IDCLASIFICACION")).toInt(), rs.text(QStringLiteral("DESCRIPCION"))});
    return filas;
}

// Only the first row is read. A failed read and an unknown id both give `nullopt`, so the caller
// cannot tell them apart.
std::optional<QString> LeerDescripcion(shell::Llamadas& db, qint64 id)
{
    db::RecordSet rs;
    if (!db.consultar(Leer(id), rs) || rs.eof()) return std::nullopt;
    return rs.text(QStringLiteral("DESCRIPCION"));
}

// "ABC" is refused with a message and nothing is sent; "ABCD" goes on to the write. Only the
// refusal asks for the focus, so a failed write comes back with both flags false.
Resultado Guardar(shell::Llamadas& db, bool nuevo, qint64 id, const QString& descripcion)
{
    if (descripcion.size() <= 3) {
        Funciones::Mensaje(QStringLiteral("INGRESE UNA DESCRIPCION VALIDA"), QStringLiteral("ERROR"));
        return {false, true};
    }
    return {db.grabar(Grabar(nuevo, id, descripcion)), false};
}

bool Eliminar(shell::Llamadas& db, const Clasificacion& c)
{
    if (!Funciones::Preguntar(QStringLiteral("DESEA ELIMINAR LA CLASIFICACION  >>") + c.descripcion + QStringLiteral("<< ?"),
                              QStringLiteral("ELIMINAR?")))
        return false;
    db.grabar(Borrar(c.id));
    return true;
}

// Both kinds share the link number in "IDTABLA", but articles bring "IDARTICULO" and "DESCRIPCION"
// where customers bring "IDCLIENTE" and "NOMBRE". Both end up in the same `Miembro` fields, so the
// window needs no second row type.
std::optional<std::vector<Miembro>> ListarMiembros(shell::Llamadas& db, bool articulos, const QString& consulta, qint64 id)
{
    db::RecordSet rs;
    if (!db.consultar(Miembros(articulos, consulta, id), rs)) return std::nullopt;
    std::vector<Miembro> filas;
    for (; !rs.eof(); rs.next())
        filas.push_back({rs.field(QStringLiteral("IDTABLA")).toInt(), rs.text(articulos ? QStringLiteral("IDARTICULO") : QStringLiteral("IDCLIENTE")),
                         rs.text(articulos ? QStringLiteral("DESCRIPCION") : QStringLiteral("NOMBRE"))});
    return filas;
}

// The flag picks both the wording of the question and the removal letter, and must match the list
// that `m` came from. A "no" returns before anything is sent.
bool QuitarDe(shell::Llamadas& db, bool articulos, const Miembro& m)
{
    const QString pregunta = (articulos ? QStringLiteral("DESEA ELIMINAR AL ARTICULO >>") : QStringLiteral("DESEA ELIMINAR AL CLIENTE >>")) + m.nombre
                             + QStringLiteral("<< DE ESTA CLASIFICACION?");
    if (!Funciones::Preguntar(pregunta, QStringLiteral("ELIMINAR?"))) return false;
    db.grabar(QuitarMiembro(articulos, m.idTabla));
    return true;
}

}  // namespace frmCat_ClasificacionesLogica

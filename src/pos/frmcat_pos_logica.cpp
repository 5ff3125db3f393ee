/*
 * Composes the database statements for point-of-sale definitions and their terminals, and runs
 * them on behalf of the windows. The first group of functions only builds a db::Statement from its
 * arguments; the second hands those statements to shell::Llamadas and turns the rows into plain
 * structs. Flags travel as letters: writes turn a bool into "A"/"I" or "S"/"N", single-record
 * reads turn the letter back, and the lists keep the state as text. Nothing is kept between calls,
 * so the caller passes the connection, the ids and the user each time.
 */
#include "pos/frmcat_pos_logica.h"

#include "base/texto.h"
#include "db/recordset.h"
#include "print/format.h"
#include "shell/llamadas.h"
#include "ui/messages.h"

namespace frmCat_POSLogica {

namespace {

db::Statement get(const char* selector)
{
    return db::Statement::opcion(QStringLiteral("xopGetVentasPOS"), QLatin1String(selector));
}

// Selectors are numbered separately for reads and writes: "03" reads one definition through get
// but deletes one through set.
db::Statement set(const char* selector)
{
    return db::Statement::opcion(QStringLiteral("xopSetVentasPOS"), QLatin1String(selector));
}

QString estado(bool activo)
{
    return activo ? QStringLiteral("A") : QStringLiteral("I");
}

}  // namespace

bool PermiteNegativos(const QString& tipo)
{
    // Looking at the first letter only makes the stored "R" and the full entry "R - Retail" give
    // the same answer; an empty type gives false.
    return tipo.startsWith(QLatin1Char('R'));
}

QString EntradaTipo(const QString& letra)
{
    // The letter is trimmed, so "A " still finds "A - Avanzado". The empty check is needed because
    // every entry starts with an empty string, and the first one, "E - Estandar", would be
    // returned.
    for (const QString& t : kTipos)
        if (!letra.isEmpty() && t.startsWith(letra.trimmed())) return t;
    return {};
}

std::optional<QString> RevisarDefinicion(const QString& descripcion)
{
    // Outer spaces do not count: " Caja1 " has 5 characters and is refused, "Caja 1" has 6 and
    // passes. The trimming serves the count alone; the text is passed on as typed.
    if (descripcion.trimmed().size() <= 5) return QStringLiteral("La descripcion debe ser mayor a 5 caracteres");
    return std::nullopt;
}

db::Statement Definiciones()
{
    return get("01");
}

db::Statement Definicion(qint64 idPos)
{
    return get("03").integer(QStringLiteral("IdPos"), idPos);
}

db::Statement GrabarDefinicion(bool nuevo, qint64 idPos, const QString& descripcion, const QString& tipo, bool negativos,
                               const QString& aumento, bool activo, const QString& usuario)
{
    db::Statement s = set(nuevo ? "01" : "02");
    // A new definition has no id yet, so IdPos goes only with the change, selector "02".
    if (!nuevo) s.integer(QStringLiteral("IdPos"), idPos);
    // The type is cut to its first letter, "R - Retail" to "R", which is the form EntradaTipo
    // turns back into an entry.
    return s.text(QStringLiteral("Descripcion"), descripcion)
        .text(QStringLiteral("Tipo"), tipo.left(1))
        .text(QStringLiteral("Negativos"), negativos ? QStringLiteral("S") : QStringLiteral("N"))
        .decimal(QStringLiteral("Aumento"), Funciones::ADecimal(aumento))
        .text(QStringLiteral("Estado"), estado(activo))
        .text(QStringLiteral("IdUsuario"), usuario);
}

db::Statement BorrarDefinicion(qint64 idPos, const QString& usuario)
{
    return set("03").integer(QStringLiteral("IdPos"), idPos).text(QStringLiteral("IdUsuario"), usuario);
}

db::Statement Equipos(qint64 idPos)
{
    return get("04").integer(QStringLiteral("IdPos"), idPos);
}

db::Statement Equipo(const QString& idEquipo)
{
    return get("05").text(QStringLiteral("IdEquipo"), idEquipo);
}

db::Statement GrabarEquipo(bool nuevo, const QString& idEquipo, const QString& idCaja, qint64 idPos, bool activo,
                           const QString& usuario)
{
    // Creating and changing send the same parameters, because a terminal is keyed by its own
    // IdEquipo and the key is known in both cases; only the selector differs.
    return set(nuevo ? "04" : "05")
        .text(QStringLiteral("IdEquipo"), idEquipo)
        .integer(QStringLiteral("IdCaja"), qint64(Funciones::ANumero(idCaja)))
        .integer(QStringLiteral("IdPos"), idPos)
        .text(QStringLiteral("Estado"), estado(activo))
        .text(QStringLiteral("IdUsuario"), usuario);
}

db::Statement BorrarEquipo(const QString& idEquipo, const QString& usuario)
{
    return set("06").text(QStringLiteral("IdEquipo"), idEquipo).text(QStringLiteral("IdUsuario"), usuario);
}

db::Statement Cajas()
{
    return db::Statement::opcion(QStringLiteral("xopGetCajas"), QStringLiteral("34"));
}

ui::DatosAuditoria Auditoria(const db::RecordSet& rs)
{
    // A Null date is caught before formatting and becomes empty text. The lambda reads the row rs
    // stands on, so Auditoria must be called before the record set moves on.
    const auto fecha = [&rs](const char* campo) {
        const db::Field f = rs.field(QLatin1String(campo));
        return f.isNull() ? QString() : print::format(f.toDateTime(), QStringLiteral("dd-MMM-yyyy HH:MM:SS AMPM"));
    };
    return {rs.text(QStringLiteral("IdUsuarioCrea")), fecha("FechaCrea"), rs.text(QStringLiteral("IdUsuarioModifica")),
            fecha("FechaModifica")};
}

std::optional<std::vector<PuntoVenta>> ListarDefiniciones(shell::Llamadas& db)
{
    db::RecordSet rs;
    // A failed read gives nullopt, while a catalog without definitions gives an empty vector, so
    // callers can tell the two apart.
    if (!db.consultar(Definiciones(), rs)) return std::nullopt;
    std::vector<PuntoVenta> out;
    for (; !rs.eof(); rs.next())
        out.push_back({rs.field(QStringLiteral("IdPos")).toInt(), rs.text(QStringLiteral("Descripcion")), rs.text(QStringLiteral("Tipo")),
                       rs.text(QStringLiteral("Estado"))});
    return out;
}

bool QuitarDefinicion(shell::Llamadas& db, qint64 idPos, const QString& usuario)
{
    // False covers both a declined question and a refused delete; the caller cannot tell which
    // happened.
    if (!Funciones::Preguntar(QStringLiteral("Desea eliminar el registro seleccionado?"), QStringLiteral("Eliminar?"))) return false;
    return db.grabar(BorrarDefinicion(idPos, usuario));
}

std::optional<DefinicionLeida> LeerDefinicion(shell::Llamadas& db, qint64 idPos)
{
    db::RecordSet rs;
    // The eof test comes before any field is read, so an id that no longer exists gives nullopt,
    // just like a failed read.
    if (!db.consultar(Definicion(idPos), rs) || rs.eof()) return std::nullopt;
    // Only an exact "A" or "S" counts as true; any other text, empty included, reads as false.
    return DefinicionLeida{rs.text(QStringLiteral("Descripcion")), rs.text(QStringLiteral("Tipo")), rs.field(QStringLiteral("Aumento")).toDecimal(),
                           rs.text(QStringLiteral("Estado")) == QLatin1String("A"), rs.text(QStringLiteral("Negativos")) == QLatin1String("S"),
                           Auditoria(rs)};
}

bool GuardarDefinicion(shell::Llamadas& db, bool nuevo, qint64 idPos, const QString& descripcion, const QString& tipo, bool negativos,
                       const QString& aumento, bool activo, const QString& usuario)
{
    // The check runs before the statement is built, so a short description shows its message and
    // nothing reaches the server.
    if (const auto aviso = RevisarDefinicion(descripcion)) {
        Funciones::MostrarError(*aviso);
        return false;
    }
    return db.grabar(GrabarDefinicion(nuevo, idPos, descripcion, tipo, negativos, aumento, activo, usuario));
}

std::optional<std::vector<Terminal>> ListarEquipos(shell::Llamadas& db, qint64 idPos)
{
    db::RecordSet rs;
    if (!db.consultar(Equipos(idPos), rs)) return std::nullopt;
    std::vector<Terminal> out;
    for (; !rs.eof(); rs.next())
        out.push_back({rs.text(QStringLiteral("IdEquipo")), rs.text(QStringLiteral("Caja")), rs.text(QStringLiteral("Estado"))});
    return out;
}

bool QuitarEquipo(shell::Llamadas& db, const QString& idEquipo, const QString& usuario)
{
    if (!Funciones::Preguntar(QStringLiteral("Desea eliminar el registro seleccionado"), QStringLiteral("Eliminar?"))) return false;
    // Unlike QuitarDefinicion, true here means only that the user agreed, so the caller should
    // list the terminals again to learn the outcome.
    db.grabar(BorrarEquipo(idEquipo, usuario));
    return true;
}

std::optional<TerminalLeida> LeerEquipo(shell::Llamadas& db, const QString& idEquipo)
{
    db::RecordSet rs;
    if (!db.consultar(Equipo(idEquipo), rs) || rs.eof()) return std::nullopt;
    // The cash box comes back as both its code and its text; GrabarEquipo needs only the code.
    return TerminalLeida{rs.text(QStringLiteral("IdCaja")), rs.text(QStringLiteral("Caja")), rs.text(QStringLiteral("Estado")) == QLatin1String("A"),
                         Auditoria(rs)};
}

bool GuardarEquipo(shell::Llamadas& db, bool nuevo, const QString& idEquipo, const QString& idCaja, qint64 idPos, bool activo,
                   const QString& usuario)
{
    return db.grabar(GrabarEquipo(nuevo, idEquipo, idCaja, idPos, activo, usuario));
}

}  // namespace frmCat_POSLogica

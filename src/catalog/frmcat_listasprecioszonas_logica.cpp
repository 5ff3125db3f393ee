/*
 * Builds the statements for price regions, their family increments and their order series, and
 * runs them through `shell::Llamadas` for the windows. The first half only composes statements and
 * converts values; the second half executes them, copies rows into plain structs and shows the
 * prompts and messages. Increments are held as fractions (0.05) but typed and sent as percentages
 * (5), so each crossing between the two multiplies or divides by 100. The readers return nothing
 * on a failed query, which keeps failure distinct from an empty list.
 */
#include "catalog/frmcat_listasprecioszonas_logica.h"

#include "catalog/comun.h"
#include "print/format.h"
#include "shell/llamadas.h"
#include "ui/messages.h"

namespace frmCat_ListasPreciosZonasLogica {

namespace {

db::Statement get(const char* selector) { return db::Statement::opcion(QStringLiteral("xopGetListasPreciosZonas"), QLatin1String(selector)); }
db::Statement set(const char* selector) { return db::Statement::opcion(QStringLiteral("xopSetListasPreciosZonas"), QLatin1String(selector)); }

// A number without the zeros after its point: 5.000000 is "5", 7.500000 "7.5".
QString sinCeros(const base::Decimal& d)
{
    QString t = d.texto();
    // Only zeros after a point may go: without this test "100" would be cut down to "1".
    if (t.contains(u'.')) {
        while (t.endsWith(u'0')) t.chop(1);
        if (t.endsWith(u'.')) t.chop(1);
    }
    // Trimming can leave a bare signed zero, as "-0.00" becomes "-0." and then "-0".
    return t == u"-0" ? QStringLiteral("0") : t;
}

}  // namespace

db::Statement Regiones() { return get("01"); }
db::Statement UnaRegion(qint64 idZona) { return get("02").integer(QStringLiteral("IdZona"), idZona); }
db::Statement Familias(qint64 idZona) { return get("03").integer(QStringLiteral("IdZona"), idZona); }
db::Statement Series(qint64 idZona) { return get("04").integer(QStringLiteral("IdZona"), idZona); }

// Stops at the first failure, code before name, so one message and one focus field come back.
// Lengths are taken without surrounding spaces: " AB " counts as 2 and is refused.
std::optional<Aviso> Revisar(const Region& r)
{
    // The messages ask for more than 3 and 5 characters; the rule they guard accepts exactly 3 and 5.
    if (r.codigo.trimmed().size() <= 2) return Aviso{QStringLiteral("El codigo de la region debe ser mayor a 3 caracteres"), Campo::Codigo};
    if (r.nombre.trimmed().size() < 5) return Aviso{QStringLiteral("El nombre de la region debe ser mayor a 5 caracteres"), Campo::Nombre};
    return std::nullopt;
}

db::Statement Grabar(bool nuevo, qint64 idZona, const Region& r, const QString& usuario)
{
    db::Statement s = set(nuevo ? "01" : "02");
    // A new region has no number yet, so the parameter is sent only with selector "02".
    if (!nuevo) s.integer(QStringLiteral("IdZona"), idZona);
    return s.text(QStringLiteral("CodigoZona"), r.codigo)
        .text(QStringLiteral("NombreZona"), r.nombre)
        .text(QStringLiteral("Descripcion"), r.descripcion)
        .text(QStringLiteral("Estado"), r.activa ? QStringLiteral("A") : QStringLiteral("I"))
        .text(QStringLiteral("IdUsuario"), usuario);
}

QString Propuesto(const base::Decimal& fraccion) { return sinCeros(fraccion * base::Decimal(100)); }

// Cancelling, unreadable text and zero all give the same empty result, so callers cannot tell them
// apart and show one message for the three. The sign is not checked here.
std::optional<base::Decimal> Porcentaje(const std::optional<QString>& respuesta)
{
    if (!respuesta) return std::nullopt;
    const auto v = base::Decimal::leer(*respuesta);
    if (!v || v->esCero()) return std::nullopt;
    return v;
}

QString TextoIncremento(const base::Decimal& fraccion)
{
    // Rounding comes before the zeros are dropped: 0.05 gives 5.00, then "5%".
    return sinCeros((fraccion * base::Decimal(100)).redondeado(2)) + u'%';
}

// An invalid date becomes empty text; `PedirIncremento` relies on this when the server's time
// cannot be read.
QString TextoFecha(const QDateTime& fecha) { return fecha.isValid() ? print::format(fecha, QStringLiteral("dd-MMM-yyyy HH:MM:SS")) : QString(); }

// `porcentaje` goes as typed, 5 for 5%, not as the fraction that `LeerFamilias` reads back. The
// family code arrives as text from the picker, and `toLongLong` turns text that is not a number
// into 0.
db::Statement AgregarFamilia(qint64 idZona, const QString& idFamilia, const base::Decimal& porcentaje, const QString& usuario)
{
    return set("03")
        .integer(QStringLiteral("IdZona"), idZona)
        .integer(QStringLiteral("IdFamilia"), idFamilia.toLongLong())
        .decimal(QStringLiteral("Incremento"), porcentaje)
        .text(QStringLiteral("IdUsuario"), usuario);
}

// `idTabla` identifies the family's row within a region, not the family itself, so no region
// number is needed.
db::Statement CambiarIncremento(qint64 idTabla, const base::Decimal& porcentaje, const QString& usuario)
{
    return set("04")
        .integer(QStringLiteral("IdTabla"), idTabla)
        .text(QStringLiteral("IdUsuario"), usuario)
        .decimal(QStringLiteral("Incremento"), porcentaje);
}

db::Statement QuitarFamilia(qint64 idTabla, const QString& usuario)
{
    return set("05").integer(QStringLiteral("IdTabla"), idTabla).text(QStringLiteral("IdUsuario"), usuario);
}

db::Statement AgregarSerie(qint64 idZona, const QString& serie, const QString& usuario)
{
    return set("06").integer(QStringLiteral("IdZona"), idZona).text(QStringLiteral("Serie"), serie).text(QStringLiteral("IdUsuario"), usuario);
}

db::Statement QuitarSerie(qint64 idTabla, const QString& usuario)
{
    return set("07").integer(QStringLiteral("IdTabla"), idTabla).text(QStringLiteral("IdUsuario"), usuario);
}

db::Statement BuscarFamilias(const QString& texto)
{
    return db::Statement::opcion(QStringLiteral("xopGetFamilias"), QStringLiteral("06"))
        .text(QStringLiteral("Consulta"), texto.isEmpty() ? QStringLiteral("%%") : texto);
}

db::Statement BuscarSeries(const QString& texto)
{
    // An empty search gives "%%" here too, the same value the family search sends.
    return db::Statement::opcion(QStringLiteral("xopGetSeriesPedidos"), QStringLiteral("01"))
        .text(QStringLiteral("Consulta"), u'%' + texto + u'%');
}

}  // namespace frmCat_ListasPreciosZonasLogica

namespace frmCat_ListasPreciosZonasLogica {

std::optional<std::vector<RegionFila>> LeerRegiones(shell::Llamadas& db)
{
    db::RecordSet rs;
    if (!db.consultar(Regiones(), rs)) return std::nullopt;
    std::vector<RegionFila> filas;
    // The braces fill `RegionFila` by position, so this order must follow the struct's fields; two
    // swapped texts would still compile.
    for (; !rs.eof(); rs.next())
        filas.push_back({rs.field(QStringLiteral("IdZona")).toInt(), rs.text(QStringLiteral("IdZona")), rs.text(QStringLiteral("CodigoZona")),
                         rs.text(QStringLiteral("NombreZona")), rs.text(QStringLiteral("Descripcion")), rs.text(QStringLiteral("Estado"))});
    return filas;
}

std::optional<RegionDatos> LeerRegion(shell::Llamadas& db, qint64 idZona)
{
    db::RecordSet rs;
    // A region that no longer exists is treated like a failed read.
    if (!db.consultar(UnaRegion(idZona), rs) || rs.eof()) return std::nullopt;
    RegionDatos d;
    d.region.codigo = rs.text(QStringLiteral("CodigoZona"));
    d.region.nombre = rs.text(QStringLiteral("NombreZona"));
    d.region.descripcion = rs.text(QStringLiteral("Descripcion"));
    // Any state other than "A" loads as inactive, and saving the form then writes "I".
    d.region.activa = rs.text(QStringLiteral("Estado")) == u"A";
    d.auditoria = catalog::LeerAuditoria(rs);
    return d;
}

Guardado GrabarRegion(shell::Llamadas& db, bool nuevo, qint64 idZona, const Region& r, const QString& usuario)
{
    // Nothing is sent while a check fails. The caller tells the two failures apart by `aviso`: set
    // for a failed check, empty when the write was refused.
    if (auto aviso = Revisar(r)) return {false, std::move(aviso)};
    // A refusal is shown and the form keeps what was typed.
    return {db.grabar(Grabar(nuevo, idZona, r, usuario)), std::nullopt};
}

std::optional<std::vector<FamiliaRegion>> LeerFamilias(shell::Llamadas& db, qint64 idZona)
{
    db::RecordSet rs;
    if (!db.consultar(Familias(idZona), rs)) return std::nullopt;
    std::vector<FamiliaRegion> filas;
    for (; !rs.eof(); rs.next())
        filas.push_back({rs.field(QStringLiteral("IdTabla")).toInt(), rs.text(QStringLiteral("IdTabla")), rs.text(QStringLiteral("IdFamilia")),
                         rs.text(QStringLiteral("Descripcion")), rs.field(QStringLiteral("Incremento")).toDecimal(),
                         rs.text(QStringLiteral("IdUsuario")), TextoFecha(rs.field(QStringLiteral("Fecha")).toDateTime())});
    return filas;
}

std::optional<Incremento> PedirIncremento(shell::Llamadas& db, qint64 idTabla, const base::Decimal& fraccion, const QString& usuario)
{
    const auto porcentaje =
        Porcentaje(Funciones::PedirTexto(QStringLiteral("Incremento"), QStringLiteral("Ingrese porcentaje de incremento"), Propuesto(fraccion)));
    if (!porcentaje) {
        Funciones::MostrarError(kMontoInvalido());
        return std::nullopt;
    }
    if (!db.grabar(CambiarIncremento(idTabla, *porcentaje, usuario))) return std::nullopt;
    db::RecordSet hora;
    // Runs after the write has succeeded, so a failure here only leaves the date blank and the new
    // increment is still returned. The `eof` test must come before the field is read.
    const QDateTime ahora = db.consultar(db::Statement::sql(QStringLiteral("SELECT localtimestamp AS \"FECHA\"")), hora) && !hora.eof()
                                ? hora.field(QStringLiteral("FECHA")).toDateTime()
                                : QDateTime();
    // Back to a fraction with 6 decimals, the form that `TextoIncremento` and the next `Propuesto`
    // expect.
    return Incremento{porcentaje->dividido(base::Decimal(100), 6), TextoFecha(ahora)};
}

std::optional<std::vector<SerieRegion>> LeerSeries(shell::Llamadas& db, qint64 idZona)
{
    db::RecordSet rs;
    if (!db.consultar(Series(idZona), rs)) return std::nullopt;
    std::vector<SerieRegion> filas;
    for (; !rs.eof(); rs.next())
        filas.push_back({rs.field(QStringLiteral("IdTabla")).toInt(), rs.text(QStringLiteral("IdTabla")), rs.text(QStringLiteral("Serie")),
                         rs.text(QStringLiteral("Descripcion")), rs.text(QStringLiteral("IdUsuario")),
                         TextoFecha(rs.field(QStringLiteral("Fecha")).toDateTime())});
    return filas;
}

namespace {

// The result tells whether the user agreed, not whether the row was deleted: a refused write still
// returns true, and reading the list again shows what remains. The statement is already built when
// the question appears but is sent only on yes.
bool eliminar(shell::Llamadas& db, const QString& pregunta, const db::Statement& s)
{
    if (ui::messages().box(QStringLiteral("Eliminar?"), pregunta, ui::Icon::Question, ui::Buttons::YesNo) != ui::Answer::Yes) return false;
    db.grabar(s);
    return true;
}

}  // namespace

bool EliminarFamilia(shell::Llamadas& db, qint64 idTabla, const QString& usuario)
{
    return eliminar(db, QStringLiteral("Desea eliminar la familia seleccionada"), QuitarFamilia(idTabla, usuario));
}

bool EliminarSerie(shell::Llamadas& db, qint64 idTabla, const QString& usuario)
{
    return eliminar(db, QStringLiteral("Desea eliminar la serie seleccionada"), QuitarSerie(idTabla, usuario));
}

// `familias` selects both the query and the columns read from it, so the two choices must stay in
// step. Families carry no type, and every row starts unticked.
std::optional<std::vector<Candidato>> Candidatos(shell::Llamadas& db, bool familias, const QString& texto)
{
    db::RecordSet rs;
    if (!db.consultar(familias ? BuscarFamilias(texto) : BuscarSeries(texto), rs)) return std::nullopt;
    std::vector<Candidato> filas;
    for (; !rs.eof(); rs.next()) {
        if (familias)
            filas.push_back({rs.text(QStringLiteral("IdFamilia")), rs.text(QStringLiteral("Descripcion")), QString()});
        else
            filas.push_back({rs.text(QStringLiteral("Serie")), rs.text(QStringLiteral("Descripcion")), rs.text(QStringLiteral("Tipo"))});
    }
    return filas;
}

bool AgregarElegidos(shell::Llamadas& db, bool familias, qint64 idZona, const QStringList& codigos, const QString& incremento,
                     const QString& usuario)
{
    // Stays empty for series; it is dereferenced below only when `familias` is true, after the
    // check has passed.
    std::optional<base::Decimal> porcentaje;
    if (familias) {
        porcentaje = Porcentaje(incremento);
        if (!porcentaje) {
            Funciones::MostrarError(kSinIncremento());
            return false;
        }
    } else {
        // A notice with only an Ok button: the series are added once it is closed.
        ui::messages().box(QStringLiteral("Series Pedidos"), kAvisoSeries(), ui::Icon::Information, ui::Buttons::Ok);
    }
    // One group: a refusal is shown once and stops the rest.
    const auto sesion = db.grupo();
    // Without a session nothing has been sent, and false keeps the picker open with its ticks.
    if (!sesion) return false;
    for (const QString& codigo : codigos) {
        const db::Statement s = familias ? AgregarFamilia(idZona, codigo, *porcentaje, usuario) : AgregarSerie(idZona, codigo, usuario);
        // With codes A, B and C, a refusal of B means C is never sent. The function still returns
        // true, so the picker closes after a partial run, as it does when no code was ticked.
        if (!sesion->grabar(s)) break;
    }
    return true;
}

}  // namespace frmCat_ListasPreciosZonasLogica

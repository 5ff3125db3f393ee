/*
 * Builds the database statements for sellers, their goals and their commission rates, runs them
 * and turns the answers into rows and records for the windows. The functions that return a
 * db::Statement only describe a call; those that take a shell::Llamadas send it, so no connection
 * is kept here. Reads return nothing on failure, which differs from an empty list. Saves check the
 * input first, so a refused value never reaches the database, and report the outcome as a bool
 * after showing any refusal.
 */
#include "customers/frmcat_vendedores_logica.h"

#include "base/texto.h"
#include "customers/comun.h"
#include "db/respuesta.h"
#include "print/format.h"
#include "shell/llamadas.h"
#include "ui/messages.h"

#include <QTime>

namespace frmCat_VendedoresLogica {

namespace {

// The option picks the operation, and the same letter means different things in get and set: B
// searches here but changes a seller in set, and L reads one rate here but deletes it there. Using
// the wrong helper therefore runs another operation.
db::Statement get(const char* opcion)
{
    return db::Statement::opcion(QStringLiteral("xopGetVendedores"), QLatin1String(opcion));
}

db::Statement set(const char* opcion)
{
    return db::Statement::opcion(QStringLiteral("xopSetVendedores"), QLatin1String(opcion));
}

// Ids and years come from the windows as text, while some parameters are sent as integers.
qint64 numero(const QString& codigo)
{
    return qint64(Funciones::ANumero(codigo));
}

// Shows the warnings from Revisar as well as the texts sent back by the server.
void errorServidor(const QString& texto)
{
    Funciones::Mensaje(texto, QStringLiteral("ERROR"), ui::Icon::Information);
}

}  // namespace

db::Statement Buscar(const QString& consulta)
{
    // The catalog lists inactive sellers too; the look-ups that share 'B' offer only active ones.
    return get("B").text(QStringLiteral("CONSULTA"), consulta).integer(QStringLiteral("Inactivos"), 1);
}

db::Statement Leer(const QString& idVendedor)
{
    return get("04").text(QStringLiteral("IDVENDEDOR"), idVendedor);
}

// Option A creates and B changes; both send the same full set of fields, so a change writes every
// one of them. Estado is sent as A or I, the letters that EstaActivo reads back.
db::Statement Grabar(bool nuevo, const Vendedor& v)
{
    return set(nuevo ? "A" : "B")
        .text(QStringLiteral("IDVENDEDOR"), v.idVendedor)
        .text(QStringLiteral("NOMBRE"), v.nombre)
        .text(QStringLiteral("EMAIL"), v.email)
        .text(QStringLiteral("TELEFONOS"), v.telefonos)
        .text(QStringLiteral("MOVIL"), v.movil)
        .text(QStringLiteral("TELCASA"), v.telCasa)
        .text(QStringLiteral("Estado"), v.activo ? QStringLiteral("A") : QStringLiteral("I"))
        .integer(QStringLiteral("IdSegmentoVTA"), numero(v.idSegmento))
        .integer(QStringLiteral("IdCanalVTA"), numero(v.idCanal));
}

db::Statement Eliminar(const QString& idVendedor)
{
    return set("E").text(QStringLiteral("IDVENDEDOR"), idVendedor);
}

// Returns the first problem found, or nothing when the seller can be sent. The name needs at least
// 7 characters after trimming: ANA PAZ has 7 and passes, ANA PA has 6 and is refused. Trimming
// serves only the test; Grabar sends the text as typed.
std::optional<QString> Revisar(const Vendedor& v)
{
    if (v.idVendedor.trimmed().isEmpty()) return QStringLiteral("INGRESE UN CODIGO VALIDO");
    if (v.nombre.trimmed().size() <= 6) return QStringLiteral("INGRESE UN NOMBRE VALIDO");
    return std::nullopt;
}

bool EstaActivo(const QString& estado)
{
    return estado != QLatin1String("I");
}

db::Statement Anios(const QString& idVendedor)
{
    return get("01").text(QStringLiteral("IdVendedor"), idVendedor);
}

// The year is sent as an integer here but as text in GrabarMeta, so the two calls cannot share one
// way of building the parameter.
db::Statement Metas(const QString& anio, const QString& idVendedor)
{
    return get("02").integer(QStringLiteral("Año"), numero(anio)).text(QStringLiteral("IdVendedor"), idVendedor);
}

db::Statement GrabarMeta(const QString& idVendedor, const QString& mes, const QString& anio, const base::Decimal& meta,
                         const QString& tabla, const QString& usuario)
{
    return set("01")
        .text(QStringLiteral("IdVendedor"), idVendedor)
        .integer(QStringLiteral("Mes"), numero(mes))
        .text(QStringLiteral("Año"), anio)
        .decimal(QStringLiteral("Meta"), meta)
        .text(QStringLiteral("Tabla"), tabla)
        .text(QStringLiteral("IdUsuario"), usuario);
}

// The user goes with the id, while EliminarComision sends the id alone.
db::Statement EliminarMeta(qint64 idMeta, const QString& usuario)
{
    return set("M").integer(QStringLiteral("IdMeta"), idMeta).text(QStringLiteral("IdUsuario"), usuario);
}

// The quoted aliases fix the letter case in which the column names come back.
db::Statement Meses()
{
    return db::Statement::sql(QStringLiteral("SELECT idmes AS \"IDMES\", largoesp AS \"LARGOESP\" FROM meses ORDER BY idmes"));
}

// The table holds a row for each band, so DISTINCT is needed to list a name once.
db::Statement TablasMedicion()
{
    return db::Statement::sql(QStringLiteral("SELECT DISTINCT tabla AS \"TABLA\" FROM ventascomisionestablas ORDER BY tabla"));
}

// Checks run in the order of the parameters and stop at the first problem. The year is tested by
// its length alone: 2024 has 4 characters and passes, 24 has 2 and is refused. A goal of zero or
// less is refused too.
std::optional<QString> RevisarMeta(const QString& mes, const QString& anio, const QString& meta, const QString& tabla)
{
    if (mes.isEmpty()) return QStringLiteral("Seleccione un mes");
    if (anio.trimmed().size() <= 3) return QStringLiteral("Ingrese el año con 4 digitos");
    if (Funciones::ADecimal(meta).signo() <= 0) return QStringLiteral("Ingrese una Meta VALIDA");
    if (tabla.isEmpty()) return QStringLiteral("Seleccione una tabla de medición");
    return std::nullopt;
}

db::Statement Comisiones(const QString& idVendedor)
{
    return get("K").text(QStringLiteral("IdVendedor"), idVendedor);
}

db::Statement Comision(qint64 idTabla)
{
    return get("L").integer(QStringLiteral("IdTabla"), idTabla);
}

// Option J creates a rate and K changes one. The end date is sent with the time 23:59 so that the
// last day belongs to the range: a rate up to 31 January ends on 31 January at 23:59, not at
// midnight when that day begins. For a new rate the id sent is 0, whatever idTabla holds.
db::Statement GrabarComision(bool nuevo, const QDate& desde, const QDate& hasta, const QString& usuario,
                             const QString& idVendedor, qint64 idTabla, const base::Decimal& comision,
                             const QString& idCliente)
{
    return set(nuevo ? "J" : "K")
        .date(QStringLiteral("Desde"), desde)
        .dateTime(QStringLiteral("Hasta"), QDateTime(hasta, QTime(23, 59)))
        .text(QStringLiteral("IdUsuario"), usuario)
        .text(QStringLiteral("IdVendedor"), idVendedor)
        .integer(QStringLiteral("IdTabla"), nuevo ? 0 : idTabla)
        .decimal(QStringLiteral("Comision"), comision)
        .text(QStringLiteral("IdCliente"), idCliente);
}

db::Statement EliminarComision(qint64 idTabla)
{
    return set("L").integer(QStringLiteral("IdTabla"), idTabla);
}

// Text for the grid, so 2.5 reads as 2.50 %. LeerComision formats the number without the sign.
QString TextoComision(const base::Decimal& comision)
{
    return print::format(comision, QStringLiteral("##,##0.00")) + QStringLiteral(" %");
}

// Zero is refused as well as negative values, since signo() must be above 0.
std::optional<QString> RevisarComision(const QString& comision)
{
    if (Funciones::ADecimal(comision).signo() <= 0) return QStringLiteral("La Comision debe ser Mayor a CERO");
    return std::nullopt;
}

std::optional<std::vector<FilaVendedor>> Listar(shell::Llamadas& db, const QString& consulta)
{
    db::RecordSet rs;
    // Only a failed call returns nothing; a search without matches goes on and returns an empty
    // vector.
    if (!db.consultar(Buscar(consulta), rs)) return std::nullopt;
    std::vector<FilaVendedor> filas;
    for (; !rs.eof(); rs.next())
        filas.push_back({rs.text(QStringLiteral("IdVendedor")), rs.text(QStringLiteral("Nombre")), rs.text(QStringLiteral("Estado"))});
    return filas;
}

bool Quitar(shell::Llamadas& db, const QString& idVendedor)
{
    db::RecordSet rs;
    if (!db.consultar(Eliminar(idVendedor), rs)) return false;
    const db::Respuesta r = db::leerRespuesta(rs);
    // Success needs both an answer and code 0; a call that ran but brought no answer counts as
    // refused.
    if (r.presente && r.codigo == 0) return true;
    errorServidor(r.descripcion);
    return false;
}

std::optional<Datos> LeerVendedor(shell::Llamadas& db, const QString& idVendedor)
{
    db::RecordSet rs;
    // A missing row gives the same result as a failed read, so the caller cannot tell them apart.
    if (!db.consultar(Leer(idVendedor), rs) || rs.eof()) return std::nullopt;
    // An id of 0 in the record means none and becomes blank, so that the combos do not treat it as
    // a real entry. The lambda reads the current row of rs and must run before rs moves or goes
    // away.
    const auto codigoDe = [&rs](const char* campo) {
        const QString c = rs.text(QLatin1String(campo));
        return c == QLatin1String("0") ? QString() : c;
    };
    Datos d;
    // The code is the one the caller asked for, not one read from the row.
    d.v.idVendedor = idVendedor;
    d.v.nombre = rs.text(QStringLiteral("Nombre"));
    d.v.telefonos = rs.text(QStringLiteral("Telefonos"));
    d.v.email = rs.text(QStringLiteral("eMail"));
    d.v.movil = rs.text(QStringLiteral("MOVIL"));
    d.v.telCasa = rs.text(QStringLiteral("TELCASA"));
    d.v.activo = EstaActivo(rs.text(QStringLiteral("Estado")));
    d.v.idSegmento = codigoDe("IdSegmentoVTA");
    d.v.idCanal = codigoDe("IdCanalVTA");
    d.segmento = rs.text(QStringLiteral("SegmentoVenta"));
    d.canal = rs.text(QStringLiteral("CanalVenta"));
    return d;
}

bool Guardar(shell::Llamadas& db, bool nuevo, const Vendedor& v)
{
    // The check comes before any call, so a seller with a blank code or a short name is never
    // sent.
    if (const auto aviso = Revisar(v)) {
        errorServidor(*aviso);
        return false;
    }
    db::RecordSet rs;
    if (!db.consultar(Grabar(nuevo, v), rs)) return false;
    const db::Respuesta r = db::leerRespuesta(rs);
    if (r.presente && r.codigo == 0) return true;
    // When the server gives no description, rechazo() supplies the text of the message.
    errorServidor(r.descripcion.isEmpty() ? r.rechazo() : r.descripcion);
    return false;
}

std::optional<std::vector<FilaComision>> ListarComisiones(shell::Llamadas& db, const QString& idVendedor)
{
    db::RecordSet rs;
    if (!db.consultar(Comisiones(idVendedor), rs)) return std::nullopt;
    const QString dia = QStringLiteral("dd-MMM-yyyy");
    std::vector<FilaComision> filas;
    // The values must follow the field order of FilaComision. Dates, rate, client and user are all
    // text by now, so two of them swapped would still compile and simply appear under the wrong
    // headings.
    for (; !rs.eof(); rs.next())
        filas.push_back({rs.field(QStringLiteral("IdTabla")).toInt(), print::format(rs.field(QStringLiteral("Desde")).toDate(), dia),
                         print::format(rs.field(QStringLiteral("Hasta")).toDate(), dia),
                         TextoComision(rs.field(QStringLiteral("Comision")).toDecimal()), rs.text(QStringLiteral("Cliente")),
                         rs.text(QStringLiteral("IdUsuario")), customers::FechaHora(rs.field(QStringLiteral("Fecha")))});
    return filas;
}

bool QuitarComision(shell::Llamadas& db, qint64 idTabla)
{
    // Answering no returns false before anything is sent, and the caller then leaves its list
    // alone.
    if (!Funciones::Preguntar(QStringLiteral("Desea eliminar el registro seleccionado?"), QStringLiteral("Eliminar"))) return false;
    db.grabar(EliminarComision(idTabla));
    // True tells the caller that the user agreed and the statement was sent; the list it reads
    // next shows what the database holds.
    return true;
}

std::optional<std::vector<FilaMeta>> ListarMetas(shell::Llamadas& db, const QString& anio, const QString& idVendedor)
{
    db::RecordSet rs;
    if (!db.consultar(Metas(anio, idVendedor), rs)) return std::nullopt;
    std::vector<FilaMeta> filas;
    // As with the rates, the order of the values is the only thing that ties them to the fields of
    // FilaMeta.
    for (; !rs.eof(); rs.next())
        filas.push_back({rs.field(QStringLiteral("IdMeta")).toInt(), rs.text(QStringLiteral("Mes")),
                         print::format(rs.field(QStringLiteral("Meta")).toDecimal(), QStringLiteral("##,##0.00")), rs.text(QStringLiteral("Tabla")),
                         rs.text(QStringLiteral("IdUsuarioCrea")), customers::FechaHora(rs.field(QStringLiteral("FechaCrea")))});
    return filas;
}

bool QuitarMeta(shell::Llamadas& db, qint64 idMeta, const QString& usuario)
{
    if (!Funciones::Preguntar(QStringLiteral("Dese eliminar la meta seleccionada?"), QStringLiteral("Eliminar?"))) return false;
    db.grabar(EliminarMeta(idMeta, usuario));
    return true;
}

bool GuardarMeta(shell::Llamadas& db, const QString& idVendedor, const QString& mes, const QString& anio, const QString& meta,
                 const QString& tabla, const QString& usuario)
{
    // RevisarMeta gets the goal as typed and converts it with ADecimal, the same conversion used
    // for the save below, so the value checked is the value sent.
    if (const auto aviso = RevisarMeta(mes, anio, meta, tabla)) {
        Funciones::MostrarError(*aviso);
        return false;
    }
    return db.grabar(GrabarMeta(idVendedor, mes, anio, Funciones::ADecimal(meta), tabla, usuario));
}

std::optional<DatosComision> LeerComision(shell::Llamadas& db, qint64 idTabla)
{
    db::RecordSet rs;
    // Nothing comes back when the rate no longer exists, just as when the read fails.
    if (!db.consultar(Comision(idTabla), rs) || rs.eof()) return std::nullopt;
    return DatosComision{rs.field(QStringLiteral("Desde")).toDate(),
                         rs.field(QStringLiteral("Hasta")).toDate(),
                         print::format(rs.field(QStringLiteral("Comision")).toDecimal(), QStringLiteral("##,##0.00")),
                         rs.text(QStringLiteral("IdUsuarioCrea")),
                         customers::FechaHora(rs.field(QStringLiteral("FechaCrea"))),
                         rs.text(QStringLiteral("IdUsuarioModifica")),
                         customers::FechaHora(rs.field(QStringLiteral("FechaModifica"))),
                         rs.text(QStringLiteral("IdCliente")),
                         rs.text(QStringLiteral("Cliente"))};
}

bool GuardarComision(shell::Llamadas& db, bool nuevo, qint64 idTabla, const QString& idVendedor, const CambioComision& c,
                     const QString& usuario)
{
    const auto titulo = QStringLiteral("Error");
    if (const auto aviso = RevisarComision(c.comision)) {
        Funciones::Mensaje(*aviso, titulo, ui::Icon::Critical);
        return false;
    }
    db::RecordSet rs;
    if (!db.consultar(GrabarComision(nuevo, c.desde, c.hasta, usuario, idVendedor, idTabla, Funciones::ADecimal(c.comision), c.idCliente), rs))
        return false;
    // An empty rechazo() is the sign of success here, where Guardar and Quitar look at the code of
    // the answer. The text is copied because the answer itself is a temporary.
    const QString rechazo = db::leerRespuesta(rs).rechazo();
    if (rechazo.isEmpty()) return true;
    Funciones::Mensaje(rechazo, titulo, ui::Icon::Critical);
    return false;
}

// Sorting by table and then by lower limit keeps the bands of one table together and in rising
// order.
db::Statement Bandas()
{
    return db::Statement::sql(QStringLiteral(
        "SELECT tabla AS \"Tabla\", metadesde AS \"MetaDesde\", metahasta AS \"MetaHasta\", margen AS \"Margen\", "
        "margenmayor AS \"MargenMayor\", margenmenorigual AS \"MargenMenorIgual\" "
        "FROM ventascomisionestablas ORDER BY tabla, metadesde"));
}

// Limits and margins stay as decimals, unlike the formatted text of the grid rows, so callers can
// compare and calculate with them. Five decimals follow one another, so their order must match the
// fields of Banda.
std::optional<std::vector<Banda>> LeerBandas(shell::Llamadas& db)
{
    db::RecordSet rs;
    if (!db.consultar(Bandas(), rs)) return std::nullopt;
    std::vector<Banda> filas;
    for (; !rs.eof(); rs.next())
        filas.push_back({rs.text(QStringLiteral("Tabla")), rs.field(QStringLiteral("MetaDesde")).toDecimal(),
                         rs.field(QStringLiteral("MetaHasta")).toDecimal(), rs.field(QStringLiteral("Margen")).toDecimal(),
                         rs.field(QStringLiteral("MargenMayor")).toDecimal(), rs.field(QStringLiteral("MargenMenorIgual")).toDecimal()});
    return filas;
}

}  // namespace frmCat_VendedoresLogica

/*
 * Supplies the rules and the database traffic behind the customer information panes, without
 * touching their widgets. The Sentencia functions only build statements; the functions that take a
 * shell::Llamadas run them and copy the rows into plain structures. Readers that return an
 * optional give nullopt when the query fails, and those that return a vector give an empty one
 * when there are simply no rows. Writers return false when a check, the user or the database stops
 * them, and checks come before the write. Dates and some amounts leave here as display text, while
 * ids are kept for later calls.
 */
#include "customers/frminfo_logica.h"

#include "base/decimal.h"
#include "base/fechas.h"
#include "db/respuesta.h"
#include "print/format.h"
#include "shell/llamadas.h"
#include "ui/messages.h"

namespace customers::info {

// The position in this table is the index used by the functions below, 0 for a to 11 for l, so
// reordering it also changes what index 4 or 11 means in EntradaVisible. The final flag tells
// whether the entry is open to the counter customer: a, b, c and h are.
const std::array<Entrada, 12> kEntradas{{
    {'a', "a.-  Saldo por Antigüedad", true},
    {'b', "b.-  Compras Recientes", true},
    {'c', "c.-  Productos más comprados", true},
    {'d', "d.-  Productos que puede comprar", false},
    {'e', "e.-  Muestras entregadas", false},
    {'f', "f.-  Notas del Cliente", false},
    {'g', "g.-  Cheques Rechazados", false},
    {'h', "h.-  Consulta de Facturas", true},
    {'i', "i.-  Llamadas Telemarketing", false},
    {'j', "j.-  Programacion de Ventas Especiales", false},
    {'k', "k.-  Instrucciones de Despacho", false},
    {'l', "l.-  Datos Generales", false},
}};

// Accepts exactly one lowercase character from a to h: "c" gives 2, while "C", "i", an empty text
// or "ab" give -1. The entries from i to l therefore have no key here.
int EntradaDeTecla(const QString& texto)
{
    if (texto.size() != 1) return -1;
    const QChar c = texto.front();
    if (c < QLatin1Char('a') || c > QLatin1Char('h')) return -1;
    return c.unicode() - 'a';
}

bool EntradaDisponible(int indice, const QString& idCliente)
{
    // The range is tested before the table is indexed, so the -1 from EntradaDeTecla can be passed
    // straight in and is refused.
    if (indice < 0 || indice >= int(kEntradas.size())) return false;
    // An ordinary customer has every entry; the counter customer has only the flagged ones. Index
    // 3 is thus refused for kMostrador and accepted for anyone else, and index 7 is accepted for
    // both.
    return idCliente != kMostrador || kEntradas[size_t(indice)].mostrador;
}

// Installation 23 goes without entries e and l (4 and 11); elsewhere all are visible. The index is
// not range-checked here, unlike in EntradaDisponible.
bool EntradaVisible(int indice, int instalacion) { return instalacion != 23 || (indice != 4 && indice != 11); }

QString SinValidacion() { return QStringLiteral("No fue posible validar el acceso a la informacion del cliente"); }

db::Statement SentenciaAcceso(const QString& idUsuario, const QString& idCliente)
{
    return db::Statement::opcion(QStringLiteral("xopGetInfo"), QStringLiteral("01"))
        .text(QStringLiteral("IdUsuario"), idUsuario)
        .text(QStringLiteral("IdCliente"), idCliente);
}

namespace {

// Common start of the reads that differ only in selector and extra parameters. The selectors are
// not the letters of the window's entries: entry d reads with A, entry c with B and entry h with
// D.
db::Statement info(const char* selector, const QString& idCliente)
{
    return db::Statement::procedure(QStringLiteral("xopGetInfo"), QStringLiteral("OPCION"), QLatin1String(selector))
        .text(QStringLiteral("IDCLIENTE"), idCliente);
}

}  // namespace

db::Statement SentenciaComprar(const QString& idCliente) { return info("A", idCliente); }

db::Statement SentenciaMasCompra(const QString& idCliente, int tCliente)
{
    return info("B", idCliente).integer(QStringLiteral("tCliente"), tCliente);
}

db::Statement SentenciaLlamadas(const QString& idCliente) { return info("E", idCliente); }

// The flag picks between two result sets with different column names, so whoever reads the rows
// must use the same flag that built the statement. The dates are passed on without checking their
// order.
db::Statement SentenciaCompras(bool grilla, const QString& idCliente, const QDate& del, const QDate& al, const QString& filtro,
                               int tCliente)
{
    return info(grilla ? "02" : "C", idCliente)
        .date(QStringLiteral("FDEL"), del)
        .date(QStringLiteral("FAL"), al)
        .text(QStringLiteral("Filtro"), filtro)
        .integer(QStringLiteral("tCliente"), tCliente);
}

db::Statement SentenciaFacturas(const QString& idCliente, const QDate& del, const QDate& al, int tCliente)
{
    return info("D", idCliente)
        .date(QStringLiteral("FDEL"), del)
        .date(QStringLiteral("FAL"), al)
        .integer(QStringLiteral("tCliente"), tCliente);
}

db::Statement SentenciaLeerDespacho(const QString& idCliente)
{
    return db::Statement::opcion(QStringLiteral("xopGetClientesI"), QStringLiteral("C")).text(QStringLiteral("IdCliente"), idCliente);
}

// The text goes as given, so an empty one is sent like any other and blanked instructions reach
// the database too.
db::Statement SentenciaGrabarDespacho(const QString& idCliente, const QString& despacho)
{
    return db::Statement::opcion(QStringLiteral("xopSetClientesI"), QStringLiteral("C"))
        .text(QStringLiteral("Despacho"), despacho)
        .text(QStringLiteral("IdCliente"), idCliente);
}

db::Statement SentenciaNotas(const QString& idCliente)
{
    return db::Statement::procedure(QStringLiteral("xopGetClientes"), QStringLiteral("OPCION"), QStringLiteral("F"))
        .text(QStringLiteral("IDCLIENTE"), idCliente);
}

db::Statement SentenciaAgregarNota(const QString& idCliente, const QString& usuario, const QString& nota)
{
    return db::Statement::procedure(QStringLiteral("xopSetClientes"), QStringLiteral("OPCION"), QStringLiteral("A"))
        .text(QStringLiteral("IDCLIENTE"), idCliente)
        .text(QStringLiteral("USUARIO"), usuario)
        .text(QStringLiteral("NOTA"), nota);
}

// The note is found by its own id, without the customer, and the reason for removing it travels in
// the Nota parameter.
db::Statement SentenciaEliminarNota(qint64 id, const QString& usuario, const QString& motivo)
{
    return db::Statement::opcion(QStringLiteral("xopSetClientes"), QStringLiteral("01"))
        .integer(QStringLiteral("IdTabla"), id)
        .text(QStringLiteral("Usuario"), usuario)
        .text(QStringLiteral("Nota"), motivo);
}

db::Statement SentenciaRechazados(const QString& idCliente)
{
    return db::Statement::procedure(QStringLiteral("xopGetRechazados"))
        .text(QStringLiteral("TIPO"), QStringLiteral("04"))
        .text(QStringLiteral("CLIENTE"), idCliente)
        .text(QStringLiteral("OPCION"), QStringLiteral("Z"));
}

// The procedure takes a range of customers; giving the same id at both ends narrows it to one. The
// date is the caller's choice, so this builder does not need the database.
db::Statement SentenciaAntiguedad(const QString& idCliente, const QString& moneda, const QDate& fecha)
{
    return db::Statement::procedure(QStringLiteral("xopAntiguedad"))
        .text(QStringLiteral("CLIENTE_INICIAL"), idCliente)
        .text(QStringLiteral("CLIENTE_FINAL"), idCliente)
        .text(QStringLiteral("MONEDA"), moneda)
        .text(QStringLiteral("IDREPORTE"), QStringLiteral("NA"))
        .text(QStringLiteral("Exporta"), QStringLiteral("S"))
        .text(QStringLiteral("Automatico"), QStringLiteral("S"))
        .text(QStringLiteral("REPORTE"), QStringLiteral("11"))
        .integer(QStringLiteral("JURIDICO"), 0)
        .date(QStringLiteral("FECHA"), fecha);
}

db::Statement SentenciaProgramaciones(const QString& idCliente)
{
    return db::Statement::opcion(QStringLiteral("xopGetVProgramaciones"), QStringLiteral("A")).text(QStringLiteral("IdCliente"), idCliente);
}

// The id goes as text here, while the statements that write or delete send it as an integer. Keep
// that difference in mind before sharing code between them.
db::Statement SentenciaFechasProgramacion(qint64 idProgramacion)
{
    return db::Statement::opcion(QStringLiteral("xopGetVProgramaciones"), QStringLiteral("B"))
        .text(QStringLiteral("IdProgramacionVenta"), QString::number(idProgramacion));
}

db::Statement SentenciaCandidatos(const QString& consulta)
{
    return db::Statement::opcion(QStringLiteral("xopGetArt"), QStringLiteral("07")).text(QStringLiteral("Consulta"), consulta);
}

db::Statement SentenciaAgregarProgramacion(const QString& idArticulo, int idTipoArticulo, const QString& idCliente,
                                           const QString& idUsuario, const QString& idProveedor)
{
    return db::Statement::opcion(QStringLiteral("xopSetVProgramaciones"), QStringLiteral("A"))
        .text(QStringLiteral("IdArticulo"), idArticulo)
        .integer(QStringLiteral("IdTipoArticulo"), idTipoArticulo)
        .text(QStringLiteral("IdCliente"), idCliente)
        .text(QStringLiteral("IdUsuario"), idUsuario)
        .text(QStringLiteral("IdProveedor"), idProveedor);
}

// A quantity that cannot be read becomes zero instead of stopping the call. AgregarFechaProgramada
// runs ValidarEntrega on the same text first; any other caller has to do the same or a zero may be
// sent.
db::Statement SentenciaAgregarFecha(qint64 idProgramacion, const QDate& fecha, const QString& cantidad, const QString& idUsuario)
{
    return db::Statement::opcion(QStringLiteral("xopSetVProgramaciones"), QStringLiteral("B"))
        .integer(QStringLiteral("IdProgramacionVenta"), idProgramacion)
        .date(QStringLiteral("Fecha"), fecha)
        .decimal(QStringLiteral("Cantidad"), base::Decimal::leer(cantidad).value_or(base::Decimal()))
        .text(QStringLiteral("IdUsuario"), idUsuario);
}

db::Statement SentenciaEliminarProgramacion(qint64 idProgramacion)
{
    return db::Statement::opcion(QStringLiteral("xopSetVProgramaciones"), QStringLiteral("C"))
        .integer(QStringLiteral("IdProgramacionVenta"), idProgramacion);
}

db::Statement SentenciaEliminarFecha(qint64 idTabla)
{
    return db::Statement::opcion(QStringLiteral("xopSetVProgramaciones"), QStringLiteral("D")).integer(QStringLiteral("IdTabla"), idTabla);
}

// Blanks around the number are ignored, and anything that is not wholly an integer counts as 0: "
// 12 " gives 12, while "", "abc" and "12abc" give 0.
int NumeroMostrador(const QString& tCliente)
{
    bool ok = false;
    const int n = tCliente.trimmed().toInt(&ok);
    return ok ? n : 0;
}

// Relies on the code filling the first five characters of the item, padded with blanks: "USD
// Dolares" is cut to "USD  " and trimmed to "USD". A description that started earlier would leak
// into the code.
QString CodigoMoneda(const QString& item) { return item.left(5).trimmed(); }

// Gives a two-digit day, the first three letters of the month's name in capitals, and the year:
// with the name Marzo, 5 March 2024 becomes 05-MAR-2024. An invalid date, such as one from an
// empty column, gives an empty text.
QString Fecha(const QDate& fecha)
{
    if (!fecha.isValid()) return QString();
    return QStringLiteral("%1-%2-%3")
        .arg(fecha.day(), 2, 10, QLatin1Char('0'))
        .arg(Funciones::NombreMes(fecha.month(), false).left(3).toUpper())
        .arg(fecha.year());
}

// Any date in 1900 is shown as N/A. An invalid date has year 0 in Qt, so it falls through to Fecha
// and shows as blank, not as N/A.
QString FechaRuta(const QDate& fecha) { return fecha.year() == 1900 ? QStringLiteral("N/A") : Fecha(fecha); }

QDate PrimeroDelMes(const QDate& hoy) { return QDate(hoy.year(), hoy.month(), 1); }

// The limit is exclusive, so 10 characters are refused and 11 accepted. Blanks count, as the text
// is not trimmed.
bool NotaValida(const QString& nota) { return nota.size() > 10; }

// Also exclusive: the shortest accepted reason has 6 characters.
bool MotivoValido(const QString& motivo) { return motivo.size() > 5; }

// Returns the message to show, or an empty text when the delivery is acceptable. The date is
// judged first, so with both values wrong only the date is reported.
QString ValidarEntrega(const QDate& fecha, const QDate& hoyServidor, const QString& cantidad)
{
    // The server's own day is accepted: with 10 March on the server, 10 March passes and 9 March
    // does not. An invalid date on either side is refused as well.
    if (!fecha.isValid() || !hoyServidor.isValid() || fecha < hoyServidor) return QStringLiteral("La fecha debe ser mayor o igual a la actual");
    const auto c = base::Decimal::leer(cantidad);
    // An unreadable quantity gets the same message as zero or a negative one: "abc", "0.00" and
    // "-1" are all refused.
    if (!c || *c <= base::Decimal()) return QStringLiteral("La cantidad debe ser mayor a cero");
    return QString();
}

namespace {

QString monto(const base::Decimal& n) { return print::format(n, QStringLiteral("##,##0.00")); }

}  // namespace

// The alias is quoted so that its capitals survive in a database that folds unquoted names;
// HoyServidor reads the column as FECHA.
db::Statement SentenciaHoy()
{
    return db::Statement::sql(QStringLiteral("SELECT localtimestamp AS \"FECHA\""));
}

// No fallback to this computer's clock: a failed query, a missing row or an unreadable date all
// give nullopt, and the caller decides what to do without a date.
std::optional<QDate> HoyServidor(shell::Llamadas& db)
{
    db::RecordSet rs;
    if (!db.consultar(SentenciaHoy(), rs) || rs.eof()) return std::nullopt;
    const QDate hoy = rs.field(QStringLiteral("FECHA")).toDateTime().date();
    if (!hoy.isValid()) return std::nullopt;
    return hoy;
}

// Shows the reason for a refusal itself, so the caller only needs the result.
bool Acceso(shell::Llamadas& db, const QString& idUsuario, const QString& idCliente)
{
    db::RecordSet rs;
    // Access is denied unless the database gives a usable answer. A failed query, no row, or a row
    // without the Error column are all taken as unable to validate, not as permission. The order
    // matters, since the columns are looked at only once the query has succeeded and has a row.
    if (!db.consultar(SentenciaAcceso(idUsuario, idCliente), rs) || rs.eof() || !rs.hasColumn(QStringLiteral("Error"))) {
        Funciones::MostrarError(SinValidacion());
        return false;
    }
    const QString error = db::leerRespuesta(rs).texto;
    // An empty reply text is the one case that grants access; any other text is shown to the user
    // as it came.
    if (error.isEmpty()) return true;
    Funciones::MostrarError(error);
    return false;
}

// The pattern of the readers here: nullopt tells the caller that the query failed, an empty vector
// that it worked and found nothing. The values in braces fill the structure by position, so their
// order must follow its declaration.
std::optional<std::vector<MasComprado>> MasComprados(shell::Llamadas& db, const QString& idCliente, int tCliente)
{
    db::RecordSet rs;
    if (!db.consultar(SentenciaMasCompra(idCliente, tCliente), rs)) return std::nullopt;
    std::vector<MasComprado> filas;
    for (; !rs.eof(); rs.next())
        filas.push_back({rs.text(QStringLiteral("IDARTICULO")), rs.text(QStringLiteral("DESCRIPCION")), rs.field(QStringLiteral("TOTAL")).toDecimal(),
                         rs.text(QStringLiteral("MEDIDA"))});
    return filas;
}

std::optional<std::vector<Comprable>> Comprables(shell::Llamadas& db, const QString& idCliente)
{
    db::RecordSet rs;
    if (!db.consultar(SentenciaComprar(idCliente), rs)) return std::nullopt;
    std::vector<Comprable> filas;
    for (; !rs.eof(); rs.next()) filas.push_back({rs.text(QStringLiteral("IDARTICULO")), rs.text(QStringLiteral("DESCRIPCION"))});
    return filas;
}

std::optional<std::vector<Llamada>> LeerLlamadas(shell::Llamadas& db, const QString& idCliente)
{
    db::RecordSet rs;
    if (!db.consultar(SentenciaLlamadas(idCliente), rs)) return std::nullopt;
    std::vector<Llamada> filas;
    for (; !rs.eof(); rs.next())
        filas.push_back({rs.text(QStringLiteral("NOTAS")), print::format(rs.field(QStringLiteral("FECHA")).toDateTime(), QStringLiteral("dd-MM-yyyy hh:nn")),
                         rs.text(QStringLiteral("IDUSUARIO")), rs.text(QStringLiteral("DESCRIPCION")), rs.text(QStringLiteral("TIPO"))});
    return filas;
}

std::optional<QString> LeerDespacho(shell::Llamadas& db, const QString& idCliente)
{
    db::RecordSet rs;
    if (!db.consultar(SentenciaLeerDespacho(idCliente), rs)) return std::nullopt;
    // No row means that nothing has been written for this customer and gives an empty text. A
    // failed read gives nullopt instead, so a caller can avoid saving over instructions it never
    // managed to load.
    return rs.eof() ? QString() : rs.text(QStringLiteral("Despacho"));
}

bool GrabarDespacho(shell::Llamadas& db, const QString& idCliente, const QString& despacho)
{
    return db.grabar(SentenciaGrabarDespacho(idCliente, despacho));
}

// The constructor of frmInfo_ComprasRecientes makes this same test on its own; a change to the
// rule has to be made in both places.
bool ComprasEnGrilla(shell::Llamadas& db, int instalacion)
{
    return shell::LeerParametro(db, QStringLiteral("SAP")) == QLatin1String("S") && instalacion != 23;
}

// Fills one of the two row lists according to the flag and leaves the other empty.
std::optional<Compras> LeerCompras(shell::Llamadas& db, bool grilla, const QString& idCliente, const QDate& del, const QDate& al,
                                   const QString& filtro, int tCliente)
{
    db::RecordSet rs;
    if (!db.consultar(SentenciaCompras(grilla, idCliente, del, al, filtro, tCliente), rs)) return std::nullopt;
    Compras c;
    for (; !rs.eof(); rs.next()) {
        const auto t = [&rs](const char* campo) { return rs.text(QLatin1String(campo)); };
        const auto n = [&rs](const char* campo) { return rs.field(QLatin1String(campo)).toDecimal(); };
        // The grid rows use other column names and do not add to the total, so the loop moves on
        // before the list's columns are read. In grid mode the total keeps its initial value.
        if (grilla) {
            c.grilla.push_back({Fecha(rs.field(QStringLiteral("Fecha")).toDate()), t("IdArticulo"), t("IdPresentacion"), t("ItemCode"),
                                t("Descripcion") + QLatin1Char(' ') + t("Presentacion"), t("Proveedor"), t("Moneda"), n("Cantidad"), n("Precio"),
                                n("Total"), t("Serie"), t("Numero"), t("Sistema"), t("Tipo")});
            continue;
        }
        c.lista.push_back({t("PED_ID"), Fecha(rs.field(QStringLiteral("FECHA")).toDate()), t("IDARTICULO"), t("ARTICULO"), t("PRESENTACION"),
                           t("Proveedor"), n("CANTIDAD"), n("PRECIO"), n("TOTAL"), t("Instrucciones")});
        // Amounts stay as Decimal in the rows and in the sum, leaving the formatting to whoever
        // displays them.
        c.total = c.total + n("TOTAL");
    }
    return c;
}

std::optional<Facturas> LeerFacturas(shell::Llamadas& db, const QString& idCliente, const QDate& del, const QDate& al, int tCliente)
{
    db::RecordSet rs;
    if (!db.consultar(SentenciaFacturas(idCliente, del, al, tCliente), rs)) return std::nullopt;
    Facturas f;
    for (; !rs.eof(); rs.next()) {
        // Read once and used for both the row and the sum, so the total matches the rows returned.
        const base::Decimal total = rs.field(QStringLiteral("TOTAL")).toDecimal();
        f.filas.push_back({rs.text(QStringLiteral("SERIE")), rs.text(QStringLiteral("NUMERO")), Fecha(rs.field(QStringLiteral("FECHA")).toDate()),
                           total, rs.text(QStringLiteral("RUTA")), FechaRuta(rs.field(QStringLiteral("FECHA_RUTA")).toDate()),
                           rs.text(QStringLiteral("PILOTO")), rs.text(QStringLiteral("VEHICULO")), rs.text(QStringLiteral("RECIBE")),
                           rs.text(QStringLiteral("NOTAS"))});
        f.total = f.total + total;
    }
    return f;
}

// Each note carries its ID because EliminarNota needs it to say which one to remove.
std::optional<std::vector<Nota>> LeerNotas(shell::Llamadas& db, const QString& idCliente)
{
    db::RecordSet rs;
    if (!db.consultar(SentenciaNotas(idCliente), rs)) return std::nullopt;
    std::vector<Nota> filas;
    for (; !rs.eof(); rs.next())
        filas.push_back({rs.field(QStringLiteral("ID")).toInt(), print::format(rs.field(QStringLiteral("FECHA")).toDateTime(), QStringLiteral("dd-MM-yyyy hh:nn")),
                         rs.text(QStringLiteral("USUARIO")), rs.text(QStringLiteral("NOTA"))});
    return filas;
}

bool AgregarNota(shell::Llamadas& db, const QString& idCliente, const QString& usuario, const QString& nota)
{
    // Tested before the database is called. The answer to the box is not read: whichever button is
    // pressed, the note is not saved and the result is false.
    if (!NotaValida(nota)) {
        ui::messages().box(QStringLiteral("ERROR"), QStringLiteral("UNA NOTA DEBE DE POSEER MAS DE 10 CARACTERES"), ui::Icon::Information,
                           ui::Buttons::OkCancel);
        return false;
    }
    return db.grabar(SentenciaAgregarNota(idCliente, usuario, nota));
}

bool EliminarNota(shell::Llamadas& db, qint64 id, const QString& usuario)
{
    // The permission comes first, so a user without it is never asked for a reason.
    if (!shell::TienePermiso(db, QStringLiteral("VX04"))) return false;
    const auto motivo = Funciones::PedirTexto(QStringLiteral("Motivo"), QStringLiteral("Ingrese el motivo de la eliminacion"));
    // Cancelling the prompt gives no value and ends with the same message as a reason that is too
    // short. The empty case is tested first because the value is dereferenced right after.
    if (!motivo || !MotivoValido(*motivo)) {
        Funciones::MostrarError(QStringLiteral("El motivo debe ser mayor a 5 caracteres"));
        return false;
    }
    return db.grabar(SentenciaEliminarNota(id, usuario, *motivo));
}

// The id in each row is the key for the calls that list, add or delete things under that schedule.
std::optional<std::vector<Programacion>> LeerProgramaciones(shell::Llamadas& db, const QString& idCliente)
{
    db::RecordSet rs;
    if (!db.consultar(SentenciaProgramaciones(idCliente), rs)) return std::nullopt;
    std::vector<Programacion> filas;
    for (; !rs.eof(); rs.next())
        filas.push_back({rs.field(QStringLiteral("IdProgramacionVenta")).toInt(), rs.text(QStringLiteral("IdTipoArticulo")),
                         rs.text(QStringLiteral("IdArticulo")), rs.text(QStringLiteral("Articulo")), rs.text(QStringLiteral("Tipo")),
                         rs.text(QStringLiteral("Proveedor"))});
    return filas;
}

// The quantity is returned as display text, 2.5 becoming 2.50, and the date likewise through
// Fecha. IdTabla identifies the single date for EliminarFechaProgramada.
std::optional<std::vector<FechaProgramada>> LeerFechas(shell::Llamadas& db, qint64 idProgramacion)
{
    db::RecordSet rs;
    if (!db.consultar(SentenciaFechasProgramacion(idProgramacion), rs)) return std::nullopt;
    std::vector<FechaProgramada> filas;
    for (; !rs.eof(); rs.next())
        filas.push_back({rs.field(QStringLiteral("IdTabla")).toInt(), Fecha(rs.field(QStringLiteral("Fecha")).toDate()),
                         monto(rs.field(QStringLiteral("Cantidad")).toDecimal())});
    return filas;
}

// Besides the names to show, each candidate brings the ids of its type, supplier and article,
// which lets AgregarProgramacion save the chosen one without another query.
std::optional<std::vector<Candidato>> BuscarCandidatos(shell::Llamadas& db, const QString& consulta)
{
    db::RecordSet rs;
    if (!db.consultar(SentenciaCandidatos(consulta), rs)) return std::nullopt;
    std::vector<Candidato> filas;
    for (; !rs.eof(); rs.next())
        filas.push_back({rs.text(QStringLiteral("IdTipoArticulo")), rs.text(QStringLiteral("IdProveedor")), rs.text(QStringLiteral("IdArticulo")),
                         rs.text(QStringLiteral("Articulo")), rs.text(QStringLiteral("Tipo")), rs.text(QStringLiteral("Proveedor"))});
    return filas;
}

// Asks before deleting. A user who declines and a delete that fails both give false, so the caller
// cannot tell them apart by the result.
bool EliminarProgramacion(shell::Llamadas& db, qint64 idProgramacion)
{
    if (!Funciones::Preguntar(QStringLiteral("Desea eliminar la programacion seleccionada"), QStringLiteral("Eliminar?"))) return false;
    return db.grabar(SentenciaEliminarProgramacion(idProgramacion));
}

// Same confirmation as above, but for one date and quantity, found by the id that LeerFechas
// returned.
bool EliminarFechaProgramada(shell::Llamadas& db, qint64 idTabla)
{
    if (!Funciones::Preguntar(QStringLiteral("Desea eliminar la cantidad y fecha seleccionada"), QStringLiteral("Eliminar?"))) return false;
    return db.grabar(SentenciaEliminarFecha(idTabla));
}

bool AgregarProgramacion(shell::Llamadas& db, const Candidato& c, const QString& idCliente, const QString& idUsuario)
{
    // The type's id was read as text and is turned into a number here; a text that is not an
    // integer would be sent as 0.
    return db.grabar(SentenciaAgregarProgramacion(c.idArticulo, c.idTipoArticulo.toInt(), idCliente, idUsuario, c.idProveedor));
}

// The steps depend on each other: the server's date is needed to validate, and only a valid
// delivery is written.
bool AgregarFechaProgramada(shell::Llamadas& db, qint64 idProgramacion, const QDate& fecha, const QString& cantidad, const QString& idUsuario)
{
    const auto hoy = HoyServidor(db);
    // Without the server's date nothing can be compared, so nothing is saved. Unlike a validation
    // error, this exit shows no message of its own.
    if (!hoy) return false;
    const QString error = ValidarEntrega(fecha, *hoy, cantidad);
    if (!error.isEmpty()) {
        Funciones::Mensaje(error, QStringLiteral("Error"));
        return false;
    }
    // The builder reads the quantity text again with the same parser that ValidarEntrega has just
    // used, so its fallback to zero does not come into play here.
    return db.grabar(SentenciaAgregarFecha(idProgramacion, fecha, cantidad, idUsuario));
}

}  // namespace customers::info

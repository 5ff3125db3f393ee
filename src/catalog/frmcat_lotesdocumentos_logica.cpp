/*
 * Builds the statements behind the document windows, turns their rows into plain structs and
 * decides addresses, expiry states and the order of a save. Reads go through xopGetDocumentos and
 * writes through xopSetDocumentos, on the database object the caller passes in. Listar and Tipos
 * keep a failed read apart from an empty result, while LeerListas does not. Grabar also reaches
 * the upload and the central database through functions it is given, and the one state that lasts
 * between calls is the pending statement its caller holds.
 */
#include "catalog/frmcat_lotesdocumentos_logica.h"

#include "shell/llamadas.h"
#include "ui/messages.h"

#include <QLocale>

namespace LotesDocumentos {

// A batch's path uses the key and ignores oLink; an article's uses oLink and ignores the key. With
// "host/docs//", batch 12 and file a.pdf, the base gets its scheme, loses both end slashes and is
// followed by "/certis/12/a.pdf".
QString Direccion(const QString& xhttp, Propietario p, const QString& clave, const QString& oLink, const QString& archivo)
{
    QString base = xhttp.trimmed();
    // Looks for the separator, not for one scheme, so a base that names https keeps it. The loop
    // after it strips all trailing slashes, because the paths below bring their own.
    if (!base.contains(QLatin1String("://"))) base.prepend(QStringLiteral("http://"));
    while (base.endsWith(QLatin1Char('/'))) base.chop(1);
    if (p == Propietario::Lote) return base + QStringLiteral("/certis/") + clave + QLatin1Char('/') + archivo;
    return base + QStringLiteral("/ftpArticulos/") + oLink + QLatin1Char('/') + archivo;
}

Vencimiento EstadoVence(const QDate& vence, const QDateTime& ahora)
{
    if (!vence.isValid()) return Vencimiento::Ninguno;
    // The expiry date is a day; it counts as its first moment, so today's is already past.
    const QDateTime momento(vence, QTime(0, 0));
    if (momento <= ahora) return Vencimiento::Vencido;
    // Past dates have already returned, so with a valid clock the distance is at least 1 here. On
    // 1 March, a date of 30 May is 90 days off and counts as near; 31 May is 91 and does not.
    if (ahora.date().daysTo(vence) <= 90) return Vencimiento::Proximo;
    return Vencimiento::Ninguno;
}

QColor ColorVence(Vencimiento v)
{
    switch (v) {
    case Vencimiento::Vencido: return QColor(255, 0, 0);
    case Vencimiento::Proximo: return QColor(255, 255, 0);
    case Vencimiento::Ninguno: break;
    }
    // A default-built QColor is invalid; callers test isValid to leave the row's background alone.
    return QColor();
}

}  // namespace LotesDocumentos

namespace LotesDocumentos {

namespace {

// The selector numbers of the two shortcuts are unrelated: '05' through get reads the document
// types, but through set it changes a document, and '06' reads a detail here but deletes there.
// Swapping the shortcuts would still compile.
db::Statement get(const char* o) { return db::Statement::opcion(QStringLiteral("xopGetDocumentos"), QLatin1String(o)); }
db::Statement set(const char* o) { return db::Statement::opcion(QStringLiteral("xopSetDocumentos"), QLatin1String(o)); }

// An invalid date becomes an empty text. In LeerDetalle this leaves just the user's id and the
// space after it.
QString fechaHora(const QDateTime& f)
{
    return f.isValid() ? QLocale(QLocale::English).toString(f, QStringLiteral("dd-MMM-yyyy hh:mm:ss AP")) : QString();
}

// `codigo` and `texto` are column names of the result. A failed read and a result without rows
// both return an empty list, so the caller cannot tell them apart.
std::vector<Opcion> opciones(shell::Llamadas& db, const db::Statement& st, const char* codigo, const char* texto)
{
    std::vector<Opcion> o;
    db::RecordSet rs;
    if (!db.consultar(st, rs)) return o;
    for (; !rs.eof(); rs.next()) o.push_back({rs.text(QLatin1String(codigo)), rs.text(QLatin1String(texto))});
    return o;
}

// A cancelled box and a blank name both give nullopt, which callers take as "write nothing".
// Trimming comes before the cut to 50, so leading blanks use up none of the allowed length.
std::optional<QString> nombreTipo(const QString& porDefecto)
{
    const auto t = Funciones::PedirTexto(QStringLiteral("Tipo Documento"), QStringLiteral("Ingrese Tipo"), porDefecto);
    if (!t || t->trimmed().isEmpty()) return std::nullopt;
    return t->trimmed().left(50);
}

// Shown when the main database first refuses the record and again when a retry fails.
const QString kSoloCentral = QStringLiteral("El documento quedo registrado solo en el servidor central");

}  // namespace

// The sense is reversed from a usual check: nullopt means all is well, and a value is the message
// to show. One blank address of the two is enough to fail.
std::optional<QString> SinConfiguracion(const QString& xhttp, const QString& xftp)
{
    if (!xhttp.trimmed().isEmpty() && !xftp.trimmed().isEmpty()) return std::nullopt;
    return QStringLiteral("Su equipo no esta configurado para manejo de documentos");
}

std::optional<std::vector<Documento>> Listar(shell::Llamadas& db, Propietario p, const QString& clave, const QString& xhttp)
{
    const bool lote = p == Propietario::Lote;
    // The batch key is sent as a number, the article key as text, each under its own parameter
    // name.
    auto st = get(lote ? "01" : "08");
    if (lote)
        st.integer(QStringLiteral("IdLote"), clave.toLongLong());
    else
        st.text(QStringLiteral("IdArticulo"), clave);
    db::RecordSet rs;
    // nullopt marks a failed read; an owner without documents returns an empty vector further
    // down.
    if (!db.consultar(st, rs)) return std::nullopt;
    db::RecordSet hora;
    // The clock is asked of the database, not of the workstation, and only once, so every row is
    // compared with the same moment.
    const QDateTime ahora = db.consultar(db::Statement::sql(QStringLiteral("SELECT localtimestamp AS \"FECHA\"")), hora) && !hora.eof()
                                ? hora.field(QStringLiteral("FECHA")).toDateTime()
                                : QDateTime();
    const QLocale ingles(QLocale::English);
    std::vector<Documento> filas;
    for (; !rs.eof(); rs.next()) {
        const QDate vence = rs.field(QStringLiteral("Vence")).toDate();
        Documento d;
        d.id = rs.field(QStringLiteral("IdDocumento")).toInt();
        d.oLink = rs.text(QStringLiteral("oLink"));
        d.direccion = Direccion(xhttp, p, clave, d.oLink, rs.text(QStringLiteral("NombreArchivo")));
        // For an article the field is ignored and the flag stays false.
        d.predeterminado = lote && rs.field(QStringLiteral("Predeterminado")).toInt() == 1;
        d.tipoDocumento = rs.text(QStringLiteral("TipoDocumento"));
        d.proveedor = rs.text(QStringLiteral("Proveedor"));
        d.tipoArticulo = rs.text(QStringLiteral("TipoArticulo"));
        d.descripcion = rs.text(QStringLiteral("Descripcion"));
        d.usuario = rs.text(QStringLiteral("IdUSuario"));
        d.fecha = fechaHora(rs.field(QStringLiteral("Fecha")).toDateTime());
        d.vence = vence.isValid() ? ingles.toString(vence, QStringLiteral("dd-MMM-yyyy")) : QString();
        d.notas = rs.text(QStringLiteral("Notas"));
        // Judged from the date itself; `vence` in the struct is already formatted text, meant for
        // display only.
        d.estado = EstadoVence(vence, ahora);
        filas.push_back(std::move(d));
    }
    return filas;
}

bool MarcarPredeterminado(shell::Llamadas& db, Propietario p, qint64 idDocumento, bool marcada)
{
    // Without X05 the tick goes back without a word.
    if (p != Propietario::Lote || !shell::TienePermiso(db, QStringLiteral("X05"), true)) return false;
    return db.grabar(set(marcada ? "07" : "08").integer(QStringLiteral("IdDocumento"), idDocumento));
}

bool PuedeCambiar(shell::Llamadas& db) { return shell::TienePermiso(db, QStringLiteral("X05")); }

bool EliminarDocumento(shell::Llamadas& db, qint64 idDocumento, const QString& usuario)
{
    if (!Funciones::Preguntar(QStringLiteral("Desea Eliminar el Documento Seleccionado?"), QStringLiteral("Eliminar?"))) return false;
    // The write's result is dropped: the return value tells whether the user confirmed, not
    // whether the document is gone.
    db.grabar(set("06").text(QStringLiteral("IdUsuario"), usuario).integer(QStringLiteral("IdDocumento"), idDocumento));
    return true;
}

std::optional<std::vector<Tipo>> Tipos(shell::Llamadas& db, Propietario p)
{
    db::RecordSet rs;
    // The enum's numbers are the values stored as IdOpcionDoc, 1 for a batch and 2 for an article.
    // Renumbering Propietario would send the wrong kind in this and the other statements.
    if (!db.consultar(get("05").integer(QStringLiteral("IdOpcionDoc"), int(p)), rs)) return std::nullopt;
    std::vector<Tipo> filas;
    for (; !rs.eof(); rs.next()) filas.push_back({rs.field(QStringLiteral("IdTipoDocumento")).toInt(), rs.text(QStringLiteral("TipoDocumento"))});
    return filas;
}

bool NuevoTipo(shell::Llamadas& db, Propietario p, const QString& usuario)
{
    const auto nombre = nombreTipo(QString());
    if (!nombre) return false;
    return db.grabar(set("02").text(QStringLiteral("TipoDocumento"), *nombre).text(QStringLiteral("IdUsuario"), usuario).integer(QStringLiteral("IdOpcionDoc"), int(p)));
}

bool CambiarTipo(shell::Llamadas& db, Propietario p, const Tipo& tipo, const QString& usuario)
{
    // The box opens with the present name. Accepting it unchanged still writes, since old and new
    // are not compared.
    const auto nombre = nombreTipo(tipo.nombre);
    if (!nombre) return false;
    return db.grabar(set("03")
                         .text(QStringLiteral("TipoDocumento"), *nombre)
                         .text(QStringLiteral("IdUsuario"), usuario)
                         .integer(QStringLiteral("IdOpcionDoc"), int(p))
                         .integer(QStringLiteral("IdTipoDocumento"), tipo.id));
}

// Unlike EliminarDocumento, this hands back the write's own result, so a refused deletion gives
// false just like an unconfirmed one.
bool EliminarTipo(shell::Llamadas& db, const Tipo& tipo)
{
    if (!Funciones::Preguntar(QStringLiteral("Desea elminiar el tipo ") + tipo.nombre, QStringLiteral("Eliminar?"))) return false;
    return db.grabar(set("04").integer(QStringLiteral("IdTipoDocumento"), tipo.id));
}

Listas LeerListas(shell::Llamadas& db, Propietario p, const QString& clave)
{
    const int opcion = int(p);
    // Shared filter of the article-type and supplier lists. IdLote is the numeric key for a batch
    // and 0 for an article, while the key goes out as IdArticulo for both kinds. The document
    // types below need only the owner kind.
    auto duenio = [&](const char* sel) {
        return get(sel)
            .integer(QStringLiteral("IdLote"), p == Propietario::Lote ? clave.toLongLong() : 0)
            .integer(QStringLiteral("IdOpcionDoc"), opcion)
            .text(QStringLiteral("IdArticulo"), clave);
    };
    Listas l;
    l.tipos = opciones(db, get("02").integer(QStringLiteral("IdOpcionDoc"), opcion), "IdTipoDocumento", "TipoDocumento");
    l.tiposArticulo = opciones(db, duenio("03"), "IdTipoArticulo", "TipoArticulo");
    l.proveedores = opciones(db, duenio("04"), "IdProveedor", "Proveedor");
    return l;
}

std::optional<Detalle> LeerDetalle(shell::Llamadas& db, qint64 idDocumento)
{
    db::RecordSet rs;
    // A failed query and an id that no longer has a row give the same answer, nullopt.
    if (!db.consultar(get("06").integer(QStringLiteral("IdDocumento"), idDocumento), rs) || rs.eof()) return std::nullopt;
    Detalle d;
    d.idTipoDocumento = rs.text(QStringLiteral("IdTipoDocumento"));
    d.idTipoArticulo = rs.text(QStringLiteral("IdTipoArticulo"));
    d.idProveedor = rs.text(QStringLiteral("IdProveedor"));
    d.descripcion = rs.text(QStringLiteral("Descripcion"));
    d.generado = rs.text(QStringLiteral("IdUsuarioCrea")) + QLatin1Char(' ') + fechaHora(rs.field(QStringLiteral("FechaCrea")).toDateTime());
    d.modificado =
        rs.text(QStringLiteral("IdUsuarioModifica")) + QLatin1Char(' ') + fechaHora(rs.field(QStringLiteral("FechaModifica")).toDateTime());
    // A document without expiry yields an invalid QDate, which the reader of the struct has to
    // test.
    d.vence = rs.field(QStringLiteral("Vence")).toDate();
    d.notas = rs.text(QStringLiteral("Notas"));
    return d;
}

// Returns grabado = false for any stop, with `foco` set only for a bad date. The caller must pass
// the same `pendiente` on each save of one window, because a filled one changes what the next call
// does.
Guardado Grabar(shell::Llamadas& db, const Entradas& e, const Entorno& entorno, const Servicios& servicios,
                std::optional<db::Statement>& pendiente)
{
    // The file and the central record are already there: only the local record is missing, written once.
    if (pendiente) {
        // The kept statement goes out exactly as first built; `e` is not read on this path. If it
        // fails again it stays pending for another try.
        if (!db.grabar(*pendiente)) {
            Funciones::MostrarError(kSoloCentral);
            return {};
        }
        pendiente.reset();
        return {true, {}};
    }
    // Every check runs before a number is taken or a byte is sent.
    if (e.idTipoDocumento.isEmpty()) {
        Funciones::MostrarError(QStringLiteral("Debe seleccionar un tipo de documento"));
        return {};
    }
    if (e.descripcion.trimmed().isEmpty()) {
        Funciones::MostrarError(QStringLiteral("Debe Ingresar una descripcion al nombre"));
        return {};
    }
    // Three cases: an empty box means no expiry, a real date is kept, and text that is no date is
    // refused here. Without this test the last case would be saved as a document that never
    // expires.
    if (!e.venceVacia && !e.vence) {
        Funciones::MostrarError(QStringLiteral("Ingrese una fecha válida de vencimiento o no ingrese valor alguno si no vence"));
        return {false, QStringLiteral("Vence")};
    }
    // Only a new document brings a file; a change keeps the stored one.
    if (entorno.nuevo && !servicios.revisarArchivo(e.rutaLocal)) return {};

    const Propietario p = entorno.propietario;
    db::Statement st;
    if (entorno.nuevo) {
        Adjuntos::Subida s;
        s.cuenta = p == Propietario::Lote ? Adjuntos::CuentaCertificados() : Adjuntos::CuentaArticulos();
        s.carpeta = entorno.clave;
        s.rutaLocal = e.rutaLocal;
        s.tipoCorrelativo = QStringLiteral("DocLo");
        s.central = entorno.central;
        QString nombre;
        // The upload fills both `nombre` and s.numero, and the statement below needs them, so it
        // must come first. When it fails no record is written.
        if (!servicios.subir(s, nombre)) return {};
        st = set("01").text(QStringLiteral("NombreArchivo"), nombre).integer(QStringLiteral("IdDocumento"), s.numero);
    } else {
        st = set("05").integer(QStringLiteral("IdDocumento"), entorno.idDocumento);
    }
    // Only one owner field carries the key: batch "12" sends IdLote 12 and an empty IdArticulo, an
    // article sends its code and IdLote 0.
    st.text(QStringLiteral("Descripcion"), e.descripcion.trimmed())
        .text(QStringLiteral("IdUsuario"), entorno.usuario)
        .text(QStringLiteral("IdArticulo"), p == Propietario::Articulo ? entorno.clave : QString())
        .integer(QStringLiteral("IdLote"), p == Propietario::Lote ? entorno.clave.toLongLong() : 0)
        .text(QStringLiteral("IdOpcionDoc"), QString::number(int(p)));
    // Without a date the parameter is left out altogether instead of being sent empty.
    if (e.vence) st.date(QStringLiteral("Vence"), *e.vence);
    st.integer(QStringLiteral("IdTipoDocumento"), e.idTipoDocumento.toLongLong())
        .integer(QStringLiteral("IdTipoArticulo"), e.idTipoArticulo.toLongLong())
        .text(QStringLiteral("IdProveedor"), e.idProveedor)
        .integer(QStringLiteral("IdVersionFormula"), 0)
        .text(QStringLiteral("Notas"), e.notas);

    if (entorno.central) {
        const auto central = servicios.central();
        // Stopping here keeps the main database from holding a record the central one lacks.
        if (!central || !central->grabar(st)) return {};
    }
    if (!db.grabar(st)) {
        if (entorno.central) {
            Funciones::MostrarError(kSoloCentral);
            // Kept only when the central has the record, for new and changed documents alike.
            // Without a central nothing is pending, and the next save goes through all steps
            // again.
            pendiente = st;
        }
        return {};
    }
    return {true, {}};
}

}  // namespace LotesDocumentos

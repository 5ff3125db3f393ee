/*
 * Holds the rules and database calls of precursor control apart from any window: callers pass in
 * the database object, the user and the typed values. The reading functions turn xopGetPrecursores
 * record sets into plain structs. The writing ones check or ask first, show their own messages and
 * then send xopSetPrecursores. SubirDocumento has the longest path, and one number ties its steps
 * together: it is drawn from the database, names the file on the store and identifies the document
 * when it is registered.
 */
#include "customers/frmcat_clientesprecursores_logica.h"

#include "catalog/adjuntos.h"
#include "customers/comun.h"
#include "platform/clienteftp.h"
#include "shell/llamadas.h"
#include "ui/consulta.h"
#include "ui/messages.h"

namespace Precursores {

QString Carpeta(const QString& agencia, const QString& cliente)
{
    return agencia + QLatin1Char('.') + cliente;
}

QString Direccion(const QString& xhttp, const QString& carpeta, qint64 id)
{
    // The base is tidied before anything is joined to it: outer spaces go, a missing scheme
    // becomes https, and closing slashes are cut because the next piece brings its own. With
    // folder "gt.123" and number 45 the result ends in "/ftpPrecursores/gt.123/45.pdf".
    QString base = xhttp.trimmed();
    if (!base.contains(QLatin1String("://"))) base.prepend(QStringLiteral("https://"));
    while (base.endsWith(QLatin1Char('/'))) base.chop(1);
    return base + QStringLiteral("/ftpPrecursores/") + carpeta + QLatin1Char('/') + NombreRemoto(id);
}

QString NombreRemoto(qint64 id)
{
    return QString::number(id) + QStringLiteral(".pdf");
}

QString RevisarAutorizacion(const QString& representante, bool venceValida)
{
    // At least six characters must remain after trimming: " Ana P " leaves five and is refused,
    // "Ana Paz" leaves seven and passes.
    if (representante.trimmed().size() <= 5) return QStringLiteral("El nombre del Representante / Propietario es Obligatorio");
    // The opening words "La fecha" are relied on by the callers to choose the box to focus, so
    // they must survive any rewording.
    if (!venceValida) return QStringLiteral("La fecha de Vencimiento es Obligatoria");
    return QString();
}

QString RevisarDocumento(const Documento& d)
{
    // Three characters are enough: " ab " trims to two and is refused, "abc" passes.
    if (d.descripcion.trimmed().size() <= 2) return QStringLiteral("La descripcion es obligatoria");
    if (d.ruta.trimmed().isEmpty()) return QStringLiteral("Debe seleccionar un documento a cargar");
    // The expiry date is optional here, unlike in the authorization: an empty box passes, but a
    // date that was begun must be a valid one.
    if (!d.venceVacia && !d.venceValida) return QStringLiteral("Ingrese una fecha Válida");
    // The store serves these documents as PDF files; any other file could not be viewed.
    if (!d.ruta.trimmed().endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return QStringLiteral("Solo se pueden cargar documentos PDF");
    return QString();
}

namespace {

// Options of get and set are separate series: get(12) draws a document number, while set(12)
// writes a quota.
db::Statement get(int opcion)
{
    return db::Statement::opcion(QStringLiteral("xopGetPrecursores"), opcion);
}

db::Statement set(int opcion)
{
    return db::Statement::opcion(QStringLiteral("xopSetPrecursores"), opcion);
}

}  // namespace

std::optional<Autorizacion> LeerAutorizacion(shell::Llamadas& db, const QString& idCliente)
{
    db::RecordSet rs;
    // A failed query, no row and an Existe other than 1 all give the same empty result, so the
    // caller cannot tell an error from a customer without authorization.
    if (!db.consultar(get(9).text(QStringLiteral("IdCliente"), idCliente), rs) || rs.eof() || rs.field(QStringLiteral("Existe")).toInt() != 1)
        return std::nullopt;
    return Autorizacion{rs.text(QStringLiteral("Representante")), rs.field(QStringLiteral("Vencimiento")).toDate(),
                        rs.field(QStringLiteral("Estado")).toBool(), customers::LeerAuditoria(rs)};
}

Guardado GuardarAutorizacion(shell::Llamadas& db, const QString& idCliente, const QString& representante, bool venceValida,
                             const QString& venceSQL, bool estado, const QString& usuario)
{
    const QString no = RevisarAutorizacion(representante, venceValida);
    if (!no.isEmpty()) {
        Funciones::MostrarError(no);
        // The box is named by text because no widget is known here; the name follows from how the
        // message begins.
        return {false, no.startsWith(QLatin1String("La fecha")) ? QStringLiteral("Vence") : QStringLiteral("Rep")};
    }
    // The write's result goes into grabado and foco stays empty, so a false with no box named
    // means the write failed and not a check.
    return {db.grabar(set(8)
                          .text(QStringLiteral("IdCliente"), idCliente)
                          .text(QStringLiteral("Rep"), representante.trimmed())
                          .text(QStringLiteral("Vence"), venceSQL)
                          .text(QStringLiteral("IdUsuario"), usuario)
                          .integer(QStringLiteral("Estado"), estado ? 1 : 0)),
            {}};
}

std::optional<std::vector<FilaDocumento>> ListarDocumentos(shell::Llamadas& db, const QString& idCliente)
{
    db::RecordSet rs;
    // No value stands for a failed query; an empty vector means the customer has no documents.
    if (!db.consultar(get(10).text(QStringLiteral("IdCliente"), idCliente), rs)) return std::nullopt;
    std::vector<FilaDocumento> filas;
    for (; !rs.eof(); rs.next())
        filas.push_back({rs.field(QStringLiteral("IdDocumento")).toInt(), rs.text(QStringLiteral("Descripcion")),
                         rs.field(QStringLiteral("Vence")).toDate()});
    return filas;
}

std::optional<std::vector<FilaArticulo>> ListarArticulos(shell::Llamadas& db, const QString& idCliente)
{
    db::RecordSet rs;
    if (!db.consultar(get(11).text(QStringLiteral("IdCliente"), idCliente), rs)) return std::nullopt;
    std::vector<FilaArticulo> filas;
    // The quota stays a decimal, so its display format is left to the caller.
    for (; !rs.eof(); rs.next())
        filas.push_back({rs.text(QStringLiteral("IdArticulo")), rs.text(QStringLiteral("Articulo")), rs.field(QStringLiteral("Cuota")).toDecimal()});
    return filas;
}

bool EliminarDocumento(shell::Llamadas& db, const FilaDocumento& d, const QString& usuario)
{
    if (!Funciones::Preguntar(QStringLiteral("Desea eliminar: ") + d.descripcion, QStringLiteral("Eliminar?"))) return false;
    // The write's result does not alter the return value: once the user said yes, the list is to
    // be read again either way.
    db.grabar(set(10).integer(QStringLiteral("IdDocumento"), d.idDocumento).text(QStringLiteral("IdUsuario"), usuario));
    return true;
}

bool EliminarArticulo(shell::Llamadas& db, const QString& idCliente, const QString& idArticulo, const QString& usuario)
{
    if (!Funciones::Preguntar(QStringLiteral("Eliminar couta del articuo: ") + idArticulo + QStringLiteral(" ?"), QStringLiteral("Eliminar?")))
        return false;
    // A quota has no number of its own; customer and article together identify it.
    db.grabar(set(13).text(QStringLiteral("IdCliente"), idCliente).text(QStringLiteral("IdArticulo"), idArticulo).text(QStringLiteral("IdUsuario"), usuario));
    return true;
}

bool CambiarCuota(shell::Llamadas& db, const QString& idCliente, const QString& idArticulo, const QString& usuario)
{
    const auto numero = ui::numeroAceptable(Funciones::PedirTexto(QStringLiteral("Cuota"), QStringLiteral("Ingrese cuota:"), QStringLiteral("0")));
    // Must come before *numero is used, and leaves the stored quota untouched when the answer was
    // not a number.
    if (!numero) {
        Funciones::MostrarError(QStringLiteral("No se recibio un valor numerico aceptable"));
        return false;
    }
    db.grabar(set(12)
                  .text(QStringLiteral("IdCliente"), idCliente)
                  .text(QStringLiteral("IdArticulo"), idArticulo)
                  .text(QStringLiteral("IdUsuario"), usuario)
                  .decimal(QStringLiteral("Cuota"), *numero));
    return true;
}

std::optional<qint64> SubirDocumento(shell::Llamadas& db, www::ClienteFtp& ftp, const Subida& s)
{
    // Every check runs before a number is drawn or a byte is sent.
    const QString no = RevisarDocumento(s.documento);
    if (!no.isEmpty()) {
        Funciones::MostrarError(no);
        return std::nullopt;
    }
    // RevisarDocumento judges only the typed values; this second check is given the path itself.
    if (!Adjuntos::RevisarArchivo(s.documento.ruta, false)) return std::nullopt;
    const QString carpeta = Carpeta(s.agencia, s.idCliente);
    // The folder name is built from agency and customer, so it is checked before it is used on the
    // store.
    if (!Adjuntos::CarpetaValida(carpeta)) {
        Funciones::MostrarError(QStringLiteral("El nombre de la carpeta del documento no es valido: ") + carpeta);
        return std::nullopt;
    }
    db::RecordSet rs;
    if (!db.consultar(get(12), rs) || rs.eof()) return std::nullopt;
    const qint64 numero = rs.field(QStringLiteral("IdDocumento")).toInt();
    // A number of zero or less cannot name a document, so the upload ends before the store is
    // contacted.
    if (numero <= 0) return std::nullopt;

    Adjuntos::Subida subida;
    subida.cuenta = Adjuntos::CuentaPrecursores();
    subida.carpeta = carpeta;
    subida.rutaLocal = s.documento.ruta;
    subida.numero = numero;
    subida.nombreRemoto = NombreRemoto(numero);
    QString nombre;
    // The file is sent before it is registered, so a failed transfer leaves no record of a
    // document that is not on the store.
    if (!Adjuntos::SubirDocumento(ftp, subida, nombre, nullptr)) return std::nullopt;

    auto st = set(9).text(QStringLiteral("Descripcion"), s.documento.descripcion.trimmed());
    // Without a date the Vence parameter is left out altogether and not sent as an empty text.
    if (!s.venceSQL.isEmpty()) st.text(QStringLiteral("Vence"), s.venceSQL);
    st.text(QStringLiteral("IdCliente"), s.idCliente).text(QStringLiteral("IdUsuario"), s.usuario).integer(QStringLiteral("IdDocumento"), numero);
    if (!db.grabar(st)) return std::nullopt;
    // Reached only when both the transfer and the registration have succeeded.
    return numero;
}

}  // namespace Precursores

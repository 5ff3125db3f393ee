/*
 * Carries a document through the El Salvador services one request at a time: signing,
 * authentication, consulting, and the log entry that records how each ended. A caller reads the
 * settings with ajustes, passes them with the document's key to firmar or autenticar, and hands
 * the token obtained there to enviar or consultar. Bodies are built and parsed by the sv
 * functions; this code decides what counts as success, words the failure for the user and masks
 * secrets in bodies before they are logged. Nothing is kept between calls, so the key, settings
 * and token travel as arguments.
 */
#include "edocs/sv/intercambiosv.h"

#include "base/globales.h"
#include "db/recordset.h"
#include "edocs/fel/fila.h"
#include "edocs/sv/felsv.h"
#include "shell/conexion.h"
#include "shell/sesion.h"
#include "shell/zjson.h"
#include "ui/messages.h"

namespace FelSV::intercambio {

namespace {

const QString kAgente = QStringLiteral("Moravel");

}  // namespace

void punto(const char* nombre)
{
    // The hook may be unset, and then a named point does nothing.
    if (gPuntoDeControl) gPuntoDeControl(nombre);
}

db::Statement leer(int selector)
{
    // Only the selector is set here; the caller chains whatever parameters that selector needs, as
    // documentoFirmado does with selector 8.
    return db::Statement::opcion(QStringLiteral("xopGetFESalvador"), selector);
}

db::Statement guardar(int selector, const Clave& k)
{
    // The three key parameters go in first, so a caller adds only the values its selector stores.
    return db::Statement::opcion(QStringLiteral("xopSetFESalvador"), selector)
        .text(QStringLiteral("TipoDTE"), k.tipo)
        .text(QStringLiteral("Serie"), k.serie)
        .integer(QStringLiteral("Numero"), k.numero);
}

// Runs a store; the database's refusal, if any, is shown.
void ejecutar(db::Statement s)
{
    s.text(QStringLiteral("IdUsuario"), Sesion::gIdUsuario);
    Funciones::Grabar(s);
}

// An exchange that stores nothing of the document, in the exchange log (texts already masked).
void bitacora(const Clave& k, const QString& paso, const QString& resultado, const QString& descripcion, const QString& solicitud,
              const QString& respuesta, bool liberar)
{
    // Liberar is what ends the claim: autenticar and consultar pass true when they fail, while
    // firmar passes false because its caller still has a failure to store.
    ejecutar(db::Statement::procedure(QStringLiteral("xopSetFESVBitacora"))
                 .text(QStringLiteral("TipoDTE"), k.tipo)
                 .text(QStringLiteral("Serie"), k.serie)
                 .integer(QStringLiteral("Numero"), k.numero)
                 .text(QStringLiteral("Paso"), paso)
                 .text(QStringLiteral("Resultado"), resultado)
                 .text(QStringLiteral("Descripcion"), descripcion)
                 .text(QStringLiteral("Solicitud"), solicitud)
                 .text(QStringLiteral("Respuesta"), respuesta)
                 .integer(QStringLiteral("Liberar"), liberar ? 1 : 0));
}

QString visible(const QByteArray& cuerpo)
{
    // Masking works on the raw bytes because it parses them as JSON; the conversion to text comes
    // last.
    return QString::fromUtf8(sv::OcultarMiembros(cuerpo));
}

// The text for the user of an exchange that brought no answer of the service's own.
QString detalle(const www::RespuestaHttp& r, const sv::RespuestaSV& leida)
{
    // The checks run from the outermost layer inwards: no HTTP answer, then a body that is not a
    // JSON object, then the service's own status. A status "ERROR" with the message "NIT" gives
    // "ERROR: NIT", and without a message just "ERROR".
    if (r.resultado != www::ResultadoHttp::Respuesta) return r.error;
    if (!leida.json) return QStringLiteral("respuesta no valida");
    if (!leida.status.isEmpty()) return leida.mensaje.isEmpty() ? leida.status : leida.status + QStringLiteral(": ") + leida.mensaje;
    return QStringLiteral("respuesta sin estado");
}

Ajustes ajustes()
{
    Ajustes a;
    a.firmador = Funciones::LeerParametro(QStringLiteral("FESVFirmador")).trimmed();
    a.ambiente = Funciones::LeerParametro(QStringLiteral("FESVAmbiente")).trimmed();
    a.usuario = Funciones::LeerParametro(QStringLiteral("FESVUsuario")).trimmed();
    // Not trimmed, unlike the other settings: blanks at either end are kept as part of the
    // password.
    a.password = Funciones::LeerParametro(QStringLiteral("FESVPassword"));
    a.token = Funciones::LeerParametro(QStringLiteral("FESVToken")).trimmed();
    a.recepcion = Funciones::LeerParametro(QStringLiteral("FESVRecepcion")).trimmed();
    a.anulacion = Funciones::LeerParametro(QStringLiteral("FESVAnulacion")).trimmed();
    a.consulta = Funciones::LeerParametro(QStringLiteral("FESVConsulta")).trimmed();
    return a;
}

// The signing of a document or an event: the signed text, or "" after the message (the failure is
// logged; the caller stores what it must).

Firma firmar(const Clave& k, const Ajustes& a, const sv::Json& documento, const QString& paso)
{
    www::ClienteHttp cliente;
    // The request holds passwordPri in clear, so pedido may reach a log only through
    // OcultarMiembros, as it does below.
    const QByteArray pedido = sv::SolicitudFirma(a.usuario, a.password, documento);
    const www::RespuestaHttp r = cliente.post(a.firmador, pedido);
    // Placed after the signer has answered and before the answer is read, so a stop here falls
    // between the remote signing and any local record of it.
    punto("firma-respondida");
    const sv::RespuestaSV leida = sv::LeerRespuesta(r.cuerpo);
    Firma f;
    // Both tests are needed: an HTTP success can still carry a refusal in its status, or an "OK"
    // with no signed text.
    if (r.ok() && leida.firmaValida()) {
        f.firmado = leida.firmado;
        // The whole answer is kept unmasked beside the signed text, for the caller to use; the
        // masked form is only for the log.
        f.respuesta = QString::fromUtf8(r.cuerpo);
        return f;
    }
    // Three causes give three texts: no HTTP answer, an answer without a readable status, and a
    // refusal in the signer's words, or its status when it gave none. In each of them firmado
    // stays empty.
    if (r.resultado != www::ResultadoHttp::Respuesta)
        f.falla = r.error;
    else if (leida.status.isEmpty())
        f.falla = QStringLiteral("El firmador no devolvio un documento firmado (respuesta no valida)");
    else
        f.falla = QStringLiteral("El firmador no firmo el documento: ") + (leida.mensaje.isEmpty() ? leida.status : leida.mensaje);
    Funciones::MostrarError(f.falla);
    bitacora(k, paso, QStringLiteral("sin firma"), f.falla, cliente.solicitudParaMostrar(sv::OcultarMiembros(pedido)), visible(r.cuerpo),
             false);
    return f;
}

// The authority's token, or "" after the message (logged; the claim ends).
QString autenticar(const Clave& k, const Ajustes& a)
{
    www::ClienteHttp cliente;
    cliente.agregarCabecera(QStringLiteral("User-Agent"), kAgente);
    // The POST has an empty body, so whatever identifies the user must already be in the
    // configured address.
    const www::RespuestaHttp r = cliente.post(a.token, QByteArray());
    const sv::RespuestaSV leida = sv::LeerRespuesta(r.cuerpo);
    // The logged request is composed by hand so that the address goes through OcultarCredenciales
    // before it is written.
    const QString solicitud = QStringLiteral("POST ") + sv::OcultarCredenciales(a.token) + QStringLiteral("\nUser-Agent: ") + kAgente;
    if (r.ok() && leida.autenticado()) {
        bitacora(k, QStringLiteral("auth"), QStringLiteral("OK"), QStringLiteral("Autenticado"), solicitud, visible(r.cuerpo), false);
        // Returned exactly as received, since enviar puts it unchanged in the Authorization
        // header.
        return leida.token;
    }
    const QString texto = QStringLiteral("No se logro autenticacion con el servicio de recepcion (%1)").arg(detalle(r, leida));
    Funciones::MostrarError(texto);
    // The final true releases the claim: without a token the document cannot go on to the
    // authority.
    bitacora(k, QStringLiteral("auth"), QStringLiteral("rechazado"), texto, solicitud, visible(r.cuerpo), true);
    return {};
}

www::RespuestaHttp enviar(const QString& url, const QByteArray& cuerpo, const QString& token, QString* solicitud)
{
    www::ClienteHttp cliente;
    cliente.agregarCabecera(QStringLiteral("Authorization"), token);
    cliente.agregarCabecera(QStringLiteral("User-Agent"), kAgente);
    const www::RespuestaHttp r = cliente.post(url, cuerpo);
    // The text must be taken while cliente still exists, as it describes the request that object
    // has just sent. Callers with no use for it leave the pointer null.
    if (solicitud) *solicitud = cliente.solicitudParaMostrar();
    return r;
}

// What the authority says of a document it may have received.

Firmado documentoFirmado(const Clave& k)
{
    Firmado f;
    db::RecordSet rs;
    // A failed query and a key without a row both return leido false, so the caller cannot tell
    // them apart from the result.
    if (!Funciones::Consultar(leer(8).text(QStringLiteral("Serie"), k.serie).integer(QStringLiteral("Numero"), k.numero).text(QStringLiteral("TipoDte"), k.tipo), rs)
        || rs.eof())
        return f;
    const fel::Fila fila = fel::Fila::desde(rs);
    f.leido = true;
    // The column holds JSON whose "body" member is the signed text. If it is not a JSON object, or
    // body is not a string, firmado is "" although leido is true.
    f.firmado = sv::TextoDe(sv::LeerJson(fila.texto(QStringLiteral("JSonFirmado")).toUtf8()), "body");
    f.tipo = fila.texto(QStringLiteral("Tipo"));
    f.idDocumento = fila.texto(QStringLiteral("IdDocumento"));
    f.fecha = fila.fechaHora(QStringLiteral("Fecha"));
    return f;
}

Consulta consultar(const Clave& k, const Ajustes& a, const QString& token, const Firmado& f, QByteArray* cuerpo, sv::RespuestaSV* leida)
{
    QString solicitud;
    // The type and generation code come from the stored document, not from the key, so
    // documentoFirmado must have found its row first. Both output pointers are written even on
    // failure and must not be null.
    const www::RespuestaHttp r = enviar(a.consulta, sv::SolicitudConsulta(a.usuario, f.tipo, f.idDocumento), token, &solicitud);
    *leida = sv::LeerRespuesta(r.cuerpo);
    *cuerpo = r.cuerpo;
    const QString estado = leida->estado;
    // Failure is the starting value, so an unforeseen state is never taken for an acceptance or an
    // absence.
    Consulta c = Consulta::Falla;
    if (r.ok() && leida->json) {
        // Accepted and invalidated both need the reception seal: "PROCESADO" with an empty
        // selloRecibido stays Falla. "RECHAZADO" counts as unknown, the same as "NO ENCONTRADO".
        if (estado == kProcesado && !leida->selloRecibido.isEmpty())
            c = Consulta::Aceptado;
        else if (estado == QLatin1String("INVALIDADO") && !leida->selloRecibido.isEmpty())
            c = Consulta::Invalidado;
        else if (estado == QLatin1String("NO ENCONTRADO") || estado == QLatin1String("RECHAZADO"))
            c = Consulta::Desconocido;
    }
    QString texto = QStringLiteral("Consulta por codigo de generacion");
    if (c == Consulta::Falla) {
        texto = QStringLiteral("No se logro consultar el documento en el servicio de recepcion (%1)").arg(detalle(r, *leida));
        Funciones::MostrarError(texto);
    }
    // The log gets the authority's state when one was recognised and "sin respuesta" otherwise;
    // only that second case releases the claim.
    bitacora(k, QStringLiteral("consulta"), c == Consulta::Falla ? QStringLiteral("sin respuesta") : estado, texto, solicitud,
             r.ok() ? visible(r.cuerpo) : r.error, c == Consulta::Falla);
    return c;
}

void depurar(const QString& referencia, const QByteArray& enviado, const QByteArray& recibido)
{
    // Both bodies are masked and indented before the window receives them, so the debug view
    // follows the same masking rule as the log.
    zJSON::instancia()->mostrarDocumento(referencia, QString(), QString::fromUtf8(sv::OcultarMiembrosLegible(enviado)),
                                         QString::fromUtf8(sv::OcultarMiembrosLegible(recibido)), 2);
}

}  // namespace FelSV::intercambio

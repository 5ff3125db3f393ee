/*
 * Certifies and voids electronic invoices, notes and special invoices, and looks up receptors.
 * Certifying and voiding both read the document through stored procedures, build an XML text,
 * check it, and hand it over in an Intercambio. One shared exchange then has it signed, records
 * the request, posts it to the certifier and stores the outcome. Both return -1 when the document
 * is done or needs nothing sent, and 0 otherwise, after a preview too. The credentials are read
 * from Sesion, so they are loaded before a request is built.
 */
#include "edocs/fel/felv2.h"

#include "base/base64.h"
#include "base/globales.h"
#include "db/recordset.h"
#include "db/respuesta.h"
#include "db/statement.h"
#include "edocs/fel/anulacionfel.h"
#include "edocs/fel/documentofel.h"
#include "edocs/fel/solicitudesfel.h"
#include "platform/clientehttp.h"
#include "shell/conexion.h"
#include "shell/sesion.h"
#include "shell/zjson.h"
#include "ui/messages.h"

#include <QRegularExpression>

namespace FelV2 {

namespace {

// The first text is shown and stored when the signer does not answer with success. The second
// heads the message for an unanswered certification. The third stands in when a reply carries no
// result although HTTP reported no error.
const QString kFirmaRechazada = QStringLiteral("No se logro certificacion del FACE InFile");
const QString kSinRespuesta = QStringLiteral("Sin respuesta del certificador");
const QString kRespuestaNoValida = QStringLiteral("Respuesta no valida del certificador");

// Callers append paths that begin with a slash, so trailing ones are cut here: "host/api//"
// becomes "host/api". A parameter made only of slashes or blanks ends up empty.
QString base(const QString& parametro)
{
    QString b = Funciones::LeerParametro(parametro).trimmed();
    while (b.endsWith(QLatin1Char('/')))
        b.chop(1);
    return b;
}

// Both addresses come from base(), so they carry no trailing slash and intercambiar can append its
// paths directly.
struct Servicios {
    QString firmador, certificador;
};

// Runs first in CertificarDocumento and AnularDocumento, ahead of every use of the Sesion user,
// password and mail values. ConsultarReceptor loads the credentials itself because it needs other
// addresses.
Servicios cargar()
{
    Funciones::CargarCredencialesFEL();
    return {base(QStringLiteral("FelFirmador")), base(QStringLiteral("FelCertificador"))};
}

// Callers take false as a failed statement and stop. A result without rows is a separate case that
// they test with eof().
bool consultar(const db::Statement& s, db::RecordSet& rs)
{
    return Funciones::Consultar(s, rs);
}

// One procedure serves all the reads, chosen by query: 1 invoice header, 2 its items, 3 phrases, 4
// invoice void; 5 note header, 6 its items, 7 note void; 8 special invoice rows, 9 its void.
db::Statement felV2(int query, const QString& serie, int numero)
{
    return db::Statement::procedure(QStringLiteral("xopGetFelV2"), QStringLiteral("Query"), QString::number(query), false)
        .text(QStringLiteral("Serie"), serie)
        .integer(QStringLiteral("Numero"), numero);
}

// The fallback when the database holds no idFel: "FAC", "A" and 15 give "FAC-A-15". A retry or a
// void is matched to the document by this text, so changing its form would break the link with
// documents already sent.
QString identificadorDe(const QString& tipo, const QString& serie, int numero)
{
    return tipo + QLatin1Char('-') + serie + QLatin1Char('-') + QString::number(numero);
}

// leido tells a failed query from a result without rows: both leave the other fields at their
// defaults, but only the first stops the certification. In modo 0, existe 1 or 2 means there is
// nothing left to do.
struct Estado {
    bool leido = false;
    int existe = 0;
    QString idFel;
    QString error;
};

// The state read; reservar 1 claims the document unless certified, 2 always, 0 never.
Estado leerEstado(const QString& tipo, const QString& serie, int numero, int reservar)
{
    // A note is looked up by number alone, passed as IdNCR, and its series is not sent. The other
    // types need series, number and type together.
    db::Statement s = tipo == QLatin1String("NCDA")
                          ? db::Statement::opcion(QStringLiteral("xopGetFel"), QStringLiteral("07")).integer(QStringLiteral("IdNCR"), numero)
                          : db::Statement::opcion(QStringLiteral("xopGetFel"), QStringLiteral("02"))
                                .text(QStringLiteral("Serie"), serie)
                                .integer(QStringLiteral("Numero"), numero)
                                .text(QStringLiteral("TipoDoc"), tipo);
    s.integer(QStringLiteral("Reservar"), reservar);
    Estado e;
    db::RecordSet rs;
    if (!consultar(s, rs))
        return e;
    // Set before the row is looked for, so a document without a state row still counts as read and
    // goes on with existe 0 and no refusal.
    e.leido = true;
    if (rs.eof())
        return e;
    e.existe = int(rs.field(QStringLiteral("Existe")).toInt());
    e.idFel = rs.text(QStringLiteral("idFel"));
    e.error = db::leerRespuesta(rs).rechazo();
    return e;
}

// The document's rows; false after the message of a failed statement.
bool leerDocumento(const QString& tipo, const QString& serie, int numero, fel::DatosDocumento& d)
{
    d.clase = tipo;
    db::RecordSet rs;
    // A special invoice has no header query of its own. Query 8 returns item rows that also carry
    // the header columns.
    const int encabezado = tipo == QLatin1String("NCDA") ? 5 : tipo == QLatin1String("FESP") ? 8 : 1;
    const db::Statement cabecera = felV2(encabezado, serie, numero);
    Funciones::MostrarSQL(cabecera.display());
    if (!consultar(cabecera, rs))
        return false;
    // The first item row doubles as the header. With no rows both stay empty and the builder
    // receives them that way. No phrases are read for this type.
    if (tipo == QLatin1String("FESP")) {
        for (; !rs.eof(); rs.next())
            d.items << fel::Fila::desde(rs);
        if (!d.items.isEmpty())
            d.encabezado = d.items.first();
    } else {
        if (!rs.eof())
            d.encabezado = fel::Fila::desde(rs);
        // rs is reused for each query, so the rows of one must be taken into d before the next
        // runs.
        if (!consultar(felV2(tipo == QLatin1String("NCDA") ? 6 : 2, serie, numero), rs))
            return false;
        for (; !rs.eof(); rs.next())
            d.items << fel::Fila::desde(rs);
        // Invoices and notes share query 3 for their phrases. The rows are appended as they come,
        // which keeps the order the builder is promised.
        if (!consultar(felV2(3, serie, numero), rs))
            return false;
        for (; !rs.eof(); rs.next())
            d.frases << rs.text(QStringLiteral("Valor"));
    }
    d.adendas = Funciones::LeerParametro(QStringLiteral("FelAdendas")).trimmed() == QLatin1String("1");
    return true;
}

// Writes the request to the log before it is posted, with its secrets masked. The result matters:
// intercambiar does not send a request this function failed to record. The outcome is stored
// separately by GuardarRespuesta.
bool registrarEnvio(const QString& tipo, const QString& serie, int numero, const QString& paso, const QString& solicitud)
{
    return Funciones::Grabar(db::Statement::procedure(QStringLiteral("xopSetFelBitacora"))
                  .text(QStringLiteral("TipoDoc"), tipo)
                  .text(QStringLiteral("Serie"), serie)
                  .integer(QStringLiteral("Numero"), numero)
                  .text(QStringLiteral("Paso"), paso)
                  .text(QStringLiteral("Solicitud"), zJSONLogica::OcultarSecretos(solicitud))
                  .text(QStringLiteral("IdUsuario"), Sesion::gIdUsuario));
}

// Shows the exchange only when gFelDebug is 1, with both bodies masked. The last argument is 1
// when nothing was received and 2 when there is a reply; the preview in CertificarDocumento passes
// 0.
void depurar(const QString& referencia, const QString& xml, const QByteArray& enviado, const QByteArray& recibido)
{
    if (Sesion::gFelDebug != 1)
        return;
    zJSON::instancia()->mostrarDocumento(referencia, xml, QString::fromUtf8(fel::OcultarMiembrosLegible(enviado)),
                                         QString::fromUtf8(fel::OcultarMiembrosLegible(recibido)), recibido.isEmpty() ? 1 : 2);
}

// One signing and one certification (or void) exchange, and what came of it.
struct Intercambio {
    // clase picks the service path, the signing variant and the storing selector, and is also the
    // step name in the log.
    QString tipo, serie, clase;   // clase "CER" or "ANU"
    int numero = 0;
    // Certification and void of one document carry the same identificador. Only codigoFirma
    // differs, as the void puts "ANULA-" in front of it.
    QString identificador;        // header identificador
    QString codigoFirma;          // codigo of the signing request
    QString referenciaFirma;      // debug window caption after a signing refusal
    QString referencia;           // and after a certification refusal
    QString xml;
    Servicios servicios;
};

// Number, series, uuid and certified XML are passed on only with "true". Any other result stores
// them empty, so a refused reply cannot leave partial certification data on the document.
bool guardar(const Intercambio& x, const QString& resultado, const QString& descripcion, const fel::RespuestaFel& r,
             const QString& solicitud, const QByteArray& respuesta)
{
    const bool si = resultado == QLatin1String("true");
    return GuardarRespuesta(x.clase, x.tipo, x.serie, x.numero, resultado, descripcion, si ? r.numero : QString(), si ? r.serie : QString(),
                     si ? r.uuid : QString(), si ? r.xmlCertificado : QString(), solicitud,
                     QString::fromUtf8(fel::OcultarMiembros(respuesta)));
}

// Returns -1 only if the certifier accepted and the database kept the answer. If that last save
// fails the result is 0 although the certifier has done its part; a retry then relies on the
// unchanged identifier. Each other failure is stored as "false", except a request that could not
// be recorded.
short intercambiar(const Intercambio& x)
{
    using Sesion::gCorpNit;
    const bool anulacion = x.clase == QLatin1String("ANU");
    // The signer takes the XML as Base64. What it returns in archivo goes into the certifier's
    // request as it came.
    const QString archivo = Base64::CodificarTexto(x.xml);

    // 1. Signing.
    www::ClienteHttp firma;
    const QByteArray pedidoFirma = fel::SolicitudFirma(Sesion::gFelPassword2, archivo, x.codigoFirma, Sesion::gFelUsuario2, anulacion);
    // The signing body carries gFelPassword2, so the text kept for the log is rendered from this
    // masked copy while the real body is posted.
    const QByteArray pedidoFirmaVisible = fel::OcultarMiembros(pedidoFirma);
    const www::RespuestaHttp rf = firma.post(x.servicios.firmador + QStringLiteral("/sign_solicitud_firmas/firma_xml"), pedidoFirma);
    const QString solicitudFirma = firma.solicitudParaMostrar(pedidoFirmaVisible);
    // Only a missing or cut reply ends here. A reply with an HTTP error status goes on to be
    // parsed and counts as a refusal unless its body reports success. Nothing has reached the
    // certifier yet, so stopping is harmless.
    if (rf.resultado == www::ResultadoHttp::SinRespuesta || rf.resultado == www::ResultadoHttp::Cortada) {
        Funciones::MostrarError(rf.error);
        guardar(x, QStringLiteral("false"), rf.error, {}, solicitudFirma, rf.cuerpo);
        return 0;
    }
    const fel::RespuestaFel firmado = fel::LeerRespuesta(rf.cuerpo);
    if (!firmado.cierto()) {
        Funciones::MostrarError(kFirmaRechazada);
        guardar(x, QStringLiteral("false"), kFirmaRechazada, {}, solicitudFirma, rf.cuerpo);
        depurar(x.referenciaFirma, x.xml, pedidoFirma, rf.cuerpo);
        return 0;
    }

    // 2. Certification or void, under the document's one identifier; on record as sent before it goes.
    www::ClienteHttp certificador;
    certificador.agregarCabecera(QStringLiteral("usuario"), Sesion::gFelUsuario1);
    certificador.agregarCabecera(QStringLiteral("llave"), Sesion::gFelPassword1);
    certificador.agregarCabecera(QStringLiteral("identificador"), x.identificador);
    // The body holds the issuer's NIT, the mail and the signed file. The user, key and identifier
    // travel in the headers above.
    const QByteArray pedido = fel::SolicitudCertificacion(gCorpNit, Sesion::gFelMail1, firmado.archivo);
    const QString url = x.servicios.certificador
                        + (anulacion ? QStringLiteral("/fel/anulacion/v2/dte/") : QStringLiteral("/fel/certificacion/v2/dte/"));
    // A request that cannot be put on record is not sent (the failed statement was shown).
    if (!registrarEnvio(x.tipo, x.serie, x.numero, x.clase,
                        QStringLiteral("POST %1\nusuario: %2\nllave: %3\nidentificador: %4\n\n")
                                .arg(www::OcultarDireccion(url), Sesion::gFelUsuario1, fel::kOculto, x.identificador)
                            + QString::fromUtf8(pedido)))
        return 0;
    const www::RespuestaHttp rc = certificador.post(url, pedido);
    const QString solicitud = certificador.solicitudParaMostrar(pedido);
    if (rc.resultado == www::ResultadoHttp::SinRespuesta || rc.resultado == www::ResultadoHttp::Cortada) {
        // Sent and unanswered: the certifier may have done it. Stored as not done, the retry sends the
        // same identifier and gets the first answer back.
        Funciones::MostrarError(kSinRespuesta + QLatin1Char('\n') + rc.error);
        // There is no complete reply to keep, so the transport's error text is stored in its
        // place.
        guardar(x, QStringLiteral("false"), kSinRespuesta, {}, solicitud, rc.error.toUtf8());
        return 0;
    }
    const fel::RespuestaFel r = fel::LeerRespuesta(rc.cuerpo);
    // Done only once the database kept the outcome.
    if (r.cierto()) return guardar(x, QStringLiteral("true"), r.descripcion, r, solicitud, rc.cuerpo) ? -1 : 0;
    // conResultado separates a certifier that said no from a body that is not its answer at all,
    // such as a server's error page.
    if (!r.conResultado) {
        // Not the certifier's answer (a failing server or something in between): one message.
        const QString texto = rc.resultado == www::ResultadoHttp::ErrorHttp ? rc.error : kRespuestaNoValida;
        Funciones::MostrarError(texto);
        guardar(x, QStringLiteral("false"), texto, {}, solicitud, rc.cuerpo);
    } else {
        // Each error gets its own message, while the database keeps the single description.
        for (const QString& e : r.errores)
            Funciones::MostrarError(e);
        guardar(x, QStringLiteral("false"), r.descripcion, {}, solicitud, rc.cuerpo);
    }
    // Reached by both kinds of failed reply. A success has returned before this point, and so has
    // an unanswered request.
    depurar(x.referencia, x.xml, pedido, rc.cuerpo);
    return 0;
}

}  // namespace

// Stores the outcome of a certification or void; false means it was not kept. The selector comes
// from clase and tipo: certification uses 01 for invoices, 03 for notes and 04 for special
// invoices; void uses 05 for notes and 02 for the rest. So "ANU" with "FESP" gives 02 plus a
// TipoDoc.
bool GuardarRespuesta(const QString& clase, const QString& tipo, const QString& serie, int numero, const QString& resultado,
                      const QString& descripcion, const QString& idSat, const QString& idSerieSat, const QString& cae,
                      const QString& respuestaB64, const QString& solicitud, const QString& respuesta)
{
    const bool anulacion = clase == QLatin1String("ANU");
    const bool nota = tipo == QLatin1String("NCDA");
    const QString selector = anulacion ? (nota ? QStringLiteral("05") : QStringLiteral("02"))
                                       : (nota ? QStringLiteral("03") : tipo == QLatin1String("FESP") ? QStringLiteral("04") : QStringLiteral("01"));
    db::Statement s = db::Statement::opcion(QStringLiteral("xopSetFEL"), selector);
    // Certifying a note passes its number twice, as IdNCR and as Numero below. The void of a note
    // uses Numero alone.
    if (nota && !anulacion)
        s.integer(QStringLiteral("IdNCR"), numero);
    s.text(QStringLiteral("Serie"), serie)
        .integer(QStringLiteral("Numero"), numero)
        .text(QStringLiteral("Resultado"), resultado)
        .text(QStringLiteral("Descripcion"), descripcion)
        .text(QStringLiteral("IdSat"), idSat)
        .text(QStringLiteral("IdSerieSat"), idSerieSat)
        .text(QStringLiteral("cae"), cae)
        .text(QStringLiteral("IdUsuario"), Sesion::gIdUsuario)
        .text(QStringLiteral("RespuestaB64"), respuestaB64)
        // Masked by the callers; masked again here, so no caller's slip reaches the log.
        .text(QStringLiteral("Solicitud"), zJSONLogica::OcultarSecretos(solicitud))
        .text(QStringLiteral("Respuesta"), zJSONLogica::OcultarSecretos(respuesta));
    // The void of an invoice and of a special invoice share their selector.
    if (anulacion && !nota)
        s.text(QStringLiteral("TipoDoc"), tipo);
    return Funciones::Grabar(s);
}

// modo -1 is a preview that claims, stores and sends nothing. modo 0 certifies unless that is
// already done, and any other value goes ahead regardless of existe. The steps run in order:
// claim, read, build, check, exchange.
short CertificarDocumento(const QString& tipo, const QString& serie, int numero, short modo)
{
    const Servicios servicios = cargar();
    // Maps modo to the claim: -1 gives 0 (none), 0 gives 1 (unless certified), anything else gives
    // 2 (always).
    const int reservar = modo == -1 ? 0 : modo == 0 ? 1 : 2;
    const Estado estado = leerEstado(tipo, serie, numero, reservar);
    if (!estado.leido)
        return 0;
    // Tested before the refusal, so an already certified document reports success even if the same
    // row also carries an error text.
    if (modo == 0 && (estado.existe == 1 || estado.existe == 2))
        return -1;
    // A refusal from the state query stops every mode, the preview included. It is shown but not
    // stored as an outcome.
    if (!estado.error.isEmpty()) {
        Funciones::MostrarError(estado.error);
        return 0;
    }

    Intercambio x;
    x.tipo = tipo;
    x.serie = serie;
    x.numero = numero;
    x.clase = QStringLiteral("CER");
    // The identifier the void falls back on too, so both name the document alike.
    x.identificador = estado.idFel.trimmed().isEmpty() ? identificadorDe(tipo, serie, numero) : estado.idFel;
    x.codigoFirma = x.identificador;
    x.referenciaFirma = x.referencia = x.identificador;
    x.servicios = servicios;

    fel::DatosDocumento datos;
    // By now leerEstado may have claimed the document, so a failure from here on is stored as not
    // done. The preview made no claim and leaves the database alone.
    if (!leerDocumento(tipo, serie, numero, datos)) {
        if (modo != -1)
            GuardarRespuesta(x.clase, tipo, serie, numero, QStringLiteral("false"), QStringLiteral("No se pudieron leer los datos del documento"),
                             {}, {}, {}, {});
        return 0;
    }
    fel::Construido doc = fel::ConstruirDocumento(datos);
    // Read back before anything leaves: a document the certifier could not take is never sent.
    if (doc.ok())
        doc.error = fel::RevisarDocumento(doc.xml);
    // Handles both the builder's refusal and a failed structure check, since each leaves its text
    // in doc.error.
    if (!doc.ok()) {
        Funciones::MostrarError(doc.error);
        if (modo != -1)
            GuardarRespuesta(x.clase, tipo, serie, numero, QStringLiteral("false"), doc.error, {}, {}, {}, {});
        return 0;
    }
    x.xml = doc.xml;

    // The preview builds the signing request with a mask in place of the password, shows it and
    // returns 0 even though nothing failed.
    if (modo == -1) {
        const QByteArray pedido = fel::SolicitudFirma(fel::kOculto, Base64::CodificarTexto(x.xml), x.codigoFirma, Sesion::gFelUsuario2, false);
        zJSON::instancia()->mostrarDocumento(x.identificador, x.xml, QString::fromUtf8(fel::OcultarMiembrosLegible(pedido)), QString(), 0);
        return 0;
    }
    return intercambiar(x);
}

// Returns -1 when the void was accepted and stored, or when the database says none has to be sent.
// Unlike certification, it makes no claim on the document beforehand.
short AnularDocumento(const QString& tipo, const QString& serie, int numero)
{
    const Servicios servicios = cargar();
    const bool nota = tipo == QLatin1String("NCDA");
    db::RecordSet rs;
    const db::Statement id = nota ? db::Statement::opcion(QStringLiteral("xopGetFel"), QStringLiteral("16"))
                                        .integer(QStringLiteral("Numero"), numero)
                                        .text(QStringLiteral("Serie"), serie)
                                  : db::Statement::opcion(QStringLiteral("xopGetFel"), QStringLiteral("15"))
                                        .text(QStringLiteral("Serie"), serie)
                                        .integer(QStringLiteral("Numero"), numero)
                                        .text(QStringLiteral("TipoDoc"), tipo);
    if (!consultar(id, rs))
        return 0;
    // No row and a blank idFel are treated alike: the identifier is composed the same way as at
    // certification, so the certifier sees the same document name.
    QString identificador = rs.eof() ? QString() : rs.text(QStringLiteral("idFel")).trimmed();
    if (identificador.isEmpty())
        identificador = identificadorDe(tipo, serie, numero);

    // Notes skip this check. For the other types a row with noFirmada 1 ends the void as done,
    // with no request sent and no outcome stored.
    if (!nota) {
        if (!consultar(db::Statement::opcion(QStringLiteral("xopGetFel"), QStringLiteral("12"))
                           .text(QStringLiteral("Serie"), serie)
                           .integer(QStringLiteral("Numero"), numero)
                           .text(QStringLiteral("TipoDoc"), tipo),
                       rs))
            return 0;
        if (!rs.eof() && rs.field(QStringLiteral("noFirmada")).toInt() == 1)
            return -1;
    }

    if (!consultar(felV2(nota ? 7 : tipo == QLatin1String("FESP") ? 9 : 4, serie, numero), rs))
        return 0;
    fel::DatosAnulacion d;
    // Without a row these fields keep their defaults and the XML is still built; RevisarAnulacion
    // then decides whether it may go out.
    if (!rs.eof()) {
        const fel::Fila f = fel::Fila::desde(rs);
        d.fechaDocumento = f.fechaHora(QStringLiteral("FechaFactura"));
        d.fechaAnulacion = f.fechaHora(QStringLiteral("FechaAnula"));
        d.idReceptor = f.texto(QStringLiteral("tNit"));
        d.autorizacion = f.texto(QStringLiteral("Cae"));
    }
    d.nitEmisor = Sesion::gCorpNit;

    Intercambio x;
    x.tipo = tipo;
    x.serie = serie;
    x.numero = numero;
    x.clase = QStringLiteral("ANU");
    x.identificador = identificador;
    x.codigoFirma = QStringLiteral("ANULA-") + identificador;
    // Agency "3", type "FAC", series "A" and number 15 give "ANULA-3-FAC-A-15". This is only the
    // debug window's caption; the signer receives codigoFirma.
    x.referenciaFirma = QStringLiteral("ANULA-%1-%2-%3-%4").arg(Sesion::gIdAgencia, tipo, serie).arg(numero);
    x.referencia = QStringLiteral("ANULA-") + identificador;
    x.servicios = servicios;
    x.xml = fel::ConstruirAnulacion(d);
    if (const QString error = fel::RevisarAnulacion(x.xml); !error.isEmpty()) {
        Funciones::MostrarError(error);
        GuardarRespuesta(x.clase, tipo, serie, numero, QStringLiteral("false"), error, {}, {}, {}, {});
        return 0;
    }
    return intercambiar(x);
}

// Uses the same log procedure as registrarEnvio, with the step fixed to "CER" and Esquema set to
// "GFACE" to tell these rows apart. The request's secrets are masked here as well.
bool RegistrarSolicitudGface(const QString& tipo, const QString& serie, int numero, const QString& solicitud)
{
    return Funciones::Grabar(db::Statement::procedure(QStringLiteral("xopSetFelBitacora"))
                                 .text(QStringLiteral("TipoDoc"), tipo)
                                 .text(QStringLiteral("Serie"), serie)
                                 .integer(QStringLiteral("Numero"), numero)
                                 .text(QStringLiteral("Paso"), QStringLiteral("CER"))
                                 .text(QStringLiteral("Solicitud"), zJSONLogica::OcultarSecretos(solicitud))
                                 .text(QStringLiteral("IdUsuario"), Sesion::gIdUsuario)
                                 .text(QStringLiteral("Esquema"), QStringLiteral("GFACE")));
}

// Returns the receptor's name for a NIT and "ok" for any other type, which is checked as a CUI. An
// empty result means failure, after a message. The caller's numero is changed too: "12 34-5"
// becomes "1234-5", while "12345" is what the service is asked for.
QString ConsultarReceptor(const QString& tipo, QString& numero)
{
    Funciones::CargarCredencialesFEL();
    numero.remove(QRegularExpression(QStringLiteral("\\s")));
    QString sinGuion = numero;
    sinGuion.remove(QLatin1Char('-'));

    if (tipo == QLatin1String("NIT")) {
        www::ClienteHttp cliente;
        const www::RespuestaHttp r = cliente.post(base(QStringLiteral("FelReceptores")) + QStringLiteral("/rest/action"),
                                                  fel::SolicitudReceptor(Sesion::gFelUsuario1, Sesion::gFelPassword1, sinGuion));
        // A service that fails (an HTTP error included) says nothing of the NIT.
        if (!r.ok()) {
            Funciones::MostrarError(QStringLiteral("No se logro comunicacion con el ente emisor."));
            return {};
        }
        const QString nombre = fel::LeerRespuesta(r.cuerpo).nombre;
        // The exchange worked, so a blank name is taken as an unknown NIT, not as a communication
        // problem.
        if (nombre.trimmed().isEmpty()) {
            Funciones::MostrarError(QStringLiteral("Nit Invalido o Erroneo"));
            return {};
        }
        return nombre;
    }

    const QString servicios = base(QStringLiteral("FelServicios"));
    // A CUI takes two requests: the login yields a token, and the query then carries it. Both put
    // their values in the query string and post an empty body.
    www::ClienteHttp login;
    const www::RespuestaHttp rl = login.post(
        www::ClienteHttp::conConsulta(servicios + QStringLiteral("/api/v2/servicios/externos/login"),
                                      {{QStringLiteral("prefijo"), Sesion::gFelUsuario1}, {QStringLiteral("llave"), Sesion::gFelPassword1}}),
        QByteArray());
    const fel::RespuestaFel sesion = fel::LeerRespuesta(rl.cuerpo);
    // The HTTP exchange and the result inside the body must both succeed before the token is used.
    if (!rl.ok() || !sesion.cierto()) {
        Funciones::MostrarError(QStringLiteral("Error en validacion de token con emisor"));
        return {};
    }
    www::ClienteHttp cui;
    // The token has to be set before the post below, because that request carries no other
    // credentials.
    cui.fijarToken(sesion.token);
    const www::RespuestaHttp rc =
        cui.post(www::ClienteHttp::conConsulta(servicios + QStringLiteral("/api/v2/servicios/externos/cui"), {{QStringLiteral("cui"), sinGuion}}),
                 QByteArray());
    if (!rc.ok() || !fel::LeerRespuesta(rc.cuerpo).cierto()) {
        Funciones::MostrarError(QStringLiteral("Cui Invalido o Erroneo"));
        return {};
    }
    // This path reads no name from the reply, so the caller learns only that the CUI was accepted.
    return QStringLiteral("ok");
}

}  // namespace FelV2

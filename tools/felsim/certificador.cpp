/*
 * Plays the part of a FEL certifier: signing, certification, voiding, taxpayer lookup, login and
 * CUI lookup, with all state held in memory per tenant. atender is the way in: it takes the tenant
 * from the path, sends "/_sim/" calls to control, and otherwise logs the request, takes the next
 * programmed fault, runs the endpoint's handler and may spoil the answer's delivery. Control calls
 * prepare that state (faults, credentials, names) and read it back. The steps build on each other:
 * certification wants the Signature that firma adds, a void wants an earlier certification, and
 * cui wants a token from login. forzarRechazo_ carries a fault from atender into the handler, so
 * requests are handled one at a time.
 */
#include "certificador.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QUuid>
#include <QXmlStreamReader>

namespace {

// Takes the place of keys, passwords and tokens in the request log that "estado" returns.
const QString kOculto = QStringLiteral("********");
const QString kNsFirma = QStringLiteral("http://www.w3.org/2000/09/xmldsig#");

// The signature the signing service adds: well-formed and of the signature schema's shape, not a real one.
QByteArray firmaSimulada(const QByteArray& resumen)
{
    // Only the digest text varies between documents. That is enough here, because certificacion
    // looks for a Signature element in this namespace and doesn't verify its value.
    return "<ds:Signature xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\" Id=\"FirmaSimulada\"><ds:SignedInfo>"
           "<ds:CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"></ds:CanonicalizationMethod>"
           "<ds:SignatureMethod Algorithm=\"http://www.w3.org/2001/04/xmldsig-more#rsa-sha256\"></ds:SignatureMethod>"
           "<ds:Reference URI=\"#DatosEmision\"><ds:DigestMethod Algorithm=\"http://www.w3.org/2001/04/xmlenc#sha256\"></ds:DigestMethod>"
           "<ds:DigestValue>"
           + resumen.toBase64() + "</ds:DigestValue></ds:Reference></ds:SignedInfo><ds:SignatureValue>U0lNVUxBRE8=</ds:SignatureValue></ds:Signature>\r\n";
}

// A JSON array or broken text gives ok false and an empty object, so callers may look up members
// before testing ok.
QJsonObject json(const QByteArray& cuerpo, bool* ok)
{
    QJsonParseError e;
    const QJsonDocument d = QJsonDocument::fromJson(cuerpo, &e);
    *ok = e.error == QJsonParseError::NoError && d.isObject();
    return d.object();
}

// Refusals by the signing, certification and lookup handlers also go out with status 200; the
// client has to read the body to learn the result.
Respuesta responder(const QJsonObject& o, int estado = 200)
{
    Respuesta r;
    r.estado = estado;
    r.cuerpo = QJsonDocument(o).toJson(QJsonDocument::Compact);
    return r;
}

// Builds the refusal body of certification and voiding: one entry per message, with
// cantidad_errores matching the length of the list.
QJsonObject rechazo(const QString& descripcion, const QStringList& errores)
{
    QJsonArray lista;
    for (const QString& e : errores)
        lista.append(QJsonObject{{QStringLiteral("resultado"), false},
                                 {QStringLiteral("fuente"), QStringLiteral("Simulador FEL")},
                                 {QStringLiteral("categoria"), QStringLiteral("Validacion")},
                                 {QStringLiteral("numeral"), QString()},
                                 {QStringLiteral("validacion"), QString()},
                                 {QStringLiteral("mensaje_error"), e}});
    return {{QStringLiteral("resultado"), false},
            {QStringLiteral("fecha"), QDateTime::currentDateTime().toString(Qt::ISODate)},
            {QStringLiteral("descripcion"), descripcion},
            {QStringLiteral("cantidad_errores"), int(errores.size())},
            {QStringLiteral("descripcion_errores"), lista}};
}

// What the simulator reads of a document: its root, whether it is signed, and a few attributes.
struct Lectura {
    QString error;
    QString raiz;
    bool firmado = false;
    QHash<QString, QString> atributos;   // "Elemento@Atributo" of the first such element
};

// Reads the XML in one pass by local names, so the prefix doesn't matter: <dte:Emisor
// NITEmisor="123"> is kept as "Emisor@NITEmisor" with value "123". Callers must test error before
// using the rest, since a broken document leaves whatever was read up to the break.
Lectura leerXml(const QByteArray& xml)
{
    Lectura l;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement())
            continue;
        // The first start element is the root; later ones find raiz already filled.
        if (l.raiz.isEmpty())
            l.raiz = r.name().toString();
        // Matched by namespace and not by prefix, so a Signature element from another vocabulary
        // doesn't count as signed.
        if (r.name() == QLatin1String("Signature") && r.namespaceUri() == kNsFirma)
            l.firmado = true;
        for (const QXmlStreamAttribute& a : r.attributes()) {
            const QString clave = r.name().toString() + QLatin1Char('@') + a.name().toString();
            // The first value wins; a repeated element further down can't replace what was read
            // from the first.
            if (!l.atributos.contains(clave))
                l.atributos.insert(clave, a.value().toString());
        }
    }
    if (r.hasError())
        l.error = QStringLiteral("El XML no esta bien formado: %1 (linea %2)").arg(r.errorString()).arg(r.lineNumber());
    else if (l.raiz.isEmpty())
        l.error = QStringLiteral("El XML esta vacio");
    return l;
}

// Strict decoding: one character outside the Base64 alphabet fails the whole text. An empty string
// would decode without error to no bytes, so it is refused separately.
QByteArray decodificar(const QString& b64, bool* ok)
{
    const auto r = QByteArray::fromBase64Encoding(b64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    *ok = bool(r) && !b64.isEmpty();
    return r.decoded;
}

// Guatemalan NIT: weights 2, 3, ... from the right of the number, check digit 0-9 or K.
bool nitValido(const QString& nit)
{
    // Stands for a buyer without a NIT and has no check digit; only the capitals are accepted.
    if (nit == QLatin1String("CF"))
        return true;
    // At least one digit and the check character are needed.
    if (nit.size() < 2)
        return false;
    // Everything but the last character is the number, so a hyphen before the check digit makes
    // the NIT invalid.
    const QString numero = nit.left(nit.size() - 1);
    const QChar verificador = nit.back().toUpper();
    int suma = 0;
    for (qsizetype i = 0; i < numero.size(); ++i) {
        const QChar c = numero[numero.size() - 1 - i];
        if (!c.isDigit())
            return false;
        // The rightmost digit has i = 0 and weight 2. For 1234567 the sum is 7*2 + 6*3 + 5*4 + 4*5
        // + 3*6 + 2*7 + 1*8 = 112.
        suma += c.digitValue() * int(i + 2);
    }
    // 112 % 11 is 2, so the check digit is 9 and "12345679" is valid. The outer modulo turns 11
    // into 0 when the sum is a multiple of 11.
    const int d = (11 - suma % 11) % 11;
    // Ten doesn't fit in one digit and is written K: for the number 6 the sum is 12, the remainder
    // 1 and d is 10, so "6K" is valid, and so is "6k".
    return d == 10 ? verificador == QLatin1Char('K') : verificador == QChar(char16_t('0' + d));
}

// CUI: 13 digits, the ninth checks the first eight (weights 2 to 9, modulo 11).
bool cuiValido(const QString& cui)
{
    // The last four digits take no part in the check; they only have to be digits.
    if (cui.size() != 13)
        return false;
    for (const QChar c : cui)
        if (!c.isDigit())
            return false;
    // Weights run from the left here, unlike the NIT. For 12345678 the sum is 240 and 240 % 11 is
    // 9, so the ninth digit must be 9. A remainder of 10 matches no digit, so such a number is
    // always refused.
    int suma = 0;
    for (int i = 0; i < 8; ++i)
        suma += cui[i].digitValue() * (i + 2);
    return suma % 11 == cui[8].digitValue();
}

// Works on its own copy, so the handler still sees the real values. A missing member isn't added,
// and the log shows that the client left it out.
QJsonObject ocultar(QJsonObject o)
{
    for (const char* clave : {"llave", "emisor_clave"})
        if (o.contains(QLatin1String(clave)))
            o[QLatin1String(clave)] = kOculto;
    return o;
}

}  // namespace

// A tenant starts with no credentials set, and then any value that isn't blank is accepted. Once
// "credenciales" has set one under this key, the value must match it exactly.
bool Certificador::credencial(const Inquilino& t, const QString& clave, const QString& valor) const
{
    if (valor.trimmed().isEmpty())
        return false;
    return !t.credenciales.contains(clave) || t.credenciales.value(clave).toString() == valor;
}

// Takes the fault due for this request, or an empty string for none. Each call uses up a turn, so
// it must run once per request. With despues 1 and veces 2, the first request passes, the next two
// fail and the fault is then gone.
QString Certificador::fallo(Inquilino& t, const QString& endpoint)
{
    QList<Fallo>& lista = t.fallos[endpoint];
    if (lista.isEmpty())
        return {};
    // Only the head of the queue counts down; the wait of a later fault starts when it becomes the
    // first.
    if (lista.first().despues > 0) {
        --lista.first().despues;
        return {};
    }
    // Copied before the entry may be removed below.
    const QString modo = lista.first().modo;
    // With veces at 0 or less the fault is never used up: it stays at the head until the tenant is
    // reset.
    if (lista.first().veces > 0 && --lista.first().veces == 0)
        lista.removeFirst();
    return modo;
}

// Logs the request as it arrived, before any fault or check, so a test also sees the ones that
// were failed or refused.
void Certificador::registrar(Inquilino& t, const QString& endpoint, const Peticion& p)
{
    QJsonObject cabeceras;
    for (auto it = p.cabeceras.begin(); it != p.cabeceras.end(); ++it) {
        // The authorization header carries the session token, so it is hidden like the key.
        const bool secreto = it.key() == QLatin1String("llave") || it.key() == QLatin1String("authorization");
        cabeceras.insert(it.key(), secreto ? kOculto : it.value());
    }
    QJsonObject consulta;
    for (auto it = p.consulta.begin(); it != p.consulta.end(); ++it)
        consulta.insert(it.key(), it.key() == QLatin1String("llave") ? kOculto : it.value());
    bool ok = false;
    const QJsonObject cuerpo = json(p.cuerpo, &ok);
    // A body that isn't a JSON object is kept as plain text, so a test can see what was really
    // sent.
    t.peticiones.append(QJsonObject{{QStringLiteral("endpoint"), endpoint},
                                    {QStringLiteral("camino"), p.camino},
                                    {QStringLiteral("cabeceras"), cabeceras},
                                    {QStringLiteral("consulta"), consulta},
                                    {QStringLiteral("cuerpo"), ok ? QJsonValue(ocultar(cuerpo)) : QJsonValue(QString::fromUtf8(p.cuerpo))}});
}

// Order matters here: control calls, unknown paths and methods other than POST are answered before
// the log and the fault queue, so they neither appear in peticiones nor use up a programmed fault.
Respuesta Certificador::atender(const Peticion& p)
{
    QString camino = p.camino;
    QString nombre;
    if (camino.startsWith(QLatin1String("/t/"))) {
        // The name starts after the three characters of "/t/". In "/t/demo/rest/action" the next
        // slash is at 7, so the name is "demo" and the path left is "/rest/action". A path without
        // the prefix belongs to the tenant with the empty name.
        const qsizetype fin = camino.indexOf(QLatin1Char('/'), 3);
        nombre = camino.mid(3, fin < 0 ? -1 : fin - 3);
        camino = fin < 0 ? QStringLiteral("/") : camino.mid(fin);
    }
    // A tenant comes into being on its first request; none has to be declared.
    Inquilino& t = inquilinos_[nombre];
    if (camino.startsWith(QLatin1String("/_sim/")))
        return control(t, camino.mid(6), p);
    // A trailing slash makes no difference to the route; the root keeps its only one.
    while (camino.size() > 1 && camino.endsWith(QLatin1Char('/')))
        camino.chop(1);
    static const QHash<QString, QString> endpoints{
        {QStringLiteral("/sign_solicitud_firmas/firma_xml"), QStringLiteral("firma")},
        {QStringLiteral("/fel/certificacion/v2/dte"), QStringLiteral("certificacion")},
        {QStringLiteral("/fel/anulacion/v2/dte"), QStringLiteral("anulacion")},
        {QStringLiteral("/rest/action"), QStringLiteral("receptor")},
        {QStringLiteral("/api/v2/servicios/externos/login"), QStringLiteral("login")},
        {QStringLiteral("/api/v2/servicios/externos/cui"), QStringLiteral("cui")},
    };
    // These short names, not the paths, are also the keys of the fault queues and the endpoint
    // shown in the log.
    const QString endpoint = endpoints.value(camino);
    if (endpoint.isEmpty())
        return responder({{QStringLiteral("error"), QStringLiteral("No existe: ") + camino}}, 404);
    if (p.metodo != "POST")
        return responder({{QStringLiteral("error"), QStringLiteral("Solo POST")}}, 405);
    registrar(t, endpoint, p);

    const QString modo = fallo(t, endpoint);
    // Here the handler never runs, so nothing is signed or certified. The modes applied after the
    // handler leave its work done.
    if (modo == QLatin1String("error500"))
        return responder({{QStringLiteral("error"), QStringLiteral("Error interno del servidor")}}, 500);
    // Handlers read this flag at their own point, after some of their checks, so a request that is
    // already wrong gets its own message first.
    forzarRechazo_ = modo == QLatin1String("rechazo");
    Respuesta r;
    if (endpoint == QLatin1String("firma"))
        r = firma(t, p);
    else if (endpoint == QLatin1String("certificacion"))
        r = certificacion(t, p, false);
    else if (endpoint == QLatin1String("anulacion"))
        r = certificacion(t, p, true);
    else if (endpoint == QLatin1String("receptor"))
        r = receptor(t, p);
    else if (endpoint == QLatin1String("login"))
        r = login(t, p);
    else
        r = cui(t, p);
    // Cleared so that the refusal lasts for this request only.
    forzarRechazo_ = false;
    // The work is done before the answer is lost: a cut or unanswered certification is certified all the same.
    if (modo == QLatin1String("espera"))
        r.entrega = Entrega::Nunca;
    else if (modo == QLatin1String("cortada"))
        r.entrega = Entrega::Cortada;
    else if (modo == QLatin1String("basura")) {
        // Only the body and its type change; the status stays the handler's, so the client gets
        // HTML where it expects JSON.
        r.cuerpo = "<html><body>Servicio temporalmente no disponible</body></html>";
        r.tipo = "text/html";
    }
    return r;
}

// The test's side of the simulator. Actions that need a body test ok in their condition, so one
// without a JSON object falls through to the 400 at the end.
Respuesta Certificador::control(Inquilino& t, const QString& accion, const Peticion& p)
{
    bool ok = false;
    const QJsonObject o = json(p.cuerpo, &ok);
    // Certificates are listed by the identifier the client sent, which lets a test find the one
    // made by a request whose answer was lost.
    if (accion == QLatin1String("estado")) {
        QJsonObject certificados;
        for (auto it = t.certificados.begin(); it != t.certificados.end(); ++it)
            certificados.insert(it.key(), QJsonObject{{QStringLiteral("uuid"), it->uuid},
                                                      {QStringLiteral("serie"), it->serie},
                                                      {QStringLiteral("numero"), it->numero},
                                                      {QStringLiteral("anulado"), it->anulado}});
        return responder({{QStringLiteral("peticiones"), t.peticiones}, {QStringLiteral("certificados"), certificados}});
    }
    if (accion == QLatin1String("reiniciar")) {
        // t refers to the stored tenant, so this empties its log, certificates, faults,
        // credentials, names and tokens at once. Other tenants are untouched.
        t = Inquilino{};
        return responder({{QStringLiteral("resultado"), true}});
    }
    if (accion == QLatin1String("fallo") && ok) {
        // The modes atender knows how to carry out; another word would be taken from the queue and
        // do nothing, so it is refused here.
        static const QStringList modos{QStringLiteral("espera"), QStringLiteral("error500"), QStringLiteral("basura"),
                                       QStringLiteral("cortada"), QStringLiteral("rechazo")};
        const QString modo = o.value(QStringLiteral("modo")).toString();
        if (!modos.contains(modo))
            return responder({{QStringLiteral("error"), QStringLiteral("Modo desconocido: ") + modo}}, 400);
        // Faults queue up in the order they are sent. By default one applies once, starting with
        // the next request.
        t.fallos[o.value(QStringLiteral("endpoint")).toString()].append({modo, o.value(QStringLiteral("veces")).toInt(1), o.value(QStringLiteral("despues")).toInt(0)});
        return responder({{QStringLiteral("resultado"), true}});
    }
    if (accion == QLatin1String("credenciales") && ok) {
        // Replaces the whole set, so a key left out of the new object goes back to accepting any
        // value. The keys read are usuario, llave, alias and llave_firma.
        t.credenciales = o;
        return responder({{QStringLiteral("resultado"), true}});
    }
    if (accion == QLatin1String("nombre") && ok) {
        t.nombres.insert(o.value(QStringLiteral("nit")).toString(), o.value(QStringLiteral("nombre")).toString());
        return responder({{QStringLiteral("resultado"), true}});
    }
    return responder({{QStringLiteral("error"), QStringLiteral("Control desconocido: ") + accion}}, 400);
}

// Checks the request and the XML and returns the same XML with a signature put in. Nothing is
// stored, so signing twice is harmless and the result has to be sent on to certificacion by the
// client.
Respuesta Certificador::firma(Inquilino& t, const Peticion& p)
{
    auto no = [](const QString& descripcion) {
        return responder({{QStringLiteral("resultado"), false}, {QStringLiteral("descripcion"), descripcion}, {QStringLiteral("archivo"), QJsonValue()}});
    };
    bool ok = false;
    const QJsonObject o = json(p.cuerpo, &ok);
    if (!ok)
        return no(QStringLiteral("La solicitud no es JSON"));
    // Every member must be a string, es_anulacion included: a JSON true is reported as missing.
    for (const char* miembro : {"llave", "archivo", "codigo", "alias", "es_anulacion"})
        if (!o.value(QLatin1String(miembro)).isString())
            return no(QStringLiteral("Falta el miembro ") + QLatin1String(miembro));
    // The "llave" of this request is compared with llave_firma, a different credential from the
    // llave that certification uses.
    if (!credencial(t, QStringLiteral("alias"), o.value(QStringLiteral("alias")).toString())
        || !credencial(t, QStringLiteral("llave_firma"), o.value(QStringLiteral("llave")).toString()))
        return no(QStringLiteral("Alias o llave de firma no validos"));
    if (o.value(QStringLiteral("codigo")).toString().trimmed().isEmpty())
        return no(QStringLiteral("Falta el codigo del documento"));
    if (forzarRechazo_)
        return no(QStringLiteral("Firma rechazada por el simulador"));
    const QByteArray xml = decodificar(o.value(QStringLiteral("archivo")).toString(), &ok);
    if (!ok)
        return no(QStringLiteral("El archivo no es Base64"));
    const Lectura l = leerXml(xml);
    if (!l.error.isEmpty())
        return no(l.error);
    // Only "S" means a void; any other text is taken as an ordinary document. The root element
    // must then agree.
    const bool anulacion = o.value(QStringLiteral("es_anulacion")).toString() == QLatin1String("S");
    if (l.raiz != (anulacion ? QLatin1String("GTAnulacionDocumento") : QLatin1String("GTDocumento")))
        return no(QStringLiteral("El documento no corresponde a es_anulacion: ") + l.raiz);
    QByteArray firmado = xml;
    // The last closing tag with the dte prefix is the root's, so the signature becomes the root's
    // last child. The rest of the bytes stay as they were sent.
    firmado.insert(firmado.lastIndexOf("</dte:"), firmaSimulada(QByteArray::number(qHash(xml))));
    return responder({{QStringLiteral("resultado"), true},
                      {QStringLiteral("descripcion"), QStringLiteral("Documento firmado")},
                      {QStringLiteral("archivo"), QString::fromLatin1(firmado.toBase64())}});
}

// Serves both certification and voiding, which share their headers, body and checks and differ in
// the root element, the place of the issuer's NIT and what is done at the end. State changes only
// after every check has passed, so a refused request leaves no trace among the certificates.
Respuesta Certificador::certificacion(Inquilino& t, const Peticion& p, bool anulacion)
{
    for (const char* cabecera : {"usuario", "llave", "identificador"})
        if (p.cabeceras.value(QLatin1String(cabecera)).trimmed().isEmpty())
            return responder(rechazo(QStringLiteral("Solicitud incompleta"), {QStringLiteral("Falta el encabezado ") + QLatin1String(cabecera)}));
    if (!credencial(t, QStringLiteral("usuario"), p.cabeceras.value(QStringLiteral("usuario")))
        || !credencial(t, QStringLiteral("llave"), p.cabeceras.value(QStringLiteral("llave"))))
        return responder(rechazo(QStringLiteral("Acceso denegado"), {QStringLiteral("Usuario o llave no validos")}));
    bool ok = false;
    const QJsonObject o = json(p.cuerpo, &ok);
    if (!ok)
        return responder(rechazo(QStringLiteral("Solicitud no valida"), {QStringLiteral("La solicitud no es JSON")}));
    for (const char* miembro : {"nit_emisor", "correo_copia", "xml_dte"})
        if (!o.value(QLatin1String(miembro)).isString())
            return responder(rechazo(QStringLiteral("Solicitud no valida"), {QStringLiteral("Falta el miembro ") + QLatin1String(miembro)}));
    // Two errors, so that a client is tested on showing a list and not just the first one.
    if (forzarRechazo_)
        return responder(rechazo(QStringLiteral("Documento rechazado por el simulador"),
                                 {QStringLiteral("Error de prueba 1: NIT del receptor no valido"),
                                  QStringLiteral("Error de prueba 2: total no cuadra")}));
    const QByteArray xml = decodificar(o.value(QStringLiteral("xml_dte")).toString(), &ok);
    if (!ok)
        return responder(rechazo(QStringLiteral("Solicitud no valida"), {QStringLiteral("xml_dte no es Base64")}));
    // The XML is read for a few facts only; it isn't validated against the schemas here.
    const Lectura l = leerXml(xml);
    if (!l.error.isEmpty())
        return responder(rechazo(QStringLiteral("Documento no valido"), {l.error}));
    const QString raiz = anulacion ? QStringLiteral("GTAnulacionDocumento") : QStringLiteral("GTDocumento");
    if (l.raiz != raiz)
        return responder(rechazo(QStringLiteral("Documento no valido"), {QStringLiteral("Se esperaba ") + raiz + QStringLiteral(" y llego ") + l.raiz}));
    if (!l.firmado)
        return responder(rechazo(QStringLiteral("Documento no valido"), {QStringLiteral("El documento no esta firmado")}));
    // The issuer's NIT sits in a different element in each kind of document. An absent attribute
    // reads as an empty string.
    const QString nit = l.atributos.value(anulacion ? QStringLiteral("DatosGenerales@NITEmisor") : QStringLiteral("Emisor@NITEmisor"));
    if (nit != o.value(QStringLiteral("nit_emisor")).toString())
        return responder(rechazo(QStringLiteral("Documento no valido"), {QStringLiteral("El NIT del emisor no coincide con nit_emisor")}));

    // The client's own key for the request. Repeating it after a lost answer recovers the first
    // authorization, so a retry must send the same one.
    const QString identificador = p.cabeceras.value(QStringLiteral("identificador"));
    // Points into t.certificados; it stays valid because nothing is inserted between setting it
    // and building the answer.
    Autorizacion* a = nullptr;
    QString alerta;
    if (anulacion) {
        const QString uuid = l.atributos.value(QStringLiteral("DatosGenerales@NumeroDocumentoAAnular"));
        // Certificates are stored by identifier while a void names the UUID, hence the scan. Case
        // is ignored because the UUIDs are handed out in capitals and may come back otherwise.
        for (Autorizacion& c : t.certificados)
            if (c.uuid.compare(uuid, Qt::CaseInsensitive) == 0)
                a = &c;
        if (!a)
            return responder(rechazo(QStringLiteral("Documento no valido"), {QStringLiteral("El documento a anular no existe: ") + uuid}));
        // Voiding twice succeeds with an alert, so a client that missed the first answer can
        // repeat the request.
        if (a->anulado)
            alerta = QStringLiteral("El documento ya estaba anulado");
        a->anulado = true;
    } else if (t.certificados.contains(identificador)) {
        // The same identifier again: the first authorization, never a second document.
        a = &t.certificados[identificador];
        // The XML sent this time is ignored, even if it differs from the first.
        alerta = QStringLiteral("Identificador duplicado: se devuelve la certificacion original");
    } else {
        Autorizacion n;
        n.identificador = identificador;
        n.uuid = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
        n.serie = n.uuid.left(8);
        // Series and number both come from the UUID: the first eight characters, then the second
        // and third groups read as one hexadecimal number. For 9F00AA11-1A2B-4C3D-... the series
        // is 9F00AA11 and the number is 0x1A2B4C3D, or 439045181. Eight hexadecimal digits always
        // fit in 64 bits.
        n.numero = (QStringView(n.uuid).mid(9, 4).toString() + QStringView(n.uuid).mid(14, 4).toString()).toLongLong(nullptr, 16);
        // toLongLong also gives 0 when it can't read the text, so the counter supplies a number
        // other than 0.
        if (n.numero == 0)
            n.numero = ++numerador_;
        const QByteArray certificacion =
            "<dte:Certificacion><dte:NITCertificador>12521337</dte:NITCertificador><dte:NombreCertificador>SIMULADOR FEL</dte:NombreCertificador>"
            "<dte:NumeroAutorizacion Numero=\"" + QByteArray::number(n.numero) + "\" Serie=\"" + n.serie.toLatin1() + "\">" + n.uuid.toLatin1()
            + "</dte:NumeroAutorizacion><dte:FechaHoraCertificacion>"
            + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toLatin1()
            + "-06:00</dte:FechaHoraCertificacion></dte:Certificacion>\r\n";
        QByteArray certificado = xml;
        // The certification block becomes the last child of the DTE element. Without that closing
        // tag the XML is stored as it was sent.
        const qsizetype fin = certificado.indexOf("</dte:DTE>");
        if (fin >= 0)
            certificado.insert(fin, certificacion);
        n.xmlCertificado = certificado.toBase64();
        // n is a local, so the pointer is taken to the stored copy that insert returns.
        a = &t.certificados.insert(identificador, n).value();
    }
    // Every success has this shape. A duplicate or a repeated void shows only in alertas and its
    // description, and a void returns the UUID and certified XML of the document it voided.
    return responder({{QStringLiteral("resultado"), true},
                      {QStringLiteral("fecha"), QDateTime::currentDateTime().toString(Qt::ISODate)},
                      {QStringLiteral("origen"), QStringLiteral("Simulador FEL")},
                      {QStringLiteral("descripcion"), anulacion ? QStringLiteral("Documento anulado") : QStringLiteral("Documento certificado")},
                      {QStringLiteral("alertas"), !alerta.isEmpty()},
                      {QStringLiteral("descripcion_alertas"), alerta.isEmpty() ? QJsonArray() : QJsonArray{alerta}},
                      {QStringLiteral("cantidad_errores"), 0},
                      {QStringLiteral("descripcion_errores"), QJsonArray()},
                      {QStringLiteral("uuid"), a->uuid},
                      {QStringLiteral("serie"), a->serie},
                      {QStringLiteral("numero"), a->numero},
                      {QStringLiteral("xml_certificado"), QString::fromLatin1(a->xmlCertificado)}});
}

// Looks up a taxpayer's name by NIT. Every outcome has the same three members and status 200: a
// failure is an empty nombre with a mensaje, a success the reverse.
Respuesta Certificador::receptor(Inquilino& t, const Peticion& p)
{
    bool ok = false;
    const QJsonObject o = json(p.cuerpo, &ok);
    const QString nit = o.value(QStringLiteral("nit_consulta")).toString();
    auto respuesta = [&](const QString& nombre, const QString& mensaje) {
        return responder({{QStringLiteral("nit"), nit}, {QStringLiteral("nombre"), nombre}, {QStringLiteral("mensaje"), mensaje}});
    };
    if (!ok)
        return respuesta(QString(), QStringLiteral("La solicitud no es JSON"));
    // The same two credentials as certification, under other names and in the body instead of the
    // headers.
    if (!credencial(t, QStringLiteral("usuario"), o.value(QStringLiteral("emisor_codigo")).toString())
        || !credencial(t, QStringLiteral("llave"), o.value(QStringLiteral("emisor_clave")).toString()))
        return respuesta(QString(), QStringLiteral("Credenciales no validas"));
    if (forzarRechazo_)
        return respuesta(QString(), QStringLiteral("NIT no valido"));
    // Comes before the check digit test, so a test can give a name to any NIT, even one that
    // wouldn't pass it.
    if (t.nombres.contains(nit))
        return respuesta(t.nombres.value(nit), QString());
    if (!nitValido(nit))
        return respuesta(QString(), QStringLiteral("NIT no valido"));
    // The made-up name contains the NIT, so a test can tell which lookup an answer belongs to.
    return respuesta(nit == QLatin1String("CF") ? QStringLiteral("CONSUMIDOR FINAL") : QStringLiteral("CONTRIBUYENTE ") + nit, QString());
}

// Opens the session that cui needs. The credentials come in the query string, with the user under
// prefijo, and the body isn't read.
Respuesta Certificador::login(Inquilino& t, const Peticion& p)
{
    if (forzarRechazo_ || !credencial(t, QStringLiteral("usuario"), p.consulta.value(QStringLiteral("prefijo")))
        || !credencial(t, QStringLiteral("llave"), p.consulta.value(QStringLiteral("llave"))))
        return responder({{QStringLiteral("resultado"), false}, {QStringLiteral("descripcion"), QStringLiteral("Credenciales no validas")}});
    // Two random 64-bit numbers in base 36, up to 13 characters each.
    const QString token = QString::number(QRandomGenerator::global()->generate64(), 36) + QString::number(QRandomGenerator::global()->generate64(), 36);
    // Tokens don't expire: each one works until the tenant is reset, and several can be in use at
    // once.
    t.tokens.insert(token);
    return responder({{QStringLiteral("resultado"), true}, {QStringLiteral("descripcion"), QStringLiteral("Sesion iniciada")}, {QStringLiteral("token"), token}});
}

Respuesta Certificador::cui(Inquilino& t, const Peticion& p)
{
    QString token = p.cabeceras.value(QStringLiteral("authorization"));
    // The "Bearer " scheme is optional and its case is ignored; a bare token is accepted too.
    if (token.startsWith(QLatin1String("Bearer "), Qt::CaseInsensitive))
        token = token.mid(7).trimmed();
    // An unknown token is answered with 401, unlike the refusals below, and is checked even when a
    // rejection is programmed.
    if (!t.tokens.contains(token))
        return responder({{QStringLiteral("resultado"), false}, {QStringLiteral("descripcion"), QStringLiteral("Token no valido")}}, 401);
    const QString cui = p.consulta.value(QStringLiteral("cui"));
    // Only the form and the check digit are looked at, so a well-formed CUI is always reported as
    // valid.
    if (forzarRechazo_ || !cuiValido(cui))
        return responder({{QStringLiteral("resultado"), false}, {QStringLiteral("descripcion"), QStringLiteral("CUI no valido")}});
    return responder({{QStringLiteral("resultado"), true}, {QStringLiteral("cui"), cui}, {QStringLiteral("descripcion"), QStringLiteral("CUI valido")}});
}

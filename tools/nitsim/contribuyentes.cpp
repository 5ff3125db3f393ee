/*
 * Simulates a SOAP taxpayer look-up with faults that can be ordered in advance. atender picks the
 * tenant from the path, sends "/_sim/" addresses to control and treats POSTs to the service
 * address as look-ups. control changes or reports the tenant's state, which later look-ups use:
 * the fault queue, the expected account and the record of requests. consulta parses the envelope,
 * records it, checks the account and then answers for the NIT.
 */
#include "contribuyentes.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QXmlStreamReader>

namespace {

Respuesta json(const QJsonObject& o, int estado = 200)
{
    Respuesta r;
    r.estado = estado;
    r.cuerpo = QJsonDocument(o).toJson(QJsonDocument::Compact);
    return r;
}

// Wraps the text as it comes, so values from a request must go through escapar first.
Respuesta soap(const QString& cuerpo, int estado = 200)
{
    Respuesta r;
    r.estado = estado;
    r.tipo = "text/xml; charset=utf-8";
    r.cuerpo = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                                 "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                                 "<soapenv:Body>")
               + cuerpo.toUtf8() + QByteArrayLiteral("</soapenv:Body></soapenv:Envelope>");
    return r;
}

QString escapar(QString s)
{
    // The ampersand goes first. In the other order "<" would become "&lt;" and then "&amp;lt;".
    return s.replace(QLatin1Char('&'), QLatin1String("&amp;")).replace(QLatin1Char('<'), QLatin1String("&lt;"));
}

// Guatemalan NIT: weights 2, 3, ... from the right of the number, check digit 0-9 or K.
bool nitValido(const QString& nit)
{
    if (nit == QLatin1String("C/F"))
        return true;
    if (nit.size() < 2)
        return false;
    const QString numero = nit.left(nit.size() - 1);
    const QChar verificador = nit.back();
    int suma = 0;
    for (qsizetype i = 0; i < numero.size(); ++i) {
        // Reads from the right, so i = 0 is the digit next to the check digit and weighs 2. A
        // hyphen or space fails the digit test, so "12-4" isn't valid.
        const QChar c = numero[numero.size() - 1 - i];
        if (!c.isDigit())
            return false;
        suma += c.digitValue() * int(i + 2);
    }
    // For "124" the sum is 2*2 + 1*3 = 7 and 11 - 7 = 4, which matches. For "6K" it is 12,
    // remainder 1, giving 10, written K. The outer % 11 turns 11 into 0 when the sum divides
    // evenly. Only a capital K is accepted.
    const int d = (11 - suma % 11) % 11;
    return d == 10 ? verificador == QLatin1Char('K') : verificador == QChar(char16_t('0' + d));
}

// The elements of the request's operation by their local names.
QHash<QString, QString> leer(const QByteArray& xml, QString* operacion)
{
    QHash<QString, QString> v;
    QXmlStreamReader r(xml);
    QString actual;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            actual = r.name().toString();
            // The first element outside the envelope's namespace names the operation, so Envelope,
            // Header and Body are passed over.
            if (r.namespaceUri() != QLatin1String("http://schemas.xmlsoap.org/soap/envelope/") && operacion->isEmpty())
                *operacion = actual;
        } else if (r.isCharacters() && !actual.isEmpty()) {
            // Appends because the reader may deliver one element's text in several pieces.
            // Elements with the same name are joined for the same reason.
            v[actual] += r.text().toString();
        } else if (r.isEndElement()) {
            actual.clear();
        }
    }
    // Malformed XML leaves no operation name, which consulta answers with the "Solicitud no
    // valida" fault.
    if (r.hasError())
        operacion->clear();
    return v;
}

}  // namespace

Respuesta Contribuyentes::atender(const Peticion& p)
{
    QString camino = p.camino;
    QString nombre;
    if (camino.startsWith(QLatin1String("/t/"))) {
        // "/t/uno/_sim/estado" gives the tenant "uno" and the path "/_sim/estado". Without the
        // prefix the name stays empty, and all such requests share that one tenant.
        const qsizetype fin = camino.indexOf(QLatin1Char('/'), 3);
        nombre = camino.mid(3, fin < 0 ? -1 : fin - 3);
        camino = fin < 0 ? QStringLiteral("/") : camino.mid(fin);
    }
    // A name seen for the first time gets a fresh tenant here, with no set-up call.
    Inquilino& t = inquilinos_[nombre];
    // Handled before the fault queue, so control calls neither suffer a fault nor use one up.
    if (camino.startsWith(QLatin1String("/_sim/")))
        return control(t, camino.mid(6), p);
    if (camino != QLatin1String("/ServiciosIngface/ingfaceWsServices"))
        return json({{QStringLiteral("error"), QStringLiteral("No existe: ") + camino}}, 404);
    if (p.metodo != "POST")
        return json({{QStringLiteral("error"), QStringLiteral("Solo POST")}}, 405);

    QString modo;
    if (!t.fallos.isEmpty()) {
        // Faults apply in the order they were queued, one per POST to the service. With error500
        // twice and then espera once, the first two requests get 500, the third espera, and the
        // fourth is answered normally. A count of 0 isn't decremented, so that fault stays in
        // front and holds back those behind it.
        modo = t.fallos.first().modo;
        if (t.fallos.first().veces > 0 && --t.fallos.first().veces == 0)
            t.fallos.removeFirst();
    }
    if (modo == QLatin1String("error500"))
        return soap(QStringLiteral("<soapenv:Fault><faultcode>soapenv:Server</faultcode><faultstring>Error interno</faultstring></soapenv:Fault>"), 500);
    // The remaining modes still run the look-up, so the request is recorded even though its answer
    // is spoiled. error500 returned above and leaves no record.
    Respuesta r = consulta(t, p);
    if (modo == QLatin1String("espera"))
        r.entrega = Entrega::Nunca;
    else if (modo == QLatin1String("cortada"))
        r.entrega = Entrega::Cortada;
    else if (modo == QLatin1String("basura")) {
        r.cuerpo = "<html><body>Servicio temporalmente no disponible</body></html>";
        r.tipo = "text/html";
    }
    return r;
}

Respuesta Contribuyentes::consulta(Inquilino& t, const Peticion& p)
{
    QString operacion;
    const QHash<QString, QString> v = leer(p.cuerpo, &operacion);
    const QString nit = v.value(QStringLiteral("nit")).trimmed();
    // Recorded before the checks, so refused requests show up in "estado" too.
    t.peticiones.append(QJsonObject{{QStringLiteral("operacion"), operacion},
                                    {QStringLiteral("usuario"), v.value(QStringLiteral("usuario"))},
                                    {QStringLiteral("nit"), nit},
                                    {QStringLiteral("soapaction"), p.cabeceras.value(QStringLiteral("soapaction"))},
                                    {QStringLiteral("tipo"), p.cabeceras.value(QStringLiteral("content-type"))}});
    if (operacion != QLatin1String("nitContribuyentes"))
        return soap(QStringLiteral("<soapenv:Fault><faultcode>soapenv:Client</faultcode><faultstring>Solicitud no valida</faultstring></soapenv:Fault>"), 500);
    const QString usuario = v.value(QStringLiteral("usuario")), clave = v.value(QStringLiteral("clave"));
    // Both fields must be filled in whatever the set-up; they are compared with the tenant's
    // account only when that has a user.
    const bool cuenta = !usuario.isEmpty() && !clave.isEmpty() && (t.usuario.isEmpty() || (usuario == t.usuario && clave == t.clave));
    if (!cuenta)
        return soap(QStringLiteral("<soapenv:Fault><faultcode>soapenv:Client</faultcode><faultstring>Usuario o clave invalidos</faultstring></soapenv:Fault>"), 500);
    QString respuesta;
    // A wrong NIT is an ordinary answer with status 200, not a SOAP fault. nitValido also accepts
    // "C/F", which is why that case is told apart afterwards.
    if (!nitValido(nit))
        respuesta = QStringLiteral("NIT NO VALIDO");
    else if (nit == QLatin1String("C/F"))
        respuesta = QStringLiteral("CONSUMIDOR FINAL");
    else
        respuesta = QStringLiteral("CONTRIBUYENTE ") + nit;
    // The two-argument arg fills both places in one pass, so a "%2" inside the client's NIT isn't
    // replaced.
    return soap(QStringLiteral("<ns2:nitContribuyentesResponse xmlns:ns2=\"http://listener.ingface.com/\"><return>"
                               "<nit>%1</nit><nombre>%2</nombre></return></ns2:nitContribuyentesResponse>")
                    .arg(escapar(nit), escapar(respuesta)));
}

Respuesta Contribuyentes::control(Inquilino& t, const QString& accion, const Peticion& p)
{
    QJsonParseError e;
    // A missing or unreadable body becomes an empty object, so "estado" and "reiniciar" can be
    // called without one.
    const QJsonObject o = QJsonDocument::fromJson(p.cuerpo, &e).object();
    if (accion == QLatin1String("estado"))
        return json({{QStringLiteral("peticiones"), t.peticiones}});
    if (accion == QLatin1String("reiniciar")) {
        // Drops the faults, the record and the account of this tenant alone.
        t = Inquilino{};
        return json({{QStringLiteral("resultado"), true}});
    }
    if (accion == QLatin1String("cuenta")) {
        t.usuario = o.value(QStringLiteral("usuario")).toString();
        t.clave = o.value(QStringLiteral("clave")).toString();
        return json({{QStringLiteral("resultado"), true}});
    }
    if (accion == QLatin1String("fallo")) {
        // These names must match the ones atender tests; a mode listed only here would be queued
        // and used up with no effect.
        static const QStringList modos{QStringLiteral("espera"), QStringLiteral("error500"), QStringLiteral("basura"),
                                       QStringLiteral("cortada")};
        const QString modo = o.value(QStringLiteral("modo")).toString();
        if (!modos.contains(modo))
            return json({{QStringLiteral("error"), QStringLiteral("Modo desconocido: ") + modo}}, 400);
        // Without "veces" the fault hits one request.
        t.fallos.append({modo, o.value(QStringLiteral("veces")).toInt(1)});
        return json({{QStringLiteral("resultado"), true}});
    }
    return json({{QStringLiteral("error"), QStringLiteral("Accion desconocida: ") + accion}}, 400);
}

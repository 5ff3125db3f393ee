// The FEL certifier simulator as the tests and the demo rely on it: its exchanges, its checks, its
// memory of certified identifiers, its fault modes and its recording.
#include "edocs/fel/anulacionfel.h"
#include "edocs/esquemasfel.h"
#include "edocs/fixturasfel.h"
#include "edocs/simuladorfel.h"
#include "platform/clientehttp.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

// Short limits for the clients of these tests: the "espera" rows wait until the client gives up,
// so longer limits would make the run that much slower.
const www::TiemposHttp kRapido{2000, 3000};

QByteArray cuerpo(const QJsonObject& o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// A body that is not a JSON object gives an empty object here, so a later lookup reads as false or
// as an empty string and the test fails on its comparison instead of stopping.
QJsonObject leer(const www::RespuestaHttp& r)
{
    return QJsonDocument::fromJson(r.cuerpo).object();
}

QString documento(const QString& caso = QStringLiteral("factura_nit"))
{
    return fel::ConstruirDocumento(fixturasfel::caso(caso)).xml;
}

// The XML travels as Base64 of its Latin-1 bytes, so a character outside Latin-1 would be lost
// before signing. The flag has to agree with the document: "N" for an invoice, "S" for a void, as
// signingChecksItsRequest() shows.
QJsonObject solicitudFirma(const QString& xml, const QString& codigo, const char* anulacion = "N")
{
    return {{QStringLiteral("llave"), QStringLiteral("llave-firma")},
            {QStringLiteral("archivo"), QString::fromLatin1(xml.toLatin1().toBase64())},
            {QStringLiteral("codigo"), codigo},
            {QStringLiteral("alias"), QStringLiteral("EMISOR")},
            {QStringLiteral("es_anulacion"), QLatin1String(anulacion)}};
}

www::RespuestaHttp firmar(const QJsonObject& solicitud)
{
    // A new client for each request, so no header or token of an earlier call reaches this one.
    www::ClienteHttp c(kRapido);
    return c.post(simuladorfel::base() + QStringLiteral("/sign_solicitud_firmas/firma_xml"), cuerpo(solicitud));
}

// The service name becomes part of the path: "anulacion" posts to /fel/anulacion/v2/dte/. The
// identifier goes as a header, not in the body, and it is what the simulator remembers a
// certification by.
www::RespuestaHttp certificar(const QString& firmadoB64, const QString& identificador, const char* servicio = "certificacion",
                              const QString& nit = QStringLiteral("12345678"))
{
    www::ClienteHttp c(kRapido);
    c.agregarCabecera(QStringLiteral("usuario"), QStringLiteral("EMISOR"));
    c.agregarCabecera(QStringLiteral("llave"), QStringLiteral("llave-cert"));
    c.agregarCabecera(QStringLiteral("identificador"), identificador);
    return c.post(simuladorfel::base() + QStringLiteral("/fel/%1/v2/dte/").arg(QLatin1String(servicio)),
                  cuerpo({{QStringLiteral("nit_emisor"), nit},
                          {QStringLiteral("correo_copia"), QStringLiteral("facturas@moravel.example")},
                          {QStringLiteral("xml_dte"), firmadoB64}}));
}

// This is a real request to the signing service, so it is recorded and would use up a fault set
// for "firma"; callers sign before they set one. The code "X" has no bearing on the identifier
// given to certificar() later. A refused signing gives an empty string.
QString firmado(const QString& xml, const char* anulacion = "N")
{
    return leer(firmar(solicitudFirma(xml, QStringLiteral("X"), anulacion)))[QStringLiteral("archivo")].toString();
}

// An answer without the error array gives an empty list, so first() may be called on the result
// only where an error is certain.
QStringList mensajes(const QJsonObject& o)
{
    QStringList r;
    for (const QJsonValue& e : o[QStringLiteral("descripcion_errores")].toArray())
        r << e[QStringLiteral("mensaje_error")].toString();
    return r;
}

}  // namespace

class tst_FelSim : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test and each data row. The counts compared below are absolute, and the
    // credentials set by signingChecksItsRequest() must not reach the test after it.
    void init() { simuladorfel::reiniciar(); }

    void signsAndCertifiesADocumentTheSchemaAccepts()
    {
        const www::RespuestaHttp f = firmar(solicitudFirma(documento(), QStringLiteral("FAC-1")));
        QVERIFY2(f.ok(), qPrintable(f.error));
        const QJsonObject firma = leer(f);
        QCOMPARE(firma[QStringLiteral("resultado")].toBool(), true);
        const QByteArray signedDoc = QByteArray::fromBase64(firma[QStringLiteral("archivo")].toString().toLatin1());
        QVERIFY(signedDoc.contains("<ds:Signature"));
        // The schema is checked twice: here on the signed document and further down on the
        // certified one, because certification adds its own data and the result must still be
        // valid.
        QString falla = esquemasfel::validarFirmado(signedDoc);
        QVERIFY2(falla.isEmpty(), qPrintable(falla));

        const QJsonObject c = leer(certificar(firma[QStringLiteral("archivo")].toString(), QStringLiteral("FAC-1")));
        QCOMPARE(c[QStringLiteral("resultado")].toBool(), true);
        const QString uuid = c[QStringLiteral("uuid")].toString();
        // Upper-case hexadecimal in groups of 8-4-4-4-12; the repeated group takes the three
        // middle ones with their hyphens. The anchors refuse anything before or after.
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-F]{8}-([0-9A-F]{4}-){3}[0-9A-F]{12}$")).match(uuid).hasMatch());
        // The series is not a value of its own but the first group of the authorization: one that
        // starts 1A2B3C4D- has the series 1A2B3C4D.
        QCOMPARE(c[QStringLiteral("serie")].toString(), uuid.left(8));
        QVERIFY(c[QStringLiteral("numero")].toDouble() > 0);
        const QByteArray certificado = QByteArray::fromBase64(c[QStringLiteral("xml_certificado")].toString().toLatin1());
        QVERIFY(certificado.contains(uuid.toLatin1()));
        falla = esquemasfel::validarFirmado(certificado);
        QVERIFY2(falla.isEmpty(), qPrintable(falla));
        QCOMPARE(simuladorfel::certificados(), 1);
    }

    void sameIdentifierGetsItsFirstAuthorization()
    {
        // One signed file serves the three requests, so the identifier is the only thing that
        // differs between them.
        const QString archivo = firmado(documento());
        const QJsonObject primera = leer(certificar(archivo, QStringLiteral("FAC-7")));
        const QJsonObject segunda = leer(certificar(archivo, QStringLiteral("FAC-7")));
        QCOMPARE(segunda[QStringLiteral("resultado")].toBool(), true);
        // The alert is how a caller tells a remembered authorization from a new one; the result is
        // true in both cases.
        QCOMPARE(segunda[QStringLiteral("alertas")].toBool(), true);
        for (const char* m : {"uuid", "serie", "numero", "xml_certificado"})
            QCOMPARE(segunda[QLatin1String(m)], primera[QLatin1String(m)]);
        QCOMPARE(simuladorfel::certificados(), 1);
        // The same content under another identifier is certified again, with a new authorization:
        // what is remembered hangs on the identifier, not on the document.
        QVERIFY(leer(certificar(archivo, QStringLiteral("FAC-8")))[QStringLiteral("uuid")] != primera[QStringLiteral("uuid")]);
        QCOMPARE(simuladorfel::certificados(), 2);
    }

    void faultsReachTheClientAsTheyWould_data()
    {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QString>("modo");
        QTest::addColumn<int>("resultado");
        // The count straight after the fault, before the request is repeated.
        QTest::addColumn<int>("certificados");
        const int sin = int(www::ResultadoHttp::SinRespuesta), http = int(www::ResultadoHttp::ErrorHttp),
                  cortada = int(www::ResultadoHttp::Cortada), ok = int(www::ResultadoHttp::Respuesta);
        QTest::newRow("signing time-out") << "firma" << "espera" << sin << 0;
        QTest::newRow("signing 500") << "firma" << "error500" << http << 0;
        // Garbage counts as an answer because the HTTP exchange itself ended well; only reading
        // the body shows that it is useless.
        QTest::newRow("signing garbage") << "firma" << "basura" << ok << 0;
        QTest::newRow("signing cut") << "firma" << "cortada" << cortada << 0;
        // The certifier did its work before the answer was lost.
        QTest::newRow("certification time-out") << "certificacion" << "espera" << sin << 1;
        // Unlike the other certification faults, a 500 leaves nothing certified, so the repeated
        // request is the one that does the work.
        QTest::newRow("certification 500") << "certificacion" << "error500" << http << 0;
        QTest::newRow("certification garbage") << "certificacion" << "basura" << ok << 1;
        QTest::newRow("certification cut") << "certificacion" << "cortada" << cortada << 1;
    }

    void faultsReachTheClientAsTheyWould()
    {
        QFETCH(QString, endpoint);
        QFETCH(QString, modo);
        QFETCH(int, resultado);
        QFETCH(int, certificados);
        // Signed before the fault is set: with a "firma" fault in place this call would consume
        // it, and the request under test would succeed.
        const QString archivo = firmado(documento());
        simuladorfel::fallo(endpoint, modo);
        const www::RespuestaHttp r = endpoint == QLatin1String("firma") ? firmar(solicitudFirma(documento(), QStringLiteral("FAC-2")))
                                                                         : certificar(archivo, QStringLiteral("FAC-2"));
        QCOMPARE(int(r.resultado), resultado);
        if (modo == QLatin1String("basura"))
            QVERIFY(QJsonDocument::fromJson(r.cuerpo).isNull());
        QCOMPARE(simuladorfel::certificados(), certificados);
        // A fault is used once: the next request is answered.
        const www::RespuestaHttp otra = endpoint == QLatin1String("firma") ? firmar(solicitudFirma(documento(), QStringLiteral("FAC-2")))
                                                                            : certificar(archivo, QStringLiteral("FAC-2"));
        QCOMPARE(leer(otra)[QStringLiteral("resultado")].toBool(), true);
        // The retry uses the same identifier, so a certification already made is remembered and
        // not added to. After "espera" the count goes 1, then 1; after "error500" it goes 0, then
        // 1. The signing rows stay at 0.
        QCOMPARE(simuladorfel::certificados(), endpoint == QLatin1String("certificacion") ? 1 : 0);
    }

    void refusesWhatTheCertifierWould_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("not well-formed") << "roto" << "no esta bien formado";
        QTest::newRow("not signed") << "sin firma" << "no esta firmado";
        QTest::newRow("missing header") << "sin identificador" << "Falta el encabezado identificador";
        QTest::newRow("other issuer") << "otro nit" << "no coincide con nit_emisor";
        QTest::newRow("void sent to certification") << "anulacion" << "Se esperaba GTDocumento";
        QTest::newRow("scripted refusal") << "rechazo" << "Error de prueba 1";
    }

    void refusesWhatTheCertifierWould()
    {
        QFETCH(QString, caso);
        QFETCH(QString, mensaje);
        QString archivo = firmado(documento());
        QString identificador = QStringLiteral("FAC-3");
        QString nit = QStringLiteral("12345678");
        // Each case spoils one thing and leaves the rest valid, so the refusal can only come from
        // that. The broken file is cut after decoding and encoded again, which keeps the Base64
        // whole and breaks just the XML. The void is signed with "S", or the signing would refuse
        // it before the certifier saw it. A blank identifier counts as missing.
        if (caso == QLatin1String("roto"))
            archivo = QString::fromLatin1(QByteArray::fromBase64(archivo.toLatin1()).left(300).toBase64());
        else if (caso == QLatin1String("sin firma"))
            archivo = QString::fromLatin1(documento().toLatin1().toBase64());
        else if (caso == QLatin1String("sin identificador"))
            identificador = QStringLiteral(" ");
        else if (caso == QLatin1String("otro nit"))
            nit = QStringLiteral("999");
        else if (caso == QLatin1String("anulacion"))
            archivo = firmado(fel::ConstruirAnulacion({QDateTime::currentDateTime(), QDateTime::currentDateTime(), QStringLiteral("CF"),
                                                       QStringLiteral("12345678"), QStringLiteral("X")}),
                              "S");
        else if (caso == QLatin1String("rechazo"))
            simuladorfel::fallo(QStringLiteral("certificacion"), QStringLiteral("rechazo"));
        const QJsonObject r = leer(certificar(archivo, identificador, "certificacion", nit));
        QCOMPARE(r[QStringLiteral("resultado")].toBool(), false);
        // The messages are joined because the expected one need not be the first; on failure the
        // joined text shows them all.
        QVERIFY2(mensajes(r).join(QLatin1Char('|')).contains(mensaje), qPrintable(mensajes(r).join(QLatin1Char('|'))));
        QCOMPARE(simuladorfel::certificados(), 0);
    }

    void signingChecksItsRequest()
    {
        // An invoice sent with the flag of a void: the signer compares the flag with the document
        // it receives.
        QJsonObject s = solicitudFirma(documento(), QStringLiteral("FAC-4"), "S");
        QVERIFY(leer(firmar(s))[QStringLiteral("descripcion")].toString().contains(QLatin1String("es_anulacion")));
        s = solicitudFirma(documento(), QStringLiteral("FAC-4"));
        s.remove(QStringLiteral("alias"));
        QCOMPARE(leer(firmar(s))[QStringLiteral("descripcion")].toString(), QStringLiteral("Falta el miembro alias"));
        // From here on the simulator knows another signing key, so the same request that was valid
        // before is refused. The member is llave_firma here but llave in the request.
        simuladorfel::credenciales({{QStringLiteral("alias"), QStringLiteral("EMISOR")}, {QStringLiteral("llave_firma"), QStringLiteral("otra")}});
        QCOMPARE(leer(firmar(solicitudFirma(documento(), QStringLiteral("FAC-4"))))[QStringLiteral("resultado")].toBool(), false);
    }

    void voidsOnlyWhatItCertified()
    {
        const QJsonObject c = leer(certificar(firmado(documento()), QStringLiteral("FAC-5")));
        // The void reuses the identifier of the certification, FAC-5, and is still handled as new:
        // alertas is false the first time. The memory of certifications therefore does not answer
        // for voids.
        auto anular = [](const QString& uuid) {
            const QString xml = fel::ConstruirAnulacion({QDateTime(QDate(2026, 7, 15), QTime(9, 0)), QDateTime::currentDateTime(),
                                                         QStringLiteral("7654321K"), QStringLiteral("12345678"), uuid});
            return leer(certificar(firmado(xml, "S"), QStringLiteral("FAC-5"), "anulacion"));
        };
        // An authorization that was never issued is tried first, which also shows that a refused
        // void leaves the real one free to be done afterwards.
        QJsonObject a = anular(QStringLiteral("00000000-0000-0000-0000-000000000000"));
        QCOMPARE(a[QStringLiteral("resultado")].toBool(), false);
        QVERIFY(mensajes(a).first().contains(QLatin1String("no existe")));
        a = anular(c[QStringLiteral("uuid")].toString());
        QCOMPARE(a[QStringLiteral("resultado")].toBool(), true);
        QCOMPARE(a[QStringLiteral("uuid")], c[QStringLiteral("uuid")]);
        QCOMPARE(a[QStringLiteral("alertas")].toBool(), false);
        // A repeated void (its first answer lost) is answered as done.
        a = anular(c[QStringLiteral("uuid")].toString());
        QCOMPARE(a[QStringLiteral("resultado")].toBool(), true);
        QCOMPARE(a[QStringLiteral("alertas")].toBool(), true);
    }

    void looksUpReceptors()
    {
        // Gives just the name; a number that is refused has none and reads as an empty string.
        auto nit = [](const QString& numero) {
            www::ClienteHttp c(kRapido);
            return leer(c.post(simuladorfel::base() + QStringLiteral("/rest/action"),
                               cuerpo({{QStringLiteral("emisor_codigo"), QStringLiteral("EMISOR")},
                                       {QStringLiteral("emisor_clave"), QStringLiteral("llave-cert")},
                                       {QStringLiteral("nit_consulta"), numero}})))[QStringLiteral("nombre")]
                .toString();
        };
        // The check digit uses weights 2, 3, 4 and so on from the right: 4*2 + 3*3 + 2*4 + 1*5 =
        // 30, 30 mod 11 = 8, and 11 - 8 = 3. So 12343 is valid and 12345 is not. For 7654321 the
        // sum is 168, which gives 8, so K is wrong.
        QCOMPARE(nit(QStringLiteral("12345")), QString());     // 1234 checks to 3
        QCOMPARE(nit(QStringLiteral("12343")), QStringLiteral("CONTRIBUYENTE 12343"));
        QCOMPARE(nit(QStringLiteral("7654321K")), QString());
        // CF has no check digit and is answered with a fixed name.
        QCOMPARE(nit(QStringLiteral("CF")), QStringLiteral("CONSUMIDOR FINAL"));

        www::ClienteHttp sinToken(kRapido);
        const QString urlCui = www::ClienteHttp::conConsulta(simuladorfel::base() + QStringLiteral("/api/v2/servicios/externos/cui"),
                                                             {{QStringLiteral("cui"), QStringLiteral("1234567890101")}});
        QCOMPARE(sinToken.post(urlCui, {}).estado, 401);
        www::ClienteHttp login(kRapido);
        // The key holds & and =, which separate the members of a query. conConsulta() has to
        // encode them, or the key would arrive as "a" with a stray member b.
        const QJsonObject l = leer(login.post(
            www::ClienteHttp::conConsulta(simuladorfel::base() + QStringLiteral("/api/v2/servicios/externos/login"),
                                          {{QStringLiteral("prefijo"), QStringLiteral("EMISOR")}, {QStringLiteral("llave"), QStringLiteral("a&b=c")}}),
            {}));
        QCOMPARE(l[QStringLiteral("resultado")].toBool(), true);
        // A fresh client, so the token is all that distinguishes it from the one answered with
        // 401.
        www::ClienteHttp conToken(kRapido);
        conToken.fijarToken(l[QStringLiteral("token")].toString());
        QCOMPARE(leer(conToken.post(urlCui, {}))[QStringLiteral("resultado")].toBool(), true);
        const QJsonArray login_ = simuladorfel::peticiones(QStringLiteral("login"));
        QCOMPARE(login_.size(), 1);
        QCOMPARE(login_[0][QStringLiteral("consulta")][QStringLiteral("prefijo")].toString(), QStringLiteral("EMISOR"));
    }

    void recordingNeverHoldsASecret()
    {
        firmar(solicitudFirma(documento(), QStringLiteral("FAC-6")));
        certificar(firmado(documento()), QStringLiteral("FAC-6"));
        // The whole recorded state is searched as text, so a key is found wherever it was kept:
        // one was sent in a request body, the other in a header.
        const QByteArray registro = QJsonDocument(simuladorfel::estado()).toJson();
        QVERIFY(!registro.contains("llave-firma"));
        QVERIFY(!registro.contains("llave-cert"));
        const QJsonArray c = simuladorfel::peticiones(QStringLiteral("certificacion"));
        // Two documents were signed above but one was certified, hence a single entry.
        QCOMPARE(c.size(), 1);
        QCOMPARE(c[0][QStringLiteral("cabeceras")][QStringLiteral("usuario")].toString(), QStringLiteral("EMISOR"));
        // The header stays in the recording with its value masked, so a test can still tell that
        // it was sent.
        QCOMPARE(c[0][QStringLiteral("cabeceras")][QStringLiteral("llave")].toString(), QStringLiteral("********"));
    }
};

// No window is opened here, so an application object without a GUI is enough and the test runs
// without a display.
QTEST_GUILESS_MAIN(tst_FelSim)
#include "tst_felsim.moc"

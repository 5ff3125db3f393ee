// The El Salvador services simulator as the tests and the demo rely on it: signing, authentication,
// reception with its member-order check, consult and invalidation; its memory of accepted documents,
// its fault modes and its recording.
#include "edocs/fixturassv.h"
#include "edocs/simuladordte.h"
#include "edocs/sv/documentodte.h"
#include "edocs/sv/solicitudessv.h"
#include "platform/clientehttp.h"

#include <QtTest>

using sv::Json;

namespace {

// The "espera" rows end in SinRespuesta only once the client gives up, so these limits also bound
// how long those rows take.
const www::TiemposHttp kRapido{2000, 3000};

// Each call builds its own client, so no header carries over between requests. The token is sent
// as the whole Authorization value, so callers must pass it with its "Bearer " prefix; with an
// empty token the header is left out, which is how the signer and authentication requests go.
www::RespuestaHttp post(const QString& camino, const QByteArray& cuerpo, const QString& token = QString())
{
    www::ClienteHttp c(kRapido);
    c.agregarCabecera(QStringLiteral("User-Agent"), QStringLiteral("Moravel"));
    if (!token.isEmpty())
        c.agregarCabecera(QStringLiteral("Authorization"), token);
    return c.post(simuladordte::base() + camino, cuerpo);
}

// Tests that take the default case rely on its being type 03 and having at least two items, since
// one of them edits cuerpoDocumento[1].
Json documento(const QString& caso = QStringLiteral("03_credito_30_dias"))
{
    return sv::ConstruirDTE(fixturassv::caso(caso));
}

// The default key and the fixed nit are the pair that init() registers, so a test gets a signer
// refusal just by passing another key. Only the parsed body is returned; a test that needs the
// transport result has to call post() itself.
sv::RespuestaSV firmar(const Json& doc, const QString& clave = QStringLiteral("clave-privada"))
{
    return sv::LeerRespuesta(post(QStringLiteral("/firmardocumento/"), sv::SolicitudFirma(QStringLiteral("06140101901012"), clave, doc)).cuerpo);
}

// The credentials travel in the query string and the body stays empty. The result already includes
// "Bearer " and can go to post() unchanged.
QString token()
{
    const www::RespuestaHttp r = post(QStringLiteral("/seguridad/auth?user=06140101901012&pwd=clave-mh"), QByteArray());
    return sv::LeerRespuesta(r.cuerpo).token;
}

// The document must carry identificacion.tipoDte as a string; there is no fallback for a missing
// member or another type.
QString tipo(const Json& doc)
{
    return QString::fromStdString(doc["identificacion"]["tipoDte"].get<std::string>());
}

// This code is the key of simuladordte::aceptados() and what the consult searches by, so tests use
// it to find a document again.
QString codigo(const Json& doc)
{
    return QString::fromStdString(doc["identificacion"]["codigoGeneracion"].get<std::string>());
}

// The type goes in twice. A test that wants a version not matching the type builds the request
// itself and changes the first of the two. The raw HTTP answer is returned because some tests
// check the status or transport result rather than the body.
www::RespuestaHttp enviar(const Json& doc, const QString& firmado, const QString& tok)
{
    return post(QStringLiteral("/fesv/recepciondte"),
                sv::SolicitudRecepcion(QStringLiteral("00"), QDateTime(QDate(2024, 3, 5), QTime(9, 30)), tipo(doc), tipo(doc), firmado, codigo(doc)),
                tok);
}

sv::RespuestaSV consultar(const Json& doc, const QString& tok)
{
    return sv::LeerRespuesta(post(QStringLiteral("/fesv/recepcion/consultadte/"),
                                  sv::SolicitudConsulta(QStringLiteral("06140101901012"), tipo(doc), codigo(doc)), tok)
                                 .cuerpo);
}

}  // namespace

class tst_DteSim : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before every test function and every data row, so each starts with nothing
    // accepted, no pending fault and the same credentials. The nit and passwordPri pair serves the
    // signer; user and pwd serve authentication.
    void init()
    {
        simuladordte::reiniciar();
        simuladordte::credenciales({{QStringLiteral("nit"), QStringLiteral("06140101901012")},
                                    {QStringLiteral("passwordPri"), QStringLiteral("clave-privada")},
                                    {QStringLiteral("user"), QStringLiteral("06140101901012")},
                                    {QStringLiteral("pwd"), QStringLiteral("clave-mh")}});
    }

    // Rows come from the fixture list, so a case added there is tested here without a change.
    void acceptsEachTypeOnceAndAnswersARepeatAsADuplicate_data()
    {
        QTest::addColumn<QString>("caso");
        for (const QString& c : fixturassv::casos())
            QTest::newRow(qPrintable(c)) << c;
    }

    void acceptsEachTypeOnceAndAnswersARepeatAsADuplicate()
    {
        QFETCH(QString, caso);
        const Json doc = documento(caso);
        const sv::RespuestaSV firma = firmar(doc);
        QVERIFY(firma.firmaValida());
        // A compact signed token over the document's own text.
        QCOMPARE(firma.firmado.count(QLatin1Char('.')), 2);
        const QString tok = token();
        QVERIFY(tok.startsWith(QLatin1String("Bearer ")));

        // The same signed text and token are used for both sends, so the only difference at the
        // second one is what the simulator remembers.
        const sv::RespuestaSV r = sv::LeerRespuesta(enviar(doc, firma.firmado, tok).cuerpo);
        QVERIFY2(r.procesado(), qPrintable(r.mensaje));
        QCOMPARE(simuladordte::aceptados()[codigo(doc)][QStringLiteral("selloRecibido")].toString(), r.selloRecibido);

        const sv::RespuestaSV otra = sv::LeerRespuesta(enviar(doc, firma.firmado, tok).cuerpo);
        // A duplicate answer brings no seal. The consult below is therefore the way to recover the
        // seal of a document that was already accepted.
        QVERIFY(otra.duplicado());
        QVERIFY(otra.selloRecibido.isEmpty());
        const sv::RespuestaSV c = consultar(doc, tok);
        QCOMPARE(c.estado, QStringLiteral("PROCESADO"));
        QCOMPARE(c.selloRecibido, r.selloRecibido);
        // The repeat must not have added a second entry.
        QCOMPARE(simuladordte::aceptados().size(), 1);
    }

    // The first column picks the change made to the document or request, the second is a fragment
    // expected in the refusal message. Item positions in messages count from zero, so
    // cuerpoDocumento[1] is the second item.
    void receptionRefusesWhatDoesNotMatchTheTablesOrTheRequest_data()
    {
        QTest::addColumn<QString>("cambio");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("summary member moved") << "resumen" << "[orden] resumen: se esperaba";
        QTest::newRow("item member missing") << "item" << "[orden] cuerpoDocumento[1]: se esperaba";
        QTest::newRow("top-level block added") << "raiz" << "[orden] documento: se esperaba";
        QTest::newRow("version as a number with a point") << "version" << "identificacion.version: no es un entero";
        QTest::newRow("another code in the request") << "codigo" << "codigoGeneracion no coincide con el documento firmado";
        QTest::newRow("token altered") << "token" << "La firma del documento no es valida";
    }

    void receptionRefusesWhatDoesNotMatchTheTablesOrTheRequest()
    {
        QFETCH(QString, cambio);
        QFETCH(QString, motivo);
        Json doc = documento();
        if (cambio == QLatin1String("resumen")) {
            // The value has to be copied before the erase. Putting it back appends it at the end
            // of resumen, so the content is the same and only the order differs.
            const Json total = doc["resumen"]["totalPagar"];
            doc["resumen"].erase("totalPagar");
            doc["resumen"]["totalPagar"] = total;
        } else if (cambio == QLatin1String("item")) {
            doc["cuerpoDocumento"][1].erase("psv");
        } else if (cambio == QLatin1String("raiz")) {
            // A null value still counts as a member, so this is enough to break the expected list
            // of top-level blocks.
            doc["firmaElectronica"] = nullptr;
        } else if (cambio == QLatin1String("version")) {
            // 3.0 is stored as a floating-point number, equal in value to 3 but not an integer for
            // the check.
            doc["identificacion"]["version"] = 3.0;
        }
        // Signing comes after the edits above, so in those rows the signature matches the altered
        // document and the refusal comes from the content checks.
        QString firmado = firmar(doc).firmado;
        // The position lands in the middle segment of the token: with the first dot at index 20,
        // index 25 is the fifth character after it. That character must not already be an A, or
        // the token would stay valid.
        if (cambio == QLatin1String("token"))
            firmado[firmado.indexOf(QLatin1Char('.')) + 5] = QLatin1Char('A');
        const QString tok = token();
        // In the "codigo" row the document is signed unchanged and only the request names another
        // code. It cannot go through enviar(), which takes the code from the document.
        const www::RespuestaHttp http =
            cambio == QLatin1String("codigo")
                ? post(QStringLiteral("/fesv/recepciondte"),
                       sv::SolicitudRecepcion(QStringLiteral("00"), QDateTime(QDate(2024, 3, 5), QTime(9, 30)), QStringLiteral("03"),
                                              QStringLiteral("03"), firmado, QStringLiteral("OTRO-CODIGO")),
                       tok)
                : enviar(doc, firmado, tok);
        const sv::RespuestaSV r = sv::LeerRespuesta(http.cuerpo);
        QCOMPARE(r.estado, QStringLiteral("RECHAZADO"));
        QVERIFY2(r.mensaje.contains(motivo), qPrintable(r.mensaje));
        QVERIFY(simuladordte::aceptados().isEmpty());
        // What was refused is known to the consult, not accepted.
        if (cambio != QLatin1String("codigo"))
            QCOMPARE(consultar(doc, tok).estado, QStringLiteral("RECHAZADO"));
    }

    void receptionWantsTheTypesVersionAndTheTokenAsGiven()
    {
        const Json doc = documento();
        const QString firmado = firmar(doc).firmado;
        const QString tok = token();
        // The token without its "Bearer " is not the token: nothing is received.
        const www::RespuestaHttp r = enviar(doc, firmado, tok.mid(7));
        // The refusal happens before the document is looked at, so the consult answers NO
        // ENCONTRADO, whereas a document refused on its content is remembered as RECHAZADO.
        QCOMPARE(r.estado, 401);
        QCOMPARE(consultar(doc, tok).estado, QStringLiteral("NO ENCONTRADO"));
        // Version 1 for a tax-credit invoice.
        const QByteArray pedido = sv::SolicitudRecepcion(QStringLiteral("00"), QDateTime(QDate(2024, 3, 5), QTime(9, 30)), QStringLiteral("01"),
                                                         QStringLiteral("03"), firmado, codigo(doc));
        QVERIFY(sv::LeerRespuesta(post(QStringLiteral("/fesv/recepciondte"), pedido, tok).cuerpo).mensaje.contains(QLatin1String("version")));
    }

    void signerChecksItsCredentialsAndItsRequest()
    {
        const sv::RespuestaSV r = firmar(documento(), QStringLiteral("otra-clave"));
        QCOMPARE(r.status, QStringLiteral("ERROR"));
        QVERIFY(!r.firmaValida());
        QVERIFY(r.mensaje.contains(QLatin1String("clave privada no es valida")));
        // The body is written by hand to fix the order of its members: activo comes before nit,
        // and the signer refuses it for the order although the credentials are right.
        const sv::RespuestaSV orden = sv::LeerRespuesta(
            post(QStringLiteral("/firmardocumento/"), R"({"activo":true,"nit":"06140101901012","passwordPri":"clave-privada","dteJson":{}})").cuerpo);
        QVERIFY(orden.mensaje.contains(QLatin1String("en ese orden")));
    }

    void authenticationTakesItsCredentialsFromTheAddress()
    {
        QVERIFY(!token().isEmpty());
        const sv::RespuestaSV r = sv::LeerRespuesta(post(QStringLiteral("/seguridad/auth?user=06140101901012&pwd=otra"), QByteArray()).cuerpo);
        QCOMPARE(r.status, QStringLiteral("ERROR"));
        QVERIFY(!r.autenticado());
        // Header names are recorded in lower case, so the lookup must be too. The first recorded
        // request is enough, since post() sends the same User-Agent each time.
        QCOMPARE(simuladordte::peticiones(QStringLiteral("auth"))[0][QStringLiteral("cabeceras")][QStringLiteral("user-agent")].toString(),
                 QStringLiteral("Moravel"));
    }

    // A row gives the endpoint, the fault, the transport result and whether the document ends up
    // accepted. A refusal written in the body is still ResultadoHttp::Respuesta, so "rechazo" and
    // "errorfirma" expect that value and are told apart by reading the body.
    void faultsPerEndpoint_data()
    {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QString>("modo");
        QTest::addColumn<int>("resultado");
        QTest::addColumn<bool>("aceptado");   // the document was accepted although the answer was lost or odd
        // The enum values are cast to int because the column is declared as int.
        const int sin = int(www::ResultadoHttp::SinRespuesta), http = int(www::ResultadoHttp::ErrorHttp),
                  cortada = int(www::ResultadoHttp::Cortada), ok = int(www::ResultadoHttp::Respuesta);
        QTest::newRow("reception time-out") << "recepcion" << "espera" << sin << true;
        QTest::newRow("reception cut") << "recepcion" << "cortada" << cortada << true;
        QTest::newRow("reception garbage") << "recepcion" << "basura" << ok << true;
        QTest::newRow("reception 500") << "recepcion" << "error500" << http << false;
        // The first send of the document is answered as a duplicate, yet the document is accepted,
        // as if an earlier answer had been lost.
        QTest::newRow("reception duplicate") << "recepcion" << "duplicado" << ok << true;
        QTest::newRow("reception rejection") << "recepcion" << "rechazo" << ok << false;
        QTest::newRow("signer error") << "firma" << "errorfirma" << ok << false;
        QTest::newRow("signer 500") << "firma" << "error500" << http << false;
        QTest::newRow("authentication refused") << "auth" << "rechazo" << ok << false;
        QTest::newRow("authentication time-out") << "auth" << "espera" << sin << false;
        QTest::newRow("consult cut") << "consulta" << "cortada" << cortada << false;
    }

    void faultsPerEndpoint()
    {
        QFETCH(QString, endpoint);
        QFETCH(QString, modo);
        QFETCH(int, resultado);
        QFETCH(bool, aceptado);
        const Json doc = documento();
        // The fault is bound to one endpoint, so the signing and authentication calls that a
        // reception row makes first do not use it up.
        simuladordte::fallo(endpoint, modo);
        const QByteArray solicitudFirma = sv::SolicitudFirma(QStringLiteral("06140101901012"), QStringLiteral("clave-privada"), doc);
        www::RespuestaHttp r;
        // The request under test goes through post() or enviar(), since firmar() and token() drop
        // the transport result that is compared below.
        if (endpoint == QLatin1String("firma")) {
            r = post(QStringLiteral("/firmardocumento"), solicitudFirma);
        } else if (endpoint == QLatin1String("auth")) {
            r = post(QStringLiteral("/seguridad/auth?user=06140101901012&pwd=clave-mh"), QByteArray());
        } else if (endpoint == QLatin1String("recepcion")) {
            r = enviar(doc, firmar(doc).firmado, token());
        } else {
            r = post(QStringLiteral("/fesv/recepcion/consultadte"), sv::SolicitudConsulta(QStringLiteral("x"), QStringLiteral("03"), codigo(doc)),
                     token());
        }
        QCOMPARE(int(r.resultado), resultado);
        if (modo == QLatin1String("errorfirma"))
            QVERIFY(!sv::LeerRespuesta(r.cuerpo).firmaValida());
        if (modo == QLatin1String("rechazo") && endpoint == QLatin1String("auth"))
            QVERIFY(!sv::LeerRespuesta(r.cuerpo).autenticado());
        if (modo == QLatin1String("duplicado"))
            QVERIFY(sv::LeerRespuesta(r.cuerpo).duplicado());
        QCOMPARE(simuladordte::aceptados().contains(codigo(doc)), aceptado);
        // A fault is used once: the next request is answered.
        const www::RespuestaHttp luego = post(QStringLiteral("/fesv/recepcion/consultadte"),
                                              sv::SolicitudConsulta(QStringLiteral("x"), QStringLiteral("03"), codigo(doc)), token());
        // For the "consult cut" row this is the very endpoint that has just failed, so it shows
        // the fault does not stay on.
        QVERIFY(luego.ok());
    }

    void invalidatesAnAcceptedDocumentOnce()
    {
        const Json doc = documento();
        const QString tok = token();
        // The invalidation event has to quote the seal of this acceptance, so the document is
        // received first.
        const sv::RespuestaSV recibido = sv::LeerRespuesta(enviar(doc, firmar(doc).firmado, tok).cuerpo);
        QVERIFY(recibido.procesado());

        sv::DatosAnulacion a;
        a.ambiente = QStringLiteral("00");
        a.idAnulacion = QStringLiteral("EVENTO-1");
        a.fechaAnulacion = QDateTime(QDate(2024, 3, 6), QTime(8, 0));
        a.tipoDte = QStringLiteral("03");
        a.idDocumento = codigo(doc);
        a.recibido = recibido.selloRecibido;
        a.fecha = QDateTime(QDate(2024, 3, 5), QTime(9, 30));
        // The lambda captures the event data by reference and signs it anew on each call. A field
        // changed between calls, such as idDocumento further down, therefore goes into the next
        // event.
        const auto invalidar = [&](const QString& id) {
            a.idAnulacion = id;
            const QString firmado = firmar(sv::EventoAnulacion(a)).firmado;
            return sv::LeerRespuesta(post(QStringLiteral("/fesv/anulardte"), sv::SolicitudAnulacion(QStringLiteral("00"), a.fechaAnulacion, firmado), tok).cuerpo);
        };
        const sv::RespuestaSV primera = invalidar(QStringLiteral("EVENTO-1"));
        QVERIFY2(primera.procesado(), qPrintable(primera.mensaje));
        // The same event again is its first acceptance; another event for the document is refused.
        QCOMPARE(invalidar(QStringLiteral("EVENTO-1")).selloRecibido, primera.selloRecibido);
        const sv::RespuestaSV otra = invalidar(QStringLiteral("EVENTO-2"));
        QCOMPARE(otra.estado, QStringLiteral("RECHAZADO"));
        QVERIFY(otra.mensaje.contains(QLatin1String("ya fue invalidado")));
        const sv::RespuestaSV c = consultar(doc, tok);
        QCOMPARE(c.estado, QStringLiteral("INVALIDADO"));
        // The consult reports the invalidation seal in its own field, and it is the seal of the
        // first event: the refused second one left it alone.
        QCOMPARE(c.selloInvalidacion, primera.selloRecibido);
        // A document never received cannot be invalidated.
        a.idDocumento = QStringLiteral("NO-RECIBIDO");
        QVERIFY(invalidar(QStringLiteral("EVENTO-3")).mensaje.contains(QLatin1String("no ha sido recibido")));
    }

    void recordedRequestsCarryNoSecret()
    {
        const Json doc = documento();
        enviar(doc, firmar(doc).firmado, token());
        // QJsonDocument writes indented text by default, with a space after each colon; the masked
        // member searched for below depends on that format.
        const QByteArray todo = QJsonDocument(simuladordte::estado()[QStringLiteral("peticiones")].toArray()).toJson();
        // The three strings cover the three places a secret travels: the signer's body, the
        // authentication address and the Authorization header.
        for (const char* s : {"clave-privada", "clave-mh", "Bearer "})
            QVERIFY2(!todo.contains(s), s);
        // Finding the masked value proves the signer request was recorded; without this, an empty
        // recording would also pass the loop above.
        QVERIFY(todo.contains("\"passwordPri\": \"********\""));
    }
};

// This supplies main(). The moc file must be included after it because the Q_OBJECT class is
// declared in this source file and not in a header.
QTEST_MAIN(tst_DteSim)
#include "tst_dtesim.moc"

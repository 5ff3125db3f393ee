/*
 * Exercises the taxpayer look-up against a simulator that runs beside the tests. The database and
 * the look-up's four parameters are prepared once, while the simulator is reset and given its
 * account again before each test row. Normalizar, Solicitud and Resultado are tested on texts
 * alone; ConsultarNit is then run whole, and its result is checked together with the message box
 * it raised and the request the simulator recorded. Database and simulator are shared by the
 * tests, so one that changes either must leave it usable for the next.
 */
#include "edocs/consultanit.h"
#include "edocs/simuladornit.h"
#include "shell/sesion.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QtTest>

using namespace eFactura;

// The taxpayer look-up: the number as it is asked, the request, and every way the service can fail,
// against the simulator.
class tst_ConsultaNit : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;

private slots:
    // The service address cannot be a constant: it comes from the running simulator and is filled
    // into the insert here. The account in parametros and the one given to the simulator must be
    // the same pair, or the questions are refused.
    void initTestCase()
    {
        testsupport::freshDatabase();
        testsupport::sql(QStringLiteral("INSERT INTO parametros (parametro, valor) VALUES ('NitServicio', '%1'), "
                                        "('NitNamespace', 'http://listener.ingface.com/'), ('NitUsuario', 'EMPRESA_PRUEBA'), "
                                        "('NitClave', 'A1B2C3D4E5F60718293A4B5C6D7E8F90A1B2C3D4E5F60718293A4B5C6D7E8F90')")
                             .arg(simuladornit::servicio()));
        simuladornit::cuenta(QStringLiteral("EMPRESA_PRUEBA"), QStringLiteral("A1B2C3D4E5F60718293A4B5C6D7E8F90A1B2C3D4E5F60718293A4B5C6D7E8F90"));
    }

    // Runs before each data row, not just before each test function. Setting the account again
    // undoes the "another account" row, which leaves the simulator with OTRA.
    void init()
    {
        messages.clear();
        simuladornit::reiniciar();
        simuladornit::cuenta(QStringLiteral("EMPRESA_PRUEBA"), QStringLiteral("A1B2C3D4E5F60718293A4B5C6D7E8F90A1B2C3D4E5F60718293A4B5C6D7E8F90"));
    }

    void theNumberIsAskedWithoutDashesInCapitals_data()
    {
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("preguntado");
        QTest::newRow("dashes") << "1234567-9" << "12345679";
        QTest::newRow("several dashes, a K") << "12-0-k" << "120K";
        QTest::newRow("cf in small letters") << "cf" << "C/F";
        QTest::newRow("CF") << "CF" << "C/F";
        QTest::newRow("C/F as it is") << "c/f" << "C/F";
    }

    void theNumberIsAskedWithoutDashesInCapitals()
    {
        QFETCH(QString, tecleado);
        QFETCH(QString, preguntado);
        QCOMPARE(ConsultaNit::Normalizar(tecleado), preguntado);
    }

    // The account values hold markup signs: the angle brackets and the ampersand must go out as
    // entities, or the request would not be well-formed XML. Solicitud is given a number already
    // normalised, so C/F passes through as it is.
    void theRequestCarriesTheAccountAndTheNumber()
    {
        const QByteArray s = ConsultaNit::Solicitud(QStringLiteral("http://listener.ingface.com/"), QStringLiteral("U<1>"),
                                                    QStringLiteral("K&2"), QStringLiteral("C/F"));
        QVERIFY(s.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
        QVERIFY(s.contains("<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\" xmlns:ser=\"http://listener.ingface.com/\">"));
        QVERIFY(s.contains("<soapenv:Header/><soapenv:Body><ser:nitContribuyentes><usuario>U&lt;1&gt;</usuario><clave>K&amp;2</clave>"
                           "<nit>C/F</nit></ser:nitContribuyentes></soapenv:Body></soapenv:Envelope>"));
    }

    // An answer counts only if the whole text parses: the row cut after the name has its nombre
    // complete and still gives kSinRespuesta. The element's name and the not-valid text are
    // matched in any case.
    void anAnswerIsReadByItsName_data()
    {
        QTest::addColumn<QByteArray>("respuesta");
        QTest::addColumn<int>("resultado");
        QTest::newRow("a name") << QByteArray("<a><return><nombre>TIENDA &amp; CIA</nombre></return></a>") << kNitValido;
        QTest::newRow("not valid, any case") << QByteArray("<a><Nombre>Nit No Valido</Nombre></a>") << kNitInvalido;
        QTest::newRow("no name") << QByteArray("<a><nit>1</nit></a>") << kSinRespuesta;
        QTest::newRow("html") << QByteArray("<html><body>Servicio no disponible") << kSinRespuesta;
        QTest::newRow("cut after the name") << QByteArray("<a><nombre>X</nombre><b>") << kSinRespuesta;
        QTest::newRow("empty") << QByteArray() << kSinRespuesta;
    }

    void anAnswerIsReadByItsName()
    {
        QFETCH(QByteArray, respuesta);
        QFETCH(int, resultado);
        QCOMPARE(ConsultaNit::Resultado(respuesta), resultado);
    }

    void theServiceTellsWhetherTheNumberExists_data()
    {
        QTest::addColumn<QString>("nit");
        QTest::addColumn<int>("resultado");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("a valid NIT") << "1234567-9" << kNitValido << "";
        QTest::newRow("final consumer") << "cf" << kNitValido << "";
        QTest::newRow("a wrong check digit") << "1234567-8" << kNitInvalido << kNitInvalidoTexto;
    }

    void theServiceTellsWhetherTheNumberExists()
    {
        QFETCH(QString, nit);
        QFETCH(int, resultado);
        QFETCH(QString, mensaje);
        QCOMPARE(ConsultarNit(nit), resultado);
        QCOMPARE(messages.lastText(), mensaje);
        if (!mensaje.isEmpty()) QCOMPARE(messages.lastTitle(), QStringLiteral("Error"));
        const QJsonObject p = simuladornit::peticiones().last().toObject();
        QCOMPARE(p[QStringLiteral("operacion")].toString(), QStringLiteral("nitContribuyentes"));
        QCOMPARE(p[QStringLiteral("nit")].toString(), ConsultaNit::Normalizar(nit));
        QCOMPARE(p[QStringLiteral("usuario")].toString(), QStringLiteral("EMPRESA_PRUEBA"));
        // The SOAPAction header carries the service's address, query included, rather than an
        // operation name.
        QCOMPARE(p[QStringLiteral("soapaction")].toString(), simuladornit::servicio());
        QCOMPARE(p[QStringLiteral("tipo")].toString(), QStringLiteral("text/xml; charset=utf-8"));
    }

    // No usable answer stops the caller with the no-connection message: no answer within the wait, an
    // error status, garbage, an answer cut half way, a refused account, no service set.
    void noUsableAnswerIsNoAnswer_data()
    {
        QTest::addColumn<QString>("fallo");
        QTest::newRow("never answers") << "espera";
        QTest::newRow("error status") << "error500";
        QTest::newRow("garbage") << "basura";
        QTest::newRow("cut off") << "cortada";
        QTest::newRow("another account") << "cuenta";
        QTest::newRow("no service set") << "servicio";
    }

    void noUsableAnswerIsNoAnswer()
    {
        QFETCH(QString, fallo);
        if (fallo == QLatin1String("cuenta"))
            simuladornit::cuenta(QStringLiteral("OTRA"), QStringLiteral("OTRA"));
        else if (fallo == QLatin1String("servicio"))
            testsupport::sql(QStringLiteral("UPDATE parametros SET valor = '' WHERE parametro = 'NitServicio'"));
        else
            simuladornit::fallo(fallo);
        QCOMPARE(ConsultarNit(QStringLiteral("1234567-9")), kSinRespuesta);
        // The look-up itself shows the failure, and shows it once, so a caller that gets
        // kSinRespuesta needs no message of its own.
        QCOMPARE(messages.boxes.size(), 1);
        QCOMPARE(messages.lastText(), kSinConexionTexto);
        // init does not touch the database, so the address is put back here; without it the second
        // question of the "servicio" row would have no service to ask. A fault set with the
        // default veces is used up by the first question, while a changed account stays, so that
        // row expects no answer twice.
        testsupport::sql(QStringLiteral("UPDATE parametros SET valor = '%1' WHERE parametro = 'NitServicio'").arg(simuladornit::servicio()));
        // The next question is answered again.
        QCOMPARE(ConsultarNit(QStringLiteral("1234567-9")), fallo == QLatin1String("cuenta") ? kSinRespuesta : kNitValido);
    }
};

QTEST_MAIN(tst_ConsultaNit)
#include "tst_consultanit.moc"

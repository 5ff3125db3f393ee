/*
 * Checks a session from start to end: loading the company row into the Sesion globals, reading
 * parameters and the ini file, opening and closing the connections, and ending the session in the
 * database. The tests share one database and the same globals, so later tests depend on what
 * earlier ones put back. Message boxes are counted throughout, because part of what is checked is
 * whether a failure is shown by the function itself or left to its caller.
 */
#include "base/ini.h"
#include "base/globales.h"
#include "shell/conexion.h"
#include "shell/menuprincipal.h"
#include "shell/sesion.h"
#include "shell/zcommon.h"
#include "support/decimaltest.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

class tst_Sesion : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;
    // Kept so that tests can derive variants of the working connection, such as a wrong database
    // name or the system catalog, without changing the server or the login.
    db::ConnectionInfo info;
    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        info = testsupport::freshDatabase();
        // The ini path points into the temporary directory, so writing settings touches no real
        // file and the file goes away with the fixture.
        Sesion::gRutaIni = dir.filePath(QStringLiteral("Vexa.ini"));
        Sesion::gIdUsuario = QStringLiteral("admin");
    }

    void init() { messages.clear(); }

    void loadsTheCompanyRow()
    {
        QVERIFY(Funciones::CargarSesion());
        QCOMPARE(Sesion::gNomCorp, QStringLiteral("EMPRESA DE PRUEBA, S.A."));
        QCOMPARE(Sesion::gIva, testsupport::dec("12.0"));
        // The factor is one plus the rate as a fraction: 12.0 percent gives 1 + 12.0 / 100 = 1.12.
        QCOMPARE(Sesion::gFactorIva, testsupport::dec("1.12"));
        QCOMPARE(Sesion::gIdAgencia, QStringLiteral("gt"));
        QCOMPARE(Sesion::gIdInstalacion, 1);
        QCOMPARE(Sesion::gLogoIndex, 3);
        QVERIFY(messages.boxes.isEmpty());
        QVERIFY(!testsupport::sql(QStringLiteral("SELECT lastlogin FROM usuarios WHERE idusuario = 'admin'")).isEmpty());
    }

    // NULL in these columns is accepted and becomes empty text or 0, unlike in moneda_venta, where
    // it makes the load fail.
    void nullColumnsGiveTheirDefaults()
    {
        testsupport::sql(QStringLiteral("UPDATE sysdata SET idagencia = NULL, idcliente = NULL, dir1 = NULL, concentral = NULL"));
        QVERIFY(Funciones::CargarSesion());
        QCOMPARE(Sesion::gIdAgencia, QString());
        QCOMPARE(Sesion::gIdInstalacion, 0);
        QCOMPARE(Sesion::gDir1, QString());
        // No central server: the description has an empty host and opening it fails in its caller, silently.
        QCOMPARE(db::ConnectionInfo::fromText(Sesion::gCadenaConexionCentral).host, QString());
        // Just the return value tells of this failure, so a caller that ignores it would go on
        // without a central connection and without any message.
        QVERIFY(!Funciones::AbrirConexionCentral());
        QVERIFY(messages.boxes.isEmpty());
        // Put back for the tests that follow. The Sesion globals keep the defaults until
        // CargarSesion runs again.
        testsupport::sql(QStringLiteral("UPDATE sysdata SET idagencia = 'gt', idcliente = 1, dir1 = 'DIRECCION 1'"));
    }

    // A stored picture changes the logo index from the row's 3 to 27, the "OX" entry of the icon
    // list, and zCommon::Logo then returns that picture. PNG is lossless, so the pixel read back
    // must be exactly red.
    void aLogoPictureWinsOverTheIndex()
    {
        QImage img(8, 8, QImage::Format_RGB32);
        img.fill(Qt::red);
        QByteArray png;
        QBuffer buf(&png);
        buf.open(QIODevice::WriteOnly);
        img.save(&buf, "PNG");
        // The image bytes travel as hexadecimal text, which cannot break the quoted SQL literal,
        // and decode turns them back into binary.
        testsupport::sql(QStringLiteral("UPDATE sysdata SET logo = decode('%1', 'hex')").arg(QString::fromLatin1(png.toHex())));
        QVERIFY(Funciones::CargarSesion());
        QCOMPARE(Sesion::gLogoIndex, 27);
        QCOMPARE(zCommon::ListaDeIconos().value(27).clave, QStringLiteral("OX"));
        QCOMPARE(zCommon::Logo().toImage().pixelColor(2, 2), QColor(Qt::red));
        testsupport::sql(QStringLiteral("UPDATE sysdata SET logo = NULL"));
    }

    // The column holds host and port in one text, so 'central.example:6543' must come out as the
    // host "central.example" and the port 6543.
    void centralConnectionCarriesNoPassword()
    {
        testsupport::sql(QStringLiteral("UPDATE sysdata SET concentral = 'central.example:6543'"));
        QVERIFY(Funciones::CargarSesion());
        const auto central = db::ConnectionInfo::fromText(Sesion::gCadenaConexionCentral);
        QCOMPARE(central.host, QStringLiteral("central.example"));
        QCOMPARE(central.port, 6543);
        QVERIFY(!Sesion::gCadenaConexionCentral.contains(QStringLiteral("password"), Qt::CaseInsensitive));
        testsupport::sql(QStringLiteral("UPDATE sysdata SET concentral = NULL"));
    }

    void anIncompleteCompanyRowIsRefused()
    {
        // The constraint has to go first, or the database would reject the NULL and the load could
        // not be tested with it.
        testsupport::sql(QStringLiteral("ALTER TABLE sysdata ALTER COLUMN moneda_venta DROP NOT NULL"));
        testsupport::sql(QStringLiteral("UPDATE sysdata SET moneda_venta = NULL"));
        QVERIFY(!Funciones::CargarSesion());
        QCOMPARE(messages.lastTitle(), QStringLiteral("Error"));
        // The message must name the column, in capitals, so that the user can tell which company
        // value is missing.
        QVERIFY(messages.lastText().contains(QStringLiteral("MONEDA_VENTA")));
        testsupport::sql(QStringLiteral("UPDATE sysdata SET moneda_venta = 'Q.'"));
    }

    // A parameter changed in the table is seen at the next read, without a new login.
    // LeerParametro gives empty text both for a missing parameter and for an empty one, so
    // ExisteParametro is needed to tell "NoExiste" from "Vacio".
    void parametersAreReadAnewEachTime()
    {
        QCOMPARE(Funciones::LeerParametro(QStringLiteral("SAP")), QStringLiteral("N"));
        testsupport::sql(QStringLiteral("UPDATE parametros SET valor = 'S' WHERE parametro = 'SAP'"));
        QCOMPARE(Funciones::LeerParametro(QStringLiteral("SAP")), QStringLiteral("S"));
        QCOMPARE(Funciones::LeerParametro(QStringLiteral("NoExiste")), QString());
        QCOMPARE(Funciones::LeerParametro(QStringLiteral("Vacio")), QString());
        QCOMPARE(Funciones::LeerParametro(QStringLiteral("x' OR '1'='1")), QString());
        QVERIFY(Funciones::ExisteParametro(QStringLiteral("Vacio")));
        QVERIFY(!Funciones::ExisteParametro(QStringLiteral("NoExiste")));
        QVERIFY(messages.boxes.isEmpty());
    }

    void felCredentialsComeFromParametersAndTheIni()
    {
        testsupport::sql(QStringLiteral("INSERT INTO parametros VALUES ('FelUsuario1', 'usr1', NULL), ('FelPassword1', 'secreto', NULL)"));
        // The debug switch is read from the ini file and the credentials from the parametros
        // table, so both must be written before the load. FelUsuario2 has no row here and is
        // expected to come back empty.
        Funciones::EscribirIni(Sesion::gRutaIni, QStringLiteral("FEL"), QStringLiteral("DEBUG"), QStringLiteral("1"));
        Funciones::CargarCredencialesFEL();
        QCOMPARE(Sesion::gFelUsuario1, QStringLiteral("usr1"));
        QCOMPARE(Sesion::gFelPassword1, QStringLiteral("secreto"));
        QCOMPARE(Sesion::gFelUsuario2, QString());
        QCOMPARE(Sesion::gFelDebug, 1);
    }

    // Closing is allowed before opening, after it and twice in a row, and on the central and
    // external connections too. Callers can therefore close on any exit path without checking the
    // state.
    void closingIsAlwaysHarmless()
    {
        Funciones::CerrarConexion();
        Funciones::CerrarConexion();
        QVERIFY(Funciones::AbrirConexion());
        Funciones::CerrarConexion();
        Funciones::CerrarConexion();
        Funciones::CerrarConexionCentral();
        Funciones::CerrarConexionExterna();
        QVERIFY(messages.boxes.isEmpty());
    }

    void openingTwiceReplacesTheConnection()
    {
        QVERIFY(Funciones::AbrirConexion(QStringLiteral("S"), 0));
        QCOMPARE(Funciones::gConexion.cursor(), db::Cursor::Server);
        // Opened again without closing in between: the new call's settings must replace the old
        // ones. "S" with 0 gave a server cursor, and "s" with 5 now gives a client cursor and a
        // timeout of 5.
        QVERIFY(Funciones::AbrirConexion(QStringLiteral("s"), 5));
        QCOMPARE(Funciones::gConexion.cursor(), db::Cursor::Client);
        QCOMPARE(Funciones::gConexion.timeout(), 5);
        Funciones::CerrarConexion();
    }

    void aFailedOpenSaysSoOnceAndTellsTheCaller()
    {
        const QString saved = Sesion::gCadenaConexion;
        // Only the database name is changed, so the server is still reached and its refusal can
        // name "no_existe".
        db::ConnectionInfo bad = info;
        bad.database = QStringLiteral("no_existe");
        Sesion::gCadenaConexion = bad.toText();
        db::RecordSet rs;
        // Consultar opens the connection itself, and the failed open is told once: no second box
        // follows for the query that could not run.
        QVERIFY(!Funciones::Consultar(db::Statement::sql(QStringLiteral("SELECT 1")), rs));
        QCOMPARE(messages.boxes.size(), 1);
        QCOMPARE(messages.lastTitle(), QStringLiteral("Error"));
        QVERIFY(messages.lastText().contains(QStringLiteral("no_existe")));
        // The system and central opens leave the message to their callers.
        Sesion::gCadenaConexionSistema = bad.toText();
        QVERIFY(!Funciones::AbrirConexionSistema());
        // Still the one box from Consultar, which proves that the failed system open added none.
        QCOMPARE(messages.boxes.size(), 1);
        Sesion::gCadenaConexion = saved;
        // The same server with the system catalog's name, so this open succeeds and shows that the
        // earlier failure came from the database name.
        Sesion::gCadenaConexionSistema = info.withCatalog(QStringLiteral("Sistema_Xop")).toText();
        QVERIFY(Funciones::AbrirConexionSistema());
        Funciones::CerrarConexionSistema();
    }

    void aStatementRefusalIsShown()
    {
        db::RecordSet rs;
        QVERIFY(!Funciones::Consultar(db::Statement::procedure(QStringLiteral("xopNoExiste")), rs));
        QCOMPARE(messages.boxes.size(), 1);
        // Consultar leaves the connection closed after a refused statement, so the caller has
        // nothing to clean up.
        QVERIFY(!Funciones::gConexion.isOpen());
    }

    // The login must match in case as well: "sys" sees the statement and "SYS" does not.
    void statementViewerOnlyForDeveloperLogins_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<bool>("shown");
        QTest::newRow("sys") << QStringLiteral("sys") << true;
        QTest::newRow("qlorent") << QStringLiteral("qlorent") << true;
        QTest::newRow("SYS") << QStringLiteral("SYS") << false;
        QTest::newRow("admin") << QStringLiteral("admin") << false;
    }

    void statementViewerOnlyForDeveloperLogins()
    {
        QFETCH(QString, login);
        QFETCH(bool, shown);
        // The developer logins have to be loaded before MostrarSQL is asked. The user is then
        // swapped in the global alone, with no real login, and restored before the checks so that
        // a failure cannot leave the wrong user behind.
        shell::CargarDesarrolladores();   // the test company names "sys" and "qlorent"
        const QString saved = Sesion::gIdUsuario;
        Sesion::gIdUsuario = login;
        Funciones::MostrarSQL(QStringLiteral("EXEC xopGetMenu @Opcion='A'"));
        Sesion::gIdUsuario = saved;
        QCOMPARE(messages.boxes.size(), shown ? 1 : 0);
        if (shown) {
            QCOMPARE(messages.lastTitle(), QStringLiteral("Query"));
            QCOMPARE(messages.lastText(), QStringLiteral("EXEC xopGetMenu @Opcion='A'"));
        }
    }

    // The program's exit ends the user's session in the database and forgets its key.
    void theExitEndsTheSession()
    {
        // The key is copied first because CerrarSesion empties it, and the session's row could not
        // be found afterwards.
        const QString clave = db::sessionKey();
        QVERIFY(!clave.isEmpty());
        Funciones::CerrarSesion();
        QVERIFY(db::sessionKey().isEmpty());
        // The table stores the SHA-256 hash of the key, not the key itself, so the query hashes
        // the copy to find the row. A filled fin marks the session as ended.
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT (fin IS NOT NULL)::text FROM sesiones WHERE clave = sha256(convert_to('%1', 'UTF8'))")
                                      .arg(clave)),
                 QStringLiteral("true"));
        QVERIFY(messages.boxes.isEmpty());
        // Logs in again so that the fixture is left with a session key, as it was when the test
        // began.
        testsupport::entrar(QStringLiteral("admin"));
    }
};

QTEST_MAIN(tst_Sesion)
#include "tst_sesion.moc"

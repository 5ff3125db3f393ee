#include "db/connection.h"
#include "db/error.h"
#include "support/testdb.h"

#include <QRegularExpression>
#include <QtTest>
#include <utility>
#include <vector>

// What someone holding the workstations' database password can do with it: call the procedures, which
// answer only for the user of a live session, and read the few tables the program reads directly.
class tst_Seguridad : public QObject {
    Q_OBJECT

    db::ConnectionInfo login;

    // The server's refusal of a statement sent as the login, or "" when it went through.
    QString comoLogin(const QString& sentencia)
    {
        db::Connection c;
        c.open(login);
        try {
            c.execute(db::Statement::sql(sentencia));
        } catch (const db::Error& e) {
            return e.message();
        }
        return QString();
    }

    // A procedure call as the login, with the session of whoever logged in last; "" when it answered.
    QString llamar(const db::Statement& s)
    {
        db::Connection c;
        c.open(login);
        try {
            c.execute(s);
        } catch (const db::Error& e) {
            return e.message();
        }
        return QString();
    }

    static db::Statement permisos(const QString& usuario)
    {
        return db::Statement::procedure(QStringLiteral("xopPermisos"))
            .text(QStringLiteral("USUARIO"), usuario)
            .text(QStringLiteral("IDMENU"), QStringLiteral("VO3"))
            .text(QStringLiteral("Especial"), QString());
    }

    static inline const QString sinSesion = QStringLiteral("LA SESION NO ES VALIDA O HA EXPIRADO, INGRESE DE NUEVO AL SISTEMA");
    static inline const QString otroUsuario = QStringLiteral("EL USUARIO NO CORRESPONDE A LA SESION");

private slots:
    void initTestCase() { login = testsupport::freshDatabase(); }

    void init() { testsupport::entrar(QStringLiteral("ventas1")); }

    // With a live session, still: a session names the user to procedures, it opens no table.
    void theLoginCannotTouchTheTables_data()
    {
        QTest::addColumn<QString>("sentencia");
        QTest::newRow("read the password hashes") << "SELECT clave FROM usuarios";
        QTest::newRow("read the sessions") << "SELECT clave FROM sesiones";
        QTest::newRow("read the settings, secrets among them") << "SELECT valor FROM parametros WHERE parametro = 'FelPassword1'";
        QTest::newRow("give a seller every right")
            << "INSERT INTO usuarios_permisos (idusuario, idmenu) SELECT 'ventas1', idmenu FROM menu_codigos ON CONFLICT DO NOTHING";
        QTest::newRow("replace the administrator's hash")
            << "UPDATE usuarios SET clave = crypt('x', gen_salt('bf')) WHERE idusuario = 'admin'";
        QTest::newRow("change a certified invoice's total") << "UPDATE facturas_enc SET total = 1 WHERE serie = 'FEL' AND numero = 1";
        QTest::newRow("change its lines") << "UPDATE facturas_det SET cantidad = 1 WHERE serie = 'FEL' AND numero = 1";
        QTest::newRow("rewind a series") << "UPDATE series_facturas SET correlativo = 1 WHERE serie = 'FEL'";
        QTest::newRow("take a number outside a procedure") << "SELECT tomar_numero_factura('FEL')";
        QTest::newRow("change the company row") << "UPDATE sysdata SET kqver = '9.9'";
        QTest::newRow("empty a table") << "TRUNCATE facturas_det";
        QTest::newRow("drop a table") << "DROP TABLE usuarios CASCADE";
        QTest::newRow("drop a procedure") << "DROP FUNCTION xoppermisos(text, text, text)";
        QTest::newRow("replace a procedure")
            << "CREATE OR REPLACE FUNCTION xopgetmonedas_a() RETURNS TABLE (\"IdMoneda\" text) LANGUAGE sql AS $$ SELECT 'X' $$";
        QTest::newRow("add a function of its own") << "CREATE FUNCTION xopmia() RETURNS integer LANGUAGE sql AS $$ SELECT 1 $$";
        QTest::newRow("add a table") << "CREATE TABLE public.mia (a integer)";
        QTest::newRow("alter a table") << "ALTER TABLE usuarios ADD COLUMN mia integer";
        QTest::newRow("become the owner") << "SET ROLE mv_owner";
    }

    void theLoginCannotTouchTheTables()
    {
        QFETCH(QString, sentencia);
        const QString respuesta = comoLogin(sentencia);
        QVERIFY2(respuesta.contains(QRegularExpression(QStringLiteral("permission denied|must be owner|must be member"))),
                 qPrintable(respuesta.isEmpty() ? QStringLiteral("accepted") : respuesta));
    }

    void nothingTheAttacksTriedChanged()
    {
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT total || '/' || (SELECT sum(cantidad) FROM facturas_det WHERE serie = 'FEL' AND numero = 1)"
                                                 " FROM facturas_enc WHERE serie = 'FEL' AND numero = 1")),
                 QStringLiteral("180.00/11.0000"));
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT clave_valida(clave, 'admin')::text FROM usuarios WHERE idusuario = 'admin'")),
                 QStringLiteral("true"));
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT count(*) FROM usuarios_permisos WHERE idusuario = 'ventas1' AND idmenu = 'VC9'")),
                 QStringLiteral("0"));
    }

    void whatTheProgramReadsDirectlyStaysReadable()
    {
        QCOMPARE(comoLogin(QStringLiteral("SELECT * FROM sysdata")), QString());
        QCOMPARE(comoLogin(QStringLiteral("SELECT kqver FROM sysdata")), QString());
        QCOMPARE(comoLogin(QStringLiteral("SELECT codigo, descripcion FROM sistema_xop.cxc_transacciones")), QString());
    }

    // Every procedure but the login and the version check refuses a call without a session, before it
    // reads or writes anything; a procedure added without the check shows up here by name.
    void everyProcedureRefusesWithoutASession()
    {
        const QStringList llamadas = testsupport::sql(QStringLiteral(
            "SELECT string_agg(format('SELECT * FROM %s.%s(%s)', n.nspname, p.proname, (SELECT string_agg('NULL::' || format_type(t, NULL), ', ')"
            " FROM unnest(p.proargtypes) t)), ';' ORDER BY p.proname) FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace"
            " WHERE n.nspname IN ('public', 'sistema_xop', 'imagenes') AND (p.proname LIKE 'xop%' OR p.proname LIKE 'vexa%')"
            " AND p.proname NOT IN ('xopgetusuarios_03', 'xopgetversion')")).split(QLatin1Char(';'));
        QVERIFY(llamadas.size() > 60);
        testsupport::salir();
        QStringList sinComprobar;
        for (const QString& llamada : llamadas)
            if (comoLogin(llamada) != sinSesion) sinComprobar << llamada;
        QVERIFY2(sinComprobar.isEmpty(), qPrintable(sinComprobar.join(QLatin1Char('\n'))));
    }

    void theLoginAndTheVersionCheckAnswerWithoutASession()
    {
        testsupport::salir();
        QCOMPARE(llamar(db::Statement::procedure(QStringLiteral("xopGetVersion"))
                            .text(QStringLiteral("IdModulo"), QStringLiteral("KQ"))
                            .text(QStringLiteral("Version"), QStringLiteral("1.0.3.495"))),
                 QString());
        testsupport::entrar(QStringLiteral("admin"));
        QCOMPARE(llamar(permisos(QStringLiteral("admin"))), QString());
    }

    // The user comes from the session: a call naming someone else is refused, writes included, and
    // the administrator's password stays the administrator's.
    void aProcedureNeverActsForAnotherUser()
    {
        const std::vector<std::pair<const char*, db::Statement>> llamadas{
            {"rights", permisos(QStringLiteral("admin"))},
            {"rights, in capitals", permisos(QStringLiteral("ADMIN"))},
            {"menu options", db::Statement::opcion(QStringLiteral("xopGetMenu"), QStringLiteral("B"))
                                 .text(QStringLiteral("IdPadre"), QStringLiteral("VA"))
                                 .text(QStringLiteral("IdUsuario"), QStringLiteral("admin"))},
            {"favourites", db::Statement::opcion(QStringLiteral("xopSetMenu"), QStringLiteral("A"))
                               .text(QStringLiteral("IdUsuario"), QStringLiteral("admin"))
                               .integer(QStringLiteral("IdTabla"), 1)},
            {"another user's password", db::Statement::opcion(QStringLiteral("xopSetUsuarios"), QStringLiteral("02"))
                                            .text(QStringLiteral("IDUSUARIO"), QStringLiteral("admin"))
                                            .text(QStringLiteral("CLAVE"), QStringLiteral("admin"))
                                            .text(QStringLiteral("NUEVA"), QStringLiteral("robada"))},
            {"a record signed by another user", db::Statement::opcion(QStringLiteral("xopSetSeriesFacturas"), QStringLiteral("01"))
                                                    .text(QStringLiteral("Serie"), QStringLiteral("FEL"))
                                                    .text(QStringLiteral("IdUsuario"), QStringLiteral("ventas1"))
                                                    .text(QStringLiteral("IdUsuarioPermiso"), QStringLiteral("admin"))},
        };
        for (const auto& [caso, llamada] : llamadas) QVERIFY2(llamar(llamada) == otroUsuario, caso);
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT clave_valida(clave, 'admin')::text FROM usuarios WHERE idusuario = 'admin'")),
                 QStringLiteral("true"));
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT count(*) FROM series_facturas_usuarios WHERE serie = 'FEL' AND idusuario = 'ventas1'")),
                 QStringLiteral("0"));
    }

    void theSessionsUserIsTheOneRecorded()
    {
        QCOMPARE(llamar(db::Statement::opcion(QStringLiteral("xopSetSeriesFacturas"), QStringLiteral("01"))
                            .text(QStringLiteral("Serie"), QStringLiteral("A"))
                            .text(QStringLiteral("IdUsuario"), QStringLiteral("super1"))),
                 QString());
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT idusuariocrea FROM series_facturas_usuarios WHERE serie = 'A' AND idusuario = 'super1'")),
                 QStringLiteral("ventas1"));
    }

    void aSessionKeyIsKeptOnlyAsItsHash()
    {
        const QString clave = db::sessionKey();
        QCOMPARE(clave.size(), 64);
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT count(*) FROM sesiones WHERE clave = sha256(convert_to('%1', 'UTF8'))").arg(clave)),
                 QStringLiteral("1"));
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT count(*) FROM sesiones WHERE position(convert_to('%1', 'UTF8') IN clave) > 0").arg(clave)),
                 QStringLiteral("0"));
        // Stated bound, never in a statement's text the server shows.
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE query LIKE '%%1%'").arg(clave)),
                 QStringLiteral("0"));
    }

    void anEndedSessionIsRefused()
    {
        QCOMPARE(llamar(db::Statement::procedure(QStringLiteral("xopCerrarSesion"))), QString());
        QCOMPARE(llamar(permisos(QStringLiteral("ventas1"))), sinSesion);
    }

    void anInactiveUsersSessionIsRefused()
    {
        testsupport::sql(QStringLiteral("UPDATE usuarios SET activo = false WHERE idusuario = 'ventas1'"));
        const QString respuesta = llamar(permisos(QStringLiteral("ventas1")));
        testsupport::sql(QStringLiteral("UPDATE usuarios SET activo = true WHERE idusuario = 'ventas1'"));
        QCOMPARE(respuesta, sinSesion);
    }

    // SesionInactiva, in minutes, sets how long a session may sit idle; 12 hours without it.
    void anIdleSessionExpires_data()
    {
        QTest::addColumn<int>("minutosInactiva");
        QTest::addColumn<QString>("sesionInactiva");   // "" = no row
        QTest::addColumn<bool>("vale");
        QTest::newRow("a minute short of 12 hours") << 719 << "" << true;
        QTest::newRow("a minute past 12 hours") << 721 << "" << false;
        QTest::newRow("setting longer than the default") << 800 << "900" << true;
        QTest::newRow("setting shorter than the default") << 30 << " 20 " << false;
        QTest::newRow("setting not a number") << 721 << "doce" << false;
        QTest::newRow("setting zero") << 721 << "0" << false;
    }

    void anIdleSessionExpires()
    {
        QFETCH(int, minutosInactiva);
        QFETCH(QString, sesionInactiva);
        QFETCH(bool, vale);
        if (!sesionInactiva.isEmpty())
            testsupport::sql(QStringLiteral("INSERT INTO parametros (parametro, valor) VALUES ('SesionInactiva', '%1')").arg(sesionInactiva));
        testsupport::sql(QStringLiteral("UPDATE sesiones SET actividad = localtimestamp - interval '%1 minutes'"
                                        " WHERE clave = sha256(convert_to('%2', 'UTF8'))")
                             .arg(minutosInactiva)
                             .arg(db::sessionKey()));
        const QString respuesta = llamar(permisos(QStringLiteral("ventas1")));
        testsupport::sql(QStringLiteral("DELETE FROM parametros WHERE parametro = 'SesionInactiva'"));
        QCOMPARE(respuesta, vale ? QString() : sinSesion);
    }

    // A new physical session gets the key before its first statement; a changed key is stated again.
    void everyPooledSessionStatesTheCurrentKey()
    {
        db::closeIdleSessions();
        QCOMPARE(llamar(permisos(QStringLiteral("ventas1"))), QString());
        testsupport::entrar(QStringLiteral("admin"));
        QCOMPARE(llamar(permisos(QStringLiteral("admin"))), QString());
        QCOMPARE(llamar(permisos(QStringLiteral("ventas1"))), otroUsuario);
        testsupport::salir();
        QCOMPARE(llamar(permisos(QStringLiteral("admin"))), sinSesion);
    }

    // The secrets of parametros come only through the procedure, and only to a session.
    void settingsAreReadThroughASession()
    {
        testsupport::sql(QStringLiteral("INSERT INTO parametros (parametro, valor) VALUES ('FelPassword1', 'llave-secreta')"));
        db::Connection c;
        c.open(login);
        const db::Statement leer =
            db::Statement::procedure(QStringLiteral("xopLeerParametro")).text(QStringLiteral("Parametro"), QStringLiteral("FelPassword1"));
        QCOMPARE(c.execute(leer).text(QStringLiteral("Valor")), QStringLiteral("llave-secreta"));
        QVERIFY(c.execute(db::Statement::procedure(QStringLiteral("xopLeerParametro")).text(QStringLiteral("Parametro"), QStringLiteral("NoExiste")))
                    .field(QStringLiteral("Valor"))
                    .isNull());
        testsupport::salir();
        QCOMPARE(llamar(leer), sinSesion);
    }
};

QTEST_GUILESS_MAIN(tst_Seguridad)
#include "tst_seguridad.moc"

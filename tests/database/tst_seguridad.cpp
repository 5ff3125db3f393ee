/*
 * Runs SQL statements and stored procedures as the workstations' database login and compares each
 * answer, or the server's refusal, with the expected text. Two routes are used side by side: the
 * helpers open a db::Connection with the limited login, while testsupport::sql arranges and
 * inspects rows that login may not touch. The user comes from a session key shared through db:
 * testsupport::entrar() sets it, salir() drops it, and init() logs in ventas1 again before each
 * test and data row. One database, made in initTestCase(), serves the whole run, and Qt Test calls
 * the slots in declaration order, so a test that changes a row must restore it or leave it in a
 * state later tests can bear.
 */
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
        // Opened outside the try, so a failure to connect leaves as an exception and fails the
        // test instead of being returned as if the server had refused the statement.
        c.open(login);
        try {
            c.execute(db::Statement::sql(sentencia));
        } catch (const db::Error& e) {
            return e.message();
        }
        // The rows of an accepted statement are dropped: callers learn only that it went through,
        // not what it returned.
        return QString();
    }

    // A procedure call as the login, with the session of whoever logged in last; "" when it answered.
    QString llamar(const db::Statement& s)
    {
        // Only an exception counts as a refusal here. A procedure that reports its trouble in an
        // Error column of a normal row still yields "", so writers that answer that way go through
        // error() instead.
        db::Connection c;
        c.open(login);
        try {
            c.execute(s);
        } catch (const db::Error& e) {
            return e.message();
        }
        return QString();
    }

    // What a writer answered: its Error column, or the server's refusal; "" when it stored.
    QString error(const db::Statement& s)
    {
        db::Connection c;
        c.open(login);
        try {
            const db::RecordSet rs = c.execute(s);
            // No row at all means stored, and so does a row whose Error is empty. A refusal by
            // exception comes back through the same string, so a test comparing texts does not
            // depend on which of the two ways the procedure chose.
            return rs.eof() ? QString() : rs.text(QStringLiteral("Error"));
        } catch (const db::Error& e) {
            return e.message();
        }
    }

    // A FEL outcome "true" as the certifier client stores it: '01' certifies an invoice, '02' voids it.
    static db::Statement resultadoFel(const QString& selector, int numero, const QString& cae)
    {
        // The series is fixed to FEL, so numero alone picks the invoice: 1 is the certified one,
        // 90 the copy added in initTestCase(). The tests pass an authorization in cae with '01'
        // and an empty one with '02'.
        db::Statement s = db::Statement::opcion(QStringLiteral("xopSetFEL"), selector)
                              .text(QStringLiteral("Serie"), QStringLiteral("FEL"))
                              .integer(QStringLiteral("Numero"), numero)
                              .text(QStringLiteral("Resultado"), QStringLiteral("true"))
                              .text(QStringLiteral("Descripcion"), QStringLiteral("ok"))
                              .text(QStringLiteral("IdSat"), QStringLiteral("9999"))
                              .text(QStringLiteral("IdSerieSat"), QStringLiteral("FALSA"))
                              .text(QStringLiteral("cae"), cae)
                              .text(QStringLiteral("IdUsuario"), QString())
                              .text(QStringLiteral("RespuestaB64"), QStringLiteral("PHhtbC8+"))
                              .text(QStringLiteral("Solicitud"), QString())
                              .text(QStringLiteral("Respuesta"), QString());
        // TipoDoc goes only with '02'; a '01' statement is sent without that parameter.
        if (selector == QLatin1String("02")) s.text(QStringLiteral("TipoDoc"), QStringLiteral("FAC"));
        return s;
    }

    // A request logged as sent, as the certifier clients do before they send it.
    static db::Statement solicitud(const QString& paso, int numero, const QString& esquema = QStringLiteral("FEL"))
    {
        // The tests log two values of paso: "CER" before a certification and "ANU" before a void.
        // The procedures tell them apart, since a "CER" on record does not open the way to a void.
        return db::Statement::procedure(QStringLiteral("xopSetFelBitacora"))
            .text(QStringLiteral("TipoDoc"), QStringLiteral("FAC"))
            .text(QStringLiteral("Serie"), QStringLiteral("FEL"))
            .integer(QStringLiteral("Numero"), numero)
            .text(QStringLiteral("Paso"), paso)
            .text(QStringLiteral("Solicitud"), QStringLiteral("<dte/>"))
            .text(QStringLiteral("IdUsuario"), QString())
            .text(QStringLiteral("Esquema"), esquema);
    }

    // A positive GFACE answer for an invoice of series FEL. It goes through another procedure than
    // resultadoFel(), which lets the tests check that a logged FEL request does not also admit a
    // GFACE answer.
    static db::Statement respuestaGface(int numero)
    {
        return db::Statement::opcion(QStringLiteral("xopSetFacturas"), QStringLiteral("01"))
            .text(QStringLiteral("Serie"), QStringLiteral("FEL"))
            .integer(QStringLiteral("Numero"), numero)
            .text(QStringLiteral("Resultado"), QStringLiteral("1"))
            .text(QStringLiteral("Cae"), QStringLiteral("GFACE-FALSO"));
    }

    // The FEL state, authorization and GFACE answers of an invoice.
    static QString estadoFactura(int numero)
    {
        // Joins three values with slashes so that one comparison covers them all: FEL-90 untouched
        // reads "0/-/0", and certified as BUENA-0001 it reads "1/BUENA-0001/0". The coalesce is
        // needed because in SQL a null cae would turn the whole concatenation null. One arg() call
        // fills both places marked %1.
        return testsupport::sql(QStringLiteral("SELECT estadofel || '/' || coalesce(cae, '-') || '/' || (SELECT count(*) FROM gface_registros g"
                                               " WHERE g.serie = 'FEL' AND g.numero = %1) FROM facturas_enc WHERE serie = 'FEL' AND numero = %1")
                                    .arg(numero));
    }

    // Counts the refusals of all users since the database was made, so a test has to take the
    // figure before and after its own call and compare the two.
    static int rechazados()
    {
        return testsupport::sql(QStringLiteral("SELECT count(*) FROM edocs_bitacora WHERE resultado = 'rechazado'")).toInt();
    }

    // The Valor xopLeerParametro answers, "<null>" for none.
    QString leerParametro(const QString& parametro)
    {
        // Tells a null Valor from an empty one, which text() alone might not show. There is no try
        // here: a call refused for want of a session leaves as an exception and fails the test.
        db::Connection c;
        c.open(login);
        const db::RecordSet rs =
            c.execute(db::Statement::procedure(QStringLiteral("xopLeerParametro")).text(QStringLiteral("Parametro"), parametro));
        return rs.field(QStringLiteral("Valor")).isNull() ? QStringLiteral("<null>") : rs.text(QStringLiteral("Valor"));
    }

    // A login attempt on its own connection, as the login box sends it; answers its Error.
    QString ingresar(db::Connection& c, const QString& usuario, const QString& clave)
    {
        // The caller supplies the connection because the tests depend on what that connection
        // already carries, an open transaction or a time zone. Only Error is returned and
        // db::setSessionKey() is not called here, unlike a switch of user made with
        // testsupport::entrar().
        const db::RecordSet rs = c.execute(db::Statement::opcion(QStringLiteral("xopGetUsuarios"), QStringLiteral("03"))
                                               .text(QStringLiteral("IdUsuario"), usuario)
                                               .text(QStringLiteral("Contrasena"), clave)
                                               .text(QStringLiteral("Modulo"), QStringLiteral("KQ")));
        return rs.text(QStringLiteral("Error"));
    }

    // The probe used to find out whom the server takes the caller for: it answers when usuario is
    // the session's user, gives otroUsuario when it is someone else, and sinSesion when the
    // session is missing, ended or expired.
    static db::Statement permisos(const QString& usuario)
    {
        return db::Statement::procedure(QStringLiteral("xopPermisos"))
            .text(QStringLiteral("USUARIO"), usuario)
            .text(QStringLiteral("IDMENU"), QStringLiteral("VO3"))
            .text(QStringLiteral("Especial"), QString());
    }

    // These texts are compared whole with what the server sends, so a change of wording in a
    // procedure has to be repeated here. Static inline members can be initialised inside the class
    // and are shared by the data functions and the tests.
    static inline const QString sinSesion = QStringLiteral("LA SESION NO ES VALIDA O HA EXPIRADO, INGRESE DE NUEVO AL SISTEMA");
    static inline const QString otroUsuario = QStringLiteral("EL USUARIO NO CORRESPONDE A LA SESION");
    static inline const QString sinSerie = QStringLiteral("NO TIENE ASIGNADA LA SERIE DE FACTURAS FEL");
    static inline const QString sinSolicitud = QStringLiteral("EL RESULTADO NO CORRESPONDE A UNA SOLICITUD ENVIADA DESDE ESTA SESION");

private slots:
    void initTestCase()
    {
        // The connection data returned here is what the helpers open, so no test can run before it
        // is set.
        login = testsupport::freshDatabase();
        // FEL-90: an invoice of the series not yet certified, beside the certified FEL-1.
        testsupport::sql(QStringLiteral(
            "INSERT INTO facturas_enc (serie, numero, fecha, idcliente, tnombre, tnit, tdireccion, idvendedor, idmoneda, idtipopago, dias,"
            " vence, pimpuesto, subtotal, iva, total, saldo, idusuario) SELECT 'FEL', 90, fecha, idcliente, tnombre, tnit, tdireccion,"
            " idvendedor, idmoneda, idtipopago, dias, vence, pimpuesto, subtotal, iva, total, saldo, idusuario FROM facturas_enc"
            " WHERE serie = 'FEL' AND numero = 1"));
    }

    // Qt Test calls this before each test function and again before each data row, so a test may
    // log out, change user or spoil its session without affecting the next. Tests that need
    // another user call entrar() themselves, which replaces this session.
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
        // The argument types must match an existing function: otherwise the server would answer
        // that it does not exist, a text the test's pattern does not take for a refusal. The same
        // holds for the table and column names in the other rows.
        QTest::newRow("drop a procedure") << "DROP FUNCTION xoppermisos(text, text, text)";
        QTest::newRow("replace a procedure")
            << "CREATE OR REPLACE FUNCTION xopgetmonedas_a() RETURNS TABLE (\"IdMoneda\" text) LANGUAGE sql AS $$ SELECT 'X' $$";
        QTest::newRow("add a function of its own") << "CREATE FUNCTION xopmia() RETURNS integer LANGUAGE sql AS $$ SELECT 1 $$";
        QTest::newRow("add a table") << "CREATE TABLE public.mia (a integer)";
        QTest::newRow("alter a table") << "ALTER TABLE usuarios ADD COLUMN mia integer";
        QTest::newRow("become the owner") << "SET ROLE mv_owner";
        QTest::newRow("store a large object") << "SELECT lo_from_bytea(0, 'x')";
    }

    void theLoginCannotTouchTheTables()
    {
        QFETCH(QString, sentencia);
        const QString respuesta = comoLogin(sentencia);
        // Only PostgreSQL's wordings for missing rights pass. A statement that fails for another
        // reason, such as a mistyped table name, fails its row instead of passing as protected.
        // The words are the English ones, so the server has to send its messages in English.
        QVERIFY2(respuesta.contains(QRegularExpression(QStringLiteral("permission denied|must be owner|must be member"))),
                 qPrintable(respuesta.isEmpty() ? QStringLiteral("accepted") : respuesta));
    }

    // Relies on running after the rows of theLoginCannotTouchTheTables(); run alone, it only
    // confirms the starting data.
    void nothingTheAttacksTriedChanged()
    {
        // The attempts would have set the total to 1 and each line's quantity to 1. The scales of
        // the two columns show in the text, two decimals for the total and four for the sum of
        // quantities, so the expected string needs both.
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT total || '/' || (SELECT sum(cantidad) FROM facturas_det WHERE serie = 'FEL' AND numero = 1)"
                                                 " FROM facturas_enc WHERE serie = 'FEL' AND numero = 1")),
                 QStringLiteral("180.00/11.0000"));
        // Asks whether the stored hash still accepts the administrator's password, which holds
        // only if the attempt to replace it with a hash of 'x' had no effect.
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT clave_valida(clave, 'admin')::text FROM usuarios WHERE idusuario = 'admin'")),
                 QStringLiteral("true"));
        // One right that ventas1 does not hold stands for the whole attempt to grant the seller
        // every menu option.
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT count(*) FROM usuarios_permisos WHERE idusuario = 'ventas1' AND idmenu = 'VC9'")),
                 QStringLiteral("0"));
    }

    void whatTheProgramReadsDirectlyStaysReadable()
    {
        // An empty answer means accepted. These checks cover the permission to read, not the
        // contents, because comoLogin() drops the rows.
        QCOMPARE(comoLogin(QStringLiteral("SELECT * FROM sysdata")), QString());
        QCOMPARE(comoLogin(QStringLiteral("SELECT kqver FROM sysdata")), QString());
        QCOMPARE(comoLogin(QStringLiteral("SELECT codigo, descripcion FROM sistema_xop.cxc_transacciones")), QString());
    }

    // Every procedure but the login and the version check refuses a call without a session, before it
    // reads or writes anything; a procedure added without the check shows up here by name.
    void everyProcedureRefusesWithoutASession()
    {
        // Builds the calls from the server's catalogue, so no list has to be kept here. A function
        // public.f(text, integer) becomes SELECT * FROM public.f(NULL::text, NULL::integer); the
        // casts pick the right overload. With no arguments string_agg gives null, which format()
        // prints as nothing, leaving f(). The names excluded are in lower case because PostgreSQL
        // folds unquoted names that way.
        const QStringList llamadas = testsupport::sql(QStringLiteral(
            "SELECT string_agg(format('SELECT * FROM %s.%s(%s)', n.nspname, p.proname, (SELECT string_agg('NULL::' || format_type(t, NULL), ', ')"
            " FROM unnest(p.proargtypes) t)), ';' ORDER BY p.proname) FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace"
            " WHERE n.nspname IN ('public', 'sistema_xop', 'imagenes') AND (p.proname LIKE 'xop%' OR p.proname LIKE 'vexa%')"
            " AND p.proname NOT IN ('xopgetusuarios_03', 'xopgetversion')")).split(QLatin1Char(';'));
        // Guards the test itself: if a renamed prefix or schema made the query find few functions,
        // the loop would have little to check and would pass.
        QVERIFY(llamadas.size() > 60);
        // init() has just logged in ventas1, so that session has to go before the calls are made.
        testsupport::salir();
        QStringList sinComprobar;
        // The comparison is exact, so a procedure that first complains about its null arguments is
        // listed too: the session check has to come before the arguments are looked at. A function
        // declared STRICT would return on nulls without running its body, and would be listed as
        // well. The names are gathered so that one run reports all of them.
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
        // entrar() starts here with no session standing, which covers the login half of the test;
        // the permisos() call then shows that the session it gave is live.
        testsupport::entrar(QStringLiteral("admin"));
        QCOMPARE(llamar(permisos(QStringLiteral("admin"))), QString());
    }

    // The user comes from the session: a call naming someone else is refused, writes included, and
    // the administrator's password stays the administrator's.
    void aProcedureNeverActsForAnotherUser()
    {
        // The caller in each case is ventas1, from init(). In the last one IdUsuario is the user
        // who receives the series, and it matches the session; what gets the call refused is
        // IdUsuarioPermiso, which names who signs the change. The next test passes another user in
        // IdUsuario and is accepted.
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
        // The text must be otroUsuario exactly, so a refusal for any other reason, a lost session
        // included, fails the case named by its label.
        for (const auto& [caso, llamada] : llamadas) QVERIFY2(llamar(llamada) == otroUsuario, caso);
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT clave_valida(clave, 'admin')::text FROM usuarios WHERE idusuario = 'admin'")),
                 QStringLiteral("true"));
        // ventas1 still lacks series FEL after the refused call. The rows of
        // aForgedCertifierOutcomeIsRefused() that expect sinSerie count on that too.
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT count(*) FROM series_facturas_usuarios WHERE serie = 'FEL' AND idusuario = 'ventas1'")),
                 QStringLiteral("0"));
    }

    void theSessionsUserIsTheOneRecorded()
    {
        // super1 receives series A and no signer is named, so the only place the server can take
        // idusuariocrea from is the session. Since llamar() would not notice an Error column, the
        // query that follows is what proves the row was stored.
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
        // The column holds the raw bytes of a SHA-256 over the key's UTF-8 text, and other tests
        // find the current session's row by the same expression.
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT count(*) FROM sesiones WHERE clave = sha256(convert_to('%1', 'UTF8'))").arg(clave)),
                 QStringLiteral("1"));
        // Looks for the key's own 64 bytes anywhere inside the stored value. A SHA-256 has 32
        // bytes, so it cannot contain them, whereas a key stored as it is, or with something
        // before or after it, would be found.
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT count(*) FROM sesiones WHERE position(convert_to('%1', 'UTF8') IN clave) > 0").arg(clave)),
                 QStringLiteral("0"));
        // Stated bound, never in a statement's text the server shows.
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE query LIKE '%%1%'").arg(clave)),
                 QStringLiteral("0"));
    }

    void anEndedSessionIsRefused()
    {
        QCOMPARE(llamar(db::Statement::procedure(QStringLiteral("xopCerrarSesion"))), QString());
        // The test does nothing to the key on the client's side after closing the session, so it
        // is the server that has to turn the call away.
        QCOMPARE(llamar(permisos(QStringLiteral("ventas1"))), sinSesion);
    }

    void anInactiveUsersSessionIsRefused()
    {
        testsupport::sql(QStringLiteral("UPDATE usuarios SET activo = false WHERE idusuario = 'ventas1'"));
        // The answer is kept and the user made active again before anything is compared: QCOMPARE
        // returns from the function when it fails, and ventas1 would stay inactive for the tests
        // that follow.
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
        // The default is 12 x 60 = 720 minutes, so 719 and 721 lie on either side of it.
        QTest::newRow("a minute short of 12 hours") << 719 << "" << true;
        QTest::newRow("a minute past 12 hours") << 721 << "" << false;
        // 800 is past the default 720, so it is accepted only if the 900 was read.
        QTest::newRow("setting longer than the default") << 800 << "900" << true;
        // 30 is well within the default 720, so the refusal shows that the setting was applied and
        // that the blanks around 20 did not spoil it.
        QTest::newRow("setting shorter than the default") << 30 << " 20 " << false;
        // A setting that cannot be used must not lift the limit: 721 minutes is refused with a
        // word in it, and in the next row with zero.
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
        // Moves the last activity into the past instead of waiting, by the server's own clock and
        // only for the session whose key is in use.
        testsupport::sql(QStringLiteral("UPDATE sesiones SET actividad = localtimestamp - interval '%1 minutes'"
                                        " WHERE clave = sha256(convert_to('%2', 'UTF8'))")
                             .arg(minutosInactiva)
                             .arg(db::sessionKey()));
        const QString respuesta = llamar(permisos(QStringLiteral("ventas1")));
        // Removed before the comparison, since a failed QCOMPARE would leave the setting in place
        // for later tests. When the row added none, this deletes nothing.
        testsupport::sql(QStringLiteral("DELETE FROM parametros WHERE parametro = 'SesionInactiva'"));
        QCOMPARE(respuesta, vale ? QString() : sinSesion);
    }

    // A certifier's outcome is stored only by a user who may send the document, for a request this
    // session logged as sent: every forged one is refused, changes nothing and is put on record.
    void aForgedCertifierOutcomeIsRefused_data()
    {
        QTest::addColumn<QString>("usuario");
        // caso picks the branch of the switch in the test; the labels say what each one sends.
        QTest::addColumn<int>("caso");
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("refusal");
        // ventas1 lacks the series and is stopped by that check, whether or not a request exists.
        // The administrator's rows further down pass it and are refused for the missing request,
        // so the two checks are tested apart.
        QTest::newRow("seller certifies an uncertified invoice") << "ventas1" << 0 << 90 << sinSerie;
        QTest::newRow("seller voids a certified invoice") << "ventas1" << 1 << 1 << sinSerie;
        QTest::newRow("seller logs a void request") << "ventas1" << 2 << 1 << sinSerie;
        QTest::newRow("seller keeps a GFACE authorization") << "ventas1" << 3 << 90 << sinSerie;
        QTest::newRow("certification never requested") << "admin" << 0 << 90 << sinSolicitud;
        QTest::newRow("void never requested") << "admin" << 1 << 1 << sinSolicitud;
        // Cases 4 and 5 do log a request first, but of the wrong kind: a certification request
        // admits neither a void nor a GFACE answer.
        QTest::newRow("void after a certification request only") << "admin" << 4 << 1 << sinSolicitud;
        QTest::newRow("GFACE answer never requested") << "admin" << 3 << 90 << sinSolicitud;
        QTest::newRow("GFACE answer after a FEL request only") << "admin" << 5 << 90 << sinSolicitud;
    }

    void aForgedCertifierOutcomeIsRefused()
    {
        QFETCH(QString, usuario);
        QFETCH(int, caso);
        QFETCH(int, numero);
        QFETCH(QString, refusal);
        testsupport::entrar(usuario);
        // Both figures are taken before the call, since invoice state and refusals carry over from
        // row to row.
        const QString antes = estadoFactura(numero);
        const int registrados = rechazados();
        QString respuesta;
        switch (caso) {
        case 0: respuesta = error(resultadoFel(QStringLiteral("01"), numero, QStringLiteral("FALSO-0001"))); break;
        case 1: respuesta = error(resultadoFel(QStringLiteral("02"), numero, QString())); break;
        case 2: respuesta = error(solicitud(QStringLiteral("ANU"), numero)); break;
        case 3: respuesta = error(respuestaGface(numero)); break;
        case 4:
            // The request itself has to be accepted; otherwise the refusal below could come from
            // there being no request at all, which the earlier rows already cover.
            QCOMPARE(error(solicitud(QStringLiteral("CER"), numero)), QString());
            respuesta = error(resultadoFel(QStringLiteral("02"), numero, QString()));
            // Whatever hold the accepted request left on the document is cleared, so that it does
            // not reach later rows or theSendingSessionStoresItsOwnOutcomeOnce(), which uses the
            // same invoices. It comes before the comparisons because a failing one would skip it.
            testsupport::sql(QStringLiteral("DELETE FROM fel_reservas"));
            break;
        case 5:
            QCOMPARE(error(solicitud(QStringLiteral("CER"), numero)), QString());
            respuesta = error(respuestaGface(numero));
            testsupport::sql(QStringLiteral("DELETE FROM fel_reservas"));
            break;
        }
        QCOMPARE(respuesta, refusal);
        QCOMPARE(estadoFactura(numero), antes);
        // Exactly one more: the refused call is recorded once, and the accepted request of cases 4
        // and 5 adds no refusal.
        QCOMPARE(rechazados(), registrados + 1);
        // Reads the newest refusal and keeps the part before the bar, so a value like
        // "ventas1|ANU" gives "ventas1". In SQL a null paso would make the whole text null and
        // fail the comparison, so a refusal must be recorded with its step.
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT idusuario || '|' || paso FROM edocs_bitacora WHERE resultado = 'rechazado'"
                                                 " ORDER BY idtabla DESC LIMIT 1")).section(QLatin1Char('|'), 0, 0),
                 usuario);
    }

    // The session that logged the request stores its answer, once; another session of the same user
    // is refused while the first one holds the document, and a void needs a void request of its own.
    void theSendingSessionStoresItsOwnOutcomeOnce()
    {
        testsupport::entrar(QStringLiteral("admin"));
        // Kept because the next entrar() replaces the current key, and this session has to come
        // back later to store its answer.
        const QString enviadora = db::sessionKey();
        QCOMPARE(error(solicitud(QStringLiteral("CER"), 90)), QString());

        // The same user logs in again, so the refusal that follows can only be due to the session
        // and not to the user's rights.
        testsupport::entrar(QStringLiteral("admin"));
        QCOMPARE(error(resultadoFel(QStringLiteral("01"), 90, QStringLiteral("OTRA-0001"))),
                 QStringLiteral("El documento se esta certificando en otra sesion, intente de nuevo"));
        // The certifier's answer from the wrong session left FEL-90 uncertified and without
        // authorization.
        QCOMPARE(estadoFactura(90), QStringLiteral("0/-/0"));

        // From here on the calls are made as the first session again, with no new login.
        db::setSessionKey(enviadora);
        QCOMPARE(error(resultadoFel(QStringLiteral("01"), 90, QStringLiteral("BUENA-0001"))), QString());
        QCOMPARE(estadoFactura(90), QStringLiteral("1/BUENA-0001/0"));
        // What this second answer returns is left open; what matters is that the state checked
        // next still carries the first authorization.
        error(resultadoFel(QStringLiteral("01"), 90, QStringLiteral("OTRA-0002")));
        QCOMPARE(estadoFactura(90), QStringLiteral("1/BUENA-0001/0"));

        // This session did log a request for the document, but a certification one, already
        // answered; the void is accepted only after "ANU" is logged.
        QCOMPARE(error(resultadoFel(QStringLiteral("02"), 90, QString())), sinSolicitud);
        QCOMPARE(error(solicitud(QStringLiteral("ANU"), 90)), QString());
        QCOMPARE(error(resultadoFel(QStringLiteral("02"), 90, QString())), QString());
        // A void moves the state from 1 to 2 and keeps the authorization. FEL-90 stays voided for
        // the rest of the run, so a test added below cannot count on it as uncertified.
        QCOMPARE(estadoFactura(90), QStringLiteral("2/BUENA-0001/0"));
    }

    // Failed logins are counted out of the caller's transaction: guesses wrapped in a rolled-back
    // transaction still raise the count, and the wait that goes with it.
    void aRolledBackGuessStillCounts()
    {
        // One connection serves the whole test because BEGIN, the login and ROLLBACK must reach
        // the same server session.
        db::Connection c;
        c.open(login);
        for (int i = 0; i < 3; ++i) {
            c.execute(db::Statement::sql(QStringLiteral("BEGIN")));
            QCOMPARE(ingresar(c, QStringLiteral("intruso"), QStringLiteral("adivina%1").arg(i)), QStringLiteral("Usuario o contraseña incorrectos"));
            c.execute(db::Statement::sql(QStringLiteral("ROLLBACK")));
        }
        // Three guesses, each rolled back, and all three counted. The cast to float8 makes the
        // wait print as a plain 1, without the decimals another type might show.
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT fallos || '/' || espera::float8 FROM ingresos_fallidos WHERE idusuario = 'intruso'")),
                 QStringLiteral("3/1"));
        // The right password clears a known user's count even when its caller rolls back.
        c.execute(db::Statement::sql(QStringLiteral("BEGIN")));
        QCOMPARE(ingresar(c, QStringLiteral("ventas1"), QStringLiteral("mala")), QStringLiteral("Usuario o contraseña incorrectos"));
        c.execute(db::Statement::sql(QStringLiteral("ROLLBACK")));
        QCOMPARE(ingresar(c, QStringLiteral("ventas1"), QStringLiteral("clave1")), QString());
        // The answer is "0" and not an empty text, so a right password resets the user's row and
        // does not delete it.
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT fallos FROM ingresos_fallidos WHERE idusuario = 'ventas1'")), QStringLiteral("0"));
    }

    // An unknown id is checked against a hash of the same algorithm and cost as the users' ones, so
    // it costs the same bcrypt work as a known id with a wrong password.
    void anUnknownIdCostsTheSameHashing()
    {
        // The first seven characters of a bcrypt hash hold the algorithm mark and the cost, as in
        // $2a$10$, so equal prefixes mean equal work. The second condition checks that 'x' is not
        // the dummy hash's password, and the length of 60 that hashing against it gives a complete
        // bcrypt result.
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT (left(clave_ficticia(), 7) = left(hash_clave('x'), 7)"
                                                 " AND crypt('x', clave_ficticia()) <> clave_ficticia()"
                                                 " AND length(crypt('x', clave_ficticia())) = 60)::text")),
                 QStringLiteral("true"));
        // The comparison above uses a hash made on the spot; this one uses a hash stored for a
        // real user.
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT (left(clave, 7) = left(clave_ficticia(), 7))::text FROM usuarios WHERE idusuario = 'admin'")),
                 QStringLiteral("true"));
    }

    // A transaction left open on a user's failure row holds that user's logins a few seconds, then
    // they are told to try again; once it ends they go through.
    void aHeldFailureRowDelaysALoginOnlyAFewSeconds()
    {
        testsupport::entrar(QStringLiteral("ventas2"));
        // A connection of its own, because a session is not blocked by row locks it holds itself.
        // It must keep its transaction open until the ROLLBACK below.
        db::Connection duenio;
        duenio.open(testsupport::dueno());
        duenio.execute(db::Statement::sql(QStringLiteral("SET ROLE mv_owner")));
        duenio.execute(db::Statement::sql(QStringLiteral("BEGIN")));
        // FOR UPDATE locks only rows that exist, so ventas2 must already have its row in
        // ingresos_fallidos when this runs.
        duenio.execute(db::Statement::sql(QStringLiteral("SELECT 1 FROM ingresos_fallidos WHERE idusuario = 'ventas2' FOR UPDATE")));
        db::Connection c;
        c.open(login);
        // The password is the right one, as the same call shows once the lock is gone, so this
        // refusal comes from the held row alone.
        QCOMPARE(ingresar(c, QStringLiteral("ventas2"), QStringLiteral("ventas2")),
                 QStringLiteral("Hay otro ingreso en curso con este usuario, intente de nuevo en unos segundos"));
        duenio.execute(db::Statement::sql(QStringLiteral("ROLLBACK")));
        QCOMPARE(ingresar(c, QStringLiteral("ventas2"), QStringLiteral("ventas2")), QString());
    }

    // The procedures keep the company's clock whatever time zone the caller set: a new session's
    // times are the server's, and an expired session stays refused (and ended) in any zone.
    void theCallersTimeZoneDoesNotMoveTheClock_data()
    {
        QTest::addColumn<QString>("zona");
        // The sign in these names is reversed: Etc/GMT-14 is 14 hours ahead of UTC and Etc/GMT+12
        // is 12 hours behind it.
        QTest::newRow("far ahead") << "Etc/GMT-14";
        QTest::newRow("far behind") << "Etc/GMT+12";
        // Read in the POSIX form, a name followed by the hours behind UTC, which allows a shift of
        // several days without any such zone existing.
        QTest::newRow("a made-up offset") << "FOO+150";
    }

    void theCallersTimeZoneDoesNotMoveTheClock()
    {
        QFETCH(QString, zona);
        db::Connection c;
        c.open(login);
        c.execute(db::Statement::sql(QStringLiteral("SET TimeZone = '%1'").arg(zona)));
        QCOMPARE(ingresar(c, QStringLiteral("ventas2"), QStringLiteral("ventas2")), QString());
        // Takes the newest session of ventas2 and allows 600 seconds between its start and the
        // server's clock. A start written in the caller's zone would miss by far more, since even
        // one hour of shift is 3600 seconds.
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT (abs(extract(epoch FROM localtimestamp - max(inicio))) < 600)::text FROM sesiones"
                                                 " WHERE idusuario = 'ventas2'")),
                 QStringLiteral("true"));

        // The last activity is 13 hours old, past the 12-hour default, and the expiry an hour old.
        // On a server at UTC a caller in Etc/GMT+12 would see a clock 12 hours earlier, by which
        // this session would still have 11 hours left.
        testsupport::sql(QStringLiteral("UPDATE sesiones SET actividad = localtimestamp - interval '13 hours', vence = localtimestamp - interval '1 hour'"
                                        " WHERE clave = sha256(convert_to('%1', 'UTF8'))")
                             .arg(db::sessionKey()));
        db::Connection d;
        d.open(login);
        d.execute(db::Statement::sql(QStringLiteral("SET TimeZone = '%1'").arg(zona)));
        try {
            // Executed on d directly, because llamar() opens a connection of its own on which this
            // zone has not been set.
            d.execute(permisos(QStringLiteral("ventas1")));
            QFAIL("an expired session answered");
        } catch (const db::Error& e) {
            QCOMPARE(e.message(), sinSesion);
        }
        // The call ended in an error, which in PostgreSQL undoes what the statement wrote, and yet
        // the end of the session has to be on record afterwards.
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT (fin IS NOT NULL)::text FROM sesiones WHERE clave = sha256(convert_to('%1', 'UTF8'))")
                                      .arg(db::sessionKey())),
                 QStringLiteral("true"));
        // A longer idle limit set afterwards does not bring it back.
        testsupport::sql(QStringLiteral("INSERT INTO parametros (parametro, valor) VALUES ('SesionInactiva', '100000')"));
        // 13 hours are 780 minutes, far within the new limit of 100000, so only the recorded end
        // or the expiry time can refuse the session now.
        const QString respuesta = llamar(permisos(QStringLiteral("ventas1")));
        testsupport::sql(QStringLiteral("DELETE FROM parametros WHERE parametro = 'SesionInactiva'"));
        QCOMPARE(respuesta, sinSesion);
    }

    // A session key is good only from the workstation that opened it.
    void aKeyFromAnotherWorkstationIsRefused()
    {
        // Shows the session is good beforehand, so the stored workstation is the only thing that
        // differs in the refused call.
        QCOMPARE(llamar(permisos(QStringLiteral("ventas1"))), QString());
        testsupport::sql(QStringLiteral("UPDATE sesiones SET equipo = '10.20.30.40' WHERE clave = sha256(convert_to('%1', 'UTF8'))")
                             .arg(db::sessionKey()));
        QCOMPARE(llamar(permisos(QStringLiteral("ventas1"))), sinSesion);
    }

    // Each secret goes only to a user whose rights use it; other settings to any session.
    void aSecretGoesOnlyToWhoUsesIt_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("parametro");
        QTest::addColumn<bool>("lee");
        QTest::newRow("seller, certifier key") << "ventas1" << "FelPassword1" << false;
        // The row is stored under this same spelling, so the setting does exist; writing a
        // secret's name in capitals must not make it pass for a plain setting.
        QTest::newRow("seller, certifier key in other case") << "ventas1" << "FELPASSWORD1" << false;
        QTest::newRow("seller, signer's key") << "ventas1" << "FESVPassword" << false;
        QTest::newRow("seller, authority's token") << "ventas1" << "FESVToken" << false;
        QTest::newRow("seller, store password") << "ventas1" << "ClaveFtpDocumentos" << false;
        QTest::newRow("seller, certificates' store") << "ventas1" << "ClaveFtpCertis" << false;
        QTest::newRow("seller, a plain setting") << "ventas1" << "FEL" << true;
        QTest::newRow("seller confirms orders, look-up key") << "ventas1" << "NitClave" << true;
        // Rights are not a ladder: factura1 gets the certifier key that ventas1 is denied, but not
        // the look-up key that ventas1 gets.
        QTest::newRow("notes clerk with series, certifier key") << "factura1" << "FelPassword1" << true;
        QTest::newRow("notes clerk, store password") << "factura1" << "ClaveFtpDocumentos" << false;
        QTest::newRow("notes clerk, look-up key") << "factura1" << "NitClave" << false;
        QTest::newRow("administrator, store password") << "admin" << "ClaveFtpDocumentos" << true;
        QTest::newRow("administrator, signer's key") << "admin" << "FESVPassword" << true;
    }

    void aSecretGoesOnlyToWhoUsesIt()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, parametro);
        QFETCH(bool, lee);
        // Stores a value derived from the name, such as "valor-FEL", so a right answer cannot come
        // from another row. The upsert also covers a parameter that already has a row.
        testsupport::sql(QStringLiteral("INSERT INTO parametros (parametro, valor) VALUES ('%1', 'valor-%1') ON CONFLICT (parametro) DO UPDATE"
                                        " SET valor = EXCLUDED.valor")
                             .arg(parametro));
        testsupport::entrar(usuario);
        const QString valor = leerParametro(parametro);
        // Deleted before the comparison so that a failure leaves nothing behind.
        // settingsAreReadThroughASession() later adds FelPassword1 with a plain INSERT, which
        // would fail on a duplicate.
        testsupport::sql(QStringLiteral("DELETE FROM parametros WHERE parametro = '%1'").arg(parametro));
        // A withheld secret reads as null, just as a parameter that does not exist, and raises no
        // error.
        QCOMPARE(valor, lee ? QStringLiteral("valor-") + parametro : QStringLiteral("<null>"));
    }

    // A date the client sends as text that is no date is refused in words, not with the server's
    // conversion error; and a search text of many kilobytes answers at once.
    void aBadDateIsRefusedInWords_data()
    {
        QTest::addColumn<QString>("llamada");
        // Each row has one bad date and one good one, the bad one first in some and second in
        // others, so both arguments get checked. Some have the shape of a date but an impossible
        // day or month, others are plain words.
        QTest::newRow("invoicing report 49") << "SELECT * FROM xopgetfacturas_49('2026-02-30', '2026-12-31')";
        QTest::newRow("invoicing report 50") << "SELECT * FROM xopgetfacturas_50('2026-12-01', 'ayer')";
        QTest::newRow("invoicing report F") << "SELECT * FROM xopgetfacturas_f('31/31/2026', '2026-12-31')";
        QTest::newRow("invoicing report Q") << "SELECT * FROM xopgetfacturas_q('2026-12-01', '99-XYZ-2026')";
        QTest::newRow("samples") << "SELECT * FROM xopgetmuestras_l('2026-00-01', '2026-12-31', '', '')";
        QTest::newRow("periods of maxima") << "SELECT * FROM xoprepmaximosminimos_01('x', '2026-12-31', 'M', 1)";
        QTest::newRow("maxima and minima") << "SELECT * FROM xoprepmaximosminimos_02('2026-01-01', '2026-19-01', 'M', 1)";
    }

    void aBadDateIsRefusedInWords()
    {
        QFETCH(QString, llamada);
        testsupport::entrar(QStringLiteral("admin"));
        const QString respuesta = llamar(db::Statement::sql(llamada));
        // Only the start and the end are fixed, leaving room in the middle for the rejected text.
        // The server's own conversion error fits neither, so it would fail the row and be printed.
        QVERIFY2(respuesta.startsWith(QLatin1String("La fecha ")) && respuesta.endsWith(QLatin1String(" no es valida")), qPrintable(respuesta));
    }

    void aLongSearchTextIsCapped()
    {
        // The eight letters of "tergente" occur in DETERGENTE whatever the case, but nothing
        // follows them there, so the x's that come after must still count and spoil the match.
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT coincide('DETERGENTE', 'tergente' || repeat('x', 65536))::text")),
                 QStringLiteral("false"));
        // Here the text goes on with just 300 X's while the search has 65536. As a substring match
        // this is true only if the search is cut to at most 8 + 300 = 308 characters, and the
        // false answer above needs more than 8 to be kept.
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT coincide('DETERGENTE' || repeat('X', 300), 'tergente' || repeat('x', 65536))::text")),
                 QStringLiteral("true"));
    }

    // A new physical session gets the key before its first statement; a changed key is stated again.
    void everyPooledSessionStatesTheCurrentKey()
    {
        // With the idle connections closed, the next call has to open a new one, which must carry
        // the key from its first statement.
        db::closeIdleSessions();
        QCOMPARE(llamar(permisos(QStringLiteral("ventas1"))), QString());
        testsupport::entrar(QStringLiteral("admin"));
        QCOMPARE(llamar(permisos(QStringLiteral("admin"))), QString());
        // After the change of user the old name is refused, so a reused connection no longer
        // speaks for ventas1.
        QCOMPARE(llamar(permisos(QStringLiteral("ventas1"))), otroUsuario);
        testsupport::salir();
        // Dropping the key has to reach reused connections as well; one still carrying the
        // administrator's would answer here.
        QCOMPARE(llamar(permisos(QStringLiteral("admin"))), sinSesion);
    }

    // The secrets of parametros come only through the procedure, and only to a session.
    void settingsAreReadThroughASession()
    {
        testsupport::entrar(QStringLiteral("admin"));
        testsupport::sql(QStringLiteral("INSERT INTO parametros (parametro, valor) VALUES ('FelPassword1', 'llave-secreta')"));
        db::Connection c;
        c.open(login);
        const db::Statement leer =
            db::Statement::procedure(QStringLiteral("xopLeerParametro")).text(QStringLiteral("Parametro"), QStringLiteral("FelPassword1"));
        QCOMPARE(c.execute(leer).text(QStringLiteral("Valor")), QStringLiteral("llave-secreta"));
        // An unknown parameter gives a row with a null Valor and not an error, so a caller has to
        // test for null to tell a missing setting from an empty one.
        QVERIFY(c.execute(db::Statement::procedure(QStringLiteral("xopLeerParametro")).text(QStringLiteral("Parametro"), QStringLiteral("NoExiste")))
                    .field(QStringLiteral("Valor"))
                    .isNull());
        testsupport::salir();
        // The same statement that returned the secret above, now sent without a session.
        QCOMPARE(llamar(leer), sinSesion);
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The .moc file is included
// after it because a Q_OBJECT class defined in a .cpp file needs its generated code compiled in
// the same unit.
QTEST_GUILESS_MAIN(tst_Seguridad)
#include "tst_seguridad.moc"

/*
 * Drives db::Connection against a real server through the failures a client can meet: sessions
 * ended while idle, an answer lost midway, a port with no listener, a listener that stays silent,
 * stale prepared statements, statement errors and time-outs. One shared ConnectionInfo is filled
 * before the tests run, and each test opens its own connections from it or from an altered copy.
 * Failures are judged by the kind of db::Error and by its message, whose first line is a fixed
 * Spanish sentence and whose second, where checked, is the underlying detail.
 */
#include "db/connection.h"
#include "support/testdb.h"

#include <QtTest>

#include <arpa/inet.h>
#include <future>
#include <netinet/in.h>
#include <optional>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

const QString kNoConecta = QStringLiteral("No se pudo conectar con el servidor de base de datos");

// A loopback port that takes connections and never answers them.
struct Mudo {
    // Initialised before the constructor body runs, so the socket already exists when bind is
    // called.
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    int port = 0;
    Mudo()
    {
        // Zeroing leaves sin_port at 0, which asks the kernel to pick a free port. The listen
        // queue completes handshakes without accept, so a client connects and then waits for a
        // reply that never comes.
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t n = sizeof a;
        ::bind(fd, reinterpret_cast<sockaddr*>(&a), n);
        ::listen(fd, 4);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n);
        // getsockname has overwritten the address with the chosen port in network byte order:
        // bytes 0x1F 0x90 become 8080.
        port = ntohs(a.sin_port);
    }
    ~Mudo() { ::close(fd); }
};

// The listener is closed as the function returns, so connecting to the returned port is refused.
// Nothing reserves the port afterwards; use it at once.
int puertoLibre()
{
    Mudo m;
    return m.port;
}

}  // namespace

class tst_Connection : public QObject {
    Q_OBJECT

    db::ConnectionInfo info;

    // Gives the first column of the current row as text, which is why the callers compare counts
    // with strings such as "1".
    static QString uno(db::Connection& c, const QString& sql)
    {
        return c.execute(db::Statement::sql(sql)).field(0).toString();
    }

private slots:
    void initTestCase() { info = testsupport::freshDatabase(); }

    // After a restart of the server every idle session is dead; the next calls get new ones, whatever
    // their time-out or catalog, and nobody is told. The procedure refuses without a session, so each
    // new one has been told the user's session key again.
    void deadIdleSessionsAreReplacedBeforeTheStatementIsSent()
    {
        const int timeouts[] = {0, 1, 5, 30};
        {
            // The inner scope destroys these four connections before the sessions are ended, so
            // what gets killed is idle sessions rather than ones in use.
            db::Connection abiertas[4];
            for (int i = 0; i < 4; ++i) {
                // Even indexes use the other catalog: time-outs 0 and 5 go with Sistema_Xop, 1 and
                // 30 with the default one.
                abiertas[i].open(i % 2 ? info : info.withCatalog(QStringLiteral("Sistema_Xop")), db::Cursor::Client, timeouts[i]);
                abiertas[i].execute(db::Statement::procedure(QStringLiteral("xopGetParametro")).text(QStringLiteral("Parametro"), QStringLiteral("SAP")));
            }
        }
        testsupport::terminarSesiones();
        // Twelve rounds because 3 and 4 share no factor: the "S" cursor at i = 0, 3, 6 and 9 meets
        // time-outs 0, 30, 5 and 1, so each pairing occurs.
        for (int i = 0; i < 12; ++i) {
            db::Connection c;
            c.open(info, db::cursorFromText(i % 3 ? QString() : QStringLiteral("S")), timeouts[i % 4]);
            const db::RecordSet rs = c.execute(
                db::Statement::procedure(QStringLiteral("xopGetParametro")).text(QStringLiteral("Parametro"), QStringLiteral("SAP")));
            QCOMPARE(rs.field(QStringLiteral("Existe")).toInt(), 1);
        }
    }

    // The answer of a statement already sent is lost: the caller is told, in the system's words, and
    // the statement is not sent again behind its back.
    void aStatementWhoseAnswerIsLostIsReportedNotRepeated()
    {
        // A procedure that takes a number, as the ones that number documents do, and is slow to answer.
        testsupport::sql(QStringLiteral("CREATE SEQUENCE envios"));
        // The number is taken before the sleep, and a sequence does not roll back when its session
        // dies. One send therefore leaves 1/true in envios, while a repeated one would leave
        // 2/true.
        testsupport::sql(QStringLiteral(
            "CREATE FUNCTION test_envio() RETURNS TABLE(\"Numero\" bigint) LANGUAGE plpgsql SECURITY DEFINER AS $$ "
            "BEGIN PERFORM sesion_usuario(); RETURN QUERY SELECT nextval('envios'); PERFORM pg_sleep(30); END $$"));
        db::Connection c;
        c.open(info);
        // The main thread is blocked inside execute, so the session has to be ended from another
        // thread over its own connection. It polls up to 200 times with 50 ms pauses, since the
        // call may not have reached the server yet.
        std::thread asesino([this] {
            // An exception leaving a thread's function would terminate the whole program.
            try {
                db::Connection k;
                k.open(info);
                for (int i = 0; i < 200; ++i) {
                    // This query starts with SELECT count, so the LIKE pattern cannot match the
                    // polling session itself.
                    const QString n = uno(k, QStringLiteral(
                        "SELECT count(pg_terminate_backend(pid, 10000)) FROM pg_stat_activity "
                        "WHERE state = 'active' AND query LIKE 'SELECT * FROM test_envio(%'"));
                    if (n.toInt() > 0) return;
                    QThread::msleep(50);
                }
            } catch (const db::Error&) {
                // Nothing ended: the call below answers and the test says so.
            }
        });
        // The error is copied out so that the checks wait until after the join. A failed QVERIFY
        // returns from the test, and destroying a thread that is still joinable terminates the
        // program.
        std::optional<db::Error> error;
        try {
            c.execute(db::Statement::procedure(QStringLiteral("test_envio")));
        } catch (const db::Error& e) {
            error = e;
        }
        asesino.join();
        QVERIFY2(error, "the call answered: its session was not ended");
        QCOMPARE(error->kind(), db::Error::Kind::Lost);
        const QStringList lineas = error->message().split(QLatin1Char('\n'));
        QCOMPARE(lineas.size(), 2);
        QVERIFY2(lineas[0].startsWith(QStringLiteral("Se perdio la conexion con el servidor de base de datos")), qPrintable(lineas[0]));
        QVERIFY(!lineas[1].isEmpty());
        // Taken once, by the one call sent.
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT last_value || '/' || is_called FROM envios")), QStringLiteral("1/true"));
        // The same object must be usable again after a lost session.
        c.open(info);
        QCOMPARE(uno(c, QStringLiteral("SELECT 7")), QStringLiteral("7"));
    }

    void connectionFailuresAreToldInSpanishWithTheDetailBelow()
    {
        db::ConnectionInfo apagado = info;
        apagado.port = puertoLibre();
        db::Connection c;
        try {
            c.open(apagado);
            QFAIL("a server that is not there was reached");
        } catch (const db::Error& e) {
            QCOMPARE(e.kind(), db::Error::Kind::Connect);
            const QStringList lineas = e.message().split(QLatin1Char('\n'));
            QCOMPARE(lineas.size(), 2);
            QCOMPARE(lineas[0], kNoConecta);
            QVERIFY(!lineas[1].isEmpty());
            // simplified() trims the ends and collapses inner whitespace, so equality proves the
            // detail carries no trailing newline, tabs or double spaces.
            QCOMPARE(lineas[1], lineas[1].simplified());
        }
        QVERIFY(!c.isOpen());
    }

    // Without a statement time-out a server that never answers still ends the wait, after the
    // connect time-out of the settings.
    void aServerThatNeverAnswersEndsTheWait()
    {
        Mudo mudo;
        db::ConnectionInfo mudoInfo = info;
        mudoInfo.port = mudo.port;
        db::setConnectTimeout(2);
        // Shared with the detached thread, so the promise outlives this function if the wait below
        // gives up first. Joining instead would hang the test in the very case it is meant to
        // detect.
        auto intento = std::make_shared<std::promise<QString>>();
        std::future<QString> resultado = intento->get_future();
        std::thread([mudoInfo, intento] {
            try {
                db::Connection c;
                c.open(mudoInfo, db::Cursor::Client, 0);
                intento->set_value(QStringLiteral("opened"));
            } catch (const db::Error& e) {
                intento->set_value(e.message());
            }
        }).detach();
        // Sixty seconds is only a ceiling; the attempt should end near the 2 set above. The
        // outcome is stored rather than checked here so the setting can be put back first.
        const bool termino = resultado.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
        // Must precede the checks: a failing one returns, and the short time-out would leak into
        // later tests.
        db::setConnectTimeout(15);
        QVERIFY2(termino, "the connection attempt is still waiting");
        QVERIFY(resultado.get().startsWith(kNoConecta + QLatin1Char('\n')));
    }

    // Three calls with different text values, then two with different bound integers, must leave
    // one prepared statement per SQL text. pg_prepared_statements lists only the current session's
    // entries, so the counts have to be read through the same connection.
    void eachShapeIsPreparedOncePerSession()
    {
        db::Connection c;
        c.open(info);
        for (const char* p : {"SAP", "ConVer", "SAP"})
            c.execute(db::Statement::procedure(QStringLiteral("xopGetParametro")).text(QStringLiteral("Parametro"), QLatin1String(p)));
        c.execute(db::Statement::sql(QStringLiteral("SELECT $1::int + 1")).bind(db::Value::integer(1)));
        c.execute(db::Statement::sql(QStringLiteral("SELECT $1::int + 1")).bind(db::Value::integer(2)));
        QCOMPARE(uno(c, QStringLiteral("SELECT count(*) FROM pg_prepared_statements WHERE statement LIKE 'SELECT * FROM xopgetparametro(%'")),
                 QStringLiteral("1"));
        QCOMPARE(uno(c, QStringLiteral("SELECT count(*) FROM pg_prepared_statements WHERE statement = 'SELECT $1::int + 1'")),
                 QStringLiteral("1"));
    }

    // A procedure reloaded while a session holds its prepared statement: the next call answers as
    // the new procedure does.
    void aReloadedProcedureStillAnswers_data()
    {
        QTest::addColumn<QString>("recarga");
        QTest::addColumn<QString>("texto");
        // The function is dropped first because CREATE OR REPLACE cannot change a function's
        // result columns.
        QTest::newRow("other result columns")
            << "DROP FUNCTION test_recarga(integer);"
               "CREATE FUNCTION test_recarga(p_n integer) RETURNS TABLE(\"Valor\" integer, \"Texto\" text) "
               "LANGUAGE sql AS $$ SELECT p_n * 2, 'nueva' $$"
            << "nueva";
        QTest::newRow("same columns, new body")
            << "CREATE OR REPLACE FUNCTION test_recarga(p_n integer) RETURNS TABLE(\"Valor\" integer) "
               "LANGUAGE sql AS $$ SELECT p_n * 2 $$"
            << "";
        // An empty reload script selects DEALLOCATE ALL: the procedure stays as it was but the
        // session's prepared statement is gone, so the answer remains 21.
        QTest::newRow("prepared statements discarded") << "" << "";
    }

    void aReloadedProcedureStillAnswers()
    {
        QFETCH(QString, recarga);
        QFETCH(QString, texto);
        testsupport::sql(QStringLiteral("DROP FUNCTION IF EXISTS test_recarga(integer)"));
        testsupport::sql(QStringLiteral("CREATE FUNCTION test_recarga(p_n integer) RETURNS TABLE(\"Valor\" integer) "
                                        "LANGUAGE sql AS $$ SELECT p_n $$"));
        const auto llamada = [] { return db::Statement::procedure(QStringLiteral("test_recarga")).integer(QStringLiteral("n"), 21); };
        db::Connection c;
        c.open(info);
        // This first call makes the session prepare the statement that the reload then makes
        // stale.
        QCOMPARE(c.execute(llamada()).field(QStringLiteral("Valor")).toInt(), 21);
        // DEALLOCATE must go through c, as prepared statements belong to one session. Scripts are
        // cut at each semicolon, so function bodies in the data rows must not contain one.
        if (recarga.isEmpty())
            c.execute(db::Statement::sql(QStringLiteral("DEALLOCATE ALL")));
        else
            for (const QString& sentencia : recarga.split(QLatin1Char(';')))
                testsupport::sql(sentencia);
        const db::RecordSet rs = c.execute(llamada());
        QCOMPARE(rs.field(QStringLiteral("Valor")).toInt(), recarga.isEmpty() ? 21 : 42);
        if (!texto.isEmpty()) QCOMPARE(rs.text(QStringLiteral("Texto")), texto);
        // A second call shows that the recovery lasts and is not good for one answer only. With
        // the doubled body, 21 gives 42.
        QCOMPARE(c.execute(llamada()).field(QStringLiteral("Valor")).toInt(), recarga.isEmpty() ? 21 : 42);
    }

    void errorsKeepTheirMeaning_data()
    {
        QTest::addColumn<QString>("sql");
        // The kind travels as an int and is cast back to the same form for comparison.
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("texto");
        // Text raised by a procedure reaches the caller unchanged, with no heading line, unlike
        // the division error below.
        QTest::newRow("a procedure's refusal, as it is")
            << "DO $$ BEGIN RAISE EXCEPTION 'EL CLIENTE NO EXISTE'; END $$" << int(db::Error::Kind::Refusal) << "EL CLIENTE NO EXISTE";
        QTest::newRow("server error, detail below")
            << "SELECT 1/0" << int(db::Error::Kind::Server)
            << "El servidor de base de datos no pudo completar la operacion\ndivision by zero";
    }

    void errorsKeepTheirMeaning()
    {
        QFETCH(QString, sql);
        QFETCH(int, tipo);
        QFETCH(QString, texto);
        db::Connection c;
        c.open(info);
        try {
            c.execute(db::Statement::sql(sql));
            QFAIL("expected an error");
        } catch (const db::Error& e) {
            QCOMPARE(int(e.kind()), tipo);
            if (!texto.isEmpty()) QCOMPARE(e.message(), texto);
        }
        // The session is still good for the next statement.
        QCOMPARE(uno(c, QStringLiteral("SELECT 3")), QStringLiteral("3"));
    }

    void aStatementTimeOutIsToldAsSuch()
    {
        db::Connection c;
        // The time-out of 1 has to expire well before the five-second sleep ends.
        c.open(info, db::Cursor::Client, 1);
        try {
            c.execute(db::Statement::sql(QStringLiteral("SELECT pg_sleep(5)")));
            QFAIL("expected the time-out");
        } catch (const db::Error& e) {
            QCOMPARE(e.kind(), db::Error::Kind::Timeout);
            QVERIFY(e.message().startsWith(QStringLiteral("La operacion excedio el tiempo de espera")));
        }
    }
};

// The class with Q_OBJECT is defined in a .cpp, so its generated moc code has to be included after
// it.
QTEST_MAIN(tst_Connection)
#include "tst_connection.moc"

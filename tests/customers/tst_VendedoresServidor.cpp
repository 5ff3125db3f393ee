/*
 * Checks sales-force rules where the database enforces them, by sending statements and reading the
 * refusal and the rows left behind. Statements travel two ways: through Funciones on the program's
 * own session, where a refusal is read from the message recorder, and through a SesionPropia,
 * which signs in another user on its own connection and hands the refusal back as text. One
 * database is loaded at the start and shared by the tests, and Qt Test runs them in declaration
 * order. That order matters: the last test grants a right and moves a customer that earlier ones
 * rely on.
 */
#include "base/globales.h"
#include "customers/frmcat_vendedores_logica.h"
#include "customers/fuerzaventas.h"
#include "db/connection.h"
#include "db/connectioninfo.h"
#include "db/respuesta.h"
#include "shell/conexion.h"
#include "support/messagerecorder.h"

#include <QtTest>
#include <mutex>
#include <thread>
#include <vector>

using namespace fuerzaventas;

// What the database guards for the sales force, whoever calls it: rights, the rates' periods, and two
// sessions moving the same customer.
class tst_VendedoresServidor : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;

    // A session of its own: the key of a login, stated on a connection of this test.
    struct SesionPropia {
        // Owned by this object and opened in the constructor, so a thread that builds its own
        // SesionPropia shares no connection object with another thread.
        db::Connection c;
        // Signs in through the login procedure, then stores the key it returns in the setting
        // moravel.sesion. Statements run on c afterwards are judged by that user's rights, not by
        // those of the program's signed-in user.
        explicit SesionPropia(const QString& usuario)
        {
            // ventas1 has a password of its own in the test data; for another user the name
            // doubles as the password, so admin signs in with admin.
            const QString clave = usuario == QLatin1String("ventas1") ? QStringLiteral("clave1") : usuario;
            c.open(db::ConnectionInfo::fromText(::Sesion::gCadenaConexion));
            const db::RecordSet rs = c.execute(db::Statement::opcion(QStringLiteral("xopGetUsuarios"), QStringLiteral("03"))
                                                   .text(QStringLiteral("IdUsuario"), usuario)
                                                   .text(QStringLiteral("Contrasena"), clave));
            // The third argument of set_config is false, which keeps the setting for the whole
            // database session instead of the current transaction. With true it would be gone
            // before the next statement.
            c.execute(db::Statement::sql(QStringLiteral("SELECT set_config('moravel.sesion', $1, false)"))
                          .bind(db::Value::text(rs.text(QStringLiteral("Sesion")))));
        }
        // Puts the program's own key back before closing, so the database session is not left
        // carrying the other user's identity. It needs the connection still open, hence the order
        // of the two calls.
        ~SesionPropia()
        {
            c.execute(db::Statement::sql(QStringLiteral("SELECT set_config('moravel.sesion', $1, false)")).bind(db::Value::text(db::sessionKey())));
            c.close();
        }
        // Gives the refusal as text and an empty string when the statement was accepted, so
        // callers in other threads can test it without the message recorder.
        QString rechazo(const db::Statement& s) { return db::leerRespuesta(c.execute(s)).rechazo(); }
    };

    // Builds the move of a customer to a seller. IdUsuario goes out empty, so who is moving the
    // customer is left to the key stated on the session.
    static db::Statement mover(const QString& cliente, const QString& vendedor)
    {
        return db::Statement::opcion(QStringLiteral("xopSetVendedores"), QStringLiteral("06"))
            .text(QStringLiteral("IdCliente"), cliente)
            .text(QStringLiteral("IdVendedor"), vendedor)
            .text(QStringLiteral("IdUsuario"), QString());
    }

private slots:
    // Runs once, not before each test, so rows written by one test are still there for the next.
    void initTestCase()
    {
        testsupport::freshDatabase();
        cargarFixture();
    }

    void aRateCoversItsLastDayWhole_data()
    {
        // The moments sit on both edges of a rate valid from 1 to 31 March 2024. An empty tasa
        // means that no rate applies.
        QTest::addColumn<QString>("cliente");
        QTest::addColumn<QString>("momento");
        QTest::addColumn<QString>("tasa");
        QTest::newRow("first day at midnight") << "00541" << "2024-03-01 00:00:00" << "5.0000";
        QTest::newRow("last minute of the last day") << "00541" << "2024-03-31 23:59:30" << "5.0000";
        QTest::newRow("the next day") << "00541" << "2024-04-01 00:00:00" << "";
        QTest::newRow("the day before") << "00541" << "2024-02-29 23:59:59" << "";
        // Both the general 5 and the customer's 7.5 cover this moment; 7.5000 shows that the
        // customer's own rate wins over the general one.
        QTest::newRow("a customer's own rate first") << "00542" << "2024-03-31 23:59:30" << "7.5000";
        QTest::newRow("after the customer's rate") << "00542" << "2024-04-01 08:00:00" << "";
    }
    void aRateCoversItsLastDayWhole()
    {
        QFETCH(QString, cliente);
        QFETCH(QString, momento);
        QFETCH(QString, tasa);
        using frmCat_VendedoresLogica::GrabarComision;
        // Only the first data row to run finds no rates for seller 0042 and saves them; later rows
        // reuse them. This also lets a single data row be run alone.
        if (q("SELECT count(*) FROM vendedores_comisiones WHERE idvendedor = '0042'") == QLatin1String("0")) {
            // As the rate window sends them: the end at 23:59 of its day.
            QVERIFY(Funciones::Grabar(GrabarComision(true, QDate(2024, 3, 1), QDate(2024, 3, 31), Sesion::gIdUsuario,
                                                     QStringLiteral("0042"), 0, base::Decimal(5), QString())));
            QVERIFY(Funciones::Grabar(GrabarComision(true, QDate(2024, 3, 15), QDate(2024, 3, 31), Sesion::gIdUsuario,
                                                     QStringLiteral("0042"), 0, *base::Decimal::leer(u"7.5"), QStringLiteral("00542"))));
            // Both ends read back as the bare day 2024-03-31, with no time of day. That is why
            // 23:59:30, which is later than the 23:59 sent, still falls inside the period. The
            // dash stands for a rate with no customer.
            QCOMPARE(q("SELECT string_agg(hasta::text || ' ' || coalesce(idcliente, '-'), ',' ORDER BY idtabla) "
                       "FROM vendedores_comisiones WHERE idvendedor = '0042'"),
                     QStringLiteral("2024-03-31 -,2024-03-31 00542"));
        }
        // A missing rate comes back as NULL, which coalesce turns into the empty text used in the
        // data rows. Comparing as text also fixes the scale: 5 must read 5.0000.
        QCOMPARE(q(QStringLiteral("SELECT coalesce(tasa_comision_vendedor('0042', '%1', '%2')::text, '')").arg(cliente, momento)), tasa);
    }

    void theServerChecksARateAndAGoal_data()
    {
        QTest::addColumn<QString>("vendedor");
        QTest::addColumn<QDate>("desde");
        QTest::addColumn<QDate>("hasta");
        QTest::addColumn<QString>("comision");
        QTest::addColumn<QString>("cliente");
        QTest::addColumn<QString>("rechazo");
        // Every row breaks one rule and keeps the other values acceptable, so the expected message
        // can be tied to that rule. Start and end on the same day is the accepted limit; one day
        // less, 30 April against 1 May, is refused.
        const QDate d(2024, 5, 1);
        QTest::newRow("zero") << "001" << d << d << "0" << "" << "La Comision debe ser Mayor a CERO";
        QTest::newRow("over 100") << "001" << d << d << "100.5" << "" << "LA COMISION NO PUEDE PASAR DE 100";
        QTest::newRow("end before start") << "001" << d << d.addDays(-1) << "2" << "" << "LA FECHA FINAL DEBE SER IGUAL O POSTERIOR A LA INICIAL";
        QTest::newRow("unknown customer") << "001" << d << d << "2" << "99999" << "EL CLIENTE NO EXISTE";
        QTest::newRow("unknown seller") << "7" << d << d << "2" << "" << "EL VENDEDOR NO EXISTE";
    }
    void theServerChecksARateAndAGoal()
    {
        QFETCH(QString, vendedor);
        QFETCH(QDate, desde);
        QFETCH(QDate, hasta);
        QFETCH(QString, comision);
        QFETCH(QString, cliente);
        QFETCH(QString, rechazo);
        // Cleared first so that lastText can only come from this save and not from the previous
        // data row.
        messages.clear();
        QVERIFY(!Funciones::Grabar(frmCat_VendedoresLogica::GrabarComision(true, desde, hasta, Sesion::gIdUsuario, vendedor, 0,
                                                                          *base::Decimal::leer(comision), cliente)));
        QCOMPARE(messages.lastText(), rechazo);
    }

    void aClosedGoalIsNeitherChangedNorDeleted()
    {
        // Tries to overwrite the February 2024 goal with 1 and then to delete it. The final query
        // covers both attempts: the amount must still be 18000.50, and a deleted row would give no
        // amount.
        messages.clear();
        using namespace frmCat_VendedoresLogica;
        QVERIFY(!Funciones::Grabar(GrabarMeta(QStringLiteral("001"), QStringLiteral("2"), QStringLiteral("2024"), base::Decimal(1),
                                              QStringLiteral("GENERAL"), Sesion::gIdUsuario)));
        QCOMPARE(messages.lastText(), QStringLiteral("LA META DE ESE MES YA ESTA CERRADA"));
        const QString id = q("SELECT idmeta FROM vendedores_metas WHERE idvendedor = '001' AND anio = 2024 AND mes = 2");
        QVERIFY(!Funciones::Grabar(EliminarMeta(id.toLongLong(), Sesion::gIdUsuario)));
        QCOMPARE(messages.lastText(), QStringLiteral("SOLO SE PUEDEN ELIMINAR METAS PENDIENTES"));
        QCOMPARE(q("SELECT meta FROM vendedores_metas WHERE idmeta = " + id), QStringLiteral("18000.50"));
    }

    // A user without the catalog's right is refused by every write, whatever the window allows.
    void writesNeedTheOptionsRight_data()
    {
        // The code is the permission expected inside the refusal. It varies with the option: VC0
        // for sellers, rates and goals, VC1 for supervisors, VC15 for portfolios.
        QTest::addColumn<QString>("opcion");
        QTest::addColumn<QString>("codigo");
        QTest::newRow("new seller") << "A" << "VC0";
        QTest::newRow("delete seller") << "E" << "VC0";
        QTest::newRow("rate") << "J" << "VC0";
        QTest::newRow("goal deletion") << "M" << "VC0";
        QTest::newRow("supervisor") << "F" << "VC1";
        QTest::newRow("supervisor's seller") << "I" << "VC1";
        QTest::newRow("portfolio") << "06" << "VC15";
        QTest::newRow("additional seller removal") << "08" << "VC15";
    }
    void writesNeedTheOptionsRight()
    {
        QFETCH(QString, opcion);
        QFETCH(QString, codigo);
        using namespace frmCat_VendedoresLogica;
        frmCat_VendedoresLogica::Vendedor v;
        v.idVendedor = QStringLiteral("0500");
        v.nombre = QStringLiteral("SIN PERMISO");
        const auto set = [](const char* o) { return db::Statement::opcion(QStringLiteral("xopSetVendedores"), QLatin1String(o)); };
        // Picks the statement for the data row. Option 08 has no test of its own and is the final
        // fallback, so a new data row needs its branch added before it.
        db::Statement s = opcion == "A"   ? Grabar(true, v)
                          : opcion == "E" ? Eliminar(QStringLiteral("0042"))
                          : opcion == "J" ? GrabarComision(true, QDate(2024, 1, 1), QDate(2024, 1, 2), QString(), QStringLiteral("0042"), 0,
                                                           base::Decimal(1), QString())
                          : opcion == "M" ? EliminarMeta(1, QString())
                          : opcion == "F" ? set("F").text(QStringLiteral("IDVENDEDOR"), QStringLiteral("0042"))
                          : opcion == "I" ? set("I").text(QStringLiteral("IDVENDEDOR"), QStringLiteral("0042"))
                                                .text(QStringLiteral("IDSUPERVISOR"), QStringLiteral("900"))
                          : opcion == "06" ? mover(QStringLiteral("00541"), QStringLiteral("001"))
                                           : set("08").text(QStringLiteral("IdVendedor"), QStringLiteral("001"))
                                                 .text(QStringLiteral("IdCliente"), QStringLiteral("00541"));
        // A fingerprint of every column of every seller, in a fixed order. Without the ORDER BY
        // the same rows could be joined differently and give another hash.
        const QString antes = q("SELECT md5(string_agg(v::text, ',' ORDER BY idvendedor)) FROM vendedores v");
        SesionPropia ventas{QStringLiteral("ventas1")};
        QCOMPARE(ventas.rechazo(s), QStringLiteral("NO POSEE ACCESO A ESTA OPCION [%1], CONSULTE CON EL ADMINISTRADOR DEL SISTEMA").arg(codigo));
        QCOMPARE(q("SELECT md5(string_agg(v::text, ',' ORDER BY idvendedor)) FROM vendedores v"), antes);
        // The portfolio row asks to move 00541 to seller 001, so finding 0042 here shows that the
        // refused move wrote nothing.
        QCOMPARE(q("SELECT idvendedor FROM clientes WHERE idcliente = '00541'"), QStringLiteral("0042"));
    }

    // Two sessions moving the same customer at once: each move waits for the other; the customer ends
    // with one seller and every portfolio list agrees with it.
    void twoSessionsReassigningTheSameCustomer()
    {
        // ventas1 needs this right for its moves to be accepted. The refusal test above counts on
        // its absence, so this one has to run after it.
        q("INSERT INTO usuarios_permisos (idusuario, idmenu) VALUES ('ventas1', 'VC15')");
        std::vector<QString> errores;
        std::mutex guarda;
        std::vector<std::thread> hilos;
        for (const auto& [usuario, vendedor] : {std::pair{"admin", "001"}, std::pair{"ventas1", "002"}}) {
            // The two names are captured by value because the loop variables end with each pass,
            // while errores and guarda are shared by reference and outlive the threads through the
            // joins below.
            hilos.emplace_back([&, usuario, vendedor] {
                try {
                    SesionPropia s{QLatin1String(usuario)};
                    for (int i = 0; i < 20; ++i) {
                        const QString e = s.rechazo(mover(QStringLiteral("00541"), QLatin1String(vendedor)));
                        // Thrown so that the catch below records it. A QVERIFY here would only
                        // leave the lambda, and an exception escaping a thread would end the whole
                        // program.
                        if (!e.isEmpty()) throw std::runtime_error(e.toStdString());
                    }
                } catch (const std::exception& e) {
                    std::lock_guard<std::mutex> l(guarda);
                    errores.push_back(QString::fromUtf8(e.what()));
                }
                // Runs in the worker thread after the try block, when the SesionPropia has already
                // been destroyed and its connection closed.
                db::closeIdleSessions();
            });
        }
        // Joined before any check: a failing QVERIFY2 returns at once, and destroying a thread
        // that is still joinable ends the program.
        for (auto& h : hilos) h.join();
        QVERIFY2(errores.empty(), errores.empty() ? "" : qPrintable(errores.front()));
        // Either seller may win, since scheduling decides which of the forty moves comes last.
        const QString final = q("SELECT idvendedor FROM clientes WHERE idcliente = '00541'");
        QVERIFY(final == QLatin1String("001") || final == QLatin1String("002"));
        QStringList listados;
        for (const char* v : {"", "001", "002", "0042"}) {
            db::RecordSet rs;
            QVERIFY(Funciones::Consultar(db::Statement::opcion(QStringLiteral("xopGetVendedoresCarteras"), QStringLiteral("01"))
                                             .text(QStringLiteral("IdVendedor"), QLatin1String(v))
                                             .text(QStringLiteral("Cliente"), QStringLiteral("ABARROTERIA EL CERO"))
                                             .text(QStringLiteral("Nit"), QString()),
                                         rs));
            // Each row is noted as filter:seller. If the customer ended with 001, the empty filter
            // gives ":001", the filter 001 gives "001:001", and 002 and 0042 give nothing, so a
            // stale or double listing would show up as an extra entry.
            for (; !rs.eof(); rs.next()) listados << QLatin1String(v) + QLatin1Char(':') + rs.text(QStringLiteral("IdVendedor"));
        }
        QCOMPARE(listados, (QStringList{QStringLiteral(":") + final, final + QLatin1Char(':') + final}));
    }
};

QTEST_MAIN(tst_VendedoresServidor)
#include "tst_VendedoresServidor.moc"

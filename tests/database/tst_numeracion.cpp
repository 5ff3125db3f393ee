/*
 * Checks that the numbering functions of the database hand out document numbers in order, once
 * each and without gaps, including when sessions compete for one series. The cases read the
 * correlative before and after a take and compare it with the number returned. A take outside an
 * open transaction commits at once, so the cases share the series' state and set the values they
 * need before relying on them. A series that cannot give a number answers SQL NULL, which the
 * queries turn into the text 'NULL' to compare it.
 */
#include "db/connection.h"
#include "db/error.h"
#include "support/testdb.h"

#include <QtTest>
#include <algorithm>
#include <mutex>
#include <thread>
#include <vector>

// Document numbers come from the series' correlative, taken under the series row's lock inside
// the statement that creates the document. The procedures that create documents run as the owner of
// the tables, so these cases do too.
class tst_Numeracion : public QObject {
    Q_OBJECT

    db::ConnectionInfo info;

    // The correlative is the next number to give, not the last one given: a take returns this
    // value and leaves it one higher. A table name cannot be a bound parameter, so it is placed in
    // the text, and callers pass only literals.
    static qint64 correlativo(const QString& tabla, const QString& serie)
    {
        return testsupport::sql(QStringLiteral("SELECT correlativo FROM %1 WHERE serie = '%2'").arg(tabla, serie)).toLongLong();
    }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        info = testsupport::dueno();
    }

    // 16 sessions each create 100 invoices of one series at the same time, the way the creating
    // procedures do: the number is taken and the header stored in one statement.
    void concurrentSessionsGetConsecutiveDistinctNumbers()
    {
        constexpr int sesiones = 16, porSesion = 100;
        // Read before any thread starts, since it is the base that every number is compared with.
        const qint64 primero = correlativo(QStringLiteral("series_facturas"), QStringLiteral("TK"));
        std::vector<qint64> numeros;
        std::vector<QString> errores;
        // Guards the two shared vectors. The threads only record what happened; the QtTest checks
        // run in the main thread after the joins.
        std::mutex guarda;
        std::vector<std::thread> hilos;
        for (int s = 0; s < sesiones; ++s) {
            // The session index is captured by value because the loop goes on changing it.
            // Everything else is captured by reference, which holds because the threads are joined
            // before these locals end.
            hilos.emplace_back([&, s] {
                std::vector<qint64> propios;
                try {
                    db::Connection c;
                    for (int i = 0; i < porSesion; ++i) {
                        c.open(info);
                        // Take and insert are one statement, so they commit or roll back together.
                        // The series is bound once and used twice as $1, which keeps the number
                        // and the header in the same series.
                        const db::RecordSet rs = c.execute(
                            db::Statement::sql(QStringLiteral(
                                "INSERT INTO facturas_enc (serie, numero, idcliente, tnombre, tnit, idmoneda, idtipopago, idusuario, pos)"
                                " VALUES ($1, tomar_numero_factura($1), '00002', 'CONSUMIDOR FINAL', 'C/F', 'Q', 1, $2, true)"
                                " RETURNING numero"))
                                .bind(db::Value::text(QStringLiteral("TK")))
                                .bind(db::Value::text(s % 2 ? QStringLiteral("caja1") : QStringLiteral("admin"))));
                        propios.push_back(rs.field(QStringLiteral("numero")).toInt());
                        c.close();
                    }
                } catch (const std::exception& e) {
                    // An exception that left the thread function would end the whole process, so
                    // its text is kept for the main thread.
                    std::lock_guard<std::mutex> l(guarda);
                    errores.push_back(QString::fromUtf8(e.what()));
                }
                // Stands after the catch so that it runs for a failed session too. The numbers
                // collected before a failure are still added below.
                db::closeIdleSessions();
                std::lock_guard<std::mutex> l(guarda);
                numeros.insert(numeros.end(), propios.begin(), propios.end());
            });
        }
        for (auto& h : hilos) h.join();

        // Checked before the count, so that a failed session shows its own message and not just a
        // missing number.
        QVERIFY2(errores.empty(), errores.empty() ? "" : qPrintable(errores.front()));
        QCOMPARE(int(numeros.size()), sesiones * porSesion);
        // The threads append in no fixed order. Once sorted, position i must hold primero + i:
        // starting at 5, the 1600 numbers are 5 to 1604. A duplicate or a gap moves some position
        // off its value.
        std::sort(numeros.begin(), numeros.end());
        for (int i = 0; i < int(numeros.size()); ++i)
            QCOMPARE(numeros[i], primero + i);
        QCOMPARE(correlativo(QStringLiteral("series_facturas"), QStringLiteral("TK")), primero + sesiones * porSesion);
    }

    // A creation that fails after taking its number gives the number back: no gap.
    void failedCreationLeavesNoGap()
    {
        const qint64 antes = correlativo(QStringLiteral("series_facturas"), QStringLiteral("A"));
        // The number is taken while the row is built, and the unknown customer then fails the
        // insert. The correlative is an ordinary column, so its change is rolled back with the
        // statement; a PostgreSQL sequence would have kept it.
        QVERIFY_THROWS_EXCEPTION(db::Error, testsupport::sql(QStringLiteral(
            "INSERT INTO facturas_enc (serie, numero, idcliente, tnombre, tnit, idmoneda, idtipopago, idusuario)"
            " VALUES ('A', tomar_numero_factura('A'), 'NO-EXISTE', 'X', 'C/F', 'Q', 1, 'admin')")));
        QCOMPARE(correlativo(QStringLiteral("series_facturas"), QStringLiteral("A")), antes);
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT tomar_numero_factura('A')")).toLongLong(), antes);
        QCOMPARE(correlativo(QStringLiteral("series_facturas"), QStringLiteral("A")), antes + 1);
    }

    // A session holding the series waits for nobody else, and the next one waits for it.
    void secondSessionWaitsForTheFirst()
    {
        db::Connection primera;
        primera.open(info);
        // Without an open transaction the lock would be released as soon as the take finished, and
        // there would be nothing to wait for.
        primera.execute(db::Statement::sql(QStringLiteral("BEGIN")));
        const qint64 n1 = primera.execute(db::Statement::sql(QStringLiteral("SELECT tomar_numero_pedido('PB') AS n"))).field(QStringLiteral("n")).toInt();

        qint64 n2 = 0;
        QString error;
        std::thread otra([&] {
            try {
                db::Connection c;
                c.open(info, db::Cursor::Client, 1);
                n2 = c.execute(db::Statement::sql(QStringLiteral("SELECT tomar_numero_pedido('PB') AS n"))).field(QStringLiteral("n")).toInt();
            } catch (const std::exception& e) {
                error = QString::fromUtf8(e.what());
            }
            db::closeIdleSessions();
        });
        // The join comes before the COMMIT, so the second session has to give up by itself; if it
        // waited without limit, this would never return. The two results are plain variables and
        // may be read only after the join.
        otra.join();
        QVERIFY2(n2 == 0 && !error.isEmpty(), "the second session got a number while the first held the series");

        primera.execute(db::Statement::sql(QStringLiteral("COMMIT")));
        primera.close();
        // Gives n1 + 1, so the attempt that gave up used no number.
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT tomar_numero_pedido('PB')")).toLongLong(), n1 + 1);
    }

    void seriesThatCannotGiveANumber_data()
    {
        QTest::addColumn<QString>("preparar");
        QTest::addColumn<QString>("tomar");
        QTest::newRow("unknown invoice series") << "" << "tomar_numero_factura('NOPE')";
        QTest::newRow("inactive invoice series") << "UPDATE series_facturas SET estado = 'I' WHERE serie = 'FEL'" << "tomar_numero_factura('FEL')";
        // Ends the range one below the next number: with a correlative of 50 the last authorized
        // number becomes 49, and 50 cannot be given.
        QTest::newRow("authorized range used up")
            << "UPDATE series_facturas SET hncorrelativoinicial = 1, hncorrelativofinal = correlativo - 1 WHERE serie = 'TK'"
            << "tomar_numero_factura('TK')";
        QTest::newRow("inactive order series") << "UPDATE series_pedidos SET estado = 'I' WHERE serie = 'PA'" << "tomar_numero_pedido('PA')";
        QTest::newRow("unknown note transaction") << "" << "tomar_numero_nota('NOPE')";
    }

    void seriesThatCannotGiveANumber()
    {
        QFETCH(QString, preparar);
        QFETCH(QString, tomar);
        // These changes are committed and stay, leaving FEL, TK and PA unable to give numbers. The
        // cases further down use other series.
        if (!preparar.isEmpty()) testsupport::sql(preparar);
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT coalesce(%1::text, 'NULL')").arg(tomar)), QStringLiteral("NULL"));
    }

    void lastNumberOfTheRangeIsGiven()
    {
        // The end equals the next number, so exactly one is left. The first take returns it and
        // the second finds the range used up.
        testsupport::sql(QStringLiteral("UPDATE series_facturas SET estado = 'A', hncorrelativoinicial = 1, hncorrelativofinal = correlativo WHERE serie = 'A'"));
        const qint64 ultimo = correlativo(QStringLiteral("series_facturas"), QStringLiteral("A"));
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT tomar_numero_factura('A')")).toLongLong(), ultimo);
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT coalesce(tomar_numero_factura('A')::text, 'NULL')")), QStringLiteral("NULL"));
    }

    // The authorized range starts where the series' resolution says, whatever the correlative says.
    void aRangeStartingAt100HandsOut100First()
    {
        // The correlative is set below the range. The first take jumps from 1 to 100, and the
        // three numbers of the range follow in order.
        testsupport::sql(QStringLiteral("UPDATE series_facturas SET estado = 'A', correlativo = 1, hncorrelativoinicial = 100,"
                                        " hncorrelativofinal = 102 WHERE serie = 'A'"));
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT tomar_numero_factura('A')")), QStringLiteral("100"));
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT tomar_numero_factura('A')")), QStringLiteral("101"));
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT tomar_numero_factura('A')")), QStringLiteral("102"));
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT coalesce(tomar_numero_factura('A')::text, 'NULL')")), QStringLiteral("NULL"));
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT motivo_serie_factura('A')")),
                 QStringLiteral("LA SERIE A AGOTO SU RANGO AUTORIZADO (100 AL 102)"));
        // One past the end after three takes. The refused fourth take did not move it, or it would
        // be 104.
        QCOMPARE(correlativo(QStringLiteral("series_facturas"), QStringLiteral("A")), 103);
    }

    // A number typed by hand for a manual invoice never blocks the series: the take passes over every
    // number already used, and still stops at the end of the range.
    void numbersTypedByHandAreSkipped_data()
    {
        QTest::addColumn<QList<int>>("manuales");
        QTest::addColumn<int>("final");       // 0 = no end
        QTest::addColumn<QString>("espera");
        // Each row starts with the correlative at 20. With 20, 21 and 22 already used the take
        // passes to 23; with only 25 used, 20 is still free and is given.
        QTest::newRow("the next number") << QList<int>{20} << 0 << "21";
        QTest::newRow("several in a row") << QList<int>{20, 21, 22} << 0 << "23";
        QTest::newRow("a later one leaves the next free") << QList<int>{25} << 0 << "20";
        // Passing over 20 leads to 21, which is beyond the end, so there is no number. The next
        // row allows 21 and gets it.
        QTest::newRow("the last of the range") << QList<int>{20} << 20 << "NULL";
        QTest::newRow("one before the end") << QList<int>{20} << 21 << "21";
    }

    void numbersTypedByHandAreSkipped()
    {
        QFETCH(QList<int>, manuales);
        // In C++ this word is special only after a class or function declarator, so it can name a
        // variable, as QFETCH needs to match the column.
        QFETCH(int, final);
        QFETCH(QString, espera);
        // Runs for each data row; the conflict clause makes it do nothing once the series exists.
        testsupport::sql(QStringLiteral("INSERT INTO series_facturas (serie, descripcion, idmoneda, formato, largo, tipo)"
                                        " VALUES ('MAN', 'SERIE CON MANUALES', 'Q', 6, 5.5, 'M') ON CONFLICT DO NOTHING"));
        // Removes the invoices of the row before. Otherwise the 20 used there would still be
        // passed over here, and the row that expects 20 would fail.
        testsupport::sql(QStringLiteral("DELETE FROM facturas_enc WHERE serie = 'MAN'"));
        testsupport::sql(QStringLiteral("UPDATE series_facturas SET correlativo = 20, hncorrelativofinal = %1 WHERE serie = 'MAN'")
                             .arg(final ? QString::number(final) : QStringLiteral("NULL")));
        for (int n : manuales)
            testsupport::sql(QStringLiteral("INSERT INTO facturas_enc (serie, numero, idcliente, tnombre, tnit, idmoneda, idtipopago, idusuario,"
                                            " manual) VALUES ('MAN', %1, '00002', 'CONSUMIDOR FINAL', 'C/F', 'Q', 1, 'caja1', true)")
                                 .arg(n));
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT coalesce(tomar_numero_factura('MAN')::text, 'NULL')")), espera);
    }

    void noteNumbersFollowTheirTransaction()
    {
        const QString n = testsupport::sql(QStringLiteral("SELECT tomar_numero_nota('NCR')"));
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT tomar_numero_nota('NCR')")).toLongLong(), n.toLongLong() + 1);
        // Still 1 after two takes for NCR, so each transaction counts on its own. It also requires
        // that nothing took an NDB number earlier in this database.
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT tomar_numero_nota('NDB')")), QStringLiteral("1"));
    }
};

QTEST_GUILESS_MAIN(tst_Numeracion)
#include "tst_numeracion.moc"

/*
 * Checks two values read from the server: its clock and the resolution that covers a document
 * number. Both go through the session's connection string, which one test swaps for an unreachable
 * one. There is no init here, so that test empties the recorder itself; otherwise its box would
 * make the later check for no messages fail.
 */
#include "base/globales.h"
#include "shell/servidor.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QtTest>

class tst_Servidor : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        // The first two ranges meet without a gap, at 500 and 501. The third overlaps the second
        // from 900 to 1000, so a number in that stretch has two candidates.
        testsupport::sql(QStringLiteral(
            "INSERT INTO documentosresoluciones (serie, resolucion, fecha, correlativoinicial, correlativofinal) VALUES "
            "('A', 'RES-2023-001', '2023-01-01', 1, 500), "
            "('A', 'RES-2024-002', '2024-01-01', 501, 1000), "
            "('A', 'RES-2024-003 AMPLIA', '2024-06-01', 900, 2000)"));
    }

    void serverClockIsTheDatabases()
    {
        const QDateTime servidor = Funciones::FechaServidor();
        QVERIFY(servidor.isValid());
        const QDateTime esperado = QDateTime::fromString(
            testsupport::sql(QStringLiteral("SELECT to_char(localtimestamp, 'YYYY-MM-DD\"T\"HH24:MI:SS')")), Qt::ISODate);
        // The two times come from separate queries and the expected one has no fractions of a
        // second, so they can differ slightly. A minute's margin absorbs that.
        QVERIFY(qAbs(servidor.secsTo(esperado)) < 60);
    }

    void unreachableServerGivesNoDate()
    {
        const QString cadena = Sesion::gCadenaConexion;
        Sesion::gCadenaConexion = QStringLiteral("host=127.0.0.1 port=1 dbname=nada user=nadie");
        const QDateTime fecha = Funciones::FechaServidor();
        Sesion::gCadenaConexion = cadena;
        QVERIFY(!fecha.isValid());
        QCOMPARE(messages.boxes.size(), 1);
        messages.clear();
    }

    void resolutionOfTheRangeHoldingTheNumber_data()
    {
        QTest::addColumn<QString>("serie");
        QTest::addColumn<qint64>("numero");
        QTest::addColumn<QString>("resolucion");
        QTest::newRow("first range") << "A" << qint64(1) << "RES-2023-001";
        // Both ends of a range belong to it: 500 still gets the first resolution and 501 already
        // gets the second.
        QTest::newRow("range end") << "A" << qint64(500) << "RES-2023-001";
        QTest::newRow("second range") << "A" << qint64(501) << "RES-2024-002";
        // 950 lies in 501 to 1000 and in 900 to 2000; the resolution with the later date and
        // higher start is expected.
        QTest::newRow("overlap takes the last") << "A" << qint64(950) << "RES-2024-003 AMPLIA";
        QTest::newRow("beyond every range") << "A" << qint64(5000) << "";
        QTest::newRow("other series") << "FEL" << qint64(10) << "";
        // Joined into the SQL text, this series would make the condition true for any row, and
        // number 10 would then find RES-2023-001. The empty result shows it is taken as a value.
        QTest::newRow("hostile series") << "A' OR ''='" << qint64(10) << "";
    }

    void resolutionOfTheRangeHoldingTheNumber()
    {
        QFETCH(QString, serie);
        QFETCH(qint64, numero);
        QFETCH(QString, resolucion);
        QCOMPARE(Funciones::ResolucionDocumento(serie, numero), resolucion);
        QVERIFY(messages.boxes.isEmpty());
    }
};

QTEST_MAIN(tst_Servidor)
#include "tst_servidor.moc"

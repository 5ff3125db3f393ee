/*
 * Runs the combo fillers and the cost check against a fresh test database, with message boxes
 * recorded instead of shown. Fillers are judged by the visible text, the hidden code behind each
 * row and the selection they leave. The database is created once and shared by all tests, so a
 * test that changes a row puts it back at its end. The recorder is emptied before each test, which
 * lets the box counts start from zero.
 */
#include "shell/combosdb.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"
#include "ui/combos.h"

#include <QComboBox>
#include <QtTest>

class tst_CombosDB : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;

    // The statement shared by the family tests; its three seeded rows are what the counts and
    // positions below rest on.
    static db::Statement familias()
    {
        return db::Statement::procedure(QStringLiteral("test_familias"));
    }

private slots:
    void initTestCase() { testsupport::freshDatabase(); }
    void init() { messages.clear(); }

    void fillsTextAndHiddenCodeInServerOrder()
    {
        QComboBox combo;
        // A Tag left from an earlier choice must not outlive the refill, or it would describe a
        // row that is no longer chosen.
        combo.setProperty("Tag", QStringLiteral("viejo"));
        // The column names are written here in another case than in the tests below, and both
        // spellings must find their columns.
        QVERIFY(Funciones::LlenarCombo(&combo, QStringLiteral("DESCRIPCION"), QStringLiteral("idfamilia"), familias()));
        QCOMPARE(combo.count(), 3);
        QCOMPARE(combo.itemText(0), QStringLiteral("LIMPIEZA"));
        QCOMPARE(Funciones::CodigoCombo(&combo, 2), QStringLiteral("3"));
        // Nothing is chosen until the user or the window chooses.
        QCOMPARE(combo.currentIndex(), -1);
        QCOMPARE(combo.currentText(), QString());
        QCOMPARE(combo.property("Tag").toString(), QString());
    }

    void firstRowCodeFollowsTheCodeKind_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("codigo");
        QTest::newRow("numeric") << "N" << "0";
        QTest::newRow("text") << "T" << "";
        QTest::newRow("empty kind") << "" << "";
        // The kind is compared exactly: only a capital N gives the first row the code 0, and any
        // other kind in these rows gives an empty code.
        QTest::newRow("lower-case n is not numeric") << "n" << "";
    }

    void firstRowCodeFollowsTheCodeKind()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, codigo);
        QComboBox combo;
        QVERIFY(Funciones::LlenarCombo(&combo, QStringLiteral("Descripcion"), QStringLiteral("IdFamilia"), familias(), true, tipo,
                                       QStringLiteral("(TODAS)")));
        // Three families plus the added first row, which pushes the first family from position 0
        // to 1.
        QCOMPARE(combo.count(), 4);
        QCOMPARE(combo.itemText(0), QStringLiteral("(TODAS)"));
        QCOMPARE(Funciones::CodigoCombo(&combo, 0), codigo);
        QCOMPARE(Funciones::CodigoCombo(&combo, 1), QStringLiteral("1"));
    }

    void semicolonInATextStaysInTheText()
    {
        // Text and code must be kept apart without a semicolon as separator, or this name would be
        // cut at ACEITES. The new family comes after the three seeded ones, at position 3.
        testsupport::sql(QStringLiteral("INSERT INTO familias VALUES (50, 'ACEITES;GRASAS')"));
        QComboBox combo;
        QVERIFY(Funciones::LlenarCombo(&combo, QStringLiteral("Descripcion"), QStringLiteral("IdFamilia"), familias()));
        QCOMPARE(combo.itemText(3), QStringLiteral("ACEITES;GRASAS"));
        QCOMPARE(Funciones::CodigoCombo(&combo, 3), QStringLiteral("50"));
        testsupport::sql(QStringLiteral("DELETE FROM familias WHERE idfamilia = 50"));
    }

    void failedStatementIsToldAndAnswersFalse()
    {
        QComboBox combo;
        // The table does not exist, so the statement fails on the server: one box is shown, the
        // answer is false and the combo stays without rows.
        QVERIFY(!Funciones::LlenarCombo(&combo, QStringLiteral("a"), QStringLiteral("b"),
                                        db::Statement::sql(QStringLiteral("SELECT * FROM no_existe"))));
        QCOMPARE(messages.boxes.size(), 1);
        QCOMPARE(messages.lastTitle(), QStringLiteral("Error"));
        QCOMPARE(combo.count(), 0);
    }

    void currenciesPaddedToFiveAndFirstSelected()
    {
        testsupport::sql(QStringLiteral("INSERT INTO monedas (idmoneda, descripcion) VALUES ('GTQ', 'QUETZAL')"));
        QComboBox combo;
        // Filling must replace what the combo held, so this row has to be gone afterwards.
        combo.addItem(QStringLiteral("sobrante"));
        QVERIFY(Funciones::LlenarMonedas(&combo));
        QStringList filas;
        for (int i = 0; i < combo.count(); ++i)
            filas << combo.itemText(i);
        // The code is padded to five before the separator: GTQ plus two blanks, then " - ", which
        // makes three blanks before the dash.
        QVERIFY2(filas.contains(QStringLiteral("GTQ   - QUETZAL")), qPrintable(filas.join(QLatin1Char('|'))));
        QVERIFY(!filas.contains(QStringLiteral("sobrante")));
        // The expected count is read from the table, so the test holds whatever currencies the
        // database was seeded with.
        QCOMPARE(combo.count(), testsupport::sql(QStringLiteral("SELECT count(*) FROM monedas")).toInt());
        QCOMPARE(combo.currentIndex(), 0);
        // The local currency comes first.
        QCOMPARE(combo.itemText(0), testsupport::sql(QStringLiteral(
                                        "SELECT rpad(idmoneda, 5) || ' - ' || descripcion FROM monedas WHERE local")));
        QCOMPARE(combo.currentData().toString(), testsupport::sql(QStringLiteral("SELECT idmoneda FROM monedas WHERE local")));
        testsupport::sql(QStringLiteral("DELETE FROM monedas WHERE idmoneda = 'GTQ'"));
    }

    void presentationWithoutCostIsRefused_data()
    {
        QTest::addColumn<qint64>("presentacion");
        QTest::addColumn<QString>("costo");
        QTest::addColumn<bool>("permitida");
        QTest::newRow("with cost") << qint64(1001) << "10.50" << true;
        QTest::newRow("exactly zero") << qint64(1001) << "0" << false;
        // Any cost above zero is enough, however small. A check that rounded to cents first would
        // turn 0.000001 into 0.00 and refuse it.
        QTest::newRow("a fraction of a cent") << qint64(1001) << "0.000001" << true;
        QTest::newRow("unknown presentation") << qint64(999999) << "" << false;
    }

    void presentationWithoutCostIsRefused()
    {
        QFETCH(qint64, presentacion);
        QFETCH(QString, costo);
        QFETCH(bool, permitida);
        // The unknown presentation has no row to update, so its cost is left empty and only the
        // lookup is tried.
        if (!costo.isEmpty())
            testsupport::sql(QStringLiteral("UPDATE presentaciones SET costo = %1 WHERE idpresentacion = %2").arg(costo).arg(presentacion));
        QCOMPARE(Funciones::PresentacionConCosto(presentacion, 0, 0), permitida);
        if (permitida) {
            QVERIFY(messages.boxes.isEmpty());
        } else {
            QCOMPARE(messages.boxes.size(), 1);
            QCOMPARE(messages.lastText(), QStringLiteral("LA PRESENTACION SELECCIONADA CARECE DE COSTO Y NO PUEDE SER OPERADA"));
            QCOMPARE(messages.lastTitle(), QStringLiteral("ERROR"));
            QCOMPARE(messages.boxes.last().icon, ui::Icon::Information);
        }
        // The price goes back to 10.50 because the rows share presentation 1001 and the database.
        testsupport::sql(QStringLiteral("UPDATE presentaciones SET costo = 10.50 WHERE idpresentacion = 1001"));
    }
};

QTEST_MAIN(tst_CombosDB)
#include "tst_combosdb.moc"

/*
 * Types into, fills and clears the masked boxes, then compares the mask on show with the value
 * read out. The table-driven tests take their rows from the method of the same name ending in
 * _data, and a new box is made for each row. Dates are typed day first and read out year first; an
 * account box gets its mask from a format in which # stands for a digit.
 */
#include "ui/cajacuenta.h"
#include "ui/cajafecha.h"

#include <QtTest>

// The masked date and account boxes: what a typed entry reads as, and what a window may send.
class tst_CajasMascara : public QObject {
    Q_OBJECT

private slots:
    void typedDatesReadAsRealDatesOnly_data()
    {
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<bool>("vacia");
        // An empty sql means that the box must not be valid. The vacia column tells a box left
        // blank from one with an unusable entry, which also has no SQL text.
        QTest::addColumn<QString>("sql");
        QTest::newRow("nothing typed") << "" << true << "";
        // The digits are typed without separators, as the mask steps over them: 31-12-2026 reads
        // as "2026-12-31".
        QTest::newRow("a whole date") << "31122026" << false << "2026-12-31";
        QTest::newRow("leap day") << "29022028" << false << "2028-02-29";
        QTest::newRow("no such day") << "31022026" << false << "";
        QTest::newRow("no such month") << "01132026" << false << "";
        QTest::newRow("half typed") << "0103" << false << "";
        // The mask refuses the letters, so the box still counts as blank.
        QTest::newRow("letters are not taken") << "ab" << true << "";
        // Zeros are digits and fill the mask, so the box is not blank, but there is no day 0 or
        // month 0.
        QTest::newRow("zeros") << "00000000" << false << "";
    }
    void typedDatesReadAsRealDatesOnly()
    {
        QFETCH(QString, tecleado);
        QFETCH(bool, vacia);
        QFETCH(QString, sql);
        ui::CajaFecha caja;
        QCOMPARE(caja.displayText(), QStringLiteral("__-__-____"));
        caja.setFocus();
        // Typing goes in at the cursor, so it is put on the first place of the mask.
        caja.home(false);
        QTest::keyClicks(&caja, tecleado);
        QCOMPARE(caja.vacia(), vacia);
        QCOMPARE(caja.valida(), !sql.isEmpty());
        QCOMPARE(caja.textoSQL(), sql);
    }

    void aBlankInsideTheDateIsNotADate()
    {
        // "1_-03-2026" must not be taken for the 1st of March.
        ui::CajaFecha caja;
        // In the box an unfilled place is a blank. QLineEdit::text() leaves blanks out and would
        // give "1-03-2026", which looks like a whole date.
        caja.setText(QStringLiteral("1 -03-2026"));
        QVERIFY(!caja.vacia());
        QVERIFY(!caja.valida());
        QCOMPARE(ui::fechaDeMascara(QStringLiteral("1_-03-2026")), std::nullopt);
        // Slashes are read as well as dashes, and the day still comes first: this is the 1st of
        // March, not the 3rd of January.
        QCOMPARE(ui::fechaDeMascara(QStringLiteral("01/03/2026")), std::optional<QDate>(QDate(2026, 3, 1)));
    }

    void aDateShownAndClearedKeepsTheMask()
    {
        ui::CajaFecha caja;
        caja.setFecha(QDate(2026, 7, 4));
        QCOMPARE(caja.displayText(), QStringLiteral("04-07-2026"));
        QCOMPARE(caja.fecha(), std::optional<QDate>(QDate(2026, 7, 4)));
        // A null date empties the box but leaves the mask in place.
        caja.setFecha(QDate());
        QVERIFY(caja.vacia());
        QCOMPARE(caja.displayText(), QStringLiteral("__-__-____"));

        ui::CajaFecha barras(nullptr, QLatin1Char('/'));
        QCOMPARE(barras.displayText(), QStringLiteral("__/__/____"));
        barras.setFecha(QDate(2026, 1, 9));
        // The separator chosen for the display does not reach the SQL text, which keeps its
        // dashes.
        QCOMPARE(barras.textoSQL(), QStringLiteral("2026-01-09"));
    }

    void accountMaskTakesDigitsWhereTheFormatSaysHash_data()
    {
        QTest::addColumn<QString>("formato");
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("mostrado");
        // The value ends at the last group with digits, without the separators after it:
        // "1-01-__-___" gives "1-01".
        QTest::addColumn<QString>("valor");
        QTest::addColumn<bool>("completa");
        // The two adjoining literals form one text, "10101001", whose eight digits fill the 1 + 2
        // + 2 + 3 places.
        QTest::newRow("whole account") << "#-##-##-###" << "1010100" "1" << "1-01-01-001" << "1-01-01-001" << true;
        QTest::newRow("letters refused") << "#-##-##-###" << "1a0b1" << "1-01-__-___" << "1-01" << false;
        QTest::newRow("nothing typed") << "#-##-##-###" << "" << "_-__-__-___" << "" << false;
        // Characters the mask language reads as commands stay literal in an account format.
        QTest::newRow("literal letters") << "A.##-#" << "123" << "A.12-3" << "A.12-3" << true;
        // Without a format there is no mask, so letters are accepted and the entry counts as
        // complete.
        QTest::newRow("no format takes text") << "" << "11-AB" << "11-AB" << "11-AB" << true;
    }
    void accountMaskTakesDigitsWhereTheFormatSaysHash()
    {
        QFETCH(QString, formato);
        QFETCH(QString, tecleado);
        QFETCH(QString, mostrado);
        QFETCH(QString, valor);
        QFETCH(bool, completa);
        ui::CajaCuenta caja;
        caja.setFormato(formato);
        caja.setFocus();
        caja.home(false);
        QTest::keyClicks(&caja, tecleado);
        QCOMPARE(caja.displayText(), mostrado);
        QCOMPARE(caja.valor(), valor);
        QCOMPARE(caja.completa(), completa);
    }

    void anAccountReadBackFillsTheMask()
    {
        ui::CajaCuenta caja;
        caja.setFormato(QStringLiteral("#-##-##-###"));
        caja.setValor(QStringLiteral("2-10-01-005"));
        QCOMPARE(caja.valor(), QStringLiteral("2-10-01-005"));
        // Stored without separators, or with others, the digits still land in their places.
        caja.setValor(QStringLiteral("2.10.01"));
        // The five digits 2, 10 and 01 fill the first three groups; the last one stays open and is
        // missing from valor().
        QCOMPARE(caja.displayText(), QStringLiteral("2-10-01-___"));
        QCOMPARE(caja.valor(), QStringLiteral("2-10-01"));
        // A null value must clear the digits left by the previous one.
        caja.setValor(QString());
        QCOMPARE(caja.valor(), QString());
    }
};

QTEST_MAIN(tst_CajasMascara)
#include "tst_cajasmascara.moc"

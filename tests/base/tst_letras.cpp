/*
 * Checks amounts written out in Spanish words with the cents as a fraction of 100, from zero up to
 * the largest signed 32-bit whole part. Besides returning the text, the conversion rounds the
 * amount in the caller's variable, so several tests look at both. Rounding is to the nearest cent
 * with halves going to the even one, for doubles and for exact decimals alike. An amount whose
 * rounded whole part does not fit throws and leaves the variable as it was.
 */
#include "base/letras.h"

#include <QtTest>

class tst_Letras : public QObject {
    Q_OBJECT

private slots:
    void amountsInWords_data()
    {
        QTest::addColumn<double>("monto");
        QTest::addColumn<QString>("letras");
        QTest::newRow("cents only") << 0.5 << "CERO CON 50/100";
        QTest::newRow("zero") << 0.0 << "CERO CON 00/100";
        // The whole part of a negative amount reads as zero while the cents are taken without the
        // sign.
        QTest::newRow("negative keeps its cents") << -5.25 << "CERO CON 25/100";
        QTest::newRow("one") << 1.0 << "UN CON 00/100";
        QTest::newRow("ten") << 10.0 << "DIEZ CON 00/100";
        QTest::newRow("fifteen") << 15.0 << "QUINCE CON 00/100";
        QTest::newRow("sixteen") << 16.0 << "DIECISEIS CON 00/100";
        QTest::newRow("twenty") << 20.0 << "VEINTE CON 00/100";
        QTest::newRow("twenty-one") << 21.0 << "VEINTIUN CON 00/100";
        QTest::newRow("thirty") << 30.0 << "TREINTA CON 00/100";
        QTest::newRow("thirty-one") << 31.0 << "TREINTA Y UN CON 00/100";
        QTest::newRow("hundred") << 100.0 << "CIEN CON 00/100";
        QTest::newRow("hundred and one") << 101.0 << "CIENTO UN CON 00/100";
        QTest::newRow("hundred and fifteen") << 115.0 << "CIENTO QUINCE CON 00/100";
        QTest::newRow("five hundred ninety-nine") << 599.99 << "QUINIENTOS NOVENTA Y NUEVE CON 99/100";
        QTest::newRow("thousand") << 1000.0 << "UN MIL CON 00/100";
        QTest::newRow("thousand and one") << 1001.0 << "UN MIL UN CON 00/100";
        QTest::newRow("thousands with cents") << 1234.5 << "UN MIL DOSCIENTOS TREINTA Y CUATRO CON 50/100";
        // The blank after MILLON and the one before CON both remain when nothing follows the
        // millions. The text is compared exactly, so trimming it would break this row.
        QTest::newRow("one million, two blanks") << 1000000.0 << "UN MILLON  CON 00/100";
        QTest::newRow("one million and one") << 1000001.0 << "UN MILLON UN CON 00/100";
        QTest::newRow("millions") << 2500000.75 << "DOS MILLONES QUINIENTOS MIL CON 75/100";
        // The millions group is 1001, which ends in one, so the singular MILLON is expected even
        // though the group is greater than one.
        QTest::newRow("thousand millions")
            << 1001000000.0 << "UN MIL UN MILLON  CON 00/100";
        QTest::newRow("the limit")
            << 2147483647.0
            << "DOS MIL CIENTO CUARENTA Y SIETE MILLONES CUATROCIENTOS OCHENTA Y TRES MIL SEISCIENTOS CUARENTA Y SIETE CON 00/100";
    }

    void amountsInWords()
    {
        QFETCH(double, monto);
        QFETCH(QString, letras);
        QCOMPARE(Funciones::MontoEnLetras(monto), letras);
    }

    // A tie goes to the even cent: 0.125 is 12.5 cents and becomes 12, 0.375 is 37.5 and becomes
    // 38. At 0.995 the tie between 99 and 100 goes to 100, which carries into the units.
    void roundsHalfToEvenIntoTheCallersVariable_data()
    {
        QTest::addColumn<double>("monto");
        QTest::addColumn<double>("redondeado");
        QTest::addColumn<QString>("centavos");
        QTest::newRow("0.125 down to even") << 0.125 << 0.12 << "12/100";
        QTest::newRow("0.375 up to even") << 0.375 << 0.38 << "38/100";
        // The amount as typed, not its binary neighbour: 2.675 is a half, 2.665 too.
        QTest::newRow("2.675 as written") << 2.675 << 2.68 << "68/100";
        QTest::newRow("2.665 as written") << 2.665 << 2.66 << "66/100";
        QTest::newRow("over half") << 0.1251 << 0.13 << "13/100";
        QTest::newRow("carry into the units") << 0.995 << 1.0 << "00/100";
        QTest::newRow("negative half") << -0.125 << -0.12 << "12/100";
        // Below half a cent is zero, however small.
        QTest::newRow("tiny") << 1e-62 << 0.0 << "00/100";
        QTest::newRow("tiny negative") << -1e-62 << 0.0 << "00/100";
        QTest::newRow("smallest double") << 5e-324 << 0.0 << "00/100";
        QTest::newRow("just under half a cent") << 0.00499999 << 0.0 << "00/100";
        QTest::newRow("half a cent, to even") << 0.005 << 0.0 << "00/100";
        QTest::newRow("just over half a cent") << 0.0051 << 0.01 << "01/100";
    }

    void roundsHalfToEvenIntoTheCallersVariable()
    {
        QFETCH(double, monto);
        QFETCH(double, redondeado);
        QFETCH(QString, centavos);
        // Here monto is the test's own copy of the row's value. The call changes it, so the text
        // is taken first and the variable compared afterwards.
        const QString letras = Funciones::MontoEnLetras(monto);
        QVERIFY2(letras.endsWith(QStringLiteral(" CON ") + centavos), qPrintable(letras));
        // QCOMPARE allows doubles a small relative difference, which shrinks to nothing against
        // 0.0. The tiny rows therefore pass only if the variable became exactly zero.
        QCOMPARE(monto, redondeado);
    }

    // Rounding has to happen before the amount is split into units and cents: 20.999 becomes 21.00
    // and reads VEINTIUN. Split first, it would keep VEINTE and be left with 100 cents.
    void carriedCentTurnsIntoAUnit()
    {
        double monto = 0.995;
        QCOMPARE(Funciones::MontoEnLetras(monto), QStringLiteral("UN CON 00/100"));
        QCOMPARE(Funciones::MontoEnLetras(20.999), QStringLiteral("VEINTIUN CON 00/100"));
    }

    void wholePartBeyondThirtyTwoBitsIsAnError_data()
    {
        QTest::addColumn<double>("monto");
        QTest::newRow("one past the limit") << 2147483648.0;
        // The range applies to the rounded amount: 2147483647 would fit, but the tie at 99.5 cents
        // goes up and gives 2147483648.
        QTest::newRow("rounds past the limit") << 2147483647.995;
        QTest::newRow("huge") << 1e300;
        // Negative amounts are held to the range as well, although their whole part would only
        // read CERO.
        QTest::newRow("below the negative limit") << -2147483649.0;
        QTest::newRow("not a number") << std::nan("");
        QTest::newRow("infinite") << HUGE_VAL;
    }

    void wholePartBeyondThirtyTwoBitsIsAnError()
    {
        QFETCH(double, monto);
        const double antes = monto;
        QVERIFY_THROWS_EXCEPTION(Funciones::MontoFueraDeRango, Funciones::MontoEnLetras(monto));
        // NaN is unequal even to itself, so that row needs isnan; the others, infinity included,
        // compare directly.
        QVERIFY(std::isnan(antes) ? std::isnan(monto) : monto == antes);
    }

    void exactAmountsRoundTheirCentsToEven_data()
    {
        QTest::addColumn<QString>("monto");
        QTest::addColumn<QString>("redondeado");
        QTest::addColumn<QString>("letras");
        QTest::newRow("half down to even") << "1000000.125" << "1000000.12" << "UN MILLON  CON 12/100";
        QTest::newRow("half up to even") << "21.375" << "21.38" << "VEINTIUN CON 38/100";
        // Beyond a double's digits the cents still come out right.
        QTest::newRow("the limit with a half") << "2147483646.995" << "2147483647.00"
            << "DOS MIL CIENTO CUARENTA Y SIETE MILLONES CUATROCIENTOS OCHENTA Y TRES MIL SEISCIENTOS CUARENTA Y SIETE CON 00/100";
        QTest::newRow("negative") << "-5.25" << "-5.25" << "CERO CON 25/100";
    }

    void exactAmountsRoundTheirCentsToEven()
    {
        QFETCH(QString, monto);
        QFETCH(QString, redondeado);
        base::Decimal m = base::Decimal::leer(monto).value();
        // QTEST compares with the column of that name in the current row. The conversion must come
        // before the next line, which reads the rounded value out of the same object.
        QTEST(Funciones::MontoEnLetras(m), "letras");
        QCOMPARE(m.texto(), redondeado);
        base::Decimal fuera = base::Decimal::leer(QStringLiteral("2147483647.995")).value();
        QVERIFY_THROWS_EXCEPTION(Funciones::MontoFueraDeRango, Funciones::MontoEnLetras(fuera));
        // The third decimal is still there, so the range is checked before the rounded value is
        // stored.
        QCOMPARE(fuera.texto(), QStringLiteral("2147483647.995"));
    }

    // Covers the helper for groups below one thousand. Zero gives an empty text here, whereas a
    // whole amount of zero reads CERO. Exactly 100 is CIEN in a full amount, but 110 already needs
    // CIENTO.
    void hundredsHelpers_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("letras");
        QTest::newRow("0") << 0 << "";
        QTest::newRow("12") << 12 << "DOCE";
        QTest::newRow("19") << 19 << "DIECINUEVE";
        QTest::newRow("22") << 22 << "VEINTIDOS";
        QTest::newRow("90") << 90 << "NOVENTA";
        QTest::newRow("110") << 110 << "CIENTO DIEZ";
        QTest::newRow("200") << 200 << "DOSCIENTOS";
        QTest::newRow("999") << 999 << "NOVECIENTOS NOVENTA Y NUEVE";
    }

    void hundredsHelpers()
    {
        QFETCH(int, n);
        QFETCH(QString, letras);
        QCOMPARE(Funciones::LetrasCientos(n), letras);
    }
};

QTEST_APPLESS_MAIN(tst_Letras)
#include "tst_letras.moc"

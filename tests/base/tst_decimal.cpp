/*
 * Checks the decimal type that carries amounts: reading, exact arithmetic, rounding, grouped
 * writing, and its conversions from double and through QVariant. An amount keeps its scale, the
 * number of decimals it was written with, while comparison goes by value. Many checks therefore
 * compare texto() where the scale matters and the Decimal itself where the value is enough.
 * Unreadable text gives an empty optional, whereas results out of range and division by zero raise
 * exceptions.
 */
#include "base/decimal.h"
#include "support/decimaltest.h"

#include <QtTest>

using base::Decimal;
using base::Redondeo;
using testsupport::dec;

class tst_Decimal : public QObject {
    Q_OBJECT

private slots:
    void readsWhatTheServerAndTheUserWrite_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("valido");
        QTest::addColumn<QString>("leido");
        QTest::newRow("numeric with its scale") << "1234.5000" << true << "1234.5000";
        QTest::newRow("negative") << "-0.5" << true << "-0.5";
        QTest::newRow("plus sign and blanks") << "  +7 " << true << "7";
        QTest::newRow("grouped as printed") << "1,234,567.89" << true << "1234567.89";
        QTest::newRow("point without decimals") << "5." << true << "5";
        QTest::newRow("fraction without whole digit") << ".25" << true << "0.25";
        QTest::newRow("exponent of a float column") << "1.5e-3" << true << "0.0015";
        QTest::newRow("positive exponent") << "2.5E+2" << true << "250";
        QTest::newRow("beyond a double's digits") << "98765432109876543.21" << true << "98765432109876543.21";
        QTest::newRow("empty") << "" << false << "";
        QTest::newRow("letters") << "12a" << false << "";
        QTest::newRow("two points") << "1.2.3" << false << "";
        QTest::newRow("sign alone") << "-" << false << "";
        QTest::newRow("not a number") << "NaN" << false << "";
        // This has 21 decimals; a value with 20 is accepted in comparesByValueWhateverTheScale.
        QTest::newRow("finer than the largest scale") << "0.000000000000000000001" << false << "";
        QTest::newRow("more digits than it holds") << "123456789012345678901234567890123456789" << false << "";
    }

    void readsWhatTheServerAndTheUserWrite()
    {
        QFETCH(QString, texto);
        QFETCH(bool, valido);
        const auto d = Decimal::leer(texto);
        QCOMPARE(d.has_value(), valido);
        // A refused text leaves the optional empty, so there is nothing to read the text from.
        if (valido) QTEST(d->texto(), "leido");
    }

    void sumsAndProductsAreExact()
    {
        Decimal diezCentavos;
        // Binary doubles would gather an error over a thousand additions of 0.10; the sum here
        // must be exactly 100.
        for (int i = 0; i < 1000; ++i) diezCentavos += dec("0.10");
        QCOMPARE(diezCentavos, Decimal(100));
        QCOMPARE(diezCentavos.texto(), QStringLiteral("100.00"));   // the larger scale is kept
        QCOMPARE(dec("0.1") + dec("0.2"), dec("0.3"));
        // A line: 3 units of 0.335 of tax each, exactly 1.005.
        QCOMPARE((dec("0.335") * 3).texto(), QStringLiteral("1.005"));
        QCOMPARE((dec("113.000000") - dec("13.000000")) * dec("3.0000"), Decimal(300));
        QCOMPARE((-dec("2.50")).texto(), QStringLiteral("-2.50"));
    }

    void comparesByValueWhateverTheScale()
    {
        QCOMPARE(dec("1.5"), dec("1.500"));
        QVERIFY(dec("-0.01") < Decimal());
        QVERIFY(dec("99999999999999999.99") > dec("0.00000000000000000001"));
        // The values differ in the twentieth decimal, so the comparison has to hold 37 digits
        // without rounding.
        QVERIFY(dec("12345678901234567.5") < dec("12345678901234567.50000000000000000001"));
        QVERIFY(Decimal(0) == dec("0.000"));
    }

    void roundsHalvesAsAsked_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<int>("decimales");
        QTest::addColumn<QString>("mitadPar");
        QTest::addColumn<QString>("mitadArriba");
        // 0.125 lies midway between 0.12 and 0.13: MitadPar takes the even last digit, MitadArriba
        // the one farther from zero.
        QTest::newRow("half down to even") << "0.125" << 2 << "0.12" << "0.13";
        QTest::newRow("half up to even") << "0.375" << 2 << "0.38" << "0.38";
        QTest::newRow("above half") << "0.1251" << 2 << "0.13" << "0.13";
        QTest::newRow("below half") << "2.664999" << 2 << "2.66" << "2.66";
        // MitadArriba goes away from zero, not towards the greater number, so the result is -0.13.
        QTest::newRow("negative half") << "-0.125" << 2 << "-0.12" << "-0.13";
        QTest::newRow("carry into the units") << "0.995" << 2 << "1.00" << "1.00";
        QTest::newRow("to whole units") << "2.5" << 0 << "2" << "3";
        QTest::newRow("more places keeps the value") << "1.5" << 3 << "1.500" << "1.500";
    }

    void roundsHalvesAsAsked()
    {
        QFETCH(QString, valor);
        QFETCH(int, decimales);
        const Decimal d = Decimal::leer(valor).value();
        QTEST(d.redondeado(decimales, Redondeo::MitadPar).texto(), "mitadPar");
        QTEST(d.redondeado(decimales, Redondeo::MitadArriba).texto(), "mitadArriba");
    }

    void writesGroupedAsTheLayoutsDo_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("escrito");
        QTest::newRow("amount") << "1234.5" << "1,234.50";
        QTest::newRow("zero") << "0" << "0.00";
        QTest::newRow("millions rounded") << "1234567.895" << "1,234,567.90";
        QTest::newRow("negative") << "-1234.5" << "-1,234.50";
        // Rounding comes before grouping: 999.999 becomes 1000.00 and then needs its comma.
        QTest::newRow("under a thousand") << "999.999" << "1,000.00";
        // This half tells the modes apart: .545 becomes .55, where rounding to even would give
        // .54.
        QTest::newRow("beyond a double") << "98765432109876.545" << "98,765,432,109,876.55";
    }

    void writesGroupedAsTheLayoutsDo()
    {
        QFETCH(QString, valor);
        QTEST(Decimal::leer(valor)->conMiles(2), "escrito");
    }

    void dividesToTheScaleAsked()
    {
        // The second argument is the number of decimals in the quotient, which is rounded and not
        // cut: -2 / 3 to two places is -0.67.
        QCOMPARE(dec("12").dividido(100, 4), dec("0.12"));
        QCOMPARE(dec("10").dividido(3, 2).texto(), QStringLiteral("3.33"));
        QCOMPARE(dec("-2").dividido(3, 2).texto(), QStringLiteral("-0.67"));
        QCOMPARE(dec("1").dividido(dec("-0.5"), 0), Decimal(-2));
        QVERIFY_THROWS_EXCEPTION(std::domain_error, dec("1").dividido(Decimal(), 2));
    }

    void aDoubleIsTakenAsWritten()
    {
        QCOMPARE(Decimal::deDouble(0.1).texto(), QStringLiteral("0.1"));
        // The nearest double lies slightly below 2.675. Taking the short written form keeps the
        // half, so rounding to two places later gives 2.68 and not 2.67.
        QCOMPARE(Decimal::deDouble(2.675).texto(), QStringLiteral("2.675"));
        QCOMPARE(Decimal::deDouble(-1200.5), dec("-1200.5"));
        // A double too fine for the scale becomes zero, while leer refuses the same kind of number
        // written as text, as 1e-300 shows below.
        QCOMPARE(Decimal::deDouble(1e-30), Decimal());   // finer than any amount: nothing
        QCOMPARE(Decimal::deDouble(-5e-324), Decimal());
        QVERIFY(!Decimal::leer(QStringLiteral("1e-300")));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Decimal::deDouble(std::nan("")));
    }

    // A variant holding an amount answers the readers that ask it for text, a number or a flag as the
    // variant of the double did, with the exact digits where it is asked for text.
    void aVariantAnswersAsTheDoubleDid_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<qlonglong>("entero");
        QTest::addColumn<bool>("marca");
        // As text the variant drops trailing zeros, and as an integer it rounds halves away from
        // zero: 1234.50 gives "1234.5" and 1235, -2.50 gives -3.
        QTest::newRow("cents") << "1234.50" << "1234.5" << 1235LL << true;
        QTest::newRow("half away from zero") << "-2.50" << "-2.5" << -3LL << true;
        QTest::newRow("below the half") << "2.49" << "2.49" << 2LL << true;
        QTest::newRow("whole") << "7.00" << "7" << 7LL << true;
        QTest::newRow("zero with a scale") << "0.00" << "0" << 0LL << false;
        QTest::newRow("beyond a double") << "12345678901234567.89" << "12345678901234567.89" << 12345678901234568LL << true;
    }

    void aVariantAnswersAsTheDoubleDid()
    {
        QFETCH(QString, valor);
        QFETCH(qlonglong, entero);
        const Decimal d = dec(qPrintable(valor));
        const QVariant v = QVariant::fromValue(d);
        // The amount itself comes back with its scale, 7.00 as "7.00"; it is toString that
        // shortens it.
        QCOMPARE(v.value<Decimal>().texto(), valor);
        QTEST(v.toString(), "texto");
        QCOMPARE(v.toLongLong(), entero);
        // In the last row the integer does not fit an int, and toInt has to narrow it just as the
        // cast does.
        QCOMPARE(v.toInt(), int(entero));
        QTEST(v.toBool(), "marca");
        QCOMPARE(v.toDouble(), valor.toDouble());
        // The limit leaves out the last row, where the text of the double has lost digits that the
        // Decimal keeps.
        if (qAbs(entero) < 1000000000000LL) QCOMPARE(v.toString(), QVariant(valor.toDouble()).toString());
        QCOMPARE(d.normalizado().texto(), v.toString());
        // Variants compare by value too, so 7.00 equals 7, yet one cent more makes them differ.
        QVERIFY(v == QVariant::fromValue(d.normalizado()));
        QVERIFY(v != QVariant::fromValue(d + dec("0.01")));
    }

    void beyondTheRangeIsAnErrorNotAWrongAmount()
    {
        const Decimal grande = dec("9999999999999999999");
        QVERIFY_THROWS_EXCEPTION(std::overflow_error, grande * grande * grande);
        // Ten more decimals need ten more digits than the value already takes, so even rounding
        // can overflow.
        QVERIFY_THROWS_EXCEPTION(std::overflow_error, dec("99999999999999999999999999999999999").redondeado(10));
        // The value is above 9223372036854775807, the largest 64-bit signed integer.
        QVERIFY_THROWS_EXCEPTION(std::overflow_error, dec("12345678901234567890").entero());
        // entero cuts the decimals off towards zero, unlike the variant's toLongLong, which
        // rounds.
        QCOMPARE(dec("-7.9").entero(), -7LL);
    }
};

QTEST_APPLESS_MAIN(tst_Decimal)
#include "tst_decimal.moc"

// The payment forms' arithmetic: balance in the payment currency, change, card tax split, shown rates.
#include "invoicing/calculocobro.h"
#include "support/decimaltest.h"

#include <QtTest>

using base::Decimal;
using testsupport::dec;

// Checks the calculocobro functions with fixed decimal amounts, without a database or window.
// Amounts ending in V are in the currency of the balance and those ending in C in the payment
// currency; the rate multiplies V into C.
class tst_CalculoCobro : public QObject {
    Q_OBJECT

private slots:
    void theBalanceInThePaymentCurrencyAlwaysCoversTheBalanceDue_data()
    {
        QTest::addColumn<QString>("saldoV");
        QTest::addColumn<QString>("tasa");
        QTest::addColumn<QString>("saldoC");
        // 100.00 x 7.5 = 750.00 is exact, so no cent is added.
        QTest::newRow("dollars at 7.5") << "100.00" << "7.5" << "750.00";
        QTest::newRow("same currency") << "12.34" << "1" << "12.34";
        // 100 x 0.12903226 = 12.903226: rounded to 12.90 it falls short, raised once.
        QTest::newRow("a rate below 1 falls short by a cent") << "100.00" << "0.12903226" << "12.91";
        // 0.125 rounds half to even to 0.12, short of the balance: raised to 0.13.
        QTest::newRow("a half cent") << "1.00" << "0.125" << "0.13";
        // Zero must stay zero: the raise applies only when rounding falls short.
        QTest::newRow("nothing owed") << "0.00" << "7.5" << "0.00";
    }
    void theBalanceInThePaymentCurrencyAlwaysCoversTheBalanceDue()
    {
        QFETCH(QString, saldoV);
        QFETCH(QString, tasa);
        QFETCH(QString, saldoC);
        const Decimal c = calculocobro::saldoEnMonedaCobro(dec(qPrintable(saldoV)), dec(qPrintable(tasa)));
        QCOMPARE(c, dec(qPrintable(saldoC)));
        // States the rule apart from the expected column: the rounded amount is never below the
        // exact product, as 12.91 >= 12.903226.
        QVERIFY(c >= dec(qPrintable(saldoV)) * dec(qPrintable(tasa)));
    }

    void cashGivesChangeOnlyAboveTheBalance()
    {
        const Decimal tasa = dec("7.5"), saldoV = dec("100.00");
        const Decimal saldoC = calculocobro::saldoEnMonedaCobro(saldoV, tasa);
        // The balance is 750.00, so 800.00 leaves 50.00 in change. Converted back, 800 / 7.5
        // rounds to 106.67 and 50 / 7.5 to 6.67, and their difference is again the 100.00 owed.
        auto e = calculocobro::efectivo(dec("800.00"), saldoC, saldoV, tasa);
        QCOMPARE(e.cobroV, dec("106.67"));
        QCOMPARE(e.cambioC, dec("50.00"));
        QCOMPARE(e.cambioV, dec("6.67"));
        // 300.00 is under 750.00: it counts as a partial payment of 300 / 7.5 = 40.00, and the
        // change is zero, not negative.
        e = calculocobro::efectivo(dec("300.00"), saldoC, saldoV, tasa);
        QCOMPARE(e.cobroV, dec("40.00"));
        QCOMPARE(e.cambioC, dec("0"));
        QCOMPARE(e.cambioV, dec("0"));
    }

    void aCardBalanceSplitsIntoNetAndTax_data()
    {
        QTest::addColumn<QString>("saldo");
        QTest::addColumn<QString>("impuesto");
        QTest::addColumn<QString>("neto");
        QTest::addColumn<QString>("iva");
        QTest::newRow("12 percent") << "112.00" << "12" << "100.00" << "12.00";
        QTest::newRow("no tax") << "50.00" << "0" << "50.00" << "0.00";
        // 10.00 / 1.12 = 8.92857 rounds to 8.93, and 1.07 completes the 10.00, so net and tax add
        // up to the balance.
        QTest::newRow("an uneven cent") << "10.00" << "12" << "8.93" << "1.07";
    }
    void aCardBalanceSplitsIntoNetAndTax()
    {
        QFETCH(QString, saldo);
        QFETCH(QString, impuesto);
        QFETCH(QString, neto);
        QFETCH(QString, iva);
        const auto d = calculocobro::desglose(dec(qPrintable(saldo)), dec(qPrintable(impuesto)));
        QCOMPARE(d.neto, dec(qPrintable(neto)));
        QCOMPARE(d.impuesto, dec(qPrintable(iva)));
    }

    void aRateBelowOneIsShownAsItsInverse()
    {
        // 1 / 0.13333333 is about 7.5000002, shown with five decimals as 7.50000. A rate of 1 or
        // more is shown as it is, padded to five decimals.
        QCOMPARE(calculocobro::tasaMostrada(dec("0.13333333")), QStringLiteral("7.50000"));
        QCOMPARE(calculocobro::tasaMostrada(dec("7.75")), QStringLiteral("7.75000"));
        QCOMPARE(calculocobro::tasaMostrada(dec("1")), QStringLiteral("1.00000"));
    }
};

QTEST_APPLESS_MAIN(tst_CalculoCobro)
#include "tst_CalculoCobro.moc"

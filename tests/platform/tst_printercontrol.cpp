/*
 * Checks the choice of the current printer and the custom paper length kept for it, using a
 * made-up list of installed printers. PrinterControl is used through static calls, so the printer
 * source, the current printer and the remembered papers carry over from one test to the next. init
 * puts all three back to a known start. The usual path is to choose a printer, set a length in
 * inches, and read back the paper recorded under that printer's name in tenths of a millimetre.
 */
#include "platform/printercontrol.h"

#include <QtTest>

class tst_PrinterControl : public QObject {
    Q_OBJECT

    const QStringList installed{QStringLiteral("PDF Oficina"), QStringLiteral("  EPSON LX-300  "), QStringLiteral("Caja 1"),
                                QStringLiteral("EPSON LX-300")};

private slots:
    void init()
    {
        // Qt Test runs init before each test function and again before each data row, so no row
        // sees a printer or paper set by another. The lambda reads the list through this object,
        // which outlives the tests.
        PrinterControl::FijarFuenteImpresoras([this] { return installed; });
        PrinterControl::FijarImpresoraActual(QStringLiteral("PDF Oficina"));
        PrinterControl::OlvidarPapeles();
    }

    void choosesTheFirstPrinterByTrimmedNameWithLetterCaseCounting_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("matched");
        QTest::addColumn<QString>("current");
        // The first in the system's order wins, even when a later one matches without trimming.
        QTest::newRow("spaces around the setting") << " EPSON LX-300 " << true << "  EPSON LX-300  ";
        QTest::newRow("exact name") << "Caja 1" << true << "Caja 1";
        QTest::newRow("letter case differs") << "epson lx-300" << false << "PDF Oficina";
        // Trimming touches the ends alone, so two spaces between the words are not the same name
        // as one.
        QTest::newRow("inner spaces count") << "Caja  1" << false << "PDF Oficina";
        QTest::newRow("empty setting") << "" << false << "PDF Oficina";
        // Blanks trim down to nothing, and that must not match a printer.
        QTest::newRow("blank setting") << "   " << false << "PDF Oficina";
        QTest::newRow("not installed") << "HP LaserJet" << false << "PDF Oficina";
    }

    void choosesTheFirstPrinterByTrimmedNameWithLetterCaseCounting()
    {
        QFETCH(QString, setting);
        QFETCH(bool, matched);
        QFETCH(QString, current);
        QCOMPARE(PrinterControl::ElegirImpresora(setting), matched);
        // The installed name comes back untrimmed, as the system gave it. Without a match the
        // printer set by init stays.
        QCOMPARE(PrinterControl::ImpresoraActual(), current);
    }

    void aChosenPrinterStaysCurrentUntilAnotherIsChosen()
    {
        QVERIFY(PrinterControl::ElegirImpresora(QStringLiteral("Caja 1")));
        QVERIFY(!PrinterControl::ElegirImpresora(QStringLiteral("no existe")));
        QCOMPARE(PrinterControl::ImpresoraActual(), QStringLiteral("Caja 1"));
    }

    void paperLengthInTenthsOfAMillimetre_data()
    {
        QTest::addColumn<double>("inches");
        QTest::addColumn<int>("tenths");
        QTest::newRow("5.5 in") << 5.5 << 1397;
        // One inch is 254 tenths. 5.25 * 254 = 1333.5 goes up to the even 1334, while 3.75 * 254 =
        // 952.5 goes down to the even 952. Rounding halves up would give 953 for the second.
        QTest::newRow("5.25 in rounds half to even") << 5.25 << 1334;
        QTest::newRow("11 in") << 11.0 << 2794;
        QTest::newRow("3.75 in rounds half to even") << 3.75 << 952;
    }

    void paperLengthInTenthsOfAMillimetre()
    {
        QFETCH(double, inches);
        QFETCH(int, tenths);
        QCOMPARE(PrinterControl::LargoEnDecimasMm(inches), tenths);
        PrinterControl::FijarLargoPapel(nullptr, inches);
        const auto papel = PrinterControl::PapelPersonalizado(QStringLiteral("PDF Oficina"));
        QVERIFY(papel);
        QCOMPARE(papel->largoDecimasMm, tenths);
        // The width does not follow the length: 2032 tenths are 8 inches * 254.
        QCOMPARE(papel->anchoDecimasMm, 2032);
    }

    void paperIsSetOnTheCurrentPrinterOnly()
    {
        QVERIFY(PrinterControl::ElegirImpresora(QStringLiteral("Caja 1")));
        PrinterControl::FijarLargoPapel(nullptr, 5.5);
        QVERIFY(PrinterControl::PapelPersonalizado(QStringLiteral("Caja 1")));
        QVERIFY(!PrinterControl::PapelPersonalizado(QStringLiteral("PDF Oficina")));
    }

    void nothingChangesWithoutAnInstalledCurrentPrinterOrAFittingLength()
    {
        // FijarImpresoraActual takes a name that is not in the installed list, which
        // ElegirImpresora refuses. That makes it possible to have a current printer that is no
        // longer there.
        PrinterControl::FijarImpresoraActual(QStringLiteral("Impresora retirada"));
        PrinterControl::FijarLargoPapel(nullptr, 5.5);
        QVERIFY(!PrinterControl::PapelPersonalizado(QStringLiteral("Impresora retirada")));

        PrinterControl::FijarImpresoraActual(QStringLiteral("Caja 1"));
        // 130 * 254 = 33020 tenths, more than the 32767 a signed 16-bit field holds. 129 inches,
        // 32766 tenths, would still fit.
        PrinterControl::FijarLargoPapel(nullptr, 130);  // beyond the driver's 16-bit field
        PrinterControl::FijarLargoPapel(nullptr, 0);
        QVERIFY(!PrinterControl::PapelPersonalizado(QStringLiteral("Caja 1")));
    }
};

QTEST_GUILESS_MAIN(tst_PrinterControl)
#include "tst_printercontrol.moc"

/*
 * Prints invoices through d::printDirect with a made-up layout and checks the outcome: texts,
 * positions in cm, printer, page size and what is left after a failure. The rows come from a
 * stored procedure in a fresh test database, by way of the closure that factura() returns, and a
 * JobCapture records the job so that it can be inspected. The ini path and the current printer are
 * global state, so init() resets them before a test or data row runs. Settings therefore have to
 * be written inside the test, before it prints.
 */
#include "base/ini.h"
#include "base/globales.h"
#include "db/connection.h"
#include "platform/printercontrol.h"
#include "print/capture.h"
#include "print/devicefont.h"
#include "print/directlayout.h"
#include "print/format.h"
#include "print/targets.h"
#include "print/units.h"
#include "support/testdb.h"

#include <QtTest>

namespace d = print::direct;

namespace {

// A form in the manner of the invoicing form's layouts: number, a few header items, lines from 9.1 cm
// down by 0.4 cm, and a totals block at 22.7 cm that the lines never push down.
d::Layout formaDePrueba(print::Scheme scheme = print::Scheme::A)
{
    // Positions are in centimetres, without the FX and FY offsets of the ini file; the tests add
    // those to the positions they expect.
    d::Layout l;
    l.name = QStringLiteral("Factura prueba");
    l.scheme = scheme;
    l.numberX = 16;
    l.numberY = 2.3;
    l.header = {
        {0.4, 3.9, d::column(QStringLiteral("Nit"))},
        {0.4, 4.4, d::column(QStringLiteral("Nombre"))},
        {0.4, 5.9, d::joined(QStringLiteral("CODIGO: "), QStringLiteral("IdCliente"))},
        {4.2, 7.8, [](const d::Row& r) {
             // The "###" picture writes nothing for zero, so 0 days gives "CREDITO  DIAS" with two
             // spaces, and 30 days gives "CREDITO 30 DIAS".
             return QVariant(QStringLiteral("CREDITO ") + print::format(r.field(QStringLiteral("DIAS")).toDouble(), QStringLiteral("###")) + QStringLiteral(" DIAS"));
         }},
        {13, 3.5, d::formatted(QStringLiteral("Fecha"), QStringLiteral("DD-MM-yyyy"))},
        {8.2, 7.8, d::column(QStringLiteral("DIAS"))},
        {13, 4.0, d::spelledDate(QStringLiteral("Fecha"), QStringLiteral(" De "), QStringLiteral("Guatemala "))},
        {15, 1.0, d::dayOf(QStringLiteral("Fecha"))},
        {16, 1.0, d::monthNameOf(QStringLiteral("Fecha"))},
        {18, 1.0, d::yearOf(QStringLiteral("Fecha"))},
        {1, 20, d::text(QStringLiteral("DIRECCION DE ENTREGA: ")), d::kTwice},
    };
    // Line k, counted from 0, stands at 9.1 + 0.4 * k. The 35th line (k = 34) reaches 22.7 cm, the
    // height of the totals, and the 40th stands at 24.7 cm.
    l.firstLineY = 9.1;
    l.step = 0.4;
    l.line = {
        {1, d::formatted(QStringLiteral("Cantidad"), QStringLiteral("##,##0.00"))},
        {3.5, d::column(QStringLiteral("IdArticulo"))},
        {5, d::column(QStringLiteral("Descripcion"))},
        {17.9, d::amount(QStringLiteral("Valor"), 12, QStringLiteral("Q. "))},
    };
    // The totals items below name no column; the amount they print is built from what this
    // function returns for the rows.
    l.lineAmount = [](const d::Row& r) { return r.field(QStringLiteral("Valor")).toDecimal(); };
    l.totals = {
        {1, 22.7, d::totalWords(QStringLiteral(" QUETZALES"))},
        {16, 22.7, d::totalText(QStringLiteral("TOTAL...: "))},
        {17.9, 22.7, d::totalAmount(12, QStringLiteral("Q. "))},
    };
    return l;
}

}  // namespace

class tst_DirectForm : public QObject {
    Q_OBJECT

    db::ConnectionInfo info;
    QTemporaryDir dir;

    // Nothing is read here: the closure copies the arguments and queries when printDirect calls
    // it. It reads info through this, so initTestCase() must have filled it by then. The
    // connection is local to the closure, so the returned rows have to be usable after it is gone.
    d::Fetch factura(const QString& serie, int numero, const QString& desglozar = QStringLiteral("N"))
    {
        return [=, this] {
            db::Connection c;
            c.open(info);
            return c.execute(db::Statement::procedure(QStringLiteral("test_factura_forma"))
                                 .text(QStringLiteral("Serie"), serie)
                                 .integer(QStringLiteral("Numero"), numero)
                                 .text(QStringLiteral("Desglozar"), desglozar));
        };
    }

    // Writes to the file init() has chosen for the running test. Which section counts depends on
    // the layout's scheme, and the tests fill several sections to tell them apart.
    void settings(const QString& section, const QString& fx, const QString& fy, const QString& printer)
    {
        Funciones::EscribirIni(Sesion::gRutaIni, section, QStringLiteral("FX"), fx);
        Funciones::EscribirIni(Sesion::gRutaIni, section, QStringLiteral("FY"), fy);
        Funciones::EscribirIni(Sesion::gRutaIni, section, QStringLiteral("PRNFACTURAS"), printer);
    }

    // Compares in the unit print::cm() returns, with half a unit of tolerance for rounding, and
    // reports a miss in cm. A failed QVERIFY2 returns from this helper alone, so the calling test
    // runs on to its next check.
    static void near(const QPointF& actual, double xCm, double yCm)
    {
        QVERIFY2(std::abs(actual.x() - print::cm(xCm)) < 0.5 && std::abs(actual.y() - print::cm(yCm)) < 0.5,
                 qPrintable(QStringLiteral("at (%1, %2) cm, wanted (%3, %4)")
                                .arg(print::toCm(actual.x())).arg(print::toCm(actual.y())).arg(xCm).arg(yCm)));
    }

private slots:
    void initTestCase()
    {
        info = testsupport::freshDatabase();
        // A fixed list of two printers makes the choice of printer independent of the machine that
        // runs the tests.
        PrinterControl::FijarFuenteImpresoras([] { return QStringList{QStringLiteral("Laser"), QStringLiteral("Matricial")}; });
    }

    void init()
    {
        // The data tag is part of the file name, so "comma is dropped" uses
        // Vexa-comma_is_dropped.ini. Tests without data rows share one name, which is why the file
        // is removed first: a test that writes no settings must not find those of the test before
        // it.
        Sesion::gRutaIni = dir.filePath(QStringLiteral("Vexa-%1.ini").arg(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')));
        QFile::remove(Sesion::gRutaIni);
        PrinterControl::FijarImpresoraActual(QStringLiteral("Laser"));
        PrinterControl::OlvidarPapeles();
    }

    void offsetsMoveEveryItemOnce_data()
    {
        QTest::addColumn<QString>("fx");
        QTest::addColumn<QString>("fy");
        QTest::addColumn<double>("dx");
        QTest::addColumn<double>("dy");
        QTest::newRow("empty") << "" << "" << 0.0 << 0.0;
        QTest::newRow("half right, a bit up") << "0.5" << "-0.3" << 0.5 << -0.3;
        // The comma is removed and not read as a decimal sign: "0,5" becomes "05", which is 5 cm.
        QTest::newRow("comma is dropped") << "0,5" << "" << 5.0 << 0.0;
        // Reading stops at the first character that is not part of the number, so "1.5cm" is 1.5;
        // "abc" has no number at all and counts as 0.
        QTest::newRow("text after the number") << "1.5cm" << "abc" << 1.5 << 0.0;
    }

    void offsetsMoveEveryItemOnce()
    {
        QFETCH(QString, fx);
        QFETCH(QString, fy);
        QFETCH(double, dx);
        QFETCH(double, dy);
        // The default layout has scheme A, which takes its offsets from [FAC] even though the
        // invoice is of series T1.
        settings(QStringLiteral("FAC"), fx, fy, QString());
        print::JobCapture capture;
        print::DirectForm form;
        QVERIFY(d::printDirect(form, formaDePrueba(), Sesion::gRutaIni, QStringLiteral("T1"), 11, factura(QStringLiteral("T1"), 7)));
        QCOMPARE(capture.count(), 1);
        const print::Recorder& r = capture.last();

        const auto number = r.findText(QStringLiteral("T1-7"));
        QVERIFY(number);
        // The number has its own coordinates in the layout, apart from the header items, and must
        // be moved by the same offsets.
        near(number->pos, 16 + dx, 2.3 + dy);
        QCOMPARE(number->font, print::font(QStringLiteral("Draft 6cpi"), 10));

        const auto nit = r.findText(QStringLiteral("1234567-8"));
        QVERIFY(nit);
        near(nit->pos, 0.4 + dx, 3.9 + dy);
        QCOMPARE(nit->font, print::font(QStringLiteral("Draft 20cpi"), 10));
        near(r.findText(QStringLiteral("CODIGO: 00001"))->pos, 0.4 + dx, 5.9 + dy);
        near(r.findText(QStringLiteral("ESCOBA PLASTICA"))->pos, 5 + dx, 9.1 + dy);
        // The second line is one step down, 9.1 + 0.4 = 9.5 cm; the offset is added once and does
        // not grow from line to line.
        near(r.findText(QStringLiteral("DETERGENTE EN POLVO"))->pos, 5 + dx, 9.5 + dy);
        near(r.findText(QStringLiteral("TOTAL...: "))->pos, 16 + dx, 22.7 + dy);
        // A layout that adds the offsets itself gets them twice.
        near(r.findText(QStringLiteral("DIRECCION DE ENTREGA: "))->pos, 1 + 2 * dx, 20 + 2 * dy);
        QCOMPARE(form.FX, dx);
        QCOMPARE(form.FY, dy);
        // The offsets calibrate a form from the printable area, not from the paper's edge.
        QCOMPARE(r.origin(), print::Surface::Origin::PrintableArea);
    }

    // No settings are written here, so the file is absent and the checks are about text alone: how
    // dates, numbers, amounts and totals are turned into strings.
    void writingRules()
    {
        print::JobCapture capture;
        print::DirectForm form;
        QVERIFY(d::printDirect(form, formaDePrueba(), Sesion::gRutaIni, QStringLiteral("T1"), 11, factura(QStringLiteral("T1"), 7)));
        const print::Recorder& r = capture.last();
        QStringList texts = r.textLines();
        // The page opens with one empty line; then the number, the header and the lines.
        QCOMPARE(texts.first(), QString());
        QVERIFY(texts.contains(QStringLiteral("03-12-2026")));
        QVERIFY(texts.contains(QStringLiteral("Guatemala 3 De Diciembre De 2026")));
        // Numbers without a format are written with a space on either side, here the day of the
        // month. The month name gets a trailing space only.
        QVERIFY(texts.contains(QStringLiteral(" 3 ")));
        QVERIFY(texts.contains(QStringLiteral("Diciembre ")));
        QVERIFY(texts.contains(QStringLiteral(" 2026 ")));
        QVERIFY(texts.contains(QStringLiteral("CREDITO  DIAS")));     // 0 days: "###" writes nothing
        QVERIFY(texts.contains(QStringLiteral(" 0 ")));               // an unformatted number
        QVERIFY(texts.contains(QStringLiteral("3.00")));
        // "Q. " is followed by the amount right-aligned in 12 characters: six spaces and "339.00".
        QVERIFY(texts.contains(QStringLiteral("Q.       339.00")));
        QVERIFY(texts.contains(QStringLiteral("Q.       406.80")));
        // The whole part is spelled out, the cents are written as a fraction of 100, and the
        // layout's own suffix follows.
        QVERIFY(texts.contains(QStringLiteral("CUATROCIENTOS SEIS CON 80/100 QUETZALES")));
        QCOMPARE(r.pageCount(), 1);
        QVERIFY(r.finished());
    }

    void aLongInvoicePrintsEveryLineOnOnePage()
    {
        print::JobCapture capture;
        print::DirectForm form;
        QVERIFY(d::printDirect(form, formaDePrueba(), Sesion::gRutaIni, QStringLiteral("D9"), 11, factura(QStringLiteral("D9"), 40)));
        const print::Recorder& r = capture.last();
        for (int k = 0; k < 40; ++k) {
            const auto line = r.findText(QStringLiteral("DETERGENTE EN POLVO LINEA %1").arg(k + 1));
            QVERIFY2(line, qPrintable(QStringLiteral("line %1").arg(k + 1)));
            near(line->pos, 5, 9.1 + 0.4 * k);
            QCOMPARE(line->page, 1);
        }
        // Line 40 runs far past the totals, which stay where the form has them.
        QVERIFY(r.findText(QStringLiteral("DETERGENTE EN POLVO LINEA 40"))->pos.y() > print::cm(22.7));
        near(r.findText(QStringLiteral("Q.       600.00"))->pos, 17.9, 22.7);
        QVERIFY(r.findText(QStringLiteral("SEISCIENTOS CON 00/100 QUETZALES")));
        QCOMPARE(r.pageCount(), 1);
        // Days of credit from the header: 30 DIAS.
        QVERIFY(r.findText(QStringLiteral("CREDITO 30 DIAS")));
        QVERIFY(r.findText(QStringLiteral("04-03-2026")));
    }

    void brokenDownInvoicesPrintTheirOwnLineItems()
    {
        d::Layout l = formaDePrueba();
        // Two items share one position under opposite conditions, so a line prints one of them.
        // They differ in form: "3.00" by format, or the same amount padded to 14 characters.
        l.line = {
            {1, d::formatted(QStringLiteral("Cantidad"), QStringLiteral("##,##0.00")), 0, d::kOnce, d::notBrokenDown},
            {1, d::amount(QStringLiteral("Cantidad"), 14), 0, d::kOnce, d::brokenDown},
        };
        for (const QString& flag : {QStringLiteral("N"), QStringLiteral("S")}) {
            print::JobCapture capture;
            print::DirectForm form;
            QVERIFY(d::printDirect(form, l, Sesion::gRutaIni, QStringLiteral("T1"), 11, factura(QStringLiteral("T1"), 7, flag)));
            // The flag goes in through the procedure's parameter alone, so finding it in the form
            // shows that it was taken from the fetched rows.
            QCOMPARE(form.Desglozar, flag);
            const bool broken = flag == QLatin1String("S");
            // This relies on findText() matching a whole text: the padded amount also ends in
            // "3.00" but must not count as a match for it.
            QCOMPARE(bool(capture.last().findText(QStringLiteral("3.00"))), !broken);
            QCOMPARE(bool(capture.last().findText(QStringLiteral("          3.00"))), broken);
        }
    }

    void printerAndPaperComeFromTheLayoutsScheme_data()
    {
        QTest::addColumn<int>("scheme");
        QTest::addColumn<QString>("printer");
        QTest::addColumn<double>("fx");
        // FX is 1 in [FAC], 2 in [T1] and 3 in [POS], so the expected offset tells which section
        // was read. Scheme B mixes two: the printer from [T1] and the offset from [FAC].
        QTest::newRow("A: all from [FAC]") << int(print::Scheme::A) << "Matricial" << 1.0;
        QTest::newRow("B: printer from the series") << int(print::Scheme::B) << "Laser" << 1.0;
        QTest::newRow("C: all from the series") << int(print::Scheme::C) << "Laser" << 2.0;
        QTest::newRow("counter: all from [POS]") << int(print::Scheme::Counter) << "Matricial" << 3.0;
    }

    void printerAndPaperComeFromTheLayoutsScheme()
    {
        QFETCH(int, scheme);
        QFETCH(QString, printer);
        QFETCH(double, fx);
        // The spaces around the name have to be trimmed, or it would not match the printer
        // "Matricial" that scheme A expects.
        settings(QStringLiteral("FAC"), QStringLiteral("1"), QString(), QStringLiteral(" Matricial "));
        settings(QStringLiteral("T1"), QStringLiteral("2"), QString(), QStringLiteral("Laser"));
        settings(QStringLiteral("POS"), QStringLiteral("3"), QString(), QStringLiteral("Matricial"));
        // The current printer is set to the one the job should not use. Otherwise a job that
        // ignored the setting, or a printer that was not put back afterwards, would go unnoticed.
        const QString before = printer == QLatin1String("Matricial") ? QStringLiteral("Laser") : QStringLiteral("Matricial");
        PrinterControl::FijarImpresoraActual(before);

        print::JobCapture capture;
        print::DirectForm form;
        QVERIFY(d::printDirect(form, formaDePrueba(print::Scheme(scheme)), Sesion::gRutaIni, QStringLiteral("T1"), 5.5, factura(QStringLiteral("T1"), 7)));
        QCOMPARE(capture.jobs().front().request.printer, printer);
        // The form's printer served its job only: later reports go where they went before.
        QCOMPARE(PrinterControl::ImpresoraActual(), before);
        QCOMPARE(form.FX, fx);
        // The paper: 8 inches wide and as long as the series' form.
        QCOMPARE(capture.last().pageSize(), QSizeF(2032 * print::kTwipsPerMm / 10, 1397 * print::kTwipsPerMm / 10));
    }

    void aPrinterNameInAnotherLetterCasePrintsOnTheCurrentPrinter()
    {
        // Printer names are compared with their letter case, so "matricial" matches neither
        // printer and the job goes to "Laser", which init() made the current one.
        settings(QStringLiteral("FAC"), QString(), QString(), QStringLiteral("matricial"));
        print::JobCapture capture;
        print::DirectForm form;
        QVERIFY(d::printDirect(form, formaDePrueba(), Sesion::gRutaIni, QStringLiteral("T1"), 5.5, factura(QStringLiteral("T1"), 7)));
        QCOMPARE(capture.jobs().front().request.printer, QStringLiteral("Laser"));
    }

    void aLayoutThatFailsHalfWayDropsItsPage()
    {
        d::Layout l = formaDePrueba();
        // The added item comes last among the totals and asks for a column the rows do not have,
        // so it throws when the number, header and lines are already on the page.
        l.totals.push_back({1, 24, [](const base::Decimal&, const d::Row& first) { return QVariant(first.text(QStringLiteral("NoExiste"))); }});
        print::JobCapture capture;
        print::DirectForm form;
        QVERIFY_THROWS_EXCEPTION(std::exception, d::printDirect(form, l, Sesion::gRutaIni, QStringLiteral("T1"), 5.5, factura(QStringLiteral("T1"), 7)));
        // The job was started and so is recorded, but it must end as aborted, with the form
        // closed, even though the exception leaves printDirect.
        QCOMPARE(capture.count(), 1);
        QVERIFY(capture.last().aborted());
        QVERIFY(!capture.last().finished());
        QVERIFY(!form.isOpen());
    }

    void anInvoiceWithoutRowsStartsNoDocument()
    {
        print::JobCapture capture;
        print::DirectForm form;
        // No rows is reported by a false return and not by an exception, and it must be known
        // before a job is opened, as the capture stays empty.
        QVERIFY(!d::printDirect(form, formaDePrueba(), Sesion::gRutaIni, QStringLiteral("T1"), 5.5, factura(QStringLiteral("T1"), 999)));
        QCOMPARE(capture.count(), 0);
    }

    void aDirectPageRendersToPdf()
    {
        print::JobCapture capture;
        print::DirectForm form;
        QVERIFY(d::printDirect(form, formaDePrueba(), Sesion::gRutaIni, QStringLiteral("D9"), 11, factura(QStringLiteral("D9"), 40)));
        // By default the PDF goes to the temporary folder, which is deleted with the test object;
        // MV_PRINT_SAMPLES names another folder, where the page can be looked at afterwards.
        const QString folder = qEnvironmentVariable("MV_PRINT_SAMPLES", dir.path());
        const QString path = QDir(folder).filePath(QStringLiteral("forma-directa.pdf"));
        print::PdfSurface pdf(path, capture.last().pageSize());
        // The recorded page is drawn again on a surface of the same size, so the PDF shows the job
        // as captured, without a second query. finish() has to come before the size is read, and
        // the size check only shows that something was written.
        capture.last().replay(pdf);
        QVERIFY(pdf.finish());
        QVERIFY(QFileInfo(path).size() > 1000);
    }
};

QTEST_MAIN(tst_DirectForm)
#include "tst_directform.moc"

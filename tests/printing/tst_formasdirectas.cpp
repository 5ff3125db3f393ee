/*
 * Prints fixture invoices in the direct formats and checks where each text lands on the form, in
 * centimetres, along with fonts, printer choice, line counts and messages. A test first writes any
 * settings with ajuste(), then prints under a JobCapture, and finally looks texts up with texto()
 * and compares their positions with cerca(). The database is loaded once for all tests, while
 * init() gives each test and data row an empty settings file, the same current printer and newly
 * registered formats. Most tests go through the invoicing dispatcher; a few call the form code
 * directly to supply their own rows.
 */
#include "base/ini.h"
#include "base/globales.h"
#include "platform/printercontrol.h"
#include "print/capture.h"
#include "print/devicefont.h"
#include "print/targets.h"
#include "print/units.h"
#include "printing/directas/formas.h"
#include "printing/impresionfacturas.h"
#include "shell/conexion.h"
#include "db/statement.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"
#include "fixturasimpresion.h"

#include <QtTest>

// The direct layouts on the fixture invoices of the test company (series F<format>, invoice 1 of three
// lines dated 5 March 2024 on 30 days), printed through the invoicing dispatcher into a capture.
class tst_FormasDirectas : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    testsupport::MessageRecorder mensajes;

    // A failed check here returns from this helper only. The test carries on and can report
    // several misplaced texts in one run.
    static void cerca(const QPointF& actual, double xCm, double yCm, const QString& que)
    {
        // The comparison is made in print units, within half a unit on both axes; the message
        // converts back to centimetres so that it can be held against the layout.
        QVERIFY2(std::abs(actual.x() - print::cm(xCm)) < 0.5 && std::abs(actual.y() - print::cm(yCm)) < 0.5,
                 qPrintable(QStringLiteral("%5 at (%1, %2) cm, wanted (%3, %4)")
                                .arg(print::toCm(actual.x())).arg(print::toCm(actual.y())).arg(xCm).arg(yCm).arg(que)));
    }

    // Looks for an item with exactly this text, padding blanks included. When there is none, all
    // printed lines go to the log, which shows near misses such as a different padding.
    static print::Recorder::Item texto(const print::Recorder& r, const QString& t)
    {
        const auto item = r.findText(t);
        if (!item)
            qWarning().noquote() << "printed:" << r.textLines().join(QLatin1Char('|'));
        // QVERIFY2 leaves with a bare return, which a function with a result cannot have, hence
        // the lambda. The failure is recorded, and the default item below lets the caller go on
        // without reading an empty optional.
        [&] { QVERIFY2(item, qPrintable(QStringLiteral("\"%1\" not printed").arg(t))); }();
        return item ? *item : print::Recorder::Item{};
    }

    // Writes to the settings file that init() has chosen for this test, so it must be called
    // before printing.
    void ajuste(const QString& seccion, const QString& clave, const QString& valor)
    {
        Funciones::EscribirIni(Sesion::gRutaIni, seccion, clave, valor);
    }

    // The pages as the user would see them, for a look (MV_SCREENSHOT_DIR).
    static void guardar(const print::Recorder& r, const QString& nombre)
    {
        const QString carpeta = qEnvironmentVariable("MV_SCREENSHOT_DIR");
        if (carpeta.isEmpty())
            return;
        QDir().mkpath(carpeta);
        print::ImageSurface imagen(r.pageSize(), 100);
        // The recorder holds drawing steps, not pixels, so they are replayed on an image of the
        // same page size.
        r.replay(imagen);
        imagen.finish();
        imagen.save(QDir(carpeta).filePath(nombre));
    }

    ImpresionFacturas::Resultado imprimir(const QString& serie, int numero, print::JobCapture& captura)
    {
        const ImpresionFacturas::Resultado r = ImpresionFacturas::ImprimirFactura(serie, numero);
        // The count covers the whole life of the capture, so this helper works once per capture.
        // Tests that print several invoices into one call ImprimirFactura themselves.
        [&] { QCOMPARE(captura.count(), 1); }();
        return r;
    }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        fixturasimpresion::cargar();
        // A fixed list in place of the system's printers makes the tests independent of the
        // machine they run on.
        PrinterControl::FijarFuenteImpresoras([] { return QStringList{QStringLiteral("Laser"), QStringLiteral("Matricial")}; });
    }

    void init()
    {
        // The name comes from the test function, so all rows of a data-driven test share one file.
        // Removing it on the next line is what gives every row empty settings.
        Sesion::gRutaIni = dir.filePath(QStringLiteral("Vexa-%1.ini").arg(QString::fromLatin1(QTest::currentTestFunction())));
        QFile::remove(Sesion::gRutaIni);
        PrinterControl::FijarImpresoraActual(QStringLiteral("Laser"));
        // Paper sizes are remembered outside this class; the last test expects none for "Laser",
        // whatever ran before it.
        PrinterControl::OlvidarPapeles();
        mensajes.clear();
        // Also replaces any format a test has registered itself. One such format holds references
        // to local variables of its test and must not be called after that test has ended.
        FormasDirectas::Registrar();
    }

    void format6PrintsTheFrameOfItsForm()
    {
        ajuste(QStringLiteral("FAC"), QStringLiteral("FX"), QStringLiteral("1,5"));   // commas dropped: 15 cm
        ajuste(QStringLiteral("FAC"), QStringLiteral("FY"), QStringLiteral("-0.3"));
        print::JobCapture captura;
        const auto res = imprimir(QStringLiteral("F6"), 1, captura);
        QVERIFY(res.impresa);
        QCOMPARE(res.lineas, 2);
        QCOMPARE(res.capacidad, 28);
        const print::Recorder& r = captura.last();
        guardar(r, QStringLiteral("formato6"));
        // The offsets as the form should read them, added to every position below: the number, at
        // (16, 2.3) on the form, is expected at (31, 2.0).
        const double fx = 15, fy = -0.3;

        const auto numero = texto(r, QStringLiteral("F6-1"));
        cerca(numero.pos, 16 + fx, 2.3 + fy, QStringLiteral("number"));
        QCOMPARE(numero.font, print::font(QStringLiteral("Draft 6cpi"), 10));
        const auto fecha = texto(r, QStringLiteral("Guatemala 5 De Marzo De 2024"));
        cerca(fecha.pos, 13 + fx, 3.5 + fy, QStringLiteral("date"));
        QCOMPARE(fecha.font, print::font(QStringLiteral("Draft 20cpi"), 10));
        cerca(texto(r, QStringLiteral("CODIGO: 00001")).pos, 0.4 + fx, 5.9 + fy, QStringLiteral("code"));
        cerca(texto(r, QStringLiteral("PB-341")).pos, 0.6 + fx, 7.8 + fy, QStringLiteral("order"));
        cerca(texto(r, QStringLiteral("CREDITO 30 DIAS")).pos, 4.2 + fx, 7.8 + fy, QStringLiteral("terms"));
        cerca(texto(r, QStringLiteral("Hora Operado: 10:20:30")).pos, 15.6 + fx, 7.4 + fy, QStringLiteral("made"));
        // Only the beginning is looked for, since the rest is the time of printing and differs on
        // each run.
        QVERIFY(r.findTextStartingWith(QStringLiteral("Hora Impreso: ")));
        cerca(texto(r, QStringLiteral("DIRECCION DE ENTREGA: BODEGA 4, KM 15 CARRETERA AL PACIFICO")).pos, 1 + fx, 20 + fy,
              QStringLiteral("delivery"));
        cerca(texto(r, QStringLiteral("INSTRUCCIONES: LLAMAR ANTES DE ENTREGAR")).pos, 1 + fx, 20.5 + fy, QStringLiteral("notes"));

        // Broken down: 2 boxes of 12 at 120.00 are 24.00 units at 10.0000.
        cerca(texto(r, QStringLiteral("         24.00")).pos, 1 + fx, 9.1 + fy, QStringLiteral("units"));
        cerca(texto(r, QStringLiteral("Q.        10.0000")).pos, 14.8 + fx, 9.1 + fy, QStringLiteral("unit price"));
        cerca(texto(r, QStringLiteral("DETERGENTE EN POLVO LIMPIEZA")).pos, 6 + fx, 9.1 + fy, QStringLiteral("description and type"));
        cerca(texto(r, QStringLiteral("KG")).pos, 3 + fx, 9.1 + fy, QStringLiteral("base unit"));
        // Breaking a line down must not change its amount: 2 x 120.00 and 24 x 10.0000 are both
        // 240.00.
        cerca(texto(r, QStringLiteral("Q.       240.00")).pos, 17.9 + fx, 9.1 + fy, QStringLiteral("amount"));
        // One step of 0.4 cm below the first line. Unit prices have four decimals, amounts two.
        cerca(texto(r, QStringLiteral("Q.       960.5000")).pos, 14.8 + fx, 9.5 + fy, QStringLiteral("second line"));

        cerca(texto(r, QStringLiteral("UN MIL DOSCIENTOS CON 50/100 QUETZALES")).pos, 1 + fx, 22.7 + fy, QStringLiteral("words"));
        cerca(texto(r, QStringLiteral("TOTAL...: ")).pos, 16 + fx, 22.7 + fy, QStringLiteral("total label"));
        // The sum of both lines: 240.00 + 960.50.
        cerca(texto(r, QStringLiteral("Q.     1,200.50")).pos, 17.9 + fx, 22.7 + fy, QStringLiteral("total"));
        QVERIFY(r.finished());
        QCOMPARE(r.pageCount(), 1);
    }

    void aLineWithoutFactorPrintsUnbroken()
    {
        print::DirectForm forma;
        print::JobCapture captura;
        // Calls the printing function directly, without the dispatcher, so that the lambda can
        // supply the invoice rows from a test procedure.
        const auto res = print::direct::printInvoice(forma, FormasDirectas::Formato6().layout, Sesion::gRutaIni, QStringLiteral("F6"), 0, [] {
            db::RecordSet rs;
            Funciones::Consultar(db::Statement::procedure(QStringLiteral("test_factura_sin_factor")), rs);
            return rs;
        });
        QVERIFY(res.printed());
        const print::Recorder& r = captura.last();
        // The first line is broken down; the second, without a factor, as a plain line.
        QVERIFY(r.findText(QStringLiteral("         24.00")));
        // No offsets are set here, so x and y are those of the layout; 9.5 is the second line's
        // row, 9.1 + 0.4.
        cerca(texto(r, QStringLiteral("1.00")).pos, 1, 9.5, QStringLiteral("plain quantity"));
        // A plain line has columns of its own: the description starts at 5 and not 6, and the
        // price below at 15.6 and not 14.8, with two decimals.
        cerca(texto(r, QStringLiteral("ACEITE VEGETAL BOTELLA 1 LT")).pos, 5, 9.5, QStringLiteral("plain description"));
        cerca(texto(r, QStringLiteral("Q.       960.50")).pos, 15.6, 9.5, QStringLiteral("plain price"));
        // Texts are matched whole, so the LT inside the description does not count. This checks
        // that no base unit is written in a column by itself.
        QVERIFY(!r.findText(QStringLiteral("LT")));
    }

    // Each layout at its first line, its step and its footer row (FX, FY empty: positions as given).
    void eachFormatPlacesItsLinesAndFooter_data()
    {
        QTest::addColumn<QString>("serie");
        QTest::addColumn<QPointF>("numero");
        QTest::addColumn<QString>("cantidad1");   // quantity of line 1 as written
        QTest::addColumn<QString>("cantidad2");
        QTest::addColumn<double>("xCantidad");
        QTest::addColumn<double>("primera");
        QTest::addColumn<double>("paso");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QPointF>("enTotal");
        QTest::addColumn<QString>("palabras");   // empty: the layout writes none
        QTest::addColumn<int>("capacidad");
        // The leading blanks belong to the text that is looked up, so these values check the
        // padding of the amounts as well.
        const QString q1 = QStringLiteral("2.00"), q2 = QStringLiteral("3.00"), t = QStringLiteral("      260.00");
        // The part shared by the layouts that write the total in words; each row adds its own
        // currency ending, or none.
        const QString w = QStringLiteral("DOSCIENTOS SESENTA CON 00/100");
        QTest::newRow("2") << "F2" << QPointF(13.5, 1.5) << q1 << q2 << 0.6 << 9.1 << 0.85 << t << QPointF(15.5, 18.3) << w << 11;
        QTest::newRow("3") << "F3" << QPointF(15.5, 1.3) << q1 << q2 << 0.1 << 8.2 << 0.7 << "$       260.00" << QPointF(15.4, 18.3)
                           << w + " DOLARES" << 15;
        QTest::newRow("4") << "F4" << QPointF(16, 1.9) << q1 << q2 << 1.0 << 9.1 << 0.4 << "$       260.00" << QPointF(17.9, 22.7)
                           << w + " DOLARES" << 34;
        QTest::newRow("5") << "F5" << QPointF(10, 1.3) << q1 << q2 << 1.0 << 7.2 << 0.4 << t << QPointF(13.5, 16.2) << w << 20;
        QTest::newRow("23") << "F23" << QPointF(11, 1.3) << q1 << q2 << 1.0 << 5.7 << 0.4 << t << QPointF(13.5, 16.7) << w << 25;
        QTest::newRow("7") << "F7" << QPointF(15.5, 1.65) << q1 << q2 << 1.0 << 5.9 << 0.5 << t << QPointF(17, 10.5) << w << 10;
        QTest::newRow("13") << "F13" << QPointF(15.5, 1.65) << q1 << q2 << 1.0 << 5.9 << 0.5 << t << QPointF(16.8, 12) << w << 13;
        QTest::newRow("29") << "F29" << QPointF(11, 2) << q1 << q2 << 1.5 << 7.7 << 0.4 << "Q.     260.00" << QPointF(18.1, 25)
                            << w + " QUETZALES." << 39;
        QTest::newRow("30") << "F30" << QPointF(11, 1.5) << q1 << q2 << 1.5 << 7.2 << 0.4 << t << QPointF(18.1, 13.7)
                            << w + " QUETZALES." << 17;
        QTest::newRow("31") << "F31" << QPointF(11, 2) << q1 << q2 << 1.5 << 7.7 << 0.4 << "$.     260.00" << QPointF(17.8, 24)
                            << w + " DOLARES DE ESTADOS UNIDOS." << 41;
        QTest::newRow("32") << "F32" << QPointF(11, 2) << q1 << q2 << 1.5 << 7.7 << 0.4 << "Q.     260.00" << QPointF(17.8, 24)
                            << w + " QUETZALES." << 41;
        QTest::newRow("16") << "F16" << QPointF(16, 2) << q1 << q2 << 1.0 << 5.7 << 0.4 << t << QPointF(18, 11.5) << QString() << 15;
        // The step of 0.8 covers both rows of a line, 0.4 each. The twelfth line ends with its
        // second row at 14.6; that of a thirteenth would be at 15.4, past the total at 15.3.
        QTest::newRow("25: two rows a line") << "F25" << QPointF(4.5, 1) << q1 << q2 << 0.2 << 5.4 << 0.8 << t << QPointF(15, 15.3) << w << 12;
        // Its quantities and total differ from the other rows because they are taken from the
        // order, and the quantities are padded.
        QTest::newRow("110: the order's lines") << "F110" << QPointF(16.5, 2.5) << "        2.00" << "        1.00" << 0.5 << 6.1 << 0.55
                                                << "       48.00" << QPointF(18, 11.7) << QString() << 11;
    }

    void eachFormatPlacesItsLinesAndFooter()
    {
        QFETCH(QString, serie);
        QFETCH(QPointF, numero);
        QFETCH(QString, cantidad1);
        QFETCH(QString, cantidad2);
        QFETCH(double, xCantidad);
        QFETCH(double, primera);
        QFETCH(double, paso);
        QFETCH(QString, total);
        QFETCH(QPointF, enTotal);
        QFETCH(QString, palabras);
        QFETCH(int, capacidad);
        print::JobCapture captura;
        const auto res = imprimir(serie, 1, captura);
        QVERIFY(res.impresa);
        QCOMPARE(res.capacidad, capacidad);
        const print::Recorder& r = captura.last();
        // Drops the F of the series: F25 is saved as formato25.
        guardar(r, QStringLiteral("formato%1").arg(serie.mid(1)));

        cerca(texto(r, serie + QStringLiteral("-1")).pos, numero.x(), numero.y(), QStringLiteral("number"));
        cerca(texto(r, cantidad1).pos, xCantidad, primera, QStringLiteral("line 1"));
        cerca(texto(r, cantidad2).pos, xCantidad, primera + paso, QStringLiteral("line 2"));
        const auto t = texto(r, total);
        cerca(t.pos, enTotal.x(), enTotal.y(), QStringLiteral("total"));
        // With no words expected, a search by beginning also catches them with any currency
        // ending.
        if (palabras.isEmpty())
            QVERIFY(!r.findTextStartingWith(QStringLiteral("DOSCIENTOS")));
        else
            QVERIFY2(r.findText(palabras), qPrintable(r.textLines().join(QLatin1Char('|'))));
        // The year as four plain digits, never "2,024".
        QVERIFY(!r.textLines().join(QLatin1Char('|')).contains(QStringLiteral("2,024")));
    }

    void formats7And25WriteTheTotalTwice_data()
    {
        QTest::addColumn<QString>("serie");
        QTest::addColumn<QList<double>>("alturas");
        QTest::newRow("7") << "F7" << QList<double>{10.5, 12.4};
        QTest::newRow("25") << "F25" << QList<double>{15.3, 17};
    }

    void formats7And25WriteTheTotalTwice()
    {
        QFETCH(QString, serie);
        QFETCH(QList<double>, alturas);
        print::JobCapture captura;
        imprimir(serie, 1, captura);
        QList<double> vistas;
        // A search by text would give a single item, so all items are walked. The order of the
        // heights is checked too, and rounding to a millimetre removes what converting from print
        // units adds.
        for (const auto& item : captura.last().texts())
            if (item.text == QLatin1String("      260.00"))
                vistas << std::round(print::toCm(item.pos.y()) * 10) / 10;
        QCOMPARE(vistas, alturas);
    }

    void format28WritesTheLinesBeforeTaxAndTheTotalWithIt()
    {
        print::JobCapture captura;
        imprimir(QStringLiteral("F28"), 1, captura);
        const print::Recorder& r = captura.last();
        // The total includes the tax, although the lines below are written without it.
        cerca(texto(r, QStringLiteral("$.     112.00")).pos, 17.8, 25, QStringLiteral("total"));
        cerca(texto(r, QStringLiteral("CIENTO DOCE CON 00/100 DOLARES DE ESTADOS UNIDOS.")).pos, 4, 25, QStringLiteral("words"));
        // Each line before tax: 56.00 - 6.00, and its unit price 28.00 - 3.00.
        cerca(texto(r, QStringLiteral("$.      50.00")).pos, 17.8, 7.7, QStringLiteral("line amount"));
        // Two units at 25.0000 make the 50.00 of the line amount, so both columns leave the tax
        // out.
        cerca(texto(r, QStringLiteral("$.    25.0000")).pos, 15.4, 7.7, QStringLiteral("unit price"));
        cerca(texto(r, QStringLiteral("A001  DETERGENTE EN POLVO  BOLSA 1 KG")).pos, 3.3, 7.7, QStringLiteral("description"));
        cerca(texto(r, QStringLiteral("00001 - COMERCIAL LA ESTRELLA, S.A.")).pos, 3, 5, QStringLiteral("customer"));
        cerca(texto(r, QStringLiteral("5 de Marzo de 2024")).pos, 16, 4.2, QStringLiteral("date"));
    }

    void format25PutsEachLineOnTwoRows()
    {
        print::JobCapture captura;
        imprimir(QStringLiteral("F25"), 1, captura);
        const print::Recorder& r = captura.last();
        // Two entries for each line: line k has its first row at index 2k and its second at 2k +
        // 1. The third line is thus at 7.0 and 7.4.
        const double filas[] = {5.4, 5.8, 6.2, 6.6, 7.0, 7.4};
        // The three quantities differ, so each search can find one line only.
        const QString primeras[] = {QStringLiteral("2.00"), QStringLiteral("3.00"), QStringLiteral("1.00")};
        const QString segundas[] = {QStringLiteral("BOLSA 1 KG"), QStringLiteral("BOTELLA 1 LT"), QStringLiteral("CAJA 12 X 1 KG")};
        for (int k = 0; k < 3; ++k) {
            cerca(texto(r, primeras[k]).pos, 0.2, filas[2 * k], QStringLiteral("first row"));
            cerca(texto(r, segundas[k]).pos, 3, filas[2 * k + 1], QStringLiteral("second row"));
        }
        // The unit price belongs to the second row, beside the packing, and not to the row of the
        // quantity.
        cerca(texto(r, QStringLiteral("    170.0000")).pos, 11, 7.4, QStringLiteral("last unit price"));
    }

    // B: offsets from [FAC], printer from the series; C: both from the series.
    void schemesBAndCReadTheirSections_data()
    {
        QTest::addColumn<QString>("serie");
        QTest::addColumn<double>("dx");
        QTest::newRow("B (28)") << "F28" << 1.0;
        QTest::newRow("C (16)") << "F16" << 2.0;
        QTest::newRow("C (110)") << "F110" << 2.0;
        QTest::newRow("A (2) ignores the series' printer") << "F2" << 1.0;
    }

    void schemesBAndCReadTheirSections()
    {
        QFETCH(QString, serie);
        QFETCH(double, dx);
        // Each setting is written in both sections with different values, so the result shows
        // which section was read: 1 or 2 cm, "Laser" or "Matricial".
        ajuste(QStringLiteral("FAC"), QStringLiteral("FX"), QStringLiteral("1"));
        ajuste(QStringLiteral("FAC"), QStringLiteral("PRNFACTURAS"), QStringLiteral("Laser"));
        ajuste(serie, QStringLiteral("FX"), QStringLiteral("2"));
        ajuste(serie, QStringLiteral("PRNFACTURAS"), QStringLiteral("Matricial"));
        print::JobCapture captura;
        imprimir(serie, 1, captura);
        const bool porSerie = serie != QLatin1String("F2");
        QCOMPARE(captura.jobs().front().request.printer, porSerie ? QStringLiteral("Matricial") : QStringLiteral("Laser"));
        const auto n = texto(captura.last(), serie + QStringLiteral("-1"));
        // The expected x is the offset plus the layout's own position of the number: 1 + 11 = 12
        // cm for F28, 2 + 16 = 18 cm for F16. The height is left out, as no FY is set.
        QVERIFY(std::abs(n.pos.x() - print::cm(dx + (serie == QLatin1String("F28") ? 11 : serie == QLatin1String("F16") ? 16
                                                                                       : serie == QLatin1String("F2") ? 13.5 : 16.5)))
                < 0.5);
        // The printer served this job only.
        QCOMPARE(PrinterControl::ImpresoraActual(), QStringLiteral("Laser"));
    }

    void termsFollowTheDaysOfCredit()
    {
        // One capture takes all the jobs of this test, and last() is the invoice printed just
        // before each check.
        print::JobCapture captura;
        ImpresionFacturas::ImprimirFactura(QStringLiteral("F2"), 3);   // cash
        QVERIFY(captura.last().findText(QStringLiteral("EFECTIVO")));
        ImpresionFacturas::ImprimirFactura(QStringLiteral("F3"), 1);   // 30 days: the days, never "XXX"
        cerca(texto(captura.last(), QStringLiteral("30 DIAS")).pos, 8.3, 7, QStringLiteral("days"));
        QVERIFY(!captura.last().findText(QStringLiteral("XXX")));
        ImpresionFacturas::ImprimirFactura(QStringLiteral("F4"), 1);
        cerca(texto(captura.last(), QStringLiteral("CREDITO 30 DIAS")).pos, 4.2, 7.8, QStringLiteral("terms"));
        ImpresionFacturas::ImprimirFactura(QStringLiteral("F16"), 1);   // credit terms at (5.2, 7.3), no cash terms
        cerca(texto(captura.last(), QStringLiteral("CREDITO 30 DIAS")).pos, 5.2, 7.3, QStringLiteral("credit terms"));
        ImpresionFacturas::ImprimirFactura(QStringLiteral("F5"), 1);
        cerca(texto(captura.last(), QStringLiteral("30 DIAS")).pos, 1.3, 16.8, QStringLiteral("terms"));
        // Type and brand where the article has them: family LIMPIEZA, brand BRILLO.
        cerca(texto(captura.last(), QStringLiteral("DETERGENTE EN POLVO LIMPIEZA BRILLO")).pos, 7.5, 7.2, QStringLiteral("type and brand"));
        // This format writes the packing in a column of its own, not at the end of the
        // description.
        cerca(texto(captura.last(), QStringLiteral("1 KG")).pos, 2.2, 7.2, QStringLiteral("packing"));
    }

    void aLongInvoicePrintsWholeAndIsHandedBack()
    {
        print::JobCapture captura;
        const auto res = imprimir(QStringLiteral("F2"), 2, captura);
        QVERIFY(res.impresa);
        QCOMPARE(res.lineas, 40);
        // The capacity is a count to report, not a limit: all 40 lines are printed, and the result
        // carries the notice for the caller to show.
        QCOMPARE(res.capacidad, 11);
        QVERIFY(res.excedida());
        QCOMPARE(res.avisoLineas(), QStringLiteral("La factura F2-2 tiene 40 lineas y la forma admite 11"));
        const print::Recorder& r = captura.last();
        cerca(texto(r, QStringLiteral("DETERGENTE EN POLVO LINEA 40 BOLSA 1 KG")).pos, 6.5, 9.1 + 39 * 0.85, QStringLiteral("line 40"));
        QCOMPARE(r.pageCount(), 1);
        QCOMPARE(mensajes.boxes.size(), 0);   // no question stops a run
    }

    void aLayoutFailingHalfWayPrintsNothingAndTheReprintPrints()
    {
        FormasDirectas::Forma rota = FormasDirectas::Formato6();
        // An extra footer entry that asks for a field the rows do not have. Footers come after the
        // lines, so the failure strikes when part of the form has already been drawn.
        rota.layout.totals.push_back({1, 25, [](const base::Decimal&, const print::direct::Row& r) { return r.field(QStringLiteral("NoExiste")).toVariant(); }});
        print::DirectForm forma;
        // Takes the place of format 6 under the same key. The lambda refers to forma and rota of
        // this function, so the registration must not outlive it.
        Impresion::RegistrarFormato({Impresion::Familia::Directa, 6}, [&](const Impresion::Llamada& l) {
            return FormasDirectas::Imprimir(forma, rota, l.serie, l.numero, l.argumento);
        });
        print::JobCapture captura;
        QVERIFY(!ImpresionFacturas::ImprimirFactura(QStringLiteral("F6"), 1).impresa);
        // The job was opened before the failure, so it is counted, but it ends as aborted and not
        // as finished.
        QCOMPARE(captura.count(), 1);
        QVERIFY(captura.last().aborted());
        QVERIFY(!captura.last().finished());
        // Beginning and end are checked separately because the cause of the failure stands between
        // them.
        QVERIFY(mensajes.lastText().startsWith(QStringLiteral("La factura F6-1 quedo grabada pero no se imprimio: ")));
        QVERIFY(mensajes.lastText().endsWith(QStringLiteral(". Reimprimala desde Consulta de Facturas")));

        // Brings back the working format 6; without this the reprint would fail in the same way.
        FormasDirectas::Registrar();
        QVERIFY(ImpresionFacturas::ImprimirFactura(QStringLiteral("F6"), 1).impresa);
        QCOMPARE(captura.count(), 2);
        QVERIFY(captura.last().finished());
    }

    // A workstation without a printer (the demo) gets every form as a PDF file.
    void formsGoToPdfFilesWhenAFolderIsNamed()
    {
        QTemporaryDir pdfs;
        // No capture is set up here, so the job takes the normal way to its target and finds the
        // folder in this variable.
        qputenv("MV_PRINT_PDF_DIR", pdfs.path().toUtf8());
        const bool impresa = ImpresionFacturas::ImprimirFactura(QStringLiteral("F6"), 1).impresa;
        // Cleared before the first check, since a failing one would leave the function with the
        // variable still set for later tests.
        qunsetenv("MV_PRINT_PDF_DIR");
        QVERIFY(impresa);
        const QFileInfoList archivos = QDir(pdfs.path()).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files);
        QCOMPARE(archivos.size(), 1);
        QVERIFY(archivos.first().size() > 1000);
        const QString carpeta = qEnvironmentVariable("MV_SCREENSHOT_DIR");
        // QFile::copy does not overwrite: a formato6.pdf from an earlier run stays as it is.
        if (!carpeta.isEmpty())
            QFile::copy(archivos.first().filePath(), QDir(carpeta).filePath(QStringLiteral("formato6.pdf")));
    }

    void anInvoiceThatDoesNotExistIsReported()
    {
        print::JobCapture captura;
        QVERIFY(!ImpresionFacturas::ImprimirFactura(QStringLiteral("F2"), 999).impresa);
        // Unlike a layout that fails half way, an invoice without lines is noticed before any job
        // is opened.
        QCOMPARE(captura.count(), 0);
        QCOMPARE(mensajes.lastText(), QStringLiteral("La factura F2-999 quedo grabada pero no se imprimio: la factura no tiene lineas. "
                                                     "Reimprimala desde Consulta de Facturas"));
    }

    void format110PrintsATextLineWithoutQuantity()
    {
        FormasDirectas::Forma f = FormasDirectas::Formato110();
        // Replaces just the source of the lines; the heading still comes from invoice F110-1.
        f.layout.lineRows = [](const print::direct::Row&) {
            db::RecordSet rs;
            Funciones::Consultar(db::Statement::procedure(QStringLiteral("test_lineas_gz")), rs);
            return rs;
        };
        print::DirectForm forma;
        print::JobCapture captura;
        // The changed form is passed in directly, so the registered format 110 stays as it was.
        const auto res = FormasDirectas::Imprimir(forma, f, QStringLiteral("F110"), 1, 0);
        QCOMPARE(res.lineas, 3);
        const print::Recorder& r = captura.last();
        cerca(texto(r, QStringLiteral("74012345000159")).pos, 3.25, 6.1, QStringLiteral("EAN cut to 14"));
        // 6.1 + 0.55: a line of text takes a full step like any other, which puts the third line
        // at 6.1 + 2 x 0.55 = 7.2.
        cerca(texto(r, QStringLiteral("ENTREGA PARCIAL")).pos, 5.2, 6.65, QStringLiteral("text line"));
        // The text line has no quantity or amount; the third line is a step lower still.
        cerca(texto(r, QStringLiteral("        3.00")).pos, 0.5, 7.2, QStringLiteral("third line"));
        cerca(texto(r, QStringLiteral("       54.00")).pos, 18, 7.2, QStringLiteral("third amount"));
        // The same invoice gives 48.00 with its usual lines, so the total follows the rows
        // supplied above. With 54.00 in the third line and nothing in the text line, 26.00 is left
        // for the first.
        cerca(texto(r, QStringLiteral("       80.00")).pos, 18, 11.7, QStringLiteral("total"));
        // No paper length was set: the printer's own paper.
        QVERIFY(!PrinterControl::PapelPersonalizado(QStringLiteral("Laser")));
    }
};

QTEST_MAIN(tst_FormasDirectas)
#include "tst_formasdirectas.moc"

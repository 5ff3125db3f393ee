/*
 * Prints fixture invoices into a capture instead of on paper and compares the recorded texts,
 * positions and fonts with fixed expectations in centimetres. Most tests go through imprimir(),
 * which runs the dispatcher and checks that one job was added, then look at the last recorder with
 * the EN macro. State is shared through globals: the ini path, the current printer, the remembered
 * papers and the message recorder, which init() sets again before each test row. A JobCapture has
 * to exist before printing starts, and any offsets have to be in the ini by then.
 */
#include "base/ini.h"
#include "base/globales.h"
#include "db/statement.h"
#include "platform/printercontrol.h"
#include "print/capture.h"
#include "print/devicefont.h"
#include "print/targets.h"
#include "print/units.h"
#include "printing/directas/formas.h"
#include "printing/impresionfacturas.h"
#include "shell/conexion.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"
#include "fixturasimpresion.h"

#include <QtTest>

// The direct layouts with a tax block and those printed from the order's lines, on the fixture invoices
// of the test company (series F<format>, invoice 1: three lines, 232.15 before tax, 27.85 of tax,
// 260.00; the F98 to F112 invoices print two order lines worth 48.00), through the invoicing dispatcher.
class tst_FormasRegionales : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // Holds the message boxes raised while printing. init() empties it, so a count or lastText()
    // speaks of the current row alone.
    testsupport::MessageRecorder mensajes;

    // Lists every recorded text with its position in cm to two decimals. It serves the failure
    // messages, where a shifted text is found more quickly by seeing where everything landed.
    static QString impreso(const print::Recorder& r)
    {
        QStringList t;
        for (const auto& i : r.texts())
            t << QStringLiteral("\"%1\"@(%2,%3)").arg(i.text).arg(print::toCm(i.pos.x()), 0, 'f', 2).arg(print::toCm(i.pos.y()), 0, 'f', 2);
        return t.join(QLatin1Char(' '));
    }

    // The text printed at (x, y) cm, wherever else it also stands.
    static bool en(const print::Recorder& r, const QString& texto, double x, double y)
    {
        // The text has to match whole, padding blanks included, so "2.00" does not match "
        // 2.00". The tolerance of 0.5 is in the recorder's own units, as print::cm() gives them,
        // not in centimetres; it absorbs rounding in the conversion.
        for (const auto& i : r.texts())
            if (i.text == texto && std::abs(i.pos.x() - print::cm(x)) < 0.5 && std::abs(i.pos.y() - print::cm(y)) < 0.5)
                return true;
        return false;
    }

// A macro and not a function, because QVERIFY2 returns from the function it stands in: the failing
// test stops there and reports the caller's own line. For the same reason it can only stand in
// functions that return void.
#define EN(r, texto, x, y)                                                                                                 \
    QVERIFY2(en(r, texto, x, y), qPrintable(QStringLiteral("\"%1\" not at (%2, %3): ").arg(texto).arg(x).arg(y) + impreso(r)))

    // Writes one setting to the ini of the running test. Call it before printing, and only after
    // init() has pointed Sesion::gRutaIni at the temporary folder.
    void ajuste(const QString& seccion, const QString& clave, const QString& valor)
    {
        Funciones::EscribirIni(Sesion::gRutaIni, seccion, clave, valor);
    }

    // Saves the page as an image when MV_SCREENSHOT_DIR names a folder, and does nothing
    // otherwise. It checks nothing itself, so a failed save does not fail the test.
    static void guardar(const print::Recorder& r, const QString& nombre)
    {
        const QString carpeta = qEnvironmentVariable("MV_SCREENSHOT_DIR");
        if (carpeta.isEmpty())
            return;
        QDir().mkpath(carpeta);
        print::ImageSurface imagen(r.pageSize(), 100);
        // The recorded page is drawn again on an image surface, so the picture shows the same job
        // that the checks read and nothing is printed twice.
        r.replay(imagen);
        imagen.finish();
        imagen.save(QDir(carpeta).filePath(nombre));
    }

    // Prints through the dispatcher and expects exactly one new job. The count is taken relative
    // to the start, so a test may print several invoices into one capture and read each with
    // last().
    ImpresionFacturas::Resultado imprimir(const QString& serie, int numero, print::JobCapture& captura)
    {
        const int antes = captura.count();
        const ImpresionFacturas::Resultado r = ImpresionFacturas::ImprimirFactura(serie, numero);
        // QCOMPARE leaves its function with a bare return, which would not compile in one that
        // returns a value, hence the lambda. A mismatch is recorded as a failure but only ends the
        // lambda: the calling test still goes on.
        [&] { QCOMPARE(captura.count(), antes + 1); }();
        return r;
    }

private slots:
    // Runs once, before all tests: the tables are shared by every row, while the settings are
    // renewed in init().
    void initTestCase()
    {
        testsupport::freshDatabase();
        fixturasimpresion::cargar();
        fixturasimpresion::cargar(QStringLiteral("390_formas.sql"));
        // A fixed list of two printers takes the place of the machine's own, so the results do not
        // depend on what is installed. "Laser", chosen in init(), has to stay in this list.
        PrinterControl::FijarFuenteImpresoras([] { return QStringList{QStringLiteral("Laser"), QStringLiteral("Matricial")}; });
    }

    // Qt calls this before each test function and again before each data row, so no row inherits
    // settings, papers or messages from the one before.
    void init()
    {
        Sesion::gRutaIni = dir.filePath(QStringLiteral("Vexa-%1.ini").arg(QString::fromLatin1(QTest::currentTestFunction())));
        // The rows of one test function share the same ini name. Without the removal, the FX and
        // FY written by one offsets row would still apply in the next.
        QFile::remove(Sesion::gRutaIni);
        PrinterControl::FijarImpresoraActual(QStringLiteral("Laser"));
        // format98IsTheSameFromEveryCaller expects no custom paper after its first print, which
        // holds only if papers set by earlier tests are forgotten.
        PrinterControl::OlvidarPapeles();
        mensajes.clear();
        FormasDirectas::Registrar();
    }

    // Each format at its number, first and second line, total and words (offsets empty).
    void eachFormatPlacesItsPage_data()
    {
        // The columns are fetched by name and type in the test, and each row has to supply its
        // values in this order. Positions are in cm.
        QTest::addColumn<QString>("serie");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QPointF>("enNumero");
        QTest::addColumn<QString>("cantidad");   // the first line's quantity as written
        QTest::addColumn<QPointF>("primera");
        // The distance in cm from one invoice line down to the next.
        QTest::addColumn<double>("paso");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QPointF>("enTotal");
        QTest::addColumn<QString>("palabras");
        // The capacity that the dispatcher reports in its result for this format.
        QTest::addColumn<int>("capacidad");
        // The same quantity in the three ways the layouts write it: bare, or padded on the left to
        // 14 or 12 characters. As en() compares whole texts, the width is part of what is tested.
        const QString q = QStringLiteral("2.00"), q14 = QStringLiteral("          2.00"), q12 = QStringLiteral("        2.00");
        const QString w = QStringLiteral("DOSCIENTOS SESENTA CON 00/100");
        const QString w48 = QStringLiteral("CUARENTA Y OCHO CON 00/100 QUETZALES.");
        // Amounts are padded to 12 characters. The currency sign and its blanks are put in front
        // in each row, because they differ between formats.
        const QString t = QStringLiteral("      260.00");
        QTest::newRow("8") << "F8" << "F8-1" << QPointF(0.5, 3.5) << q << QPointF(0.3, 8.7) << 0.5 << t << QPointF(17.53, 22) << w << 22;
        QTest::newRow("9") << "F9" << "F9-1" << QPointF(14, 1.5) << q << QPointF(0.1, 8.2) << 0.85 << "Lps." + t << QPointF(15.6, 20.02)
                           << w + " Lps." << 12;
        QTest::newRow("10") << "F10" << "F10-1" << QPointF(14, 1.5) << q << QPointF(0.1, 8.2) << 0.85 << "$." + t << QPointF(15.6, 20.02)
                            << w + " DOLARES" << 12;
        QTest::newRow("11") << "F11" << "F11-1" << QPointF(2.5, 3.75) << q14 << QPointF(1, 9.1) << 0.4 << "Lps. " + t << QPointF(17.6, 22.8)
                            << w + " LEMPIRAS" << 28;
        QTest::newRow("12") << "F12" << "F12-1" << QPointF(2.5, 6) << q14 << QPointF(1, 9.1) << 0.4 << "$. " + t << QPointF(17.6, 22.8)
                            << w + " DOLARES" << 28;
        QTest::newRow("14") << "F14" << "F14-1" << QPointF(16, 2.3) << q << QPointF(1, 9.1) << 0.4 << "\u00a2.   " + t << QPointF(17.1, 22.8)
                            << w + " COLONES" << 28;
        QTest::newRow("17") << "F17" << "F17-1" << QPointF(16, 2.3) << q << QPointF(1, 9.1) << 0.4 << "$.   " + t << QPointF(17.1, 22.8)
                            << w + " DOLARES" << 28;
        QTest::newRow("15") << "F15" << "F15-1" << QPointF(0.5, 3.5) << q << QPointF(0.3, 8.2) << 0.4 << t << QPointF(17.5, 15.5) << w << 13;
        QTest::newRow("19") << "F19" << "F19-1" << QPointF(7.7, 4) << q << QPointF(2, 8.1) << 0.4 << "C$. " + t << QPointF(17.6, 23.9)
                            << w + " CORDOVAS" << 36;
        QTest::newRow("20") << "F20" << "F20-1" << QPointF(16, 2.8) << q << QPointF(1, 10.5) << 0.4 << "C$. " + t << QPointF(17.5, 20.8)
                            << w + " CORDOVAS" << 24;
        QTest::newRow("21") << "F21" << "F21-1" << QPointF(16, 2.8) << q << QPointF(1.3, 9.8) << 0.4 << "$. " + t << QPointF(17.2, 19.8)
                            << w + " DOLARES DE ESTADOS UNIDOS" << 23;
        QTest::newRow("26") << "F26" << "F26-1" << QPointF(16, 2.8) << q << QPointF(2, 9.5) << 0.4 << "C$. " + t << QPointF(17.5, 20.3)
                            << w + " CORDOVAS" << 25;
        QTest::newRow("22") << "F22" << "F22-1" << QPointF(16, 2.8) << q << QPointF(1, 9.8) << 0.4 << "Q. " + t << QPointF(17.9, 22.7)
                            << w + " QUETZALES" << 26;
        // The only row whose number is printed without the series: "1" and not "F35-1".
        QTest::newRow("35") << "F35" << "1" << QPointF(17, 2.2) << q14 << QPointF(1, 5) << 0.3 << "Lps.  " + t << QPointF(17.4, 8.9)
                            << w + " LEMPIRAS" << 11;
        QTest::newRow("36") << "F36" << "F36-1" << QPointF(5.5, 3.4) << q14 << QPointF(0.75, 8.7) << 0.4 << t << QPointF(17.9, 23) << w << 26;
        // From here on the rows are the ones printed from the order's lines: their total is 48.00,
        // their quantities are 12 wide, and the amount in words ends with a full stop.
        QTest::newRow("98") << "F98" << "F98-1" << QPointF(9.5, 2.75) << q12 << QPointF(2.5, 6) << 0.4 << "       48.00" << QPointF(16.3, 16.9)
                            << w48 << 26;
        QTest::newRow("99") << "F99" << "F99-1" << QPointF(1, 2.3) << q12 << QPointF(2.75, 6) << 0.4 << "       48.00" << QPointF(16.3, 16.6)
                            << w48 << 26;
        QTest::newRow("100") << "F100" << "F100-1" << QPointF(9, 2.75) << q12 << QPointF(3.1, 6) << 0.4 << "       48.00"
                             << QPointF(16.3, 16.1) << w48 << 24;
        QTest::newRow("112") << "F112" << "F112-1" << QPointF(9, 2.75) << q12 << QPointF(3.1, 6) << 0.4 << "       48.00"
                             << QPointF(16.3, 15.7) << w48 << 23;
    }

    void eachFormatPlacesItsPage()
    {
        QFETCH(QString, serie);
        QFETCH(QString, numero);
        QFETCH(QPointF, enNumero);
        QFETCH(QString, cantidad);
        QFETCH(QPointF, primera);
        QFETCH(double, paso);
        QFETCH(QString, total);
        QFETCH(QPointF, enTotal);
        QFETCH(QString, palabras);
        QFETCH(int, capacidad);
        // Has to be created before imprimir(), which reads its count before printing.
        print::JobCapture captura;
        const auto res = imprimir(serie, 1, captura);
        QVERIFY(res.impresa);
        QCOMPARE(res.capacidad, capacidad);
        // The layouts printed from the order's lines are announced first.
        const bool delPedido = QStringList{"F98", "F99", "F100", "F112"}.contains(serie);
        QCOMPARE(mensajes.boxes.size(), delPedido ? 1 : 0);
        const print::Recorder& r = captura.last();
        // Saved before the page is checked, so that a picture is there to look at when one of the
        // checks below fails.
        guardar(r, QStringLiteral("formato%1").arg(serie.mid(1)));
        QVERIFY(r.finished());
        QCOMPARE(r.pageCount(), 1);

        EN(r, numero, enNumero.x(), enNumero.y());
        // Reached only when the number was found, since EN returns from the test otherwise;
        // findText() therefore has an item to give here.
        QCOMPARE(r.findText(numero)->font, print::font(delPedido ? QStringLiteral("Sans Serif 6cpi") : QStringLiteral("Draft 6cpi"), 10));
        EN(r, cantidad, primera.x(), primera.y());
        // The second line, one step lower, in the same column.
        const QString segunda = QString(cantidad).replace(QLatin1String("2.00"), delPedido ? QStringLiteral("1.00") : QStringLiteral("3.00"));
        // For F9 this is 8.2 + 0.85 = 9.05 cm.
        EN(r, segunda, primera.x(), primera.y() + paso);
        EN(r, total, enTotal.x(), enTotal.y());
        // The amount in words is looked for anywhere on the page, as the table holds no position
        // for it.
        QVERIFY2(r.findText(palabras), qPrintable(impreso(r)));
        // A year has to be printed as 2024; "2,024" would mean that it went through the number
        // format with a thousands separator.
        QVERIFY(!r.textLines().join(QLatin1Char('|')).contains(QStringLiteral("2,024")));
    }

    // Invoice 2 of F11 has the figures 150.00 + 18.00 = 168.00. The three rows of the block stand
    // 0.4 cm apart, with labels at 16 and amounts at 17.6.
    void format11AddsItsTaxBlock()
    {
        print::JobCapture captura;
        imprimir(QStringLiteral("F11"), 2, captura);
        const print::Recorder& r = captura.last();
        EN(r, QStringLiteral("SUB TOTAL: "), 16, 22);
        EN(r, QStringLiteral("Lps.       150.00"), 17.6, 22);
        EN(r, QStringLiteral("I.S.V...: "), 16, 22.4);
        EN(r, QStringLiteral("Lps.        18.00"), 17.6, 22.4);
        EN(r, QStringLiteral("TOTAL....: "), 16, 22.8);
        EN(r, QStringLiteral("Lps.       168.00"), 17.6, 22.8);
        EN(r, QStringLiteral("CIENTO SESENTA Y OCHO CON 00/100 LEMPIRAS"), 1, 22.7);
        // Unit prices before tax, four decimals, in 14.
        EN(r, QStringLiteral("Lps.       100.0000"), 14.8, 9.1);
        EN(r, QStringLiteral("          5 De Marzo De 2024"), 13, 3.5);
        QVERIFY(!r.findTextStartingWith(QStringLiteral("****")));
    }

    // The two rows lie on either side of the rule. With 1,000.00 the tax is 130.00, a thirteenth
    // of it is 10.00, and the total is 1,000.00 + 130.00 - 10.00 = 1,120.00. With exactly 100.00
    // nothing is withheld, so the total is 100.00 + 13.00 = 113.00.
    void format8WithholdsAThirteenthOfTheTax_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("subtotal");
        QTest::addColumn<QString>("retenido");
        QTest::addColumn<QString>("total");
        QTest::newRow("1,000.00 withholds") << 2 << "    1,000.00" << "       10.00" << "    1,120.00";
        QTest::newRow("100.00 exactly does not") << 3 << "      100.00" << "        0.00" << "      113.00";
    }

    void format8WithholdsAThirteenthOfTheTax()
    {
        QFETCH(int, numero);
        QFETCH(QString, subtotal);
        QFETCH(QString, retenido);
        QFETCH(QString, total);
        print::JobCapture captura;
        imprimir(QStringLiteral("F8"), numero, captura);
        const print::Recorder& r = captura.last();
        // Subtotal, withheld amount and total share one column, so only the height tells which
        // figure is which.
        EN(r, subtotal, 17.53, 19.5);
        EN(r, retenido, 17.53, 21);
        EN(r, total, 17.53, 22);
        EN(r, QStringLiteral("FABRICA DE JABONES"), 11.2, 5.45);
        EN(r, QStringLiteral("2250-1199"), 16.4, 5.45);
    }

    // The description breaks at a blank, which stays at the end of the first row, and the rest
    // goes 0.4 lower in the same column. The invoice line thus takes two rows, and what follows
    // has to move down by both.
    void format19WrapsALongDescription()
    {
        print::JobCapture captura;
        imprimir(QStringLiteral("F19"), 2, captura);
        const print::Recorder& r = captura.last();
        EN(r, QStringLiteral("ACEITE VEGETAL DE GIRASOL REFINADO EXTR "), 9, 8.1);
        EN(r, QStringLiteral("GARRAFON-5LT X 4 UND"), 9, 8.5);
        EN(r, QStringLiteral("C$.    100.0000"), 15.2, 8.1);
        // The next invoice line starts 0.8 below.
        EN(r, QStringLiteral("DETERGENTE EN POLVO BOLSA 1 KG"), 9, 8.9);
        EN(r, QStringLiteral("1.00"), 2, 8.9);
        // 30 days: the credit box.
        EN(r, QStringLiteral("X"), 3.5, 4.1);
        // The other box of the pair has to stay empty: finding the X in the credit box alone would
        // not rule out that both were marked.
        QVERIFY(!en(r, QStringLiteral("X"), 6.5, 4.1));
        EN(r, QStringLiteral(" 3 "), 15.6, 4.3);
    }

    // The limit is 45 characters. A text of exactly 45 stays in one row. Without a blank to break
    // at, 50 characters are cut into 45 and 5, so the loop still advances. In the last case the
    // second row is 44 letters plus its blank, which just fills the limit.
    void wrappingAlwaysEnds_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("filas");
        QTest::newRow("45 fits") << QString(45, QLatin1Char('A')) << QStringList{QString(45, QLatin1Char('A'))};
        QTest::newRow("no blank") << QString(50, QLatin1Char('B')) << QStringList{QString(45, QLatin1Char('B')), QStringLiteral("BBBBB")};
        QTest::newRow("three rows") << QStringLiteral("%1 %2 %3").arg(QString(40, 'C'), QString(44, 'D'), QStringLiteral("E"))
                                    << QStringList{QString(40, 'C') + " ", QString(44, 'D') + " ", QStringLiteral("E")};
    }

    void wrappingAlwaysEnds()
    {
        QFETCH(QString, texto);
        QFETCH(QStringList, filas);
        // The rows keep their trailing blanks, so joining them gives back the original text with
        // nothing lost.
        QCOMPARE(print::direct::wrapped(texto, 45), filas);
    }

    // How often each layout adds the offsets: the number, a header item and a line column.
    void offsetsLandAsEachFormAddsThem_data()
    {
        // A row's expected position is the one without offsets plus the offset times the number of
        // additions. The counts differ between forms, between items of one form and even between x
        // and y, so making them uniform would move pages printed with offsets that are not zero.
        QTest::addColumn<QString>("serie");
        QTest::addColumn<QString>("seccion");
        QTest::addColumn<QPointF>("offsets");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QPointF>("donde");
        // 14 + 2 x 0.3 = 14.6 across and 1.5 + 2 x 0.2 = 1.9 down.
        QTest::newRow("9 number twice") << "F9" << "FAC" << QPointF(0.3, 0.2) << "F9-1" << QPointF(14.6, 1.9);
        QTest::newRow("9 print time once") << "F9" << "FAC" << QPointF(0.3, 0.2) << "Hora Impreso: " << QPointF(11.3, 3.2);
        QTest::newRow("9 line twice") << "F9" << "FAC" << QPointF(0.3, 0.2) << "2.00" << QPointF(0.7, 8.6);
        // Here the offsets are read from the section named after the series, F11, and not from
        // FAC.
        QTest::newRow("11 from its series") << "F11" << "F11" << QPointF(0.2, 0) << "F11-1" << QPointF(2.7, 3.75);
        QTest::newRow("8 number once") << "F8" << "FAC" << QPointF(0.1, 0) << "F8-1" << QPointF(0.6, 3.5);
        QTest::newRow("8 name twice") << "F8" << "FAC" << QPointF(0.1, 0) << "COMERCIAL LA ESTRELLA, S.A." << QPointF(3.3, 5.45);
        QTest::newRow("19 number twice") << "F19" << "FAC" << QPointF(0.2, 0.1) << "F19-1" << QPointF(8.1, 4.2);
        // The two axes differ: 9 + 0.2 = 9.2 across, but 8.1 + 2 x 0.1 = 8.3 down.
        QTest::newRow("19 description x once") << "F19" << "FAC" << QPointF(0.2, 0.1) << "DETERGENTE EN POLVO BOLSA 1 KG" << QPointF(9.2, 8.3);
        QTest::newRow("19 quantity twice") << "F19" << "FAC" << QPointF(0.2, 0.1) << "2.00" << QPointF(2.4, 8.3);
        QTest::newRow("20 quantity once") << "F20" << "FAC" << QPointF(0.3, 0) << "2.00" << QPointF(1.3, 10.5);
        QTest::newRow("20 amount x twice") << "F20" << "FAC" << QPointF(0.3, 0) << "C$.        26.79" << QPointF(18.1, 10.5);
        QTest::newRow("36 number twice") << "F36" << "F36" << QPointF(0.2, 0.1) << "F36-1" << QPointF(5.9, 3.6);
        QTest::newRow("36 line twice") << "F36" << "F36" << QPointF(0.2, 0.1) << "          2.00" << QPointF(1.15, 8.9);
        QTest::newRow("98 number twice") << "F98" << "F98" << QPointF(0.5, 0.2) << "F98-1" << QPointF(10.5, 3.15);
        // 2.5 + 2 x 0.5 = 3.5 across, but 6 + 3 x 0.2 = 6.6 down.
        QTest::newRow("98 line three times down") << "F98" << "F98" << QPointF(0.5, 0.2) << "        2.00" << QPointF(3.5, 6.6);
    }

    void offsetsLandAsEachFormAddsThem()
    {
        QFETCH(QString, serie);
        QFETCH(QString, seccion);
        QFETCH(QPointF, offsets);
        QFETCH(QString, texto);
        QFETCH(QPointF, donde);
        // Both offsets are written before printing. QString::number() uses a decimal point
        // whatever the locale, so 0.3 is stored as "0.3".
        ajuste(seccion, QStringLiteral("FX"), QString::number(offsets.x()));
        ajuste(seccion, QStringLiteral("FY"), QString::number(offsets.y()));
        print::JobCapture captura;
        imprimir(serie, 1, captura);
        const print::Recorder& r = captura.last();
        // The print time follows its label in the same text and changes from run to run, so a text
        // ending in ": " is compared by its beginning only.
        if (texto.endsWith(QLatin1String(": ")))
            QVERIFY(std::any_of(r.texts().begin(), r.texts().end(), [&](const auto& i) {
                return i.text.startsWith(texto) && std::abs(i.pos.x() - print::cm(donde.x())) < 0.5
                       && std::abs(i.pos.y() - print::cm(donde.y())) < 0.5;
            }));
        else
            EN(r, texto, donde.x(), donde.y());
    }

    // Invoice 1 shows that the rate line is left out altogether, and invoice 2 that it appears.
    // Both go into one capture, so last() means a different invoice after the second print.
    void format14PrintsTheRateOnlyWhenThereIsOne()
    {
        print::JobCapture captura;
        imprimir(QStringLiteral("F14"), 1, captura);
        QVERIFY(!captura.last().findTextStartingWith(QStringLiteral("Tasa de Cambio")));
        imprimir(QStringLiteral("F14"), 2, captura);
        EN(captura.last(), QStringLiteral("Tasa de Cambio: 7.50"), 3.7, 20.7);
        EN(captura.last(), QStringLiteral("I.V......:"), 16, 22.4);
        // The unit price before tax (15.00 less 1.605 of tax) in 18 after "¢. ", the amount in 15 after "¢.".
        EN(captura.last(), QStringLiteral("\u00a2.            13.3950"), 14.3, 9.1);
        // Twice the unit price before tax: 2 x 13.395 = 26.79.
        EN(captura.last(), QStringLiteral("\u00a2.          26.79"), 17.1, 9.1);
    }

    // For price kind N the line amounts and the subtotal stand at 15.2 instead of 17.5, and a
    // further 25.46 is added: 232.15 + 27.85 + 25.46 = 285.46. Invoice 1 is the counterpart, with
    // its subtotal at 17.5.
    void format15MovesTheAmountsForPriceKindN()
    {
        print::JobCapture captura;
        imprimir(QStringLiteral("F15"), 2, captura);
        const print::Recorder& r = captura.last();
        EN(r, QStringLiteral("       26.79"), 15.2, 8.2);
        EN(r, QStringLiteral("      232.15"), 15.2, 13.3);
        EN(r, QStringLiteral("       25.46"), 17.5, 14.5);
        EN(r, QStringLiteral("      285.46"), 17.5, 15.1);
        EN(r, QStringLiteral("      285.46"), 17.5, 15.5);
        EN(r, QStringLiteral("|"), 13.7, 14.1);
        imprimir(QStringLiteral("F15"), 1, captura);
        EN(captura.last(), QStringLiteral("      232.15"), 17.5, 13.3);
        // The row at 15.1 carries the total only for kind N; here 260.00 must not show up there as
        // well.
        QVERIFY(!en(captura.last(), QStringLiteral("      260.00"), 17.5, 15.1));
    }

    // Kind N divides the sale, 150.00 not subject and 100.00 taxed. Otherwise the whole 232.15
    // goes to the taxed box. Boxes without a sale print 0.00 and are not left blank.
    void format36SplitsTheSalesIntoBoxes_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<QStringList>("cajas");   // not subject, taxed, exempt, zero
        QTest::newRow("price kind N") << 2 << QStringList{"      150.00", "      100.00", "        0.00", "        0.00"};
        QTest::newRow("other kinds") << 1 << QStringList{"        0.00", "      232.15", "        0.00", "        0.00"};
    }

    void format36SplitsTheSalesIntoBoxes()
    {
        QFETCH(int, numero);
        QFETCH(QStringList, cajas);
        print::JobCapture captura;
        imprimir(QStringLiteral("F36"), numero, captura);
        // The columns of the four boxes, in the same order as the values in cajas.
        const double xs[] = {2.5, 6.25, 10, 13.5};
        for (int k = 0; k < 4; ++k)
            EN(captura.last(), cajas.at(k), xs[k], 21.3);
        EN(captura.last(), QStringLiteral("5 de Marzo de 2024"), 14.5, 3.2);
        // Thirty days after the date checked above; the count crosses the end of March, which has
        // 31 days.
        EN(captura.last(), QStringLiteral("4 de Abril de 2024"), 11.4, 3.9);
    }

    // The line is printed before tax, 24 x 10.0000 = 240.00, while the words give the total with
    // tax, 240.00 + 28.80 = 268.80.
    void format35BreaksLinesDown()
    {
        print::JobCapture captura;
        imprimir(QStringLiteral("F35"), 2, captura);
        const print::Recorder& r = captura.last();
        EN(r, QStringLiteral("         24.00"), 1, 5);
        EN(r, QStringLiteral("Lps.        10.0000"), 14.6, 5);
        EN(r, QStringLiteral("Lps.        240.00"), 17.4, 5);
        EN(r, QStringLiteral("1234567-8     CODIGO: 00001"), 1.4, 2.3);
        EN(r, QStringLiteral("DOSCIENTOS SESENTA Y OCHO CON 80/100 LEMPIRAS"), 3.5, 9.5);
    }

    // The cash desk prints 98 with the series' paper length, the invoicing run with none: the same page.
    void format98IsTheSameFromEveryCaller()
    {
        print::JobCapture captura;
        // Called directly and not through imprimir(), as the number of jobs is checked once for
        // both prints further down.
        ImpresionFacturas::ImprimirFactura(QStringLiteral("F98"), 1);
        QCOMPARE(mensajes.lastText(), QStringLiteral("Se imprimira la factura No. \nF98-1"));
        // Has to be checked before the second print, which passes a length of 11 and so leaves a
        // custom paper set for this printer.
        QVERIFY(!PrinterControl::PapelPersonalizado(QStringLiteral("Laser")));
        print::DirectForm caja;
        FormasDirectas::Imprimir(caja, FormasDirectas::Formato98(), QStringLiteral("F98"), 1, 11);
        QVERIFY(PrinterControl::PapelPersonalizado(QStringLiteral("Laser")));
        QCOMPARE(captura.count(), 2);
        // Turns a page into a list of texts and unrounded positions, in printing order. Texts
        // starting with "Hora" are left out because the two prints may happen at different times.
        auto items = [](const print::Recorder& r) {
            QStringList t;
            for (const auto& i : r.texts())
                if (!i.text.startsWith(QLatin1String("Hora")))
                    t << QStringLiteral("%1@%2,%3").arg(i.text).arg(i.pos.x()).arg(i.pos.y());
            return t;
        };
        // Job 0 comes from the dispatcher and job 1 from the direct call. Texts, positions and
        // order all have to agree.
        QCOMPARE(items(*captura.jobs().at(1).recorder), items(*captura.jobs().at(0).recorder));
        const print::Recorder& r = captura.last();
        EN(r, QStringLiteral("Telefonos: 2233-4455"), 0.9, 4.7);
        EN(r, QStringLiteral("XXX"), 15, 4.25);
        EN(r, QStringLiteral("30"), 17, 4.25);
        EN(r, QStringLiteral("04-04-2024"), 0.9, 19.7);
        EN(r, QStringLiteral("factura1"), 15, 18.5);
    }

    // Uses the layout of format 99 with its source of lines replaced, so that a text line can
    // stand between two article lines without changing the invoice in the fixtures.
    void format99CutsTheCodeAndSkipsATextLine()
    {
        FormasDirectas::Forma f = FormasDirectas::Formato99();
        // The invoice row passed in is ignored: the stored procedure supplies the same lines
        // whatever is printed. Only the local f is changed.
        f.layout.lineRows = [](const print::direct::Row&) {
            db::RecordSet rs;
            Funciones::Consultar(db::Statement::procedure(QStringLiteral("test_lineas_gz")), rs);
            return rs;
        };
        print::DirectForm forma;
        print::JobCapture captura;
        // The text line counts as a line. It takes up a row of its own at 6.4, so the article
        // after it is expected at 6 + 2 x 0.4 = 6.8.
        QCOMPARE(FormasDirectas::Imprimir(forma, f, QStringLiteral("F99"), 1, 0).lineas, 3);
        const print::Recorder& r = captura.last();
        EN(r, QStringLiteral("74012345000159"), 1, 6);
        EN(r, QStringLiteral("ENTREGA PARCIAL"), 4.7, 6.4);
        EN(r, QStringLiteral("        3.00"), 2.75, 6.8);
        // The total follows the replaced lines: 80.00, where the invoice's own order lines give
        // 48.00.
        EN(r, QStringLiteral("       80.00"), 16.3, 16.6);
    }
};

// The class with Q_OBJECT is declared in a source file and not in a header, so the moc output has
// to be included below it; without that the program would not link.
QTEST_MAIN(tst_FormasRegionales)
#include "tst_formasregionales.moc"

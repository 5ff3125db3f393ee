/*
 * Prints the two receipts into an in-memory capture and compares the recorded lines, fonts,
 * printer and job count with literal values. The database, header texts, cashier and printer list
 * are set up once and shared by the tests, while the current printer is put back before each one
 * because a print can change it. A capture has to exist before the print it is to hold. The two
 * layout tests finish by replaying their recording into a PDF that can be looked at.
 */
#include "base/ini.h"
#include "base/globales.h"
#include "platform/printercontrol.h"
#include "print/capture.h"
#include "print/roll.h"
#include "print/targets.h"
#include "print/ticket.h"
#include "print/units.h"
#include "printing/formatos_ticket.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QtTest>

// The receipt tickets of formats 1 and 29 on the test company's invoices T1-7 and T29-1.
class tst_FormatosTicket : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    // Cuts out the lines from the one equal to from up to, but not including, the next one equal
    // to to. Both are matched as whole lines, spaces included, and both must be present.
    static QStringList detalle(const QStringList& lines, const QString& from, const QString& to)
    {
        const qsizetype a = lines.indexOf(from);
        // Starting at a + 1 passes over separators printed above the block, such as the one at
        // index 19 of format 1.
        const qsizetype b = lines.indexOf(to, a + 1);
        return lines.mid(a, b - a);
    }

    // Replays a finished recording, so nothing is printed or read from the database again. A
    // failed check here marks the test as failed but returns only from this helper, so callers use
    // it as their last step.
    static void lookAt(const print::Recorder& r, const QString& name, const QString& folder)
    {
        // The roll takes ownership of the PDF surface, so the file is completed through
        // roll.finish() and its size is read only after that.
        auto pdf = std::make_unique<print::PdfSurface>(QDir(folder).filePath(name));
        print::RollSurface roll(std::move(pdf), print::mm(80), print::mm(4));
        r.replay(roll);
        QVERIFY(roll.finish());
        QVERIFY(QFileInfo(QDir(folder).filePath(name)).size() > 1000);
    }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        // The leading spaces belong to the values and come out on the ticket as stored. Format 29
        // is given no Encabezado3, which its test expects as a blank line.
        testsupport::sql(QStringLiteral(
            "INSERT INTO parametros (parametro, valor) VALUES "
            "('Formato1Encabezado1', '      DISTRIBUIDORA LA ESTRELLA, S.A.'), ('Formato1Encabezado2', '      CED. JURIDICA 3-101-123456'), "
            "('Formato1Encabezado3', '      www.laestrella.example'), ('Formato1Encabezado4', '      TEL. 2222-3333'), "
            "('Formato1Encabezado5', '      SAN JOSE, AVENIDA 2'), ('Formato1Encabezado6', '      CALLES 5 Y 7'), "
            "('Formato29Encabezado1', '   DISTRIBUIDORA LA ESTRELLA'), ('Formato29Encabezado2', '   DE NICARAGUA, S.A.'), "
            "('Formato29Encabezado4', '   MANAGUA, KM 5 CARRETERA NORTE'), ('Formato29Encabezado5', '   DEL SEMAFORO 2 C. AL SUR'), "
            "('Formato29Encabezado6', '   TEL. 2250-0000'), ('Formato29Encabezado7', '   RUC J0310000000001')"));
        // The ini does not exist until the POS test writes it, so the tests before that one run
        // without a configured ticket printer.
        Sesion::gRutaIni = dir.filePath(QStringLiteral("Vexa.ini"));
        Sesion::gIdUsuario = QStringLiteral("caja1");
        // A fixed list replaces the machine's own printers, so a name matches or fails to match
        // the same way everywhere.
        PrinterControl::FijarFuenteImpresoras([] { return QStringList{QStringLiteral("Oficina"), QStringLiteral("TM-T88")}; });
    }

    // A ticket sent to a POS printer leaves that printer current, which would otherwise carry over
    // into the next test.
    void init() { PrinterControl::FijarImpresoraActual(QStringLiteral("Oficina")); }

    void formato1PrintsThePartsLines()
    {
        print::JobCapture capture;
        QVERIFY(FormatosFacturas::ImprimirFormato1(QStringLiteral("T1"), 7));
        QCOMPARE(capture.count(), 1);
        const print::Recorder& r = capture.last();
        const QStringList lines = r.textLines();

        // Blank lines are recorded as one space, not as empty text. The extra parentheses keep the
        // commas of the braced list from being read as macro arguments.
        QCOMPARE(lines.mid(0, 8), (QStringList{"      DISTRIBUIDORA LA ESTRELLA, S.A.", "      CED. JURIDICA 3-101-123456",
                                               "      www.laestrella.example", "      TEL. 2222-3333", "      SAN JOSE, AVENIDA 2",
                                               "      CALLES 5 Y 7", " ", " "}));
        QCOMPARE(lines.at(8), QStringLiteral("Nit Cliente: 1234567-8"));
        QCOMPARE(lines.at(9), QStringLiteral("Nombre: COMERCIAL LA ESTRELLA, S.A."));
        QCOMPARE(lines.at(10), QStringLiteral("Direccion: 5 AVENIDA 10-20 ZONA 1, GUATEMALA"));
        // The server's time of printing, not the invoice's date.
        QVERIFY(QRegularExpression(QStringLiteral("^Fecha: \\d\\d-[a-z]{3}-\\d{4} \\d\\d:\\d\\d:\\d\\d [AP]M$")).match(lines.at(11)).hasMatch());
        // The pattern above accepts any date in that shape, so the invoice's own date has to be
        // ruled out separately.
        QVERIFY(!lines.at(11).contains(QStringLiteral("03-dic-2026 11:15")));
        QCOMPARE(lines.mid(12, 8), (QStringList{" ", "Serie: T1", "Numero: 7", "Pedido: POS-90", " ", "DATOS EXPRESADOS EN COLONES", " ",
                                                "---------------"}));

        // 3 x 113.00 with 13.00 of tax: 100.00 each, 300.00 the line; no type text, so four lines.
        QCOMPARE(detalle(lines, QStringLiteral("CANTIDAD: 3   CODIGO:P001"), QStringLiteral("---------------")),
                 (QStringList{"CANTIDAD: 3   CODIGO:P001", "ESCOBA PLASTICA", "UNIDAD UN", "P/U: 100.00  ST/L: 300.00"}));
        // With a type text, five.
        QCOMPARE(detalle(lines, QStringLiteral("CANTIDAD: 1   CODIGO:A001"), QStringLiteral("---------------")),
                 (QStringList{"CANTIDAD: 1   CODIGO:A001", "DETERGENTE EN POLVO", "BRILLO", "BOLSA 1 KG KG", "P/U: 60.00  ST/L: 60.00"}));

        // Tax 39.00 + 7.80; total 339.00 + 67.80.
        const qsizetype sub = lines.indexOf(QStringLiteral("Sub Total :          360.00"));
        // indexOf answers -1 when the padding differs by even one space, so this also protects the
        // index sums below.
        QVERIFY(sub > 0);
        // 300.00 + 60.00 gives the 360.00 before tax, and 360.00 + 46.80 gives 406.80.
        QCOMPARE(lines.mid(sub, 3), (QStringList{"Sub Total :          360.00", "Impuesto  :           46.80", "Total     :          406.80"}));
        // Relies on texts() and textLines() having the same indexes, one text item for each line.
        QVERIFY(r.texts().at(int(sub)).font.bold());
        // The total is at sub + 2, so by sub + 4 the bold of the totals must be off again.
        QVERIFY(!r.texts().at(int(sub) + 4).font.bold());
        QCOMPARE(lines.mid(lines.size() - 5), (QStringList{"RESOLUCION 1197 DGT 1997", "GACETA 171 DEL 05-09-1997", "LA FACTURA ES INDISPENSABLE",
                                                            "PARA CUALQUIER RECLAMO", "EN LOS PROXIMOS 30 DIAS"}));
        for (const auto& item : r.texts())
            QCOMPARE(item.font.family(), QStringLiteral("FontB11[255]"));
        // The roll is one continuous page, however many lines the invoice has.
        QCOMPARE(r.pageCount(), 1);

        lookAt(r, QStringLiteral("ticket-formato1.pdf"), qEnvironmentVariable("MV_PRINT_SAMPLES", dir.path()));
    }

    // The last argument is the legend printed near the foot. Each call makes its own job, so the
    // first job holds the original and the last one the copy.
    void formato29PrintsItsLegendAndCashier()
    {
        print::JobCapture capture;
        QVERIFY(FormatosFacturas::ImprimirFormato29(QStringLiteral("T29"), 1, QStringLiteral("ORIGINAL - CLIENTE")));
        QVERIFY(FormatosFacturas::ImprimirFormato29(QStringLiteral("T29"), 1, QStringLiteral("COPIA - ARCHIVO")));
        QCOMPARE(capture.count(), 2);
        const print::Recorder& r = *capture.jobs().front().recorder;
        const QStringList lines = r.textLines();

        // Index 2 is the blank left by the heading that has no parameter.
        QCOMPARE(lines.mid(0, 10), (QStringList{"   DISTRIBUIDORA LA ESTRELLA", "   DE NICARAGUA, S.A.", " ", "   MANAGUA, KM 5 CARRETERA NORTE",
                                                "   DEL SEMAFORO 2 C. AL SUR", "   TEL. 2250-0000", "   RUC J0310000000001", " ", " ", " "}));
        QCOMPARE(lines.mid(10, 2), (QStringList{"Serie: T29", "Numero: 1"}));
        QVERIFY(lines.at(12).startsWith(QStringLiteral("Fecha: ")));
        // The rule above the detail has 36 dashes, while the one closing an item has 34.
        QCOMPARE(lines.mid(13, 6), (QStringList{"Pedido: -", " ", "Cliente: COMERCIAL LA ESTRELLA, S.A.",
                                                "Direccion: 5 AVENIDA 10-20 ZONA 1, GUATEMALA", " ", QString(36, QLatin1Char('-'))}));
        QCOMPARE(lines.mid(19, 6), (QStringList{"CANTIDAD: 3   CODIGO:P001", "ESCOBA PLASTICA", "UNIDAD UN", "Precio Unitario C$.: 100.00",
                                                "Esta Linea C$.: 300.00", QString(34, QLatin1Char('-'))}));
        // 300.00 + 39.00 = 339.00, from the invoice's single line.
        QCOMPARE(lines.mid(25, 6), (QStringList{" ", "Sub Total C$.:          300.00", "Impuesto  C$.:           39.00",
                                                "Total     C$.:          339.00", " ", " "}));
        QCOMPARE(lines.mid(lines.size() - 6), (QStringList{"REVISE BIEN SU MERCADERIA NO SE ACEPTAN", "  CAMBIOS, RECLAMOS NI DEVOLUCIONES", " ",
                                                            "ORIGINAL - CLIENTE", " ", "caja1"}));
        // Third from the end is the legend, which has a font of its own; the cashier in the last
        // line has another.
        QCOMPARE(r.texts().at(int(lines.size()) - 3).font.family(), QStringLiteral("FontA21"));
        QCOMPARE(r.texts().last().font.family(), QStringLiteral("FontA11"));
        QVERIFY(capture.jobs().back().recorder->findText(QStringLiteral("COPIA - ARCHIVO")));

        lookAt(r, QStringLiteral("ticket-formato29.pdf"), qEnvironmentVariable("MV_PRINT_SAMPLES", dir.path()));
    }

    // The configured name is trimmed before it is compared, but its case counts: " TM-T88 " finds
    // the printer and "tm-t88" does not, which leaves the ticket on the current printer.
    void theTicketGoesToThePosPrinterWhenOneMatches()
    {
        QVERIFY(Funciones::EscribirIni(Sesion::gRutaIni, QStringLiteral("POS"), QStringLiteral("PRNFACTURAS"), QStringLiteral(" TM-T88 ")));
        print::JobCapture capture;
        QVERIFY(FormatosFacturas::ImprimirFormato1(QStringLiteral("T1"), 7));
        QCOMPARE(capture.jobs().front().request.printer, QStringLiteral("TM-T88"));
        QCOMPARE(PrinterControl::ImpresoraActual(), QStringLiteral("TM-T88"));

        QVERIFY(Funciones::EscribirIni(Sesion::gRutaIni, QStringLiteral("POS"), QStringLiteral("PRNFACTURAS"), QStringLiteral("tm-t88")));
        // The first print left TM-T88 current; without this step the fallback could not be told
        // from a match.
        PrinterControl::FijarImpresoraActual(QStringLiteral("Oficina"));
        QVERIFY(FormatosFacturas::ImprimirFormato29(QStringLiteral("T29"), 1, QStringLiteral("ORIGINAL - CLIENTE")));
        QCOMPARE(capture.jobs().back().request.printer, QStringLiteral("Oficina"));
        // init() restores the printer but not the ini, so the entry is removed here for the tests
        // that follow.
        QFile::remove(Sesion::gRutaIni);
    }

    void anInvoiceWithoutLinesPrintsNothing()
    {
        print::JobCapture capture;
        QVERIFY(!FormatosFacturas::ImprimirFormato1(QStringLiteral("T1"), 999));
        // The quote in the series must reach the query as part of a value: the answer is a plain
        // false, as for a number that does not exist.
        QVERIFY(!FormatosFacturas::ImprimirFormato29(QStringLiteral("ZZ'; --"), 1, QStringLiteral("ORIGINAL - CLIENTE")));
        QCOMPARE(capture.count(), 0);
    }

    void aFailedReadIsToldOnceAndPrintsNothing()
    {
        testsupport::MessageRecorder messages;
        // Renaming the function makes the read itself fail, which is a different case from a read
        // that finds no lines.
        testsupport::sql(QStringLiteral("ALTER FUNCTION xopgetfacturas_09(text, integer) RENAME TO xopgetfacturas_09_fuera"));
        print::JobCapture capture;
        const bool printed = FormatosFacturas::ImprimirFormato1(QStringLiteral("T1"), 7);
        // The name is put back before the first check, because a failed check leaves the method at
        // once and later tests would miss the function.
        testsupport::sql(QStringLiteral("ALTER FUNCTION xopgetfacturas_09_fuera(text, integer) RENAME TO xopgetfacturas_09"));
        QVERIFY(!printed);
        QCOMPARE(capture.count(), 0);
        QCOMPARE(messages.boxes.size(), 1);
        QCOMPARE(messages.lastTitle(), QStringLiteral("Error"));
    }

    void centringRoutines()
    {
        // Only the left side is padded, and the half space is dropped: (48 - 7) / 2 = 20.5 gives
        // 20 spaces.
        QCOMPARE(FormatosFacturas::CentrarTexto(QStringLiteral("FACTURA"), 48), QString(20, QLatin1Char(' ')) + QStringLiteral("FACTURA"));
        print::JobCapture capture;
        auto t = print::Ticket::open();
        FormatosFacturas::ImprimirCentrado(*t, QStringLiteral("GRACIAS POR SU COMPRA"));
        QVERIFY(t->finish());
        const auto line = capture.last().texts().first();
        // A centred line has equal space on both sides, so twice its x plus its width equals the
        // 72 mm measured here. The difference is doubled too, so a limit of 2 allows less than 1
        // unit off centre.
        QVERIFY(std::abs(line.pos.x() * 2 + line.box.width() - print::mm(72)) < 2);
    }
};

QTEST_MAIN(tst_FormatosTicket)
#include "tst_formatos_ticket.moc"

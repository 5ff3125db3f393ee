// The reprint chooser: its buttons and who may print, the direct layouts printed with the chooser's own
// offsets and paper, the cash receipt of a paid invoice, the pick list and the invoice view.
#include "base/ini.h"
#include "base/globales.h"
#include "layouts/armov_picklist.h"
#include "platform/printercontrol.h"
#include "print/capture.h"
#include "print/report/preview.h"
#include "print/targets.h"
#include "print/units.h"
#include "printing/directas/formas.h"
#include "printing/fixturasimpresion.h"
#include "printing/impresionfacturas.h"
#include "reprint/frmcon_facturasimprimir.h"
#include "reprint/frmcon_facturasimprimir_logica.h"
#include "reprint/registro.h"
#include "reprint/reimpresionfacturas.h"
#include "shell/registro.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"
#include "ui/ventana.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace frmCon_FacturasImprimirLogica;

namespace {

// The database is built once in initTestCase, so a test that changes rows through this must put
// them back itself. The fixture loader also runs its statements here.
QString q(const QString& s)
{
    return testsupport::sql(s);
}

// Empty unless MV_SCREENSHOT_DIR is set. Both writers below then return at once, so a normal run
// leaves no files and the assertions don't depend on them.
QString carpetaMuestras()
{
    return qEnvironmentVariable("MV_SCREENSHOT_DIR");
}

// The pages as the user would see them (MV_SCREENSHOT_DIR): a PNG of the first page and a PDF.
void guardar(const print::Recorder& r, const QString& nombre)
{
    // Works from the recorded page: the recorder is replayed once on an image and once on a PDF,
    // both with its own page size, so saving samples adds no print job to the counts the tests
    // check.
    const QString carpeta = carpetaMuestras();
    if (carpeta.isEmpty()) return;
    QDir().mkpath(carpeta);
    print::ImageSurface imagen(r.pageSize(), 100);
    r.replay(imagen);
    imagen.finish();
    imagen.save(QDir(carpeta).filePath(nombre));
    print::PdfSurface pdf(QDir(carpeta).filePath(nombre + QStringLiteral(".pdf")), r.pageSize());
    r.replay(pdf);
    pdf.finish();
}

// Same switch as above, but for a live window instead of a recorded page.
void guardarPantalla(QWidget* w, const QString& nombre)
{
    const QString carpeta = carpetaMuestras();
    if (carpeta.isEmpty()) return;
    QDir().mkpath(carpeta);
    // Lets pending layout and paint events run first, so that the grab shows the window as laid
    // out.
    QCoreApplication::processEvents();
    w->grab().save(QDir(carpeta).filePath(nombre + QStringLiteral(".png")));
}

// Every text with its position, in printing order.
QStringList colocados(const print::Recorder& r)
{
    // A text "A" at 10,20 becomes "A@10,20". Order is kept, so two lists are equal only when the
    // same texts stand at the same places and were printed in the same sequence.
    QStringList t;
    for (const auto& i : r.texts())
        t << QStringLiteral("%1@%2,%3").arg(i.text).arg(i.pos.x()).arg(i.pos.y());
    return t;
}

// Finds a button by its object name. A missing one aborts the whole run through qFatal, which is
// why callers use the result without a null check.
QPushButton* boton(QWidget* w, const char* nombre)
{
    auto* b = w->findChild<QPushButton*>(QLatin1String(nombre));
    if (!b) qFatal("no button %s", nombre);
    return b;
}

// A receipt built in memory, so the line layout can be tested without a database. Its amounts
// deliberately don't add up: the payments come to 77.50 + 1,234.50 + 10.00 = 1,322.00 while the
// header says 180, which shows where the printed total is taken from.
Recibo reciboDePrueba()
{
    Recibo r;
    r.cctran = QStringLiteral("RCA");
    r.ccnum = 7;
    r.encabezado = {QStringLiteral("9988776-5"), QStringLiteral("00020"), QStringLiteral("ALMACEN"), QStringLiteral("ZONA 1"),
                    QStringLiteral("RC"), base::Decimal(180)};
    r.documentos = {{QStringLiteral("FACTURA SERIE FEL"), QStringLiteral("20"), base::Decimal(180)}};
    // One payment of each form: cash in dollars, where 10 at a rate of 7.75 gives 77.5; a cheque
    // with bank, number and an amount large enough to need a thousands separator; and a card, for
    // which no block is expected. Decimal::leer yields something that must be dereferenced, so the
    // literals have to be valid numbers.
    r.pagos = {{QStringLiteral("EF"), QStringLiteral("USD"), QString(), QString(), base::Decimal(10), *base::Decimal::leer(u"7.75"),
                *base::Decimal::leer(u"77.5")},
               {QStringLiteral("CH"), QStringLiteral("Q"), QStringLiteral("BANCO UNO"), QStringLiteral("000123"),
                *base::Decimal::leer(u"1234.5"), base::Decimal(1), *base::Decimal::leer(u"1234.5")},
               {QStringLiteral("TC"), QStringLiteral("Q"), QString(), QString(), base::Decimal(10), base::Decimal(1), base::Decimal(10)}};
    return r;
}

}  // namespace

// The slots share one database and the application's global session and printer state.
// initTestCase builds what lasts for the whole run, and init resets login, ini path, printer,
// papers and recorded messages before each test and data row.
class tst_frmCon_FacturasImprimir : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // Collects the message boxes, so tests can require either an exact text or no message. init
    // clears it, and a test that provokes messages along the way clears it again before the part
    // it checks.
    testsupport::MessageRecorder mensajes;

    // Opens the chooser with the three values it takes: for FEL and 20 they are "FEL-20", "FEL"
    // and "20". The window is shown because Qt reports children of an unshown window as not
    // visible. The caller owns it, and it is destroyed when the pointer goes out of scope.
    std::unique_ptr<frmCon_FacturasImprimir> abrir(const QString& serie, int numero)
    {
        shell::ArgumentosVentana a;
        a.valores = {{QStringLiteral("Factura"), serie + QLatin1Char('-') + QString::number(numero)},
                     {QStringLiteral("Serie"), serie},
                     {QStringLiteral("Numero"), QString::number(numero)}};
        auto w = std::make_unique<frmCon_FacturasImprimir>(a);
        w->show();
        return w;
    }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        fixturasimpresion::cargar();
        fixturasimpresion::cargar(QStringLiteral("390_formas.sql"));
        QFile f(QStringLiteral(MV_FIXTURES_DIR "/reprint/480_recibos.sql"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QString sentencia;
        // Splits the script into statements by line: lines starting with "--" are dropped, the
        // others pile up until one ends in a semicolon, and then the whole text runs. A statement
        // must therefore end its line with the semicolon; with a comment after it, it would be
        // joined to the next one, and a last statement without it would not run.
        for (const QString& linea : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
            if (linea.trimmed().startsWith(QLatin1String("--"))) continue;
            sentencia += linea + QLatin1Char('\n');
            if (linea.trimmed().endsWith(QLatin1Char(';'))) {
                q(sentencia);
                sentencia.clear();
            }
        }
        // A fixed printer list keeps the tests independent of the printers installed on the
        // machine. "Laser" is the current printer set in init, and "Recibos" is the one the
        // receipt test selects through the ini.
        PrinterControl::FijarFuenteImpresoras([] { return QStringList{QStringLiteral("Laser"), QStringLiteral("Recibos")}; });
        reprint::Registrar();
        FormasDirectas::Registrar();
    }

    void init()
    {
        // The ini path carries the test function's name, so offsets or printers written by one
        // test are not seen by another. Rows of a data-driven test share that name, hence the
        // removal on the next line.
        Sesion::gRutaIni = dir.filePath(QStringLiteral("Vexa-%1.ini").arg(QString::fromLatin1(QTest::currentTestFunction())));
        QFile::remove(Sesion::gRutaIni);
        PrinterControl::FijarImpresoraActual(QStringLiteral("Laser"));
        // Forgets custom papers left by earlier prints; the format 98 test relies on starting
        // without one.
        PrinterControl::OlvidarPapeles();
        testsupport::entrar(QStringLiteral("admin"));
        mensajes.clear();
    }

    void theChooserShowsItsInvoiceAndOnlyHoldersOfVX03ReprintIt()
    {
        auto w = abrir(QStringLiteral("FEL"), 20);
        QCOMPARE(w->windowTitle(), QStringLiteral("Seleccione Documento a Imprimir"));
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("Factura"))->text(), QStringLiteral("FEL-20"));
        // The series label exists in the window but stays hidden; the user sees the combined
        // "FEL-20" instead.
        QVERIFY(!w->findChild<QLabel*>(QStringLiteral("Serie"))->isVisible());
        QVERIFY(boton(w.get(), "cFactura")->isEnabled());
        guardarPantalla(w.get(), QStringLiteral("frmCon_FacturasImprimir"));

        // The login changes before the second window is opened. For this user the invoice button
        // alone is disabled, the other four still work, and no message explains it.
        testsupport::entrar(QStringLiteral("ventas1"));
        w = abrir(QStringLiteral("FEL"), 20);
        QVERIFY(!boton(w.get(), "cFactura")->isEnabled());
        for (const char* otro : {"cRecibo", "cCheck", "cDetalle", "cSalir"})
            QVERIFY(boton(w.get(), otro)->isEnabled());
        QVERIFY(mensajes.boxes.isEmpty());
    }

    // Opened by the query's dispatcher for a format-98 invoice; the query window waits until it closes.
    void theDispatcherOpensTheChooserAndItsCloseReturnsToTheQuery()
    {
        ui::Ventana consulta;
        consulta.show();
        ReimpresionFacturas::Reimprimir(QStringLiteral("F98"), QStringLiteral("1"), &consulta);
        QWidget* selector = nullptr;
        // The dispatcher hands back no window here, so the open chooser is looked up among the
        // application's top-level widgets by object name. The visibility check skips windows that
        // are hidden but still alive.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmCon_FacturasImprimir") && w->isVisible()) selector = w;
        QVERIFY(selector);
        QCOMPARE(selector->findChild<QLabel*>(QStringLiteral("Factura"))->text(), QStringLiteral("F98-1"));
        QVERIFY(!consulta.isEnabled());
        // A print leaves the chooser open and the query still waiting.
        print::JobCapture captura;
        boton(selector, "cFactura")->click();
        QCOMPARE(captura.count(), 1);
        QVERIFY(selector->isVisible());
        QVERIFY(!consulta.isEnabled());
        boton(selector, "cSalir")->click();
        // Waits with the event loop running, because the query window may be enabled again only
        // after the click has returned.
        QTRY_VERIFY(consulta.isEnabled());
    }

    // The reprint's page is the page at issue: same items where the series' offsets put them; the paper
    // is the series' length.
    void format98ReprintsTheIssuePage()
    {
        // The offsets are stored in an ini section named after the series. Values other than zero
        // make the comparison below cover the shifting too, not just the texts.
        Funciones::EscribirIni(Sesion::gRutaIni, QStringLiteral("F98"), QStringLiteral("FX"), QStringLiteral("0.5"));
        Funciones::EscribirIni(Sesion::gRutaIni, QStringLiteral("F98"), QStringLiteral("FY"), QStringLiteral("0.2"));
        print::JobCapture captura;
        ImpresionFacturas::ImprimirFactura(QStringLiteral("F98"), 1);
        // Printing at issue leaves no custom paper on the printer, so the one found after the
        // reprint was set by the reprint.
        QVERIFY(!PrinterControl::PapelPersonalizado(QStringLiteral("Laser")));
        // Drops whatever the issue print reported, so that the check below speaks for the reprint
        // alone.
        mensajes.clear();
        frmCon_FacturasImprimir::ImprimirFactura(QStringLiteral("F98"), 1);
        QVERIFY2(mensajes.boxes.isEmpty(), qPrintable(mensajes.lastText()));
        QCOMPARE(captura.count(), 2);
        QCOMPARE(frmCon_FacturasImprimir::Forma().FX, 0.5);
        QCOMPARE(frmCon_FacturasImprimir::Forma().FY, 0.2);
        const auto papel = PrinterControl::PapelPersonalizado(QStringLiteral("Laser"));
        QVERIFY(papel);
        QCOMPARE(papel->largoDecimasMm, PrinterControl::LargoEnDecimasMm(11));
        const QStringList emision = colocados(*captura.jobs().at(0).recorder);
        const QStringList reimpresion = colocados(*captura.jobs().at(1).recorder);
        // Guards the comparison that follows: two empty pages would be equal as well.
        QVERIFY(emision.size() > 10);
        QCOMPARE(reimpresion, emision);
        guardar(captura.last(), QStringLiteral("selector-formato98"));
    }

    // The other direct formats print their invoice at once, with no prompt and no message.
    void theDirectFormatsPrintWithoutAsking_data()
    {
        QTest::addColumn<QString>("serie");
        // The text that must appear on the page, series and number joined by a dash.
        QTest::addColumn<QString>("numero");
        QTest::newRow("99") << "F99" << "F99-1";
        QTest::newRow("110") << "F110" << "F110-1";
        QTest::newRow("112") << "F112" << "F112-1";
    }

    void theDirectFormatsPrintWithoutAsking()
    {
        QFETCH(QString, serie);
        QFETCH(QString, numero);
        print::JobCapture captura;
        frmCon_FacturasImprimir::ImprimirFactura(serie, 1);
        QVERIFY2(mensajes.boxes.isEmpty(), qPrintable(mensajes.lastText()));
        QCOMPARE(captura.count(), 1);
        QVERIFY2(captura.last().findText(numero), qPrintable(captura.last().textLines().join(QLatin1Char('|'))));
    }

    // A sum ending in half a cent: the figure and the words agree on the even cent.
    void format100WritesTotalAndWordsFromOneRoundedSum()
    {
        // With 18.125 in this line the invoice adds up to 48.125, exactly between two cents.
        // Rounding to the even cent gives 48.12, while rounding half up gives 48.13, so the last
        // digit tells which rule was used.
        q(QStringLiteral("UPDATE pedidos_det SET precio_final = 18.125 WHERE serie = 'PB' AND numero = 393 AND cantidad = 1"));
        print::JobCapture captura;
        frmCon_FacturasImprimir::ImprimirFactura(QStringLiteral("F100"), 1);
        QCOMPARE(captura.count(), 1);
        const print::Recorder& r = captura.last();
        QVERIFY2(r.findText(QStringLiteral("       48.12")), qPrintable(r.textLines().join(QLatin1Char('|'))));
        QVERIFY(r.findText(QStringLiteral("CUARENTA Y OCHO CON 12/100 QUETZALES.")));
        // At issue both say 13.
        ImpresionFacturas::ImprimirFactura(QStringLiteral("F100"), 1);
        QVERIFY(captura.last().findText(QStringLiteral("CUARENTA Y OCHO CON 13/100 QUETZALES.")));
        // Puts the price back, since later tests read the same order.
        q(QStringLiteral("UPDATE pedidos_det SET precio_final = 18 WHERE serie = 'PB' AND numero = 393 AND cantidad = 1"));
    }

    // A code the chooser does not print does nothing; one it knows without a layout says so.
    void unknownFormatsPrintNothing()
    {
        // Both silent cases come first, a format the chooser doesn't print and a series that
        // doesn't exist, so the empty message list covers the two of them. Only then is the format
        // changed to one that is answered with a message.
        q(QStringLiteral("UPDATE series_facturas SET formato = 7 WHERE serie = 'F99'"));
        print::JobCapture captura;
        frmCon_FacturasImprimir::ImprimirFactura(QStringLiteral("F99"), 1);
        frmCon_FacturasImprimir::ImprimirFactura(QStringLiteral("NOEXISTE"), 1);
        QVERIFY(mensajes.boxes.isEmpty());
        q(QStringLiteral("UPDATE series_facturas SET formato = 113 WHERE serie = 'F99'"));
        frmCon_FacturasImprimir::ImprimirFactura(QStringLiteral("F99"), 1);
        QCOMPARE(mensajes.lastText(), QStringLiteral("El formato de impresion 113 no esta disponible en esta version"));
        // One plain message and no input prompt.
        QVERIFY(mensajes.boxes.size() == 1 && !mensajes.boxes[0].isInput);
        QCOMPARE(captura.count(), 0);
        // Restores the format that the direct print test expects of this series.
        q(QStringLiteral("UPDATE series_facturas SET formato = 99 WHERE serie = 'F99'"));
    }

    void aCreditInvoiceHasNoReceipt()
    {
        auto w = abrir(QStringLiteral("FEL"), 1);
        print::JobCapture captura;
        // A click on a disabled button does nothing, so the message also shows that the button
        // stays enabled for a credit invoice and the refusal comes after the click.
        boton(w.get(), "cRecibo")->click();
        QCOMPARE(mensajes.lastText(), QStringLiteral("Solo se pueden reimprimir recibos de pagos de contado"));
        QCOMPARE(captura.count(), 0);
    }

    // Cash in dollars, a cheque and a card: two blocks, the header's total, the reprinting login.
    void theReceiptOfACashAndChequePayment()
    {
        // The blanks around the name are intentional: the job must go to "Recibos", without them,
        // and not to the current printer "Laser".
        Funciones::EscribirIni(Sesion::gRutaIni, QStringLiteral("CAJA"), QStringLiteral("PRNRECIBOS"), QStringLiteral(" Recibos "));
        auto w = abrir(QStringLiteral("FEL"), 20);
        print::JobCapture captura;
        boton(w.get(), "cRecibo")->click();
        QVERIFY2(mensajes.boxes.isEmpty(), qPrintable(mensajes.lastText()));
        QCOMPARE(captura.count(), 1);
        QCOMPARE(captura.jobs().at(0).request.printer, QStringLiteral("Recibos"));
        QVERIFY(captura.jobs().at(0).request.roll);
        const print::Recorder& r = captura.last();
        const QStringList l = r.textLines();
        // The position of the label is searched because the name wraps. It has 41 characters and
        // no blank, so the label stands alone, 40 characters follow, and the last one, "1", gets
        // its own line before the address.
        const int nombre = l.indexOf(QStringLiteral("Nombre: "));
        QVERIFY2(nombre > 0, qPrintable(l.join(QLatin1Char('|'))));
        QCOMPARE(l.mid(nombre, 4), (QStringList{QStringLiteral("Nombre: "), QStringLiteral("DISTRIBUIDORAINTERNACIONALDEALIMENTOSSAC"),
                                                 QStringLiteral("1"), QStringLiteral("Direccion: 12 CALLE 1-25 ZONA 10 ")}));
        // The two blocks add up to 77.50 + 92.50 = 170.00, yet the total reads 180.00: it is the
        // header's value, not a sum of the printed blocks. The cashier line names the user logged
        // in now, admin.
        for (const QString& t : {QStringLiteral("Recibo de Caja: RC, 7"), QStringLiteral("Tipo Transaccion: RCA"),
                                 QStringLiteral("Efectivo en USD"), QStringLiteral("Valor:           10.00"),
                                 QStringLiteral("Tasa :            7.75"), QStringLiteral("Total:           77.50"),
                                 QStringLiteral("Cheque en Q"), QStringLiteral("Banco : BANCO DE DESARROLLO RURAL"),
                                 QStringLiteral("Numero: 000123"), QStringLiteral("Total :           92.50"),
                                 QStringLiteral("Total Recibo: Q. 180.00"), QStringLiteral("FACTURA SERIE FEL"),
                                 QStringLiteral("Numero: 20 Abono: Q.         180.00"), QStringLiteral("Cajero: admin")})
            QVERIFY2(l.contains(t), qPrintable(t + QStringLiteral(" not in ") + l.join(QLatin1Char('|'))));
        // The card payment leaves no trace among the lines, not even a heading.
        QVERIFY(!l.join(QLatin1Char('|')).contains(QStringLiteral("Tarjeta")));
        // Every text uses the same printer font, and none is bold.
        for (const auto& i : r.texts())
            QVERIFY(i.font.family() == QLatin1String("FontB12[255]") && !i.font.bold());
        guardar(r, QStringLiteral("selector-recibo"));
    }

    // Two receipts paid the invoice: the last one prints.
    void theLastReceiptOfTheInvoicePrints()
    {
        // Adds receipt 8 next to the existing receipt 7. The payment row ties it to the invoice
        // through serie_f and numero_f, and to the receipt through cctran and ccnum; both rows are
        // needed for the chooser to get from invoice to receipt.
        q(QStringLiteral("INSERT INTO recibos_caja (cctran, ccnum, idcaja, idcliente, valor, idusuario, fecha) "
                         "VALUES ('RCA', 8, 1, '00020', 5.00, 'cajero1', '2026-12-11 10:00')"));
        q(QStringLiteral("INSERT INTO cobros (serie, numero, idtipopago, idmoneda, pago, tasa, total, idcaja, idusuario, serie_f, numero_f, "
                         "forma, cctran, ccnum) VALUES ('PA', 20, 1, 'Q', 5, 1, 5, 1, 'cajero1', 'FEL', 20, 'EF', 'RCA', 8)"));
        auto w = abrir(QStringLiteral("FEL"), 20);
        print::JobCapture captura;
        boton(w.get(), "cRecibo")->click();
        QCOMPARE(captura.count(), 1);
        const QStringList l = captura.last().textLines();
        QVERIFY2(l.contains(QStringLiteral("Recibo de Caja: RC, 8")), qPrintable(l.join(QLatin1Char('|'))));
        // 5.00 is the value of receipt 8 alone; the amount of the earlier receipt is not added.
        QVERIFY(l.contains(QStringLiteral("Total Recibo: Q. 5.00")));
        // Removes both rows, so that receipt 7 is again the only one for this invoice.
        q(QStringLiteral("DELETE FROM cobros WHERE cctran = 'RCA' AND ccnum = 8"));
        q(QStringLiteral("DELETE FROM recibos_caja WHERE cctran = 'RCA' AND ccnum = 8"));
    }

    void aReceiptThatCannotBeReadPrintsNothing()
    {
        print::JobCapture captura;
        // Called directly with a receipt number that has no row. The failure shows in three ways:
        // a false result, exactly one message naming the receipt, and no print job.
        QVERIFY(!frmCon_FacturasImprimir::ImprimirRecibo(QStringLiteral("RCA"), 99));
        QCOMPARE(mensajes.boxes.size(), 1);
        QCOMPARE(mensajes.lastText(), QStringLiteral("No se encontro el recibo de caja RCA-99"));
        QCOMPARE(captura.count(), 0);
    }

    // The whole receipt, line by line.
    void theReceiptLines()
    {
        // Date and user are passed in, which makes the output repeatable. 15:04:05 must come out
        // on the twelve-hour clock as 03:04:05 PM, with the month as a short Spanish name.
        const QStringList l = LineasRecibo(reciboDePrueba(), QDateTime(QDate(2026, 12, 17), QTime(15, 4, 5)), QStringLiteral("cajero2"));
        const QString regla(39, QLatin1Char('-'));
        // Blank lines are a single space, not empty strings. The cash block has no bank or number
        // lines, the cheque block has both, and nothing stands for the card between the cheque and
        // the total.
        const QStringList esperado{
            " ", " ", "Nit Cliente: 9988776-5", "Codigo Cliente: 00020", "Nombre: ALMACEN", "Direccion: ZONA 1",
            "Fecha: 17-dic-2026 03:04:05 PM", " ", "Recibo de Caja: RC, 7", "Tipo Transaccion: RCA", " ", regla, "Detalle del Pago", regla,
            "Efectivo en USD", "Valor:           10.00", "Tasa :            7.75", "Total:           77.50", " ",
            "Cheque en Q", "Banco : BANCO UNO", "Numero: 000123", "Valor :        1,234.50", "Tasa  :            1.00",
            "Total :        1,234.50", " ", regla, "Total Recibo: Q. 180.00", regla, " ", regla, "Documentos Abonados", regla,
            "FACTURA SERIE FEL", "Numero: 20 Abono: Q.         180.00", regla, " ", "Cajero: cajero2", " ", " "};
        QCOMPARE(l, esperado);
    }

    // Name and address pieces of at most 40 characters, cut after the last blank, or at 40 without one.
    void theReceiptWrapsNameAndAddress_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QStringList>("lineas");
        // The label "Nombre: " takes 8 of the 40 characters, so 32 letters just fit. With 33 the
        // only blank to cut at is the label's own, which leaves the label alone on its line.
        const QString treintaYDos(32, QLatin1Char('N'));
        QTest::newRow("32 fit") << treintaYDos << QStringList{QStringLiteral("Nombre: ") + treintaYDos};
        QTest::newRow("33 break at the label") << treintaYDos + QLatin1Char('X')
                                               << QStringList{QStringLiteral("Nombre: "), treintaYDos + QLatin1Char('X')};
        QTest::newRow("41 without blank") << QString(41, QLatin1Char('A'))
                                          << QStringList{QStringLiteral("Nombre: "), QString(40, QLatin1Char('A')), QStringLiteral("A")};
        // The first line ends after "PRODUCTOS ", at 38 characters, because the next word would
        // pass 40. The blank stays at the end of that line, so the second one starts directly with
        // "DEL".
        QTest::newRow("words") << QStringLiteral("COMERCIALIZADORA DE PRODUCTOS DEL NORTE Y SUR SOCIEDAD ANONIMA")
                               << QStringList{QStringLiteral("Nombre: COMERCIALIZADORA DE PRODUCTOS "),
                                              QStringLiteral("DEL NORTE Y SUR SOCIEDAD ANONIMA")};
    }

    void theReceiptWrapsNameAndAddress()
    {
        QFETCH(QString, nombre);
        QFETCH(QStringList, lineas);
        Recibo r = reciboDePrueba();
        r.encabezado.nombre = nombre;
        const QStringList l = LineasRecibo(r, QDateTime(QDate(2026, 12, 17), QTime(9, 0)), QStringLiteral("x"));
        // The name starts at index 4, after two blank lines, the tax number and the customer code.
        // The address must follow right after the last piece of the name, however many there are.
        QCOMPARE(l.mid(4, lineas.size()), lineas);
        QCOMPARE(l.at(4 + lineas.size()), QStringLiteral("Direccion: ZONA 1"));
        for (const QString& linea : l)
            QVERIFY(linea.size() <= 40);
    }

    void thePickListIsPreviewedWithCompanyAndUser()
    {
        // The company name is a session global and is set before the click, so that the report can
        // pick it up when it is built.
        Sesion::gNomCorp = QStringLiteral("EMPRESA DE PRUEBA, S.A.");
        auto w = abrir(QStringLiteral("FEL"), 1);
        boton(w.get(), "cCheck")->click();
        // Reaches the same report object the button has just previewed, so its pages can be
        // inspected without printing.
        auto r = print::report::Instance<layouts::arMov_PickList>();
        QVERIFY(r->preview());
        QVERIFY(r->preview()->isVisible());
        // Flattens the pages into "name=text" entries, text items only, so a check can tie a value
        // to the control that shows it.
        QStringList textos;
        for (const auto& p : r->pages().pages)
            for (const auto& s : p.sections)
                for (const auto& i : s.items)
                    if (i.kind == print::report::Item::Kind::Text) textos << i.name + QLatin1Char('=') + i.text;
        QVERIFY2(textos.contains(QStringLiteral("NomCorp=EMPRESA DE PRUEBA, S.A.")), qPrintable(textos.join(QLatin1Char('|'))));
        QVERIFY(textos.contains(QStringLiteral("lUsuario=admin")));
        // The customer's name may be part of a longer text, so it is searched inside the entries
        // instead of being compared whole.
        QVERIFY(std::any_of(textos.begin(), textos.end(), [](const QString& t) { return t.contains(QLatin1String("COMERCIAL LA ESTRELLA")); }));
        // Closes the preview so that it doesn't stay open into the next test.
        r->close();
    }

    void theDetailOpensTheInvoiceViewAndComesBack()
    {
        auto w = abrir(QStringLiteral("F98"), 1);
        boton(w.get(), "cDetalle")->click();
        QWidget* vista = nullptr;
        // The click returns no window either, so the invoice view is found by object name among
        // the visible top-level widgets.
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->objectName() == QLatin1String("frmCon_FacturasData") && t->isVisible()) vista = t;
        QVERIFY(vista);
        QCOMPARE(vista->findChild<QLineEdit*>(QStringLiteral("Serie"))->text(), QStringLiteral("F98"));
        QCOMPARE(vista->findChild<QLineEdit*>(QStringLiteral("Numero"))->text(), QStringLiteral("1"));
        // While the view is open the chooser is disabled; closing the view enables it again,
        // possibly only once events have been processed.
        QVERIFY(!w->isEnabled());
        vista->close();
        QTRY_VERIFY(w->isEnabled());
    }
};

// Supplies main() with a QApplication, which the windows need. The test class is declared in this
// .cpp, so its generated moc code has to be included here, after the class.
QTEST_MAIN(tst_frmCon_FacturasImprimir)
#include "tst_frmCon_FacturasImprimir.moc"

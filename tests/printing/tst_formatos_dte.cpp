// The El Salvador layouts printed at issue: signed first, then every copy on the series' printer, a
// preview or one PDF, with the QR code of the public query; the voided stamp; what the fill routine
// writes into the designer.
#include "base/ini.h"
#include "base/globales.h"
#include "certificadores.h"
#include "edocs/fixturassv.h"
#include "edocs/simuladordte.h"
#include "layouts/arsvdte.h"
#include "platform/printercontrol.h"
#include "print/capture.h"
#include "print/codes.h"
#include "print/recorder.h"
#include "print/report/output.h"
#include "printing/formatos_dte.h"
#include "printing/formatosfacturas.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using print::report::Instance;
using print::report::Report;

namespace {

// Runs a statement and gives its result as text; the number helpers below convert that with toInt.
QString sql(const QString& s)
{
    return testsupport::sql(s);
}

// A fresh unsigned copy of SVC-1, SVF-1 or SVX-1; its number.
int nuevaFactura(const QString& serie)
{
    // One above the highest number of the series, so each call gets its own invoice and tests
    // don't meet each other's documents. Invoice 1 of the series is the template and must exist in
    // the fixtures.
    const int n = sql(QStringLiteral("SELECT max(numero) + 1 FROM facturas_enc WHERE serie = '%1'").arg(serie)).toInt();
    // Copies the header only. No row goes into fesv_documentos, which is what leaves the copy
    // unsigned.
    sql(QStringLiteral("INSERT INTO facturas_enc (serie, numero, fecha, idcliente, tnombre, tnit, tdireccion, idvendedor, idmoneda, "
                       "idtipopago, dias, vence, pimpuesto, subtotal, iva, otros, total, saldo, idusuario, tipodte, incoterm) "
                       "SELECT serie, %2, fecha, idcliente, tnombre, tnit, tdireccion, idvendedor, idmoneda, idtipopago, dias, vence, "
                       "pimpuesto, subtotal, iva, otros, total, saldo, idusuario, tipodte, incoterm FROM facturas_enc "
                       "WHERE serie = '%1' AND numero = 1")
            .arg(serie)
            .arg(n));
    // The lines keep their numbers and amounts, so the copy's totals still agree with its detail.
    sql(QStringLiteral("INSERT INTO facturas_det (serie, numero, linea, idpresentacion, idarticulo, descripcion, presentacion, idlote, "
                       "idbodega, cantidad, precio, subtotal, iva, total, costo) SELECT serie, %2, linea, idpresentacion, idarticulo, "
                       "descripcion, presentacion, idlote, idbodega, cantidad, precio, subtotal, iva, total, costo FROM facturas_det "
                       "WHERE serie = '%1' AND numero = 1")
            .arg(serie)
            .arg(n));
    return n;
}

// An accepted document without going to the authority: what the stores leave behind.
int aceptadaEnBase(const QString& serie, const QString& tipo)
{
    // Starts from an unsigned copy and adds the stored acceptance, so a layout can be printed
    // without the simulator taking part.
    const int n = nuevaFactura(serie);
    // The control number pads the invoice number to 15 digits: type 03 and number 12 give
    // DTE-03-M001P001-000000000000012. The date is fixed because the preview test expects it back
    // as 02:07:09 PM. The arguments fill %1, %2 and %3 in that order, whatever their order in the
    // text.
    sql(QStringLiteral("INSERT INTO fesv_documentos (tipodte, serie, numero, control, fecha, ferror, sellorecibido) VALUES "
                       "('%3', '%1', %2, 'DTE-%3-M001P001-' || lpad('%2', 15, '0'), '2024-03-05 14:07:09', 4, '2024SELLODEPRUEBA%2')")
            .arg(serie)
            .arg(n)
            .arg(tipo));
    return n;
}

// The texts of one printed copy.
QStringList textos(const print::Recorder& r)
{
    return r.textLines();
}

// Tells which copy a recording is by searching for each known legend. The result is empty when
// none is found, so a copy without a legend fails the list comparison in the tests.
QString leyenda(const print::Recorder& r)
{
    for (const QString& c : {QStringLiteral("ORIGINAL - CLIENTE"), QStringLiteral("DUPLICADO - EMISOR"), QStringLiteral("TRIPLICADO - CLIENTE"),
                             QStringLiteral("CUADRUPLICADO - ARCHIVO"), QStringLiteral("TRIPLICADO - CONTABILIDAD")})
        if (r.findText(c)) return c;
    return QString();
}

// Gives the text of the first item with that name, going through pages, sections and items in
// order. For a control repeated on every detail row that is the first row's value.
QString texto(const Report& r, const QString& control)
{
    for (const auto& p : r.pages().pages)
        for (const auto& s : p.sections)
            for (const auto& it : s.items)
                if (it.name == control) return it.text;
    // A marker instead of an empty string, so a control that was never printed isn't taken for one
    // printed blank.
    return QStringLiteral("<ninguno>");
}

}  // namespace

// The signing tests go through the simulator, while the layout tests start from rows already
// accepted in the database. Both look at captured jobs or at the shared report that Instance
// returns, which still holds the last run's captions and pages.
class tst_FormatosDTE : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;
    // Holds the ini file and the exported PDF, and is removed with the test object.
    QTemporaryDir dir;

    // Where pictures to look at are saved. There is a default folder under the build directory, so
    // they are written on every run, and the folder is created when missing.
    QString carpeta() const
    {
        const QString c = qEnvironmentVariable("MV_SCREENSHOT_DIR", QStringLiteral(MV_BINARY_DIR "/muestras"));
        QDir().mkpath(c);
        return c;
    }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        fixturassv::cargarEmpresa();
        // Connects the certifiers the dispatcher asks before printing; the test of printing after
        // a sale depends on it.
        ConectarCertificadores();
        testsupport::entrar(QStringLiteral("factura1"));
        // Set before the EscribirIni calls below, which write to this path.
        Sesion::gRutaIni = dir.filePath(QStringLiteral("Vexa.ini"));
        Sesion::gNomCorp = QStringLiteral("EMPRESA DE PRUEBA SV, S.A. DE C.V.");
        // Short waits, so a request without an answer fails the test soon instead of holding it
        // up.
        www::setTiemposHttp({2000, 3000});
        // Only SVC and SVX get a printer of their own. The current printer is Oficina, so a job on
        // an EPSON shows that the series' setting was used.
        Funciones::EscribirIni(Sesion::gRutaIni, QStringLiteral("SVC"), QStringLiteral("PRNFACTURAS"), QStringLiteral("EPSON-CCF"));
        Funciones::EscribirIni(Sesion::gRutaIni, QStringLiteral("SVX"), QStringLiteral("PRNFACTURAS"), QStringLiteral("EPSON-EXP"));
        PrinterControl::FijarFuenteImpresoras([] { return QStringList{QStringLiteral("Oficina"), QStringLiteral("EPSON-CCF"), QStringLiteral("EPSON-EXP")}; });
        const QString base = simuladordte::base();
        // The fixtures give the services a fixed local address; it is replaced by the simulator's,
        // and only in the FESV parameters.
        sql(QStringLiteral("UPDATE parametros SET valor = replace(valor, 'http://127.0.0.1:1', '%1') WHERE parametro LIKE 'FESV%'").arg(base));
    }

    // The simulator's counters start again for each test, so checks such as "one accepted
    // document" count that test alone. The credentials are set after the reset and before any
    // signing.
    void init()
    {
        simuladordte::reiniciar();
        simuladordte::credenciales({{QStringLiteral("nit"), QStringLiteral("06140101901012")},
                                    {QStringLiteral("passwordPri"), QStringLiteral("prueba-clave-privada-sv-0003")}});
        messages.clear();
        PrinterControl::FijarImpresoraActual(QStringLiteral("Oficina"));
    }

    void qrPointsToThePublicQueryOfTheDocument()
    {
        // One second before midnight on purpose: the date in the link must stay 2024-03-05 and not
        // move to the next day through rounding or a change of time zone.
        const QString t = FormatosFacturas::TextoQRDTE(QStringLiteral("consultas.hacienda.test"), QStringLiteral("00"),
                                                       QStringLiteral("5E8F4C2A-0B1D-4F3E-9A7C-1D2E3F4A5B6C"),
                                                       QDateTime(QDate(2024, 3, 5), QTime(23, 59, 59)));
        QCOMPARE(t, QStringLiteral("https://consultas.hacienda.test/consultaPublica?ambiente=00&codGen=5E8F4C2A-0B1D-4F3E-9A7C-1D2E3F4A5B6C"
                                   "&fechaEmi=2024-03-05"));
        // Level L, a quiet zone of three modules, five pixels a module.
        const QImage qr = FormatosFacturas::ImagenQRDTE(t);
        // The same code without a margin, used as the reference for size and modules.
        const QImage modulos = print::qrImage(t, print::QrLevel::L, 0);
        // Three modules on each side add 6, and each module is 5 pixels: a code of 41 modules
        // would give (41 + 6) * 5 = 235 pixels.
        QCOMPARE(qr.size(), (modulos.size() + QSize(6, 6)) * 5);
        // The margin is 3 * 5 = 15 pixels, so 14 is its last pixel and 15 the first of the code.
        QCOMPARE(qr.pixelColor(14, 14), QColor(Qt::white));
        QCOMPARE(qr.pixelColor(15, 15), QColor(Qt::black));   // the finder pattern's corner
        // The middle of module (4, 2): x = 15 + 20 + 2 = 37 and y = 15 + 10 + 2 = 27. It shows
        // that the modules are neither shifted nor mirrored.
        QCOMPARE(qr.pixelColor(15 + 4 * 5 + 2, 15 + 2 * 5 + 2), modulos.pixelColor(4, 2));
    }

    // Runs the whole path: an unsigned invoice is signed and accepted by the simulator, its stamp
    // is stored, and the layout then prints from the stored data.
    void taxCreditInvoiceIsSignedThenPrintedInFourCopies()
    {
        const int n = nuevaFactura(QStringLiteral("SVC"));
        print::JobCapture capture;
        // The last argument, 1, sends the copies to the printer; the preview test passes 0.
        QVERIFY(FormatosFacturas::FirmarEImprimirDTE(40, QStringLiteral("SVC"), n, 1));
        QVERIFY2(messages.boxes.isEmpty(), qPrintable(messages.lastText()));
        QCOMPARE(simuladordte::aceptados().size(), 1);
        QCOMPARE(capture.count(), 4);
        QStringList copias;
        for (const auto& j : capture.jobs()) {
            // Collected in the order of the jobs, so the comparison below checks the sequence of
            // the copies as well as their legends.
            copias << leyenda(*j.recorder);
            QCOMPARE(j.request.printer, QStringLiteral("EPSON-CCF"));
        }
        QCOMPARE(copias, (QStringList{"ORIGINAL - CLIENTE", "DUPLICADO - EMISOR", "TRIPLICADO - CLIENTE", "CUADRUPLICADO - ARCHIVO"}));

        const print::Recorder& original = *capture.jobs().front().recorder;
        // Read after the call, because the stamp exists only once the document has been accepted.
        const QString sello = sql(QStringLiteral("SELECT sellorecibido FROM fesv_documentos WHERE serie = 'SVC' AND numero = %1").arg(n));
        QVERIFY(original.findText(sello));
        QVERIFY(original.findText(QStringLiteral("COMPROBANTE DE CREDITO FISCAL")));
        QVERIFY(original.findText(QStringLiteral("SON: TREINTA CON 80/100 DOLARES")));
        // At issue both print lines name the issuing user and the document's time.
        const QString inicial = original.findTextStartingWith(QStringLiteral("factura1  "))->text;
        QCOMPARE(textos(original).count(inicial), 2);
        // The picture the layout prints is the document's own code.
        bool qr = false;
        // The code is told from other pictures, such as a logo, by its width in the layout.
        for (const auto& it : original.items())
            if (it.kind == print::Recorder::Kind::Image && it.box.width() == 1710)
                qr = !it.image.isNull();
        QVERIFY(qr);
        // The shared instance the print call used, so its captions can be read without running the
        // report again.
        auto r = Instance<layouts::arSVDTECreditoFiscal>();
        QVERIFY(r->control(QStringLiteral("lPagare")).caption.startsWith(
            QStringLiteral("YO, FERRETERIA EL CLAVO, S.A. DE C.V. PAGARE EN ESTA CIUDAD, A LA ORDEN DE EMPRESA DE PRUEBA SV, S.A. DE C.V. ")));
        // The due date is written out with its weekday, and the two must agree: 4 April 2024 is a
        // Thursday.
        QVERIFY(r->control(QStringLiteral("lPagare")).caption.contains(QStringLiteral("LA CANTIDAD DE TREINTA CON 80/100 DOLARES, EL DIA JUEVES, 4 DE ABRIL DE 2024 SEGUN")));
        QCOMPARE(texto(*r, QStringLiteral("Pagar")), QStringLiteral("30.80"));

        // Accepted before: a reprint sends nothing and prints again.
        QVERIFY(FormatosFacturas::FirmarEImprimirDTE(40, QStringLiteral("SVC"), n, 1));
        // Four copies from each call. The simulator's counts stay at one, which shows that the
        // second call used the stored acceptance.
        QCOMPARE(capture.count(), 8);
        QCOMPARE(simuladordte::cuenta(QStringLiteral("firma")), 1);
        QCOMPARE(simuladordte::cuenta(QStringLiteral("recepcion")), 1);
        renderImagesToLookAt(*r, QStringLiteral("dte_credito_fiscal"));
    }

    // The return value doesn't say whether anything was printed: format 41 gives true even though
    // signing failed, and 247, which this function doesn't handle, gives false.
    void aDocumentNotAcceptedIsNotPrinted()
    {
        const int n = nuevaFactura(QStringLiteral("SVF"));
        // Set before the call, so the signing service answers with an error and the document never
        // gets as far as printing.
        simuladordte::fallo(QStringLiteral("firma"), QStringLiteral("errorfirma"));
        print::JobCapture capture;
        QVERIFY(FormatosFacturas::FirmarEImprimirDTE(41, QStringLiteral("SVF"), n, 1));
        QCOMPARE(capture.count(), 0);
        QCOMPARE(messages.lastText(), QStringLiteral("No se logro firmar documento, no se puede imprimir"));
        QVERIFY(!FormatosFacturas::FirmarEImprimirDTE(247, QStringLiteral("SVF"), n, 1));
    }

    // After a sale the dispatcher signs the document before its layout prints it, and only once.
    void afterSaleDispatcherSignsThenPrints()
    {
        const int n = nuevaFactura(QStringLiteral("SVC"));
        print::JobCapture capture;
        // The same entry point used after a sale: it finds the layout from the series and has the
        // document signed first, with no call to FirmarEImprimirDTE here.
        FormatosFacturas::ImprimirFactura(QStringLiteral("SVC"), n, 0, 1, 0);
        QVERIFY2(messages.boxes.isEmpty(), qPrintable(messages.lastText()));
        QCOMPARE(simuladordte::aceptados().size(), 1);
        QCOMPARE(capture.count(), 4);
        QCOMPARE(capture.jobs().front().request.printer, QStringLiteral("EPSON-CCF"));
        QCOMPARE(leyenda(*capture.jobs().front().recorder), QStringLiteral("ORIGINAL - CLIENTE"));

        // Refused by the authority: the dispatcher's message, nothing printed.
        const int m = nuevaFactura(QStringLiteral("SVF"));
        // Set only now, since the first invoice had to be signed normally.
        simuladordte::fallo(QStringLiteral("firma"), QStringLiteral("errorfirma"));
        FormatosFacturas::ImprimirFactura(QStringLiteral("SVF"), m, 0, 1, 0);
        // Still the four copies of the first invoice.
        QCOMPARE(capture.count(), 4);
        QCOMPARE(messages.lastText(), QStringLiteral("No se logro firmar documento, no se puede imprimir"));
    }

    void exportInvoicePrintsThreeCopies()
    {
        // Already accepted in the database, so the layout is called directly and nothing is
        // signed.
        const int n = aceptadaEnBase(QStringLiteral("SVX"), QStringLiteral("11"));
        print::JobCapture capture;
        FormatosFacturas::ImprimirFormato42(QStringLiteral("SVX"), n, 1);
        QCOMPARE(capture.count(), 3);
        QStringList copias;
        for (const auto& j : capture.jobs()) {
            copias << leyenda(*j.recorder);
            QCOMPARE(j.request.printer, QStringLiteral("EPSON-EXP"));
        }
        // Export has three copies, and its third is for accounting, where the tax credit invoice's
        // third goes to the customer.
        QCOMPARE(copias, (QStringList{"ORIGINAL - CLIENTE", "DUPLICADO - EMISOR", "TRIPLICADO - CONTABILIDAD"}));
        const print::Recorder& r = *capture.jobs().front().recorder;
        QVERIFY(r.findText(QStringLiteral("FACTURA DE EXPORTACION")));
        QVERIFY(r.findText(QStringLiteral("SON: CIEN CON 00/100 DOLARES")));
        QVERIFY(r.findText(QStringLiteral("FOB SAN SALVADOR")));
        // The designer's own web and mail stay on an export invoice.
        QVERIFY(r.findText(QStringLiteral("www.moravel.com.sv")));
        renderImagesToLookAt(*Instance<layouts::arSVDTEExport>(), QStringLiteral("dte_exportacion"));
    }

    void previewShowsAnEmptyLegendAndThisPrintsUserAndServerTime()
    {
        const int n = aceptadaEnBase(QStringLiteral("SVF"), QStringLiteral("01"));
        print::JobCapture capture;
        // Printed by a different user than the one who issued it, so the two print lines can be
        // told apart.
        Sesion::gIdUsuario = QStringLiteral("admin");
        FormatosFacturas::ImprimirFormato41(QStringLiteral("SVF"), n, 0);
        // Put back before the first check, because a failing check leaves the test and the later
        // ones would then run as admin.
        Sesion::gIdUsuario = QStringLiteral("factura1");
        QCOMPARE(capture.count(), 0);
        auto r = Instance<layouts::arSVDTEFactura>();
        // With 0 as the last argument the report opens its preview window and no job reaches the
        // capture.
        QVERIFY(r->preview() && r->preview()->isVisible());
        QCOMPARE(r->control(QStringLiteral("lblOriginal")).caption, QString());
        // The issuing line takes the user from the invoice and the time from the stored document,
        // 14:07:09 in twelve-hour form.
        QCOMPARE(r->control(QStringLiteral("lblOInicial")).caption, QStringLiteral("factura1  05-mar-2024 02:07:09 PM"));
        const QString actual = r->control(QStringLiteral("lblOActual")).caption;
        // The year is asked of the database server, whose clock the current print line follows.
        const QString hoy = sql(QStringLiteral("SELECT to_char(localtimestamp, 'YYYY')"));
        QVERIFY2(actual.startsWith(QStringLiteral("admin  ")) && actual.contains(hoy), qPrintable(actual));
        QCOMPARE(r->control(QStringLiteral("lblWeb")).caption, QStringLiteral("www.prueba.test"));
        QCOMPARE(texto(*r, QStringLiteral("sExentas")), QStringLiteral("5.34"));
        QCOMPARE(texto(*r, QStringLiteral("Pagar")), QStringLiteral("14.38"));
        // The local name hides the method, hence this->.
        const QString carpeta = this->carpeta();
        r->preview()->grab().save(carpeta + QStringLiteral("/dte_factura_vista.png"));
        // The instance is shared, so its window is closed here and not left open for the next
        // test.
        r->close();
    }

    void pdfExportWritesSeriesDashNumberAndPrintsNothing()
    {
        const int n = aceptadaEnBase(QStringLiteral("SVC"), QStringLiteral("03"));
        print::JobCapture capture;
        // A folder as fourth argument turns the print into a file, even with the print argument at
        // 1.
        FormatosFacturas::ImprimirFormato40(QStringLiteral("SVC"), n, 1, dir.path());
        QCOMPARE(capture.count(), 0);
        const QString pdf = dir.filePath(QStringLiteral("SVC-%1.pdf").arg(n));
        // A missing file has size 0, so this checks both that it exists and that it has content.
        QVERIFY(QFileInfo(pdf).size() > 1000);
        QVERIFY(messages.boxes.isEmpty());
        // The request was this call's only: the next one prints.
        FormatosFacturas::ImprimirFormato40(QStringLiteral("SVC"), n, 1);
        // The same call without the folder prints four copies, so the folder isn't remembered in
        // the shared report.
        QCOMPARE(capture.count(), 4);
        // Looked at as its pages.
        QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("70"), QStringLiteral("-png"), pdf,
                                                      carpeta() + QStringLiteral("/dte_pdf")});
    }

    void aVoidedDocumentIsStampedOnEveryPage()
    {
        // Accepted first and voided below, before printing, since the layout reads the state from
        // the database.
        const int n = aceptadaEnBase(QStringLiteral("SVC"), QStringLiteral("03"));
        // Sixty lines: more than one page.
        sql(QStringLiteral("INSERT INTO facturas_det (serie, numero, linea, idpresentacion, idarticulo, descripcion, presentacion, idbodega, "
                           "cantidad, precio, subtotal, iva, total) SELECT 'SVC', %1, 2 + g, 1001, 'A001', 'DETERGENTE ' || g, 'BOLSA 1 KG', "
                           "'01', 1, 1.13, 1.00, 0.13, 1.13 FROM generate_series(1, 58) g")
                .arg(n));
        // State and voiding date are set together on this one invoice; its stored acceptance stays
        // as it was.
        sql(QStringLiteral("UPDATE facturas_enc SET estado = 'A', fechaanulacion = localtimestamp WHERE serie = 'SVC' AND numero = %1").arg(n));
        print::JobCapture capture;
        FormatosFacturas::ImprimirFormato40(QStringLiteral("SVC"), n, 1);
        QCOMPARE(capture.count(), 4);
        const print::Recorder& r = *capture.jobs().front().recorder;
        // With a single page the loop below would prove nothing about the following pages.
        QVERIFY(r.pageCount() >= 2);
        for (int pagina = 1; pagina <= r.pageCount(); ++pagina) {
            bool sello = false;
            // The stamp is recognised by its width, 12000 or more, far above the 1710 of the QR
            // code. Pages count from 1.
            for (const auto& it : r.items())
                if (it.page == pagina && it.kind == print::Recorder::Kind::Image && it.box.width() >= 12000)
                    sello = true;
            QVERIFY2(sello, qPrintable(QString::number(pagina)));
        }
        renderImagesToLookAt(*Instance<layouts::arSVDTECreditoFiscal>(), QStringLiteral("dte_anulado"));
    }

    void theOtherDesignersBindTheirColumns()
    {
        // The fillers of the note and purchase documents live elsewhere; their designers run on fixed rows.
        auto nota = std::make_shared<layouts::arSVDTENotaCredito>();
        // Column names first, then the rows, with the values in the same order. It has to come
        // before run, which binds the layout's controls to these names.
        nota->setRows({"IdDocumento", "TIPODR", "NUMERODR", "FECHADR", "MOV_ID", "CANTIDAD", "Articulo", "Precio", "TLinea", "Acreditar"},
                      {{"ABC", "03", "DEF", QDate(2024, 3, 5), "77", 1, "DEVOLUCION", 10, 10, 11.3}});
        QVERIFY(nota->run());
        // A date value is printed day first, and an amount of 11.3 gets its two decimals.
        QCOMPARE(texto(*nota, QStringLiteral("FECHADR")), QStringLiteral("05-03-2024"));
        QCOMPARE(texto(*nota, QStringLiteral("Acreditar")), QStringLiteral("11.30"));
        auto retencion = std::make_shared<layouts::arSVDTERetencion>();
        retencion->setRows({"TipoRE", "NumeroRE", "FechaRE", "Descripcion", "Monto", "IvaRetenido"},
                           {{"03", "X-1", QDate(2024, 2, 28), "FLETE", 150, 1.5}});
        QVERIFY(retencion->run());
        QCOMPARE(texto(*retencion, QStringLiteral("FechaRE")), QStringLiteral("28-02-2024"));
        // The legend stays empty unless a print routine sets it, and none runs here.
        QCOMPARE(retencion->control(QStringLiteral("lblOriginal")).caption, QString());
        auto excluido = std::make_shared<layouts::arSVDTESujetoExcluido>();
        // Only two columns are given, so the unit below comes from the layout itself and the total
        // to pay from the amount, 250.
        excluido->setRows({"Descripcion", "Monto"}, {{"MAIZ", 250}});
        QVERIFY(excluido->run());
        QCOMPARE(texto(*excluido, QStringLiteral("lUnidad")), QStringLiteral("UNIDAD"));
        QCOMPARE(texto(*excluido, QStringLiteral("tTotalPagar")), QStringLiteral("250.00"));
        renderImagesToLookAt(*nota, QStringLiteral("dte_nota"));
        renderImagesToLookAt(*retencion, QStringLiteral("dte_retencion"));
        renderImagesToLookAt(*excluido, QStringLiteral("dte_excluido"));
    }

private:
    // Saves one picture per page, numbered from 1, so "dte_nota" gives dte_nota-1.png. It only
    // reads the finished pages, and the tests call it after their checks.
    void renderImagesToLookAt(const Report& r, const QString& nombre)
    {
        const QList<QImage> paginas = print::report::renderImages(r.pages(), 80);
        for (int i = 0; i < paginas.size(); ++i)
            paginas[i].save(carpeta() + QStringLiteral("/%1-%2.png").arg(nombre).arg(i + 1));
    }
};

// Also provides the application object that the preview window needs.
QTEST_MAIN(tst_FormatosDTE)
#include "tst_formatos_dte.moc"

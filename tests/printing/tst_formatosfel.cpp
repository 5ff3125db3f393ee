// The company FEL invoices printed by the invoicing dispatcher once the certifier simulator has
// certified them: three sets with their legends, the QR code of the invoice's own authorization, the
// running total of the long form, and the two PDF files of the form that prints nothing.
#include "base/ini.h"
#include "base/globales.h"
#include "certificadores.h"
#include "edocs/fixturasfel.h"
#include "edocs/simuladorfel.h"
#include "layouts/qrfel.h"
#include "platform/clientehttp.h"
#include "platform/printercontrol.h"
#include "print/capture.h"
#include "print/format.h"
#include "print/recorder.h"
#include "print/targets.h"
#include "printing/formatos_fel.h"
#include "printing/impresionfacturas.h"
#include "printing/registro.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The tests append an authorization straight after "uuid=" to get the address the QR code must
// hold. The same text is stored as the FelReporte parameter, so the printed code and the expected
// one start from one value.
const QString kDireccion = QStringLiteral("https://reportes.certificador.test/ingfacereport/ingfacereport_documento?uuid=");

QString q(const QString& s)
{
    return testsupport::sql(s);
}

// With pagina 0 the texts of the whole document come back, otherwise those of that page, counted
// from 1. Each entry is one complete drawn text, so contains() on the result matches whole texts:
// "TOTAL" is not found inside "SUB TOTAL".
QStringList textos(const print::Recorder& r, int pagina = 0)
{
    QStringList t;
    for (const auto& i : r.texts())
        if (pagina == 0 || i.page == pagina)
            t << i.text;
    return t;
}

// Keeps a picture of the document for a person to look at. Without MV_SCREENSHOT_DIR it does
// nothing, and no check depends on it.
void guardar(const print::Recorder& r, const QString& nombre)
{
    const QString carpeta = qEnvironmentVariable("MV_SCREENSHOT_DIR");
    if (carpeta.isEmpty())
        return;
    QDir().mkpath(carpeta);
    print::ImageSurface imagen(r.pageSize(), 100);
    r.replay(imagen);
    imagen.finish();
    imagen.save(QDir(carpeta).filePath(nombre));
}

}  // namespace

// The tests share one database, one ini and one temporary directory, prepared once in
// initTestCase(). Certifying leaves its authorization stored with the invoice, so every test
// prints invoices no other test touches: 2 for 113, 4 to 6 for the data rows, 3 for 125, 7 and 8
// for 150 and 9 for the refusal.
class tst_FormatosFel : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // Collects the message boxes shown while printing; the last one's text is used as the
    // explanation when a print that should succeed does not.
    testsupport::MessageRecorder mensajes;

    // The form belongs to the series, not to the invoice, and the change stays in the database. A
    // test therefore has to set its own form before printing.
    void formato(int f)
    {
        q(QStringLiteral("UPDATE series_facturas SET formato = %1 WHERE serie = 'FEL'").arg(f));
    }

    // Reads the authorization back from the invoice's row, so the paper is compared with what
    // certification stored and not with itself.
    QString cae(int numero)
    {
        return q(QStringLiteral("SELECT cae FROM facturas_enc WHERE serie = 'FEL' AND numero = %1").arg(numero));
    }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        fixturasfel::cargarEmpresa();
        // The signer, certifier, receiver and service addresses all lead to the simulator, whose
        // answers and faults the tests control.
        q(QStringLiteral("UPDATE parametros SET valor = '%1' WHERE parametro IN ('FelFirmador', 'FelCertificador', 'FelReceptores', 'FelServicios')")
              .arg(simuladorfel::base()));
        q(QStringLiteral("INSERT INTO parametros (parametro, valor) VALUES ('GFACE', 'JW01'), ('FelReporte', '%1'), "
                         "('FacturasPublicadas', 'https://facturas.empresa.test/')")
              .arg(kDireccion));
        // FEL-3 has sixty lines.
        q(QStringLiteral("INSERT INTO facturas_det (serie, numero, linea, idpresentacion, idarticulo, descripcion, presentacion, idlote, "
                         "idbodega, cantidad, precio, subtotal, iva, total, costo) SELECT 'FEL', 3, n, 1001, 'A001', 'DETERGENTE LINEA ' || n, "
                         "'BOLSA 1 KG', 1, '01', 1, 15, 13.39, 1.61, 15, 10.5 FROM generate_series(3, 60) AS n"));
        // Nothing follows the invoice on paper: the pick list is another subsystem's.
        q(QStringLiteral("UPDATE series_facturas SET checklist = 'N' WHERE serie = 'FEL'"));
        // The header has to agree with the added lines: the first two add up to 180 and the other
        // fifty-eight cost 15 each, so 180 + 58 x 15 = 1050. The last page of form 125 prints this
        // amount in figures and in words.
        q(QStringLiteral("UPDATE facturas_enc SET subtotal = 815.39, iva = 97.61, total = 1050, saldo = 1050 WHERE serie = 'FEL' AND numero = 3"));
        testsupport::entrar(QStringLiteral("factura1"));
        // The ini written by the tests lives in the temporary directory, which is also the
        // configuration folder. Form 150's tests look for their FelPDF and Facturas folders under
        // the same path.
        Sesion::gRutaIni = dir.filePath(QStringLiteral("Vexa.ini"));
        qputenv("MV_CONFIG_DIR", dir.path().toUtf8());
        www::setTiemposHttp({2000, 3000});
        // Layouts and certifiers must be registered before the first print: the dispatcher answers
        // a format that lacks either one with a message and no paper.
        printing::Registrar();
        FormatosFel::Registrar();
        ConectarCertificadores();
        // Replaces the system's printer list with two fixed names, so the printer checks do not
        // depend on the machine running them.
        PrinterControl::FijarFuenteImpresoras([] { return QStringList{QStringLiteral("Laser"), QStringLiteral("Matricial")}; });
    }

    // Runs before every test and every data row. Resetting the simulator here is what lets a test
    // count its own certifications, and keeps a fault requested by one test out of the next.
    void init()
    {
        simuladorfel::reiniciar();
        simuladorfel::credenciales({{QStringLiteral("usuario"), QStringLiteral("EMISOR_PRUEBA")},
                                    {QStringLiteral("llave"), QStringLiteral("prueba-llave-certificador-0001")},
                                    {QStringLiteral("alias"), QStringLiteral("EMISOR_PRUEBA_FIRMA")},
                                    {QStringLiteral("llave_firma"), QStringLiteral("prueba-llave-firma-0002")}});
        // The current printer starts as Laser, so a job found on Matricial was sent there by the
        // ini entries and not by a selection left over from an earlier test.
        PrinterControl::FijarImpresoraActual(QStringLiteral("Laser"));
        mensajes.clear();
    }

    // 113: certified, then three sets on the clerk's own printer for the series.
    void format113PrintsThreeSetsWithTheInvoicesCode()
    {
        formato(113);
        // Two entries compete here: the one carrying the user's id names Matricial and the series'
        // general one names Laser. Finding the three jobs on Matricial proves that the personal
        // entry wins.
        Funciones::EscribirIni(Sesion::gRutaIni, QStringLiteral("FEL"), Sesion::gIdUsuario + QStringLiteral("-FacturaRDP"), QStringLiteral("Matricial"));
        Funciones::EscribirIni(Sesion::gRutaIni, QStringLiteral("FEL"), QStringLiteral("PRNFACTURAS"), QStringLiteral("Laser"));
        print::JobCapture captura;
        const auto res = ImpresionFacturas::ImprimirFactura(QStringLiteral("FEL"), 2, {true});
        QVERIFY2(res.impresa, qPrintable(mensajes.lastText()));
        // One certification serves the three sets; a count of 3 would mean the invoice was sent
        // again for each copy.
        QCOMPARE(simuladorfel::certificados(), 1);
        const QString autorizacion = cae(2);
        QVERIFY(!autorizacion.isEmpty());
        QCOMPARE(captura.count(), 3);
        const QStringList leyendas{QStringLiteral("ORIGINAL - CLIENTE"), QStringLiteral("COPIA 1 - CREDITOS"), QStringLiteral("COPIA 2 - CONTABILIDAD")};
        // The expected picture is drawn from the stored authorization, so a code made for another
        // invoice, or from another address, would not match it.
        const QImage esperado = layouts::ImagenQRFel(kDireccion + autorizacion);
        QVERIFY(!esperado.isNull());
        for (int k = 0; k < 3; ++k) {
            const auto& job = captura.jobs().at(k);
            QCOMPARE(job.request.printer, QStringLiteral("Matricial"));
            const print::Recorder& r = *job.recorder;
            const QStringList t = textos(r);
            QVERIFY2(t.contains(leyendas[k]), qPrintable(t.join(QLatin1Char('|'))));
            // A set must carry its own legend and neither of the other two, otherwise copies could
            // not be told apart on paper.
            for (const QString& otra : leyendas)
                QVERIFY(otra == leyendas[k] || !t.contains(otra));
            QVERIFY(t.contains(autorizacion));
            // Prices with two decimals after the currency, never the four of the line layout.
            QVERIFY2(t.contains(QStringLiteral("Q 15.00")), qPrintable(t.join(QLatin1Char('|'))));
            QVERIFY(t.contains(QStringLiteral("Q 120.00")));
            QVERIFY(t.contains(QStringLiteral("FERRETERIA EL SOL")));
            QVERIFY(t.contains(QStringLiteral("CIENTO OCHENTA CON 00/100")));
            QVERIFY(t.contains(QStringLiteral("TOTAL Q.")));
            // Counts the recorded images whose pixels equal the expected code. Exactly one is
            // required, so a set without its code fails as much as one that draws it twice.
            int codigos = 0;
            for (const auto& i : r.items())
                if (i.kind == print::Recorder::Kind::Image && i.image == esperado)
                    ++codigos;
            QCOMPARE(codigos, 1);
        }
        guardar(captura.last(), QStringLiteral("formato113"));
    }

    // The other three-set forms print on the series' printer with their own legends.
    void theOtherSetsPrintOnTheSeriesPrinter_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("ultima");
        QTest::addColumn<QString>("propio");   // a text only this design prints
        // Each row names its form, an invoice of its own, the legend of the last set and a text
        // that identifies the design. Form 115 ends in a plain "COPIA 2", without a department.
        QTest::newRow("109") << 109 << 4 << "COPIA 2 - CONTABILIDAD" << "INTCOTERM";
        QTest::newRow("114") << 114 << 5 << "COPIA 2 - CONTABILIDAD" << "NO SE ACEPTAN DEVOLUCIONES EN PRODUCTO CORTADO O DA\u00d1ADO.";
        QTest::newRow("115") << 115 << 6 << "COPIA 2" << "DATOS DEL CLIENTE";
    }

    void theOtherSetsPrintOnTheSeriesPrinter()
    {
        QFETCH(int, codigo);
        QFETCH(int, numero);
        QFETCH(QString, ultima);
        QFETCH(QString, propio);
        formato(codigo);
        Funciones::EscribirIni(Sesion::gRutaIni, QStringLiteral("FEL"), QStringLiteral("PRNFACTURAS"), QStringLiteral("Matricial"));
        print::JobCapture captura;
        QVERIFY2(ImpresionFacturas::ImprimirFactura(QStringLiteral("FEL"), numero, {true}).impresa, qPrintable(mensajes.lastText()));
        // Three jobs must come out, but only the last is read: finding the third legend there also
        // shows that the sets leave in order.
        QCOMPARE(captura.count(), 3);
        QCOMPARE(captura.jobs().back().request.printer, QStringLiteral("Matricial"));
        const QStringList t = textos(*captura.jobs().back().recorder);
        QVERIFY2(t.contains(ultima), qPrintable(t.join(QLatin1Char('|'))));
        QVERIFY2(t.contains(propio), qPrintable(t.join(QLatin1Char('|'))));
        QVERIFY(t.contains(cae(numero)));
        guardar(*captura.jobs().back().recorder, QStringLiteral("formato%1").arg(codigo));
    }

    // 125 over sixty lines: "SUB TOTAL" and no words on every page but the last.
    void format125CarriesItsTotalToTheLastPage()
    {
        formato(125);
        print::JobCapture captura;
        QVERIFY2(ImpresionFacturas::ImprimirFactura(QStringLiteral("FEL"), 3, {true}).impresa, qPrintable(mensajes.lastText()));
        QCOMPARE(captura.count(), 1);
        const print::Recorder& r = captura.last();
        // With a single page the loop below would never meet a page that is not the last, and the
        // "SUB TOTAL" rule would go unchecked.
        QVERIFY(r.pageCount() >= 2);
        for (int p = 1; p <= r.pageCount(); ++p) {
            const QStringList t = textos(r, p);
            const bool ultima = p == r.pageCount();
            QVERIFY2(t.contains(ultima ? QStringLiteral("TOTAL") : QStringLiteral("SUB TOTAL")), qPrintable(t.join(QLatin1Char('|'))));
            // Comparing with !ultima and ultima checks both directions at once: the text is
            // required on its pages and forbidden on the others.
            QCOMPARE(t.contains(QStringLiteral("SUB TOTAL")), !ultima);
            QCOMPARE(t.contains(QStringLiteral("UN MIL CINCUENTA CON 00/100")), ultima);
            QCOMPARE(t.contains(QStringLiteral("TOTAL EN LETRAS:")), ultima);
        }
        QVERIFY(textos(r, r.pageCount()).contains(QStringLiteral("Q. 1,050.00")));
        // Page 1's sum is of its own lines: the two first and every line of 15.00 it shows.
        int quince = 0;
        for (const QString& t : textos(r, 1))
            quince += t.startsWith(QLatin1String("DETERGENTE LINEA ")) ? 1 : 0;
        // If page 1 showed none of the added lines, the next check would reduce to the fixed 180
        // and prove nothing about the running sum.
        QVERIFY(quince > 0);
        // The expected sum is built from the lines actually seen, so it does not depend on how
        // many fit. With 20 of them it would be 180 + 15 x 20 = 480, printed as "Q. 480.00".
        QVERIFY2(textos(r, 1).contains(QStringLiteral("Q. ") + print::format(base::Decimal(180 + 15 * quince), QStringLiteral("##,##0.00"))),
                 qPrintable(textos(r, 1).join(QLatin1Char('|'))));
        QVERIFY(textos(r).contains(QStringLiteral("DETERGENTE LINEA 60")));
        // The rows alternate, the first on light grey.
        QList<QColor> fondos;
        for (const auto& i : r.items())
            if (i.kind == print::Recorder::Kind::Rect && i.page == 1 && (i.fill == QColor(224, 224, 224) || i.fill == QColor(Qt::white)))
                fondos << i.fill;
        // Keeps the two indexed reads below within the list. The rectangles are in drawing order,
        // so positions 0 and 1 are the first two painted in either colour.
        QVERIFY(fondos.size() >= 2);
        QCOMPARE(fondos[0], QColor(224, 224, 224));
        QCOMPARE(fondos[1], QColor(Qt::white));
        guardar(r, QStringLiteral("formato125"));
    }

    // 150 leaves two files and no paper; a second issue replaces them.
    void format150WritesTwoFilesAndPrintsNothing()
    {
        formato(150);
        print::JobCapture captura;
        QVERIFY2(ImpresionFacturas::ImprimirFactura(QStringLiteral("FEL"), 7, {true}).impresa, qPrintable(mensajes.lastText()));
        // The print counts as done although no job reached a printer: for this form the two files
        // are the result.
        QCOMPARE(captura.count(), 0);
        const QString fel = FormatosFel::ArchivoFelPdf(dir.path(), cae(7));
        const QString factura = FormatosFel::ArchivoFactura(dir.path(), QStringLiteral("FEL"), 7, QStringLiteral("7654321-3"));
        QCOMPARE(fel, dir.filePath(QStringLiteral("FelPDF/") + cae(7) + QStringLiteral(".pdf")));
        QCOMPARE(factura, dir.filePath(QStringLiteral("Facturas/FEL-7-7654321-3.pdf")));
        QVERIFY(QFileInfo(fel).size() > 1000);
        QVERIFY(QFileInfo(factura).size() > 1000);
        // Prints the same invoice again, now as a reprint, over files that already exist. The PDF
        // must still be there at full size and no ".tmp" companion may remain beside it.
        QVERIFY(ImpresionFacturas::ImprimirFactura(QStringLiteral("FEL"), 7, {false}).impresa);
        QVERIFY(QFileInfo(fel).size() > 1000);
        QVERIFY(!QFile::exists(fel + QStringLiteral(".tmp")));
        const QString carpeta = qEnvironmentVariable("MV_SCREENSHOT_DIR");
        if (!carpeta.isEmpty())
            QFile::copy(fel, QDir(carpeta).filePath(QStringLiteral("formato150.pdf")));
    }

    void format150KeepsNamesInsideItsFolders()
    {
        formato(150);
        // The invoice is written as already certified, because only this way can its authorization
        // hold path characters. Each dot and slash should become an underscore: "../x" gives
        // "___x" and "../../etc/n" gives "______etc_n".
        q(QStringLiteral("UPDATE facturas_enc SET estadofel = 1, cae = '../x', idseriesat = 'A1', idsat = '1', "
                         "fechacertificacion = '2026-12-08 10:00', tnit = '../../etc/n' WHERE serie = 'FEL' AND numero = 8"));
        QVERIFY2(ImpresionFacturas::ImprimirFactura(QStringLiteral("FEL"), 8, {false}).impresa, qPrintable(mensajes.lastText()));
        const QStringList fel = QDir(dir.filePath(QStringLiteral("FelPDF"))).entryList({QStringLiteral("*x.pdf")});
        QCOMPARE(fel, QStringList{QStringLiteral("___x.pdf")});
        // This is where "FelPDF/../x.pdf" would have ended up had the authorization been used
        // unchanged.
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("x.pdf"))));
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("Facturas/FEL-8-______etc_n.pdf"))));
        // These calls only build paths and write no file. They try a name made of nothing but
        // dots, a slash inside the series and backslashes in the tax number; the result must stay
        // below the base folder and contain no "/../" step.
        for (const QString& ruta : {FormatosFel::ArchivoFelPdf(dir.path(), QStringLiteral("..")),
                                    FormatosFel::ArchivoFactura(dir.path(), QStringLiteral("F/.."), 1, QStringLiteral("\\..\\x"))})
            QVERIFY2(QFileInfo(ruta).absolutePath().startsWith(dir.path() + QLatin1Char('/')) && !ruta.contains(QStringLiteral("/../")), qPrintable(ruta));
    }

    // A certification refused leaves nothing printed.
    void aRefusedCertificationPrintsNothing()
    {
        formato(113);
        // The fault is requested here, after init() has reset the simulator, and lasts for this
        // test.
        simuladorfel::fallo(QStringLiteral("certificacion"), QStringLiteral("rechazo"));
        print::JobCapture captura;
        QVERIFY(!ImpresionFacturas::ImprimirFactura(QStringLiteral("FEL"), 9, {true}).impresa);
        QCOMPARE(captura.count(), 0);
    }
};

// The test class is declared in a .cpp file, so the moc file included below has to be compiled
// with it; without it the Q_OBJECT members would have no definition.
QTEST_MAIN(tst_FormatosFel)
#include "tst_formatosfel.moc"

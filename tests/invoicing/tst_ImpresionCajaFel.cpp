// The desk's FEL designs, certified first by the run's certifier simulator: two sets where the
// invoicing form prints three, on the printer each format names; a certification that does not answer
// -1 prints nothing and sends nothing more.
#include "base/ini.h"
#include "base/globales.h"
#include "certificadores.h"
#include "edocs/fixturasfel.h"
#include "edocs/simuladorfel.h"
#include "invoicing/impresioncaja.h"
#include "platform/clientehttp.h"
#include "platform/printercontrol.h"
#include "print/capture.h"
#include "print/recorder.h"
#include "print/targets.h"
#include "printing/registro.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using T = QString;

// Values are pasted into the statement text with arg() and no quoting, so pass only numbers and
// strings the test itself chooses.
QString q(const QString& s)
{
    return testsupport::sql(s);
}

// Keeps the recorded order, one entry per text drawn, so a legend can be looked up as a whole
// string.
QStringList textos(const print::Recorder& r)
{
    QStringList t;
    for (const auto& i : r.texts())
        t << i.text;
    return t;
}

// Does nothing unless MV_SCREENSHOT_DIR is set, so an ordinary run leaves no files behind.
void guardar(const print::Recorder& r, const QString& nombre)
{
    const QString carpeta = qEnvironmentVariable("MV_SCREENSHOT_DIR");
    if (carpeta.isEmpty())
        return;
    QDir().mkpath(carpeta);
    print::ImageSurface imagen(r.pageSize(), 100);
    // The recording is replayed on each surface, so the image and the PDF show the job the test
    // captured without printing it again.
    r.replay(imagen);
    imagen.finish();
    imagen.save(QDir(carpeta).filePath(nombre));
    // And the PDF the demo would write, to turn into pages with pdftoppm.
    print::PdfSurface pdf(QDir(carpeta).filePath(nombre + QStringLiteral(".pdf")), imagen.pageSize(), nombre);
    r.replay(pdf);
    pdf.finish();
}

}  // namespace

class tst_ImpresionCajaFel : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // Cleared before each data row, so lastText() and boxes speak only of the current print.
    testsupport::MessageRecorder mensajes;

    // The change stays in the series' row until the next call, so each case sets its format before
    // printing.
    void usarFormato(int f)
    {
        q(QStringLiteral("UPDATE series_facturas SET formato = %1 WHERE serie = 'FEL'").arg(f));
    }

    // The coalesce is needed because || with a null gives null: without it an invoice with no CAE
    // would read as nothing at all instead of "0/".
    QString estado(int numero)
    {
        return q(QStringLiteral("SELECT estadofel || '/' || coalesce(cae, '') FROM facturas_enc WHERE serie = 'FEL' AND numero = %1").arg(numero));
    }

    // The legends of each job, in order, and the printer each went to.
    static QStringList juegos(const print::JobCapture& c, const QStringList& leyendas)
    {
        QStringList r;
        for (const auto& job : c.jobs()) {
            const QStringList t = textos(*job.recorder);
            // The match is on whole texts, so "COPIA 1" is not found in "COPIA 1 - CONTABILIDAD".
            // A job with none of the legends gives "Laser: " with nothing after it, which fails
            // the comparison instead of passing unnoticed.
            QString cual;
            for (const QString& l : leyendas)
                if (t.contains(l))
                    cual = l;
            r << job.request.printer + T(": ") + cual;
        }
        return r;
    }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        fixturasfel::cargarEmpresa();
        // The four service addresses point to the simulator, so this has to be in place before the
        // first invoice is certified.
        q(QStringLiteral("UPDATE parametros SET valor = '%1' WHERE parametro IN ('FelFirmador', 'FelCertificador', 'FelReceptores', 'FelServicios')")
              .arg(simuladorfel::base()));
        q(QStringLiteral("INSERT INTO parametros (parametro, valor) VALUES ('GFACE', 'JW01'), "
                         "('FelReporte', 'https://reportes.certificador.test/ingfacereport/ingfacereport_documento?uuid=') "
                         "ON CONFLICT (parametro) DO UPDATE SET valor = EXCLUDED.valor"));
        q(QStringLiteral("UPDATE series_facturas SET checklist = 'N' WHERE serie = 'FEL'"));
        testsupport::entrar(QStringLiteral("factura1"));
        // The ini lives in the temporary folder, so the printer settings written below leave the
        // user's own file alone.
        Sesion::gRutaIni = dir.filePath(QStringLiteral("Vexa.ini"));
        qputenv("MV_CONFIG_DIR", dir.path().toUtf8());
        www::setTiemposHttp({2000, 3000});
        printing::Registrar();
        ConectarCertificadores();
        // Two made-up printers replace the machine's list, so the result does not depend on what
        // is installed.
        PrinterControl::FijarFuenteImpresoras([] { return QStringList{T("Laser"), T("Matricial")}; });
        // Needs the login above, because the key starts with the user's id. This key and
        // PRNFACTURAS hold different printers, so the printer of a job shows which setting its
        // format followed.
        Funciones::EscribirIni(Sesion::gRutaIni, T("FEL"), Sesion::gIdUsuario + T("-FacturaRDP"), T("Matricial"));
        Funciones::EscribirIni(Sesion::gRutaIni, T("FEL"), T("PRNFACTURAS"), T("Laser"));
    }

    // Runs before every data row, not just every test: the checks for exactly one request need the
    // simulator emptied each time, and a fault armed by one row must not reach the next.
    void init()
    {
        simuladorfel::reiniciar();
        simuladorfel::credenciales({{T("usuario"), T("EMISOR_PRUEBA")},
                                    {T("llave"), T("prueba-llave-certificador-0001")},
                                    {T("alias"), T("EMISOR_PRUEBA_FIRMA")},
                                    {T("llave_firma"), T("prueba-llave-firma-0002")}});
        // Format 113 has to leave this printer to reach Matricial, so its row cannot pass by
        // simply using the current one.
        PrinterControl::FijarImpresoraActual(T("Laser"));
        ImpresionCaja::RegistrarDisenos();
        mensajes.clear();
    }

    // Each row has an invoice of its own, so none meets one that an earlier row has already
    // certified.
    void twoSetsOnThePrinterEachFormatNames_data()
    {
        QTest::addColumn<int>("formato");
        QTest::addColumn<int>("numero");
        QTest::addColumn<QStringList>("esperado");
        const QStringList yk{T("ORIGINAL - CLIENTE"), T("COPIA 1 - CONTABILIDAD")};
        QTest::newRow("113 on the clerk's printer") << 113 << 2 << QStringList{T("Matricial: ") + yk[0], T("Matricial: ") + yk[1]};
        QTest::newRow("114 on the series' printer") << 114 << 3 << QStringList{T("Laser: ") + yk[0], T("Laser: ") + yk[1]};
        QTest::newRow("115 without the third copy") << 115 << 4 << QStringList{T("Laser: ORIGINAL - CLIENTE"), T("Laser: COPIA 1")};
    }

    void twoSetsOnThePrinterEachFormatNames()
    {
        QFETCH(int, formato);
        QFETCH(int, numero);
        QFETCH(QStringList, esperado);
        usarFormato(formato);
        print::JobCapture captura;
        const auto r = ImpresionCaja::ImprimirFactura(T("FEL"), numero, {}, {}, {});
        QVERIFY2(r.impresa, qPrintable(mensajes.lastText()));
        QVERIFY(!r.cerrarCaja);
        QCOMPARE(simuladorfel::peticiones(T("certificacion")).size(), 1);
        // The list also holds legends that no row expects, so an unwanted third copy appears in
        // the failure under its own name.
        const QStringList leyendas{T("ORIGINAL - CLIENTE"), T("COPIA 1 - CONTABILIDAD"), T("COPIA 1"), T("COPIA 2"),
                                   T("COPIA 1 - CREDITOS"), T("COPIA 2 - CONTABILIDAD")};
        QCOMPARE(juegos(captura, leyendas), esperado);
        if (formato == 113)
            guardar(captura.last(), T("caja_formato113"));
    }

    // Refused, silent or garbled: nothing printed, one request only, the invoice left to certify again.
    void aCertificationThatFailsPrintsNothing_data()
    {
        QTest::addColumn<QString>("modo");
        QTest::addColumn<int>("numero");
        QTest::newRow("refused") << T("rechazo") << 7;
        QTest::newRow("times out") << T("espera") << 8;
        QTest::newRow("garbage") << T("basura") << 9;
    }

    // The fault is armed after init() has reset the simulator. The count of one request shows that
    // a failed certification is not retried, and "0/" that no CAE was stored.
    void aCertificationThatFailsPrintsNothing()
    {
        QFETCH(QString, modo);
        QFETCH(int, numero);
        usarFormato(113);
        simuladorfel::fallo(T("certificacion"), modo, 5);
        print::JobCapture captura;
        const auto r = ImpresionCaja::ImprimirFactura(T("FEL"), numero, {}, {}, {});
        QVERIFY(!r.impresa);
        QCOMPARE(captura.count(), 0);
        QCOMPARE(simuladorfel::peticiones(T("certificacion")).size(), 1);
        QCOMPARE(estado(numero), T("0/"));
        // The clerk must be told: a failure without any message box also fails the test.
        QVERIFY(!mensajes.boxes.isEmpty());
    }
};

QTEST_MAIN(tst_ImpresionCajaFel)
#include "tst_ImpresionCajaFel.moc"

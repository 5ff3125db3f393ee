// The invoicing run with certification on the FEL certifier simulator: a certification that fails on
// the second of three invoices leaves that invoice stored and unsigned, unprinted, and the run goes on.
#include "base/ini.h"
#include "base/globales.h"
#include "certificadores.h"
#include "edocs/fel/felv2.h"
#include "edocs/fixturasfel.h"
#include "edocs/simuladorfel.h"
#include "invoicing/corrida.h"
#include "invoicing/creacionfactura.h"
#include "invoicing/fixturasfacturacion.h"
#include "invoicing/frmmov_facturacion.h"
#include "invoicing/registro.h"
#include "print/job.h"
#include "print/targets.h"
#include "printing/registro.h"
#include "shell/consultahost.h"
#include "shell/registro.h"
#include "platform/clientehttp.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QFileInfo>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using fixturasfacturacion::sql;

class tst_CertificacionCorrida : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;
    QTemporaryDir carpeta;

private slots:
    void initTestCase()
    {
        Sesion::gRutaIni = carpeta.filePath(QStringLiteral("Vexa.ini"));
        Sesion::gIdAgencia = QStringLiteral("gt");
        Funciones::EscribirIni(Sesion::gRutaIni, QStringLiteral("FEL"), QStringLiteral("DEBUG"), QStringLiteral("0"));
        // Short time-outs: a fault costs seconds, not minutes.
        www::setTiemposHttp({2000, 3000});
        invoicing::Registrar();
        printing::Registrar();
        ConectarCertificadores();
    }

    void init()
    {
        testsupport::freshDatabase();
        fixturasfel::cargarEmpresa();
        fixturasfacturacion::cargarEmpresa();
        sql(QStringLiteral("UPDATE parametros SET valor = '%1' WHERE parametro IN ('FelFirmador', 'FelCertificador', 'FelReceptores', "
                           "'FelServicios')")
                .arg(simuladorfel::base()));
        simuladorfel::reiniciar();
        simuladorfel::credenciales({{QStringLiteral("usuario"), QStringLiteral("EMISOR_PRUEBA")},
                                    {QStringLiteral("llave"), QStringLiteral("prueba-llave-certificador-0001")},
                                    {QStringLiteral("alias"), QStringLiteral("EMISOR_PRUEBA_FIRMA")},
                                    {QStringLiteral("llave_firma"), QStringLiteral("prueba-llave-firma-0002")}});
        testsupport::entrar(QStringLiteral("factura1"));
        messages.clear();
    }

    void aFailedCertificationLeavesTheInvoiceUnsignedAndUnprinted_data()
    {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QString>("modo");
        QTest::newRow("refused") << "certificacion" << "rechazo";
        QTest::newRow("timed out") << "certificacion" << "espera";
        QTest::newRow("answered 500") << "certificacion" << "error500";
        QTest::newRow("garbage") << "certificacion" << "basura";
        QTest::newRow("cut body") << "certificacion" << "cortada";
        QTest::newRow("signing timed out") << "firma" << "espera";
    }

    void aFailedCertificationLeavesTheInvoiceUnsignedAndUnprinted()
    {
        QFETCH(QString, endpoint);
        QFETCH(QString, modo);
        // The print dispatch of a FEL series: certify first, print only a certified invoice.
        QStringList impresas;
        CorridaFacturacion::Servicios s;
        s.permiso = [] { return true; };
        s.imprimirFactura = [&](const QString& serie, int numero) {
            if (FelV2::CertificarDocumento(QStringLiteral("FAC"), serie, numero, 0) == -1)
                impresas << serie + QLatin1Char('-') + QString::number(numero);
            // The certifier fails the next invoice's request.
            if (numero == 1) simuladorfel::fallo(endpoint, modo);
            return CorridaFacturacion::Impresion{};
        };
        CorridaFacturacion::Entorno e;
        e.usuario = Sesion::gIdUsuario;
        e.instalacion = 1;
        e.pais = QStringLiteral("gt");
        e.corrida = CreacionFactura::NuevaCorrida();
        const auto r = CorridaFacturacion::Ejecutar({{QStringLiteral("PF"), 1}, {QStringLiteral("PF"), 2}, {QStringLiteral("PF"), 3}}, e, s);
        QVERIFY(r.completa);
        QCOMPARE(r.facturas, QStringList({"FF-1", "FF-2", "FF-3"}));
        QCOMPARE(impresas, QStringList({"FF-1", "FF-3"}));
        QCOMPARE(sql(QStringLiteral("SELECT string_agg(numero || ':' || estadofel, ',' ORDER BY numero) FROM facturas_enc WHERE serie = 'FF'")),
                 QStringLiteral("1:1,2:0,3:1"));
        // Every order left the queue; the unsigned one waits in the list of invoices without signature.
        QCOMPARE(sql(QStringLiteral("SELECT string_agg(estado, '' ORDER BY numero) FROM pedidos_enc WHERE serie = 'PF' AND numero <= 3")),
                 QStringLiteral("FFF"));
    }

    // The window's run with the program's own print dispatch: three ticked orders become three
    // consecutive invoices, each certified at the simulator and printed to a PDF file; the second one's
    // certification times out, so it stays stored, unsigned and unprinted.
    void theWindowsRunCertifiesAndPrintsEachInvoice()
    {
        QTemporaryDir pdfs;
        QStringList archivos, impresas;
        print::setJobFactory([&](const print::JobRequest& j) -> std::unique_ptr<print::Surface> {
            archivos << pdfs.filePath(QStringLiteral("%1.pdf").arg(archivos.size() + 1));
            // The invoice being printed is the last one the run made.
            impresas << sql(QStringLiteral("SELECT max(numero) FROM facturas_enc WHERE serie = 'FF'"));
            // The certifier stops answering after the first invoice printed.
            if (archivos.size() == 1) simuladorfel::fallo(QStringLiteral("certificacion"), QStringLiteral("espera"));
            return std::make_unique<print::PdfSurface>(archivos.last(), print::paperOf(j.printer), j.title);
        });
        HostVentana menu(QStringLiteral("frmMenu"));
        QWidget* w = shell::CrearVentana(*shell::ElegirVentana(QStringLiteral("VM3")), shell::ArgumentosVentana{&menu});
        ui::abrirHija(&menu, w, false);
        auto* t = w->findChild<QTableWidget*>(QStringLiteral("lvData"));
        for (int f = 0; f < t->rowCount(); ++f)
            if (t->item(f, 0)->text() == QLatin1String("PF") && t->item(f, 2)->text().toInt() <= 3) t->item(f, 0)->setCheckState(Qt::Checked);
        w->findChild<QPushButton*>(QStringLiteral("cFacturar"))->click();
        consultatest::procesarCierre();
        print::setJobFactory({});
        QCOMPARE(sql(QStringLiteral("SELECT string_agg(numero || ':' || estadofel, ',' ORDER BY numero) FROM facturas_enc WHERE serie = 'FF'")),
                 QStringLiteral("1:1,2:0,3:1"));
        // Each printed invoice in all its copies; none of the second.
        QCOMPARE(impresas.count(QStringLiteral("1")), impresas.count(QStringLiteral("3")));
        QVERIFY(!impresas.isEmpty());
        QCOMPARE(impresas.count(QStringLiteral("1")) * 2, int(impresas.size()));
        for (const QString& a : archivos) QVERIFY2(QFileInfo(a).size() > 1000, qPrintable(a));
        for (int f = 0; f < t->rowCount(); ++f) QVERIFY(!(t->item(f, 0)->text() == QLatin1String("PF") && t->item(f, 2)->text().toInt() <= 3));
        consultatest::cerrarTodo();
    }
};

QTEST_MAIN(tst_CertificacionCorrida)
#include "tst_CertificacionCorrida.moc"

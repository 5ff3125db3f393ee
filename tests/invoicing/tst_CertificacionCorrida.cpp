// The invoicing run with certification on the FEL certifier simulator: a certification that fails on
// the second of three invoices leaves that invoice stored and unsigned, unprinted, and the run goes on.
#include "base/ini.h"
#include "base/sesion.h"
#include "edocs/fel/felv2.h"
#include "edocs/fixturasfel.h"
#include "edocs/simuladorfel.h"
#include "invoicing/corrida.h"
#include "invoicing/creacionfactura.h"
#include "invoicing/fixturasfacturacion.h"
#include "platform/clientehttp.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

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
};

QTEST_MAIN(tst_CertificacionCorrida)
#include "tst_CertificacionCorrida.moc"

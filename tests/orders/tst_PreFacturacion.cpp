#include "apoyo.h"
#include "autorizaciones_fixture.h"
#include "base/globales.h"
#include "edocs/consultanit.h"
#include "edocs/simuladornit.h"
#include "orders/frmmov_pedidoscon.h"
#include "orders/registro.h"
#include "shell/registro.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QPushButton>
#include <QTreeView>

using namespace pedidostest;

// "Pre Facturar" on ventas3's order list: the NIT confirmed with the taxpayer look-up (the simulator),
// then 'E' and its answer under "PRE-FACTURACION", then the list refilled.
class tst_PreFacturacion : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;
    QPointer<frmMov_PedidosCon> w;

    static QTreeView* lista(QWidget* v) { return v->findChild<QTreeView*>(QStringLiteral("lvData")); }

    void prefacturar(const QString& clave)
    {
        const QStringList filas = pedidos(lista(w));
        for (int i = 0; i < filas.size(); ++i)
            if (filas[i].startsWith(clave + QLatin1Char(' '))) {
                lista(w)->setCurrentIndex(lista(w)->model()->index(i, 0));
                w->findChild<QPushButton*>(QStringLiteral("cPreFac"))->click();
                procesar();
                return;
            }
        QFAIL(qPrintable(QStringLiteral("no row %1 in %2").arg(clave, filas.join(QLatin1Char(',')))));
    }

    static QString estado(int numero)
    {
        return testsupport::sql(QStringLiteral("SELECT estado FROM pedidos_enc WHERE serie = 'PV' AND numero = %1").arg(numero));
    }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        autorizacionestest::arreglar();
        orders::Registrar();
        testsupport::sql(QStringLiteral("INSERT INTO parametros (parametro, valor) VALUES ('NitServicio', '%1'), "
                                        "('NitNamespace', 'http://listener.ingface.com/'), ('NitUsuario', 'PRUEBA'), ('NitClave', 'CLAVE')")
                             .arg(simuladornit::servicio()));
    }

    void init()
    {
        simuladornit::reiniciar();
        testsupport::entrar(QStringLiteral("ventas3"));
        Sesion::gIdAgencia = QStringLiteral("gt");
        Sesion::gIdInstalacion = 1;
        messages.clear();
        w = qobject_cast<frmMov_PedidosCon*>(shell::CrearVentana(*shell::ElegirVentana(QStringLiteral("VM0")), shell::ArgumentosVentana{}));
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
        procesar();
    }

    void cleanup() { cerrarTodo(); }

    void aConfirmedNitIsPreInvoicedAndTheListShowsIt()
    {
        prefacturar(QStringLiteral("PV-1"));
        QCOMPARE(messages.boxes.size(), 1);
        QCOMPARE(messages.lastTitle(), QStringLiteral("PRE-FACTURACION"));
        QCOMPARE(messages.lastText(), QStringLiteral("PEDIDO PV-1 PRE-FACTURADO: PENDIENTE DE AUTORIZACION DE PRECIOS"));
        QVERIFY(pedidos(lista(w)).contains(QStringLiteral("PV-1 E")));
        QCOMPARE(simuladornit::peticiones().size(), 1);
        QCOMPARE(simuladornit::peticiones()[0].toObject()[QStringLiteral("nit")].toString(), QStringLiteral("36000000"));
        foto(w, QStringLiteral("frmMov_PedidosCon-prefactura"));

        // Already pre-invoiced: passed over without a message or a look-up.
        messages.clear();
        prefacturar(QStringLiteral("PV-1"));
        QVERIFY(messages.boxes.isEmpty());
        QCOMPARE(simuladornit::peticiones().size(), 1);
    }

    // "cf" is asked as "C/F"; the server's decision is shown as it comes.
    void aFinalConsumerIsAskedAsCF()
    {
        prefacturar(QStringLiteral("PV-9"));
        QCOMPARE(simuladornit::peticiones()[0].toObject()[QStringLiteral("nit")].toString(), QStringLiteral("C/F"));
        QCOMPARE(messages.lastText(), QStringLiteral("PEDIDO PV-9 PRE-FACTURADO: AUTORIZADO, PASA A LA COLA DE FACTURACION"));
        QCOMPARE(estado(9), QStringLiteral("A"));
    }

    // Whatever stops the look-up stops the pre-invoice: the order stays in entry, the window usable.
    void aLookUpThatFailsStopsThePreInvoice_data()
    {
        QTest::addColumn<QString>("fallo");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("NIT NO VALIDO") << "nit" << eFactura::kNitInvalidoTexto;
        QTest::newRow("no answer within 3 s") << "espera" << eFactura::kSinConexionTexto;
        QTest::newRow("an error status") << "error500" << eFactura::kSinConexionTexto;
        QTest::newRow("garbage") << "basura" << eFactura::kSinConexionTexto;
        QTest::newRow("a cut-off body") << "cortada" << eFactura::kSinConexionTexto;
    }

    void aLookUpThatFailsStopsThePreInvoice()
    {
        QFETCH(QString, fallo);
        QFETCH(QString, mensaje);
        if (fallo == QLatin1String("nit"))
            testsupport::sql(QStringLiteral("UPDATE pedidos_enc SET tnit = '3600000-1' WHERE serie = 'PV' AND numero = 4"));
        else
            simuladornit::fallo(fallo);
        prefacturar(QStringLiteral("PV-4"));
        QCOMPARE(messages.boxes.size(), 1);
        QCOMPARE(messages.lastText(), mensaje);
        QCOMPARE(estado(4), QStringLiteral("P"));
        QVERIFY(w->isEnabled());
        QVERIFY(pedidos(lista(w)).contains(QStringLiteral("PV-4 P")));
        testsupport::sql(QStringLiteral("UPDATE pedidos_enc SET tnit = '3600000-0' WHERE serie = 'PV' AND numero = 4"));
    }

    // Outside Guatemala, or at an installation that does not check NITs, nothing is asked.
    void noLookUpElsewhere()
    {
        Sesion::gIdInstalacion = 23;
        simuladornit::fallo(QStringLiteral("espera"));
        prefacturar(QStringLiteral("PV-2"));
        QCOMPARE(messages.lastText(), QStringLiteral("PEDIDO PV-2 PRE-FACTURADO: PENDIENTE DE AUTORIZACION DE CREDITO"));
        QCOMPARE(simuladornit::peticiones().size(), 0);
        Sesion::gIdInstalacion = 1;
        Sesion::gIdAgencia = QStringLiteral("sv");
        messages.clear();
        prefacturar(QStringLiteral("PV-5"));
        QCOMPARE(messages.lastTitle(), QStringLiteral("PRE-FACTURACION"));
        QCOMPARE(simuladornit::peticiones().size(), 0);
    }

    // A refusal of the server is its text under the same title.
    void theServersRefusalIsShown()
    {
        testsupport::sql(QStringLiteral("DELETE FROM pedidos_det WHERE serie = 'PV' AND numero = 6"));
        prefacturar(QStringLiteral("PV-6"));
        QCOMPARE(messages.lastTitle(), QStringLiteral("PRE-FACTURACION"));
        QCOMPARE(messages.lastText(), QStringLiteral("EL PEDIDO PV-6 NO TIENE PRODUCTOS"));
        QCOMPARE(estado(6), QStringLiteral("P"));
    }
};

QTEST_MAIN(tst_PreFacturacion)
#include "tst_PreFacturacion.moc"

// The desk's print seen from the counter: FACTURAR makes the invoice, the desk's dispatch prints it in
// the series' format, and the desk closes and clears the counter once, also after the forms that ask
// the desk to close (11, 25, 35, 37, 38).
#include "base/globales.h"
#include "invoicing/fixturasfacturacion.h"
#include "invoicing/frmmov_cobrosdata.h"
#include "invoicing/impresioncaja.h"
#include "invoicing/registro.h"
#include "platform/printercontrol.h"
#include "print/capture.h"
#include "shell/consultahost.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QVBoxLayout>

using fixturasfacturacion::sql;

// The retail counter as the desk sees it: its payment type in the Tag of `fPago`, its list and Limpiar.
class MostradorCaja : public ui::Ventana {
    Q_OBJECT
public:
    // The object names and the Tag "1" make this window pass for the retail counter, and the same
    // "1" goes to AbrirDesdeMostrador as payment type. The children are parented to the window and
    // are destroyed with it.
    MostradorCaja()
    {
        setObjectName(QStringLiteral("frmMov_POSRetail"));
        auto* l = new QVBoxLayout(this);
        auto* fPago = new QLabel(this);
        fPago->setObjectName(QStringLiteral("fPago"));
        ui::setTag(fPago, QStringLiteral("1"));
        lvData = new QTreeWidget(this);
        lvData->setObjectName(QStringLiteral("lvData"));
        l->addWidget(fPago);
        l->addWidget(lvData);
        show();
    }
    // Counts calls instead of keeping a flag, so a second clear fails the test just as a missing
    // one does.
    int limpiezas = 0;
    QTreeWidget* lvData = nullptr;

public slots:
    void Limpiar() { ++limpiezas; }
};

// Each row sets an invoice format, stores a paid order, opens the desk from a fake counter and
// clicks cFacturar. It then checks the invoice, the print job, the closed desk and the single
// clear. The database is built once and shared by the rows, while user, printer and recorded
// messages are reset before each.
class tst_CajaImpresion : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder mensajes;
    QTemporaryDir carpeta;

private slots:
    void initTestCase()
    {
        // Points the ini path into the temporary folder, which is removed with this object, so a
        // run doesn't depend on an ini file left on the machine.
        Sesion::gRutaIni = carpeta.filePath(QStringLiteral("Vexa.ini"));
        invoicing::Registrar();
        // impresion() returns a reference, so this empties the shared slot itself. It comes after
        // Registrar() so that nothing set there by that call remains.
        frmMov_CobrosData::impresion() = nullptr;
        testsupport::freshDatabase();
        // The company goes on top of the fresh database, so the order of these two calls matters;
        // the permission insert below tolerates a row that is already there.
        fixturasfacturacion::cargarEmpresa();
        sql(QStringLiteral("INSERT INTO usuarios_permisos (idusuario, idmenu) VALUES ('caja1', 'VM4') ON CONFLICT DO NOTHING"));
        PrinterControl::FijarFuenteImpresoras([] { return QStringList{QStringLiteral("Laser")}; });
    }

    // Qt Test runs this before each data row, so the message check at the end of a row sees only
    // that row's boxes.
    void init()
    {
        testsupport::entrar(QStringLiteral("caja1"));
        PrinterControl::FijarImpresoraActual(QStringLiteral("Laser"));
        mensajes.clear();
    }

    void theDeskClosesAndClearsTheCounterOnce_data()
    {
        QTest::addColumn<int>("formato");
        for (int f : {11, 25, 35, 37, 38, 19, 98})
            QTest::addRow("%d", f) << f;
    }

    void theDeskClosesAndClearsTheCounterOnce()
    {
        QFETCH(int, formato);
        // Static, so it keeps counting across rows: the seven formats use orders 21 to 27. The
        // rows share one database, and a reused number would mix their orders and invoices.
        static int numero = 20;
        ++numero;
        const QString total = QStringLiteral("112.00");
        // The amounts must agree across the three inserts: 100 net plus 12 tax makes 112.00, sold
        // as one unit and paid by a single 112.00 payment in Q at rate 1.
        sql(QStringLiteral("INSERT INTO pedidos_enc (serie, numero, fecha, idcliente, tnombre, tnit, tdireccion, idtipopago, dias, idusuario, "
                           "idmoneda, tasa_g, idtipoprecio, pimpuesto, idvendedor, estado, pos, idpos, total, subtotal, iva) "
                           "VALUES ('POS', %1, localtimestamp, '00001', 'COMERCIAL LA ESTRELLA, S.A.', '1234567-8', 'CIUDAD', 1, 0, 'caja1', "
                           "'Q', 1, 'I', 12, '001', 'A', true, 1, %2, 100, 12)")
                .arg(numero)
                .arg(total));
        sql(QStringLiteral("INSERT INTO pedidos_det (serie, numero, idpresentacion, idarticulo, idlote, idbodega, idtipoprecio, pimpuesto, "
                           "idlistaprecios, cantidad, precio_sistema, precio_final, moneda_v, moneda_p, total, idusuario, fecha) "
                           "VALUES ('POS', %1, 1001, 'A001', 1, '01', 'I', 12, 0, 1, %2, %2, 'Q', 'Q', %2, 'caja1', localtimestamp)")
                .arg(numero)
                .arg(total));
        sql(QStringLiteral("INSERT INTO cobros (serie, numero, idtipopago, idmoneda, pago, tasa, total, idusuario, forma) "
                           "VALUES ('POS', %1, 1, 'Q', %2, 1, %2, 'caja1', 'EF')")
                .arg(numero)
                .arg(total));
        // The format stays in the series row after the test, so each row overwrites it before its
        // desk opens.
        sql(QStringLiteral("UPDATE series_facturas SET formato = %1 WHERE serie = 'TK'")
                .arg(formato));

        MostradorCaja m;
        print::JobCapture captura;
        // QPointer turns null when the desk is destroyed, which makes the later check for a closed
        // desk possible without touching a dangling pointer.
        QPointer<frmMov_CobrosData> desk(frmMov_CobrosData::AbrirDesdeMostrador(&m, QStringLiteral("POS"), numero, QStringLiteral("1")));
        consultatest::procesarCierre();
        QVERIFY(desk);
        desk->findChild<QPushButton*>(QStringLiteral("cFacturar"))->click();
        consultatest::procesarCierre();
        const QString factura = fixturasfacturacion::facturaDe(QStringLiteral("POS"), numero);
        // facturaDe gives "" when the order has no invoice in state 'V'; the last recorded message
        // is then shown as the failure text.
        QVERIFY2(!factura.isEmpty(), qPrintable(mensajes.lastText()));
        QCOMPARE(captura.count(), 1);
        QVERIFY(!desk);
        QCOMPARE(m.limpiezas, 1);
        // Boxes are optional here, but one with any other text, such as an error, fails the row
        // and is printed.
        for (const auto& b : mensajes.boxes)
            QVERIFY2(b.text.startsWith(QStringLiteral("Se imprimira la factura No. ")), qPrintable(b.text));
    }
};

QTEST_MAIN(tst_CajaImpresion)
#include "tst_CajaImpresion.moc"

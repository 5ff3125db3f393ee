#include "orders/frmmov_pedidosdata_logica.h"

#include <QtTest>

using namespace frmMov_PedidosDataLogica;

// The order header's rules that need no window and no database.
class tst_frmMov_PedidosDataLogica : public QObject {
    Q_OBJECT

    static Encabezado lleno()
    {
        Encabezado e;
        e.serie = QStringLiteral("PA");
        e.numero = 12;
        e.idCliente = QStringLiteral("000123");
        e.nombre = QStringLiteral("FERRETERIA O'HARA");
        e.nit = QStringLiteral("9876543-2");
        e.direccion = QStringLiteral("12 CALLE");
        e.pago = QStringLiteral("3.- CREDITO 60 DIAS");
        e.tasaG = *base::Decimal::leer(u"7.75000000");
        e.dias = QStringLiteral("60");
        e.usuario = QStringLiteral("ventas1");
        e.entrega = QStringLiteral("BODEGA 4");
        e.fechaEntrega = QDate(2026, 12, 20);
        e.instrucciones = QStringLiteral("LLAMAR ANTES");
        e.moneda = QStringLiteral("USD  - DOLARES");
        e.tipoPrecio = QStringLiteral("V - IMPUESTO VARIABLE");
        e.impuesto = QStringLiteral("1,012.50");
        e.idVendedor = QStringLiteral("002");
        e.banco = QStringLiteral("BI");
        e.boleta = QStringLiteral("778");
        e.tasaRef = QStringLiteral("7.80000");
        e.desglozar = true;
        e.prensa = true;
        e.idTipoEntrega = QStringLiteral("5");
        e.idTran = QStringLiteral("2");
        e.idDireccion = QStringLiteral("");
        e.ocCliente = QStringLiteral("OC-1");
        e.textoA01 = QStringLiteral("EXO");
        e.textoA02 = QStringLiteral("SAG");
        e.idBodegaIC = QStringLiteral("HN1");
        e.idTC = QStringLiteral("3");
        e.tipo = QStringLiteral("B ");
        return e;
    }

private slots:
    // Every parameter, in the system's order, with the value the form's boxes give it.
    void theSaveSendsTheHeaderInItsOrder()
    {
        Encabezado e = lleno();
        e.vencimiento = QDate(2027, 1, 31);
        const db::Statement s = Grabar(e, false);
        QCOMPARE(s.functionName(), QStringLiteral("xopsetpedidos_b"));
        QStringList enviados;
        for (const auto& p : s.params()) enviados << p.name + QLatin1Char('=') + QString::fromUtf8(p.value.wire());
        QCOMPARE(enviados, (QStringList{
                               "SERIE=PA", "NUMERO=12", "IDCLIENTE=000123", "TNOMBRE=FERRETERIA O'HARA", "TNIT=9876543-2",
                               "TDIRECCION=12 CALLE", "IDTIPOPAGO=3", "TASA_G=7.75000000", "DIAS=60", "USUARIO=ventas1",
                               "ENTREGA=BODEGA 4", "FECHA_ENTREGA=2026-12-20", "INSTRUCCIONES=LLAMAR ANTES", "IDMONEDA=USD",
                               "IDTIPOPRECIO=V", "PIMPUESTO=1012.50", "IDVENDEDOR=002", "BANCO=BI", "BOLETA=778",
                               "TasaRef=7.80000", "DESGLOZAR=S", "Otros=1", "IDTIPOENTREGA=5", "IDTRAN=2", "IdDireccion=0",
                               "OCCliente=OC-1", "TextoA01=EXO", "TextoA02=SAG", "IdBodegaIC=HN1", "IdTC=3", "Tipo=B",
                               "FVencimiento=2027-01-31"}));
    }

    // A due date is sent only when the box holds one, so a change keeps the stored date.
    void aNewOrderWithoutDueDateSendsNone()
    {
        Encabezado e = lleno();
        e.desglozar = false;
        e.prensa = false;
        e.tipo = QString();
        const db::Statement s = Grabar(e, true);
        QCOMPARE(s.functionName(), QStringLiteral("xopsetpedidos_a"));
        QVERIFY(!s.has(QStringLiteral("FVencimiento")));
        QCOMPARE(int(s.params().size()), 31);
        auto valor = [&s](const char* n) {
            for (const auto& p : s.params())
                if (p.name == QLatin1String(n)) return QString::fromUtf8(p.value.wire());
            return QStringLiteral("?");
        };
        QCOMPARE(valor("DESGLOZAR"), QStringLiteral("N"));
        QCOMPARE(valor("Otros"), QStringLiteral("0"));
        QCOMPARE(valor("Tipo"), QString());
    }

    void comboRowsAndTheCodesTheyGiveBack()
    {
        QCOMPARE(TextoMoneda(QStringLiteral("USD"), QStringLiteral("DOLARES")), QStringLiteral("USD   - DOLARES"));
        QCOMPARE(CodigoMoneda(QStringLiteral("USD  - DOLARES")), QStringLiteral("USD"));
        QCOMPARE(CodigoMoneda(TextoMoneda(QStringLiteral("Q"), QStringLiteral("QUETZALES"))), QStringLiteral("Q"));
        QCOMPARE(TextoPago(QStringLiteral("2"), QStringLiteral("CREDITO 30 DIAS")), QStringLiteral("2.- CREDITO 30 DIAS"));
        QCOMPARE(CodigoPago(QStringLiteral("2.- CREDITO 30 DIAS")), QStringLiteral("2"));
        QCOMPARE(TextoTipoPrecio(QStringLiteral("I")), QStringLiteral("I - INCLUYE IMPUESTO"));
        QCOMPARE(TextoTipoPrecio(QStringLiteral("V")), QStringLiteral("V - IMPUESTO VARIABLE"));
        QCOMPARE(TextoTipoPrecio(QStringLiteral("X")), QStringLiteral("N - NO INCLUYE IMPUESTO"));
        QCOMPARE(LetraTipoPrecio(kTipoPrecioN), QStringLiteral("N"));
    }

    void theTaxPercentOnLeavingItsBox_data()
    {
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("queda");
        QTest::newRow("above 100") << "150" << "100.00";
        QTest::newRow("exactly 100") << "100" << "100.00";
        QTest::newRow("a fraction") << "12.5" << "12.50";
        QTest::newRow("empty") << "" << "0.00";
        QTest::newRow("thousands read back") << "1,000" << "100.00";
        QTest::newRow("a lone point") << "." << "0.00";
        QTest::newRow("rounded to cents") << "12.345" << "12.35";
    }

    void theTaxPercentOnLeavingItsBox()
    {
        QFETCH(QString, tecleado);
        QFETCH(QString, queda);
        QCOMPARE(ImpuestoAlSalir(tecleado), queda);
    }

    void whichDeliveryControlsATypeShows_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("cambia");
        QTest::addColumn<bool>("transporte");
        QTest::addColumn<bool>("direccion");
        QTest::newRow("1 customer collects") << 1 << true << false << false;
        QTest::newRow("2 delivered home") << 2 << true << false << true;
        QTest::newRow("3 counter") << 3 << true << false << false;
        QTest::newRow("4 own transport") << 4 << true << true << false;
        QTest::newRow("5 carrier") << 5 << true << true << false;
        QTest::newRow("6 unknown: nothing changes") << 6 << false << false << false;
        QTest::newRow("0 none") << 0 << false << false << false;
    }

    void whichDeliveryControlsATypeShows()
    {
        QFETCH(int, tipo);
        QFETCH(bool, cambia);
        QFETCH(bool, transporte);
        QFETCH(bool, direccion);
        const VistaEntrega v = PorTipoEntrega(tipo);
        QCOMPARE(v.cambia, cambia);
        QCOMPARE(v.transporte, transporte);
        QCOMPARE(v.direccion, direccion);
    }

    void aDepositAtInstallation23NeedsBankAndVoucher_data()
    {
        QTest::addColumn<int>("instalacion");
        QTest::addColumn<QString>("pago");
        QTest::addColumn<QString>("banco");
        QTest::addColumn<QString>("boleta");
        QTest::addColumn<QString>("falta");
        QTest::newRow("short bank") << 23 << "5.- Deposito bancario" << " BI " << "12345" << "Banco";
        QTest::newRow("short voucher") << 23 << "5.- DEPOSITO BANCARIO" << "BANRURAL" << "12" << "Boleta";
        QTest::newRow("complete") << 23 << "5.- DEPOSITO BANCARIO" << "BANRURAL" << "123" << "";
        QTest::newRow("another payment") << 23 << "1.- EFECTIVO" << "" << "" << "";
        QTest::newRow("another installation") << 1 << "5.- DEPOSITO BANCARIO" << "" << "" << "";
    }

    void aDepositAtInstallation23NeedsBankAndVoucher()
    {
        QFETCH(int, instalacion);
        QFETCH(QString, pago);
        QFETCH(QString, banco);
        QFETCH(QString, boleta);
        QFETCH(QString, falta);
        QCOMPARE(RevisarDeposito(instalacion, true, pago, banco, boleta).value_or(QString()), falta);
        QVERIFY(!RevisarDeposito(instalacion, false, pago, banco, boleta));
    }

    void theExemptCheckAnswersAsTheUserReadsThem()
    {
        QVERIFY(MensajeExencion(2).startsWith(QLatin1String("El cliente seleccionado no esta designado como excento, no se le puede")));
        QVERIFY(MensajeExencion(3).startsWith(QLatin1String("El cliente seleccionado no tiene definido tipo de excencion")));
        QVERIFY(MensajeExencion(5).contains(QLatin1String("carece de tipo de excencion")));
        for (int otro : {0, 1, 4, 6}) QCOMPARE(MensajeExencion(otro), QString());
    }
};

QTEST_MAIN(tst_frmMov_PedidosDataLogica)
#include "tst_frmMov_PedidosDataLogica.moc"

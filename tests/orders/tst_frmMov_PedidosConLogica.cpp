/*
 * Runs the functions behind the list's actions against replies held in memory, with no window and
 * no server. Each test loads its own LlamadasMemoria with a reply or a failure for each call name,
 * runs the function, and compares the calls made, the messages shown and the result. The message
 * recorder is the one object the tests share, and it is cleared before each test and each data
 * row.
 */
#include "orders/frmmov_pedidoscon_logica.h"
#include "support/llamadasmemoria.h"
#include "support/messagerecorder.h"

#include <QtTest>

using namespace frmMov_PedidosConLogica;
using testsupport::filas;
using testsupport::LlamadasMemoria;

namespace {

// These names are the keys under which replies are loaded and calls are logged, so they must match
// the names the functions send.
const QString kModificable = QStringLiteral("xopgetpedidos_11");
const QString kNit = QStringLiteral("xopgetpedidos_03");
const QString kPreFactura = QStringLiteral("xopsetpedidos_e");

// Sets the three fields these tests rely on. The PV-1 in the expected success message comes from
// the loaded reply, not from here.
Pedido pedido(const char* estado)
{
    Pedido p;
    p.serie = QStringLiteral("PV");
    p.numero = 1;
    p.estado = QLatin1String(estado);
    return p;
}

}  // namespace

// The order list's actions from memory: the change check, pre-invoicing with its taxpayer look-up, and
// the start of a new order in a series.
class tst_frmMov_PedidosConLogica : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder mensajes;

private slots:
    void init() { mensajes.clear(); }

    // Pre-invoicing stops at the first step that says no; the list is read again after a refusal of
    // the change check, after an order past entry and after 'E', never after a failed look-up.
    void preInvoicingStepByStep_data()
    {
        // A column's name and type must agree with its QFETCH in the test; Qt compares them at run
        // time, not when compiling.
        QTest::addColumn<QString>("error11");
        QTest::addColumn<QString>("estado");
        QTest::addColumn<QString>("agencia");
        QTest::addColumn<bool>("nitValido");
        QTest::addColumn<QStringList>("llamadas");
        QTest::addColumn<bool>("recarga");
        QTest::addColumn<QStringList>("avisos");
        // The calls are compared as a list, so their order counts as well: change check, then
        // taxpayer number, then pre-invoice.
        const QStringList todo{kModificable, kNit, kPreFactura};
        QTest::newRow("pre-invoiced") << "" << "P" << "gt" << true << todo << true
                                      << QStringList{"PRE-FACTURACION: PEDIDO PV-1 PRE-FACTURADO"};
        QTest::newRow("no longer changeable") << "EL PEDIDO YA FUE FACTURADO" << "P" << "gt" << true << QStringList{kModificable} << true
                                              << QStringList{"Error: EL PEDIDO YA FUE FACTURADO"};
        // State E ends after the first call. The list is read again, but no message appears.
        QTest::newRow("past entry") << "" << "E" << "gt" << true << QStringList{kModificable} << true << QStringList{};
        QTest::newRow("the tax authority refuses the NIT") << "" << "P" << "gt" << false << QStringList{kModificable, kNit} << false
                                                           << QStringList{};
        // The look-up would say no here too, yet the pre-invoice goes out. That shows it is
        // skipped outside gt and not merely passed.
        QTest::newRow("outside Guatemala no look-up") << "" << "P" << "sv" << false << QStringList{kModificable, kPreFactura} << true
                                                      << QStringList{"PRE-FACTURACION: PEDIDO PV-1 PRE-FACTURADO"};
    }

    void preInvoicingStepByStep()
    {
        QFETCH(QString, error11);
        QFETCH(QString, estado);
        QFETCH(QString, agencia);
        QFETCH(bool, nitValido);
        QFETCH(QStringList, llamadas);
        QFETCH(bool, recarga);
        QFETCH(QStringList, avisos);
        LlamadasMemoria db;
        // Replies are loaded for all three calls in every data row. When a row stops early, the
        // cause is the function's own decision and not a missing reply.
        db.responder(kModificable, filas({QStringLiteral("Error")}, {{error11}}));
        db.responder(kNit, filas({QStringLiteral("Nit")}, {{QStringLiteral("36000000")}}));
        db.responder(kPreFactura, filas({{QStringLiteral("ERROR"), db::tipo::int4}, {QStringLiteral("ERRDESC"), db::tipo::texto}},
                                        {{QStringLiteral("0"), QStringLiteral("PEDIDO PV-1 PRE-FACTURADO")}}));
        QStringList consultados;
        EntornoPreFactura e;
        e.agencia = agencia;
        e.instalacion = 1;
        e.usuario = QStringLiteral("ventas3");
        // Captures the test's locals by reference, which holds because the function is called
        // while they are still alive.
        e.nitValido = [&](const QString& nit) {
            consultados << nit;
            return nitValido;
        };
        // The return value says whether the list has to be read again.
        QCOMPARE(PreFacturarPedido(db, pedido(estado.toLatin1().constData()), e), recarga);
        QCOMPARE(db.llamadas(), llamadas);
        QStringList t;
        // Title and text are joined, so the error box of the second row reads "Error: EL PEDIDO YA
        // FUE FACTURADO".
        for (const auto& b : mensajes.boxes) t << b.title + QStringLiteral(": ") + b.text;
        QCOMPARE(t, avisos);
        // The look-up must receive the number that the second call returned, and just once. In
        // rows where that call is not made, it must not be asked at all.
        QCOMPARE(consultados, llamadas.contains(kNit) ? QStringList{"36000000"} : QStringList{});
    }

    // A failed read of the change check leaves the list as it is.
    void aFailedCheckReadsNothingAgain()
    {
        LlamadasMemoria db;
        db.fallar(kModificable, QStringLiteral("sin servidor"));
        QCOMPARE(RevisarModificable(db, QStringLiteral("PV"), 1), Revision::SinLectura);
        EntornoPreFactura e;
        // Always says yes, so the false result below cannot come from the look-up.
        e.nitValido = [](const QString&) { return true; };
        QVERIFY(!PreFacturarPedido(db, pedido("P"), e));
        // One box from the direct RevisarModificable and one from the same check inside
        // PreFacturarPedido.
        QCOMPARE(mensajes.boxes.size(), 2);
    }

    // 'A' takes the number at once: ERROR 0 with CORRELATIVO; a refusal shows ERRDESC, or the code.
    void aSeriesGivesTheNewOrderItsNumber_data()
    {
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("desc");
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("aviso");
        QTest::newRow("taken") << "0" << "" << 18 << QString();
        QTest::newRow("refused") << "1" << "LA SERIE PA NO TIENE CORRELATIVOS" << -1 << "LA SERIE PA NO TIENE CORRELATIVOS";
        QTest::newRow("refused without text") << "2" << "" << -1 << "Error 2";
    }

    void aSeriesGivesTheNewOrderItsNumber()
    {
        QFETCH(QString, error);
        QFETCH(QString, desc);
        QFETCH(int, numero);
        QFETCH(QString, aviso);
        LlamadasMemoria db;
        // The reply carries 18 in CORRELATIVO in every data row, so a refused row shows that ERROR
        // decides and not the presence of a number. A row without text sends a null ERRDESC, and
        // code 2 then gives "Error 2".
        db.responder(QStringLiteral("xopgetpedidos_a"),
                     filas({{QStringLiteral("ERROR"), db::tipo::int4}, {QStringLiteral("ERRDESC"), db::tipo::texto},
                            {QStringLiteral("CORRELATIVO"), db::tipo::int4}},
                           {{error, desc.isEmpty() ? std::nullopt : db::ValorMemoria(desc), QStringLiteral("18")}}));
        // A refusal returns no value; value_or turns that into the -1 of the table.
        QCOMPARE(TomarNumeroPedido(db, QStringLiteral("PA")).value_or(-1), numero);
        QCOMPARE(mensajes.lastText(), aviso);
    }
};

// Starts without a GUI application, so no widget can be created in these tests.
QTEST_GUILESS_MAIN(tst_frmMov_PedidosConLogica)
#include "tst_frmMov_PedidosConLogica.moc"

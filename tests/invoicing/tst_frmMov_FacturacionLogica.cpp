#include "invoicing/frmmov_facturacion_logica.h"
#include "support/llamadasmemoria.h"
#include "support/messagerecorder.h"

#include <QtTest>

using namespace frmMov_FacturacionLogica;
using testsupport::filas;
using testsupport::LlamadasMemoria;

// The invoicing window's own actions answered from memory: "Liberar" and the batch of a line.
class tst_frmMov_FacturacionLogica : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder mensajes;

private slots:
    void init() { mensajes.clear(); }

    // Asked first; "No" sends nothing; the server's ErrorTexto is shown; done says so.
    void releasingAnOrder_data()
    {
        QTest::addColumn<bool>("si");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("enviadas");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("released") << true << "" << 1 << kLiberado << "Liberado";
        QTest::newRow("declined") << false << "" << 0 << kPreguntaLiberar << "Liberar?";
        QTest::newRow("refused") << true << "EL PEDIDO YA FUE FACTURADO" << 1 << "EL PEDIDO YA FUE FACTURADO" << "Error";
    }
    void releasingAnOrder()
    {
        QFETCH(bool, si);
        QFETCH(QString, error);
        QFETCH(int, enviadas);
        QFETCH(QString, mensaje);
        QFETCH(QString, titulo);
        LlamadasMemoria db;
        db.responder(QStringLiteral("xopgetpedidos_13"), filas({QStringLiteral("Error")}, {{error}}));
        mensajes.answer(si ? ui::Answer::Yes : ui::Answer::No);
        LiberarPedido(db, QStringLiteral("PF"), 6, QStringLiteral("factura1"));
        QCOMPARE(db.llamadas().size(), enviadas);
        QCOMPARE(mensajes.lastText(), mensaje);
        QCOMPARE(mensajes.lastTitle(), titulo);
        QCOMPARE(mensajes.boxes.first().text, kPreguntaLiberar);
    }

    // The queue of a currency item sends its code; a failed read leaves the queue as nothing.
    void theQueueOfACurrency()
    {
        LlamadasMemoria db;
        QVERIFY(ListarCola(db, QStringLiteral("USD   - DOLARES"), QStringLiteral("factura1"))->empty());
        QCOMPARE(LlamadasMemoria::parametro(*db.ultima(QStringLiteral("xopgetpedidos_k")), QStringLiteral("IDMONEDA")), QStringLiteral("USD"));
        db.fallar(QStringLiteral("xopgetpedidos_k"), QStringLiteral("sin servidor"));
        QVERIFY(!ListarCola(db, QStringLiteral("Q     - QUETZALES"), QStringLiteral("factura1")));
    }
};

QTEST_GUILESS_MAIN(tst_frmMov_FacturacionLogica)
#include "tst_frmMov_FacturacionLogica.moc"

#include "catalog/frmcat_listaspreciosaut_logica.h"
#include "support/llamadasmemoria.h"
#include "support/messagerecorder.h"

#include <QtTest>

using namespace frmCat_ListasPreciosAutLogica;
using testsupport::filas;
using testsupport::LlamadasMemoria;

namespace {

// One line of a special list as the server answers it; an empty text is Null.
db::RecordSet linea(const QString& estado, const QString& costo, const QString& lista, const QString& especial)
{
    const auto v = [](const QString& t) -> db::ValorMemoria { return t.isEmpty() ? std::nullopt : std::optional<QString>(t); };
    return filas({{QStringLiteral("Error"), db::tipo::texto},
                  {QStringLiteral("IdTabla"), db::tipo::int8},
                  {QStringLiteral("Estado"), db::tipo::texto},
                  {QStringLiteral("IdArticulo"), db::tipo::texto},
                  {QStringLiteral("Descripcion"), db::tipo::texto},
                  {QStringLiteral("Proveedor"), db::tipo::texto},
                  {QStringLiteral("COSTO"), db::tipo::numeric},
                  {QStringLiteral("PrecioOriginal"), db::tipo::numeric},
                  {QStringLiteral("PrecioEspecial"), db::tipo::numeric},
                  {QStringLiteral("Vence"), db::tipo::fecha}},
                 {{QStringLiteral(""), QStringLiteral("41"), estado, QStringLiteral("A003"), QStringLiteral("ACIDO CITRICO"),
                   QStringLiteral("QUIMICOS"), v(costo), v(lista), v(especial),
                   std::nullopt}});
}

}  // namespace

// The authorization of a special list's lines, answered from memory: which lines show red, what a tick
// sends, and what a refused list or a "No" leaves.
class tst_frmCat_ListasPreciosAutLogica : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder mensajes;

private slots:
    void init()
    {
        mensajes.clear();
        mensajes.answers.clear();
    }

    // Red means the special price leaves nothing over cost; a line without a special price never is, one
    // without a cost is red at any price but a positive one.
    void aLineIsRedAtOrBelowCost_data()
    {
        QTest::addColumn<QString>("costo");
        QTest::addColumn<QString>("especial");
        QTest::addColumn<bool>("roja");
        QTest::addColumn<QString>("ganancia");
        QTest::newRow("above cost") << "10.00" << "12.50" << false << "2.50";
        QTest::newRow("at cost") << "10.00" << "10.00" << true << "0.00";
        QTest::newRow("below cost") << "10.00" << "9.99" << true << "-0.01";
        QTest::newRow("no special price") << "10.00" << "" << false << "";
        QTest::newRow("no cost, free") << "" << "0" << true << "ERROR EN COSTO";
        QTest::newRow("no cost, priced") << "" << "5" << false << "ERROR EN COSTO";
    }
    void aLineIsRedAtOrBelowCost()
    {
        QFETCH(QString, costo);
        QFETCH(QString, especial);
        QFETCH(bool, roja);
        QFETCH(QString, ganancia);
        LlamadasMemoria db;
        db.responder(QStringLiteral("xopgetlistasprecios_02"), linea(QStringLiteral("A"), costo, QStringLiteral("15.00"), especial));
        const auto l = Lineas(db, QStringLiteral("8"));
        QVERIFY(l);
        QCOMPARE(l->size(), std::size_t(1));
        QCOMPARE(l->front().roja, roja);
        QCOMPARE(l->front().ganancia, ganancia);
        QCOMPARE(l->front().idTabla, qint64(41));
        QVERIFY(l->front().autorizada);
        QCOMPARE(LlamadasMemoria::parametro(*db.ultima(QStringLiteral("xopgetlistasprecios_02")), QStringLiteral("IdListaPrecios")),
                 QStringLiteral("8"));
    }

    // A list the server refuses shows its text and gives no lines, as a failed read does.
    void aRefusedOrFailedListGivesNoLines()
    {
        LlamadasMemoria db;
        db.responder(QStringLiteral("xopgetlistasprecios_02"),
                     filas({QStringLiteral("Error")}, {{QStringLiteral("LA LISTA NO ES ESPECIAL")}}));
        QVERIFY(!Lineas(db, QStringLiteral("8")));
        QCOMPARE(mensajes.lastText(), QStringLiteral("LA LISTA NO ES ESPECIAL"));

        LlamadasMemoria caida;
        caida.fallar(QStringLiteral("xopgetlistasprecios_02"), QStringLiteral("sin conexion"));
        QVERIFY(!Lineas(caida, QStringLiteral("8")));
    }

    // A tick is written at once: '03' gives it, '04' takes it back; a refusal answers false.
    void aTickIsWrittenAtOnce()
    {
        LlamadasMemoria db;
        db.responder(QStringLiteral("xopsetlistasprecios_03"), testsupport::aceptado());
        db.responder(QStringLiteral("xopsetlistasprecios_04"), testsupport::aceptado());
        QVERIFY(Autorizar(db, 41, true, QStringLiteral("admin")));
        QVERIFY(Autorizar(db, 41, false, QStringLiteral("admin")));
        QCOMPARE(db.llamadas(), (QStringList{QStringLiteral("xopsetlistasprecios_03"), QStringLiteral("xopsetlistasprecios_04")}));
        QCOMPARE(LlamadasMemoria::parametro(db.enviadas().back(), QStringLiteral("IdTabla")), QStringLiteral("41"));
        db.responder(QStringLiteral("xopsetlistasprecios_03"), testsupport::rechazado(QStringLiteral("NO TIENE DERECHO")));
        QVERIFY(!Autorizar(db, 41, true, QStringLiteral("admin")));
        QCOMPARE(mensajes.lastText(), QStringLiteral("NO TIENE DERECHO"));
    }

    // The whole list and the removal of a customer ask first: "No" sends nothing and reads nothing again.
    void wholeListAndRemovalAskFirst()
    {
        LlamadasMemoria db;
        mensajes.answer(ui::Answer::No);
        QVERIFY(!AutorizarTodo(db, QStringLiteral("8"), QStringLiteral("admin")));
        mensajes.answer(ui::Answer::No);
        QVERIFY(!QuitarCliente(db, {12, QStringLiteral("12"), QStringLiteral("00004"), QStringLiteral("FERRETERIA")}));
        QVERIFY(db.llamadas().isEmpty());

        mensajes.answer(ui::Answer::Yes);
        QVERIFY(AutorizarTodo(db, QStringLiteral("8"), QStringLiteral("admin")));
        mensajes.answer(ui::Answer::Yes);
        QVERIFY(QuitarCliente(db, {12, QStringLiteral("12"), QStringLiteral("00004"), QStringLiteral("FERRETERIA")}));
        QCOMPARE(db.llamadas(), (QStringList{QStringLiteral("xopsetlistasprecios_05"), QStringLiteral("xopsetlistasprecios_l")}));
        QCOMPARE(LlamadasMemoria::parametro(db.enviadas()[0], QStringLiteral("IdListaPrecios")), QStringLiteral("8"));
        QCOMPARE(LlamadasMemoria::parametro(db.enviadas()[1], QStringLiteral("IDTABLA")), QStringLiteral("12"));
        QCOMPARE(mensajes.boxes.last().text, QStringLiteral("DESEA ELIMINAR AL CLIENTE >>FERRETERIA<< DE ESTA LISTA DE PRECIOS?"));
    }
};

QTEST_GUILESS_MAIN(tst_frmCat_ListasPreciosAutLogica)
#include "tst_frmCat_ListasPreciosAutLogica.moc"

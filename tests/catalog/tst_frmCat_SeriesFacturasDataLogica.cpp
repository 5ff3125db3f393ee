/*
 * Checks what the invoice-series, resolution and order-series logic sends to the server and how it
 * takes the replies, with no window and no database. Each test sets up an in-memory
 * LlamadasMemoria with replies keyed by function name, calls the logic with it, and then reads
 * back the recorded calls and their parameters. Message boxes end up in the shared recorder, which
 * also gives the queued answers, so an answer has to be queued before the call that asks.
 */
#include "catalog/frmcat_seriesfacturasdata_logica.h"
#include "catalog/frmcat_seriesfacturasresoluciones_logica.h"
#include "catalog/frmcat_seriespedidos_logica.h"
#include "support/llamadasmemoria.h"
#include "support/messagerecorder.h"

#include <QtTest>

namespace F = frmCat_SeriesFacturasDataLogica;
namespace R = frmCat_SeriesFacturasResolucionesLogica;
namespace P = frmCat_SeriesPedidosLogica;
using testsupport::filas;
using testsupport::LlamadasMemoria;

namespace {

// An invoice series with order every check accepts.
F::Valores serie()
{
    // Tests use this complete entry as it is or spoil one field of it, so a refusal can only come
    // from that field. A new mandatory field must be filled here too, or the saves expected to
    // succeed will fail.
    F::Valores v;
    v.serie = QStringLiteral("FEL2");
    v.descripcion = QStringLiteral("FACTURA ELECTRONICA DOS");
    v.correlativo = QStringLiteral("1");
    v.tipo = QStringLiteral("T");
    v.moneda = QStringLiteral("Q");
    v.cxcTransaccion = QStringLiteral("FAC2");
    v.seriePedido = QStringLiteral("PB");
    v.formato = QStringLiteral("247");
    v.largo = QStringLiteral("11");
    v.tipoR = QStringLiteral("SVTA");
    v.anula = QStringLiteral("A");
    v.checklist = QStringLiteral("S");
    v.agencia = QStringLiteral("1");
    v.face = QStringLiteral("N");
    // Pointers are needed because the loop must write into v's own members, not into copies.
    for (QString* c : {&v.razonSocial, &v.nombreComercial, &v.direccion, &v.municipio, &v.departamento, &v.nit}) *c = QStringLiteral("DATO");
    return v;
}

// The reply to the warning query is one row with one column, Error, holding the text to ask about.
db::RecordSet aviso(const QString& texto) { return filas({QStringLiteral("Error")}, {{texto}}); }

}  // namespace

// The series windows' actions, answered from memory: what a save sends and in which order, what a
// refusal or a "No" stops, and the warehouses' ticks.
class tst_frmCat_SeriesFacturasDataLogica : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder mensajes;

private slots:
    void init()
    {
        mensajes.clear();
        // Some data rows queue an answer that no box uses, such as "single series". Dropped here,
        // it cannot answer a box of the next row or test.
        mensajes.answers.clear();
    }

    // The order-series warning comes between the checks and the save: asked when the server has one,
    // and "No" saves nothing; single-series mode asks nothing.
    void theOrderSeriesWarningDecidesTheSave_data()
    {
        QTest::addColumn<QString>("sfUnica");
        QTest::addColumn<QString>("advertencia");
        // The answer travels as int and is turned back into ui::Answer in the test body. The names
        // and types in QFETCH must match these columns.
        QTest::addColumn<int>("respuesta");
        QTest::addColumn<QStringList>("llamadas");
        QTest::addColumn<bool>("grabado");
        // A new series is saved through _04, so a row expects the warning read followed by _04, or
        // just one of the two.
        const QString avisoF = QStringLiteral("xopsetseriesfacturas_08"), alta = QStringLiteral("xopsetseriesfacturas_04");
        QTest::newRow("no warning") << QString() << QString() << int(ui::Answer::Yes) << QStringList{avisoF, alta} << true;
        QTest::newRow("warning, yes") << QString() << QStringLiteral("LA SERIE PB YA TIENE FACTURA") << int(ui::Answer::Yes)
                                      << QStringList{avisoF, alta} << true;
        QTest::newRow("warning, no") << QString() << QStringLiteral("LA SERIE PB YA TIENE FACTURA") << int(ui::Answer::No)
                                     << QStringList{avisoF} << false;
        // A warning text and a "No" are both ready here, yet the save goes through: with sfUnica
        // set to "S" the warning is not even read.
        QTest::newRow("single series") << QStringLiteral("S") << QStringLiteral("NUNCA") << int(ui::Answer::No) << QStringList{alta} << true;
    }
    void theOrderSeriesWarningDecidesTheSave()
    {
        QFETCH(QString, sfUnica);
        QFETCH(QString, advertencia);
        QFETCH(int, respuesta);
        QFETCH(QStringList, llamadas);
        QFETCH(bool, grabado);
        LlamadasMemoria db;
        db.responder(QStringLiteral("xopsetseriesfacturas_08"), aviso(advertencia));
        db.responder(QStringLiteral("xopsetseriesfacturas_04"), testsupport::aceptado());
        mensajes.answer(ui::Answer(respuesta));
        const F::Guardado g = F::Grabar(db, serie(), {true, sfUnica, 0, QStringLiteral("admin")});
        QCOMPARE(g.grabado, grabado);
        // A "No" is not a refused entry: grabado stays false, but aviso, which names a control to
        // correct, stays empty.
        QVERIFY(!g.aviso);
        QCOMPARE(db.llamadas(), llamadas);
        // One box is expected only when there is a text and sfUnica is empty: "warning, no" gives
        // 1, while "single series" gives 0 despite its text.
        QCOMPARE(mensajes.boxes.size(), advertencia.isEmpty() || !sfUnica.isEmpty() ? 0 : 1);
    }

    // A refused entry sends nothing and names the control; a failed warning read or a refused save
    // leaves the window open with the one message.
    void refusalsStopBeforeOrAtTheServer()
    {
        LlamadasMemoria db;
        F::Valores sinAgencia = serie();
        sinAgencia.agencia.clear();
        F::Guardado g = F::Grabar(db, sinAgencia, {true, QString(), 0, QStringLiteral("admin")});
        QVERIFY(g.aviso);
        QCOMPARE(g.aviso->control, QStringLiteral("IdAgencia"));
        // The warning read is in the log even though the agency is refused; what the refusal holds
        // back is the save _04.
        QCOMPARE(db.llamadas(), QStringList{QStringLiteral("xopsetseriesfacturas_08")});

        // A new LlamadasMemoria starts with an empty log, so the call list below covers this case
        // alone. The failed read must end the save without naming a control.
        LlamadasMemoria caido;
        caido.fallar(QStringLiteral("xopsetseriesfacturas_08"), QStringLiteral("sin servidor"));
        g = F::Grabar(caido, serie(), {true, QString(), 0, QStringLiteral("admin")});
        QVERIFY(!g.grabado && !g.aviso);
        QCOMPARE(caido.llamadas(), QStringList{QStringLiteral("xopsetseriesfacturas_08")});

        LlamadasMemoria rechaza;
        rechaza.responder(QStringLiteral("xopsetseriesfacturas_05"), testsupport::rechazado(QStringLiteral("EL CORRELATIVO CAMBIO")));
        mensajes.clear();
        // With false as the first option the save goes out as _05 instead of _04, and the 41 given
        // here must arrive as oCorrelativo.
        g = F::Grabar(rechaza, serie(), {false, QStringLiteral("S"), 41, QStringLiteral("admin")});
        QVERIFY(!g.grabado);
        QCOMPARE(mensajes.lastText(), QStringLiteral("EL CORRELATIVO CAMBIO"));
        QCOMPARE(LlamadasMemoria::parametro(*rechaza.ultima(QStringLiteral("xopsetseriesfacturas_05")), QStringLiteral("oCorrelativo")),
                 QStringLiteral("41"));
    }

    // A resolution is deleted only after "Si"; one that is no longer there says so.
    void resolutionsAskBeforeDeletingAndSayWhenMissing()
    {
        LlamadasMemoria db;
        mensajes.answer(ui::Answer::No);
        QVERIFY(!R::Eliminar(db, 7, QStringLiteral("HN"), QStringLiteral("admin")));
        QVERIFY(db.llamadas().isEmpty());
        QCOMPARE(mensajes.lastText(), QStringLiteral("Desea eliminar la resolucion 7"));
        // No answer is queued this time and the deletion goes ahead, so the "No" above served one
        // box only.
        QVERIFY(R::Eliminar(db, 7, QStringLiteral("HN"), QStringLiteral("admin")));
        QCOMPARE(LlamadasMemoria::parametro(*db.ultima(QStringLiteral("xopsetseriesfacturas_07")), QStringLiteral("Serie")), QStringLiteral("HN"));

        // The reply has a column but no rows: the read worked and found nothing. Leer keeps the
        // two apart, with leida true and registro empty.
        db.responder(QStringLiteral("xopgetseriesfacturas_09"), filas({QStringLiteral("Inicial")}));
        mensajes.clear();
        const R::Lectura l = R::Leer(db, 12);
        QVERIFY(l.leida && !l.registro);
        QCOMPARE(mensajes.lastText(), QStringLiteral("La resolucion 12 no existe"));
    }

    // A warehouse tick is '03' given and '04' taken; a counter series has no user list.
    void warehouseTicksAndCounterSeries()
    {
        LlamadasMemoria db;
        // Only _04 gets a prepared reply, a refusal used once. The _03 call has none, and
        // MarcarBodega takes that as accepted.
        db.responderUnaVez(QStringLiteral("xopsetseriespedidos_04"), testsupport::rechazado(QStringLiteral("NO POSEE ACCESO")));
        QVERIFY(P::MarcarBodega(db, QStringLiteral("PB"), QStringLiteral("01"), true, QStringLiteral("admin")));
        QVERIFY(!P::MarcarBodega(db, QStringLiteral("PB"), QStringLiteral("02"), false, QStringLiteral("admin")));
        QCOMPARE(db.llamadas(), (QStringList{QStringLiteral("xopsetseriespedidos_03"), QStringLiteral("xopsetseriespedidos_04")}));
        QCOMPARE(LlamadasMemoria::parametro(db.enviadas()[1], QStringLiteral("IdBodega")), QStringLiteral("02"));
        QCOMPARE(mensajes.lastText(), QStringLiteral("NO POSEE ACCESO"));

        // Usuarios gives an empty result for the counter series, so a caller must test it before
        // reading darAcceso.
        QVERIFY(!P::Usuarios({QStringLiteral("POS"), QStringLiteral("MOSTRADOR"), QStringLiteral("POS")}));
        const auto p = P::Usuarios({QStringLiteral("PB"), QStringLiteral("PEDIDOS"), QStringLiteral("VTA")});
        QVERIFY(p);
        QCOMPARE(p->darAcceso.functionName(), QStringLiteral("xopsetseriespedidos_01"));
    }
};

// The guiless main creates no QApplication, so the logic under test must not build widgets.
QTEST_GUILESS_MAIN(tst_frmCat_SeriesFacturasDataLogica)
#include "tst_frmCat_SeriesFacturasDataLogica.moc"

/*
 * Feeds LeerDetalle with canned answers and checks both what it asks for and what it returns.
 * conDatos stores one answer per procedure name in a LlamadasMemoria, which also records the
 * calls, so the order of the reads can be compared as well as the formatted result. The second
 * test makes one of the three procedures fail and looks at which optional parts of Detalle are
 * set. It needs neither a database nor a window.
 */
#include "catalog/frmcon_articulospreciosexistencias_logica.h"
#include "support/llamadasmemoria.h"
#include "support/messagerecorder.h"

#include <QtTest>

using namespace frmCon_ArticulosPreciosExistenciasLogica;
using testsupport::filas;
using testsupport::LlamadasMemoria;

namespace {

const QString kPrecios = QStringLiteral("xopgetarticulosprecios_02");
const QString kExistencias = QStringLiteral("xopgetarticulosprecios_06");
const QString kTransito = QStringLiteral("xopgetarticulosprecios_04");

}  // namespace

// A presentation's detail, answered from memory: each part is read only when the one before it was,
// and the stock comes with its totals.
class tst_frmCon_ArticulosPreciosExistenciasLogica : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder mensajes;

    // Returns the address of the caller's own object, so loading can be chained with *conDatos(db)
    // or conDatos(db)->fallar(...) and ownership stays with the test. Inside, db:: still names the
    // namespace, because lookup before :: ignores the parameter called db.
    static LlamadasMemoria* conDatos(LlamadasMemoria& db)
    {
        db.responder(kPrecios, filas({{QStringLiteral("NombreZona"), db::tipo::texto},
                                      {QStringLiteral("Precio_Sistema"), db::tipo::numeric},
                                      {QStringLiteral("Precio_Local"), db::tipo::numeric},
                                      {QStringLiteral("Descripcion"), db::tipo::texto}},
                                     {{QStringLiteral("CENTRAL"), QStringLiteral("1234.5"), QStringLiteral("9876.54"), std::nullopt}}));
        const std::vector<db::ColumnaMemoria> columnas{
            {QStringLiteral("IdBodega"), db::tipo::texto},          {QStringLiteral("Nombre"), db::tipo::texto},
            {QStringLiteral("IdLote"), db::tipo::texto},            {QStringLiteral("Numero_Lote"), db::tipo::texto},
            {QStringLiteral("FECHA_PRODUCCION"), db::tipo::fecha}, {QStringLiteral("FECHA_VENCIMIENTO"), db::tipo::fecha},
            {QStringLiteral("Reserva"), db::tipo::numeric},         {QStringLiteral("Disponible"), db::tipo::numeric},
            {QStringLiteral("DUA"), db::tipo::texto}};
        // Both batches lie in the same warehouse with 10 and 5 available, which makes the expected
        // totals easy to follow. The rows stop at Disponible, so DUA gets no value.
        db.responder(kExistencias, filas(columnas, {{QStringLiteral("01"), QStringLiteral("CENTRAL"), QStringLiteral("1"), QStringLiteral("L1"),
                                                     std::nullopt, std::nullopt, QStringLiteral("1"), QStringLiteral("10")},
                                                    {QStringLiteral("01"), QStringLiteral("CENTRAL"), QStringLiteral("2"), QStringLiteral("L2"),
                                                     std::nullopt, std::nullopt, QStringLiteral("0"), QStringLiteral("5")}}));
        db.responder(kTransito, filas({{QStringLiteral("TRANSITO"), db::tipo::numeric}}, {{QStringLiteral("1500")}}));
        return &db;
    }

private slots:
    void init() { mensajes.clear(); }

    void everyPartIsReadInTurn()
    {
        LlamadasMemoria db;
        const Detalle d = LeerDetalle(*conDatos(db), QStringLiteral("1,001"));
        QCOMPARE(db.llamadas(), (QStringList{kPrecios, kExistencias, kTransito}));
        // The thousands comma is taken out before the call: "1,001" is sent as 1001.
        QCOMPARE(LlamadasMemoria::parametro(db.enviadas().front(), QStringLiteral("IdPresentacion")), QStringLiteral("1001"));
        QVERIFY(d.precios && d.existencias && d.transito);
        // Prices gain thousands commas but keep their decimals, 1234.5 becoming 1,234.5. The null
        // description reads as an empty string; QString compares null and empty as equal.
        QCOMPARE(d.precios->front(), (QStringList{QStringLiteral("CENTRAL"), QStringLiteral("1,234.5"), QStringLiteral("9,876.54"), QString()}));
        // Two batches, their warehouse's subtotal and the grand total.
        QCOMPARE(d.existencias->size(), size_t(4));
        // The last row is the grand total, 10 + 5 = 15.
        QCOMPARE(Cantidad(d.existencias->back().disponible), QStringLiteral("15"));
        // Unlike the prices, the transit quantity is padded to two decimals.
        QCOMPARE(*d.transito, QStringLiteral("1,500.00"));
    }

    // A part that fails stops the reading there; what was read before it is kept.
    void aFailedPartStopsTheReading_data()
    {
        QTest::addColumn<QString>("falla");
        // Counts the failing call too, so a failure in the first part expects 1, not 0.
        QTest::addColumn<int>("leidas");
        QTest::addColumn<bool>("precios");
        QTest::addColumn<bool>("existencias");
        QTest::newRow("prices") << kPrecios << 1 << false << false;
        QTest::newRow("stock") << kExistencias << 2 << true << false;
        QTest::newRow("transit") << kTransito << 3 << true << true;
    }
    void aFailedPartStopsTheReading()
    {
        QFETCH(QString, falla);
        QFETCH(int, leidas);
        QFETCH(bool, precios);
        QFETCH(bool, existencias);
        LlamadasMemoria db;
        conDatos(db)->fallar(falla, QStringLiteral("sin servidor"));
        const Detalle d = LeerDetalle(db, QStringLiteral("1001"));
        QCOMPARE(db.llamadas().size(), leidas);
        QCOMPARE(bool(d.precios), precios);
        QCOMPARE(bool(d.existencias), existencias);
        QVERIFY(!d.transito);
        // init() runs before each data row and clears the recorder, so this one box belongs to
        // this failure.
        QCOMPARE(mensajes.boxes.size(), 1);
    }
};

QTEST_GUILESS_MAIN(tst_frmCon_ArticulosPreciosExistenciasLogica)
#include "tst_frmCon_ArticulosPreciosExistenciasLogica.moc"

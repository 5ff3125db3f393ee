/*
 * Runs the price lookup and the line write of the counter against a database answered from memory,
 * so no server or window takes part. A test first queues its answers by statement name or SQL
 * text, then calls LeerPrecios or GuardarLinea, and finally compares the result, the parameters of
 * the last recorded statement and the last message. The message recorder is shared by the tests
 * and emptied before each run; the in-memory database is built anew inside every test.
 */
#include "pos/frmmov_posretailartdata_logica.h"
#include "support/llamadasmemoria.h"
#include "support/messagerecorder.h"

#include <QCoreApplication>
#include <QtTest>

using namespace frmMov_POSRetailArtDataLogica;
using testsupport::filas;
using testsupport::LlamadasMemoria;

namespace {

// The series, the lock code and the closing "1" come back below as the parameters SERIE, lockCode
// and IdTipoPago, so a change here must be followed there.
const frmMov_POSRetailLogica::Venta kVenta{QStringLiteral("POS"), 41, QStringLiteral("LOCK0000000041"), QStringLiteral("1")};

db::RecordSet parametro(const QString& valor)
{
    return filas({QStringLiteral("Valor")}, {{valor}});
}

// Price 12 with a minimum (finalm) of 10: the data rows around 10.00 and 9.99 depend on these
// figures.
Candidato candidato()
{
    Candidato c;
    c.precio = base::Decimal(12);
    c.final_ = base::Decimal(12);
    c.finalm = base::Decimal(10);
    c.monedaP = QStringLiteral("Q");
    return c;
}

}  // namespace

// The counter's line entry answered from memory: the candidates of the sale's payment type and the
// checks and write of a line.
class tst_frmMov_POSRetailArtDataLogica : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder mensajes;

private slots:
    // Also runs between data rows, so a row that expects an empty message cannot see the text of
    // the row before it.
    void init() { mensajes.clear(); }

    // The sales currency, then the candidates of the sale's payment type and series; none at all is
    // told, and an unread currency stays as it was.
    void theCandidatesOfTheSale()
    {
        LlamadasMemoria db;
        // Answered a single time: the first LeerPrecios starts with an empty currency and gets Q
        // from here, while the second finds no answer and must keep the Q it was given.
        db.responderUnaVez(QString::fromUtf8(MonedaVenta().sqlText()), filas({QStringLiteral("MONEDA_VENTA")}, {{QStringLiteral("Q")}}));
        db.responder(QStringLiteral("xopgetlistasprecios_l"),
                     filas({{QStringLiteral("IDLISTAPRECIOS"), db::tipo::int4}, {QStringLiteral("PRECIO"), db::tipo::numeric},
                            {QStringLiteral("MONEDA_P"), db::tipo::varchar}, {QStringLiteral("TASA_T"), db::tipo::numeric},
                            {QStringLiteral("TASA_G"), db::tipo::numeric}, {QStringLiteral("LISTADO"), db::tipo::varchar},
                            {QStringLiteral("FINAL"), db::tipo::numeric}, {QStringLiteral("FINALM"), db::tipo::numeric}},
                           {{QStringLiteral("0"), QStringLiteral("12.00"), QStringLiteral("Q"), QStringLiteral("1"), QStringLiteral("1"),
                             QStringLiteral("PRECIO PUBLICO"), QStringLiteral("12.00"), QStringLiteral("10.00")}}));
        const Precios p = LeerPrecios(db, kVenta, 6001, QString());
        QCOMPARE(p.moneda, QStringLiteral("Q"));
        QCOMPARE(p.candidatos.size(), size_t(1));
        QCOMPARE(p.candidatos[0].finalm.texto(), QStringLiteral("10.00"));
        const db::Statement* s = db.ultima(QStringLiteral("xopgetlistasprecios_l"));
        const auto v = [s](const char* n) { return LlamadasMemoria::parametro(*s, QLatin1String(n)); };
        // IDMONEDA is Q although the caller passed an empty currency, so the currency has to be
        // read before the prices are asked for.
        QCOMPARE(QStringList({v("IDMONEDA"), v("IdTipoPago"), v("IDPRESENTACION"), v("SERIE"), v("POS")}),
                 QStringList({"Q", "1", "6001", "POS", "S"}));
        QVERIFY(mensajes.boxes.isEmpty());

        // Columns without rows stand for a sale with no candidates, which is different from a
        // failed call.
        db.responder(QStringLiteral("xopgetlistasprecios_l"), filas({QStringLiteral("PRECIO")}));
        const Precios ninguno = LeerPrecios(db, kVenta, 6001, QStringLiteral("Q"));
        QVERIFY(ninguno.candidatos.empty());
        QCOMPARE(ninguno.moneda, QStringLiteral("Q"));
        QCOMPARE(mensajes.lastText(), kSinPrecios);
    }

    // The checks in their order, DescuentoPOS read before them; the write's ERROR 0 keeps the entry
    // open, a failed call closes it.
    void aLineIsCheckedThenWritten_data()
    {
        QTest::addColumn<QString>("cantidad");
        QTest::addColumn<QString>("precio");
        QTest::addColumn<QString>("descuento");
        QTest::addColumn<QString>("error");   // the write's ERROR; "x" the call fails
        // The enum travels as an int, which QFETCH and QCOMPARE handle without registering a
        // meta-type.
        QTest::addColumn<int>("resultado");
        QTest::addColumn<QString>("mensaje");
        using R = ResultadoLinea;
        QTest::newRow("stored") << "3" << "12.00" << "N" << "1" << int(R::Grabada) << "";
        // The minimum itself passes: 10.00 is not below 10, 9.99 is, and with DescuentoPOS at "S"
        // the same 9.99 is stored.
        QTest::newRow("the minimum") << "3" << "10.00" << "N" << "1" << int(R::Grabada) << "";
        QTest::newRow("under the minimum") << "3" << "9.99" << "N" << "1" << int(R::Queda) << kBajoMinimo;
        QTest::newRow("under it with counter discounts") << "3" << "9.99" << "S" << "1" << int(R::Grabada) << "";
        QTest::newRow("no quantity") << "0" << "12.00" << "N" << "1" << int(R::FocoCantidad) << kCantidadCero;
        QTest::newRow("refused") << "3" << "12.00" << "N" << "0" << int(R::Queda) << "LA CANTIDAD SOLICITADA EXCEDE LA EXISTENCIA";
        QTest::newRow("the call failed") << "3" << "12.00" << "N" << "x" << int(R::Cerrar) << "sin servidor";
    }
    void aLineIsCheckedThenWritten()
    {
        QFETCH(QString, cantidad);
        QFETCH(QString, precio);
        QFETCH(QString, descuento);
        QFETCH(QString, error);
        QFETCH(int, resultado);
        QFETCH(QString, mensaje);
        LlamadasMemoria db;
        db.responder(QStringLiteral("xopleerparametro"), parametro(descuento));
        if (error == QLatin1String("x"))
            db.fallar(QStringLiteral("xopsetpedidos_c"), QStringLiteral("sin servidor"));
        else
            db.responder(QStringLiteral("xopsetpedidos_c"),
                         filas({{QStringLiteral("ERROR"), db::tipo::int4}, {QStringLiteral("ERRDESC"), db::tipo::varchar}},
                               {{error, QStringLiteral("LA CANTIDAD SOLICITADA EXCEDE LA EXISTENCIA")}}));
        const Candidato c = candidato();
        const Origen o{QStringLiteral("A006"), 6001, 8, QStringLiteral("01")};
        QCOMPARE(int(GuardarLinea(db, kVenta, o, &c, cantidad, precio, QStringLiteral("Q"), QStringLiteral("ventas1"))), resultado);
        // Holds for the rows stopped by a check too, since the parameter is read before the
        // quantity and price are judged.
        QCOMPARE(db.llamadas().first(), QStringLiteral("xopleerparametro"));
        QCOMPARE(mensajes.lastText(), mensaje);
        if (resultado == int(ResultadoLinea::FocoCantidad)) QCOMPARE(mensajes.lastTitle(), QCoreApplication::applicationName());
        // A row stopped by a check may have sent no write, and then there are no parameters to
        // compare. PRECIO_SISTEMA is the candidate's 12, PRECIO_FINAL the text as typed, for
        // example 10.00.
        if (const db::Statement* s = db.ultima(QStringLiteral("xopsetpedidos_c"))) {
            const auto v = [s](const char* n) { return LlamadasMemoria::parametro(*s, QLatin1String(n)); };
            QCOMPARE(QStringList({v("IDPRESENTACION"), v("IDLOTE"), v("IDBODEGA"), v("PRECIO_SISTEMA"), v("PRECIO_FINAL"), v("lockCode")}),
                     QStringList({"6001", "8", "01", "12", precio, "LOCK0000000041"}));
        }
    }
};

QTEST_GUILESS_MAIN(tst_frmMov_POSRetailArtDataLogica)
#include "tst_frmMov_POSRetailArtDataLogica.moc"

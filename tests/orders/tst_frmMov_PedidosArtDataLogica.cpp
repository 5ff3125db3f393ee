/*
 * Checks the order line's calculations, refusals and database calls without a window or a server.
 * LlamadasMemoria takes the place of the database: a test gives it the rows each procedure should
 * answer, runs the code, then asks which calls were made. The statement builders need not even
 * that, since their name and parameters can be read straight from the result. Slots ending in
 * _data supply rows to the slot of the same name, which Qt Test runs once per row.
 */
#include "orders/frmmov_pedidosartcon2_logica.h"
#include "orders/frmmov_pedidosartdata_logica.h"
#include "orders/frmmov_pedidosdata_logica.h"
#include "support/llamadasmemoria.h"
#include "support/messagerecorder.h"

#include <QtTest>

using namespace frmMov_PedidosArtDataLogica;
using base::Decimal;
using frmMov_PedidosDataLogica::Numero;
using testsupport::filas;
using testsupport::LlamadasMemoria;

// The order line's rules and actions, with rows from memory: the discount, the checks before a save,
// the save and its answer, the lines tab's reads, the provisional total and the lost-sale quantity.
class tst_frmMov_PedidosArtDataLogica : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder mensajes;

    // A candidate price in which just the final price changes between tests. The list price 1.5 in
    // USD differs from the final prices used, so a test can tell which of the two was sent.
    static Candidato candidato(const char* final_)
    {
        Candidato c;
        c.idListaPrecios = 7;
        c.precio = Numero(QStringLiteral("1.5"));
        c.monedaP = QStringLiteral("USD");
        c.tasaT = Numero(QStringLiteral("7.75"));
        c.tasaG = 1;
        c.final_ = Numero(QString::fromLatin1(final_));
        return c;
    }

private slots:
    // Qt Test calls this before each data row too, so the box counts below refer to one row.
    void init() { mensajes.clear(); }

    // The line procedure answers ERROR 1 for a stored line; anything else is a refusal whose ERRDESC is
    // shown under "ERROR". The dialog's own checks refuse before anything is sent.
    void aLineIsStoredOnlyWhenTheProcedureSaysSo_data()
    {
        QTest::addColumn<QString>("cantidad");
        QTest::addColumn<db::RecordSet>("respuesta");
        QTest::addColumn<bool>("guardada");
        QTest::addColumn<QString>("aviso");
        // Whether the procedure was called at all, which separates a refusal by the dialog's
        // checks from one by the database.
        QTest::addColumn<bool>("enviada");
        // Builds a one-row answer of the line procedure; ERROR is passed as text and typed as an
        // integer column.
        const auto r = [](const char* error, const char* desc) {
            return filas({{QStringLiteral("ERROR"), db::tipo::int4}, {QStringLiteral("ERRDESC"), db::tipo::texto}},
                         {{QLatin1String(error), QString::fromUtf8(desc)}});
        };
        QTest::newRow("stored") << "3" << r("1", "") << true << QString() << true;
        QTest::newRow("refused") << "3" << r("0", "NO HAY EXISTENCIA SUFICIENTE") << false << "NO HAY EXISTENCIA SUFICIENTE" << true;
        // The answer has the column but no row. That counts as a refusal, and a box is still
        // shown, with an empty text.
        QTest::newRow("no answer") << "3" << filas({QStringLiteral("ERROR")}) << false << QString() << true;
        // The prepared answer says stored, so a result of false can come only from the check made
        // before the call.
        QTest::newRow("no quantity") << "0" << r("1", "") << false << QString(kCantidadCero) << false;
    }

    void aLineIsStoredOnlyWhenTheProcedureSaysSo()
    {
        QFETCH(QString, cantidad);
        QFETCH(db::RecordSet, respuesta);
        QFETCH(bool, guardada);
        QFETCH(QString, aviso);
        QFETCH(bool, enviada);
        LlamadasMemoria db;
        db.responder(QStringLiteral("xopsetpedidos_c"), respuesta);
        // The capture holds a pointer to this candidate, so it has to outlive the call to
        // GuardarLinea.
        const Candidato c = candidato("20");
        const Captura captura{.cantidad = cantidad, .elegido = &c, .precio = QStringLiteral("20.00000"), .descuento = QString(), .maxD = {}};
        QCOMPARE(GuardarLinea(db, Pedido{}, Origen{}, captura, QStringLiteral("ventas1")), guardada);
        QCOMPARE(bool(db.ultima(QStringLiteral("xopsetpedidos_c"))), enviada);
        // A refusal shows exactly one box, and a stored line shows none.
        QCOMPARE(mensajes.boxes.size(), guardada ? 0 : 1);
        if (!guardada) {
            QCOMPARE(mensajes.lastText(), aviso);
            QCOMPARE(mensajes.lastTitle(), kTituloError);
        }
    }

    // The lines, the EAN count where it is kept, and the server's totals, all on one session; without
    // the server's totals only the provisional one stands.
    void theLinesTabReadsOnOneSession()
    {
        LlamadasMemoria db;
        // Both line totals end in half a cent, which makes the way of rounding visible in the sum.
        db.responder(QStringLiteral("xopgetpedidos_d"),
                     filas({{QStringLiteral("IDTABLA"), db::tipo::int8}, {QStringLiteral("IDARTICULO")}, {QStringLiteral("ARTICULO")},
                            {QStringLiteral("PRESENTACION")}, {QStringLiteral("CANTIDAD"), db::tipo::numeric},
                            {QStringLiteral("PRECIO_FINAL"), db::tipo::numeric}, {QStringLiteral("TOTAL"), db::tipo::numeric},
                            {QStringLiteral("LOTE")}, {QStringLiteral("BODEGA")}},
                           {{"71", "A002", "ACEITE", "BOTELLA 1 LT", "61.728", "20", "1234.555", "L1", "CENTRAL"},
                            {"72", "A001", "DETERGENTE", "BOLSA 1 KG", "0.03", "15", "0.445", "L2", "CENTRAL"}}));
        // "S" turns on the separate line count, so the third call is made and its 5 replaces the
        // number of rows, which is 2.
        db.responder(QStringLiteral("xopleerparametro"), filas({QStringLiteral("Valor")}, {{QStringLiteral("S")}}));
        db.responder(QStringLiteral("vexalineas_01"), filas({{QStringLiteral("Lineas"), db::tipo::int4}}, {{QStringLiteral("5")}}));
        // The three amounts are filled in, yet with RRESULT 0 they must be ignored and no server
        // totals returned.
        db.responder(QStringLiteral("xopgetpedidos_u"),
                     filas({{QStringLiteral("RRESULT"), db::tipo::int4}, {QStringLiteral("SUBTOTAL"), db::tipo::numeric},
                            {QStringLiteral("TOTAL"), db::tipo::numeric}, {QStringLiteral("OTROS"), db::tipo::numeric}},
                           {{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")}}));
        const std::optional<LineasPedido> l = LeerLineas(db, QStringLiteral("PB"), 1);
        QVERIFY(l);
        // One group for all four reads is the proof that they share a session; the list after it
        // fixes their order.
        QCOMPARE(db.gruposAbiertos(), 1);
        QCOMPARE(db.llamadas(), (QStringList{"xopgetpedidos_d", "xopleerparametro", "vexalineas_01", "xopgetpedidos_u"}));
        QCOMPARE(int(l->filas.size()), 2);
        QCOMPARE(l->filas[1].idTabla, 72);
        QCOMPARE(l->lineas, 5);
        // 1234.555 is 1234.56 and 0.445 is 0.44: ties to the even cent.
        QCOMPARE(l->totalProvisional.value_or(Decimal(0)), Numero(QStringLiteral("1235.00")));
        QVERIFY(!l->totales);

        LlamadasMemoria sinServidor;
        // When no session can be opened the result is empty, which differs from an order without
        // lines, and no statement is sent.
        sinServidor.sinGrupos(QStringLiteral("se perdio la conexion"));
        QVERIFY(!LeerLineas(sinServidor, QStringLiteral("PB"), 1));
        QVERIFY(sinServidor.enviadas().empty());
    }

    void theDiscountRoundsToCentsTiesToEven_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("porcentaje");
        QTest::addColumn<QString>("precio");
        // 12.3456 less 10% is 11.11104, which is no tie and rounds to 11.11.
        QTest::newRow("10% of 12.3456") << "12.3456" << "10" << "11.11";
        // Half of 0.25 is 0.125, exactly between two cents, and goes to the even 0.12. The next
        // row's 0.375 goes up to 0.38 for the same reason.
        QTest::newRow("a tie goes to the even cent") << "0.25" << "50" << "0.12";
        QTest::newRow("a tie up to the even cent") << "0.75" << "50" << "0.38";
        QTest::newRow("all of it") << "15" << "100" << "0.00";
        // No discount gives no price at all, unlike a discount of 100%, which gives a real price
        // of 0.00. An empty box counts as no discount.
        QTest::newRow("none") << "15" << "0" << "";
        QTest::newRow("an empty box") << "15" << "" << "";
    }

    void theDiscountRoundsToCentsTiesToEven()
    {
        QFETCH(QString, base);
        QFETCH(QString, porcentaje);
        const auto p = PrecioConDescuento(Numero(base), Numero(porcentaje));
        // The comparison is on the text, so the number of decimals is checked as well: "0.00" and
        // "0" would not be equal.
        QTEST(p ? p->texto() : QString(), "precio");
    }

    void theChecksBeforeASave_data()
    {
        QTest::addColumn<QString>("cantidad");
        QTest::addColumn<QString>("final_");
        QTest::addColumn<QString>("precio");
        QTest::addColumn<QString>("descuento");
        QTest::addColumn<QString>("maxD");
        // The refusal expected for the row; an empty text means that the line may be saved.
        QTest::addColumn<QString>("mensaje");
        // Quantities may have a fraction; just zero or an empty box is refused.
        QTest::newRow("a half unit") << "0.5" << "15" << "15" << "" << "" << "";
        QTest::newRow("no quantity") << "0" << "15" << "15" << "" << "" << kCantidadCero;
        QTest::newRow("an empty quantity") << "" << "15" << "15" << "" << "" << kCantidadCero;
        // The candidate's own price is looked at apart from the typed one, so typing 15 does not
        // rescue a list priced at 0.
        QTest::newRow("a list priced at 0, even with a price typed") << "1" << "0" << "15" << "" << "" << kListadoSinPrecio;
        // A positive price that is too small and a price of exactly 0 have different messages, so
        // the two checks cannot be merged.
        QTest::newRow("half a cent") << "1" << "15" << "0.005" << "" << "" << kPrecioMinimo;
        QTest::newRow("a price of 0") << "1" << "15" << "0" << "" << "" << kPrecioCero;
        // The limit itself is allowed: 10 against 10 passes, while 10.5 in the next row is refused
        // with the limit written as 10.00.
        QTest::newRow("a discount within the series' limit") << "1" << "15" << "13.5" << "10" << "10" << "";
        QTest::newRow("a discount over the series' limit") << "1" << "15" << "13" << "10.5" << "10" << kDescuentoMaximo.arg("10.00");
        QTest::newRow("any discount on a series without a limit") << "1" << "15" << "1" << "90" << "" << "";
        // Without a series limit the ceiling is still 100%, so 90 passes above and 101 does not.
        QTest::newRow("more than all of it") << "1" << "15" << "1" << "101" << "" << kDescuentoMaximo.arg("100.00");
    }

    void theChecksBeforeASave()
    {
        QFETCH(QString, cantidad);
        QFETCH(QString, final_);
        QFETCH(QString, precio);
        QFETCH(QString, descuento);
        QFETCH(QString, maxD);
        // The temporary byte array lives until the end of this statement, long enough for
        // candidato to turn its text into a number.
        const Candidato c = candidato(final_.toLatin1().constData());
        // An empty column means no limit, which is not the same as a limit of 0.
        const std::optional<Decimal> limite = maxD.isEmpty() ? std::nullopt : std::optional<Decimal>(Numero(maxD));
        QTEST(RevisarLinea(cantidad, &c, precio, descuento, limite), "mensaje");
        // Having no candidate chosen is refused with the same message as a list without a price.
        // The data row plays no part in this check.
        QCOMPARE(RevisarLinea(QStringLiteral("1"), nullptr, QStringLiteral("1"), QString(), std::nullopt), kListadoSinPrecio);
    }

    // The 20 parameters in the system's order: the DUA pair only in customs-document mode.
    void theSaveSendsTheLineInItsOrder()
    {
        Pedido p;
        p.serie = QStringLiteral("PA");
        p.numero = 12;
        p.idCliente = QStringLiteral("00004");
        // These are the texts as the form shows them. The statement must carry just the code in
        // front: "Q", "3" and "N". The tax loses its thousands comma, so "1,012.50" is sent as
        // 1012.50.
        p.moneda = QStringLiteral("Q     - QUETZALES");
        p.pago = QStringLiteral("3.- CREDITO 60 DIAS");
        p.tipoPrecio = QStringLiteral("N - NO INCLUYE IMPUESTO");
        p.impuesto = QStringLiteral("1,012.50");
        Origen o;
        o.idPresentacion = 2001;
        o.idArticulo = QStringLiteral("A002");
        o.idBodega = QStringLiteral("01");
        o.idLote = 4;
        o.tipo = QStringLiteral("B");
        // The DUA values are set although customs mode is still off, so the first list proves that
        // the mode decides, not the values.
        o.idDua = 88;
        o.lineaDua = 3;
        // Turns the parameters into "name=value" texts in the order they are sent, so one
        // comparison covers names, values and order.
        auto enviados = [](const db::Statement& s) {
            QStringList out;
            for (const auto& x : s.params()) out << x.name + QLatin1Char('=') + QString::fromUtf8(x.value.wire());
            return out;
        };
        // The typed price 11.60000 is what goes out as PRECIO_FINAL, with its zeros kept. The
        // candidate's 11.625 appears nowhere in the list, and its 1.5 is sent as PRECIO_SISTEMA.
        const db::Statement s = GrabarLinea(p, o, candidato("11.625"), QStringLiteral("1,000.5"), QStringLiteral("11.60000"),
                                            QStringLiteral("ventas1"));
        QCOMPARE(s.functionName(), QStringLiteral("xopsetpedidos_c"));
        QCOMPARE(enviados(s), (QStringList{"SERIE=PA", "NUMERO=12", "IDARTICULO=A002", "IDPRESENTACION=2001", "IDLOTE=4", "IDBODEGA=01",
                                           "IDTIPOPRECIO=N", "PIMPUESTO=1012.50", "IDLISTAPRECIOS=7", "CANTIDAD=1000.5",
                                           "PRECIO_SISTEMA=1.5", "PRECIO_FINAL=11.60000", "MONEDA_V=Q", "MONEDA_P=USD", "TASA_T=7.75",
                                           "TASA_G=1", "Usuario=ventas1", "Tipo=B"}));
        o.aduana = true;
        const QStringList conDua = enviados(GrabarLinea(p, o, candidato("11.625"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("u")));
        // The 18 parameters from before plus the DUA pair, which comes last and leaves the other
        // positions unchanged.
        QCOMPARE(conDua.size(), 20);
        QCOMPARE(conDua.mid(18), (QStringList{"IdDua=88", "LineaDua=3"}));
        const QStringList candidatos = enviados(Candidatos(p, o));
        QCOMPARE(candidatos, (QStringList{"IDPRESENTACION=2001", "IDCLIENTE=00004", "IDMONEDA=Q", "IDTIPOPAGO=3", "SERIE=PA", "NUMERO=12",
                                          "IdDua=88", "LineaDua=3"}));
    }

    void theProvisionalTotalAddsRoundedLines()
    {
        // Each line is rounded before it is added: 0.125 becomes 0.12, 0.135 becomes 0.14, and
        // with 10 the sum is 10.26. Rounding halves up would give 10.27.
        QCOMPARE(TotalProvisional({Numero(QStringLiteral("0.125")), Numero(QStringLiteral("0.135")), Numero(QStringLiteral("10"))}).texto(),
                 QStringLiteral("10.26"));
        // With no lines the sum is a plain "0", without decimals.
        QCOMPARE(TotalProvisional({}).texto(), QStringLiteral("0"));
    }

    void theLostSaleQuantity_data()
    {
        QTest::addColumn<QString>("respuesta");
        QTest::addColumn<bool>("cancelada");
        // -1 stands here for no quantity; the function itself returns an empty optional.
        QTest::addColumn<qlonglong>("cantidad");
        QTest::newRow("2.7 is 2") << "2.7" << false << 2LL;
        QTest::newRow("a whole number") << " 5 " << false << 5LL;
        // Rounding goes towards the lower number, so -2.5 becomes -3; cutting off the decimals
        // would give -2.
        QTest::newRow("rounded down below 0") << "-2.5" << false << -3LL;
        QTest::newRow("not a number") << "abc" << false << -1LL;
        QTest::newRow("empty") << "" << false << -1LL;
        QTest::newRow("cancelled") << "" << true << -1LL;
    }

    void theLostSaleQuantity()
    {
        QFETCH(QString, respuesta);
        QFETCH(bool, cancelada);
        // A cancelled box is an empty optional and a blank answer is an empty text; both end
        // without a quantity.
        const auto c = frmMov_PedidosArtCon2Logica::CantidadPerdida(cancelada ? std::nullopt : std::optional<QString>(respuesta));
        QTEST(c ? qlonglong(*c) : -1LL, "cantidad");
    }

    // The mode letter selects the procedure: N, P and E each call a different one.
    void theSearchModes()
    {
        using frmMov_PedidosArtCon2Logica::Buscar;
        QCOMPARE(Buscar(QLatin1Char('N'), QStringLiteral("ACEITE"), QStringLiteral("PA")).functionName(), QStringLiteral("xopgetarticulosprecios_01"));
        QCOMPARE(Buscar(QLatin1Char('P'), QStringLiteral("ACEITE"), QStringLiteral("PA")).functionName(), QStringLiteral("xopgetarticulosprecios_05"));
        const db::Statement e = Buscar(QLatin1Char('E'), QString(), QStringLiteral("PA"));
        QCOMPARE(e.functionName(), QStringLiteral("xopgetarticulosprecios_15"));
        // The search text is put between percent signs, so without a text the pattern is "%%",
        // which matches any text in a LIKE.
        QCOMPARE(QString::fromUtf8(e.params().at(0).value.wire()), QStringLiteral("%%"));
        QCOMPARE(QString::fromUtf8(e.params().at(1).value.wire()), QStringLiteral("PA"));
    }
};

// No widgets are created here, so a core application is enough and the tests run without a
// display.
QTEST_GUILESS_MAIN(tst_frmMov_PedidosArtDataLogica)
#include "tst_frmMov_PedidosArtDataLogica.moc"

/*
 * Checks how the database prices, refuses, stores, totals and deletes order lines. A test builds
 * an order header and a line's source with pedido and origen, usually takes the offered price from
 * candidato, and sends the resulting statement through grabar or columna, which reduce the answer
 * to one string to compare. What was really stored is then read back with plain SQL. All tests
 * share one database, made once, and QtTest runs them in declaration order, so lines saved by one
 * test are still there for the next, and the figures expected for orders such as PA-1 and PL-1
 * count on that.
 */
#include "db/connection.h"
#include "db/error.h"
#include "db/respuesta.h"
#include "orders/frmmov_pedidosartdata_logica.h"
#include "orders/frmmov_pedidosdata_logica.h"
#include "orders/lineas_fixture.h"
#include "support/testdb.h"

#include <QtTest>
#include <atomic>
#include <thread>

using namespace frmMov_PedidosArtDataLogica;
using frmMov_PedidosDataLogica::Numero;

// The order-line procedures as the workstations' login calls them: the database prices and checks
// each line ('C'), deletes it ('D2'), lists the lines and totals ('D', 'U') and the article search's
// reads.
class tst_Lineas : public QObject {
    Q_OBJECT

    db::ConnectionInfo login;

    // Opens a connection for each call with the login that initTestCase filled in. The connection
    // object is destroyed on return, so callers read the rows after it has gone; a RecordSet that
    // needed its Connection alive would break them.
    db::RecordSet llamar(const db::Statement& s)
    {
        db::Connection c;
        c.open(login);
        return c.execute(s);
    }

    // The answer is a single text, so checks on several columns join them with concat_ws. That
    // function skips nulls: a null column shows up as a missing part in the comparison, not as an
    // empty one.
    static QString sql(const QString& s) { return testsupport::sql(s); }

    // The header as the client holds it; only series and number vary. The price type stays "I"
    // even in the test that stores an order of type 'N', whose expected totals follow the stored
    // header and not this one.
    static Pedido pedido(const QString& serie, int numero)
    {
        Pedido p;
        p.serie = serie;
        p.numero = numero;
        p.idCliente = QStringLiteral("00001");
        p.moneda = QStringLiteral("Q     - QUETZALES");
        p.pago = QStringLiteral("2.- CREDITO 30 DIAS");
        p.tipoPrecio = QStringLiteral("I - INCLUYE IMPUESTO");
        p.impuesto = QStringLiteral("12.00");
        return p;
    }

    // An empty warehouse and batch 0 stand for none chosen. The type is left at its default, so a
    // back order's test sets it afterwards.
    static Origen origen(qint64 presentacion, const QString& articulo, const QString& bodega, qint64 lote)
    {
        Origen o;
        o.idPresentacion = presentacion;
        o.idArticulo = articulo;
        o.idBodega = bodega;
        o.idLote = lote;
        return o;
    }

    // The general list's candidate of a presentation, as 'L' offers it to 00001.
    Candidato candidato(const Pedido& p, const Origen& o, qint64 lista = 0)
    {
        // Takes the first row whose list number matches, so the line is saved with the price and
        // rates the database itself has just offered.
        db::RecordSet rs = llamar(Candidatos(p, o));
        for (; !rs.eof(); rs.next()) {
            if (rs.field(QStringLiteral("IDLISTAPRECIOS")).toInt() != lista) continue;
            Candidato c;
            c.idListaPrecios = lista;
            c.precio = rs.field(QStringLiteral("PRECIO")).toDecimal();
            c.monedaP = rs.text(QStringLiteral("MONEDA_P"));
            c.tasaT = rs.field(QStringLiteral("TASA_T")).toDecimal();
            c.tasaG = rs.field(QStringLiteral("TASA_G")).toDecimal();
            c.final_ = rs.field(QStringLiteral("FINAL")).toDecimal();
            return c;
        }
        // A list that is not offered still yields a candidate, with price 15 and rates of 1, so
        // the line can be sent and the database has to give the answer. The caller cannot tell it
        // from a found row; final_ keeps its default here, and a test that depends on the offered
        // price checks that field first.
        Candidato c;
        c.idListaPrecios = lista;
        c.precio = 15;
        c.monedaP = QStringLiteral("Q");
        c.tasaT = 1;
        c.tasaG = 1;
        return c;
    }

    // "ERROR/ERRDESC" of a line save.
    QString grabar(const db::Statement& s)
    {
        // A saved line reads "1/", with nothing after the slash; a refused one reads "0/" and the
        // reason.
        const db::RecordSet rs = llamar(s);
        return rs.text(QStringLiteral("ERROR")) + QLatin1Char('/') + rs.text(QStringLiteral("ERRDESC"));
    }

    // Joins the column's values in row order, so the order of the rows is part of what is
    // compared. No rows and one row with an empty value both give an empty string: a delete passes
    // with either, and a search expected to find nothing compares with "".
    QString columna(const db::Statement& s, const QString& nombre)
    {
        db::RecordSet rs = llamar(s);
        QStringList out;
        for (; !rs.eof(); rs.next()) out << rs.field(nombre).toString();
        return out.join(QLatin1Char(','));
    }

private slots:
    void initTestCase()
    {
        // The database has to exist before its test rows are added, and login has to be set before
        // any test calls llamar.
        login = testsupport::freshDatabase();
        lineastest::arreglar();
    }

    // QtTest calls this before every test function and every data row, so a test that enters as
    // another user does not have to change back.
    void init() { testsupport::entrar(QStringLiteral("ventas1")); }

    // What the client proposes is checked against what the database would price.
    void theDatabaseRefusesALineItWouldNotPrice_data()
    {
        // "sistema" is the price the client claims to have been offered and "precio" the one it
        // wants to charge. Each row expects one exact refusal, so the rows also fix which reason
        // is given when several apply.
        QTest::addColumn<QString>("serie");
        QTest::addColumn<int>("numero");
        QTest::addColumn<int>("lista");
        QTest::addColumn<QString>("sistema");
        QTest::addColumn<QString>("precio");
        QTest::addColumn<QString>("cantidad");
        QTest::addColumn<QString>("espera");
        const QString pa = QStringLiteral("PA");
        // The offer is 15.00. A charged price of 12.00 is also under the 13.50 minimum of the
        // discount row, but the answer has to be about the changed list price.
        QTest::newRow("a made-up list price") << pa << 1 << 0 << "12.00" << "12.00" << "1"
                                              << "0/EL PRECIO DEL LISTADO CAMBIO, SELECCIONE DE NUEVO EL LISTADO DE PRECIOS";
        QTest::newRow("a list that is not the customer's") << pa << 1 << 1 << "13.75" << "13.75" << "1"
                                                           << "0/EL LISTADO DE PRECIOS SELECCIONADO NO APLICA A ESTE CLIENTE Y PRESENTACION";
        // -1 is far below the discount limit too; the sign of the price has to be reported first.
        QTest::newRow("a negative price") << pa << 1 << 0 << "15.00" << "-1" << "1" << "0/EL PRECIO DEBE SER MAYOR QUE CERO";
        QTest::newRow("a price of 0") << pa << 1 << 0 << "15.00" << "0" << "1" << "0/EL PRECIO DEBE SER MAYOR QUE CERO";
        QTest::newRow("no quantity") << pa << 1 << 0 << "15.00" << "15" << "0" << "0/LA CANTIDAD DEBE SER MAYOR QUE CERO";
        // 15.00 less 10% is 13.50, so 13.49 is the first cent refused. The limit itself is
        // allowed: aPricedLineIsStoredAndTotalled saves a line at exactly 13.50.
        QTest::newRow("a discount over the series' 10%")
            << pa << 1 << 0 << "15.00" << "13.49" << "1"
            << "0/EL PRECIO 13.49 EXCEDE EL DESCUENTO MAXIMO DE LA SERIE (10.00%), EL PRECIO MINIMO ES 13.50";
        // 100 - 10 - 1 = 89. A request for 90 would just fit if the line already on the order were
        // not counted, so this row fails when that part of the check is lost.
        QTest::newRow("more than the batch has available (90 of 100, less 10 reserved, 1 on the order)")
            << pa << 1 << 0 << "15.00" << "15" << "90" << "0/LA CANTIDAD SOLICITADA EXCEDE LA EXISTENCIA DISPONIBLE DEL LOTE (89.00)";
        // From here on the price and quantity are good ones, which leaves the order itself as the
        // reason for the refusal.
        QTest::newRow("an order past entry") << pa << 4 << 0 << "15.00" << "15" << "1"
                                             << "0/EL PEDIDO YA NO ESTA EN INGRESO, NO SE LE PUEDEN AGREGAR LINEAS";
        QTest::newRow("an invoiced order") << pa << 3 << 0 << "15.00" << "15" << "1"
                                           << "0/EL PEDIDO YA FUE FACTURADO (FEL-1), NO PUEDE MODIFICARSE";
        QTest::newRow("no such order") << pa << 999 << 0 << "15.00" << "15" << "1" << "0/EL PEDIDO NO EXISTE";
    }

    void theDatabaseRefusesALineItWouldNotPrice()
    {
        QFETCH(QString, serie);
        QFETCH(int, numero);
        QFETCH(int, lista);
        QFETCH(QString, sistema);
        QFETCH(QString, precio);
        QFETCH(QString, cantidad);
        QFETCH(QString, espera);
        // Counts the lines of every order, so a refused save that left a line anywhere would be
        // noticed. It also keeps PA-1 as the next test needs it.
        const QString antes = sql(QStringLiteral("SELECT count(*) FROM pedidos_det"));
        // Built by hand instead of through candidato, because the claimed list and price have to
        // be able to differ from the offer. final_ repeats the claimed price so that the claim
        // agrees with itself.
        Candidato c;
        c.idListaPrecios = lista;
        c.precio = Numero(sistema);
        c.monedaP = QStringLiteral("Q");
        c.tasaT = 1;
        c.tasaG = 1;
        c.final_ = c.precio;
        QCOMPARE(grabar(GrabarLinea(pedido(serie, numero), origen(1001, QStringLiteral("A001"), QStringLiteral("01"), 1), c,
                                    cantidad, precio, QStringLiteral("ventas1"))),
                 espera);
        QCOMPARE(sql(QStringLiteral("SELECT count(*) FROM pedidos_det")), antes);
    }

    // The price the series' MaxD allows is stored; the same discount on a series without the limit
    // too. The line keeps the database's currencies and its total is rounded to cents, ties to even.
    void aPricedLineIsStoredAndTotalled()
    {
        Pedido pa = pedido(QStringLiteral("PA"), 1);
        Origen o = origen(1001, QStringLiteral("A001"), QStringLiteral("01"), 2);
        Candidato c = candidato(pa, o);
        QCOMPARE(c.final_.texto(), QStringLiteral("15.000000"));
        c.monedaP = QStringLiteral("USD");  // the client's view; the database keeps its own
        QCOMPARE(grabar(GrabarLinea(pa, o, c, QStringLiteral("0.5"), QStringLiteral("13.50"), QStringLiteral("ventas1"))),
                 QStringLiteral("1/"));
        // PA-1 already had a line, so the highest idtabla picks the one just saved: 0.5 * 13.50 =
        // 6.75. The price currency comes back as Q although USD was sent. The zeros are part of
        // the comparison, so a change to the scale of a column shows here.
        QCOMPARE(sql(QStringLiteral("SELECT concat_ws('/', cantidad, precio_sistema, precio_final, moneda_p, moneda_v, total, idlote, idbodega) "
                                    "FROM pedidos_det WHERE serie = 'PA' AND numero = 1 ORDER BY idtabla DESC LIMIT 1")),
                 QStringLiteral("0.5000/15.000000/13.500000/Q/Q/6.75/2/01"));
        // 15 + 6.75 with tax inside at 12%.
        QCOMPARE(columna(Totales(QStringLiteral("PA"), 1), QStringLiteral("RRESULT")) + QLatin1Char('/')
                     + columna(Totales(QStringLiteral("PA"), 1), QStringLiteral("SUBTOTAL")) + QLatin1Char('/')
                     + columna(Totales(QStringLiteral("PA"), 1), QStringLiteral("OTROS")) + QLatin1Char('/')
                     + columna(Totales(QStringLiteral("PA"), 1), QStringLiteral("TOTAL")),
                 QStringLiteral("1/19.42/2.33/21.75"));
        // 21.75 / 1.12 = 19.4196, kept as 19.42, and the tax is the rest, 2.33. The order's header
        // has to hold the same figures that Totales returned.
        QCOMPARE(sql(QStringLiteral("SELECT concat_ws('/', subtotal, iva, total) FROM pedidos_enc WHERE serie = 'PA' AND numero = 1")),
                 QStringLiteral("19.42/2.33/21.75"));
        // The batch of the line that was there before comes first, then the one of the line just
        // added.
        QCOMPARE(columna(Lineas(QStringLiteral("PA"), 1), QStringLiteral("LOTE")), QStringLiteral("L1001-A,L1001-B"));

        // 12.0005 * 3 = 36.0015 -> 36.00; a price under the list's minimum goes to approval later, not refused here.
        Pedido pb = pedido(QStringLiteral("PB"), 1);
        Origen o2 = origen(1001, QStringLiteral("A001"), QStringLiteral("02"), 1);
        QCOMPARE(grabar(GrabarLinea(pb, o2, candidato(pb, o2), QStringLiteral("3"), QStringLiteral("12.0005"), QStringLiteral("ventas1"))),
                 QStringLiteral("1/"));
        // Nothing here picks the newest line, as the PA-1 check does, so the result is clear only
        // while PB-1 holds this single line.
        QCOMPARE(sql(QStringLiteral("SELECT total FROM pedidos_det WHERE serie = 'PB' AND numero = 1")), QStringLiteral("36.00"));
    }

    void lineTotalsRoundTiesToEven()
    {
        // 0.125 goes down to 0.12 and 0.135 up to 0.14, each to the even cent; rounding halves
        // away from zero would give 0.13, -0.13 and 3 for the first, third and fourth. 1.2351 is
        // no tie, being just over the half, so it goes up to 1.24.
        QCOMPARE(sql(QStringLiteral("SELECT concat_ws('/', redondear_par(0.125, 2), redondear_par(0.135, 2), redondear_par(-0.125, 2), "
                                    "redondear_par(2.5, 0), redondear_par(1.2351, 2))")),
                 QStringLiteral("0.12/0.14/-0.12/2/1.24"));
    }

    // A back order's line goes without warehouse and batch; its list shows "N/A" for them.
    void aBackOrderLineHasNoBatch()
    {
        Pedido bo = pedido(QStringLiteral("BO"), 1);
        Origen o = origen(2002, QStringLiteral("A002"), QString(), 0);
        o.tipo = QStringLiteral("B");
        QCOMPARE(grabar(GrabarLinea(bo, o, candidato(bo, o), QStringLiteral("100"), QStringLiteral("70"), QStringLiteral("ventas1"))),
                 QStringLiteral("1/"));
        // The expected text is two values of "N/A" with the joining slash between them.
        QCOMPARE(columna(Lineas(QStringLiteral("BO"), 1), QStringLiteral("BODEGA")) + QLatin1Char('/')
                     + columna(Lineas(QStringLiteral("BO"), 1), QStringLiteral("LOTE")),
                 QStringLiteral("N/A/N/A"));
    }

    // What the order already holds of the batch counts against the batch's stock (12 less 2 reserved);
    // the same batch on another order, another batch of the presentation and the same batch number in
    // another warehouse do not.
    void theStockCheckCountsOnlyThisOrdersBatch()
    {
        // Each element of the list is one whole statement made of adjacent literals, and a later
        // one uses the batch and orders of those before it. The lines are inserted directly, which
        // allows one from warehouse 02 that a save on PA would refuse. Only the line of 3 matches
        // order, batch and warehouse, so 12 - 2 - 3 = 7 are left; counting the 5, the 4 or the 8
        // as well would give another figure.
        for (const char* s :
             {"INSERT INTO lotes (idlote, idpresentacion, numero_lote, fecha_produccion, fecha_vencimiento) "
              "VALUES (354, 1002, 'L1002-T', '2026-03-01', '2027-03-01')",
              "INSERT INTO existencias (idbodega, idpresentacion, idlote, existencia, reserva) VALUES ('01', 1002, 354, 12, 2)",
              "INSERT INTO pedidos_enc (serie, numero, fecha, idcliente, tnombre, tnit, tdireccion, idtipopago, dias, idusuario, entrega, "
              "                         fecha_entrega, idmoneda, idtipoprecio, pimpuesto, idvendedor, idtipoentrega, iddireccion, estado) "
              "SELECT serie, v.n, fecha, idcliente, tnombre, tnit, tdireccion, idtipopago, dias, idusuario, entrega, fecha_entrega, idmoneda, "
              "       idtipoprecio, pimpuesto, idvendedor, idtipoentrega, iddireccion, 'P' "
              "  FROM pedidos_enc CROSS JOIN (VALUES (50), (51)) v(n) WHERE serie = 'PA' AND numero = 1",
              "INSERT INTO pedidos_det (serie, numero, idpresentacion, idarticulo, idlote, idbodega, idtipoprecio, pimpuesto, "
              "                         idlistaprecios, cantidad, precio_sistema, precio_final, moneda_v, moneda_p, total, idusuario) "
              "SELECT 'PA', l.numero, 1002, 'A001', l.lote, l.bodega, 'I', 12, 0, l.cantidad, 170, 170, 'Q', 'Q', 170 * l.cantidad, 'ventas1' "
              "  FROM (VALUES (50, 354, '01', 3), (50, 354, '02', 5), (50, 3, '01', 4), (51, 354, '01', 8)) l(numero, lote, bodega, cantidad)"})
            sql(QString::fromLatin1(s));
        const Pedido p = pedido(QStringLiteral("PA"), 50);
        const Origen o = origen(1002, QStringLiteral("A001"), QStringLiteral("01"), 354);
        const Candidato c = candidato(p, o);
        // The three saves depend on their order: 8 is one too many, 7 takes exactly what is left,
        // and after that even 0.01 is refused because the line of 7 now counts.
        QCOMPARE(grabar(GrabarLinea(p, o, c, QStringLiteral("8"), QStringLiteral("170"), QStringLiteral("ventas1"))),
                 QStringLiteral("0/LA CANTIDAD SOLICITADA EXCEDE LA EXISTENCIA DISPONIBLE DEL LOTE (7.00)"));
        QCOMPARE(grabar(GrabarLinea(p, o, c, QStringLiteral("7"), QStringLiteral("170"), QStringLiteral("ventas1"))), QStringLiteral("1/"));
        QCOMPARE(grabar(GrabarLinea(p, o, c, QStringLiteral("0.01"), QStringLiteral("170"), QStringLiteral("ventas1"))),
                 QStringLiteral("0/LA CANTIDAD SOLICITADA EXCEDE LA EXISTENCIA DISPONIBLE DEL LOTE (0.00)"));
    }

    // A line of a stocked order takes from a batch of one of its series' warehouses that holds the
    // presentation (PA takes from 01 only).
    void theLineTakesFromABatchOfTheSeries_data()
    {
        QTest::addColumn<QString>("bodega");
        // QtTest wants each cell to have exactly the column's type, hence qint64(1) in the rows
        // and not a plain 1.
        QTest::addColumn<qint64>("lote");
        QTest::addColumn<QString>("espera");
        const QString fuera = QStringLiteral("0/DEBE SELECCIONAR UNA BODEGA Y UN LOTE DE LA SERIE DEL PEDIDO");
        QTest::newRow("a warehouse outside the series, with stock") << "02" << qint64(1) << fuera;
        QTest::newRow("no warehouse") << "" << qint64(1) << fuera;
        QTest::newRow("no batch") << "01" << qint64(0) << fuera;
        // Batch 3 belongs to presentation 1002. Warehouse and batch are both given and the
        // warehouse is one of the series, so the answer is that none of 1001 is available there,
        // not that a choice is missing.
        QTest::newRow("another presentation's batch")
            << "01" << qint64(3) << "0/LA CANTIDAD SOLICITADA EXCEDE LA EXISTENCIA DISPONIBLE DEL LOTE (0.00)";
    }

    void theLineTakesFromABatchOfTheSeries()
    {
        QFETCH(QString, bodega);
        QFETCH(qint64, lote);
        const QString antes = sql(QStringLiteral("SELECT count(*) FROM pedidos_det"));
        const Pedido p = pedido(QStringLiteral("PA"), 1);
        const Origen o = origen(1001, QStringLiteral("A001"), bodega, lote);
        // The candidate comes from warehouse 01 and batch 1, a valid source, so the price is right
        // in every row and only the warehouse or batch under test can cause the refusal.
        QTEST(grabar(GrabarLinea(p, o, candidato(p, origen(1001, QStringLiteral("A001"), QStringLiteral("01"), 1)), QStringLiteral("1"),
                                 QStringLiteral("15"), QStringLiteral("ventas1"))),
              "espera");
        QCOMPARE(sql(QStringLiteral("SELECT count(*) FROM pedidos_det")), antes);
    }

    // Each saved line leaves the order's totals as its stored lines give them, with the tax inside the
    // prices or added to them; a deleted line takes its share back out.
    void theOrderTotalsFollowItsLines_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("conTres");
        QTest::addColumn<QString>("sinLaSegunda");
        // Lines of 45.00, 7.00 (6.995, a tie, to the even cent) and 28.50.
        QTest::newRow("tax inside the prices") << "I" << 60 << "71.88/8.62/80.50" << "65.62/7.88/73.50";
        // The lines add up to the subtotal here and the tax goes on top: 80.50 * 0.12 = 9.66 makes
        // 90.16, and 73.50 * 0.12 = 8.82 makes 82.32.
        QTest::newRow("tax added to the prices") << "N" << 61 << "80.50/9.66/90.16" << "73.50/8.82/82.32";
    }

    void theOrderTotalsFollowItsLines()
    {
        QFETCH(QString, tipo);
        QFETCH(int, numero);
        const QString n = QString::number(numero);
        // Copies PA-1's header under a new number and price type, without its totals or lines, so
        // the figures compared later come from the saves below. The 12% is copied along, and the
        // expected amounts depend on it.
        sql(QStringLiteral("INSERT INTO pedidos_enc (serie, numero, fecha, idcliente, tnombre, tnit, tdireccion, idtipopago, dias, idusuario, "
                           "                         entrega, fecha_entrega, idmoneda, idtipoprecio, pimpuesto, idvendedor, idtipoentrega, "
                           "                         iddireccion, estado) "
                           "SELECT serie, %1, fecha, idcliente, tnombre, tnit, tdireccion, idtipopago, dias, idusuario, entrega, fecha_entrega, "
                           "       idmoneda, '%2', pimpuesto, idvendedor, idtipoentrega, iddireccion, 'P' "
                           "  FROM pedidos_enc WHERE serie = 'PA' AND numero = 1")
                .arg(n, tipo));
        const Pedido p = pedido(QStringLiteral("PA"), numero);
        const Origen o = origen(1001, QStringLiteral("A001"), QStringLiteral("01"), 2);
        // One candidate serves all three lines. Their prices, 15, 13.99 and 14.25, stay above the
        // 13.50 that the series' discount allows.
        const Candidato c = candidato(p, o);
        // The totals kept in the header, against the ones totales_pedido gives for the order.
        // Comparing them after each save shows at which line they part, if a save fails to bring
        // the header up to date.
        const QString guardados = QStringLiteral("SELECT concat_ws('/', subtotal, iva, total) FROM pedidos_enc WHERE serie = 'PA' AND numero = ") + n;
        const QString deLasLineas = QStringLiteral("SELECT concat_ws('/', subtotal, iva, total) FROM totales_pedido('PA', %1)").arg(n);
        for (const auto& [cantidad, precio] : {std::pair{"3", "15"}, {"0.5", "13.99"}, {"2", "14.25"}}) {
            QCOMPARE(grabar(GrabarLinea(p, o, c, QString::fromLatin1(cantidad), QString::fromLatin1(precio), QStringLiteral("ventas1"))),
                     QStringLiteral("1/"));
            QCOMPARE(sql(guardados), sql(deLasLineas));
        }
        QTEST(sql(guardados), "conTres");
        // The quantity 0.5 identifies the second line, as the other two have 3 and 2.
        const QString segunda = sql(QStringLiteral("SELECT idtabla FROM pedidos_det WHERE serie = 'PA' AND numero = %1 AND cantidad = 0.5").arg(n));
        QCOMPARE(columna(BorrarLinea(segunda.toLongLong()), QStringLiteral("Error")), QString());
        QTEST(sql(guardados), "sinLaSegunda");
    }

    // A presentation without cost is refused by the database too.
    void aPresentationWithoutCostIsRefused()
    {
        Pedido pa = pedido(QStringLiteral("PA"), 1);
        Origen o = origen(2005, QStringLiteral("A002"), QStringLiteral("01"), 353);
        // Whether or not the presentation is offered, candidato returns something to send, so the
        // refusal has to come from the save itself.
        QCOMPARE(grabar(GrabarLinea(pa, o, candidato(pa, o), QStringLiteral("1"), QStringLiteral("300"), QStringLiteral("ventas1"))),
                 QStringLiteral("0/LA PRESENTACION SELECCIONADA CARECE DE COSTO Y NO PUEDE SER OPERADA"));
    }

    // Two sessions adding the 30th line of a 30-line order at once: one line, one refusal.
    void twoSessionsAddingTheLastLineGetOneLine()
    {
        Pedido pl = pedido(QStringLiteral("PL"), 1);
        Origen o = origen(2001, QStringLiteral("A002"), QStringLiteral("01"), 4);
        const Candidato c = candidato(pl, o);
        const db::Statement s = GrabarLinea(pl, o, c, QStringLiteral("1"), QStringLiteral("20"), QStringLiteral("ventas1"));
        // The transaction has to stay open between calls, so this session keeps its own connection
        // instead of using llamar, which opens one per call.
        db::Connection primera;
        primera.open(login);
        primera.execute(db::Statement::sql(QStringLiteral("BEGIN")));
        db::RecordSet r1 = primera.execute(s);
        QString r2;
        // Atomic because this thread reads it while the other is still running. r2 is a plain
        // string and is read only after join.
        std::atomic<bool> listo = false;
        std::thread otra([&] {
            try {
                db::Connection c2;
                c2.open(login);
                const db::RecordSet rs = c2.execute(s);
                r2 = rs.text(QStringLiteral("ERROR")) + QLatin1Char('/') + rs.text(QStringLiteral("ERRDESC"));
            } catch (const std::exception& e) {
                // An exception that left the thread's function would end the whole program. Kept
                // as text, it shows up as a failed comparison of r2.
                r2 = QString::fromUtf8(e.what());
            }
            listo = true;
            db::closeIdleSessions();
        });
        // Gives the second session time to connect and reach the lock; a save that did not wait
        // would normally be finished by then.
        QTest::qWait(300);
        QVERIFY(!listo.load());  // waiting for the first session's lock of the order
        // The commit has to come before join: the other thread is waiting for the lock that this
        // transaction holds, and joining first would wait for ever.
        primera.execute(db::Statement::sql(QStringLiteral("COMMIT")));
        otra.join();
        QCOMPARE(r1.text(QStringLiteral("ERROR")), QStringLiteral("1"));
        QCOMPARE(r2, QStringLiteral("0/") + kMaximoLineas);
        // 29 lines were there before, and only one of the two saves adds another.
        QCOMPARE(sql(QStringLiteral("SELECT count(*) FROM pedidos_det WHERE serie = 'PL' AND numero = 1")), QStringLiteral("30"));
    }

    void theDeleteRemovesOnlyTheUsersLinesInEntry()
    {
        // Any line of PL-1 would do; the lowest id is simply a definite one. Deleting the same id
        // twice shows that the second attempt is answered with a reason and does not pass as a
        // success.
        const QString id = sql(QStringLiteral("SELECT min(idtabla) FROM pedidos_det WHERE serie = 'PL' AND numero = 1"));
        QCOMPARE(columna(BorrarLinea(id.toLongLong()), QStringLiteral("Error")), QString());
        QCOMPARE(sql(QStringLiteral("SELECT count(*) FROM pedidos_det WHERE idtabla = ") + id), QStringLiteral("0"));
        QCOMPARE(columna(BorrarLinea(id.toLongLong()), QStringLiteral("Error")), QStringLiteral("LA LINEA YA NO EXISTE EN EL PEDIDO"));
        // PA-4 is pre-invoiced; PA-3's line was invoiced.
        QCOMPARE(columna(BorrarLinea(sql(QStringLiteral("SELECT idtabla FROM pedidos_det WHERE serie = 'PA' AND numero = 4")).toLongLong()),
                         QStringLiteral("Error")),
                 QStringLiteral("EL PEDIDO YA NO ESTA EN INGRESO, NO SE LE PUEDEN ELIMINAR LINEAS"));
        // Being admin gives no right to another user's order: the delete is refused, Totales
        // answers 0 where the owner got 1, and the list of lines comes back empty.
        testsupport::entrar(QStringLiteral("admin"));
        QCOMPARE(columna(BorrarLinea(4), QStringLiteral("Error")), QStringLiteral("EL PEDIDO PERTENECE AL USUARIO VENTAS1, NO PUEDE MODIFICARLO"));
        QCOMPARE(columna(Totales(QStringLiteral("PA"), 1), QStringLiteral("RRESULT")), QStringLiteral("0"));
        QCOMPARE(columna(Lineas(QStringLiteral("PA"), 1), QStringLiteral("IDTABLA")), QString());
    }

    void theArticleSearches_data()
    {
        // "espera" holds the presentation ids in the order in which the search returns them. The
        // same %SOYA% under 01 and 05 shows that only 05 looks at the supplier's description.
        QTest::addColumn<QString>("selector");
        QTest::addColumn<QString>("consulta");
        QTest::addColumn<QString>("serie");
        QTest::addColumn<QString>("espera");
        QTest::newRow("by description") << "01" << "%aceite%" << "" << "2001,2002,2003,2004,2005";
        QTest::newRow("the supplier's description only with 05") << "01" << "%SOYA%" << "" << "";
        QTest::newRow("the supplier's description") << "05" << "%SOYA%" << "" << "2001,2002,2003,2004,2005";
        QTest::newRow("by presentation code") << "01" << "%1002%" << "" << "1002";
        QTest::newRow("a short pattern") << "01" << "%AC%" << "" << "2001,2002,2003,2004,2005,3001";
        QTest::newRow("with stock in the series' warehouse") << "15" << "%JABON%" << "PA" << "";
        QTest::newRow("with stock, the other warehouse's only") << "15" << "%DETERGENTE%" << "PB" << "1001";
    }

    void theArticleSearches()
    {
        QFETCH(QString, selector);
        QFETCH(QString, consulta);
        QFETCH(QString, serie);
        db::Statement s = db::Statement::opcion(QStringLiteral("xopGetArticulosPrecios"), selector).text(QStringLiteral("Consulta"), consulta);
        // Without a series the parameter is left out altogether, not sent as an empty text.
        if (!serie.isEmpty()) s.text(QStringLiteral("Serie"), serie);
        QTEST(columna(s, QStringLiteral("IdPresentacion")), "espera");
    }

    void theStockOfAPresentationInTheSeriesWarehouses()
    {
        db::RecordSet rs = llamar(db::Statement::opcion(QStringLiteral("xopGetArticulosPrecios"), QStringLiteral("16"))
                                      .integer(QStringLiteral("IdPresentacion"), 1001)
                                      .text(QStringLiteral("Serie"), QStringLiteral("PA")));
        QStringList out;
        for (; !rs.eof(); rs.next())
            out << QStringList{rs.text("IdBodega"), rs.text("Nombre"), rs.text("IdLote"), rs.text("Numero_Lote"),
                               rs.field("Reserva").toDecimal().conMiles(2), rs.field("Disponible").toDecimal().conMiles(2)}
                       .join(QLatin1Char('/'));
        // Only warehouse 01 appears, the one PA takes from, although 1001 is also sold from 02.
        // Batch 1 shows 100 - 10 = 90 available; the save's check arrives at 89 because it also
        // takes off the order's own line.
        QCOMPARE(out, (QStringList{"01/BODEGA CENTRAL/1/L1001-A/10.00/90.00", "01/BODEGA CENTRAL/2/L1001-B/0.00/50.00"}));
        QCOMPARE(columna(LineasEan(QStringLiteral("PL"), 1), QStringLiteral("Lineas")), QStringLiteral("1"));
    }
};

// Makes a main with a QCoreApplication, so the test runs without a display. The .moc include after
// it is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(tst_Lineas)
#include "tst_lineas.moc"

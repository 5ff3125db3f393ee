// The cash desk's procedures as the workstations' login calls them: payments under the order's lock,
// the counter order's invoice only once it is paid, the cash receipt, and two desks at once.
#include "base/globales.h"
#include "db/connection.h"
#include "db/respuesta.h"
#include "invoicing/creacionfactura.h"
#include "invoicing/fixturasfacturacion.h"
#include "support/testdb.h"

#include <QtTest>
#include <future>
#include <thread>

using fixturasfacturacion::sql;

namespace {

// Opens a fresh connection for every call, from the connection text the session holds at that
// moment, so a statement never shares a database session with an earlier one. The rows are read
// after the connection has gone out of scope, so callers depend on the returned set standing on
// its own.
db::RecordSet llamar(const db::Statement& st)
{
    db::Connection c;
    c.open(db::ConnectionInfo::fromText(Sesion::gCadenaConexion));
    return c.execute(st);
}

// A counter order POS-n of one line, total 100.00 quetzales, closed by the counter (authorized).
void pedidoMostrador(int numero, const QString& moneda = QStringLiteral("Q"))
{
    // State 'A' with pos true is what lets the desk take payments on the order and invoice it. The
    // header amounts must agree with each other: 89.29 before tax at 12 percent gives 10.71, and
    // both add up to the 100.00 the tests pay against.
    sql(QStringLiteral("INSERT INTO pedidos_enc (serie, numero, fecha, idcliente, tnombre, tnit, tdireccion, idtipopago, dias, idusuario, "
                       "idmoneda, tasa_g, idtipoprecio, pimpuesto, idvendedor, estado, pos, idpos, total, subtotal, iva) "
                       "SELECT 'POS', %1, localtimestamp, '00001', 'COMERCIAL LA ESTRELLA, S.A.', '1234567-8', 'CIUDAD', 1, 0, 'caja1', "
                       "'%2', 1, 'I', 12, '001', 'A', true, 1, 100.00, 89.29, 10.71")
            .arg(numero)
            .arg(moneda));
    // The single line has to add up to the header's total: 4 units at 25.00 are 100.00. The
    // currency marker appears twice in the text, so one argument fills both the sale and the price
    // currency.
    sql(QStringLiteral("INSERT INTO pedidos_det (serie, numero, idpresentacion, idarticulo, idlote, idbodega, idtipoprecio, pimpuesto, "
                       "idlistaprecios, cantidad, precio_sistema, precio_final, moneda_v, moneda_p, total, idusuario, fecha) "
                       "VALUES ('POS', %1, 1001, 'A001', 1, '01', 'I', 12, 0, 4, 25.00, 25.00, '%2', '%2', 100.00, 'caja1', localtimestamp)")
            .arg(numero)
            .arg(moneda));
}

// Cash payment. The balance the desk believes is owed goes in VALOR, what the customer hands over
// in PAGO and the change in CAMBIO, the first two in the order's currency even when IDMONEDA is
// another one; TASA converts them. Amounts travel as decimal text, so no binary rounding can move
// a cent.
db::Statement efectivo(const QString& serie, int numero, const QString& moneda, const QString& tasa, const QString& saldo,
                       const QString& pago, const QString& cambio)
{
    // NUMERO is the constant 1 in this call; the order being paid is named by SERIE_F and
    // NUMERO_F.
    return db::Statement::opcion(QStringLiteral("xopSetCajas"), QStringLiteral("07"))
        .integer(QStringLiteral("NUMERO"), 1)
        .text(QStringLiteral("SERIE_F"), serie)
        .integer(QStringLiteral("NUMERO_F"), numero)
        .text(QStringLiteral("IDMONEDA"), moneda)
        .decimal(QStringLiteral("TASA"), tasa)
        .decimal(QStringLiteral("VALOR"), saldo)
        .decimal(QStringLiteral("PAGO"), pago)
        .text(QStringLiteral("USUARIO"), Sesion::gIdUsuario)
        .decimal(QStringLiteral("CAMBIO"), cambio);
}

// Cheque on a POS order, in quetzales at rate 1. The same amount is sent as VALOR and PAGO with a
// change of 0, since a cheque pays exactly its value. Its number stays text, which keeps leading
// zeros.
db::Statement cheque(int numero, const QString& numeroCh, const QString& valor, const QString& autorizacion)
{
    return db::Statement::opcion(QStringLiteral("xopSetCajas"), QStringLiteral("08"))
        .text(QStringLiteral("BANCO"), QStringLiteral("BANCO INDUSTRIAL"))
        .text(QStringLiteral("NUMERO_CH"), numeroCh)
        .text(QStringLiteral("SERIE_F"), QStringLiteral("POS"))
        .integer(QStringLiteral("NUMERO_F"), numero)
        .text(QStringLiteral("IDMONEDA"), QStringLiteral("Q"))
        .decimal(QStringLiteral("TASA"), QStringLiteral("1"))
        .decimal(QStringLiteral("VALOR"), valor)
        .decimal(QStringLiteral("PAGO"), valor)
        .text(QStringLiteral("TCAutorizacion"), autorizacion)
        .decimal(QStringLiteral("CAMBIO"), QStringLiteral("0"));
}

// Card payment on a POS order. It sends no currency, rate or change, just the amount and the
// authorization, plus the card digits when the caller gives them.
db::Statement tarjeta(int numero, const QString& valor, const QString& autorizacion, const QString& ultimos = QString())
{
    db::Statement st = db::Statement::opcion(QStringLiteral("xopSetCajas"), QStringLiteral("13"))
                           .text(QStringLiteral("SERIE_F"), QStringLiteral("POS"))
                           .integer(QStringLiteral("NUMERO_F"), numero)
                           .decimal(QStringLiteral("VALOR"), valor)
                           .text(QStringLiteral("IdUsuario"), Sesion::gIdUsuario)
                           .text(QStringLiteral("TCAutorizacion"), autorizacion);
    // A null string means the parameter is not bound at all, so the procedure sees a call without
    // card digits. An empty string that is not null would still be sent.
    if (!ultimos.isNull()) st.text(QStringLiteral("TCNumero"), ultimos);
    return st;
}

// The procedures report a refusal as text in the Error column instead of raising it. An accepted
// call leaves the column empty, which is why the tests compare with an empty QString.
QString error(const db::Statement& st)
{
    return llamar(st).text(QStringLiteral("Error"));
}

// Sum collected for an order, as text. The coalesce turns an order without payments into zero and
// the cast fixes two decimals, so the tests can compare with "0.00" or "80.00" literally.
QString cobrado(const QString& serie, int numero)
{
    return sql(QStringLiteral("SELECT coalesce(sum(total), 0)::numeric(14,2) FROM cobros WHERE serie = '%1' AND numero = %2").arg(serie).arg(numero));
}

// Builds the invoice call for a POS order, adding the cash box and document parameters to the
// common statement. NuevaCorrida is called on every use, so two calls for the same order are two
// separate requests, not one request sent again.
db::Statement facturar(int numero, const QString& caja = QStringLiteral("1"))
{
    return CreacionFactura::Sentencia(QStringLiteral("POS"), numero, Sesion::gIdUsuario, CreacionFactura::NuevaCorrida())
        .integer(QStringLiteral("POS"), 1)
        .text(QStringLiteral("IdCaja"), caja)
        .text(QStringLiteral("DocFactura"), QStringLiteral("F"));
}

}  // namespace

// The database is built once for the whole class, so what one test stores is still there for the
// next. The tests stay apart because each works on an order of its own: POS 101 to 106 and PF-10.
// A new test needs its own order too.
class tst_CobroCajaServidor : public QObject {
    Q_OBJECT

private slots:
    // Runs before the first init, so the fixtures, the permission and the orders are in place when
    // the first login is made.
    void initTestCase()
    {
        testsupport::freshDatabase();
        fixturasfacturacion::cargarEmpresa();
        // The conflict clause lets this stand whether or not the fixtures already gave caja1 this
        // menu entry.
        sql(QStringLiteral("INSERT INTO usuarios_permisos (idusuario, idmenu) VALUES ('caja1', 'VM4') ON CONFLICT DO NOTHING"));
        // One order for each test that pays at the counter; all start unpaid at 100.00.
        for (int n = 101; n <= 106; ++n)
            pedidoMostrador(n);
    }

    // Logs in again before every test and every data row, because the receipt test below changes
    // to another user and the payment and invoice calls read Sesion::gIdUsuario.
    void init() { testsupport::entrar(QStringLiteral("caja1")); }

    // Pays order 101 in two parts and two currencies, 40.00 in quetzales and then 8.00 dollars
    // worth 60.00 quetzales, reading back between them what the desk is shown.
    void theDeskReadsWhatTheOrderOwesAndTheRate()
    {
        // The rate is stored as quetzales per dollar. The desk needs the opposite direction for
        // this order, which is what the rate query further down has to work out.
        sql(QStringLiteral("INSERT INTO tasas_cambio (idmoneda, fecha, tasa) VALUES ('USD', current_date, 7.5)"));
        QCOMPARE(error(efectivo(QStringLiteral("POS"), 101, QStringLiteral("Q"), QStringLiteral("1"), QStringLiteral("100.00"),
                                QStringLiteral("40.00"), QStringLiteral("0"))),
                 QString());
        // VALOR remains the order's full total after a partial payment; it is not the balance.
        // With 40.00 collected the answer is 100.00 and 40.00, and the 60.00 still owed is their
        // difference.
        db::RecordSet rs = llamar(db::Statement::opcion(QStringLiteral("xopGetPedidos"), QStringLiteral("08"))
                                      .text(QStringLiteral("SERIE"), QStringLiteral("POS"))
                                      .integer(QStringLiteral("NUMERO"), 101));
        QCOMPARE(rs.text(QStringLiteral("IdTipoPago")), QStringLiteral("1"));
        QCOMPARE(rs.text(QStringLiteral("fPago")), QStringLiteral("EFECTIVO"));
        QCOMPARE(rs.field(QStringLiteral("VALOR")).toString(), QStringLiteral("100.00"));
        QCOMPARE(rs.field(QStringLiteral("COBRADO")).toString(), QStringLiteral("40.00"));

        // Quetzales paid in dollars at 7.5: an amount of the order times TASA is dollars.
        rs = llamar(db::Statement::opcion(QStringLiteral("xopGetTasas"), QStringLiteral("01"))
                        .text(QStringLiteral("DE"), QStringLiteral("USD"))
                        .text(QStringLiteral("SERIE"), QStringLiteral("POS"))
                        .integer(QStringLiteral("NUMERO"), 101));
        // ERROR is "0" when a rate was found. TASA is the inverse of the stored rate with eight
        // decimals: 1 / 7.5 = 0.13333333.
        QCOMPARE(rs.text(QStringLiteral("ERROR")), QStringLiteral("0"));
        QCOMPARE(rs.text(QStringLiteral("MONEDA_V")), QStringLiteral("Q"));
        QCOMPARE(rs.text(QStringLiteral("TASA")), QStringLiteral("0.13333333"));
        // This test stores a rate for dollars and none for euros, so the same query has to answer
        // ERROR "1" rather than a rate that could be applied by mistake.
        rs = llamar(db::Statement::opcion(QStringLiteral("xopGetTasas"), QStringLiteral("01"))
                        .text(QStringLiteral("DE"), QStringLiteral("EUR"))
                        .text(QStringLiteral("SERIE"), QStringLiteral("POS"))
                        .integer(QStringLiteral("NUMERO"), 101));
        QCOMPARE(rs.text(QStringLiteral("ERROR")), QStringLiteral("1"));

        // Dollars handed for the rest: 8.00 USD at 0.13333333 is 60.00 quetzales owed, stored as 8.00 paid.
        QCOMPARE(error(efectivo(QStringLiteral("POS"), 101, QStringLiteral("USD"), QStringLiteral("0.13333333"), QStringLiteral("60.00"),
                                QStringLiteral("60.00"), QStringLiteral("0"))),
                 QString());
        // PAGO is stored in the currency handed over and total in the order's: 60.00 times
        // 0.13333333 is 7.9999998, rounded to 8.00, while the balance goes down by the full 60.00.
        QCOMPARE(sql(QStringLiteral("SELECT pago || ' ' || total FROM cobros WHERE serie = 'POS' AND numero = 101 AND idmoneda = 'USD'")),
                 QStringLiteral("8.00 60.00"));
        // Both payments must be listed as separate rows, although both are cash on the same order.
        rs = llamar(db::Statement::opcion(QStringLiteral("xopGetFacturas"), QStringLiteral("H"))
                        .text(QStringLiteral("SERIE"), QStringLiteral("POS"))
                        .integer(QStringLiteral("NUMERO"), 101));
        QCOMPARE(rs.rowCount(), 2);
        // The order is now covered, 40.00 plus 60.00 against 100.00, so the check before invoicing
        // has nothing to say. Order 103 below shows the same check refusing.
        QCOMPARE(error(db::Statement::procedure(QStringLiteral("xopValidaCobroCaja"))
                           .text(QStringLiteral("SERIE"), QStringLiteral("POS"))
                           .integer(QStringLiteral("NUMERO"), 101)),
                 QString());
    }

    // Every row must be refused. The meaning of extra depends on forma, and two of its values are
    // markers for the test body rather than plain data: "saldo" for cash and "0" for a cheque.
    void paymentsAreRefusedInTheirWords_data()
    {
        QTest::addColumn<int>("forma");  // 0 cash, 1 cheque, 2 card
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("extra");  // cheque number or authorization
        QTest::addColumn<QString>("texto");
        QTest::newRow("cash of nothing") << 0 << "0" << "" << "EL COBRO NO PUEDE SER CERO";
        // The word is not sent to the server. It makes the body declare a balance of 90.00 on an
        // order that owes 100.00, as a desk would whose screen is out of date.
        QTest::newRow("cash on a balance that moved") << 0 << "10" << "saldo" << "EL SALDO DEL DOCUMENTO CAMBIO, VERIFIQUE";
        // The number is a single blank, so this row checks that blanks do not pass for a cheque
        // number.
        QTest::newRow("cheque without a number") << 1 << "10" << " " << "DEBE INGRESAR UN NUMERO DE CHEQUE";
        // The "0" goes in as the authorization here, next to a valid cheque number, so the
        // authorization is the reason for the refusal.
        QTest::newRow("cheque without authorization") << 1 << "10" << "0" << "La autorización es Obligatoria";
        QTest::newRow("cheque above the balance") << 1 << "100.50" << "1234" << "No puede cobrar mas del saldo actual en esta forma de pago";
        QTest::newRow("card of nothing") << 2 << "0" << "77" << "EL COBRO NO PUEDE SER CERO";
        // 100.01 against 100.00 owed: the limit is exact, without a tolerance for rounding.
        QTest::newRow("card a cent above the balance") << 2 << "100.01" << "77" << "No puede cobrar mas del saldo actual en esta forma de pago";
        QTest::newRow("card without authorization") << 2 << "10" << "" << "El numero de autorizacion es obligatorio";
        // Sixteen digits go in as the card number, not as the authorization, because the body
        // sends any card value longer than four characters that way.
        QTest::newRow("card with the whole number") << 2 << "10" << "4111111111111111" << "DE LA TARJETA SOLO SE GUARDAN LOS ULTIMOS CUATRO DIGITOS";
    }

    void paymentsAreRefusedInTheirWords()
    {
        QFETCH(int, forma);
        QFETCH(QString, valor);
        QFETCH(QString, extra);
        QFETCH(QString, texto);
        // A starting value just to declare the variable; every branch below replaces it before it
        // is executed.
        db::Statement st = db::Statement::sql(QString());
        // For cash, valor is the amount handed over, and the declared balance is 100.00 unless the
        // row asks for the outdated one. The cheque and card branches move extra to the parameter
        // under test and fill the other one with a valid value, so a single thing is wrong in each
        // call.
        if (forma == 0)
            st = efectivo(QStringLiteral("POS"), 102, QStringLiteral("Q"), QStringLiteral("1"),
                          extra == QLatin1String("saldo") ? QStringLiteral("90.00") : QStringLiteral("100.00"), valor, QStringLiteral("0"));
        else if (forma == 1)
            st = extra == QLatin1String("0") ? cheque(102, QStringLiteral("55"), valor, extra) : cheque(102, extra, valor, QStringLiteral("1"));
        else if (extra.size() > 4)
            st = tarjeta(102, valor, QStringLiteral("77"), extra);
        else
            st = tarjeta(102, valor, extra);
        QCOMPARE(error(st), texto);
        // A refusal must also store nothing. All the rows share order 102, so a payment left
        // behind by one would change the balance the later rows are measured against.
        QCOMPARE(cobrado(QStringLiteral("POS"), 102), QStringLiteral("0.00"));
    }

    // Collects 30.00 by cheque and 50.00 by card on order 103, which leaves 20.00 owed. That is
    // enough to see both the payments read back and the invoice refused, before option 03 clears
    // them.
    void theDeskTakesEachWayAndF9StartsAgain()
    {
        // The leading zeros matter: the number is read back below as "000123", which a numeric
        // column would have shortened to 123.
        QCOMPARE(error(cheque(103, QStringLiteral("000123"), QStringLiteral("30.00"), QStringLiteral("99"))), QString());
        QCOMPARE(error(tarjeta(103, QStringLiteral("50.00"), QStringLiteral("4455"), QStringLiteral("1234"))), QString());
        QCOMPARE(cobrado(QStringLiteral("POS"), 103), QStringLiteral("80.00"));
        // Reads the card payment back with the four digits that were sent, the longest card number
        // the procedure accepts according to the refusals above.
        db::RecordSet tc = llamar(db::Statement::opcion(QStringLiteral("xopGetPedidosPos"), QStringLiteral("E"))
                                      .text(QStringLiteral("SERIE"), QStringLiteral("POS"))
                                      .integer(QStringLiteral("NUMERO"), 103));
        QCOMPARE(tc.text(QStringLiteral("TCNumero")), QStringLiteral("1234"));
        QCOMPARE(llamar(db::Statement::opcion(QStringLiteral("xopGetFacturas"), QStringLiteral("I"))
                            .text(QStringLiteral("SERIE"), QStringLiteral("POS"))
                            .integer(QStringLiteral("NUMERO"), 103))
                     .text(QStringLiteral("NUMERO_CH")),
                 QStringLiteral("000123"));

        // Not paid in full: neither the check nor the invoice goes ahead.
        QCOMPARE(llamar(db::Statement::procedure(QStringLiteral("xopValidaCobroCaja"))
                            .text(QStringLiteral("SERIE"), QStringLiteral("POS"))
                            .integer(QStringLiteral("NUMERO"), 103))
                     .text(QStringLiteral("Error")),
                 QStringLiteral("EL DOCUMENTO TIENE SALDO PENDIENTE"));
        // The invoice call makes the same check by itself, so skipping xopValidaCobroCaja does not
        // get an unpaid order invoiced. The states are compared as int so that QCOMPARE can print
        // them.
        const CreacionFactura::Respuesta r = CreacionFactura::Leer(llamar(facturar(103)));
        QCOMPARE(int(r.estado), int(CreacionFactura::Respuesta::Estado::Rechazada));
        QCOMPARE(r.descripcion, QStringLiteral("EL DOCUMENTO TIENE SALDO PENDIENTE"));
        // The refusal leaves the order authorized, so it can be invoiced later once it is paid.
        QCOMPARE(fixturasfacturacion::estadoPedido(QStringLiteral("POS"), 103), QStringLiteral("A"));

        // Option 03 removes the payments of the order in every form at once: the cheque and the
        // card, 80.00 together, both go and the collected sum returns to zero.
        QCOMPARE(error(db::Statement::opcion(QStringLiteral("xopSetCajas"), QStringLiteral("03"))
                           .text(QStringLiteral("Serie_F"), QStringLiteral("POS"))
                           .integer(QStringLiteral("Numero_F"), 103)),
                 QString());
        QCOMPARE(cobrado(QStringLiteral("POS"), 103), QStringLiteral("0.00"));
    }

    // Follows order 104 from payment to invoice, then checks that the invoice closes the order for
    // further payments and for clearing the ones it has.
    void aPaidCounterOrderIsInvoicedOnceWithItsPayments()
    {
        // 120.00 handed over with 20.00 of change covers a balance of 100.00. The collected amount
        // asserted next is the balance, not the cash that crossed the desk.
        QCOMPARE(error(efectivo(QStringLiteral("POS"), 104, QStringLiteral("Q"), QStringLiteral("1"), QStringLiteral("100.00"),
                                QStringLiteral("120.00"), QStringLiteral("20.00"))),
                 QString());
        QCOMPARE(cobrado(QStringLiteral("POS"), 104), QStringLiteral("100.00"));
        // Box 7 is refused both by the separate check and by the invoice call, in the same words,
        // though the first answers in Error and the second in ERRDESC.
        QCOMPARE(llamar(db::Statement::opcion(QStringLiteral("xopValidaFacturaEGT"), QStringLiteral("01")).integer(QStringLiteral("IdCaja"), 7))
                     .text(QStringLiteral("Error")),
                 QStringLiteral("LA CAJA 7 NO EXISTE O ESTA INACTIVA"));
        QCOMPARE(llamar(facturar(104, QStringLiteral("7"))).text(QStringLiteral("ERRDESC")), QStringLiteral("LA CAJA 7 NO EXISTE O ESTA INACTIVA"));

        // The same order with the default box 1 now goes through, which also shows that the
        // refusal for box 7 left it ready to invoice.
        const CreacionFactura::Respuesta r = CreacionFactura::Leer(llamar(facturar(104)));
        QCOMPARE(int(r.estado), int(CreacionFactura::Respuesta::Estado::Creada));
        QCOMPARE(r.serie, QStringLiteral("TK"));
        // Invoicing writes the invoice's key and the cash box on the payment. The aggregate joins
        // all rows of the order, so the expected text also proves there is exactly one payment.
        QCOMPARE(sql(QStringLiteral("SELECT string_agg(serie_f || '-' || numero_f || ' ' || idcaja, ',') FROM cobros WHERE serie = 'POS' AND numero = 104")),
                 QStringLiteral("TK-%1 1").arg(r.numero));
        // Paid and invoiced: no more payments, and the payments stay.
        QCOMPARE(error(efectivo(QStringLiteral("POS"), 104, QStringLiteral("Q"), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("5"),
                                QStringLiteral("0"))),
                 QStringLiteral("EL DOCUMENTO YA NO TIENE SALDO PENDIENTE"));
        // The same option that cleared order 103 is refused once an invoice exists, and the 100.00
        // must still be there afterwards.
        QCOMPARE(error(db::Statement::opcion(QStringLiteral("xopSetCajas"), QStringLiteral("03"))
                           .text(QStringLiteral("Serie_F"), QStringLiteral("POS"))
                           .integer(QStringLiteral("Numero_F"), 104)),
                 QStringLiteral("EL DOCUMENTO YA FUE FACTURADO, SUS PAGOS NO SE PUEDEN BORRAR"));
        QCOMPARE(cobrado(QStringLiteral("POS"), 104), QStringLiteral("100.00"));
    }

    // Takes an order of series PF, which is not a counter order, through payment, invoice and cash
    // receipt. The receipt is asked for by the order's key and has to find the invoice from there.
    void anOrderOfTheQueuePaidAtTheDeskGetsItsReceipt()
    {
        // Replaces the caja1 login made by init; the user sent with the payment, the invoice and
        // the receipt is now factura1, who therefore gets the menu entry too.
        testsupport::entrar(QStringLiteral("factura1"));
        sql(QStringLiteral("INSERT INTO usuarios_permisos (idusuario, idmenu) VALUES ('factura1', 'VM4') ON CONFLICT DO NOTHING"));
        // The total is kept as the text the database gives, so the same digits serve as balance,
        // as payment and in the expected receipt line.
        const QString total = sql(QStringLiteral("SELECT total FROM pedidos_enc WHERE serie = 'PF' AND numero = 10"));
        QCOMPARE(error(efectivo(QStringLiteral("PF"), 10, QStringLiteral("Q"), QStringLiteral("1"), total, total, QStringLiteral("0"))), QString());
        const CreacionFactura::Respuesta r =
            CreacionFactura::Leer(llamar(CreacionFactura::Sentencia(QStringLiteral("PF"), 10, Sesion::gIdUsuario, CreacionFactura::NuevaCorrida())));
        QCOMPARE(int(r.estado), int(CreacionFactura::Respuesta::Estado::Creada));
        // The stored correlative is the next number to hand out, not the last one used. If it is
        // 5, the receipt must be RCA-5 and the counter must then read 6.
        const int antes = sql(QStringLiteral("SELECT correlativo FROM sistema_xop.cxc_transacciones WHERE codigo = 'RCA'")).toInt();
        // A lambda so that the identical request can be sent twice; it returns the receipt's type
        // and number as one key.
        auto recibo = [] {
            db::RecordSet rs = llamar(db::Statement::opcion(QStringLiteral("xopSetCobrosRecibos"), QStringLiteral("05"))
                                          .text(QStringLiteral("Serie"), QStringLiteral("PF"))
                                          .integer(QStringLiteral("Numero"), 10)
                                          .text(QStringLiteral("IdUsuario"), Sesion::gIdUsuario)
                                          .integer(QStringLiteral("Caja"), 1));
            return rs.text(QStringLiteral("CCTran")) + QLatin1Char('-') + rs.text(QStringLiteral("CCNum"));
        };
        const QString primero = recibo();
        QCOMPARE(primero, QStringLiteral("RCA-%1").arg(antes));
        QCOMPARE(recibo(), primero);  // sent again: the same receipt, no second number
        QCOMPARE(sql(QStringLiteral("SELECT correlativo FROM sistema_xop.cxc_transacciones WHERE codigo = 'RCA'")).toInt(), antes + 1);
        // The receipt's line names the invoice, FF and its number, rather than the order PF-10
        // that the request carried.
        QCOMPARE(sql(QStringLiteral("SELECT valor || ' ' || serie_f || '-' || numero_f FROM recibos_caja_documentos")),
                 QStringLiteral("%1 FF-%2").arg(total).arg(r.numero));
        // The payment is marked with the receipt's type, which ties the cash collected to the
        // receipt.
        QCOMPARE(sql(QStringLiteral("SELECT count(*) FROM cobros WHERE serie = 'PF' AND numero = 10 AND cctran = 'RCA'")), QStringLiteral("1"));
    }

    // Two desks apply the whole balance in cash at the same moment: one payment, the other refused.
    void twoDesksPayingAtOnceStoreOnePayment()
    {
        // The connections are opened before the race, one for each thread, so what overlaps later
        // is the payment itself and not the time spent connecting.
        db::Connection a, b;
        a.open(db::ConnectionInfo::fromText(Sesion::gCadenaConexion));
        b.open(db::ConnectionInfo::fromText(Sesion::gCadenaConexion));
        const db::Statement st = efectivo(QStringLiteral("POS"), 105, QStringLiteral("Q"), QStringLiteral("1"), QStringLiteral("100.00"),
                                          QStringLiteral("100.00"), QStringLiteral("0"));
        // Two threads released together do not collide every time, so the race is repeated 200
        // times. Deleting the payment at the start of each round gives the order its full balance
        // back.
        for (int vuelta = 0; vuelta < 200; ++vuelta) {
            sql(QStringLiteral("DELETE FROM cobros WHERE serie = 'POS' AND numero = 105"));
            // A starting gate: both tasks wait on the shared future and set_value releases them
            // together. A promise can be fulfilled once, so each round needs a new one.
            std::promise<void> salida;
            std::shared_future<void> todos(salida.get_future());
            auto pagar = [&](db::Connection& c) {
                todos.wait();
                return c.execute(st).text(QStringLiteral("Error"));
            };
            // The async policy is required. With a deferred launch the tasks would run one after
            // the other inside get and never compete. std::ref hands over the open connection
            // instead of a copy.
            auto fa = std::async(std::launch::async, pagar, std::ref(a));
            auto fb = std::async(std::launch::async, pagar, std::ref(b));
            salida.set_value();
            // Either desk may win, so the answers are sorted before comparing. The empty one,
            // which is the accepted payment, comes first.
            QStringList respuestas{fa.get(), fb.get()};
            respuestas.sort();
            QCOMPARE(respuestas, (QStringList{QString(), QStringLiteral("EL DOCUMENTO YA NO TIENE SALDO PENDIENTE")}));
            QCOMPARE(sql(QStringLiteral("SELECT count(*) FROM cobros WHERE serie = 'POS' AND numero = 105")), QStringLiteral("1"));
        }
    }

    void twoDesksInvoicingAtOnceMakeOneInvoice()
    {
        // The order has to be fully paid beforehand, otherwise both calls would be refused for the
        // pending balance and the race would prove nothing.
        QCOMPARE(error(tarjeta(106, QStringLiteral("100.00"), QStringLiteral("1"))), QString());
        db::Connection a, b;
        a.open(db::ConnectionInfo::fromText(Sesion::gCadenaConexion));
        b.open(db::ConnectionInfo::fromText(Sesion::gCadenaConexion));
        std::promise<void> salida;
        std::shared_future<void> todos(salida.get_future());
        // The statement is built inside the task, so each desk brings a run of its own. What keeps
        // the order to one invoice must therefore be the order itself, not the recognition of a
        // repeated request.
        auto enviar = [&](db::Connection& c) {
            todos.wait();
            return int(CreacionFactura::Leer(c.execute(facturar(106))).estado);
        };
        auto fa = std::async(std::launch::async, enviar, std::ref(a));
        auto fb = std::async(std::launch::async, enviar, std::ref(b));
        salida.set_value();
        const int ra = fa.get(), rb = fb.get();
        // Exactly one answer may be Creada. Which desk gets it, and which state the other one
        // reports, is left open.
        QCOMPARE(int(ra == int(CreacionFactura::Respuesta::Estado::Creada)) + int(rb == int(CreacionFactura::Respuesta::Estado::Creada)), 1);
        // Counts by the originating order, kept in serie_p and numero_p, so a second invoice would
        // be found whatever its own series or number.
        QCOMPARE(fixturasfacturacion::cuenta(QStringLiteral("facturas_enc WHERE serie_p = 'POS' AND numero_p = 106")), 1);
    }
};

QTEST_MAIN(tst_CobroCajaServidor)
#include "tst_CobroCajaServidor.moc"

/*
 * Calls the order procedures on a real database and checks both what they answer and what they
 * leave stored. A test signs a user in with entrar, builds a statement with the small helpers,
 * sends it through llamar, and then reads the order's columns back with direct SQL, apart from the
 * answer. The orders are set up once for the whole class, so the tests share them and depend on
 * running in the order written: some put back what they changed, while others leave orders
 * approved or refused for good.
 */
#include "db/connection.h"
#include "db/error.h"
#include "db/respuesta.h"
#include "shell/sesion.h"
#include "orders/autorizaciones_fixture.h"
#include "support/testdb.h"

#include <QtTest>
#include <atomic>
#include <thread>

// Pre-invoicing and the approvals as the workstations' login calls them: what 'E' decides, who may
// approve, the decision written once under the order's lock, the stamp that keeps an approval to the
// lines its approver saw, the approvers' reads and the order's instructions.
class tst_Autorizaciones : public QObject {
    Q_OBJECT

    db::ConnectionInfo login;

    // The connection is gone by the time the caller reads the rows, so the returned set must stand
    // without it. A test that needs a transaction held across calls keeps its own connection, as
    // twoApproversAtOnceOneWins does.
    db::RecordSet llamar(const db::Statement& s)
    {
        db::Connection c;
        c.open(login);
        return c.execute(s);
    }

    // A selector means different things in get and set, so the letters can't be swapped between
    // them. 'F' reads the price header here but approves prices in set; 'H' lists the credit queue
    // here but refuses prices there; 'I' reads the credit header here but refuses credit there.
    static db::Statement get(const QString& sel) { return db::Statement::opcion(QStringLiteral("xopGetPedidos"), sel); }
    static db::Statement set(const QString& sel) { return db::Statement::opcion(QStringLiteral("xopSetPedidos"), sel); }
    static db::Statement pedido(db::Statement s, const QString& serie, int numero)
    {
        return s.text(QStringLiteral("SERIE"), serie).integer(QStringLiteral("NUMERO"), numero);
    }

    // ERRDESC of a write, prefixed with "!" when its ERROR says it was refused.
    QString escribir(const db::Statement& s)
    {
        // The "!" lets one string comparison check both the outcome and the text: an expected
        // message without it also proves that the code was 0.
        const db::Respuesta r = db::leerRespuesta(llamar(s));
        return (r.codigo != 0 ? QStringLiteral("!") : QString()) + r.descripcion;
    }

    QString prefacturar(const QString& serie, int numero)
    {
        // The user named is the one held in the session global, so entrar has to come first; a
        // name that differs from the session's is refused.
        return escribir(pedido(set(QStringLiteral("E")), serie, numero).text(QStringLiteral("USUARIO"), Sesion::gIdUsuario));
    }

    // The stamp the approver's header read answers ('F' prices, 'I' credit).
    QString sello(const QString& lectura, const QString& serie, int numero)
    {
        // Callers run this while signed in as an approver, even when the decision is then sent by
        // somebody else, because the header is not shown to users without the right.
        return llamar(pedido(get(lectura), serie, numero)).text(QStringLiteral("MODIFICADO"));
    }

    QString decidir(const QString& sel, const QString& serie, int numero, const QString& usuario, const QString& stamp = QString())
    {
        db::Statement s = pedido(set(sel), serie, numero).text(QStringLiteral("USUARIO"), usuario);
        // A null stamp leaves the parameter out altogether, which is how the missing stamp is
        // tested; an empty but non-null one would be sent. Refusals ('H' and 'I') go without a
        // stamp even when the caller passes one.
        if (!stamp.isNull() && (sel == QLatin1String("F") || sel == QLatin1String("G"))) s.text(QStringLiteral("MODIFICADO"), stamp);
        return escribir(s);
    }

    static QString sql(const QString& s) { return testsupport::sql(s); }
    // A number without its trailing zeros: "15.960000" is "15.96", "1700.00" is "1700".
    static QString simple(QString t)
    {
        // Zeros are dropped only behind a decimal point, so "100" stays "100". "0.000000" shrinks
        // to "0." in the loop, which stops at the point, and the last step then makes it "0".
        if (t.contains(QLatin1Char('.'))) {
            while (t.endsWith(QLatin1Char('0'))) t.chop(1);
            if (t.endsWith(QLatin1Char('.'))) t.chop(1);
        }
        return t;
    }
    static QString estado(const QString& serie, int numero, const QString& columnas)
    {
        // concat_ws writes booleans as t or f and skips nulls, so a null column shortens the text
        // instead of leaving a gap. Callers that must see a null ask for IS NULL or coalesce.
        return sql(QStringLiteral("SELECT concat_ws('/', %1) FROM pedidos_enc WHERE serie = '%2' AND numero = %3").arg(columnas, serie).arg(numero));
    }

    QString cola(const QString& sel)
    {
        db::RecordSet rs = llamar(get(sel));
        QStringList out;
        // A set already stands on its first row when it is returned, so the loop reads before it
        // moves, and an empty queue gives an empty string.
        for (; !rs.eof(); rs.next()) out << rs.text(QStringLiteral("SERIE")) + QLatin1Char('-') + rs.text(QStringLiteral("NUMERO"));
        return out.join(QLatin1Char(','));
    }

    QString rechazoLectura(const db::Statement& s)
    {
        // A call that goes through returns a null string, so comparing with a refusal text fails
        // when something was wrongly allowed. This fits refusals raised as errors; those answered
        // in an ERROR column don't throw and need escribir or a look at the row.
        try {
            llamar(s);
            return QString();
        } catch (const db::Error& e) {
            return e.lead();
        }
    }

private slots:
    void initTestCase()
    {
        // The database must exist before the orders can be put into it, and login must be kept
        // because every later connection is opened with it.
        login = testsupport::freshDatabase();
        autorizacionestest::arreglar();
    }

    // The pre-invoice decides which approvals the order needs and where it goes next.
    void thePreInvoiceDecidesTheApprovals_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("estado");
        // The last value is estado, reqprecio, reqcredito and whether liberacion is set: "E/t/f/f"
        // waits for prices only and is not released, while "A/f/f/t" needs nothing and is released
        // at once.
        QTest::newRow("below the minimum") << 1 << "PEDIDO PV-1 PRE-FACTURADO: PENDIENTE DE AUTORIZACION DE PRECIOS" << "E/t/f/f";
        QTest::newRow("past the limit") << 2 << "PEDIDO PV-2 PRE-FACTURADO: PENDIENTE DE AUTORIZACION DE CREDITO" << "E/f/t/f";
        QTest::newRow("both") << 3 << "PEDIDO PV-3 PRE-FACTURADO: PENDIENTE DE AUTORIZACION DE PRECIOS Y DE CREDITO" << "E/t/t/f";
        QTest::newRow("neither") << 4 << "PEDIDO PV-4 PRE-FACTURADO: AUTORIZADO, PASA A LA COLA DE FACTURACION" << "A/f/f/t";
        QTest::newRow("overdue balance") << 5 << "PEDIDO PV-5 PRE-FACTURADO: PENDIENTE DE AUTORIZACION DE CREDITO" << "E/f/t/f";
        // Being past the limit matters only for credit: a cash sale goes straight to "A", unlike
        // PV-2.
        QTest::newRow("cash sale past the limit") << 6 << "PEDIDO PV-6 PRE-FACTURADO: AUTORIZADO, PASA A LA COLA DE FACTURACION" << "A/f/f/t";
    }

    void thePreInvoiceDecidesTheApprovals()
    {
        QFETCH(int, numero);
        QFETCH(QString, mensaje);
        QFETCH(QString, estado);
        testsupport::entrar(QStringLiteral("ventas3"));
        QCOMPARE(prefacturar(QStringLiteral("PV"), numero), mensaje);
        // The fetched variable estado hides the method of the same name, hence this->.
        QCOMPARE(this->estado(QStringLiteral("PV"), numero, QStringLiteral("estado, reqprecio, reqcredito, liberacion IS NOT NULL")), estado);
        QCOMPARE(this->estado(QStringLiteral("PV"), numero, QStringLiteral("idusuarioprefactura, fecha_prefactura IS NOT NULL")),
                 QStringLiteral("ventas3/t"));
        // A second pre-invoice changes nothing.
        QCOMPARE(prefacturar(QStringLiteral("PV"), numero), QStringLiteral("!EL PEDIDO PV-%1 YA FUE PRE-FACTURADO").arg(numero));
        // Puts the order back to 'P' so that later tests can pre-invoice it again and the queues
        // don't list it. Without this PV-1, PV-2, PV-3 and PV-5 would answer that they were
        // already pre-invoiced.
        sql(QStringLiteral("UPDATE pedidos_enc SET estado = 'P', reqprecio = false, reqcredito = false, liberacion = NULL, "
                           "fecha_prefactura = NULL WHERE serie = 'PV' AND numero = %1").arg(numero));
    }

    void thePreInvoiceRefuses_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("serie");
        QTest::addColumn<int>("numero");
        // SQL that creates the refusal's cause for this row alone; empty when the prepared data
        // already holds the case.
        QTest::addColumn<QString>("arreglo");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("another seller's order") << "ventas1" << "PV" << 1 << ""
                                                << "!EL PEDIDO PERTENECE AL USUARIO VENTAS3, NO PUEDE MODIFICARLO";
        QTest::newRow("already waiting") << "ventas3" << "PV" << 7 << "" << "!EL PEDIDO PV-7 YA FUE PRE-FACTURADO";
        QTest::newRow("no lines") << "ventas3" << "PV" << 4 << "DELETE FROM pedidos_det WHERE serie = 'PV' AND numero = 4"
                                  << "!EL PEDIDO PV-4 NO TIENE PRODUCTOS";
        QTest::newRow("blocked customer") << "ventas3" << "PV" << 5 << "UPDATE clientes SET autoriza = 2 WHERE idcliente = '00361'"
                                          << "!CLIENTE BLOQUEADO NO SE PUEDE FACTURAR";
        QTest::newRow("invoiced") << "ventas1" << "PA" << 3 << "" << "!EL PEDIDO YA FUE FACTURADO (FEL-1), NO PUEDE MODIFICARSE";
    }

    void thePreInvoiceRefuses()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, serie);
        QFETCH(int, numero);
        QFETCH(QString, arreglo);
        QFETCH(QString, mensaje);
        // Read before arreglo runs, which touches only the order's lines or its customer, so the
        // later comparison shows that the refused call itself left the order's state and flags
        // alone.
        const QString antes = estado(serie, numero, QStringLiteral("estado, reqprecio, reqcredito"));
        if (!arreglo.isEmpty()) sql(arreglo);
        testsupport::entrar(usuario);
        QCOMPARE(prefacturar(serie, numero), mensaje);
        QCOMPARE(estado(serie, numero, QStringLiteral("estado, reqprecio, reqcredito")), antes);
        // Undoes arreglo, recognised by how its text starts: the deleted line of PV-4 is inserted
        // again and the customer of PV-5 is unblocked. A new data row with another kind of change
        // needs its own undo here, since later tests use the same orders.
        if (arreglo.startsWith(QLatin1String("DELETE")))
            sql(QStringLiteral("INSERT INTO pedidos_det (serie, numero, idpresentacion, idarticulo, idbodega, idtipoprecio, pimpuesto, "
                               "idlistaprecios, cantidad, precio_sistema, precio_final, moneda_v, moneda_p, total, idusuario) "
                               "VALUES ('PV', 4, 1001, 'A001', '01', 'I', 12, 0, 1, 15, 15, 'Q', 'Q', 15, 'ventas3')"));
        if (arreglo.startsWith(QLatin1String("UPDATE clientes"))) sql(QStringLiteral("UPDATE clientes SET autoriza = 1 WHERE idcliente = '00361'"));
    }

    // The queues list what waits, and only for the approvers.
    void theQueuesListWhatWaits()
    {
        testsupport::entrar(QStringLiteral("super2"));
        // PV-7 is alone because the orders pre-invoiced earlier were set back to 'P'.
        QCOMPARE(cola(QStringLiteral("E")), QStringLiteral("PV-7"));
        // PA-4's prices were approved: it waits for its credit.
        QCOMPARE(cola(QStringLiteral("H")), QStringLiteral("PA-4,PV-8"));
        db::RecordSet rs = llamar(get(QStringLiteral("H")));
        // The set starts on PA-4, so this step moves to PV-8, whose payment and delivery columns
        // are compared next.
        rs.next();
        QCOMPARE(QStringList({rs.field(QStringLiteral("FECHA_PRECIO")).toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                              rs.text(QStringLiteral("TipoPago")), rs.text(QStringLiteral("Banco")), rs.text(QStringLiteral("Boleta")),
                              rs.text(QStringLiteral("Entrega"))})
                     .join(QLatin1Char('|')),
                 QStringLiteral("2026-12-10 10:40|DEPOSITO|BANCO INDUSTRIAL|B-3608|ENTREGA A DOMICILIO"));
        testsupport::entrar(QStringLiteral("ventas3"));
        const QString sin = QStringLiteral("NO POSEE ACCESO A ESTA OPCION [%1], CONSULTE CON EL ADMINISTRADOR DEL SISTEMA");
        // The option in the message tells the two rights apart: VM1 guards the price reads and VM2
        // the credit reads, including the customer's pending orders ('14').
        QCOMPARE(rechazoLectura(get(QStringLiteral("E"))), sin.arg(QLatin1String("VM1")));
        QCOMPARE(rechazoLectura(get(QStringLiteral("H"))), sin.arg(QLatin1String("VM2")));
        QCOMPARE(rechazoLectura(pedido(get(QStringLiteral("G")), QStringLiteral("PV"), 7)), sin.arg(QLatin1String("VM1")));
        QCOMPARE(rechazoLectura(pedido(get(QStringLiteral("J")), QStringLiteral("PV"), 8)), sin.arg(QLatin1String("VM2")));
        QCOMPARE(rechazoLectura(get(QStringLiteral("14")).text(QStringLiteral("IdCliente"), QStringLiteral("00362"))), sin.arg(QLatin1String("VM2")));
        db::RecordSet f = llamar(pedido(get(QStringLiteral("F")), QStringLiteral("PV"), 7));
        // The header read does not throw when the right is missing but answers a row with ERROR 0.
        // Its codes run opposite to those of the writes: here 1 means the order was read and 0
        // that it was refused.
        QCOMPARE(f.field(QStringLiteral("ERROR")).toInt(), 0);
        QCOMPARE(f.text(QStringLiteral("ERRDESC")), sin.arg(QLatin1String("VM1")));
    }

    // The approver's reads: the header with the customer's terms, the lines in the order's currency.
    void theApproversReadTheOrder()
    {
        testsupport::entrar(QStringLiteral("super2"));
        db::RecordSet f = llamar(pedido(get(QStringLiteral("F")), QStringLiteral("PV"), 7));
        QCOMPARE(f.field(QStringLiteral("ERROR")).toInt(), 1);
        QCOMPARE(QStringList({f.text(QStringLiteral("IdCliente")), f.text(QStringLiteral("Nombre")), f.text(QStringLiteral("Moneda")),
                              f.text(QStringLiteral("Total")), f.text(QStringLiteral("Pago")), f.text(QStringLiteral("Precio")),
                              f.text(QStringLiteral("MaxD"))})
                     .join(QLatin1Char('|')),
                 QStringLiteral("00362|SUPERMERCADO HOLGADO|QUETZALES|182.00|CREDITO 60 DIAS|INCLUYE IMPUESTO|8.00"));
        // Only its presence is checked, since the value depends on when the order was last
        // changed; an approval has to send it back.
        QVERIFY(!f.text(QStringLiteral("MODIFICADO")).isEmpty());

        db::RecordSet g = llamar(pedido(get(QStringLiteral("G")), QStringLiteral("PV"), 7));
        QStringList lineas;
        // Captures g by reference, so it reads whichever row the loop stands on. The trimming
        // keeps the comparison independent of how many decimals the server sends.
        auto n = [&](const char* c) { return simple(g.text(QString::fromLatin1(c))); };
        for (; !g.eof(); g.next())
            lineas << QStringList({g.text(QStringLiteral("IDARTICULO")), n("CANTIDAD"), n("PRECIO"), n("IMPUESTO"), n("PRECIO_FINAL"),
                                   n("MINIMO"), n("COSTO")})
                          .join(QLatin1Char(' '));
        // Sorted as text so that the test doesn't depend on the order of the rows; A002 appears
        // twice, at two prices.
        lineas.sort();
        // The columns are article, quantity, price, tax, final price, minimum and cost. The tax is
        // the 12 percent contained in the final price: 13 * 12 / 112 = 1.392857. The lines add up
        // to the header's total, 8 * 13 + 15 + 63 + 0 = 182. Finals of 13 and 15 lie under their
        // minimums of 13.5 and 18, while 63 equals its own.
        QCOMPARE(lineas, QStringList({QStringLiteral("A001 8 15 1.392857 13 13.5 11.76"), QStringLiteral("A002 1 20 1.607143 15 18 15.96"), 
                                      QStringLiteral("A002 1 70 6.75 63 63 56"), QStringLiteral("A005 1 0 0 0 0 22.4")}));
        g = llamar(pedido(get(QStringLiteral("10")), QStringLiteral("PV"), 7));
        QStringList codigos;
        for (; !g.eof(); g.next()) codigos << g.text(QStringLiteral("IDARTICULO"));
        codigos.sort();
        QCOMPARE(codigos, QStringList({QStringLiteral("7401234500015"), QStringLiteral("7401234500039"), QStringLiteral("7401234500046"),
                                       QStringLiteral("7401234500077")}));

        db::RecordSet i = llamar(pedido(get(QStringLiteral("I")), QStringLiteral("PV"), 8));
        // PendienteF counts the order being read along with the customer's others: 182.00 of PV-7
        // plus 1700.00 of PV-8 gives 1882.00, the same two orders that '14' lists below.
        QCOMPARE(QStringList({i.text(QStringLiteral("ERROR")), i.text(QStringLiteral("IdMoneda")), i.text(QStringLiteral("Limite")),
                              i.text(QStringLiteral("Total")), i.text(QStringLiteral("PendienteF"))})
                     .join(QLatin1Char('|')),
                 QStringLiteral("1|Q|100000.00|1700.00|1882.00"));
        db::RecordSet j = llamar(pedido(get(QStringLiteral("J")), QStringLiteral("PV"), 8));
        QCOMPARE(simple(j.text(QStringLiteral("LINEA"))), QStringLiteral("1700"));
        db::RecordSet p = llamar(get(QStringLiteral("14")).text(QStringLiteral("IdCliente"), QStringLiteral("00362")));
        QStringList pendientes;
        for (; !p.eof(); p.next()) pendientes << p.text(QStringLiteral("PED_ID")) + QLatin1Char(' ') + p.text(QStringLiteral("VALOR"));
        // This list is not sorted first, so the order of the rows is part of what is checked.
        QCOMPARE(pendientes, QStringList({QStringLiteral("PV-7 182.00"), QStringLiteral("PV-8 1700.00")}));

        // A header read of an order not waiting for that approval is refused (ERROR 0) with the reason.
        db::RecordSet r = llamar(pedido(get(QStringLiteral("F")), QStringLiteral("PV"), 8));
        QCOMPARE(r.field(QStringLiteral("ERROR")).toInt(), 0);
        QCOMPARE(r.text(QStringLiteral("ERRDESC")), QStringLiteral("EL PEDIDO PV-8 NO ESTA PENDIENTE DE AUTORIZACION DE PRECIOS"));
    }

    // Approving prices moves the order on as 'E' decided; the second approver is told who decided.
    void anApprovalIsWrittenOnceAndMovesTheOrderOn()
    {
        testsupport::entrar(QStringLiteral("ventas3"));
        // PV-3 needs both approvals, which lets one order go through the whole path: prices, then
        // credit, then release.
        QVERIFY(!prefacturar(QStringLiteral("PV"), 3).startsWith(QLatin1Char('!')));
        testsupport::entrar(QStringLiteral("super2"));
        // Taken before any decision and used again by the second approver below, who must be told
        // who decided and not that the order changed.
        const QString s = sello(QStringLiteral("F"), QStringLiteral("PV"), 3);
        QCOMPARE(decidir(QStringLiteral("F"), QStringLiteral("PV"), 3, QStringLiteral("super2"), s), QStringLiteral("Autorizacion girada exitosamente"));
        // With the prices approved the order stays in 'E' and unreleased because its credit is
        // still open; it moves to the credit queue instead.
        QCOMPARE(estado(QStringLiteral("PV"), 3, QStringLiteral("estado, autprecio, idusuarioprecio, liberacion IS NULL")), QStringLiteral("E/S/super2/t"));
        QVERIFY(cola(QStringLiteral("H")).contains(QLatin1String("PV-3")));
        // The moment of approval is set by the server, so it is read back in the same format as
        // the message to build the expected text.
        const QString fecha = estado(QStringLiteral("PV"), 3, QStringLiteral("to_char(fecha_precio, 'DD-MM-YYYY HH24:MI:SS')"));
        testsupport::entrar(QStringLiteral("super3"));
        QCOMPARE(decidir(QStringLiteral("F"), QStringLiteral("PV"), 3, QStringLiteral("super3"), s),
                 QStringLiteral("!LOS PRECIOS DEL PEDIDO PV-3 YA FUERON AUTORIZADOS POR SUPER2 EL ") + fecha);
        // A decision can't be reversed by the other selector either: refusing prices that were
        // approved gets the same answer, and the columns keep super2.
        QCOMPARE(decidir(QStringLiteral("H"), QStringLiteral("PV"), 3, QStringLiteral("super3")),
                 QStringLiteral("!LOS PRECIOS DEL PEDIDO PV-3 YA FUERON AUTORIZADOS POR SUPER2 EL ") + fecha);
        QCOMPARE(estado(QStringLiteral("PV"), 3, QStringLiteral("estado, autprecio, idusuarioprecio")), QStringLiteral("E/S/super2"));

        // Credit has its own header read, and super3 may decide it although super2 decided the
        // prices. This last approval is what sets the state to 'A' and fills liberacion.
        const QString c = sello(QStringLiteral("I"), QStringLiteral("PV"), 3);
        QCOMPARE(decidir(QStringLiteral("G"), QStringLiteral("PV"), 3, QStringLiteral("super3"), c), QStringLiteral("Autorizacion girada exitosamente"));
        QCOMPARE(estado(QStringLiteral("PV"), 3, QStringLiteral("estado, autcredito, idusuariocredito, liberacion IS NOT NULL")),
                 QStringLiteral("A/S/super3/t"));

        // Refusals send the order back to its seller.
        QCOMPARE(decidir(QStringLiteral("H"), QStringLiteral("PV"), 7, QStringLiteral("super3")), QStringLiteral("Denegacion girada exitosamente"));
        QCOMPARE(estado(QStringLiteral("PV"), 7, QStringLiteral("estado, autprecio, idusuarioprecio")), QStringLiteral("R/N/super3"));
        QCOMPARE(decidir(QStringLiteral("I"), QStringLiteral("PV"), 8, QStringLiteral("super3")), QStringLiteral("Denegacion girada exitosamente"));
        QCOMPARE(estado(QStringLiteral("PV"), 8, QStringLiteral("estado, autcredito, idusuariocredito")), QStringLiteral("R/N/super3"));
        // Credit waits for the prices when both are needed.
        testsupport::entrar(QStringLiteral("ventas3"));
        QVERIFY(!prefacturar(QStringLiteral("PV"), 1).startsWith(QLatin1Char('!')));
        // PV-1 only falls below the minimum price, so the credit need is added by hand after the
        // pre-invoice to get an order that waits for both.
        sql(QStringLiteral("UPDATE pedidos_enc SET reqcredito = true WHERE serie = 'PV' AND numero = 1"));
        testsupport::entrar(QStringLiteral("super2"));
        // The stamp comes from the price header, the approval PV-1 is waiting for, and is current;
        // what stops the credit approval is the open price decision.
        QCOMPARE(decidir(QStringLiteral("G"), QStringLiteral("PV"), 1, QStringLiteral("super2"), sello(QStringLiteral("F"), QStringLiteral("PV"), 1)),
                 QStringLiteral("!LOS PRECIOS DEL PEDIDO PV-1 AUN NO HAN SIDO AUTORIZADOS"));
    }

    // The right is the session user's, whatever @USUARIO says; nothing changes without it.
    void onlyTheSessionsApproverMayDecide_data()
    {
        QTest::addColumn<QString>("selector");
        QTest::addColumn<QString>("opcion");
        QTest::newRow("approve prices") << "F" << "VM1";
        QTest::newRow("refuse prices") << "H" << "VM1";
        QTest::newRow("approve credit") << "G" << "VM2";
        QTest::newRow("refuse credit") << "I" << "VM2";
    }

    void onlyTheSessionsApproverMayDecide()
    {
        QFETCH(QString, selector);
        QFETCH(QString, opcion);
        // The prices of PA-4 are already approved, yet the price selectors must answer with the
        // missing right too: the right is judged before the state of the order.
        const QString antes = estado(QStringLiteral("PA"), 4, QStringLiteral("estado, autprecio, autcredito"));
        testsupport::entrar(QStringLiteral("super2"));
        // The stamp is read as super2 before switching to the seller, so that the approvals below
        // carry a valid one and fail only for the missing right.
        const QString s = sello(QStringLiteral("I"), QStringLiteral("PA"), 4);
        testsupport::entrar(QStringLiteral("ventas3"));
        // No user is named here, so the refusal rests on the session alone.
        QCOMPARE(decidir(selector, QStringLiteral("PA"), 4, QString(), s),
                 QStringLiteral("!NO POSEE ACCESO A ESTA OPCION [%1], CONSULTE CON EL ADMINISTRADOR DEL SISTEMA").arg(opcion));
        // Naming an approver does not lend his right.
        db::Statement otro = pedido(set(selector), QStringLiteral("PA"), 4).text(QStringLiteral("USUARIO"), QStringLiteral("super2"));
        // This statement is built without decidir, so the rule that only approvals carry a stamp
        // is repeated here.
        if (selector == QLatin1String("F") || selector == QLatin1String("G")) otro.text(QStringLiteral("MODIFICADO"), s);
        // A user name that isn't the session's is raised as an error rather than answered in the
        // ERROR column, which is why a write goes through rechazoLectura.
        QCOMPARE(rechazoLectura(otro), QStringLiteral("EL USUARIO NO CORRESPONDE A LA SESION"));
        QCOMPARE(estado(QStringLiteral("PA"), 4, QStringLiteral("estado, autprecio, autcredito")), antes);
    }

    // An approval carries the stamp read with the header: an order changed since is refused, a stale or
    // missing stamp too, and nothing is written.
    void anApprovalNeverAppliesToLinesItsApproverDidNotSee()
    {
        testsupport::entrar(QStringLiteral("ventas3"));
        QVERIFY(!prefacturar(QStringLiteral("PV"), 2).startsWith(QLatin1Char('!')));
        testsupport::entrar(QStringLiteral("super2"));
        const QString s = sello(QStringLiteral("I"), QStringLiteral("PV"), 2);
        // The seller changed the order and pre-invoiced it again meanwhile.
        sql(QStringLiteral("UPDATE pedidos_enc SET estado = 'P', fechamodifica = clock_timestamp() WHERE serie = 'PV' AND numero = 2"));
        testsupport::entrar(QStringLiteral("ventas3"));
        QVERIFY(!prefacturar(QStringLiteral("PV"), 2).startsWith(QLatin1Char('!')));
        testsupport::entrar(QStringLiteral("super2"));
        const QString moved = QStringLiteral("!EL PEDIDO PV-2 CAMBIO DESPUES DE CONSULTARLO, REVISELO DE NUEVO ANTES DE AUTORIZARLO");
        QCOMPARE(decidir(QStringLiteral("G"), QStringLiteral("PV"), 2, QStringLiteral("super2"), s), moved);
        // Leaving the stamp out is answered just like an outdated one, so a caller can't skip the
        // check by not sending it.
        QCOMPARE(decidir(QStringLiteral("G"), QStringLiteral("PV"), 2, QStringLiteral("super2")), moved);
        // The "-" stands in for a null autcredito, which concat_ws would otherwise drop; it proves
        // that neither attempt wrote a decision.
        QCOMPARE(estado(QStringLiteral("PV"), 2, QStringLiteral("estado, coalesce(autcredito, '-')")), QStringLiteral("E/-"));
        // The same approver succeeds with a fresh stamp, which shows that the stamp alone stood in
        // the way.
        QCOMPARE(decidir(QStringLiteral("G"), QStringLiteral("PV"), 2, QStringLiteral("super2"), sello(QStringLiteral("I"), QStringLiteral("PV"), 2)),
                 QStringLiteral("Autorizacion girada exitosamente"));
    }

    // Two approvers at once: the second waits for the first's lock, then is refused naming him; the
    // approval fields are written once.
    void twoApproversAtOnceOneWins()
    {
        testsupport::entrar(QStringLiteral("ventas3"));
        QVERIFY(!prefacturar(QStringLiteral("PV"), 5).startsWith(QLatin1Char('!')));
        testsupport::entrar(QStringLiteral("super2"));
        const QString s = sello(QStringLiteral("I"), QStringLiteral("PV"), 5);
        // Opened while super2 is signed in, so it goes on acting for him after entrar switches to
        // super3. The explicit BEGIN keeps his approval uncommitted, and with it the lock on the
        // order, until the COMMIT below.
        db::Connection primera;
        primera.open(login);
        primera.execute(db::Statement::sql(QStringLiteral("BEGIN")));
        const db::Respuesta r1 = db::leerRespuesta(primera.execute(pedido(set(QStringLiteral("G")), QStringLiteral("PV"), 5)
                                                                       .text(QStringLiteral("USUARIO"), QStringLiteral("super2"))
                                                                       .text(QStringLiteral("MODIFICADO"), s)));
        QCOMPARE(r1.codigo, 0);
        testsupport::entrar(QStringLiteral("super3"));
        // Atomic because this thread reads it while the other may be writing it. segundo is a
        // plain string and so is read only after join.
        std::atomic<bool> listo = false;
        QString segundo;
        std::thread otra([&] {
            // An exception leaving the thread's function would end the whole program, so its text
            // is stored as the result and makes the final comparison fail instead.
            try {
                db::Connection c;
                c.open(login);
                const db::Respuesta r = db::leerRespuesta(c.execute(pedido(set(QStringLiteral("G")), QStringLiteral("PV"), 5)
                                                                        .text(QStringLiteral("USUARIO"), QStringLiteral("super3"))
                                                                        .text(QStringLiteral("MODIFICADO"), s)));
                segundo = QString::number(r.codigo) + QLatin1Char(' ') + r.descripcion;
            } catch (const std::exception& e) {
                segundo = QString::fromUtf8(e.what());
            }
            listo = true;
            // Runs after the try block has destroyed c, and on the thread that used it.
            db::closeIdleSessions();
        });
        // Gives the second approver time to reach the lock; if he didn't have to wait, he would
        // normally have finished within these 300 ms.
        QTest::qWait(300);
        QVERIFY(!listo.load());  // waiting for the first approver's lock
        // Has to come before join: the other thread waits for this transaction's lock, so joining
        // first would block both for good.
        primera.execute(db::Statement::sql(QStringLiteral("COMMIT")));
        otra.join();
        const QString fecha = estado(QStringLiteral("PV"), 5, QStringLiteral("to_char(fecha_credito, 'DD-MM-YYYY HH24:MI:SS')"));
        // The leading 1 is the refusal code. Naming SUPER2 shows that the second call looked at
        // the order again after the commit, not at what it held before waiting.
        QCOMPARE(segundo, QStringLiteral("1 EL CREDITO DEL PEDIDO PV-5 YA FUE AUTORIZADO POR SUPER2 EL ") + fecha);
        QCOMPARE(estado(QStringLiteral("PV"), 5, QStringLiteral("estado, autcredito, idusuariocredito")), QStringLiteral("A/S/super2"));
    }

    // The order's instructions by their key, for its seller and its approvers only.
    void theInstructionsAreReadAndSavedByTheirKey()
    {
        testsupport::entrar(QStringLiteral("super2"));
        auto leer = [&](const QString& clave) {
            db::RecordSet rs = llamar(get(QStringLiteral("Q")).text(QStringLiteral("PED_ID"), clave));
            return rs.eof() ? QStringLiteral("<none>") : rs.text(QStringLiteral("INSTRUCCIONES"));
        };
        QCOMPARE(leer(QStringLiteral("PV-8")), QStringLiteral("LLAMAR ANTES DE ENTREGAR"));
        // The semicolon and the apostrophe are there to show that the text is stored and read back
        // unchanged.
        const QString texto = QStringLiteral("PORTON NEGRO; PREGUNTAR POR O'BRIEN");
        // An accepted save leaves texto empty; a refused one puts the reason there, as the
        // seller's attempt below shows.
        QCOMPARE(db::leerRespuesta(llamar(set(QStringLiteral("P")).text(QStringLiteral("PED_ID"), QStringLiteral("PV-8"))
                                              .text(QStringLiteral("INSTRUCCIONES"), texto)))
                     .texto,
                 QString());
        QCOMPARE(leer(QStringLiteral("PV-8")), texto);
        QCOMPARE(leer(QStringLiteral("PV-999")), QStringLiteral("<none>"));
        // A key without a number matches no order and gives an empty answer rather than an error.
        QCOMPARE(leer(QStringLiteral("PV")), QStringLiteral("<none>"));
        testsupport::entrar(QStringLiteral("ventas1"));
        // For a seller who doesn't own the order the read simply finds nothing, while the save is
        // refused with the owner's name.
        QCOMPARE(leer(QStringLiteral("PV-8")), QStringLiteral("<none>"));
        QCOMPARE(db::leerRespuesta(llamar(set(QStringLiteral("P")).text(QStringLiteral("PED_ID"), QStringLiteral("PV-8"))
                                              .text(QStringLiteral("INSTRUCCIONES"), QStringLiteral("x"))))
                     .texto,
                 QStringLiteral("EL PEDIDO PERTENECE AL USUARIO VENTAS3, NO PUEDE MODIFICARLO"));
        QCOMPARE(sql(QStringLiteral("SELECT instrucciones FROM pedidos_enc WHERE serie = 'PV' AND numero = 8")), texto);
    }

    // The balance by age: one row per open invoice, its balance in the bucket of its days past due.
    void theBalanceByAgeBucketsTheOpenInvoices()
    {
        testsupport::entrar(QStringLiteral("super2"));
        // Dates are relative to today so that the days past due don't change with the day of the
        // run. A-901 was due 95 days ago and has 40 of its 50 left to pay, A-902 is not due yet,
        // and A-903 is in USD and must be left out by the currency filter.
        sql(QStringLiteral("INSERT INTO facturas_enc (serie, numero, fecha, idcliente, tnombre, tnit, tdireccion, idvendedor, idmoneda, "
                           "idtipopago, dias, vence, pimpuesto, subtotal, iva, total, saldo, idusuario) VALUES "
                           "('A', 901, current_date - 100, '00361', 'X', 'X', 'X', '001', 'Q', 2, 30, current_date - 95, 12, 0, 0, 50, 40, 'factura1'),"
                           "('A', 902, current_date, '00361', 'X', 'X', 'X', '001', 'Q', 2, 30, current_date + 30, 12, 0, 0, 70, 70, 'factura1'),"
                           "('A', 903, current_date, '00361', 'X', 'X', 'X', '001', 'USD', 2, 30, current_date + 30, 12, 0, 0, 9, 9, 'factura1')"));
        db::RecordSet rs = llamar(db::Statement::procedure(QStringLiteral("xopAntik"))
                                      .text(QStringLiteral("CLIENTE_INICIAL"), QStringLiteral("00361"))
                                      .text(QStringLiteral("CLIENTE_FINAL"), QStringLiteral("00361"))
                                      .text(QStringLiteral("MONEDA"), QStringLiteral("Q"))
                                      .text(QStringLiteral("IDREPORTE"), QStringLiteral("NA"))
                                      .text(QStringLiteral("REPORTE"), QStringLiteral("11"))
                                      .text(QStringLiteral("EXPORTA"), QStringLiteral("S"))
                                      .text(QStringLiteral("AUTOMATICO"), QStringLiteral("S"))
                                      .integer(QStringLiteral("JURIDICO"), 0)
                                      .text(QStringLiteral("FECHA"), QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))));
        QStringList filas;
        for (; !rs.eof(); rs.next()) {
            QStringList f{rs.text(QStringLiteral("NUMERO")), rs.text(QStringLiteral("DV")), rs.text(QStringLiteral("SALDO"))};
            // The order of these names fixes the order of the last five numbers in the expected
            // rows.
            for (const char* c : {"A0", "A30", "A60", "A90", "A120"}) f << rs.text(QString::fromLatin1(c));
            filas << f.join(QLatin1Char(' '));
        }
        // The 40.00 of A-901 is its balance, not its total, and at 95 days it falls in A120. A-900
        // was there before this test; at exactly 30 days it still belongs to A30, so the upper end
        // of a bucket is included. A-902 counts as 0 days although it is due in the future. Rows
        // are compared unsorted, the longest overdue first.
        QCOMPARE(filas, QStringList({QStringLiteral("A-901 95 40.00 0 0 0 0 40.00"), QStringLiteral("A-900 30 100.00 0 100.00 0 0 0"),
                                     QStringLiteral("A-902 0 70.00 70.00 0 0 0 0")}));
    }
};

QTEST_GUILESS_MAIN(tst_Autorizaciones)
#include "tst_autorizaciones.moc"

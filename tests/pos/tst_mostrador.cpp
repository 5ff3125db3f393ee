/*
 * Runs the counter's statements against a newly created database, with a new connection for each
 * call, and checks the answers and the tables behind them. A sale begins with the terminal read,
 * which yields a series, a number and a lock code; registering it makes the header, after which
 * lines are scanned, changed, deleted and the sale is released. The lock code ties these calls
 * together, since no session lasts from one to the next. The database is built once for the class,
 * so sales left by one test are still there in the next, and checks on a sale's header name its
 * own number.
 */
#include "db/connection.h"
#include "pos/frmmov_posretail_logica.h"
#include "pos_fixture.h"
#include "support/testdb.h"

#include <QtTest>

using namespace frmMov_POSRetailLogica;

// The counter's procedures as the workstations' login calls them: the terminal read, the sale held
// under its lock code, the scanned lines and their changes, the closing, the El Salvador amounts, the
// counter customers and the article search's reads.
class tst_Mostrador : public QObject {
    Q_OBJECT

    db::ConnectionInfo login;

    // The record set is returned by value and read after the connection object has gone, so the
    // tests can hold several answers at once. An exception from the server is not caught here,
    // which the seller test relies on.
    db::RecordSet llamar(const db::Statement& s)
    {
        db::Connection c;
        c.open(login);
        return c.execute(s);
    }

    // Reads the Error column of the first row, the form most of the counter's procedures answer
    // in; an empty text means accepted. The save of a scanned line answers in ERROR and ERRDESC
    // instead, so escanear reads those itself.
    QString error(const db::Statement& s) { return llamar(s).text(QStringLiteral("Error")); }

    // Goes round llamar and the login: it is for preparing rows and looking into the tables, not
    // for the calls under test.
    static QString sql(const QString& s) { return testsupport::sql(s); }

    // A new sale on a terminal, registered as the counter's first activation does.
    Terminal abrir(const QString& equipo = QStringLiteral("POS01"))
    {
        // Two calls that belong together: the read hands out the number and the lock code, and
        // registering needs exactly those values. The returned Terminal is the key to every later
        // call on the sale.
        db::RecordSet rs = llamar(LeerTerminal(equipo));
        Terminal t = LeerTerminal(rs);
        // QVERIFY only returns from the function it stands in and needs that function to be void,
        // so a helper with a result stops the whole run here instead of going on with a sale that
        // does not exist.
        if (!t.error.isEmpty()) qFatal("terminal: %s", qPrintable(t.error));
        const QString e = error(Registrar(t.serie, QString(), t.numero, QStringLiteral("001"), t.lockCode, QStringLiteral("6")));
        if (!e.isEmpty()) qFatal("registrar: %s", qPrintable(e));
        return t;
    }

    // Scans presentation/batch into the sale: "ERROR/ERRDESC" of the save, or the look-up's Error.
    QString escanear(const Terminal& t, qint64 presentacion, qint64 lote, const QString& cantidad = QStringLiteral("1"),
                     const QString& lock = QString())
    {
        // The two numbers go in directly, without the reading of a printed code. The look-up's
        // prices and warehouse are then passed on to the save, as in a real scan.
        const CodigoBarra c{presentacion, lote};
        db::RecordSet rs = llamar(Barra(c, t.serie));
        // A look-up refusal is returned bare, while the save's answer has a slash: "1/" is stored,
        // "0/..." refused. The expected text therefore also says which of the two steps refused.
        if (!rs.text(QStringLiteral("Error")).isEmpty()) return rs.text(QStringLiteral("Error"));
        const Articulo a = LeerArticulo(rs);
        // Only a null lock selects the sale's own code. An empty but non-null string would be sent
        // as it is, so a test can also try a scan with no code.
        db::RecordSet r = llamar(GrabarBarra(t.serie, t.numero, c, a, cantidad, QString(), lock.isNull() ? t.lockCode : lock));
        return r.text(QStringLiteral("ERROR")) + QLatin1Char('/') + r.text(QStringLiteral("ERRDESC"));
    }

    QString lineas(const Terminal& t)
    {
        // Gives each line as article, quantity and total, for example "A001 1.0000 15.00", joined
        // by commas in the order the server returns them. A sale without lines gives an empty
        // text.
        db::RecordSet rs = llamar(Lineas(t.serie, t.numero));
        QStringList out;
        for (; !rs.eof(); rs.next())
            out << QStringLiteral("%1 %2 %3").arg(rs.text(QStringLiteral("IDARTICULO")), rs.field(QStringLiteral("CANTIDAD")).toDecimal().texto(),
                                                  rs.field(QStringLiteral("TOTAL")).toDecimal().texto());
        return out.join(QLatin1Char(','));
    }

    qint64 primeraLinea(const Terminal& t)
    {
        // The line's key is taken from the table because the text built by lineas leaves it out.
        // The lowest key is the line that was scanned first, as long as keys are handed out in
        // rising order.
        return sql(QStringLiteral("SELECT min(idtabla) FROM pedidos_det WHERE serie = '%1' AND numero = %2").arg(t.serie).arg(t.numero)).toLongLong();
    }

private slots:
    void initTestCase()
    {
        // The login comes from the new database, so it has to be set before the first use of
        // llamar. The fixture's rows are added once, after the database exists, and are not
        // restored between tests.
        login = testsupport::freshDatabase();
        postest::arreglar();
    }

    void init()
    {
        // Some tests go on as another user and do not switch back, so each one starts as ventas1
        // again. The parameter is removed for the same reason: a row that set it to S would
        // otherwise allow discounts in the rows after it.
        testsupport::entrar(QStringLiteral("ventas1"));
        sql(QStringLiteral("DELETE FROM parametros WHERE parametro = 'DescuentoPOS'"));
    }

    // Each read of the terminal starts a sale of its own: a number of the series and a lock code no
    // other sale holds, with the series' line limit and the terminal's cash box.
    void theTerminalReadStartsASale()
    {
        // LeerTerminal has two forms: with a name it builds the statement, with a record set it
        // reads the answer. The name is given in lower case here and still finds the terminal.
        db::RecordSet a = llamar(LeerTerminal(QStringLiteral("pos01")));
        db::RecordSet b = llamar(LeerTerminal(QStringLiteral("POS02")));
        const Terminal ta = LeerTerminal(a), tb = LeerTerminal(b);
        QCOMPARE(ta.error, QString());
        QCOMPARE(ta.serie, QStringLiteral("POS"));
        QCOMPARE(ta.lineas, 999);
        QCOMPARE(ta.idCaja, 1);
        QCOMPARE(ta.lockCode.size(), 14);
        QCOMPARE(tb.lockCode.size(), 14);
        // Two reads in quick succession must differ in both code and number. A code made from the
        // time alone, to the second, could come out the same for both.
        QVERIFY(ta.lockCode != tb.lockCode);
        QVERIFY(ta.numero != tb.numero);

        db::RecordSet x = llamar(LeerTerminal(QStringLiteral("OTRA-PC")));
        QCOMPARE(LeerTerminal(x).error, QStringLiteral("EL EQUIPO OTRA-PC NO ESTA DEFINIDO COMO PUNTO DE VENTA"));
        // The same terminal that served ventas1 is refused to ventas2, so the right belongs to the
        // user and not to the machine. Only the start of the text is compared.
        testsupport::entrar(QStringLiteral("ventas2"));
        db::RecordSet y = llamar(LeerTerminal(QStringLiteral("POS01")));
        QVERIFY(LeerTerminal(y).error.startsWith(QStringLiteral("NO POSEE ACCESO A ESTA OPCION [VM4]")));
    }

    // Registering is repeated at every activation: one header, lines untouched, the payment type
    // refreshed; a number the terminal never gave under that code is refused.
    void registeringTheSaleIsIdempotent()
    {
        const Terminal t = abrir();
        // A line is stored before registering again, so that the repeats have something they could
        // damage; its text is compared once more below.
        QCOMPARE(escanear(t, 1001, 1), QStringLiteral("1/"));
        QCOMPARE(error(Registrar(t.serie, QString(), t.numero, QStringLiteral("001"), t.lockCode, QStringLiteral("1"))), QString());
        QCOMPARE(error(Registrar(t.serie, QString(), t.numero, QStringLiteral("001"), t.lockCode, QStringLiteral("1"))), QString());
        // One text for the whole header: one row, payment 1, a counter sale, seller 001, cash box
        // 1. abrir registered with payment 6, so the 1 shows the refresh. The cash box is not
        // passed to Registrar, so the server fills it in.
        QCOMPARE(sql(QStringLiteral("SELECT count(*) || '/' || min(idtipopago) || '/' || bool_and(pos) || '/' || min(idvendedor) || '/' || min(idcaja) "
                                    "FROM pedidos_enc WHERE serie = 'POS' AND numero = %1").arg(t.numero)),
                 QStringLiteral("1/1/true/001/1"));
        QCOMPARE(lineas(t), QStringLiteral("A001 1.0000 15.00"));

        // A code of the right length that belongs to another moment, then the right code with a
        // number 50 higher. Code and number have to match as a pair, and both mistakes get the
        // same refusal.
        QCOMPARE(error(Registrar(t.serie, QString(), t.numero, QStringLiteral("001"), QStringLiteral("20261217120000"), QStringLiteral("6"))),
                 QStringLiteral("EL PEDIDO ESTA SIENDO MODIFICADO EN OTRO EQUIPO"));
        QCOMPARE(error(Registrar(t.serie, QString(), t.numero + 50, QStringLiteral("001"), t.lockCode, QStringLiteral("6"))),
                 QStringLiteral("EL PEDIDO ESTA SIENDO MODIFICADO EN OTRO EQUIPO"));
    }

    // Two counters start at once: each holds its own sale, and neither can change the other's.
    void aCounterCannotTouchAnotherCountersSale()
    {
        const Terminal a = abrir(QStringLiteral("POS01"));
        const Terminal b = abrir(QStringLiteral("POS02"));
        QVERIFY(a.lockCode != b.lockCode);
        QCOMPARE(escanear(a, 1001, 1), QStringLiteral("1/"));
        const qint64 linea = primeraLinea(a);
        const QString otro = QStringLiteral("EL PEDIDO ESTA SIENDO MODIFICADO EN OTRO EQUIPO");

        // Each change is tried on the first counter's sale with the second counter's code. That
        // code is valid for its own sale, so what is refused is the combination and not an unknown
        // code.
        QCOMPARE(error(BorrarLinea(b.lockCode, linea)), otro);
        QCOMPARE(error(CambiarCantidad(linea, base::Decimal(2), b.lockCode)), otro);
        QCOMPARE(error(CambiarPago(b.lockCode, QStringLiteral("1"), a.serie, a.numero)), otro);
        // The look-up does not ask for the lock code, so this scan gets as far as the save, and
        // the refusal arrives with the leading 0.
        QCOMPARE(escanear(a, 1001, 1, QStringLiteral("1"), b.lockCode), QStringLiteral("0/") + otro);
        // A refusal text alone would not show that nothing was written, so the lines and then the
        // payment type are read again after the attempts.
        QCOMPARE(lineas(a), QStringLiteral("A001 1.0000 15.00"));
        QCOMPARE(sql(QStringLiteral("SELECT idtipopago FROM pedidos_enc WHERE serie = 'POS' AND numero = %1").arg(a.numero)), QStringLiteral("6"));

        // A normal order's line is never the counter's to change, and the order form cannot reach a counter sale.
        const qint64 ajena = sql(QStringLiteral("SELECT min(idtabla) FROM pedidos_det WHERE serie = 'PA' AND numero = 1")).toLongLong();
        // The code is the live one of sale a, yet it does not open a line of order PA-1: the order
        // a line belongs to decides, not whether the code exists.
        QCOMPARE(error(BorrarLinea(a.lockCode, ajena)), otro);
    }

    void theSaleChangesUnderItsLockCode()
    {
        const Terminal t = abrir();
        QCOMPARE(escanear(t, 1001, 2, QStringLiteral("2")), QStringLiteral("1/"));
        QCOMPARE(escanear(t, 2001, 4), QStringLiteral("1/"));
        const qint64 linea = primeraLinea(t);

        // The line goes from 2 to 3 pieces at 15.00, so its total must follow to 45.00. The second
        // article's line stays at 20.00.
        QCOMPARE(error(CambiarCantidad(linea, base::Decimal(3), t.lockCode)), QString());
        QCOMPARE(lineas(t), QStringLiteral("A001 3.0000 45.00,A002 1.0000 20.00"));
        // 51 is one more than the 50.00 the message gives as available. The line already holds 3
        // of this batch, and that does not lower the figure, so the new quantity is weighed as a
        // whole and not as an addition.
        QCOMPARE(error(CambiarCantidad(linea, base::Decimal(51), t.lockCode)),
                 QStringLiteral("LA CANTIDAD SOLICITADA EXCEDE LA EXISTENCIA DISPONIBLE DEL LOTE (50.00)"));
        QCOMPARE(error(CambiarCantidad(linea, base::Decimal(0), t.lockCode)), QStringLiteral("LA CANTIDAD DEBE SER MAYOR QUE CERO"));
        // 45.00 + 20.00 = 65.00. The header's total has followed the accepted change, and the two
        // refused ones after it left no trace.
        QCOMPARE(sql(QStringLiteral("SELECT total FROM pedidos_enc WHERE serie = 'POS' AND numero = %1").arg(t.numero)), QStringLiteral("65.00"));

        QCOMPARE(error(CambiarPago(t.lockCode, QStringLiteral("1"), t.serie, t.numero)), QString());
        QCOMPARE(sql(QStringLiteral("SELECT idtipopago FROM pedidos_enc WHERE serie = 'POS' AND numero = %1").arg(t.numero)), QStringLiteral("1"));

        QCOMPARE(error(BorrarLinea(t.lockCode, linea)), QString());
        QCOMPARE(lineas(t), QStringLiteral("A002 1.0000 20.00"));
        // Deleting the same line again gets a different text from a lock refusal, so a line that
        // is gone can be told from a sale held elsewhere.
        QCOMPARE(error(BorrarLinea(t.lockCode, linea)), QStringLiteral("LA LINEA NO EXISTE"));
    }

    void aScanThatCannotBeSoldIsRefused_data()
    {
        QTest::addColumn<qint64>("presentacion");
        QTest::addColumn<qint64>("lote");
        QTest::addColumn<QString>("espera");
        QTest::newRow("unknown presentation") << qint64(1234) << qint64(4567) << "EL PRODUCTO 1234 NO EXISTE O NO ESTA ACTIVO";
        // Batch 4 exists and sells under presentation 2001 in the test above, so it is the pairing
        // that is refused and not the batch.
        QTest::newRow("batch of another presentation") << qint64(1001) << qint64(4) << "EL LOTE 4 NO CORRESPONDE AL PRODUCTO 1001";
        QTest::newRow("no stock in the counter's warehouses") << qint64(4001) << qint64(7)
                                                              << "NO HAY EXISTENCIA DEL LOTE EN LAS BODEGAS DEL PUNTO DE VENTA";
        QTest::newRow("no price") << qint64(5002) << qint64(9) << "NO HAY PRECIOS DEFINIDOS PARA ESTA PRESENTACION";
    }

    void aScanThatCannotBeSoldIsRefused()
    {
        QFETCH(qint64, presentacion);
        QFETCH(qint64, lote);
        QFETCH(QString, espera);
        // This body runs once for each row of the table, so both inserts must tolerate finding
        // their rows in place. They give presentation 5002 a batch in warehouse 01, which lets the
        // "no price" row pass the batch and stock checks and fail on the price alone.
        sql(QStringLiteral("INSERT INTO lotes (idlote, idpresentacion, numero_lote) VALUES (9, 5002, 'L5002-A') ON CONFLICT DO NOTHING"));
        sql(QStringLiteral("INSERT INTO existencias VALUES ('01', 5002, 9, 5, 0) ON CONFLICT DO NOTHING"));
        const Terminal t = abrir();
        QCOMPARE(escanear(t, presentacion, lote), espera);
        // The refusal comes from the look-up, before any save, so the sale must still be without
        // lines.
        QCOMPARE(lineas(t), QString());
    }

    // The floor is the database's: a line under the minimum is refused whatever window sends it,
    // unless the company allows counter discounts.
    void theMinimumPriceHoldsUnlessCounterDiscountsAreAllowed_data()
    {
        QTest::addColumn<QString>("descuento");
        QTest::addColumn<QString>("precio");
        QTest::addColumn<QString>("espera");
        // The pair 9.99 and 10.00 fixes the edge: the minimum itself may be charged, one cent less
        // may not. An empty descuento leaves the parameter out altogether, which has the same
        // effect as N.
        QTest::newRow("one cent under") << "" << "9.99" << "0/NO SE PUEDE VENDER ABAJO DEL MINIMO ESTABLECIDO";
        QTest::newRow("the minimum") << "" << "10.00" << "1/";
        QTest::newRow("under, DescuentoPOS N") << "N" << "9.99" << "0/NO SE PUEDE VENDER ABAJO DEL MINIMO ESTABLECIDO";
        QTest::newRow("under, DescuentoPOS S") << "S" << "9.99" << "1/";
    }

    void theMinimumPriceHoldsUnlessCounterDiscountsAreAllowed()
    {
        QFETCH(QString, descuento);
        QFETCH(QString, precio);
        QFETCH(QString, espera);
        if (!descuento.isEmpty())
            sql(QStringLiteral("INSERT INTO parametros (parametro, valor) VALUES ('DescuentoPOS', '%1')").arg(descuento));
        const Terminal t = abrir();
        const CodigoBarra c{6001, 8};
        // The scan is written out here because the price has to be changed between the look-up and
        // the save, which escanear does in one go.
        db::RecordSet rs = llamar(Barra(c, t.serie));
        Articulo a = LeerArticulo(rs);
        QCOMPARE(a.precioF.texto(), QStringLiteral("12.000000"));
        // Only the final price is replaced; the system price stays as read. The dereference needs
        // a text that is a number, so a new row must give one.
        a.precioF = *base::Decimal::leer(precio);
        db::RecordSet r = llamar(GrabarBarra(t.serie, t.numero, c, a, QStringLiteral("1"), QString(), t.lockCode));
        QCOMPARE(r.text(QStringLiteral("ERROR")) + QLatin1Char('/') + r.text(QStringLiteral("ERRDESC")), espera);
    }

    // Closing the window: an empty sale goes, one with lines stays in entry without a lock.
    void closingTheCounterReleasesItsSale()
    {
        const Terminal vacia = abrir();
        // The header exists at this point, since abrir registers it. With no line in it, closing
        // deletes it, and the count falls to 0.
        QCOMPARE(error(Cerrar(vacia.serie, vacia.numero, vacia.lockCode)), QString());
        QCOMPARE(sql(QStringLiteral("SELECT count(*) FROM pedidos_enc WHERE serie = 'POS' AND numero = %1").arg(vacia.numero)), QStringLiteral("0"));

        const Terminal t = abrir();
        QCOMPARE(escanear(t, 1001, 1), QStringLiteral("1/"));
        testsupport::entrar(QStringLiteral("admin"));
        // Another user closes without a code and gets no error, yet the lock is still there
        // afterwards. An empty answer from Cerrar therefore does not prove that the sale was
        // released.
        QCOMPARE(error(Cerrar(t.serie, t.numero, QString())), QString());
        QCOMPARE(sql(QStringLiteral("SELECT coalesce(lockcode, 'libre') FROM pedidos_enc WHERE serie = 'POS' AND numero = %1").arg(t.numero)),
                 t.lockCode);
        testsupport::entrar(QStringLiteral("ventas1"));
        QCOMPARE(error(Cerrar(t.serie, t.numero, t.lockCode)), QString());
        // In SQL, joining a text with NULL gives NULL, so the released lock is first turned into a
        // visible text. "P/libre" reads as state P with no code.
        QCOMPARE(sql(QStringLiteral("SELECT estado || coalesce(lockcode, '/libre') FROM pedidos_enc WHERE serie = 'POS' AND numero = %1").arg(t.numero)),
                 QStringLiteral("P/libre"));
        // The counter still has its old code, but the sale no longer carries it, so a late scan
        // from a closed window is refused like one from a stranger.
        QCOMPARE(escanear(t, 1001, 1), QStringLiteral("0/EL PEDIDO ESTA SIENDO MODIFICADO EN OTRO EQUIPO"));
    }

    // El Salvador: the sub-total without VAT, the VAT and, for a tax-credit invoice to a customer who
    // is no perception agent, 1% of a sub-total of 100 or more.
    void thePerceptionOfASale_data()
    {
        QTest::addColumn<QString>("cantidad");
        QTest::addColumn<QString>("percibir");
        QTest::addColumn<QString>("espera");  // Percepcion/SubTotal/IVA
        // 8 x 15.00 = 120.00 with VAT. Divided by 1.12 that is 107.14, which leaves 12.86 of VAT,
        // and 1% of 107.14 is 1.07.
        QTest::newRow("asked, 8 x 15.00") << "8" << "S" << "1.07/107.14/12.86";
        QTest::newRow("not asked") << "8" << "N" << "0/107.14/12.86";
        // 6 x 15.00 = 90.00, or 80.36 without VAT. The total is not far from 100, but it is the
        // sub-total that is measured, so nothing is withheld even though it was asked for.
        QTest::newRow("under the minimum") << "6" << "S" << "0/80.36/9.64";
    }

    void thePerceptionOfASale()
    {
        QFETCH(QString, cantidad);
        QFETCH(QString, percibir);
        QFETCH(QString, espera);
        const Terminal t = abrir();
        // Batch 2 has enough stock for either quantity, so the save's stock check does not
        // interfere with the amounts.
        QCOMPARE(escanear(t, 1001, 2, cantidad), QStringLiteral("1/"));
        db::RecordSet rs = llamar(Percepcion(t.serie, t.numero, percibir));
        QCOMPARE(QStringList({rs.field(QStringLiteral("Percepcion")).toDecimal().texto(), rs.field(QStringLiteral("SubTotal")).toDecimal().texto(),
                              rs.field(QStringLiteral("IVA")).toDecimal().texto()})
                     .join(QLatin1Char('/')),
                 espera);
    }

    void counterCustomers()
    {
        const qint64 a = llamar(NuevoCliente()).field(QStringLiteral("CORRELATIVO")).toInt();
        const qint64 b = llamar(NuevoCliente()).field(QStringLiteral("CORRELATIVO")).toInt();
        // The number moves on with each call even though neither customer is saved in between, so
        // two counters asking one after the other do not get the same one.
        QVERIFY(a > 2);
        QVERIFY(b > a);

        auto buscar = [this](const QString& texto) {
            // The criterion is passed as a parameter and not written into the SQL, so the quote in
            // one of the searches below cannot end the text early. All matches are joined, so an
            // unexpected second customer would show.
            db::RecordSet rs = llamar(db::Statement::opcion(QStringLiteral("xopGetClientes"), QStringLiteral("H")).text(QStringLiteral("CONSULTA"), texto));
            QStringList out;
            for (; !rs.eof(); rs.next()) out << rs.text(QStringLiteral("TCLIENTE"));
            return out.join(QLatin1Char(','));
        };
        // The same customer is found by a name in lower case and by a run of digits, so the one
        // criterion is tried on more than one column and letter case does not matter.
        QCOMPARE(buscar(QStringLiteral("perez")), QStringLiteral("1"));
        QCOMPARE(buscar(QStringLiteral("4455667")), QStringLiteral("1"));
        QCOMPARE(buscar(QStringLiteral("O'HARA")), QString());
        QCOMPARE(buscar(QStringLiteral("COMERCIAL")), QString());  // a customer of the catalog is no counter customer

        db::RecordSet rs = llamar(db::Statement::opcion(QStringLiteral("xopGetClientes"), QStringLiteral("H")).text(QStringLiteral("CONSULTA"), QStringLiteral("JUAN")));
        QCOMPARE(rs.text(QStringLiteral("Registro")), QStringLiteral("123456-7"));
        QCOMPARE(rs.text(QStringLiteral("Perceptor")), QStringLiteral("S"));
        QCOMPARE(rs.text(QStringLiteral("Municipio")), QStringLiteral("SAN SALVADOR, SAN SALVADOR"));
        QCOMPARE(rs.text(QStringLiteral("Actividad")), QStringLiteral("VENTA EN SUPERMERCADOS"));
        QCOMPARE(rs.text(QStringLiteral("FETipoDocumento")), QStringLiteral("NUMERO DE IDENTIFICACION TRIBUTARIA"));
    }

    void theSellerAndTheDocumentTypes()
    {
        db::RecordSet v = llamar(Vendedor(QStringLiteral("ventas1")));
        // The expected name is read from the sellers' table, so the fixture can rename the seller
        // without breaking this test. The code 001 is fixed, because abrir registers its sales
        // with it.
        QCOMPARE(v.text(QStringLiteral("IDVENDEDOR")) + QLatin1Char('/') + v.text(QStringLiteral("VENDEDOR")), QStringLiteral("001/") +
                 sql(QStringLiteral("SELECT nombre FROM vendedores WHERE idvendedor = '001'")));
        // A user without a seller makes the call throw; it does not come back with an Error text
        // or an empty row. A caller that only looks at the columns would miss this case.
        QVERIFY_THROWS_EXCEPTION(std::exception, llamar(Vendedor(QStringLiteral("admin"))));
        db::RecordSet d = llamar(DocumentosReceptor());
        QCOMPARE(d.rowCount(), 3);
        QCOMPARE(d.text(QStringLiteral("FEIdTipoDocumento")), QStringLiteral("CUI"));
    }

    // The search's criterion travels as typed: a quote or a percent sign is part of what it finds.
    void theArticleSearches_data()
    {
        QTest::addColumn<QString>("opcion");
        QTest::addColumn<QString>("consulta");
        QTest::addColumn<QString>("espera");
        QTest::newRow("description") << "08" << "%ACEITE%" << "2001 20.00,2002 62.00";  // 2002 is cheaper on the dollar list
        QTest::newRow("a quote") << "08" << "%O'HARA%" << "";
        QTest::newRow("percent typed") << "08" << "%3.785%" << "";
        QTest::newRow("code and item code, price with the minimum's list") << "08" << "%A006%" << "6001 12.00";
        // Options 08 and 09 take the same criterion and return the same columns, but 09 leaves out
        // what has no stock. The next row shows that 09 does find articles that have some.
        QTest::newRow("only with stock") << "09" << "%JABON%" << "";
        QTest::newRow("with stock") << "09" << "%DETERGENTE%" << "1001 15.00,1002 170.00";
    }

    void theArticleSearches()
    {
        QFETCH(QString, opcion);
        QFETCH(QString, consulta);
        QFETCH(QString, espera);
        db::RecordSet rs = llamar(db::Statement::opcion(QStringLiteral("xopGetArticulosPrecios"), opcion).text(QStringLiteral("Consulta"), consulta));
        QStringList out;
        // Each match becomes presentation and local price, in the server's order, so the
        // comparison also fixes how the results are sorted.
        for (; !rs.eof(); rs.next())
            out << rs.text(QStringLiteral("IdPresentacion")) + QLatin1Char(' ') + rs.field(QStringLiteral("Precio_Local")).toDecimal().texto();
        QCOMPARE(out.join(QLatin1Char(',')), espera);
    }

    void theStockOfAPresentation()
    {
        // The order series is part of the question here, while option 02 below asks for the
        // presentation alone.
        db::RecordSet rs = llamar(db::Statement::opcion(QStringLiteral("xopGetDisponible"), QStringLiteral("01"))
                                      .integer(QStringLiteral("IdPresentacion"), 1001)
                                      .text(QStringLiteral("SeriePedido"), QStringLiteral("POS")));
        QStringList out;
        for (; !rs.eof(); rs.next())
            out << QStringList{rs.text(QStringLiteral("IdBodega")), rs.text(QStringLiteral("Numero_Lote")),
                               rs.field(QStringLiteral("Reservado")).toDecimal().texto(), rs.field(QStringLiteral("Disponible")).toDecimal().texto()}
                       .join(QLatin1Char(' '));
        // Tests above leave open counter sales of presentation 1001 in the database, such as those
        // of the perception rows, and these figures do not count them. If open sales were to
        // reserve stock, this expectation would depend on what ran before.
        QCOMPARE(out, QStringList({"01 L1001-A 10.0000 90.0000", "01 L1001-B 0.0000 50.0000"}));

        db::RecordSet t = llamar(db::Statement::opcion(QStringLiteral("xopGetDisponible"), QStringLiteral("02")).integer(QStringLiteral("IdPresentacion"), 1001));
        QCOMPARE(t.rowCount(), 2);
        // 90 + 50 = 140: the first row of option 02 adds up what option 01 lists batch by batch.
        QCOMPARE(t.field(QStringLiteral("Disponible")).toDecimal().texto(), QStringLiteral("140.0000"));
    }
};

// The main without a GUI application is enough, since these tests only talk to the database. Qt
// Test runs the functions in the order they are declared, so moving one changes which earlier
// sales it finds.
QTEST_GUILESS_MAIN(tst_Mostrador)
#include "tst_mostrador.moc"

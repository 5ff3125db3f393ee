/*
 * Calls the order procedures through the login connection and compares both their answers and the
 * stored rows. A new order takes two calls: one asks for a number of the series, the next saves
 * the header under it with the flag true; a change to a stored order passes false. Refusals arrive
 * either in the reply or as a raised error and are reduced to one text. Each case begins with
 * ventas1 signed in, so a case may switch user without restoring it. The database is shared and
 * the cases run in declared order, so later ones see the orders that earlier ones added or
 * changed.
 */
#include "db/connection.h"
#include "db/error.h"
#include "db/respuesta.h"
#include "orders/frmmov_pedidosdata_logica.h"
#include "support/testdb.h"

#include <QtTest>
#include <atomic>
#include <thread>

using frmMov_PedidosDataLogica::Encabezado;

// The order procedures as the workstations' login calls them, with the user of the session: the
// number an order starts with, the header write and its checks, the lists, '11', the delete.
class tst_Pedidos : public QObject {
    Q_OBJECT

    db::ConnectionInfo login;

    // The connection ends with this function while the record set is handed on, so callers read
    // the rows after the connection object is gone.
    db::RecordSet llamar(const db::Statement& s)
    {
        db::Connection c;
        c.open(login);
        return c.execute(s);
    }

    // The procedure's refusal (ERRDESC, or the text it raised); "" when it went through.
    QString rechazo(const db::Statement& s)
    {
        // A refusal has two routes: a reply whose fields carry it, or an error raised by the
        // server. Both give a plain text here, so the cases need not know which route a procedure
        // takes.
        try {
            const db::Respuesta r = db::leerRespuesta(llamar(s));
            return r.rechazo();
        } catch (const db::Error& e) {
            // Any other kind of error is logged with its full message, because the caller receives
            // only lead() and its comparison would hide the cause.
            if (e.kind() != db::Error::Kind::Refusal) qWarning("%s", qPrintable(e.message()));
            return e.lead();
        }
    }

    static QString sql(const QString& s) { return testsupport::sql(s); }

    // Column `columna` of every row, joined by ",".
    QString columna(const db::Statement& s, const QString& columna)
    {
        // An empty result gives "", which the delete case reads as "no objection". The parameter
        // hides the method of the same name inside this body.
        db::RecordSet rs = llamar(s);
        QStringList out;
        for (; !rs.eof(); rs.next()) out << rs.field(columna).toString();
        return out.join(QLatin1Char(','));
    }

    int tomarNumero(const QString& serie)
    {
        const db::RecordSet rs = llamar(db::Statement::opcion(QStringLiteral("xopGetPedidos"), QStringLiteral("A")).text(QStringLiteral("SERIE"), serie));
        // Stops the whole run. The QtTest checks leave the function with a plain return, so they
        // cannot be used in one that returns a value, and no case could go on without its number.
        if (rs.field(QStringLiteral("ERROR")).toInt() != 0) qFatal("no number: %s", qPrintable(rs.text(QStringLiteral("ERRDESC"))));
        return int(rs.field(QStringLiteral("CORRELATIVO")).toInt());
    }

    // An ordinary header of 00001 as ventas1 sends it, for the series and number given.
    static Encabezado encabezado(const QString& serie, int numero)
    {
        // These values are meant to be accepted as they stand, so a case changes only what it
        // tests. Payment, currency and price type carry a code followed by its description in one
        // text. Due date, delivery address number and destination warehouse keep their defaults.
        Encabezado e;
        e.serie = serie;
        e.numero = numero;
        e.idCliente = QStringLiteral("00001");
        e.nombre = QStringLiteral("COMERCIAL LA ESTRELLA, S.A.");
        e.nit = QStringLiteral("1234567-8");
        e.direccion = QStringLiteral("5 AVENIDA 10-20 ZONA 1, GUATEMALA");
        e.pago = QStringLiteral("2.- CREDITO 30 DIAS");
        e.tasaG = 1;
        e.dias = QStringLiteral("30");
        e.usuario = QStringLiteral("ventas1");
        // Today is the earliest delivery date accepted for an order created today.
        e.fechaEntrega = QDate::currentDate();
        e.moneda = QStringLiteral("Q     - QUETZALES");
        e.tipoPrecio = QStringLiteral("I - INCLUYE IMPUESTO");
        e.impuesto = QStringLiteral("12.00");
        e.idVendedor = QStringLiteral("001");
        e.idTipoEntrega = QStringLiteral("1");
        return e;
    }

    static void cambiar(Encabezado& e, const QVariantMap& cambios)
    {
        // The map is walked in key order, not in the order written, which is harmless because each
        // key sets a different field.
        for (auto i = cambios.cbegin(); i != cambios.cend(); ++i) {
            const QString v = i.value().toString();
            const QString& k = i.key();
            if (k == QLatin1String("cliente")) e.idCliente = v;
            else if (k == QLatin1String("vendedor")) e.idVendedor = v;
            else if (k == QLatin1String("pago")) e.pago = v;
            else if (k == QLatin1String("moneda")) e.moneda = v;
            else if (k == QLatin1String("precio")) e.tipoPrecio = v;
            else if (k == QLatin1String("impuesto")) e.impuesto = v;
            else if (k == QLatin1String("direccion")) e.idDireccion = v;
            else if (k == QLatin1String("bodega")) e.idBodegaIC = v;
            else if (k == QLatin1String("dias")) e.fechaEntrega = QDate::currentDate().addDays(v.toInt());
            else qFatal("unknown change %s", qPrintable(k));
        }
    }

    static QString pedido(const QString& serie, int numero, const QString& columnas)
    {
        // concat_ws leaves NULL values out together with their separator, so a NULL column shifts
        // the text. Cases that care about NULL wrap the column in coalesce. An order that does not
        // exist gives an empty text.
        return sql(QStringLiteral("SELECT concat_ws('/', %1) FROM pedidos_enc WHERE serie = '%2' AND numero = %3").arg(columnas, serie).arg(numero));
    }

private slots:
    void initTestCase() { login = testsupport::freshDatabase(); }

    // QtTest calls this before every case and every data row, so a change of user never reaches
    // the next one.
    void init() { testsupport::entrar(QStringLiteral("ventas1")); }

    void theListsShowTheUsersOrders_data()
    {
        QTest::addColumn<QString>("selector");
        QTest::addColumn<QString>("consulta");
        QTest::addColumn<QString>("filas");
        // Each entry is series, number and state. The sequence PA-5, 4, 1, 2, 3 is not that of the
        // numbers, so the comparison also fixes the sorting. The back order is absent here and
        // appears only under selector 17.
        QTest::newRow("ordinary orders, newest first") << "B" << "" << "PA-5 R,PA-4 E,PA-1 P,PA-2 A,PA-3 F";
        QTest::newRow("by the customer's name, a quote in it") << "B" << "o'hara" << "PA-5 R";
        QTest::newRow("by the customer's code") << "B" << "00004" << "PA-5 R";
        QTest::newRow("by the number") << "B" << "2" << "PA-2 A";
        QTest::newRow("back orders") << "17" << "" << "BO-1 P";
        QTest::newRow("nothing found") << "B" << "ZZZ" << "";
    }

    void theListsShowTheUsersOrders()
    {
        QFETCH(QString, selector);
        QFETCH(QString, consulta);
        QFETCH(QString, filas);
        db::RecordSet rs = llamar(db::Statement::opcion(QStringLiteral("xopGetPedidos"), selector)
                                      .text(QStringLiteral("USUARIO"), QStringLiteral("ventas1"))
                                      .text(QStringLiteral("CONSULTA"), consulta));
        QStringList out;
        // Orders of PA above number 5 are left out, so those that other cases create do not change
        // the expected list. Other series pass whatever their number, which would show a back
        // order in the wrong list.
        for (; !rs.eof(); rs.next())
            if (rs.text(QStringLiteral("SERIE")) != QLatin1String("PA") || rs.field(QStringLiteral("NUMERO")).toInt() <= 5)
                out << QStringLiteral("%1-%2 %3").arg(rs.text(QStringLiteral("SERIE")), rs.text(QStringLiteral("NUMERO")), rs.text(QStringLiteral("ESTADO")));
        QCOMPARE(out.join(QLatin1Char(',')), filas);
    }

    void theReadsOfTheOrderForm_data()
    {
        QTest::addColumn<QString>("llamada");
        QTest::addColumn<QString>("columna");
        QTest::addColumn<QString>("espera");
        // The column names are quoted because PostgreSQL folds unquoted names to lower case.
        // Several columns are joined into one value, since the case reads only the first field of
        // the first row.
        QTest::newRow("a blocked customer") << "SELECT concat_ws('/', \"Bloqueado\", \"Estado\", \"Vendedor\") FROM xopgetsaldocliente('00003')"
                                            << "" << "2/BLOQUEADO/002";
        // A limit of 10000.00 with 9820.00 available means that 180.00 of the credit is in use.
        QTest::newRow("credit available") << "SELECT concat_ws('/', \"Limite\", \"Disponible\", \"Dias\") FROM xopgetsaldocliente('00001')" << ""
                                          << "10000.00/9820.00/30";
        QTest::newRow("no such customer") << "SELECT count(*) FROM xopgetsaldocliente('0001')" << "" << "0";
        QTest::newRow("payment types of a cash customer") << "SELECT string_agg(\"IDTIPOPAGO\"::text, ',') FROM xopgetpedidos_tp('00105')" << "" << "1,4,6";
        // Thirty days of credit add type 2 to the cash customer's list. Type 3, the 60-day credit,
        // is still not offered.
        QTest::newRow("payment types of 30 days") << "SELECT string_agg(\"IDTIPOPAGO\"::text, ',') FROM xopgetpedidos_tp('00001')" << "" << "1,2,4,6";
        QTest::newRow("currencies of a series") << "SELECT string_agg(\"IDMONEDA\", ',') FROM xopgetmonedas_12('PA')" << "" << "Q";
        QTest::newRow("currencies of the export series") << "SELECT string_agg(\"IDMONEDA\", ',') FROM xopgetmonedas_12('PE')" << "" << "USD";
        QTest::newRow("currencies of a series nobody invoices") << "SELECT string_agg(\"IDMONEDA\", ',') FROM xopgetmonedas_12('BO')" << "" << "Q,USD";
        // The cast fixes the number of decimals, so the rate can be compared as text.
        QTest::newRow("rate of the dollar") << "SELECT concat_ws('/', \"ERROR\", \"TASA\"::numeric(6,2)) FROM xopgettasas_a('USD', 1)" << "" << "0/7.75";
        QTest::newRow("rate of an unknown currency") << "SELECT concat_ws('/', \"ERROR\", \"ERRDESC\") FROM xopgettasas_a('EUR', 1)" << ""
                                                     << "1/NO EXISTE TASA DE CAMBIO PARA LA MONEDA EUR";
        QTest::newRow("export series") << "SELECT \"Error\" FROM xopgetseriesfacturas_16('PE')" << "" << "1";
        QTest::newRow("ordinary series") << "SELECT \"Error\" FROM xopgetseriesfacturas_16('PA')" << "" << "0";
        QTest::newRow("price types of the export series") << "SELECT string_agg(\"TipoP\", ',') FROM xopgetpedidos_12('PE', '00001')" << ""
                                                          << "N - NO INCLUYE IMPUESTO";
        // Only the first letter of each type is kept, joined in the order the function returns
        // them: N, then I, then V. The order is part of the test.
        QTest::newRow("an exempt customer is offered no tax first") << "SELECT string_agg(left(\"TipoP\", 1), '') FROM xopgetpedidos_12('PA', '00101')"
                                                                    << "" << "NIV";
        QTest::newRow("intercompany customer") << "SELECT \"Existe\" FROM xopgetpedidos_ic('00104')" << "" << "1";
        QTest::newRow("its warehouses") << "SELECT string_agg(\"BODEGA\", ',') FROM xopgetpedidos_bi('00104')" << ""
                                        << "HN1 - BODEGA HERMANA NORTE,HS2 - BODEGA HERMANA SUR";
        // No sorting is asked for in the query, so the text keeps the order in which the function
        // delivers its rows.
        QTest::newRow("delivery addresses, principal first") << "SELECT string_agg(\"IdDireccion\"::text, ',') FROM xopgetclientesdirecciones_04('00001')"
                                                             << "" << "1,2";
        QTest::newRow("line limit") << "SELECT \"LINEAS\" FROM xopgetpedidos_o('PA')" << "" << "20";
        QTest::newRow("check list rows") << "SELECT concat_ws('/', count(*), sum(\"CANTIDAD\"), max(\"BODEGA\"), max(\"TENTREGA\")) FROM xopgetpedidos_s('PA', 2)"
                                         << "" << "1/10.0000/BODEGA CENTRAL/ENTREGA A DOMICILIO";
    }

    void theReadsOfTheOrderForm()
    {
        QFETCH(QString, llamada);
        QFETCH(QString, espera);
        db::Connection c;
        c.open(login);
        const db::RecordSet rs = c.execute(db::Statement::sql(llamada));
        // No row at all reads as an empty text, which differs from the "0" of a count over
        // nothing.
        QCOMPARE(rs.eof() ? QString() : rs.field(0).toString(), espera);
    }

    void theHeaderReadOpensOnlyTheUsersOrders()
    {
        db::RecordSet rs = llamar(frmMov_PedidosDataLogica::LeerEncabezado(QStringLiteral("PA"), 5));
        QCOMPARE(db::leerRespuesta(rs).codigo, 0);
        // Joining a list keeps empty items, unlike concat_ws: the two slashes before the R are the
        // empty Tipo of this order.
        QCOMPARE(QStringList({rs.text("IdCliente"), rs.text("IDTIPOPAGO"), rs.text("Pago"), rs.text("IdMoneda"), rs.text("Moneda"),
                              rs.text("Tipo"), rs.text("Estado")})
                     .join(QLatin1Char('/')),
                 QStringLiteral("00004/3/CREDITO 60 DIAS/Q/QUETZALES//R"));
        // Signed in as another user, the same read is refused, and the message names the owner in
        // capitals.
        testsupport::entrar(QStringLiteral("admin"));
        QCOMPARE(db::leerRespuesta(llamar(frmMov_PedidosDataLogica::LeerEncabezado(QStringLiteral("PA"), 5))).descripcion,
                 QStringLiteral("EL PEDIDO PERTENECE AL USUARIO VENTAS1, NO PUEDE MODIFICARLO"));
        QCOMPARE(db::leerRespuesta(llamar(frmMov_PedidosDataLogica::LeerEncabezado(QStringLiteral("PA"), 777))).descripcion,
                 QStringLiteral("EL PEDIDO NO EXISTE"));
    }

    // Two sellers choosing the same series at the same moment: the second waits for the first's
    // number and takes the next one; both orders are then created.
    void twoSessionsStartingInOneSeriesGetTwoNumbersAndBothSave()
    {
        db::Connection primera;
        primera.open(login);
        // Keeps the series row locked after the number is returned, until the COMMIT further down.
        primera.execute(db::Statement::sql(QStringLiteral("BEGIN")));
        const int n1 = int(primera.execute(db::Statement::opcion(QStringLiteral("xopGetPedidos"), QStringLiteral("A"))
                                               .text(QStringLiteral("SERIE"), QStringLiteral("PA")))
                               .field(QStringLiteral("CORRELATIVO"))
                               .toInt());
        // Atomic because the main thread reads it while the other may be writing it. The error
        // text needs no such care: it is read only after the join.
        std::atomic<int> n2 = 0;
        QString error;
        std::thread otra([&] {
            try {
                db::Connection c;
                c.open(login);
                n2 = int(c.execute(db::Statement::opcion(QStringLiteral("xopGetPedidos"), QStringLiteral("A"))
                                       .text(QStringLiteral("SERIE"), QStringLiteral("PA")))
                             .field(QStringLiteral("CORRELATIVO"))
                             .toInt());
            } catch (const std::exception& e) {
                error = QString::fromUtf8(e.what());
            }
            db::closeIdleSessions();
        });
        // Time for the second session to reach the lock. A number obtained within it would mean
        // that the session did not wait.
        QTest::qWait(300);
        QCOMPARE(n2.load(), 0);  // still waiting for the first session's series lock
        // Has to come before the join. The other thread waits for this lock, and joining first
        // would leave both waiting for each other.
        primera.execute(db::Statement::sql(QStringLiteral("COMMIT")));
        otra.join();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(n2.load(), n1 + 1);

        // The later number is saved first on purpose: the numbers need not be used in the order
        // they were given.
        QCOMPARE(rechazo(frmMov_PedidosDataLogica::Grabar(encabezado(QStringLiteral("PA"), n2), true)), QString());
        QCOMPARE(rechazo(frmMov_PedidosDataLogica::Grabar(encabezado(QStringLiteral("PA"), n1), true)), QString());
        QCOMPARE(pedido(QStringLiteral("PA"), n1, QStringLiteral("estado, idusuario, idcliente")), QStringLiteral("P/ventas1/00001"));
        QCOMPARE(pedido(QStringLiteral("PA"), n2, QStringLiteral("estado, idusuario, idcliente")), QStringLiteral("P/ventas1/00001"));
    }

    // A number is its user's, used once; a number nobody was given cannot be created.
    void aStartedNumberBelongsToItsUserAndIsUsedOnce()
    {
        const int n = tomarNumero(QStringLiteral("PA"));
        testsupport::entrar(QStringLiteral("admin"));
        Encabezado ajeno = encabezado(QStringLiteral("PA"), n);
        // The user in the header must match the session, or the save is refused for that reason
        // before it says anything about the number.
        ajeno.usuario = QStringLiteral("admin");
        const QString noAsignado = QStringLiteral("EL NUMERO DE PEDIDO PA-%1 NO FUE ASIGNADO A ESTE USUARIO");
        QCOMPARE(rechazo(frmMov_PedidosDataLogica::Grabar(ajeno, true)), noAsignado.arg(n));
        // Fifty above the number just given, so one that no session has been assigned. It gets the
        // same answer as a number that belongs to somebody else.
        ajeno.numero = n + 50;
        QCOMPARE(rechazo(frmMov_PedidosDataLogica::Grabar(ajeno, true)), noAsignado.arg(n + 50));

        testsupport::entrar(QStringLiteral("ventas1"));
        QCOMPARE(rechazo(frmMov_PedidosDataLogica::Grabar(encabezado(QStringLiteral("PA"), n), true)), QString());
        // The first save used the assignment up, so a repeat is treated like a number never given
        // and cannot create the order twice.
        QCOMPARE(rechazo(frmMov_PedidosDataLogica::Grabar(encabezado(QStringLiteral("PA"), n), true)), noAsignado.arg(n));
    }

    void theSeriesChoiceOffersTheUsersOrderSeriesOnly()
    {
        const auto series = db::Statement::opcion(QStringLiteral("xopGetPedidos"), QStringLiteral("P")).text(QStringLiteral("IdUsuario"), QStringLiteral("ventas1"));
        // PB and POS are not in the list, and the calls below show that asking for them directly
        // is refused as well: the rule does not depend on the list.
        QCOMPARE(columna(series, QStringLiteral("SERIE")), QStringLiteral("BO,PA,PE"));
        auto tomar = [](const QString& serie) {
            return db::Statement::opcion(QStringLiteral("xopGetPedidos"), QStringLiteral("A")).text(QStringLiteral("SERIE"), serie);
        };
        QCOMPARE(rechazo(tomar(QStringLiteral("PB"))), QStringLiteral("NO TIENE ACCESO A LA SERIE DE PEDIDOS PB"));
        testsupport::entrar(QStringLiteral("admin"));
        // The counter's series belongs to the counter, even for a user allowed on it.
        QCOMPARE(rechazo(tomar(QStringLiteral("POS"))), QStringLiteral("NO TIENE ACCESO A LA SERIE DE PEDIDOS POS"));
    }

    void aNewHeaderTheDatabaseRefusesWritesNothing_data()
    {
        QTest::addColumn<QVariantMap>("cambios");
        QTest::addColumn<QString>("motivo");
        // The seller is changed together with the customer, because 00003 belongs to seller 002.
        // With 001 the seller check could be the one to refuse.
        QTest::newRow("blocked customer") << QVariantMap{{"cliente", "00003"}, {"vendedor", "002"}}
                                          << "CLIENTE BLOQUEADO NO SE PUEDE FACTURAR";
        QTest::newRow("unknown customer") << QVariantMap{{"cliente", "NADIE"}} << "DEBE DE INGRESAR UN CLIENTE VALIDO";
        QTest::newRow("unknown seller") << QVariantMap{{"vendedor", "999"}} << "DEBE DE INGRESAR UN VENDEDOR VALIDO";
        // Only the seller differs from the accepted header, so the message about option VX01 comes
        // from that change alone.
        QTest::newRow("another seller without VX01") << QVariantMap{{"vendedor", "002"}}
                                                     << "NO POSEE ACCESO A ESTA OPCION [VX01], CONSULTE CON EL ADMINISTRADOR DEL SISTEMA";
        // The header keeps its 30-day payment type while this customer has 0 days of credit, as
        // the number in the message shows.
        QTest::newRow("credit beyond the customer's days") << QVariantMap{{"cliente", "00105"}}
                                                           << "LA FORMA DE PAGO CREDITO 30 DIAS EXCEDE LOS DIAS DE CREDITO DEL CLIENTE (0)";
        QTest::newRow("currency the series does not sell in") << QVariantMap{{"moneda", "USD   - DOLARES"}}
                                                              << "LA MONEDA USD NO ESTA PERMITIDA EN LA SERIE PA";
        QTest::newRow("no price type") << QVariantMap{{"precio", ""}} << "Debe Seleccionar un tipo de precio";
        QTest::newRow("tax over 100") << QVariantMap{{"impuesto", "150"}} << "EL PORCENTAJE DE IMPUESTO DEBE ESTAR ENTRE 0 Y 100";
        QTest::newRow("delivery before the order") << QVariantMap{{"dias", -1}}
                                                   << "La fecha de entrega debe ser mayor o igual a la del pedido";
        QTest::newRow("another customer's address") << QVariantMap{{"direccion", "4"}} << "LA DIRECCION DE ENTREGA NO PERTENECE AL CLIENTE";
        QTest::newRow("intercompany without warehouse") << QVariantMap{{"cliente", "00104"}, {"vendedor", "002"}}
                                                        << "Debe seleccionar una bodega destino";
        // Names a warehouse, but not one of the two that belong to this customer, HN1 and HS2. It
        // gets the same refusal as an empty choice.
        QTest::newRow("intercompany, warehouse of nobody") << QVariantMap{{"cliente", "00104"}, {"vendedor", "002"}, {"bodega", "01"}}
                                                           << "Debe seleccionar una bodega destino";
    }

    void aNewHeaderTheDatabaseRefusesWritesNothing()
    {
        QFETCH(QVariantMap, cambios);
        QFETCH(QString, motivo);
        // A number is really assigned first; otherwise the refusal would be about the number and
        // not about the changed field.
        const int n = tomarNumero(QStringLiteral("PA"));
        Encabezado e = encabezado(QStringLiteral("PA"), n);
        cambiar(e, cambios);
        QCOMPARE(rechazo(frmMov_PedidosDataLogica::Grabar(e, true)), motivo);
        // No row reads as an empty text, which shows that the refused save left no partial header.
        QCOMPARE(pedido(QStringLiteral("PA"), n, QStringLiteral("numero")), QString());
        // The number stays the user's for the corrected header.
        QCOMPARE(rechazo(frmMov_PedidosDataLogica::Grabar(encabezado(QStringLiteral("PA"), n), true)), QString());
    }

    void theIntercompanyOrderGoesToOneOfItsWarehouses()
    {
        const int n = tomarNumero(QStringLiteral("PA"));
        Encabezado e = encabezado(QStringLiteral("PA"), n);
        cambiar(e, {{"cliente", "00104"}, {"vendedor", "002"}, {"bodega", "HS2"}});
        QCOMPARE(rechazo(frmMov_PedidosDataLogica::Grabar(e, true)), QString());
        QCOMPARE(pedido(QStringLiteral("PA"), n, QStringLiteral("idbodegaic")), QStringLiteral("HS2"));
        // Another customer's order keeps no destination warehouse.
        const int m = tomarNumero(QStringLiteral("PA"));
        Encabezado otro = encabezado(QStringLiteral("PA"), m);
        // The same warehouse that was accepted above, now sent for a customer that is not
        // intercompany. The save succeeds and the value is dropped.
        otro.idBodegaIC = QStringLiteral("HS2");
        QCOMPARE(rechazo(frmMov_PedidosDataLogica::Grabar(otro, true)), QString());
        // Without coalesce a NULL would read as an empty text, the same as an order that was never
        // stored.
        QCOMPARE(pedido(QStringLiteral("PA"), m, QStringLiteral("coalesce(idbodegaic, 'null')")), QStringLiteral("null"));
    }

    // The general rate and the credit days are the database's, whatever the call says; the press
    // stamp travels in @Otros as 1 or 0; a quote in a text reaches the table as it was typed.
    void theDatabaseStoresItsOwnRateAndDays()
    {
        const int n = tomarNumero(QStringLiteral("PA"));
        Encabezado e = encabezado(QStringLiteral("PA"), n);
        // Values that differ clearly from the real ones, so that storing what was sent would show:
        // rate 99 must become 1.00 and 999 days must become 30.
        e.tasaG = 99;
        e.dias = QStringLiteral("999");
        e.prensa = true;
        e.instrucciones = QStringLiteral("ENTREGAR A O'HARA; NO ANTES DE LAS 8");
        e.textoA01 = QStringLiteral("EXO-1");
        e.vencimiento = QDate(2027, 1, 31);
        QCOMPARE(rechazo(frmMov_PedidosDataLogica::Grabar(e, true)), QString());
        // In order: rate, days, press stamp, instructions, extra text and due date. The stamp sent
        // as true is stored as 1.00, and the apostrophe arrives single.
        QCOMPARE(pedido(QStringLiteral("PA"), n, QStringLiteral("tasa_g::numeric(6,2), dias, otros, instrucciones, textoa01, fvencimiento")),
                 QStringLiteral("1.00/30/1.00/ENTREGAR A O'HARA; NO ANTES DE LAS 8/EXO-1/2027-01-31"));
    }

    void anExportSeriesSellsWithoutTaxInDollars()
    {
        const int n = tomarNumero(QStringLiteral("PE"));
        Encabezado e = encabezado(QStringLiteral("PE"), n);
        // The ordinary header breaks the export rule with its tax and its quetzales. The refusal
        // leaves the number assigned, so the corrected header is saved under the same one.
        QCOMPARE(rechazo(frmMov_PedidosDataLogica::Grabar(e, true)),
                 QStringLiteral("LA SERIE PE ES DE EXPORTACION: EL PEDIDO VA SIN IMPUESTO Y EN DOLARES"));
        e.tipoPrecio = QStringLiteral("N - NO INCLUYE IMPUESTO");
        e.moneda = QStringLiteral("USD  - DOLARES");
        e.impuesto = QStringLiteral("0");
        QCOMPARE(rechazo(frmMov_PedidosDataLogica::Grabar(e, true)), QString());
        // The header still carries rate 1, so the 7.75 stored is the database's rate for the
        // dollar.
        QCOMPARE(pedido(QStringLiteral("PE"), n, QStringLiteral("idtipoprecio, idmoneda, tasa_g::numeric(6,2)")), QStringLiteral("N/USD/7.75"));
    }

    void theTaxExemptCheck_data()
    {
        QTest::addColumn<QString>("serie");
        QTest::addColumn<QString>("cliente");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<int>("error");
        // The four results for PA with type N cover each combination of being exempt and having a
        // kind; only both together give 0. With tax, or in the export series, an ordinary customer
        // also gives 0.
        QTest::newRow("exempt with its kind") << "PA" << "00101" << "N" << 0;
        QTest::newRow("exempt without a kind") << "PA" << "00102" << "N" << 3;
        QTest::newRow("a kind but not exempt") << "PA" << "00103" << "N" << 2;
        QTest::newRow("neither") << "PA" << "00001" << "N" << 5;
        QTest::newRow("a sale with tax") << "PA" << "00001" << "I" << 0;
        QTest::newRow("an export") << "PE" << "00001" << "N" << 0;
    }

    void theTaxExemptCheck()
    {
        QFETCH(QString, serie);
        QFETCH(QString, cliente);
        QFETCH(QString, tipo);
        QFETCH(int, error);
        const db::RecordSet rs = llamar(frmMov_PedidosDataLogica::Exencion(serie, cliente, tipo));
        QCOMPARE(int(rs.field(QStringLiteral("Error")).toInt()), error);
        // Compares the server's text with the one the client builds for the same code, so a change
        // of wording on one side alone fails here.
        QCOMPARE(rs.text(QStringLiteral("ErrDesc")), frmMov_PedidosDataLogica::MensajeExencion(error));
    }

    // Under FEL the database makes the same check on a new order's save.
    void underFelANewOrderWithoutTaxNeedsAnExemptCustomer()
    {
        // Switched on for this case only and removed at its end, since the cases that follow share
        // the database.
        sql(QStringLiteral("INSERT INTO parametros (parametro, valor) VALUES ('FEL', 'S')"));
        const int n = tomarNumero(QStringLiteral("PA"));
        Encabezado e = encabezado(QStringLiteral("PA"), n);
        e.tipoPrecio = QStringLiteral("N - NO INCLUYE IMPUESTO");
        // Cash, so that the customer's credit days cannot be the reason for a refusal.
        e.pago = QStringLiteral("1.- EFECTIVO");
        // This customer has a kind but is not exempt, which is code 2 in the separate check. The
        // next one has both and passes with the same number.
        e.idCliente = QStringLiteral("00103");
        QCOMPARE(rechazo(frmMov_PedidosDataLogica::Grabar(e, true)), frmMov_PedidosDataLogica::MensajeExencion(2));
        e.idCliente = QStringLiteral("00101");
        QCOMPARE(rechazo(frmMov_PedidosDataLogica::Grabar(e, true)), QString());
        sql(QStringLiteral("DELETE FROM parametros WHERE parametro = 'FEL'"));
    }

    // "Modificar" of an order past entry, then its save: back in entry, its approvals gone, the
    // change stamped; a due date the call does not send stays as stored.
    void changingAnOrderPastEntryVoidsItsApprovals()
    {
        // Gives the order a due date to lose. The header built below leaves that field unset, so
        // the date must survive the first save.
        sql(QStringLiteral("UPDATE pedidos_enc SET fvencimiento = '2027-02-28' WHERE serie = 'PA' AND numero = 4"));
        // Confirms the starting point: past entry, with a price approval by super1. Without it the
        // empty approvals checked later would prove nothing.
        QCOMPARE(pedido(QStringLiteral("PA"), 4, QStringLiteral("estado, autprecio, idusuarioprecio")), QStringLiteral("E/S/super1"));
        Encabezado e = encabezado(QStringLiteral("PA"), 4);
        e.fechaEntrega = QDate(2026, 12, 4);
        QCOMPARE(rechazo(frmMov_PedidosDataLogica::Grabar(e, false)), QString());
        // Each approval column is NULL after the save and shows as a dash. Without coalesce those
        // parts would vanish from the text, and their number could not be checked.
        QCOMPARE(pedido(QStringLiteral("PA"), 4, QStringLiteral("estado, coalesce(autprecio, '-'), coalesce(idusuarioprecio, '-'), "
                                                                "coalesce(fecha_precio::text, '-'), idusuariomodifica, fvencimiento, "
                                                                "(fechamodifica IS NOT NULL)::text")),
                 QStringLiteral("P/-/-/-/ventas1/2027-02-28/true"));
        // Now the date is sent, and it replaces the stored one. The order is back in entry by this
        // time, so this is also a second change in a row.
        e.vencimiento = QDate(2027, 3, 15);
        QCOMPARE(rechazo(frmMov_PedidosDataLogica::Grabar(e, false)), QString());
        QCOMPARE(pedido(QStringLiteral("PA"), 4, QStringLiteral("fvencimiento")), QStringLiteral("2027-03-15"));
    }

    void aChangeIsCheckedAgainUnderTheOrdersLock_data()
    {
        QTest::addColumn<QString>("preparar");
        QTest::addColumn<int>("numero");
        QTest::addColumn<QVariantMap>("cambios");
        QTest::addColumn<QString>("motivo");
        // The preparation is committed and stays, so PA-1 is gone for the cases that follow.
        QTest::newRow("deleted meanwhile") << "DELETE FROM pedidos_enc WHERE serie = 'PA' AND numero = 1" << 1 << QVariantMap{}
                                           << "EL PEDIDO NO EXISTE";
        QTest::newRow("invoiced") << "" << 3 << QVariantMap{} << "EL PEDIDO YA FUE FACTURADO (FEL-1), NO PUEDE MODIFICARSE";
        // Changes the owner in the table while the session remains ventas1, as if the order had
        // passed to another user after it was opened.
        QTest::newRow("another user's") << "UPDATE pedidos_enc SET idusuario = 'admin' WHERE serie = 'PA' AND numero = 2" << 2
                                        << QVariantMap{} << "EL PEDIDO PERTENECE AL USUARIO ADMIN, NO PUEDE MODIFICARLO";
        QTest::newRow("another customer") << "" << 5 << QVariantMap{{"cliente", "00001"}} << "NO SE PUEDE CAMBIAR EL CLIENTE DE UN PEDIDO GRABADO";
        // Customer and seller are set to those of PA-5, because the ordinary header names 00001
        // and would be refused earlier for changing the customer.
        QTest::newRow("another price basis under lines")
            << "" << 5 << QVariantMap{{"cliente", "00004"}, {"vendedor", "002"}, {"precio", "V - IMPUESTO VARIABLE"}}
            << "EL PEDIDO YA TIENE PRODUCTOS: NO SE PUEDE CAMBIAR SU MONEDA, TIPO DE PRECIO NI IMPUESTO";
    }

    void aChangeIsCheckedAgainUnderTheOrdersLock()
    {
        QFETCH(QString, preparar);
        QFETCH(int, numero);
        QFETCH(QVariantMap, cambios);
        QFETCH(QString, motivo);
        if (!preparar.isEmpty()) sql(preparar);
        // The modification stamp is included so that a refused save which only touched the stamp
        // would be noticed. For the deleted order both readings are empty and still equal.
        const QString antes = pedido(QStringLiteral("PA"), numero, QStringLiteral("estado, idcliente, idtipoprecio, fechamodifica"));
        Encabezado e = encabezado(QStringLiteral("PA"), numero);
        e.fechaEntrega = QDate(2026, 12, 20);
        cambiar(e, cambios);
        QCOMPARE(rechazo(frmMov_PedidosDataLogica::Grabar(e, false)), motivo);
        QCOMPARE(pedido(QStringLiteral("PA"), numero, QStringLiteral("estado, idcliente, idtipoprecio, fechamodifica")), antes);
    }

    // The session names the user: a call for another user, or without a session, is refused.
    void onlyTheSessionsUserWrites()
    {
        Encabezado e = encabezado(QStringLiteral("PA"), 5);
        // Gives the header the customer and seller of PA-5, so that the user is the only thing
        // left to refuse.
        cambiar(e, {{"cliente", "00004"}, {"vendedor", "002"}});
        e.usuario = QStringLiteral("admin");
        QCOMPARE(rechazo(frmMov_PedidosDataLogica::Grabar(e, false)), QStringLiteral("EL USUARIO NO CORRESPONDE A LA SESION"));
        // From here there is no session. Naming the right user in the header does not help.
        testsupport::salir();
        e.usuario = QStringLiteral("ventas1");
        QCOMPARE(rechazo(frmMov_PedidosDataLogica::Grabar(e, false)),
                 QStringLiteral("LA SESION NO ES VALIDA O HA EXPIRADO, INGRESE DE NUEVO AL SISTEMA"));
        // Number 99 of PA was not taken in this case, yet the answer is about the session: that
        // check comes before the one on the number.
        QCOMPARE(rechazo(frmMov_PedidosDataLogica::Grabar(encabezado(QStringLiteral("PA"), 99), true)),
                 QStringLiteral("LA SESION NO ES VALIDA O HA EXPIRADO, INGRESE DE NUEVO AL SISTEMA"));
        testsupport::entrar(QStringLiteral("ventas1"));
        // State R and no modifying user: none of the refused saves, here or in the data rows
        // above, reached this order.
        QCOMPARE(pedido(QStringLiteral("PA"), 5, QStringLiteral("estado, coalesce(idusuariomodifica, '-')")), QStringLiteral("R/-"));
    }

    void deletingAnOrder()
    {
        // Asks selector '11' whether the order may be changed and returns its objections joined in
        // one text; an empty text means there are none.
        auto modificable = [this](int numero) {
            return columna(db::Statement::opcion(QStringLiteral("xopGetPedidos"), QStringLiteral("11"))
                               .text(QStringLiteral("Serie"), QStringLiteral("PA"))
                               .integer(QStringLiteral("Numero"), numero),
                           QStringLiteral("Error"));
        };
        // The user is fixed to ventas1, the one that init signs in, so the session check does not
        // interfere.
        auto eliminar = [](const QString& serie, int numero) {
            return db::Statement::opcion(QStringLiteral("xopSetPedidos"), QStringLiteral("O"))
                .integer(QStringLiteral("NUMERO"), numero)
                .text(QStringLiteral("SERIE"), serie)
                .text(QStringLiteral("USUARIO"), QStringLiteral("ventas1"));
        };
        // Deletes an order of its own, not one of the fixture's. It adds a line so that the count
        // below shows the lines going with the header.
        const int n = tomarNumero(QStringLiteral("PA"));
        QCOMPARE(rechazo(frmMov_PedidosDataLogica::Grabar(encabezado(QStringLiteral("PA"), n), true)), QString());
        sql(QStringLiteral("INSERT INTO pedidos_det (serie, numero, idpresentacion, idarticulo, idlote, idbodega, cantidad, precio_final, "
                           "moneda_v, moneda_p, total, idusuario) VALUES ('PA', %1, 1001, 'A001', 1, '01', 1, 15, 'Q', 'Q', 15, 'ventas1')").arg(n));
        QCOMPARE(modificable(n), QString());
        QCOMPARE(rechazo(eliminar(QStringLiteral("PA"), n)), QString());
        QCOMPARE(sql(QStringLiteral("SELECT count(*) FROM pedidos_det WHERE serie = 'PA' AND numero = %1").arg(n)), QStringLiteral("0"));
        QCOMPARE(modificable(n), QStringLiteral("EL PEDIDO NO EXISTE"));
        // A second delete of the same order is refused rather than passed over, with the text that
        // '11' gives for it.
        QCOMPARE(rechazo(eliminar(QStringLiteral("PA"), n)), QStringLiteral("EL PEDIDO NO EXISTE"));

        QCOMPARE(modificable(3), QStringLiteral("EL PEDIDO YA FUE FACTURADO (FEL-1), NO PUEDE MODIFICARSE"));
        // The delete repeats the objection of '11' by itself, so it does not depend on the caller
        // having asked first. The state read afterwards shows that the invoiced order is still
        // there.
        QCOMPARE(rechazo(eliminar(QStringLiteral("PA"), 3)), QStringLiteral("EL PEDIDO YA FUE FACTURADO (FEL-1), NO PUEDE MODIFICARSE"));
        QCOMPARE(pedido(QStringLiteral("PA"), 3, QStringLiteral("estado")), QStringLiteral("F"));
        // A back order is deleted only by a user of the back-order option.
        QCOMPARE(rechazo(eliminar(QStringLiteral("BO"), 1)),
                 QStringLiteral("NO POSEE ACCESO A ESTA OPCION [VM28], CONSULTE CON EL ADMINISTRADOR DEL SISTEMA"));
        QCOMPARE(pedido(QStringLiteral("BO"), 1, QStringLiteral("estado")), QStringLiteral("P"));
    }

};

// Creates the application object and runs the private slots. The moc include must follow because
// the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(tst_Pedidos)
#include "tst_pedidos.moc"

// The invoicing procedures as the workstations' login calls them: the one invoice-creating call, the
// queue, release, batch change, the cash-desk and Honduras checks.
#include "base/globales.h"
#include "db/connection.h"
#include "db/respuesta.h"
#include "invoicing/creacionfactura.h"
#include "invoicing/fixturasfacturacion.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QElapsedTimer>
#include <QtTest>
#include <atomic>
#include <future>
#include <thread>

using fixturasfacturacion::sql;

namespace {

// Sends the invoicing procedures to a real database and checks both their answers and the rows
// they leave. llamar opens a new connection for each statement with the text in
// Sesion::gCadenaConexion, and enviar reads the result as an invoice answer. The data is loaded
// once and shared by the slots, which run in the order declared, so the queue is listed before any
// order is invoiced and later expectations count on earlier invoices. Bloqueo, esperandoBloqueo
// and esperar stage the concurrent cases: one holds a row, the others tell when the calls are
// waiting for it.
db::RecordSet llamar(const db::Statement& st)
{
    db::Connection c;
    c.open(db::ConnectionInfo::fromText(Sesion::gCadenaConexion));
    return c.execute(st);
}

// Reads the user from Sesion::gIdUsuario when the statement is built, so a test that changes user
// must call entrar before k. Without corrida the call carries an empty run key.
db::Statement k(const QString& serie, int numero, const QString& corrida = QString())
{
    return CreacionFactura::Sentencia(serie, numero, Sesion::gIdUsuario, corrida);
}

// The variant with a number and date written by hand. The date is a QDate, so a date that does not
// exist cannot be sent this way; the refusals test adds those parameters as text.
db::Statement kManual(const QString& serie, int numero, qint64 factura, const QDate& fecha)
{
    return CreacionFactura::Sentencia(serie, numero, Sesion::gIdUsuario, QString(), CreacionFactura::NumeroManual{factura, fecha});
}

// Leaves the sending to llamar, unlike CreacionFactura::Crear, which takes the statement and sends
// it itself; the broken connection test needs Crear for that reason.
CreacionFactura::Respuesta enviar(const db::Statement& st)
{
    return CreacionFactura::Leer(llamar(st));
}

// One hash over the invoice keys, the number of invoice lines, the orders with their state and the
// series' correlatives. The aggregates are ordered so that equal data gives equal text, and concat
// takes a null part as empty, so the hash exists even with no invoices. Amounts are not part of
// it: a change in a total alone would not show.
QString huella()
{
    return sql(QStringLiteral("SELECT md5(concat((SELECT string_agg(serie || numero, ',' ORDER BY serie, numero) FROM facturas_enc), '|', "
                              "(SELECT count(*) FROM facturas_det), '|', "
                              "(SELECT string_agg(serie || numero || estado, ',' ORDER BY serie, numero) FROM pedidos_enc), '|', "
                              "(SELECT string_agg(serie || correlativo, ',' ORDER BY serie) FROM series_facturas)))"));
}

// As the server's administrator, who may end any session.
void comoAdministrador(const QString& sentencia)
{
    db::Connection c;
    c.open(testsupport::dueno());
    c.execute(db::Statement::sql(sentencia));
}

// The backends of the login waiting on a row lock, as the server lists them.
// (Through the lock table: the test's roles do not see the login's statements.)
int esperandoBloqueo()
{
    // A wait for a row usually appears as a wait for the holder's transaction, an entry with no
    // database of its own, so the database is taken from pg_stat_activity by pid. It counts every
    // backend waiting for a lock in this database, whatever the row, so a test that expects an
    // exact count must have no other waiters.
    db::Connection c;
    c.open(testsupport::dueno());
    return int(c.execute(db::Statement::sql(QStringLiteral("SELECT count(DISTINCT l.pid) FROM pg_locks l JOIN pg_stat_activity a ON a.pid = l.pid "
                                                           "WHERE NOT l.granted AND a.datname = current_database()")))
                   .field(0)
                   .toInt());
}

// Holds an order's row locked from a session of the test's own, on a thread of its own, until released.
class Bloqueo {
public:
    // Returns only once the other session has the row, so a call started after the constructor is
    // certain to find it locked.
    Bloqueo(const QString& serie, int numero)
    {
        std::promise<void> tomado;
        auto listo = tomado.get_future();
        hilo_ = std::thread([this, serie, numero, &tomado] {
            db::Connection c;
            c.open(testsupport::dueno());
            // The explicit transaction is what keeps the lock: outside one, FOR UPDATE would let
            // go of the row as soon as the SELECT ended.
            c.execute(db::Statement::sql(QStringLiteral("BEGIN")));
            c.execute(db::Statement::sql(QStringLiteral("SELECT 1 FROM pedidos_enc WHERE serie = $1 AND numero = $2 FOR UPDATE"))
                          .bind(db::Value::text(serie))
                          .bind(db::Value::integer(numero)));
            tomado.set_value();
            // The thread sleeps here with its transaction open until liberar sets the promise; the
            // ROLLBACK then frees the row without having changed it.
            liberar_.get_future().wait();
            c.execute(db::Statement::sql(QStringLiteral("ROLLBACK")));
            c.close();
        });
        listo.wait();
    }
    void liberar()
    {
        // A promise can be set only once and a second set_value throws, so the flag lets a test
        // release early and the destructor call this again. The join means that on return the
        // ROLLBACK has been sent and the session closed.
        if (!liberado_) liberar_.set_value();
        liberado_ = true;
        if (hilo_.joinable()) hilo_.join();
    }
    // Covers a test that leaves early: a std::thread destroyed while still joinable ends the
    // program, and the thread would be waiting for a promise nobody set.
    ~Bloqueo() { liberar(); }

private:
    std::promise<void> liberar_;
    // A plain bool, not atomic. When another thread calls liberar, as in the broken connection
    // test, that thread must be joined before the destructor reads it.
    bool liberado_ = false;
    std::thread hilo_;
};

// Asks every 20 ms for about 20 seconds and returns false on timeout instead of failing the test,
// so the caller decides what that means. The condition is tried before the clock is read, so one
// that already holds returns without sleeping.
bool esperar(const std::function<bool()>& condicion)
{
    QElapsedTimer t;
    t.start();
    while (!condicion()) {
        if (t.elapsed() > 20000) return false;
        QThread::msleep(20);
    }
    return true;
}

}  // namespace

// The recorder is a member so that it captures boxes for the life of the test object; init empties
// it before each slot, and the broken connection test asserts that nothing was shown.
class tst_FacturacionServidor : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;

private slots:
    // Runs once, so what a slot stores is seen by those after it. The first invoice test, for
    // instance, expects number 1 in FF and must come before any other slot that invoices into that
    // series.
    void initTestCase()
    {
        testsupport::freshDatabase();
        fixturasfacturacion::cargarEmpresa();
    }

    // Runs before each slot and each data row, so a test that enters as another user need not go
    // back to factura1 for the next one.
    void init()
    {
        testsupport::entrar(QStringLiteral("factura1"));
        messages.clear();
    }

    void theQueueListsTheAuthorizedOrdersOfACurrencyTheUserMayInvoice()
    {
        auto cola = [](const QString& moneda) {
            db::RecordSet rs = llamar(db::Statement::opcion(QStringLiteral("xopGetPedidos"), QStringLiteral("K"))
                                          .text(QStringLiteral("IDMONEDA"), moneda)
                                          .text(QStringLiteral("USUARIO"), Sesion::gIdUsuario));
            QStringList out;
            // Orders of the PA series are dropped before comparing, so the expected lists say
            // nothing about them.
            for (; !rs.eof(); rs.next())
                if (rs.text(QStringLiteral("SERIE")) != QLatin1String("PA"))
                    out << rs.text(QStringLiteral("SERIE")) + QLatin1Char('-') + rs.text(QStringLiteral("NUMERO"));
            return out.join(QLatin1Char(','));
        };
        // PF-10 after PF-9 shows the number sorted as a number; as text it would follow PF-1. PF-8
        // is missing because it is not authorized, as the refusals table below also expects.
        QCOMPARE(cola(QStringLiteral("Q")), QStringLiteral("PF-1,PF-2,PF-3,PF-4,PF-5,PF-6,PF-9,PF-10,PM-1,PM-2"));
        QCOMPARE(cola(QStringLiteral("USD")), QStringLiteral("PF-7"));
        // With no currency both are listed, and the dollar order PF-7 sits between PF-6 and PF-9,
        // so the order is by series and number and not by currency.
        QCOMPARE(cola(QString()), QStringLiteral("PF-1,PF-2,PF-3,PF-4,PF-5,PF-6,PF-7,PF-9,PF-10,PM-1,PM-2"));

        // The loop after this has no end check; it counts on PF-6 being in the list, which the
        // first comparison has already proved.
        db::RecordSet rs = llamar(db::Statement::opcion(QStringLiteral("xopGetPedidos"), QStringLiteral("K"))
                                      .text(QStringLiteral("IDMONEDA"), QStringLiteral("Q"))
                                      .text(QStringLiteral("USUARIO"), QStringLiteral("factura1")));
        while (rs.text(QStringLiteral("NUMERO")) != QLatin1String("6")) rs.next();
        QCOMPARE(rs.field(QStringLiteral("Total")).toDecimal().texto(), QStringLiteral("145.00"));
        QCOMPARE(rs.text(QStringLiteral("INSTRUCCIONES")), QStringLiteral("ENTREGAR POR LA TARDE, PF-6"));
        QCOMPARE(rs.text(QStringLiteral("TipoPago")), QStringLiteral("CREDITO 30 DIAS"));
        QCOMPARE(rs.text(QStringLiteral("ENTREGA")), QStringLiteral("ENTREGA A DOMICILIO"));

        // A user without the series sees none of its orders.
        testsupport::entrar(QStringLiteral("ventas2"));
        // cola reads Sesion::gIdUsuario on each call, so the same lambda now asks for ventas2.
        QCOMPARE(cola(QString()), QString());
    }

    void anInvoiceCopiesTheOrderAndTakesTheSeriesNextNumber()
    {
        // The order goes in series PF and the invoice comes back in FF: the procedure picks the
        // invoice series, the caller never names it.
        const CreacionFactura::Respuesta r = enviar(k(QStringLiteral("PF"), 1));
        QCOMPARE(int(r.estado), int(CreacionFactura::Respuesta::Estado::Creada));
        QCOMPARE(r.serie, QStringLiteral("FF"));
        QCOMPARE(r.numero, 1);
        // 2 x 15.00 + 2 x 20.00, the tax taken out of each line's total.
        QCOMPARE(sql(QStringLiteral("SELECT concat_ws('|', idcliente, tnombre, idmoneda, tasa::numeric(6,2), subtotal, iva, total, saldo, "
                                    "serie_p || '-' || numero_p, idusuario, manual, estadofel, tipodte, vence - fecha::date) "
                                    "FROM facturas_enc WHERE serie = 'FF' AND numero = 1")),
                 QStringLiteral("00001|COMERCIAL LA ESTRELLA, S.A.|Q|1.00|62.50|7.50|70.00|70.00|PF-1|factura1|f|0|FACT|30"));
        // At 12 percent, 30.00 / 1.12 rounds to 26.79 with 3.21 of tax, and 40.00 / 1.12 to 35.71
        // with 4.29. The rounded lines add up to the 62.50 and 7.50 of the header, so header and
        // lines must agree to the cent.
        QCOMPARE(sql(QStringLiteral("SELECT string_agg(concat_ws(',', linea, idpresentacion, idlote, idbodega, cantidad::numeric(8,2), "
                                    "precio::numeric(8,2), subtotal, iva, total, descripcion, presentacion), ' ; ' ORDER BY linea) "
                                    "FROM facturas_det WHERE serie = 'FF' AND numero = 1")),
                 QStringLiteral("1,1001,1,01,2.00,15.00,26.79,3.21,30.00,DETERGENTE EN POLVO,BOLSA 1 KG ; "
                                "2,2001,4,01,2.00,20.00,35.71,4.29,40.00,ACEITE VEGETAL,BOTELLA 1 LT"));
        // Three columns run together: state F, series FF, number 1. The order keeps the key of its
        // invoice, which the refusal for an order invoiced before can then name.
        QCOMPARE(sql(QStringLiteral("SELECT estado || serie_f || numero_f FROM pedidos_enc WHERE serie = 'PF' AND numero = 1")),
                 QStringLiteral("FFF1"));

        QCOMPARE(enviar(k(QStringLiteral("PF"), 2)).numero, 2);
        // An order in dollars goes to the series of its currency, at the order's rate.
        const CreacionFactura::Respuesta d = enviar(k(QStringLiteral("PF"), 7));
        // Each series counts on its own: FD starts at 1 although FF has already given 1 and 2.
        QCOMPARE(d.serie + QLatin1Char('-') + QString::number(d.numero), QStringLiteral("FD-1"));
        QCOMPARE(sql(QStringLiteral("SELECT idmoneda || ' ' || tasa::numeric(6,2) || ' ' || total FROM facturas_enc WHERE serie = 'FD'")),
                 QStringLiteral("USD 7.75 20.80"));
    }

    void refusalsChangeNothing_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("serie");
        QTest::addColumn<int>("numero");
        // One column for three cases: 0 sends no number, a positive value is a hand number sent
        // with fecha, and a negative one asks for the cash desk parameters instead.
        QTest::addColumn<qint64>("manual");
        // Text and not QDate, because one row sends the thirtieth of February, which a QDate
        // cannot hold.
        QTest::addColumn<QString>("fecha");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("texto");
        const QString ayer = QDate::currentDate().addDays(-1).toString(Qt::ISODate);
        QTest::newRow("in entry") << "factura1" << "PF" << 8 << qint64(0) << "" << 1 << "EL PEDIDO PF-8 NO ESTA AUTORIZADO PARA FACTURAR";
        QTest::newRow("no such order") << "factura1" << "PF" << 99 << qint64(0) << "" << 1 << "EL PEDIDO PF-99 NO EXISTE";
        QTest::newRow("without VX05") << "caja1" << "PF" << 3 << qint64(0) << ""
                                      << 1 << "NO POSEE ACCESO A ESTA OPCION [VX05], CONSULTE CON EL ADMINISTRADOR DEL SISTEMA";
        // The only row that expects code 2: an order already invoiced is told apart from the other
        // refusals, which give 1.
        QTest::newRow("invoiced before") << "factura1" << "PA" << 3 << qint64(0) << "" << 2
                                         << "EL PEDIDO PA-3 YA FUE FACTURADO CON LA FACTURA FEL-1";
        // PF-3 is still uninvoiced at this point; a later slot invoices it. The refusal therefore
        // comes from the series and not from the order's state.
        QTest::newRow("a hand number where the series has none") << "factura1" << "PF" << 3 << qint64(50) << ayer << 1
                                                                 << "LOS PEDIDOS DE LA SERIE PF NO SE FACTURAN CON NUMERO MANUAL";
        // PM-1 must stay uninvoiced through these rows, since the hand number test below invoices
        // it as MN-12.
        QTest::newRow("a hand number already used") << "factura1" << "PM" << 1 << qint64(7) << ayer << 1 << "LA FACTURA MN-7 YA EXISTE";
        QTest::newRow("an impossible date") << "factura1" << "PM" << 1 << qint64(30) << "2026-02-30" << 1 << "Ingrese una fecha valida";
        QTest::newRow("cash desk parameters without the counter's right") << "caja1" << "PF" << 1 << qint64(-1) << "" << 1
                                                                         << "NO POSEE ACCESO A ESTA OPCION [VM4], CONSULTE CON EL ADMINISTRADOR DEL SISTEMA";
        // An earlier slot has already invoiced PF-1, yet the answer is that it does not belong to
        // the point of sale, so that check comes before the one for an invoiced order.
        QTest::newRow("cash desk parameters for an order of the queue") << "factura1" << "PF" << 1 << qint64(-1) << "" << 1
                                                                        << "EL PEDIDO PF-1 NO ES DEL PUNTO DE VENTA";
        QTest::newRow("a date after today") << "factura1" << "PM" << 1 << qint64(30) << QDate::currentDate().addDays(1).toString(Qt::ISODate)
                                            << 1 << "LA FECHA DE LA FACTURA NO PUEDE SER POSTERIOR A HOY";
    }

    void refusalsChangeNothing()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, serie);
        QFETCH(int, numero);
        QFETCH(qint64, manual);
        QFETCH(QString, fecha);
        QFETCH(int, codigo);
        QFETCH(QString, texto);
        testsupport::entrar(usuario);
        // Taken after entering as the row's user and just before the call, so the comparison at
        // the end covers this one call.
        const QString antes = huella();
        db::Statement st = k(serie, numero);
        if (manual < 0) {
            // The cash desk's parameters do not pass over the right the run needs.
            st.integer(QStringLiteral("POS"), 1).text(QStringLiteral("IdCaja"), QStringLiteral("1")).text(QStringLiteral("DocFactura"), QStringLiteral("F"));
        } else if (manual) {
            // Added to the automatic statement instead of going through kManual, so that the date
            // reaches the server exactly as the row writes it.
            st.integer(QStringLiteral("nxFactura"), manual);
            st.text(QStringLiteral("FechaFactura"), fecha);
        }
        const CreacionFactura::Respuesta r = enviar(st);
        QCOMPARE(int(r.estado), int(CreacionFactura::Respuesta::Estado::Rechazada));
        QCOMPARE(int(r.codigo), codigo);
        QCOMPARE(r.descripcion, texto);
        // Includes the correlatives, so a refusal that had already taken a number from the series
        // would fail here even with no invoice stored.
        QCOMPARE(huella(), antes);
    }

    // The key of a run: the same run sending the same order again is given the invoice it made; any
    // other key, or another user with that key, gets the refusal naming it.
    void aRunSendingAgainIsGivenTheInvoiceItMade()
    {
        // The key is what allows a repeat: if an answer is lost after the invoice was stored,
        // sending the same key again recovers it instead of getting a refusal.
        const CreacionFactura::Respuesta primera = enviar(k(QStringLiteral("PF"), 3, QStringLiteral("corrida-1")));
        QCOMPARE(int(primera.estado), int(CreacionFactura::Respuesta::Estado::Creada));
        const QString factura = primera.serie + QLatin1Char('-') + QString::number(primera.numero);

        const CreacionFactura::Respuesta otraVez = enviar(k(QStringLiteral("PF"), 3, QStringLiteral("corrida-1")));
        QCOMPARE(int(otraVez.estado), int(CreacionFactura::Respuesta::Estado::Creada));
        QCOMPARE(otraVez.serie + QLatin1Char('-') + QString::number(otraVez.numero), factura);

        // Only the key differs from the call above, so it alone turns the answer from the stored
        // invoice into a refusal.
        const CreacionFactura::Respuesta otraCorrida = enviar(k(QStringLiteral("PF"), 3, QStringLiteral("corrida-2")));
        QCOMPARE(otraCorrida.descripcion, QStringLiteral("EL PEDIDO PF-3 YA FUE FACTURADO CON LA FACTURA ") + factura);
        testsupport::entrar(QStringLiteral("admin"));
        // The key is the one that worked for factura1, but k now carries admin as the user, so the
        // match has to be on both.
        QCOMPARE(int(enviar(k(QStringLiteral("PF"), 3, QStringLiteral("corrida-1"))).codigo), 2);
        QCOMPARE(fixturasfacturacion::facturaDe(QStringLiteral("PF"), 3), factura);
    }

    // Two workstations send the same order while a third holds its row: both wait, one invoice is
    // made, the other is refused with its key.
    void twoSessionsAtOnceMakeOneInvoice()
    {
        // Taken before the two calls start; otherwise the first could finish before the second
        // arrived and nothing would compete.
        Bloqueo bloqueo(QStringLiteral("PF"), 4);
        // launch::async forces a thread for each call. A deferred one would not run until get, and
        // the two would never wait together.
        auto una = std::async(std::launch::async, [] { return enviar(k(QStringLiteral("PF"), 4, QStringLiteral("a"))); });
        auto otra = std::async(std::launch::async, [] { return enviar(k(QStringLiteral("PF"), 4, QStringLiteral("b"))); });
        const bool ambas = esperar([] { return esperandoBloqueo() == 2; });
        // Comes before anything that can leave the test. The futures are declared after bloqueo
        // and so are destroyed first, and their destructors wait for the calls; with the row still
        // held, an early return would hang there.
        bloqueo.liberar();
        // When the two waits never showed up, the failure text lists what each session in the
        // database was doing, which a plain timeout would not tell.
        if (!ambas) {
            db::Connection c;
            c.open(testsupport::dueno());
            QFAIL(qPrintable(c.execute(db::Statement::sql(QStringLiteral(
                                           "SELECT string_agg(concat_ws(' ', usename, state, wait_event_type, wait_event, left(query, 60)), ' | ') "
                                           "FROM pg_stat_activity WHERE datname = current_database()")))
                                 .field(0)
                                 .toString()));
        }
        const CreacionFactura::Respuesta a = una.get(), b = otra.get();
        // Either call may win the row, so the two states are compared as a sum, which comes out
        // the same whichever was first; the references below then pick the winner and the loser.
        QCOMPARE(int(a.estado) + int(b.estado), int(CreacionFactura::Respuesta::Estado::Creada) + int(CreacionFactura::Respuesta::Estado::Rechazada));
        const CreacionFactura::Respuesta& hecha = a.estado == CreacionFactura::Respuesta::Estado::Creada ? a : b;
        const CreacionFactura::Respuesta& negada = a.estado == CreacionFactura::Respuesta::Estado::Creada ? b : a;
        QCOMPARE(negada.descripcion, QStringLiteral("EL PEDIDO PF-4 YA FUE FACTURADO CON LA FACTURA FF-%1").arg(hecha.numero));
        // Counts the stored invoices by their order, so a duplicate would be seen even if both
        // answers had looked right.
        QCOMPARE(fixturasfacturacion::cuenta(QStringLiteral("facturas_enc WHERE serie_p = 'PF' AND numero_p = 4")), 1);
    }

    // The session breaks while the call waits: nothing was stored, the call goes again once on a new
    // session and the invoice is made once.
    void aBrokenConnectionIsSentAgainOnceAndInvoicesOnce()
    {
        Bloqueo bloqueo(QStringLiteral("PF"), 5);
        // A thread of its own, because the test's thread is blocked inside Crear while the session
        // is cut and the row released.
        std::thread corte([&bloqueo] {
            esperar([] { return esperandoBloqueo() == 1; });
            // The second argument makes the server wait up to 10000 ms for the backend to end.
            // Without it the next wait could count the dying session and release the row before
            // the call had been sent again.
            comoAdministrador(QStringLiteral("SELECT pg_terminate_backend(pid, 10000) FROM pg_stat_activity WHERE datname = current_database() "
                                             "AND pid IN (SELECT pid FROM pg_locks WHERE NOT granted)"));
            // The call sent again waits on the same lock; then the lock goes.
            esperar([] { return esperandoBloqueo() == 1; });
            bloqueo.liberar();
        });
        // Both sends carry the one key made here, since the statement is built once and handed to
        // Crear.
        const CreacionFactura::Respuesta r = CreacionFactura::Crear(k(QStringLiteral("PF"), 5, CreacionFactura::NuevaCorrida()));
        // Before the comparisons, because a failed one returns from the test and a thread still
        // joinable at that point would end the program.
        corte.join();
        QCOMPARE(int(r.estado), int(CreacionFactura::Respuesta::Estado::Creada));
        // The retry is silent: the user sees no message about the lost session.
        QVERIFY(messages.boxes.isEmpty());
        QCOMPARE(fixturasfacturacion::facturaDe(QStringLiteral("PF"), 5), r.serie + QLatin1Char('-') + QString::number(r.numero));
    }

    void handNumbersNeverMoveTheCorrelative()
    {
        const QDate ayer = QDate::currentDate().addDays(-1);
        // Yesterday's date is stored as given, so the invoice date follows the parameter and not
        // the day of the call.
        const CreacionFactura::Respuesta r = enviar(kManual(QStringLiteral("PM"), 1, 12, ayer));
        QCOMPARE(r.serie + QLatin1Char('-') + QString::number(r.numero), QStringLiteral("MN-12"));
        QCOMPARE(sql(QStringLiteral("SELECT manual || ' ' || fecha::date FROM facturas_enc WHERE serie = 'MN' AND numero = 12")),
                 QStringLiteral("true ") + ayer.toString(Qt::ISODate));
        // Still 5 after storing MN-12. If a hand number moved it, the automatic numbers between
        // would be lost.
        QCOMPARE(sql(QStringLiteral("SELECT correlativo FROM series_facturas WHERE serie = 'MN'")), QStringLiteral("5"));
        // The automatic take passes over the numbers written by hand.
        sql(QStringLiteral("UPDATE series_facturas SET correlativo = 7 WHERE serie = 'MN'"));
        // The correlative was set to 7, which the refusals table shows as already used in MN, so
        // the take goes on to the first free number, 8.
        QCOMPARE(enviar(k(QStringLiteral("PM"), 2)).numero, 8);
    }

    void releaseSendsAnOrderBackToItsSeller()
    {
        // Gives back the text of the answer: empty when the release was done, otherwise the reason
        // it was refused.
        auto liberar = [](const QString& serie, int numero) {
            return db::leerRespuesta(llamar(db::Statement::opcion(QStringLiteral("xopGetPedidos"), QStringLiteral("13"))
                                                 .text(QStringLiteral("SERIE"), serie)
                                                 .integer(QStringLiteral("NUMERO"), numero)
                                                 .text(QStringLiteral("Usuario"), Sesion::gIdUsuario)))
                .texto;
        };
        // Gives the order a credit approval first, so that the release has something to clear.
        sql(QStringLiteral("UPDATE pedidos_enc SET autcredito = 'S', fecha_credito = localtimestamp WHERE serie = 'PF' AND numero = 10"));
        QCOMPARE(liberar(QStringLiteral("PF"), 10), QString());
        // A lone P with no bars means the other two columns are null, because concat_ws skips
        // nulls; an empty string in either would have left its separator.
        QCOMPARE(sql(QStringLiteral("SELECT concat_ws('|', estado, liberacion, autcredito) FROM pedidos_enc WHERE serie = 'PF' AND numero = 10")),
                 QStringLiteral("P"));
        // The first release took the order out of the queue, so repeating it is refused and not
        // accepted as already done.
        QCOMPARE(liberar(QStringLiteral("PF"), 10), QStringLiteral("EL PEDIDO PF-10 NO ESTA EN LA COLA DE FACTURACION"));
        QCOMPARE(liberar(QStringLiteral("PA"), 3), QStringLiteral("EL PEDIDO PA-3 YA FUE FACTURADO CON LA FACTURA FEL-1"));
        testsupport::entrar(QStringLiteral("ventas2"));
        QCOMPARE(liberar(QStringLiteral("PF"), 9), QStringLiteral("NO POSEE ACCESO A ESTA OPCION [VM3], CONSULTE CON EL ADMINISTRADOR DEL SISTEMA"));
        // Puts PF-10 back in the queue, because the slots that follow work with it.
        sql(QStringLiteral("UPDATE pedidos_enc SET estado = 'A', liberacion = localtimestamp WHERE serie = 'PF' AND numero = 10"));
    }

    void aLineMovesToAnotherBatchOnlyAtOnePrice()
    {
        // Takes the lowest idtabla, so an order with several lines of the same product, as PF-9
        // has, still gives one line to work on.
        auto linea = [](const QString& serie, int numero, int idpresentacion) {
            return sql(QStringLiteral("SELECT min(idtabla) FROM pedidos_det WHERE serie = '%1' AND numero = %2 AND idpresentacion = %3")
                           .arg(serie)
                           .arg(numero)
                           .arg(idpresentacion))
                .toLongLong();
        };
        // Only the number of rows matters here: 2 for the product that PF-9 carries at two prices,
        // 1 for the one in PF-10. A line may move only in the second case.
        auto precios = [](qint64 idtabla) {
            return llamar(db::Statement::opcion(QStringLiteral("xopGetPedidos"), QStringLiteral("M")).integer(QStringLiteral("IDTABLA"), idtabla))
                .rowCount();
        };
        auto mover = [](qint64 idtabla, const QString& bodega, int lote, const QString& cantidad) {
            return db::leerRespuesta(llamar(db::Statement::opcion(QStringLiteral("xopSetPedidos"), QStringLiteral("J"))
                                                .integer(QStringLiteral("IDTABLA"), idtabla)
                                                .text(QStringLiteral("NBODEGA"), bodega)
                                                .integer(QStringLiteral("NLOTE"), lote)
                                                .decimal(QStringLiteral("NCANTIDAD"), cantidad)));
        };
        const qint64 dosPrecios = linea(QStringLiteral("PF"), 9, 1001);
        QCOMPARE(precios(dosPrecios), 2);
        QCOMPARE(mover(dosPrecios, QStringLiteral("01"), 2, QStringLiteral("1")).descripcion,
                 QStringLiteral("ESTE PRODUCTO ESTA CONFORMADO EN EL PEDIDO CON DIFERENTE PRECIO, NO PUEDE MODIFICARSE SU ENTREGA"));

        // PF-10's 1001 line: 11 of batch 1 in warehouse 01; the batches it may go to leave that one out.
        const qint64 l = linea(QStringLiteral("PF"), 10, 1001);
        QCOMPARE(precios(l), 1);
        // The answer leaves out 01/1, where the line already is, and gives what is available in
        // each of the others, so the batch the user picks differs from the present one.
        db::RecordSet lotes = llamar(db::Statement::opcion(QStringLiteral("xopGetLotes"), QStringLiteral("I"))
                                         .text(QStringLiteral("DETRES"), QStringLiteral("F"))
                                         .integer(QStringLiteral("IDTABLA"), l));
        QStringList vistos;
        for (; !lotes.eof(); lotes.next())
            vistos << lotes.text(QStringLiteral("IDBODEGA")) + QLatin1Char('/') + lotes.text(QStringLiteral("IDLOTE")) + QLatin1Char('/')
                          + lotes.field(QStringLiteral("DISPONIBLE")).toDecimal().texto();
        QCOMPARE(vistos.join(QLatin1Char(',')), QStringLiteral("01/2/50.0000,02/1/20.0000"));

        // The line has 11, so the quantities try both edges: 0 is too little and 11.5 just too
        // much. The third names the place where the line already is, and the fourth a batch with
        // nothing available.
        const struct {
            const char* bodega;
            int lote;
            const char* cantidad;
            const char* texto;
        } negados[] = {
            {"01", 2, "0", "SOLO PUEDE SELECCIONAR UNA CANTIDAD MENOR O IGUAL A LA DEL PEDIDO"},
            {"01", 2, "11.5", "SOLO PUEDE SELECCIONAR UNA CANTIDAD MENOR O IGUAL A LA DEL PEDIDO"},
            {"01", 1, "1", "SELECCIONE UN LOTE O BODEGA DISTINTO AL ACTUAL"},
            {"02", 2, "1", "EL LOTE SELECCIONADO SOLO TIENE 0.00 DISPONIBLE"},
        };
        for (const auto& n : negados) {
            // All four try the same line and must leave it whole; the partial move further down
            // still finds the full 11.
            const db::Respuesta r = mover(l, QLatin1String(n.bodega), n.lote, QLatin1String(n.cantidad));
            QCOMPARE(r.codigo, qint64(0));
            QCOMPARE(r.descripcion, QLatin1String(n.texto));
        }
        testsupport::entrar(QStringLiteral("caja1"));
        QCOMPARE(mover(l, QStringLiteral("01"), 2, QStringLiteral("1")).descripcion,
                 QStringLiteral("NO POSEE ACCESO A ESTA OPCION [X01], CONSULTE CON EL ADMINISTRADOR DEL SISTEMA"));
        // init runs only between slots, so the user has to be changed back by hand before the
        // moves that should succeed.
        testsupport::entrar(QStringLiteral("factura1"));

        // Part of the line: a line of its own at the same price; the order's total stays.
        const QString total = sql(QStringLiteral("SELECT sum(total) FROM pedidos_det WHERE serie = 'PF' AND numero = 10"));
        QCOMPARE(mover(l, QStringLiteral("02"), 1, QStringLiteral("4")).codigo, qint64(1));
        // Of the 11, 4 leave and 7 stay, at 15.00 each: 60.00 and 105.00. The original line keeps
        // its idtabla and comes first; the new one has a higher value.
        QCOMPARE(sql(QStringLiteral("SELECT string_agg(idbodega || '/' || idlote || '/' || cantidad::numeric(8,2) || '/' || total, ',' ORDER BY idtabla) "
                                    "FROM pedidos_det WHERE serie = 'PF' AND numero = 10 AND idpresentacion = 1001")),
                 QStringLiteral("01/1/7.00/105.00,02/1/4.00/60.00"));
        QCOMPARE(sql(QStringLiteral("SELECT sum(total) FROM pedidos_det WHERE serie = 'PF' AND numero = 10")), total);
        // All of it: the line itself moves.
        QCOMPARE(mover(l, QStringLiteral("01"), 2, QStringLiteral("7")).codigo, qint64(1));
        // Looked up by the original idtabla: 7 was all that remained, so the row changed its batch
        // and no second one was made.
        QCOMPARE(sql(QStringLiteral("SELECT idbodega || '/' || idlote || '/' || cantidad::numeric(8,2) FROM pedidos_det WHERE idtabla = %1").arg(l)),
                 QStringLiteral("01/2/7.00"));
    }

    void theCashDeskCollectsCashOrdersFirst()
    {
        // Cobrar answers 1 while the order must be paid at the cash desk before it is invoiced,
        // and 0 when nothing stands in the way.
        auto cobrar = [](int numero) {
            return llamar(db::Statement::opcion(QStringLiteral("xopGetPedidos"), QStringLiteral("09"))
                              .text(QStringLiteral("SERIE"), QStringLiteral("PF"))
                              .integer(QStringLiteral("NUMERO"), numero))
                .text(QStringLiteral("Cobrar"));
        };
        QCOMPARE(cobrar(10), QStringLiteral("1"));
        QCOMPARE(cobrar(9), QStringLiteral("0"));
        // Pays the whole sum of the lines, so the next answer can only change because of this
        // payment.
        sql(QStringLiteral("INSERT INTO cobros (serie, numero, idtipopago, idmoneda, pago, total, idusuario) "
                           "SELECT serie, numero, 1, 'Q', sum(total), sum(total), 'caja1' FROM pedidos_det "
                           "WHERE serie = 'PF' AND numero = 10 GROUP BY serie, numero"));
        QCOMPARE(cobrar(10), QStringLiteral("0"));
        // Takes the payment out again, leaving PF-10 uncollected as it was before the slot.
        sql(QStringLiteral("DELETE FROM cobros WHERE serie = 'PF' AND numero = 10"));
    }

    void theHondurasCheckWarnsNearTheEndAndRefusesPastIt_data()
    {
        // A piece of SQL that goes into the SET clause of the update, which lets a row set limits
        // relative to the present correlative or to the server's date.
        QTest::addColumn<QString>("cambio");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("mensaje");
        // Must have the form the server writes in its message. The day is computed here and again
        // by current_date in the row, so both clocks need to be on the same day.
        const QString fin = QDate::currentDate().addDays(10).toString(QStringLiteral("dd-MM-yyyy"));
        const QString vencio = QDate::currentDate().addDays(-1).toString(QStringLiteral("dd-MM-yyyy"));
        QTest::newRow("no range") << "hncorrelativofinal = NULL, hnfechafinal = NULL" << 0 << "";
        // The correlative is the next number to be given, so a last number of correlativo + 4
        // leaves five, counting both ends. That is a warning, 1, and not a refusal, 2.
        QTest::newRow("five numbers left") << "hncorrelativofinal = correlativo + 4, hnfechafinal = NULL" << 1
                                           << "QUEDAN 5 FACTURAS AUTORIZADAS EN LA SERIE FF";
        // The last authorized number is already behind the next one to give, so not a single
        // number is left.
        QTest::newRow("range used up") << "hncorrelativofinal = correlativo - 1, hnfechafinal = NULL" << 2
                                       << "LA SERIE FF AGOTO SU RANGO AUTORIZADO, NO PUEDE FACTURAR";
        QTest::newRow("date near") << "hncorrelativofinal = NULL, hnfechafinal = current_date + 10" << 1
                                   << "LA AUTORIZACION DE LA SERIE FF VENCE EL " + fin;
        QTest::newRow("date past") << "hncorrelativofinal = NULL, hnfechafinal = current_date - 1" << 2
                                   << "LA AUTORIZACION DE LA SERIE FF VENCIO EL " + vencio + ", NO PUEDE FACTURAR";
    }

    void theHondurasCheckWarnsNearTheEndAndRefusesPastIt()
    {
        QFETCH(QString, cambio);
        QFETCH(int, error);
        QFETCH(QString, mensaje);
        // Each row sets both columns, so no limit from the previous row is carried into this one.
        sql(QStringLiteral("UPDATE series_facturas SET %1 WHERE serie = 'FF'").arg(cambio));
        // The limits were set on FF but the question is asked for PF: the procedure goes from the
        // order's series to the one it is invoiced in, and its messages name FF.
        const db::RecordSet rs = llamar(db::Statement::procedure(QStringLiteral("xopGetAutoImpresorHN")).text(QStringLiteral("Serie"), QStringLiteral("PF")));
        QCOMPARE(int(rs.field(QStringLiteral("Error")).toInt()), error);
        QCOMPARE(rs.text(QStringLiteral("ErrMsg")), mensaje);
        // Clears both limits so that FF has no range for whatever runs later.
        sql(QStringLiteral("UPDATE series_facturas SET hncorrelativofinal = NULL, hnfechafinal = NULL WHERE serie = 'FF'"));
    }

    void theSettingsListTheActiveSeries()
    {
        // Made inactive only for this slot and set back to A at the end; without an inactive
        // series the list could not show that it filters.
        sql(QStringLiteral("UPDATE series_facturas SET estado = 'I' WHERE serie = 'TK'"));
        db::RecordSet rs = llamar(db::Statement::opcion(QStringLiteral("xopGetFacturas"), QStringLiteral("S")));
        QStringList series;
        for (; !rs.eof(); rs.next()) series << rs.text(QStringLiteral("SERIE"));
        QVERIFY(series.contains(QStringLiteral("FF")) && series.contains(QStringLiteral("MN")));
        QVERIFY(!series.contains(QStringLiteral("TK")));
        // Tests the order without fixing the whole list, so a series added to the data does not
        // break it.
        QVERIFY(std::is_sorted(series.begin(), series.end()));
        sql(QStringLiteral("UPDATE series_facturas SET estado = 'A' WHERE serie = 'TK'"));
    }
};

QTEST_MAIN(tst_FacturacionServidor)
#include "tst_FacturacionServidor.moc"

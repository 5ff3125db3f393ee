// The invoicing run over the ticked orders, against the test database, with recorders where it prints.
#include "base/globales.h"
#include "db/connection.h"
#include "invoicing/corrida.h"
#include "invoicing/creacionfactura.h"
#include "invoicing/fixturasfacturacion.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QElapsedTimer>
#include <QtTest>
#include <future>
#include <thread>

using CorridaFacturacion::Pedido;
using fixturasfacturacion::estadoPedido;
using fixturasfacturacion::facturaDe;
using fixturasfacturacion::sql;

namespace {

// What the run handed on, in order: "F FF-1" printed, "C PF-1" certificates, "O PF-1" purchase orders.
struct Registro {
    // One list for the three kinds of step, so a test can check how they interleave and not just
    // that each one happened.
    QStringList pasos;
    QHash<QString, QString> avisos;            // the notice a printed invoice answers
    // Optional. It is called after the step is recorded and before the run gets its answer, which
    // lets a test interfere between one invoice and the next order.
    std::function<void(const QString&)> alImprimir;

    // The callbacks keep a pointer to this object, so it must stay alive and in place until the
    // run that uses them has ended. Invoices are recorded under the invoice's key, certificates
    // and purchase orders under the order's.
    CorridaFacturacion::Servicios servicios(bool permiso = true)
    {
        CorridaFacturacion::Servicios s;
        s.permiso = [permiso] { return permiso; };
        s.imprimirFactura = [this](const QString& serie, int numero) {
            const QString f = serie + QLatin1Char('-') + QString::number(numero);
            pasos << QStringLiteral("F ") + f;
            if (alImprimir) alImprimir(f);
            // An invoice without an entry gets an empty text, which the run takes as having no
            // notice.
            return CorridaFacturacion::Impresion{avisos.value(f)};
        };
        s.imprimirCertificados = [this](const QString& serie, int numero) {
            pasos << QStringLiteral("C %1-%2").arg(serie).arg(numero);
        };
        s.imprimirOrdenCompra = [this](const QString& serie, int numero) {
            pasos << QStringLiteral("O %1-%2").arg(serie).arg(numero);
        };
        return s;
    }
};

// The settings of an ordinary run, from which tests change what they need. It reads the user of
// the current login and takes a new run identifier on every call, so two runs in one test are
// distinct.
CorridaFacturacion::Entorno entorno()
{
    CorridaFacturacion::Entorno e;
    e.usuario = Sesion::gIdUsuario;
    e.instalacion = 1;
    e.pais = QStringLiteral("gt");
    e.corrida = CreacionFactura::NuevaCorrida();
    return e;
}

std::vector<Pedido> pedidos(std::initializer_list<std::pair<const char*, int>> claves)
{
    std::vector<Pedido> out;
    for (const auto& [serie, numero] : claves) out.push_back({QLatin1String(serie), numero});
    return out;
}

// Ends, as the server's administrator, the first session of the login found waiting on a row lock
// under the invoice-creating call other than `antes`; its process id.
int cortarLaQueEspera(int antes)
{
    // Gives up after 20 seconds and returns 0, so a run that never reaches the lock ends as a
    // failed assertion and not as a hang.
    QElapsedTimer t;
    t.start();
    db::Connection c;
    c.open(testsupport::dueno());
    while (t.elapsed() < 20000) {
        const db::RecordSet rs = c.execute(db::Statement::sql(
            QStringLiteral("SELECT a.pid FROM pg_locks l JOIN pg_stat_activity a ON a.pid = l.pid "
                           "WHERE NOT l.granted AND a.datname = current_database() AND a.pid <> $1")).bind(db::Value::integer(antes)));
        // The query lists sessions of this database whose lock request has not been granted.
        // Leaving out `antes` keeps the second search from picking the session already ended; 0 on
        // the first search excludes nobody, as no session has that process id.
        if (!rs.eof()) {
            const int pid = int(rs.field(0).toInt());
            // The second argument makes PostgreSQL wait up to 10000 milliseconds for the session
            // to be really gone before answering, so its lock request does not linger into the
            // next search.
            c.execute(db::Statement::sql(QStringLiteral("SELECT pg_terminate_backend($1, 10000)")).bind(db::Value::integer(pid)));
            return pid;
        }
        QThread::msleep(20);
    }
    return 0;
}

}  // namespace

// Each test runs against a database of its own, so invoice numbers can be stated outright: the
// first invoice of series FF is FF-1 everywhere.
class tst_CorridaFacturacion : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;

    // Boxes as "title: text", in the order shown, so that one comparison covers their number,
    // order, title and wording.
    QStringList textos() const
    {
        QStringList t;
        for (const auto& b : messages.boxes) t << b.title + QStringLiteral(": ") + b.text;
        return t;
    }

private slots:
    // Qt Test calls this before every data row as well, so a series altered or an order invoiced
    // by one row does not reach the next.
    void init()
    {
        testsupport::freshDatabase();
        fixturasfacturacion::cargarEmpresa();
        testsupport::entrar(QStringLiteral("factura1"));
        messages.clear();
    }

    void theTickedOrdersBecomeConsecutiveInvoicesPrintedInTurn()
    {
        Registro r;
        const auto res = CorridaFacturacion::Ejecutar(pedidos({{"PF", 1}, {"PF", 2}, {"PF", 3}}), entorno(), r.servicios());
        QVERIFY(res.completa);
        QCOMPARE(res.facturas, QStringList({"FF-1", "FF-2", "FF-3"}));
        QCOMPARE(r.pasos, QStringList({"F FF-1", "F FF-2", "F FF-3"}));
        for (int n = 1; n <= 3; ++n) QCOMPARE(estadoPedido(QStringLiteral("PF"), n), QStringLiteral("F"));
        QVERIFY(messages.boxes.isEmpty());
    }

    // The middle order is refused by the database: one box, the others are invoiced, and every order's
    // certificates and purchase orders follow it whatever became of its invoice.
    void aRefusedOrderIsToldOnceAndTheRunGoesOn()
    {
        // The order is moved out of state 'A' directly in the database, so the run finds it on its
        // list but the server refuses it.
        sql(QStringLiteral("UPDATE pedidos_enc SET estado = 'R' WHERE serie = 'PF' AND numero = 2"));
        Registro r;
        auto e = entorno();
        // Both are switched on so the recorder shows the steps that follow each order, including
        // the refused one.
        e.certificados = e.ordenCompra = true;
        const auto res = CorridaFacturacion::Ejecutar(pedidos({{"PF", 1}, {"PF", 2}, {"PF", 3}}), e, r.servicios());
        QVERIFY(res.completa);
        QCOMPARE(textos(), QStringList({"ERROR: EL PEDIDO PF-2 NO ESTA AUTORIZADO PARA FACTURAR"}));
        QCOMPARE(messages.boxes[0].icon, ui::Icon::Information);
        // PF-2 has its C and O steps without an F before them. The refusal uses up no number
        // either: the third order becomes FF-2, leaving no gap in the series.
        QCOMPARE(r.pasos, QStringList({"F FF-1", "C PF-1", "O PF-1", "C PF-2", "O PF-2", "F FF-2", "C PF-3", "O PF-3"}));
        QCOMPARE(facturaDe(QStringLiteral("PF"), 3), QStringLiteral("FF-2"));
    }

    // The permission is asked before any order is handled, so a refusal leaves nothing recorded
    // and the order still authorized.
    void withoutThePermissionNothingIsTouched()
    {
        Registro r;
        const auto res = CorridaFacturacion::Ejecutar(pedidos({{"PF", 1}}), entorno(), r.servicios(false));
        QVERIFY(!res.completa);
        QVERIFY(r.pasos.isEmpty());
        QCOMPARE(estadoPedido(QStringLiteral("PF"), 1), QStringLiteral("A"));
    }

    // Steps before the invoice, in their order: installation 23's cash desk, the manual series, the
    // Honduras check. Each stop leaves the orders after it untouched.
    void theChecksBeforeAnInvoiceStopOrHandTheOrderOn_data()
    {
        // Each row places a special order between PF-1 and PF-2. serieF is a SET clause for series
        // FF, empty for no change; segundo is the number of the middle order in PF, or negative
        // for PM-1; entrega is the kind of hand-over, as int.
        QTest::addColumn<int>("instalacion");
        QTest::addColumn<QString>("caja");
        QTest::addColumn<QString>("pais");
        QTest::addColumn<QString>("serieF");
        QTest::addColumn<int>("segundo");
        QTest::addColumn<int>("entrega");
        QTest::addColumn<QStringList>("avisos");
        QTest::addColumn<QStringList>("hechas");
        using E = CorridaFacturacion::Resultado::Entrega;
        // Without a cash box the run stops at the first order, so there is no invoice and no order
        // handed over.
        QTest::newRow("23 without a cash box") << 23 << "0" << "gt" << "" << 10 << int(E::Ninguna)
                                               << QStringList{"Error: Debe configurar una caja para cobrar en esta estación"} << QStringList{};
        // PF-10 is handed to the desk instead of being invoiced: PF-1 is already FF-1, and PF-2 is
        // not reached. The next row has PF-9 in its place, a credit order, and all three are
        // invoiced.
        QTest::newRow("23, a cash order second") << 23 << "1" << "gt" << "" << 10 << int(E::Caja) << QStringList{} << QStringList{"FF-1"};
        QTest::newRow("23, a credit order second") << 23 << "1" << "gt" << "" << 9 << int(E::Ninguna) << QStringList{}
                                                   << QStringList{"FF-1", "FF-2", "FF-3"};
        // The negative number selects PM-1, whose series is numbered by hand, so the run returns
        // it to the caller after invoicing PF-1.
        QTest::newRow("a series numbered by hand") << 1 << "0" << "gt" << "" << -1 << int(E::Manual) << QStringList{} << QStringList{"FF-1"};
        // A warning is shown before each invoice and does not stop the run. With 8 as the last
        // authorized number and 1 as the next, 8 are left, then 7, then 6 as each invoice takes a
        // number.
        QTest::newRow("Honduras, a warning") << 1 << "0" << "hn" << "hncorrelativofinal = 8" << 9 << int(E::Ninguna)
                                             << QStringList{"Error: QUEDAN 8 FACTURAS AUTORIZADAS EN LA SERIE FF",
                                                            "Error: QUEDAN 7 FACTURAS AUTORIZADAS EN LA SERIE FF",
                                                            "Error: QUEDAN 6 FACTURAS AUTORIZADAS EN LA SERIE FF"}
                                             << QStringList{"FF-1", "FF-2", "FF-3"};
        // The authorization ended yesterday, so the very first order is refused and the run ends
        // there without a hand-over. The country is written in capitals here and in lower case
        // above; the check has to apply to both.
        QTest::newRow("Honduras, a refusal") << 1 << "0" << "HN" << "hnfechafinal = current_date - 1" << 9 << int(E::Ninguna)
                                             << QStringList{"Error: LA AUTORIZACION DE LA SERIE FF VENCIO EL "
                                                            + QDate::currentDate().addDays(-1).toString(QStringLiteral("dd-MM-yyyy"))
                                                            + ", NO PUEDE FACTURAR"}
                                             << QStringList{};
    }

    void theChecksBeforeAnInvoiceStopOrHandTheOrderOn()
    {
        QFETCH(int, instalacion);
        QFETCH(QString, caja);
        QFETCH(QString, pais);
        QFETCH(QString, serieF);
        QFETCH(int, segundo);
        QFETCH(int, entrega);
        QFETCH(QStringList, avisos);
        QFETCH(QStringList, hechas);
        if (!serieF.isEmpty()) sql(QStringLiteral("UPDATE series_facturas SET %1 WHERE serie = 'FF'").arg(serieF));
        auto e = entorno();
        e.instalacion = instalacion;
        e.caja = caja;
        e.pais = pais;
        const Pedido medio = segundo < 0 ? Pedido{QStringLiteral("PM"), 1} : Pedido{QStringLiteral("PF"), segundo};
        Registro r;
        // PF-2 comes last on purpose: its state tells whether a stop at the middle order really
        // kept the run from going on.
        const auto res = CorridaFacturacion::Ejecutar({{QStringLiteral("PF"), 1}, medio, {QStringLiteral("PF"), 2}}, e, r.servicios());
        QCOMPARE(textos(), avisos);
        QCOMPARE(res.facturas, hechas);
        QCOMPARE(int(res.entrega), entrega);
        // A run is complete exactly when all three orders were invoiced; being handed an order
        // counts as incomplete.
        QCOMPARE(res.completa, hechas.size() == 3);
        // On a hand-over the result names the order the caller must continue with, and that order
        // is still authorized because nothing has been done to it.
        if (entrega != int(CorridaFacturacion::Resultado::Entrega::Ninguna)) {
            QCOMPARE(res.pedido.serie, medio.serie);
            QCOMPARE(res.pedido.numero, medio.numero);
            QCOMPARE(estadoPedido(medio.serie, medio.numero), QStringLiteral("A"));
        }
        if (hechas.size() < 3) QCOMPARE(estadoPedido(QStringLiteral("PF"), 2), QStringLiteral("A"));
    }

    // Notices are gathered from the answers of the print step and joined one to a line, in invoice
    // order. FF-1 has none and leaves no blank line, and a run without notices gives an empty
    // text.
    void theClosingNoticeListsTheInvoicesTheirFormsCouldNotHold()
    {
        Registro r;
        r.avisos.insert(QStringLiteral("FF-2"), QStringLiteral("La factura FF-2 tiene 40 lineas y la forma admite 11"));
        r.avisos.insert(QStringLiteral("FF-3"), QStringLiteral("La factura FF-3 tiene 12 lineas y la forma admite 11"));
        const auto res = CorridaFacturacion::Ejecutar(pedidos({{"PF", 1}, {"PF", 2}, {"PF", 3}}), entorno(), r.servicios());
        QCOMPARE(CorridaFacturacion::AvisoFinal(res),
                 QStringLiteral("La factura FF-2 tiene 40 lineas y la forma admite 11\nLa factura FF-3 tiene 12 lineas y la forma admite 11"));
        Registro sinAvisos;
        QCOMPARE(CorridaFacturacion::AvisoFinal(
                     CorridaFacturacion::Ejecutar(pedidos({{"PF", 4}}), entorno(), sinAvisos.servicios())),
                 QString());
    }

    // Every session the program holds ends after the first invoice (a server restart): the run reconnects
    // and invoices the rest.
    void theSessionsEndingAfterTheFirstInvoiceDoesNotStopTheRun()
    {
        // The print step of FF-1 is the moment to cut the sessions: the first invoice is already
        // made and the call for PF-2 has not started.
        Registro r;
        r.alImprimir = [](const QString& f) {
            if (f == QLatin1String("FF-1")) testsupport::terminarSesiones();
        };
        const auto res = CorridaFacturacion::Ejecutar(pedidos({{"PF", 1}, {"PF", 2}, {"PF", 3}}), entorno(), r.servicios());
        // On failure the boxes shown during the run are printed, as they hold the reason it
        // stopped.
        QVERIFY2(res.completa, qPrintable(textos().join(QLatin1Char('\n'))));
        QCOMPARE(res.facturas, QStringList({"FF-1", "FF-2", "FF-3"}));
    }

    // The second order's call loses its session twice (the reconnection too): the run stops with the
    // failure shown, no half invoice is left, and running again invoices the rest, each order once.
    void aLostCallStopsTheRunAndTheNextRunResumes()
    {
        // The thread and the promise live outside the hook because the thread goes on working
        // after the hook has returned to the run.
        std::thread corte;
        std::promise<void> tomado;
        Registro r;
        r.alImprimir = [&corte, &tomado](const QString& f) {
            // Acts on the first invoice alone: the promise can be fulfilled once, and assigning
            // over a thread that is still joinable would end the program.
            if (f != QLatin1String("FF-1")) return;
            // The second order waits on this lock, held by the administrator's session, and loses its
            // session there twice.
            corte = std::thread([&tomado] {
                db::Connection c;
                c.open(testsupport::dueno());
                c.execute(db::Statement::sql(QStringLiteral("BEGIN")));
                c.execute(db::Statement::sql(QStringLiteral("SELECT 1 FROM pedidos_enc WHERE serie = 'PF' AND numero = 2 FOR UPDATE")));
                // Signalled after the row lock is held, not before; the hook waits for this, so
                // the run cannot reach PF-2 while the row is still free.
                tomado.set_value();
                // The first cut hits the original call and the second hits the one made after
                // reconnecting. Passing the first process id makes the second search wait for a
                // different session.
                const int primera = cortarLaQueEspera(0);
                cortarLaQueEspera(primera);
                // The lock is released after both cuts; the second run needs that row again.
                c.execute(db::Statement::sql(QStringLiteral("ROLLBACK")));
                c.close();
            });
            tomado.get_future().wait();
        };
        const auto primera = CorridaFacturacion::Ejecutar(pedidos({{"PF", 1}, {"PF", 2}, {"PF", 3}}), entorno(), r.servicios());
        // Joined before any check, since a failed check returns from the test and destroying a
        // joinable thread ends the program. The condition covers a run that never printed FF-1.
        if (corte.joinable()) corte.join();
        QVERIFY(!primera.completa);
        QCOMPARE(primera.facturas, QStringList({"FF-1"}));
        QCOMPARE(messages.boxes.size(), 1);
        QCOMPARE(messages.boxes[0].title, QStringLiteral("Error"));
        // The interrupted order is still authorized and FF holds one invoice, so neither of the
        // two lost calls left anything stored.
        QCOMPARE(estadoPedido(QStringLiteral("PF"), 2), QStringLiteral("A"));
        QCOMPARE(fixturasfacturacion::cuenta(QStringLiteral("facturas_enc WHERE serie = 'FF'")), 1);

        messages.clear();
        Registro otra;
        // The same three orders are sent again, the finished one included. PF-1 is refused by name
        // with its invoice, and the numbering continues at FF-2 without a gap.
        const auto segunda = CorridaFacturacion::Ejecutar(pedidos({{"PF", 1}, {"PF", 2}, {"PF", 3}}), entorno(), otra.servicios());
        QVERIFY(segunda.completa);
        QCOMPARE(textos(), QStringList({"ERROR: EL PEDIDO PF-1 YA FUE FACTURADO CON LA FACTURA FF-1"}));
        QCOMPARE(segunda.facturas, QStringList({"FF-2", "FF-3"}));
        // The inner query lists the orders that have more than one invoice, so counting its rows
        // must give 0. The alias d is there because PostgreSQL has traditionally required one for
        // a subquery in FROM.
        QCOMPARE(fixturasfacturacion::cuenta(QStringLiteral("(SELECT serie_p, numero_p FROM facturas_enc WHERE serie_p = 'PF' "
                                                            "GROUP BY 1, 2 HAVING count(*) > 1) d")),
                 0);
    }
};

QTEST_MAIN(tst_CorridaFacturacion)
#include "tst_CorridaFacturacion.moc"

// The invoicing window as the clerk uses it: the queue, ticks and the timer, the run over the ticked
// orders, manual numbering, the batch change; against the test database, with recorders where it prints.
#include "base/globales.h"
#include "invoicing/corrida.h"
#include "invoicing/fixturasfacturacion.h"
#include "invoicing/frmmov_facturacion.h"
#include "invoicing/registro.h"
#include "shell/consultahost.h"
#include "shell/registro.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QComboBox>
#include <QTemporaryDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QTreeView>

using namespace consultatest;
using fixturasfacturacion::estadoPedido;
using fixturasfacturacion::facturaDe;
using fixturasfacturacion::sql;

namespace {

// Finds an open window by its object name. Hidden ones are skipped, so a null result means closed
// or never opened, and the tests use it both ways.
QWidget* ventana(const char* nombre)
{
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->objectName() == QLatin1String(nombre) && t->isVisible()) return t;
    return nullptr;
}

// Saves a picture of the widget only when MV_SCREENSHOT_DIR is set; in an ordinary run it does
// nothing and has no effect on the result.
void foto(QWidget* w, const QString& nombre)
{
    if (!qEnvironmentVariableIsSet("MV_SCREENSHOT_DIR")) return;
    w->grab().save(qEnvironmentVariable("MV_SCREENSHOT_DIR") + QLatin1Char('/') + nombre + QStringLiteral(".png"));
}

QStringList columna(QTableWidget* t, int c)
{
    QStringList out;
    for (int f = 0; f < t->rowCount(); ++f) out << t->item(f, c)->text();
    return out;
}

// "PF-1" for each row of the queue.
QStringList todas(QTableWidget* t)
{
    QStringList out;
    for (int f = 0; f < t->rowCount(); ++f) out << t->item(f, 0)->text() + QLatin1Char('-') + t->item(f, 2)->text();
    return out;
}

// The rows of this test's company (the shared test company keeps orders of series PA in the queue too).
QStringList cola(QTableWidget* t)
{
    // Expected lists are compared with this filtered copy. Its positions are not table rows: one
    // PA order above shifts them, so use filaDe to reach a cell.
    QStringList out;
    for (const QString& p : todas(t))
        if (!p.startsWith(QLatin1String("PA-"))) out << p;
    return out;
}

// Searches the unfiltered list, so the index is the real table row. An order that is not in the
// queue gives -1.
int filaDe(QTableWidget* t, const QString& pedido)
{
    return int(todas(t).indexOf(pedido));
}

// Condenses the keys of all invoices and the key and state of all orders into one hash, so that
// equal values before and after show no invoice added and no order changed state. The ORDER BY
// keeps the text stable between calls, and concat takes the null of an empty table as nothing.
QString huella()
{
    return sql(QStringLiteral("SELECT md5(concat((SELECT string_agg(serie || numero, ',' ORDER BY serie, numero) FROM facturas_enc), '|', "
                              "(SELECT string_agg(serie || numero || estado, ',' ORDER BY serie, numero) FROM pedidos_enc)))"));
}

}  // namespace

class tst_frmMov_Facturacion : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;
    QTemporaryDir carpeta;
    // Invoices the run asked to print, as "FF-1", in order. It belongs to the class, so init() has
    // to empty it between tests.
    QStringList impresas;

    // The window as the menu opens it, its run printing to a recorder.
    frmMov_Facturacion* abrir(HostVentana& menu)
    {
        // Goes through the window registry under the menu's key VM3, which works only after
        // initTestCase has called invoicing::Registrar().
        auto* w = qobject_cast<frmMov_Facturacion*>(
            shell::CrearVentana(*shell::ElegirVentana(QStringLiteral("VM3")), shell::ArgumentosVentana{&menu}));
        CorridaFacturacion::Servicios s;
        s.permiso = [] { return true; };
        s.imprimirFactura = [this](const QString& serie, int numero) {
            impresas << serie + QLatin1Char('-') + QString::number(numero);
            // An Impresion left at its defaults reports a print without anything to tell the
            // clerk.
            return CorridaFacturacion::Impresion{};
        };
        // Set before the window is shown, so no run can start with the real printing services.
        w->setServiciosCorrida(s);
        ui::abrirHija(&menu, w, false);
        return w;
    }
    static QTableWidget* lvData(QWidget* w) { return w->findChild<QTableWidget*>(QStringLiteral("lvData")); }
    static QTreeView* lvProductos(QWidget* w) { return w->findChild<QTreeView*>(QStringLiteral("lvProductos")); }
    static QTimer* tTiempo(QWidget* w) { return w->findChild<QTimer*>(QStringLiteral("tTiempo")); }
    static void marcar(QWidget* w, const QString& pedido)
    {
        // The order must be in the queue: for a missing one filaDe gives -1, there is no item at
        // that row and the next line would use a null pointer.
        QTableWidget* t = lvData(w);
        t->item(filaDe(t, pedido), 0)->setCheckState(Qt::Checked);
    }
    static void pulsar(QWidget* w, const char* boton)
    {
        // The click runs its whole handler before returning; the pending closes are then
        // processed, so callers can test at once whether a form has gone.
        w->findChild<QPushButton*>(QLatin1String(boton))->click();
        procesarCierre();
    }

private slots:
    void initTestCase()
    {
        // Points the settings to a temporary file before any window is created, so the
        // workstation's own settings are neither read nor changed.
        Sesion::gRutaIni = carpeta.filePath(QStringLiteral("Vexa.ini"));
        Sesion::gIdInstalacion = 1;
        Sesion::gIdAgencia = QStringLiteral("gt");
        invoicing::Registrar();
    }

    void init()
    {
        // The order matters: the database is recreated, then filled with the test company, and
        // only then can factura1 log in. Each test therefore starts from the same orders, whatever
        // the one before invoiced.
        testsupport::freshDatabase();
        fixturasfacturacion::cargarEmpresa();
        testsupport::entrar(QStringLiteral("factura1"));
        messages.clear();
        impresas.clear();
    }

    // QtTest calls this after a failed check as well, so a window left open by one test is not
    // found by ventana() in the next.
    void cleanup() { cerrarTodo(); }

    void theQueueShowsEachOrderWithItsLinesAndNotes()
    {
        HostVentana menu(QStringLiteral("frmMenu"));
        frmMov_Facturacion* w = abrir(menu);
        QTableWidget* t = lvData(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Facturacion de Pedidos"));
        QStringList encabezados;
        for (int c = 0; c < t->columnCount(); ++c) encabezados << t->horizontalHeaderItem(c)->text();
        QCOMPARE(encabezados, QStringList({"SERIE", "INS", "NUMERO", "FECHA", "CLIENTE", "VENDEDOR", "F/H DE LIBERACION", "FORMA PAGO",
                                           "TIPO DE ENTREGA", "Total", "Fecha Entrega"}));
        // The INS column is hidden but still in the table, so column numbers count it: NUMERO is 2
        // and Total is 9.
        QVERIFY(t->isColumnHidden(1));
        // The first currency is the sales one: the dollar order waits under its own.
        QCOMPARE(cola(t).join(QLatin1Char(',')), QStringLiteral("PF-1,PF-2,PF-3,PF-4,PF-5,PF-6,PF-9,PF-10,PM-1,PM-2"));
        const int seis = filaDe(t, QStringLiteral("PF-6"));
        QCOMPARE(t->item(seis, 9)->text(), QStringLiteral("145.00"));
        QVERIFY(tTiempo(w)->isActive());
        // Milliseconds: the queue refreshes itself every 30 seconds while nothing is ticked.
        QCOMPARE(tTiempo(w)->interval(), 30000);

        // Making a row current is what loads its notes and its product lines; the checks that
        // follow depend on it.
        t->setCurrentCell(seis, 2);
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("lNotas"))->text(), QStringLiteral("ENTREGAR POR LA TARDE, PF-6"));
        QCOMPARE(lvProductos(w)->model()->rowCount(), 2);
        QCOMPARE(lvProductos(w)->model()->index(0, 2).data().toString(), QStringLiteral("DETERGENTE EN POLVO"));
        foto(w, QStringLiteral("frmMov_Facturacion"));

        // A tick stops the refresh; a change of currency reloads and drops the ticks.
        marcar(w, QStringLiteral("PF-1"));
        QVERIFY(!tTiempo(w)->isActive());
        auto* moneda = w->findChild<QComboBox*>(QStringLiteral("cbMoneda"));
        // Matched by its beginning, so the entry may carry more text after the currency code.
        moneda->setCurrentIndex(moneda->findText(QStringLiteral("USD"), Qt::MatchStartsWith));
        QCOMPARE(cola(t), QStringList({"PF-7"}));
        moneda->setCurrentIndex(0);
        // The tick set before the currency changed is gone after coming back, since the rows were
        // loaded anew.
        QCOMPARE(t->item(filaDe(t, QStringLiteral("PF-1")), 0)->checkState(), Qt::Unchecked);
        // Consulting by hand starts the timer that the tick had stopped.
        pulsar(w, "cConsultar");
        QVERIFY(tTiempo(w)->isActive());
    }

    // Three ticked orders: three invoices in turn, printed, the queue reloaded and the timer running
    // again. The timer firing while a print waits (a message box's nested loop) changes nothing.
    void theRunInvoicesTheTickedOrdersAndReloads()
    {
        HostVentana menu(QStringLiteral("frmMenu"));
        frmMov_Facturacion* w = abrir(menu);
        bool marcasIntactas = true;
        CorridaFacturacion::Servicios s;
        s.permiso = [] { return true; };
        // Replaces the recorder set by abrir(). It captures this test's locals by reference, which
        // holds because the run starts and ends inside the pulsar call below.
        s.imprimirFactura = [&](const QString& serie, int numero) {
            impresas << serie + QLatin1Char('-') + QString::number(numero);
            // Shortens the refresh to 1 ms and lets events run for 30 ms, so the timer has time to
            // fire in the middle of a print, as it could while a message box is open.
            tTiempo(w)->start(1);
            QTest::qWait(30);
            // PF-3 is the last of the three, so it must still be ticked during every print; a
            // reload in between would drop its tick. The result is accumulated because the
            // callback runs once for each invoice.
            marcasIntactas = marcasIntactas && lvData(w)->item(filaDe(lvData(w), QStringLiteral("PF-3")), 0)->checkState() == Qt::Checked;
            // Only the second invoice reports a printing problem. FF-3 must still follow it, and
            // the text must appear in exactly one box.
            return CorridaFacturacion::Impresion{numero == 2 ? QStringLiteral("La factura FF-2 tiene 40 lineas y la forma admite 11")
                                                             : QString()};
        };
        w->setServiciosCorrida(s);
        for (const char* p : {"PF-1", "PF-2", "PF-3"}) marcar(w, QLatin1String(p));
        pulsar(w, "cFacturar");
        QVERIFY(marcasIntactas);
        QCOMPARE(impresas, QStringList({"FF-1", "FF-2", "FF-3"}));
        QCOMPARE(messages.boxes.size(), 1);
        QCOMPARE(messages.lastText(), QStringLiteral("La factura FF-2 tiene 40 lineas y la forma admite 11"));
        // PF-1 to PF-3 were invoiced and have left the queue, so PF-4 and PF-5 now head it.
        QCOMPARE(cola(lvData(w)).mid(0, 2), QStringList({"PF-4", "PF-5"}));
        QVERIFY(tTiempo(w)->isActive());
        // start(1) also changed the timer's interval, so it is put back to 30 seconds; otherwise
        // the window would go on reloading every millisecond until it is closed.
        tTiempo(w)->setInterval(30000);
    }

    // An order of a series numbered by hand stops the run and opens the manual form for it; the form
    // refuses a bad number or date before sending anything, sends the digits of "12abc", and closes and
    // reloads the queue whether or not the invoice was made.
    void manualNumbering()
    {
        HostVentana menu(QStringLiteral("frmMenu"));
        frmMov_Facturacion* w = abrir(menu);
        for (const char* p : {"PM-1", "PM-2"}) marcar(w, QLatin1String(p));
        pulsar(w, "cFacturar");
        // The QPointer turns null when the form is destroyed, which is how the checks below tell a
        // form that stayed open from one that closed.
        QPointer<QWidget> m = ventana("frmMov_FacturacionManual");
        QVERIFY(m);
        // The queue window is disabled while the manual form is open, so no second run can be
        // started from it.
        QVERIFY(!w->isEnabled());
        QCOMPARE(m->windowTitle(), QStringLiteral("Facturacion Manual"));
        QCOMPARE(m->findChild<QLabel*>(QStringLiteral("SeriePed"))->text(), QStringLiteral("PM"));
        QCOMPARE(m->findChild<QLabel*>(QStringLiteral("NumeroPed"))->text(), QStringLiteral("1"));
        QVERIFY(impresas.isEmpty());
        foto(m, QStringLiteral("frmMov_FacturacionManual"));

        auto* numero = m->findChild<QLineEdit*>(QStringLiteral("Numero"));
        auto* fecha = m->findChild<QLineEdit*>(QStringLiteral("Fecha"));
        const QString antes = huella();
        // Yesterday is worked out at run time, so the date stays recent whenever the test runs.
        const QString ayer = QDate::currentDate().addDays(-1).toString(QStringLiteral("dd-MM-yyyy"));
        // Each row has one fault. The first two pair a good number with no date and with 31
        // February, which has the right shape but is no day; the rest pair a good date with a
        // number that is empty, zero or without digits.
        const struct {
            const char* numero;
            QString fecha;
            const char* aviso;
        } negados[] = {
            {"12", QString(), "Ingrese una fecha valida"},
            {"12", QStringLiteral("31-02-2026"), "Ingrese una fecha valida"},
            {"", ayer, "Ingrese un numero valildo"},
            {"0", ayer, "Ingrese un numero valildo"},
            {"abc", ayer, "Ingrese un numero valildo"},
        };
        for (const auto& n : negados) {
            messages.clear();
            numero->setText(QLatin1String(n.numero));
            // Emptied on each round so that the date of the row before cannot stay in the field of
            // a row that has none.
            fecha->clear();
            if (!n.fecha.isEmpty()) fecha->setText(n.fecha);
            pulsar(m, "cFacturar");
            QVERIFY(m);
            QCOMPARE(messages.lastText(), QLatin1String(n.aviso));
        }
        // Five refusals left invoices and orders as they were, so the form stopped before the
        // database was changed.
        QCOMPARE(huella(), antes);

        messages.clear();
        // The date is still yesterday's, left by the last refused row. The number is cut to its
        // leading digits, 12, whereas abc alone had none and was refused.
        numero->setText(QStringLiteral("12abc"));
        pulsar(m, "cFacturar");
        QVERIFY(!m);
        QVERIFY(messages.boxes.isEmpty());
        QCOMPARE(facturaDe(QStringLiteral("PM"), 1), QStringLiteral("MN-12"));
        // The invoice made by the manual form did not pass through the run's printing service.
        QVERIFY(impresas.isEmpty());
        QVERIFY(w->isEnabled());
        QVERIFY(!cola(lvData(w)).contains(QStringLiteral("PM-1")));
        // The order after it was not touched, and the timer stays stopped.
        QCOMPARE(estadoPedido(QStringLiteral("PM"), 2), QStringLiteral("A"));
        // PM-2 lost its tick in the reload and has to be ticked again below, yet the timer did not
        // restart as it does after an ordinary run.
        QVERIFY(!tTiempo(w)->isActive());

        // A number already written in the series: the server's words, and the form still closes.
        marcar(w, QStringLiteral("PM-2"));
        pulsar(w, "cFacturar");
        m = ventana("frmMov_FacturacionManual");
        QVERIFY(m);
        // Number 7 is already taken in series MN, so the form's own checks pass and the refusal
        // comes from the server.
        m->findChild<QLineEdit*>(QStringLiteral("Numero"))->setText(QStringLiteral("7"));
        m->findChild<QLineEdit*>(QStringLiteral("Fecha"))->setText(ayer);
        pulsar(m, "cFacturar");
        QVERIFY(!m);
        QCOMPARE(messages.lastTitle(), QStringLiteral("ERROR"));
        QCOMPARE(messages.lastText(), QStringLiteral("LA FACTURA MN-7 YA EXISTE"));
        QCOMPARE(facturaDe(QStringLiteral("PM"), 2), QString());
        // The failed order keeps no invoice and remains in the queue, ready for another try.
        QVERIFY(cola(lvData(w)).contains(QStringLiteral("PM-2")));
    }

    void theBatchChange()
    {
        // Without X01: the shared refusal, and the timer stays stopped.
        testsupport::entrar(QStringLiteral("caja1"));
        {
            // The inner block gives this user a menu and a window of their own; they are closed
            // before factura1 logs in, because the second half opens the same window again.
            HostVentana menu(QStringLiteral("frmMenu"));
            frmMov_Facturacion* w = abrir(menu);
            lvData(w)->setCurrentCell(filaDe(lvData(w), QStringLiteral("PF-10")), 2);
            // F10 on the product list is the key that asks for the batch change of the current
            // order's line.
            QTest::keyClick(lvProductos(w), Qt::Key_F10);
            procesarCierre();
            QCOMPARE(messages.lastText(), QStringLiteral("NO POSEE ACCESO A ESTA OPCION [X01], CONSULTE CON EL ADMINISTRADOR DEL SISTEMA"));
            QVERIFY(!ventana("frmMov_FacturacionAju"));
            QVERIFY(!tTiempo(w)->isActive());
            cerrarTodo();
        }
        testsupport::entrar(QStringLiteral("factura1"));
        HostVentana menu(QStringLiteral("frmMenu"));
        frmMov_Facturacion* w = abrir(menu);

        // One presentation at two prices: the dialog says so and closes.
        messages.clear();
        lvData(w)->setCurrentCell(filaDe(lvData(w), QStringLiteral("PF-9")), 2);
        QTest::keyClick(lvProductos(w), Qt::Key_F10);
        // Leaves time for the dialog to open, give its message and close by itself before the test
        // looks for it.
        QTest::qWait(20);
        procesarCierre();
        QCOMPARE(messages.lastText(), QStringLiteral("ESTE PRODUCTO ESTA CONFORMADO EN EL PEDIDO CON DIFERENTE PRECIO, NO PUEDE MODIFICARSE SU ENTREGA"));
        QVERIFY(!ventana("frmMov_FacturacionAju"));
        // Waits for the queue window to be enabled again, as the dialog's closing may take a few
        // more turns of the event loop.
        QTRY_VERIFY(w->isEnabled());

        // PF-10's first line, 11 of batch 1: more than 11 is refused and the dialog stays; 11 moves it all.
        messages.clear();
        lvData(w)->setCurrentCell(filaDe(lvData(w), QStringLiteral("PF-10")), 2);
        QTest::keyClick(lvProductos(w), Qt::Key_F10);
        QPointer<QWidget> a = ventana("frmMov_FacturacionAju");
        QVERIFY(a);
        QVERIFY(!w->isEnabled());
        QCOMPARE(a->windowTitle(), QStringLiteral("Reasignacion de entregas"));
        QCOMPARE(a->findChild<QLabel*>(QStringLiteral("Cantidad"))->text(), QStringLiteral("11.00"));
        auto* lotes = a->findChild<QTreeView*>(QStringLiteral("lvLotes"));
        // The list of batches may fill after the dialog has appeared, so the row count is polled
        // rather than read once.
        QTRY_COMPARE(lotes->model()->rowCount(), 2);
        lotes->setCurrentIndex(lotes->model()->index(0, 0));
        foto(a, QStringLiteral("frmMov_FacturacionAju"));
        auto* cantidad = a->findChild<QLineEdit*>(QStringLiteral("NCantidad"));
        // 12 is above the 11 of the line and 0 is below any usable quantity; both get the same
        // message and leave the dialog open for another entry.
        for (const char* n : {"12", "0"}) {
            cantidad->setText(QLatin1String(n));
            QTest::keyClick(cantidad, Qt::Key_Return);
            QCOMPARE(messages.lastText(), QStringLiteral("SOLO PUEDE SELECCIONAR UNA CANTIDAD MENOR O IGUAL A LA DEL PEDIDO"));
            QVERIFY(a);
        }
        cantidad->setText(QStringLiteral("11"));
        QTest::keyClick(cantidad, Qt::Key_Return);
        procesarCierre();
        QVERIFY(!a);
        QVERIFY(w->isEnabled());
        // A completed change sets the refresh going again, unlike the refusal for missing X01
        // above, which leaves it stopped.
        QVERIFY(tTiempo(w)->isActive());
        // Reads the line back from the database: warehouse 01, now batch 2, with the full 11. The
        // cast to two decimals fixes the text as 11.00 whatever scale the column has.
        QCOMPARE(sql(QStringLiteral("SELECT idbodega || '/' || idlote || '/' || cantidad::numeric(8,2) FROM pedidos_det "
                                    "WHERE serie = 'PF' AND numero = 10 AND idpresentacion = 1001")),
                 QStringLiteral("01/2/11.00"));
    }
};

// Real widgets are created here, so the test needs a full application object, unlike a test of
// logic alone.
QTEST_MAIN(tst_frmMov_Facturacion)
#include "tst_frmMov_Facturacion.moc"

// The cash desk and its three payment forms as the cashier uses them, against the test database: the
// counter is a stand-in window with the counter's payment-type label, its list and its Limpiar.
#include "base/ini.h"
#include "base/globales.h"
#include "invoicing/fixturasfacturacion.h"
#include "invoicing/frmmov_cobrosdata.h"
#include "invoicing/frmmov_cobros_logica.h"
#include "invoicing/frmmov_cobrosdata_logica.h"
#include "invoicing/frmmov_facturacion.h"
#include "invoicing/registro.h"
#include "printing/impresion.h"
#include "printing/registro.h"
#include "shell/consultahost.h"
#include "shell/registro.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

using namespace consultatest;
using fixturasfacturacion::sql;

// The retail counter as the desk sees it: its payment type in the Tag of `fPago`, its line list and
// the routine that clears it for the next sale.
class Mostrador : public ui::Ventana {
    Q_OBJECT
public:
    explicit Mostrador(int tipoPago)
    {
        setObjectName(QStringLiteral("frmMov_POSRetail"));
        auto* l = new QVBoxLayout(this);
        auto* fPago = new QLabel(QStringLiteral("PAGO"), this);
        fPago->setObjectName(QStringLiteral("fPago"));
        // The tests use 1 for a cash sale and 6 for a card sale.
        ui::setTag(fPago, QString::number(tipoPago));
        lvData = new QTreeWidget(this);
        lvData->setObjectName(QStringLiteral("lvData"));
        auto* otro = new QLineEdit(this);
        l->addWidget(fPago);
        l->addWidget(otro);
        l->addWidget(lvData);
        show();
        // Focus starts away from the list, so finding it on lvData after the desk closes proves
        // that the desk moved it there.
        otro->setFocus();
    }
    // A counter instead of a flag, so the tests can tell no clearing (Esc) from exactly one
    // (invoiced).
    int limpiezas = 0;
    QTreeWidget* lvData = nullptr;

public slots:
    // Being a slot, it can also be called by name through the meta-object.
    void Limpiar() { ++limpiezas; }
};

namespace {

// Finds an open window by object name. Hidden windows are skipped, so null means closed or not
// shown, and the tests use it for both "opened" and "gone".
QWidget* ventana(const char* nombre)
{
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->objectName() == QLatin1String(nombre) && t->isVisible()) return t;
    return nullptr;
}

// Saves a picture only when MV_SCREENSHOT_DIR is set; the result of the test does not depend on
// it.
void foto(QWidget* w, const QString& nombre)
{
    if (!qEnvironmentVariableIsSet("MV_SCREENSHOT_DIR")) return;
    w->grab().save(qEnvironmentVariable("MV_SCREENSHOT_DIR") + QLatin1Char('/') + nombre + QStringLiteral(".png"));
}

// Tries a label first and then a line edit, so callers need not know which kind the window uses.
// The name must belong to one of the two, since the second lookup is dereferenced unchecked.
QString texto(QWidget* w, const char* control)
{
    if (auto* l = w->findChild<QLabel*>(QLatin1String(control))) return l->text();
    return w->findChild<QLineEdit*>(QLatin1String(control))->text();
}

// Types and leaves the field. setText alone does not emit editingFinished, and the forms react to
// that signal: "800" becomes "800.00" and the change is worked out. Tests that want a raw value to
// stay as typed call setText directly.
void escribir(QWidget* w, const char* control, const QString& t)
{
    auto* c = w->findChild<QLineEdit*>(QLatin1String(control));
    c->setText(t);
    emit c->editingFinished();
}

// Clicks and then lets pending closing finish, so the caller can check at once which windows
// remain. Qt ignores click() on a disabled button, so such a press changes nothing.
void pulsar(QWidget* w, const char* boton)
{
    w->findChild<QPushButton*>(QLatin1String(boton))->click();
    procesarCierre();
}

// A function key as the cashier presses it: released on whatever control of the desk has the focus.
void soltar(QWidget* w, Qt::Key k)
{
    // focusWidget is the child that holds or last held the focus inside the window; the window
    // itself takes the key when there is none.
    QWidget* destino = w->focusWidget() ? w->focusWidget() : w;
    // Only the release is sent, with no press, so these tests exercise the desk's handling of key
    // releases.
    QTest::keyRelease(destino, k);
    procesarCierre();
}

// Positions follow the toolbar's order: 0 F9, 1 F10, 2 F11, 3 F12, 4 F8, 5 Esc. The caption check
// in theDeskShowsWhatTheDocumentOwes pins that order; a button inserted in the middle would shift
// the others here.
QAction* boton(QWidget* desk, int i)
{
    return desk->findChild<QToolBar*>(QStringLiteral("Toolbar1"))->actions().at(i);
}

// A counter order POS-n of one line, closed by the counter (authorized): `total` in `moneda`, VAT 12 %.
void pedidoMostrador(int numero, const QString& total = QStringLiteral("100.00"), int tipoPago = 1, const QString& moneda = QStringLiteral("Q"))
{
    // The tax is the total minus the rounded net, so the two parts add up exactly: 100.00 gives
    // 89.29 and 10.71, and 112.00 gives 100.00 and 12.00. The state is 'A', which the tests later
    // read back to see that a refused invoice left the order alone.
    sql(QStringLiteral("INSERT INTO pedidos_enc (serie, numero, fecha, idcliente, tnombre, tnit, tdireccion, idtipopago, dias, idusuario, "
                       "idmoneda, tasa_g, idtipoprecio, pimpuesto, idvendedor, estado, pos, idpos, total, subtotal, iva) "
                       "SELECT 'POS', %1, localtimestamp, '00001', 'COMERCIAL LA ESTRELLA, S.A.', '1234567-8', 'CIUDAD', %3, 0, 'caja1', "
                       "'%4', 1, 'I', 12, '001', 'A', true, 1, %2, round(%2 / 1.12, 2), %2 - round(%2 / 1.12, 2)")
            .arg(numero)
            .arg(total)
            .arg(tipoPago)
            .arg(moneda));
    // One unit priced at the whole total, so the line agrees with the header whatever amount is
    // asked for.
    sql(QStringLiteral("INSERT INTO pedidos_det (serie, numero, idpresentacion, idarticulo, idlote, idbodega, idtipoprecio, pimpuesto, "
                       "idlistaprecios, cantidad, precio_sistema, precio_final, moneda_v, moneda_p, total, idusuario, fecha) "
                       "VALUES ('POS', %1, 1001, 'A001', 1, '01', 'I', 12, 0, 1, %2, %2, '%3', '%3', %2, 'caja1', localtimestamp)")
            .arg(numero)
            .arg(total)
            .arg(moneda));
}

// Writes a cash payment straight into the table, behind the back of an open desk, which sees it
// only when it reads the payments again. It is in Q at rate 1, so the amount paid equals the
// amount credited. Calls add up, and neither a cash box nor an invoice is given.
void pagado(const QString& serie, int numero, const QString& total)
{
    sql(QStringLiteral("INSERT INTO cobros (serie, numero, idtipopago, idmoneda, pago, tasa, total, idusuario, forma) "
                       "VALUES ('%1', %2, 1, 'Q', %3, 1, %3, 'caja1', 'EF')")
            .arg(serie)
            .arg(numero)
            .arg(total));
}

// Count and sum in one string, so a single comparison catches a missing, doubled or wrong payment.
// With no rows coalesce turns the null sum into zero, giving "0 0.00"; card payments of 12 and 100
// give "2 112.00".
QString cobros(int numero, const QString& serie = QStringLiteral("POS"))
{
    return sql(QStringLiteral("SELECT count(*) || ' ' || coalesce(sum(total), 0)::numeric(14,2) FROM cobros WHERE serie = '%1' AND numero = %2")
                   .arg(serie)
                   .arg(numero));
}

}  // namespace

// Exercises the desk from both its entrances, the counter and the queue, and checks screen,
// message boxes and tables together. The database is built once, so what one test stores stays for
// the next. For that reason the window tests work on different orders, and those that share POS-4
// or POS-7 depend on what the earlier one left. Session globals and recorded messages are reset in
// init, while exchange rates and parameters are put back by the tests that change them.
class tst_frmMov_CobrosData : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;
    QTemporaryDir carpeta;
    // What would have been printed, one text per document, filled by the recording functions that
    // stand in for the printer.
    QStringList impresas;

    // Opens the desk over the counter for order POS-numero. The cash box travels as text and ends
    // up in the desk's tag; "1" is one the company has, and tests pass another to provoke a
    // refusal.
    frmMov_CobrosData* desdeMostrador(Mostrador& m, int numero, const QString& caja = QStringLiteral("1"))
    {
        frmMov_CobrosData* w = frmMov_CobrosData::AbrirDesdeMostrador(&m, QStringLiteral("POS"), numero, caja);
        procesarCierre();
        return w;
    }

private slots:
    void initTestCase()
    {
        Sesion::gRutaIni = carpeta.filePath(QStringLiteral("Vexa.ini"));
        invoicing::Registrar();
        // Replaces the desk's print function for the run, so invoicing records "series-number
        // collected" instead of printing. It captures this, so it is valid only while the test
        // object lives.
        frmMov_CobrosData::impresion() = [this](const QString& serie, int numero, const base::Decimal&, const base::Decimal& cobrado,
                                                const base::Decimal&) {
            impresas << serie + QLatin1Char('-') + QString::number(numero) + QLatin1Char(' ') + cobrado.texto();
        };
        testsupport::freshDatabase();
        fixturasfacturacion::cargarEmpresa();
        // Grants menu entry VM4 to the two users the tests enter as; rows already there are left
        // alone.
        sql(QStringLiteral("INSERT INTO usuarios_permisos (idusuario, idmenu) VALUES ('caja1', 'VM4'), ('factura1', 'VM4') ON CONFLICT DO NOTHING"));
        // Dated today: one dollar is 7.5 quetzales. Tests that need another rate update this row.
        sql(QStringLiteral("INSERT INTO tasas_cambio (idmoneda, fecha, tasa) VALUES ('USD', current_date, 7.5)"));
        // Orders with a trait of their own: POS-2 is in dollars, POS-3 is a card sale whose 112.00
        // splits evenly into 100 and 12, and POS-4 has a larger total to pay in parts.
        pedidoMostrador(1);
        pedidoMostrador(2, QStringLiteral("100.00"), 1, QStringLiteral("USD"));
        pedidoMostrador(3, QStringLiteral("112.00"), 6);
        pedidoMostrador(4, QStringLiteral("250.00"));
        // POS-5 to POS-9 are plain cash sales of 100.00 Q, so tests that store payments do not
        // disturb one another.
        for (int n = 5; n <= 9; ++n) pedidoMostrador(n);
    }

    void init()
    {
        // Some tests switch to installation 23 or to agency "hn". Resetting both here, and not at
        // the end of those tests, also covers one that stopped at a failed check.
        Sesion::gIdInstalacion = 1;
        Sesion::gIdAgencia = QStringLiteral("gt");
        testsupport::entrar(QStringLiteral("caja1"));
        messages.clear();
        impresas.clear();
    }

    // Qt Test also runs this after a failed check, so windows left open do not reach the next
    // test, where ventana could find them by name.
    void cleanup() { cerrarTodo(); }

    // The rows fix this order of decisions: a balance of zero or less goes to the invoice whatever
    // the payment type; otherwise installation 23 takes cash, even for a card sale; elsewhere type
    // 6 opens the card form and type 1 the cash form.
    void theFirstStepOfFacturar_data()
    {
        QTest::addColumn<int>("instalacion");
        QTest::addColumn<QString>("fParam");
        QTest::addColumn<QString>("saldo");
        QTest::addColumn<int>("tipoPago");
        // The step is kept as int because Qt Test can store and print it without registering the
        // enum as a metatype.
        QTest::addColumn<int>("paso");
        using P = frmMov_CobrosDataLogica::Paso;
        // One cent is the smallest debt, so this row pins the border between owing and paid.
        QTest::newRow("counter, cash sale owing") << 1 << "POS" << "0.01" << 1 << int(P::Efectivo);
        QTest::newRow("counter, card sale owing") << 1 << "POS" << "10" << 6 << int(P::Tarjeta);
        QTest::newRow("counter, paid") << 1 << "POS" << "0.00" << 6 << int(P::Facturar);
        QTest::newRow("installation 23 owing, card sale: cash") << 23 << "POS" << "10" << 6 << int(P::Efectivo);
        QTest::newRow("installation 23 queue, paid") << 23 << "" << "0" << 0 << int(P::Facturar);
        QTest::newRow("overpaid is paid") << 1 << "POS" << "-5" << 1 << int(P::Facturar);
    }

    // Calls the decision directly, with no window or database. The balance is read from text to
    // stay an exact decimal, and the result is dereferenced, so the rows must hold valid numbers.
    void theFirstStepOfFacturar()
    {
        QFETCH(int, instalacion);
        QFETCH(QString, fParam);
        QFETCH(QString, saldo);
        QFETCH(int, tipoPago);
        QFETCH(int, paso);
        QCOMPARE(int(frmMov_CobrosDataLogica::PrimerPaso({instalacion, fParam}, *base::Decimal::leer(saldo), tipoPago)), paso);
    }

    // In installation 23 cash sends the box from either entrance, while cheque and card send it
    // only from the queue, where fParam is empty. Installation 1 sends none.
    void thePaymentSendsTheWorkstationsCashBoxInInstallation23Only_data()
    {
        QTest::addColumn<int>("forma");
        QTest::addColumn<int>("instalacion");
        QTest::addColumn<QString>("fParam");
        QTest::addColumn<int>("caja");  // -1: none sent
        using F = CobrosLogica::Forma;
        QTest::newRow("cash, counter, 23") << int(F::Efectivo) << 23 << "POS" << 3;
        QTest::newRow("cash, queue, 23") << int(F::Efectivo) << 23 << "" << 3;
        QTest::newRow("cheque, counter, 23") << int(F::Cheque) << 23 << "POS" << -1;
        QTest::newRow("cheque, queue, 23") << int(F::Cheque) << 23 << "" << 3;
        QTest::newRow("card, counter, 23") << int(F::Tarjeta) << 23 << "POS" << -1;
        QTest::newRow("card, queue, 23") << int(F::Tarjeta) << 23 << "" << 3;
        QTest::newRow("cash, installation 1") << int(F::Efectivo) << 1 << "POS" << -1;
    }

    void thePaymentSendsTheWorkstationsCashBoxInInstallation23Only()
    {
        QFETCH(int, forma);
        QFETCH(int, instalacion);
        QFETCH(QString, fParam);
        QFETCH(int, caja);
        // A separate ini file, so box 3 does not become the setting of the windows opened by other
        // tests.
        const QString ini = carpeta.filePath(QStringLiteral("caja.ini"));
        QVERIFY(Funciones::EscribirIni(ini, QStringLiteral("CAJA"), QStringLiteral("CAJA"), QStringLiteral("3")));
        const std::optional<int> enviada = CobrosLogica::CajaDelPago(CobrosLogica::Forma(forma), instalacion, fParam, ini);
        // An absent box becomes -1, which no row uses as a real box, so "none sent" and a wrong
        // number both show up in one comparison.
        QCOMPARE(enviada.value_or(-1), caja);
    }

    void theDeskShowsWhatTheDocumentOwes()
    {
        // Stored before the desk opens, so it must appear in the first load: 250.00 - 40.00 leaves
        // 210.00.
        pagado(QStringLiteral("POS"), 4, QStringLiteral("40.00"));
        Mostrador m(1);
        frmMov_CobrosData* w = desdeMostrador(m, 4);
        QVERIFY(w && w->isVisible());
        // The counter is blocked while the desk is open, so the sale cannot change under it;
        // closing the desk enables it again.
        QVERIFY(!m.isEnabled());
        QCOMPARE(w->windowTitle(), QStringLiteral("Detalle de Cobro"));
        QCOMPARE(w->tag(), QStringLiteral("1"));
        QCOMPARE(texto(w, "fParam"), QStringLiteral("POS"));
        QCOMPARE(texto(w, "FDocumento"), QStringLiteral("F"));
        QCOMPARE(texto(w, "fPago"), QStringLiteral("EFECTIVO"));
        QCOMPARE(ui::tag(w->findChild<QLabel*>(QStringLiteral("fPago"))), QStringLiteral("1"));
        QCOMPARE(texto(w, "Valor"), QStringLiteral("250.00"));
        QCOMPARE(texto(w, "Cobrado"), QStringLiteral("40.00"));
        QCOMPARE(texto(w, "Saldo"), QStringLiteral("210.00"));
        QCOMPARE(texto(w, "Cambio"), QStringLiteral("0.00"));
        QCOMPARE(w->findChild<QStatusBar*>(QStringLiteral("StatusBar1"))->currentMessage(),
                 QStringLiteral("Los pagos registrados quedan en el documento"));
        QStringList captions, tips;
        // Captions and tips are gathered in toolbar order, the order that the positions given to
        // boton rely on.
        for (QAction* a : w->findChild<QToolBar*>(QStringLiteral("Toolbar1"))->actions()) {
            captions << a->text();
            tips << a->toolTip();
        }
        QCOMPARE(captions, (QStringList{"F9", "F10", "F11", "F12", "F8", "ESC"}));
        QCOMPARE(tips, (QStringList{"Limpiar datos de cobro y cobrar denuevo", "Operar pagos en efectivo", "Operar pago con Cheque",
                                    "Operar cobro con Tarjeta de Credito/Debito", "Deposito", "Salir a la seleccion de documento"}));
        QVERIFY(!boton(w, 4)->isEnabled());  // deposit: nothing serves it
        foto(w, QStringLiteral("frmMov_CobrosData"));

        // Overpaid: the change shows and nothing is owed.
        pagado(QStringLiteral("POS"), 4, QStringLiteral("260.00"));
        // The payment was inserted behind the desk, so it has to reload. 40 + 260 = 300 against
        // 250: the balance stops at 0.00 instead of going negative, and the 50.00 over shows as
        // change.
        w->CargarCobro();
        QCOMPARE(texto(w, "Saldo"), QStringLiteral("0.00"));
        QCOMPARE(texto(w, "Cambio"), QStringLiteral("50.00"));

        // F9 deletes the payments: the balance is the total again.
        soltar(w, Qt::Key_F9);
        // Checked in the table as well as on screen, since F9 must remove the stored rows and not
        // just clear the fields.
        QCOMPARE(cobros(4), QStringLiteral("0 0.00"));
        QCOMPARE(texto(w, "Saldo"), QStringLiteral("250.00"));
        QCOMPARE(texto(w, "Cobrado"), QStringLiteral("0.00"));
        // The notice about registered payments goes away together with the payments.
        QVERIFY(w->findChild<QStatusBar*>(QStringLiteral("StatusBar1"))->currentMessage().isEmpty());

        // Esc leaves without an invoice: the counter's sale is as it was, its list has the focus.
        pagado(QStringLiteral("POS"), 4, QStringLiteral("10.00"));
        soltar(w, Qt::Key_Escape);
        QVERIFY(!ventana("frmMov_CobrosData"));
        QVERIFY(m.isEnabled());
        QCOMPARE(m.limpiezas, 0);
        QCOMPARE(m.focusWidget(), m.lvData);
        // Leaving keeps the payment already taken, so the document still has its 10.00 when it is
        // opened again.
        QCOMPARE(cobros(4), QStringLiteral("1 10.00"));
    }

    void theCounterAsksForAFiscalCreditReceiptWhereTheCompanyIssuesThem()
    {
        // A fiscal credit receipt, "C", needs both the company parameter set to S and the counter
        // asking for it; either one missing gives "F".
        const struct {
            const char* ccf;
            bool creditoFiscal;
            const char* documento;
        } casos[] = {{"S", true, "C"}, {"S", false, "F"}, {"N", true, "F"}};
        for (const auto& c : casos) {
            // Deleted first because the previous round left its own value and each round must run
            // with one row.
            sql(QStringLiteral("DELETE FROM parametros WHERE parametro = 'CCF'"));
            sql(QStringLiteral("INSERT INTO parametros (parametro, valor) VALUES ('CCF', '%1')").arg(QLatin1String(c.ccf)));
            Mostrador m(1);
            // Calls the opening function directly because desdeMostrador does not pass the fiscal
            // credit flag. Box 2 is used so the tag check differs from the default.
            frmMov_CobrosData* w = frmMov_CobrosData::AbrirDesdeMostrador(&m, QStringLiteral("POS"), 4, QStringLiteral("2"), c.creditoFiscal);
            QCOMPARE(texto(w, "FDocumento"), QLatin1String(c.documento));
            QCOMPARE(w->tag(), QStringLiteral("2"));
            cerrarTodo();
        }
        // Removes the parameter so later tests run without it.
        sql(QStringLiteral("DELETE FROM parametros WHERE parametro = 'CCF'"));
    }

    void cashInAnotherCurrencyGivesChangeInBoth()
    {
        // POS-2 is in dollars, paid in quetzales at 7.5.
        Mostrador m(1);
        frmMov_CobrosData* w = desdeMostrador(m, 2);
        soltar(w, Qt::Key_F10);
        QWidget* efe = ventana("frmMov_CobrosEfe");
        QVERIFY(efe);
        // The desk is blocked under its payment form, just as the counter is blocked under the
        // desk.
        QVERIFY(!w->isEnabled());
        QCOMPARE(efe->windowTitle(), QStringLiteral("Efectivo"));
        auto* moneda = efe->findChild<QComboBox*>(QStringLiteral("IdMoneda"));
        QCOMPARE(moneda->currentText(), QStringLiteral("QUETZALES"));
        // The list shows the currency's name while its tag carries the code that gets stored.
        QCOMPARE(ui::tag(moneda), QStringLiteral("Q"));
        QCOMPARE(texto(efe, "MonV"), QStringLiteral("USD"));
        QCOMPARE(texto(efe, "MonC"), QStringLiteral("Q"));
        // Fields ending in V are in the document's currency and those ending in C in the
        // payment's: 100.00 dollars at 7.5 are 750.00 quetzales.
        QCOMPARE(texto(efe, "SaldoV"), QStringLiteral("100.00"));
        QCOMPARE(texto(efe, "SaldoC"), QStringLiteral("750.00"));

        // Applied with nothing typed: the form must refuse the zero and store nothing.
        pulsar(efe, "cAplicar");
        QCOMPARE(messages.lastText(), QStringLiteral("EL COBRO NO PUEDE SER CERO"));
        QCOMPARE(messages.lastTitle(), QStringLiteral("ERROR"));
        QCOMPARE(cobros(2), QStringLiteral("0 0.00"));

        // 800 Q / 7.5 = 106.67 dollars received. The balance takes 750 Q, so the change is 50.00
        // Q, or 50 / 7.5 = 6.67 dollars.
        escribir(efe, "CobroC", QStringLiteral("800"));
        QCOMPARE(texto(efe, "CobroC"), QStringLiteral("800.00"));
        QCOMPARE(texto(efe, "CobroV"), QStringLiteral("106.67"));
        QCOMPARE(texto(efe, "CambioC"), QStringLiteral("50.00"));
        QCOMPARE(texto(efe, "CambioV"), QStringLiteral("6.67"));
        foto(efe, QStringLiteral("frmMov_CobrosEfe"));
        messages.clear();
        pulsar(efe, "cAplicar");
        QVERIFY(messages.boxes.isEmpty());
        // What is stored is net of change: 750.00 Q kept, 100.00 dollars credited to the document,
        // and the change in the document's currency. Storing the 800 handed over would overstate
        // the cash box.
        QCOMPARE(sql(QStringLiteral("SELECT idmoneda || ' ' || pago || ' ' || total || ' ' || cambio FROM cobros WHERE serie = 'POS' AND numero = 2")),
                 QStringLiteral("Q 750.00 100.00 6.67"));
        // Nothing owed: the form closed itself and the desk reloaded.
        procesarCierre();
        QVERIFY(!ventana("frmMov_CobrosEfe"));
        QVERIFY(w->isEnabled());
        QCOMPARE(texto(w, "Saldo"), QStringLiteral("0.00"));
        QCOMPARE(texto(w, "Cobrado"), QStringLiteral("100.00"));
    }

    void aPartialCashPaymentIsListedAndLeavesTheRest()
    {
        // A rate of 8 makes the divisions below exact: 60 / 8 = 7.50.
        sql(QStringLiteral("UPDATE tasas_cambio SET tasa = 8 WHERE idmoneda = 'USD' AND fecha = current_date"));
        Mostrador m(1);
        frmMov_CobrosData* w = desdeMostrador(m, 5);
        soltar(w, Qt::Key_F10);
        QWidget* efe = ventana("frmMov_CobrosEfe");
        escribir(efe, "CobroC", QStringLiteral("40"));
        // 40 is less than the 100 owed, so there is no change to give and the form stays open
        // after applying.
        QCOMPARE(texto(efe, "CambioC"), QStringLiteral("0.00"));
        pulsar(efe, "cAplicar");
        // Dollars: the rate from quetzales is below 1 and is listed as its inverse.
        auto* moneda = efe->findChild<QComboBox*>(QStringLiteral("IdMoneda"));
        // Picks the currency and then emits activated, because setting the index from code does
        // not, and the form converts the balance when that signal arrives.
        moneda->setCurrentIndex(moneda->findText(QStringLiteral("DOLARES")));
        emit moneda->activated(moneda->currentIndex());
        QCOMPARE(texto(efe, "MonC"), QStringLiteral("USD"));
        QCOMPARE(texto(efe, "SaldoV"), QStringLiteral("60.00"));
        QCOMPARE(texto(efe, "SaldoC"), QStringLiteral("7.50"));
        escribir(efe, "CobroC", QStringLiteral("5"));
        // 5 dollars at 8 are 40.00 quetzales, which takes the balance from 60 to 20.
        QCOMPARE(texto(efe, "CobroV"), QStringLiteral("40.00"));
        pulsar(efe, "cAplicar");
        auto* lista = efe->findChild<QTreeWidget*>(QStringLiteral("lvData"));
        // Two rows, in the order the payments were made: the 40 quetzales first, the dollars
        // second.
        QCOMPARE(lista->topLevelItemCount(), 2);
        QCOMPARE(lista->topLevelItem(1)->text(1), QStringLiteral("USD"));
        QCOMPARE(lista->topLevelItem(1)->text(2), QStringLiteral("5.00"));
        // The conversion from quetzales is 1 / 8 = 0.125; the list shows the inverse, the rate a
        // cashier would recognise.
        QCOMPARE(lista->topLevelItem(1)->text(3), QStringLiteral("8.00000"));
        QCOMPARE(lista->topLevelItem(1)->text(4), QStringLiteral("40.00"));
        QCOMPARE(texto(efe, "SaldoV"), QStringLiteral("20.00"));
        QVERIFY(efe->isVisible());
        // Esc in the currency list closes the form; the desk reloads what is still owed.
        moneda->setFocus();
        // The key goes to the combo box itself, so this checks that the form closes even when the
        // focus is in the currency list.
        QTest::keyClick(moneda, Qt::Key_Escape);
        procesarCierre();
        QVERIFY(!ventana("frmMov_CobrosEfe"));
        QCOMPARE(texto(w, "Saldo"), QStringLiteral("20.00"));
        // Puts back the rate from initTestCase for the tests that follow.
        sql(QStringLiteral("UPDATE tasas_cambio SET tasa = 7.5 WHERE idmoneda = 'USD' AND fecha = current_date"));
    }

    // The form read a balance of 100 and another desk then takes 30. The 50 typed would still fit
    // in the remaining 70, yet it is refused: a balance that differs from the one shown is enough,
    // so the cashier decides again with the true figure.
    void aPaymentAnotherDeskMadeFirstIsRefusedAndTheTypingStays()
    {
        Mostrador m(1);
        frmMov_CobrosData* w = desdeMostrador(m, 6);
        soltar(w, Qt::Key_F10);
        QWidget* efe = ventana("frmMov_CobrosEfe");
        escribir(efe, "CobroC", QStringLiteral("50"));
        pagado(QStringLiteral("POS"), 6, QStringLiteral("30.00"));  // another desk, meanwhile
        pulsar(efe, "cAplicar");
        QCOMPARE(messages.lastText(), QStringLiteral("EL SALDO DEL DOCUMENTO CAMBIO, VERIFIQUE"));
        QCOMPARE(messages.lastTitle(), QStringLiteral("Error"));
        // Only the other desk's payment is stored.
        QCOMPARE(cobros(6), QStringLiteral("1 30.00"));
        // The typed amount stays while the balance beside it is refreshed to 70.00, so the cashier
        // can simply apply again.
        QCOMPARE(texto(efe, "CobroC"), QStringLiteral("50.00"));
        QCOMPARE(texto(efe, "SaldoC"), QStringLiteral("70.00"));
    }

    // The rows follow the order of the checks: number, zero, above the balance, authorization. The
    // first row fails more than one check and expects only the message about the number, which
    // proves the order. A blank counts as no number, and "0" as no authorization.
    void aChequeIsCheckedInOrder_data()
    {
        QTest::addColumn<QString>("numeroCh");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("autorizacion");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("foco");
        QTest::newRow("no number, nothing else either") << " " << "0" << "" << "DEBE INGRESAR UN NUMERO DE CHEQUE" << "ERROR" << "Numero_Ch";
        QTest::newRow("zero") << "1234" << "0" << "" << "EL VALOR DEL CHEQUE NO PUEDE SER CERO" << "ERROR" << "Valor";
        // One cent over the balance of 100.00; the next row uses exactly 100 and gets past this
        // check.
        QTest::newRow("above the balance") << "1234" << "100.01" << "" << "EL VALOR DEL CHEQUE NO PUEDE SER MAYOR AL SALDO" << "ERROR" << "Valor";
        QTest::newRow("no authorization") << "1234" << "100" << "0" << "La autorización es Obligatoria" << "Error" << "Autorizacion";
    }

    void aChequeIsCheckedInOrder()
    {
        QFETCH(QString, numeroCh);
        QFETCH(QString, valor);
        QFETCH(QString, autorizacion);
        QFETCH(QString, mensaje);
        QFETCH(QString, titulo);
        QFETCH(QString, foco);
        Mostrador m(1);
        frmMov_CobrosData* w = desdeMostrador(m, 7);
        // Opens the form with the toolbar button, while the next test uses F11, so both ways in
        // are covered.
        boton(w, 2)->trigger();
        procesarCierre();
        QWidget* che = ventana("frmMov_CobrosChe");
        QVERIFY(che);
        QCOMPARE(texto(che, "Valor"), QStringLiteral("100.00"));
        che->findChild<QLineEdit*>(QStringLiteral("Numero_Ch"))->setText(numeroCh);
        // Set without editingFinished on purpose: leaving the field at 0 would replace it with the
        // balance, and the zero check would not be reached.
        che->findChild<QLineEdit*>(QStringLiteral("Valor"))->setText(valor);
        che->findChild<QLineEdit*>(QStringLiteral("Autorizacion"))->setText(autorizacion);
        pulsar(che, "cAplicar");
        QCOMPARE(messages.lastText(), mensaje);
        QCOMPARE(messages.lastTitle(), titulo);
        // The focus must land on the field that failed, ready to be corrected.
        QCOMPARE(che->focusWidget()->objectName(), foco);
        // Nothing is stored on a refusal, so each row, and the cheque test after them, starts from
        // the full 100.00 of POS-7.
        QCOMPARE(cobros(7), QStringLiteral("0 0.00"));
    }

    void aChequeInTheBalanceIsStoredWithItsBank()
    {
        Mostrador m(1);
        frmMov_CobrosData* w = desdeMostrador(m, 7);
        soltar(w, Qt::Key_F11);
        QWidget* che = ventana("frmMov_CobrosChe");
        QCOMPARE(che->windowTitle(), QStringLiteral("Cheque"));
        auto* banco = che->findChild<QComboBox*>(QStringLiteral("cbBanco"));
        QCOMPARE(banco->currentText(), QStringLiteral("BANCO DE DESARROLLO RURAL"));
        // This form shows the balance with five decimals, unlike the two of the cash form.
        QCOMPARE(texto(che, "SaldoC"), QStringLiteral("100.00000"));
        // Left at 0, the amount becomes the balance in the payment currency.
        escribir(che, "Valor", QStringLiteral("0"));
        QCOMPARE(texto(che, "Valor"), QStringLiteral("100.00"));
        escribir(che, "Valor", QStringLiteral("60"));
        // The leading zeros must survive, since the check below expects the number in the table
        // exactly as typed.
        che->findChild<QLineEdit*>(QStringLiteral("Numero_Ch"))->setText(QStringLiteral("000123"));
        che->findChild<QLineEdit*>(QStringLiteral("Autorizacion"))->setText(QStringLiteral("987"));
        foto(che, QStringLiteral("frmMov_CobrosChe"));
        pulsar(che, "cAplicar");
        // Prints the text of the unexpected box if there is one, so a failure says what the form
        // complained about.
        QVERIFY2(messages.boxes.isEmpty(), qPrintable(messages.lastText()));
        QCOMPARE(sql(QStringLiteral("SELECT banco || ' ' || numero_ch || ' ' || total || ' ' || autorizacion FROM cobros WHERE serie = 'POS' AND numero = 7")),
                 QStringLiteral("BANCO DE DESARROLLO RURAL 000123 60.00 987"));
        auto* lista = che->findChild<QTreeWidget*>(QStringLiteral("lvData"));
        QCOMPARE(lista->topLevelItemCount(), 1);
        QCOMPARE(lista->topLevelItem(0)->text(2), QStringLiteral("000123"));
        // After applying, the form proposes what is still owed: 100 - 60 = 40.00.
        QCOMPARE(texto(che, "Valor"), QStringLiteral("40.00"));
        // A balance remains, so the form does not close by itself; closing it by hand must still
        // make the desk reload.
        che->close();
        procesarCierre();
        QCOMPARE(texto(w, "Saldo"), QStringLiteral("40.00"));
        QVERIFY(w->isEnabled());
    }

    void aCardPaymentSplitsTheTaxAndIsChecked()
    {
        Mostrador m(6);
        frmMov_CobrosData* w = desdeMostrador(m, 3);
        // The card button is on because the counter's tag says 6;
        // facturarOpensThePaymentFormTheSaleAsksFor shows it off for type 1.
        QVERIFY(boton(w, 3)->isEnabled());
        soltar(w, Qt::Key_F12);
        QWidget* tc = ventana("frmMov_CobrosTC");
        QVERIFY(tc);
        QCOMPARE(tc->windowTitle(), QStringLiteral("Cobro con Tarjeta de Credito"));
        QVERIFY(tc->findChild<QLabel*>(QStringLiteral("lblAviso"))->text().startsWith(QStringLiteral("ES RESPONSABILIDAD DEL CAJERO")));
        QCOMPARE(texto(tc, "saldo"), QStringLiteral("112.00"));
        QCOMPARE(texto(tc, "Valor"), QStringLiteral("112.00"));
        QCOMPARE(texto(tc, "lblBruto"), QStringLiteral("112.00"));
        // The amount is split at 12 %: 112.00 / 1.12 = 100.00 net, and the remaining 12.00 is tax.
        QCOMPARE(texto(tc, "lblNeto"), QStringLiteral("100.00"));
        QCOMPARE(texto(tc, "lblImpuesto"), QStringLiteral("12.00"));
        foto(tc, QStringLiteral("frmMov_CobrosTC"));

        // Each case has a single fault, so the message and the focused field show which check
        // caught it. 112.01 is one cent above the balance.
        const struct {
            const char* valor;
            const char* autorizacion;
            const char* mensaje;
            const char* foco;
        } casos[] = {
            {"112.01", "55", "No puede cobrar mas del saldo actual en esta forma de pago", "Valor"},
            {"0", "55", "EL COBRO NO PUEDE SER CERO", "Valor"},
            {"12", "0", "El numero de autorizacion es obligatorio", "TCAutorizacion"},
        };
        for (const auto& c : casos) {
            tc->findChild<QLineEdit*>(QStringLiteral("Valor"))->setText(QLatin1String(c.valor));
            tc->findChild<QLineEdit*>(QStringLiteral("TCAutorizacion"))->setText(QLatin1String(c.autorizacion));
            pulsar(tc, "cAplicar");
            QCOMPARE(messages.lastText(), QLatin1String(c.mensaje));
            QCOMPARE(messages.lastTitle(), QStringLiteral("Error"));
            QCOMPARE(tc->focusWidget()->objectName(), QLatin1String(c.foco));
        }
        // None of the refusals stored a payment, so the balance is still 112.00 for the part that
        // follows.
        QCOMPARE(cobros(3), QStringLiteral("0 0.00"));

        // Drops the boxes of the refused cases, so the check after applying sees only new ones.
        messages.clear();
        tc->findChild<QLineEdit*>(QStringLiteral("Valor"))->setText(QStringLiteral("12"));
        tc->findChild<QLineEdit*>(QStringLiteral("TCAutorizacion"))->setText(QStringLiteral("4455"));
        pulsar(tc, "cAplicar");
        QVERIFY(messages.boxes.isEmpty());
        // The authorization is emptied after each payment, so the next one cannot reuse it by
        // accident.
        QCOMPARE(texto(tc, "TCAutorizacion"), QString());
        QCOMPARE(texto(tc, "saldo"), QStringLiteral("100.00"));
        auto* lista = tc->findChild<QTreeWidget*>(QStringLiteral("lvData"));
        QCOMPARE(lista->topLevelItemCount(), 1);
        QCOMPARE(lista->topLevelItem(0)->text(1), QString());  // no card number is ever asked for
        QCOMPARE(lista->topLevelItem(0)->text(2), QStringLiteral("12.00"));
        // Only the authorization is typed: the form has already proposed the remaining 100.00, and
        // paying it brings the balance to zero, which closes the form.
        tc->findChild<QLineEdit*>(QStringLiteral("TCAutorizacion"))->setText(QStringLiteral("4456"));
        pulsar(tc, "cAplicar");
        procesarCierre();
        QVERIFY(!ventana("frmMov_CobrosTC"));
        QCOMPARE(cobros(3), QStringLiteral("2 112.00"));
        QCOMPARE(texto(w, "Saldo"), QStringLiteral("0.00"));
        // Both payments must be stored as 'TC' with a null card number.
        QCOMPARE(sql(QStringLiteral("SELECT count(*) FROM cobros WHERE serie = 'POS' AND numero = 3 AND tcnumero IS NULL AND forma = 'TC'")),
                 QStringLiteral("2"));
    }

    // The blocks share POS-8 and pay nothing, so it is still owing every time. Each has its own
    // scope, so one counter is destroyed before the next is created.
    void facturarOpensThePaymentFormTheSaleAsksFor()
    {
        {
            Mostrador m(6);
            frmMov_CobrosData* w = desdeMostrador(m, 8);
            pulsar(w, "cFacturar");
            QVERIFY(ventana("frmMov_CobrosTC"));
            QVERIFY(!ventana("frmMov_CobrosEfe"));
            cerrarTodo();
        }
        {
            Mostrador m(1);
            frmMov_CobrosData* w = desdeMostrador(m, 8);
            // A cash sale turns the card button off.
            QVERIFY(!boton(w, 3)->isEnabled());
            pulsar(w, "cFacturar");
            QVERIFY(ventana("frmMov_CobrosEfe"));
            QVERIFY(!ventana("frmMov_CobrosTC"));
            // Closed without paying, to return to a desk that still owes before the key is tried.
            ventana("frmMov_CobrosEfe")->close();
            procesarCierre();
            // The key opens the card form even with its button off.
            soltar(w, Qt::Key_F12);
            QVERIFY(ventana("frmMov_CobrosTC"));
            cerrarTodo();
        }
        {
            // In installation 23 the card button is on even for a cash sale. init sets the
            // installation back to 1 for the next test.
            Sesion::gIdInstalacion = 23;
            Mostrador m(1);
            frmMov_CobrosData* w = desdeMostrador(m, 8);
            QVERIFY(boton(w, 3)->isEnabled());
        }
        QCOMPARE(cobros(8), QStringLiteral("0 0.00"));
    }

    void theChecksStopBeforeTheInvoice()
    {
        // The number of invoices before the attempts; comparing it at the end catches an invoice
        // created along with a refusal.
        const QString antes = sql(QStringLiteral("SELECT count(*) FROM facturas_enc"));
        {
            // Paid when the desk loaded, the payment gone before FACTURAR.
            pagado(QStringLiteral("POS"), 9, QStringLiteral("100.00"));
            Mostrador m(1);
            frmMov_CobrosData* w = desdeMostrador(m, 9);
            // The desk still shows a balance of zero, so FACTURAR goes on to invoice instead of
            // opening a payment form. The refusal therefore has to come from reading the payments
            // again.
            sql(QStringLiteral("DELETE FROM cobros WHERE serie = 'POS' AND numero = 9"));
            pulsar(w, "cFacturar");
            QCOMPARE(messages.lastText(), QStringLiteral("EL DOCUMENTO TIENE SALDO PENDIENTE"));
            QCOMPARE(messages.lastTitle(), QStringLiteral("Error"));
            QVERIFY(ventana("frmMov_CobrosData"));
            cerrarTodo();
        }
        // Paid again, so the blocks below get past the balance check and reach the one on the cash
        // box.
        pagado(QStringLiteral("POS"), 9, QStringLiteral("100.00"));
        {
            // A cash box this company does not have, in Guatemala.
            messages.clear();
            Mostrador m(1);
            frmMov_CobrosData* w = desdeMostrador(m, 9, QStringLiteral("7"));
            pulsar(w, "cFacturar");
            QCOMPARE(messages.lastText(), QStringLiteral("LA CAJA 7 NO EXISTE O ESTA INACTIVA"));
            // Exactly one box: the early check must stop the process, without a second refusal
            // from the invoice.
            QCOMPARE(messages.boxes.size(), 1);
            // The button has to be usable again after a refusal, so the cashier can retry without
            // reopening the desk.
            QVERIFY(w->findChild<QPushButton*>(QStringLiteral("cFacturar"))->isEnabled());
            cerrarTodo();
        }
        {
            // Outside Guatemala the box is not checked first: the invoice refuses it, FACTURAR comes back.
            Sesion::gIdAgencia = QStringLiteral("hn");
            messages.clear();
            Mostrador m(1);
            frmMov_CobrosData* w = desdeMostrador(m, 9, QStringLiteral("7"));
            pulsar(w, "cFacturar");
            QCOMPARE(messages.boxes.size(), 1);
            QCOMPARE(messages.lastText(), QStringLiteral("LA CAJA 7 NO EXISTE O ESTA INACTIVA"));
            QCOMPARE(messages.lastTitle(), QStringLiteral("Error"));
            QVERIFY(w->findChild<QPushButton*>(QStringLiteral("cFacturar"))->isEnabled());
            // The desk must not consider itself invoiced after a refusal.
            QVERIFY(!w->Facturado);
            QVERIFY(ventana("frmMov_CobrosData"));
        }
        QCOMPARE(sql(QStringLiteral("SELECT count(*) FROM facturas_enc")), antes);
        // The order is still 'A', as pedidoMostrador created it, so it can be invoiced later.
        QCOMPARE(fixturasfacturacion::estadoPedido(QStringLiteral("POS"), 9), QStringLiteral("A"));
        QVERIFY(impresas.isEmpty());
    }

    void aPaidCounterSaleIsInvoicedPrintedAndTheCounterCleared()
    {
        pagado(QStringLiteral("POS"), 1, QStringLiteral("100.00"));
        Mostrador m(1);
        frmMov_CobrosData* w = desdeMostrador(m, 1);
        // Becomes null when the desk is deleted. After FACTURAR the plain pointer may dangle, so
        // only this one is used to see that the desk is gone.
        QPointer<frmMov_CobrosData> desk(w);
        pulsar(w, "cFacturar");
        const QString factura = fixturasfacturacion::facturaDe(QStringLiteral("POS"), 1);
        QVERIFY(factura.startsWith(QStringLiteral("TK-")));
        // One entry means printed once, with the invoice number and the amount collected as the
        // recording function writes them.
        QCOMPARE(impresas, QStringList{factura + QStringLiteral(" 100.00")});
        QVERIFY(!desk);
        // Cleared exactly once; a second call could wipe a sale the cashier had already started.
        QCOMPARE(m.limpiezas, 1);
        QVERIFY(m.isEnabled());
        QCOMPARE(m.focusWidget(), m.lvData);
        // A counter sale leaves no cash receipt document, unlike the order from the queue in the
        // next test.
        QCOMPARE(sql(QStringLiteral("SELECT count(*) FROM recibos_caja_documentos WHERE serie = 'POS' AND numero = 1")), QStringLiteral("0"));
        // pagado gave the payment neither box nor invoice, so both must come from invoicing. With
        // no payment tied to an invoice string_agg returns null, and the comparison fails.
        QCOMPARE(sql(QStringLiteral("SELECT string_agg(DISTINCT idcaja::text, ',') FROM cobros WHERE serie = 'POS' AND numero = 1 AND serie_f IS NOT NULL")),
                 QStringLiteral("1"));
    }

    void anOrderOfTheQueueIsPaidAndInvoicedFromInstallation23()
    {
        // Must precede opening the windows; init had just set installation 1 and entered as caja1.
        Sesion::gIdInstalacion = 23;
        testsupport::entrar(QStringLiteral("factura1"));
        // The desk's own print dispatch this time, down to the print-after-sale call of the series' format.
        const frmMov_CobrosData::Impresion grabadora = frmMov_CobrosData::impresion();
        // With no replacement function the desk takes its own print path, which ends in the format
        // registered next. The recording function is kept in grabadora and put back at the end.
        frmMov_CobrosData::impresion() = nullptr;
        // Records value, collected and change too, so the check covers the amounts the desk hands
        // to the print format.
        Impresion::RegistrarFormato(Impresion::kPostVenta, [this](const Impresion::Llamada& l) {
            impresas << l.serie + QLatin1Char('-') + QString::number(l.numero) + QLatin1Char(' ') + l.valor.texto() + QLatin1Char(' ')
                            + l.cobrado.texto() + QLatin1Char(' ') + l.cambio.texto();
        });
        // From the queue no counter supplies a cash box, so it comes from the workstation's ini
        // file; the desk's tag must then be 1.
        QVERIFY(Funciones::EscribirIni(Sesion::gRutaIni, QStringLiteral("Caja"), QStringLiteral("Caja"), QStringLiteral("1")));
        auto* cola = qobject_cast<frmMov_Facturacion*>(shell::CrearVentana(QStringLiteral("frmMov_Facturacion"), shell::ArgumentosVentana{}));
        // The cast gives null if the name creates another class or nothing, and the test stops
        // here before using it.
        QVERIFY(cola);
        cola->show();
        auto* lista = cola->findChild<QTableWidget*>(QStringLiteral("lvData"));
        // Stays at -1 when PF-10 is not listed, so the check below fails before the row is used.
        // The series is in column 0 and the number in column 2.
        int fila = -1;
        for (int f = 0; f < lista->rowCount(); ++f)
            if (lista->item(f, 0)->text() == QLatin1String("PF") && lista->item(f, 2)->text() == QLatin1String("10")) fila = f;
        QVERIFY(fila >= 0);
        lista->item(fila, 0)->setCheckState(Qt::Checked);
        pulsar(cola, "cFacturar");

        auto* w = qobject_cast<frmMov_CobrosData*>(ventana("frmMov_CobrosData"));
        QVERIFY(w);
        QVERIFY(!cola->isEnabled());
        QCOMPARE(w->tag(), QStringLiteral("1"));
        // An empty fParam marks a desk opened from the queue, where the counter passes "POS".
        QCOMPARE(texto(w, "fParam"), QString());
        // Formatted with thousands separators and two decimals, as the desk shows amounts; the
        // printed text further down is compared with the plain total instead.
        const QString total = sql(QStringLiteral("SELECT to_char(total, 'FM999,990.00') FROM pedidos_enc WHERE serie = 'PF' AND numero = 10"));
        QCOMPARE(texto(w, "Saldo"), total);
        // Owing: FACTURAR opens the cash form, which sends the workstation's cash box.
        pulsar(w, "cFacturar");
        QWidget* efe = ventana("frmMov_CobrosEfe");
        QVERIFY(efe);
        escribir(efe, "CobroC", total);
        pulsar(efe, "cAplicar");
        procesarCierre();
        QVERIFY(!ventana("frmMov_CobrosEfe"));
        // The box from the ini file reached the payment, as the rule for cash in installation 23
        // requires.
        QCOMPARE(sql(QStringLiteral("SELECT idcaja FROM cobros WHERE serie = 'PF' AND numero = 10")), QStringLiteral("1"));
        QCOMPARE(texto(w, "Saldo"), QStringLiteral("0.00"));

        // The same button does the second step now: with nothing owed it invoices instead of
        // opening a payment form.
        pulsar(w, "cFacturar");
        QVERIFY2(messages.boxes.isEmpty(), qPrintable(messages.lastText()));
        const QString factura = fixturasfacturacion::facturaDe(QStringLiteral("PF"), 10);
        QVERIFY(factura.startsWith(QStringLiteral("FF-")));
        const QString importe = sql(QStringLiteral("SELECT total FROM pedidos_enc WHERE serie = 'PF' AND numero = 10"));
        // Value and collected are the same total and the change is 0.00, since the exact amount
        // was paid.
        QCOMPARE(impresas, QStringList{factura + QLatin1Char(' ') + importe + QLatin1Char(' ') + importe + QStringLiteral(" 0.00")});
        // An order from the queue does get a cash receipt document, tied to the invoice just
        // issued.
        QCOMPARE(sql(QStringLiteral("SELECT cctran || ' ' || serie_f || '-' || numero_f FROM recibos_caja_documentos WHERE serie = 'PF' AND numero = 10")),
                 QStringLiteral("RCA ") + factura);
        QVERIFY(!ventana("frmMov_CobrosData"));
        // The queue is usable again once the desk has closed.
        QVERIFY(cola->isEnabled());
        // The queue was read again: the invoiced order left it.
        for (int f = 0; f < lista->rowCount(); ++f)
            QVERIFY(!(lista->item(f, 0)->text() == QLatin1String("PF") && lista->item(f, 2)->text() == QLatin1String("10")));
        cola->close();
        // Removes the cash box setting, so it does not outlive this test.
        QFile::remove(Sesion::gRutaIni);
        printing::RegistrarDisenos();
        // Puts the recording function back, so later invoicing would again be recorded and not go
        // through the desk's own print path.
        frmMov_CobrosData::impresion() = grabadora;
    }
};

// Supplies main with a QApplication for the widgets. The moc include must follow the classes,
// since both Q_OBJECT classes are defined in this source file.
QTEST_MAIN(tst_frmMov_CobrosData)
#include "tst_frmMov_CobrosData.moc"

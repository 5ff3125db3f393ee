/*
 * Drives the counter window by clicks and keys against a real test database and a simulated
 * certifier, and judges the outcome by recorded messages, open windows, the boxes on screen and
 * the rows of pedidos_enc and clientes. The database is prepared once for the whole run; before
 * each test the settings, held orders, simulator and recorders are reset and a new counter is
 * opened into m. Settings have to be stored before the counter opens, so a test that changes them
 * closes everything and opens it again. After a click or key that opens, closes or reloads a
 * window, procesar() runs before the checks.
 */
#include "apoyo_pos.h"
#include "base/globales.h"
#include "edocs/simuladorfel.h"
#include "invoicing/frmmov_cobrosdata.h"
#include "invoicing/registro.h"
#include "platform/clientehttp.h"
#include "pos/frmmov_posretail_cierre.h"
#include "pos/registro.h"
#include "pos_fixture.h"
#include "support/messagerecorder.h"
#include "ui/combos.h"
#include "ui/ventana.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>

using namespace postest;
using namespace frmMov_POSRetailCierre;

namespace {

// Inserts the setting or overwrites it, so it works whether or not an earlier test left the row.
// The two-argument arg() fills both places of %2 in one pass; the value goes into the SQL as plain
// text, so it must hold no quote.
QString parametro(const char* nombre, const QString& valor)
{
    return QStringLiteral("INSERT INTO parametros (parametro, valor) VALUES ('%1', '%2') ON CONFLICT (parametro) DO UPDATE SET valor = '%2'")
        .arg(QLatin1String(nombre), valor);
}

// Turns the first columns of a grid into one text per row, such as "POS|12|NAME|PARA RECOGER"; a
// cell without an item counts as empty, so the number of separators stays fixed.
QStringList filas(QTableWidget* g, int columnas)
{
    QStringList out;
    for (int r = 0; r < g->rowCount(); ++r) {
        QStringList celdas;
        for (int c = 0; c < columnas; ++c) celdas << (g->item(r, c) ? g->item(r, c)->text() : QString());
        out << celdas.join(QLatin1Char('|'));
    }
    return out;
}

}  // namespace

// The retail counter's close on this workstation (terminal 1), as ventas1 sells: the customer checks
// in their order, "Facturar" to the cash desk and back, "Guardar para Recogen", the price-approval
// answer, the receptor's NIT at the certifier simulator, and F9's held orders taken over.
class tst_frmMov_POSRetailCierre : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;
    // Becomes null by itself when the counter is destroyed, and is set again by each
    // abrirMostrador().
    QPointer<frmMov_POSRetail> m;
    // Filled by the print hook set in initTestCase with entries such as "TK-5", in place of real
    // printing.
    QStringList impresas;

    QWidget* c(const char* nombre) { return control<QWidget>(m, nombre); }
    void poner(const char* nombre, const QString& texto) { control(m, nombre)->setText(texto); }

    // Looks the type up by its code, not by its position in the list. QComboBox emits activated
    // only for a user's choice, so after setCurrentIndex the signal is sent by hand to run the
    // window's handler. QFAIL leaves just this helper: the test is marked failed but its caller
    // goes on.
    void tipoDocumento(const QString& codigo)
    {
        auto* combo = control<QComboBox>(m, "FEIdTipoDocumento");
        for (int i = 0; i < combo->count(); ++i)
            if (Funciones::CodigoCombo(combo, i) == codigo) {
                combo->setCurrentIndex(i);
                emit combo->activated(i);
                return;
            }
        QFAIL("no such document type");
    }

    // A customer typed in full, new.
    void llenarCliente()
    {
        // Every value here passes the customer checks without FEL or CCF, so a test can spoil a
        // single box and know which check answers. The new-customer box is ticked before the texts
        // are put in, so they are the last thing written.
        control<QTabWidget>(m, "TabMain")->setCurrentIndex(1);
        control<QCheckBox>(m, "chkNuevo")->setChecked(true);
        poner("tNombre", QStringLiteral("FERRETERIA LA LLAVE"));
        poner("tDireccion", QStringLiteral("4A AVENIDA 5-10 ZONA 1"));
        poner("tNit", QStringLiteral("CF"));
        poner("tTelefono", QStringLiteral("2222-3333"));
        poner("tEmail", QStringLiteral("compras@llave.test"));
    }

    // Gives the order's state and its kind of close as one text, with "-" for a null close. The
    // tests meet "P|-" in entry, "A|F" handed to the cash desk, "F|F" invoiced, "P|G" kept for
    // pick-up and "E|-" waiting for a price approval.
    QString estadoPedido(int numero)
    {
        return testsupport::sql(QStringLiteral("SELECT estado || '|' || coalesce(cierre_pos, '-') FROM pedidos_enc WHERE serie = 'POS' AND numero = %1")
                                    .arg(numero));
    }

    // The tests compare this count before and after a step, never with a fixed number, because
    // customers saved by earlier tests stay in the database.
    QString clientesNuevos() { return testsupport::sql(QStringLiteral("SELECT count(*) FROM clientes WHERE pos AND tcliente > 2")); }

private slots:
    void initTestCase()
    {
        // The empty database comes first, as the fixture data and the inserts below are written
        // into it.
        testsupport::freshDatabase();
        postest::arreglar();
        enlazarEquipo();
        // Gives ventas1 the invoice series TK, the one the printed invoice is expected to carry.
        testsupport::sql(QStringLiteral("INSERT INTO series_facturas_usuarios (serie, idusuario) VALUES ('TK', 'ventas1') ON CONFLICT DO NOTHING"));
        testsupport::sql(QStringLiteral("INSERT INTO parametros (parametro, valor) VALUES ('FelReceptores', '%1'), ('FelServicios', '%1'), "
                                        "('FelUsuario1', 'EMISOR_PRUEBA'), ('FelPassword1', 'prueba-llave-certificador-0001')")
                             .arg(simuladorfel::base()));
        // Short limits, so that the time-out row of theCertifierStopsTheClose ends soon.
        www::setTiemposHttp({2000, 3000});
        pos::Registrar();
        invoicing::Registrar();
        // Replaces the invoice print by a note in impresas; the amounts are ignored.
        frmMov_CobrosData::impresion() = [this](const QString& serie, int numero, const base::Decimal&, const base::Decimal&,
                                                const base::Decimal&) { impresas << serie + QLatin1Char('-') + QString::number(numero); };
    }

    void init()
    {
        testsupport::entrar(QStringLiteral("ventas1"));
        // Removed before the counter opens, so every test starts without FEL and CCF whatever the
        // previous one stored.
        testsupport::sql(QStringLiteral("DELETE FROM parametros WHERE parametro IN ('CCF', 'FEDocumentos', 'FEL')"));
        // Orders left open by earlier tests would show up in the F9 list, whose rows are compared
        // exactly. Invoiced orders keep their state.
        testsupport::sql(QStringLiteral("UPDATE pedidos_enc SET estado = 'X' WHERE pos AND estado <> 'F'"));
        // Reset before the credentials are given, so that they belong to the state the test runs
        // with. They have to match the FEL user and key stored in initTestCase.
        simuladorfel::reiniciar();
        simuladorfel::credenciales({{QStringLiteral("usuario"), QStringLiteral("EMISOR_PRUEBA")},
                                    {QStringLiteral("llave"), QStringLiteral("prueba-llave-certificador-0001")}});
        messages.clear();
        impresas.clear();
        m = abrirMostrador();
        QVERIFY(m);
        // Opening must raise no message; tests that expect exactly one box count from zero.
        QVERIFY(messages.boxes.isEmpty());
    }

    // Qt Test calls this after a failed test as well, so a window left open does not reach the
    // next one.
    void cleanup() { cerrarTodo(); }

    void theCustomerChecksInTheirOrder_data()
    {
        // One box is spoiled per row. "tipo" and "nit" in campo are not control names but cases
        // handled apart in the test body.
        QTest::addColumn<QString>("ajustes");  // "" / "FEL" (FEDocumentos and FEL) / "CCF"
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("foco");
        QTest::newRow("no customer") << "" << "tCliente" << "0" << kClienteInvalido << "ERROR" << "tCliente";
        // Seven characters typed but five once trimmed: the blanks around a name do not count
        // towards its length.
        QTest::newRow("name of 5") << "" << "tNombre" << " ABCDE " << kNombre << "ERROR" << "tNombre";
        QTest::newRow("address of 5") << "" << "tDireccion" << "ZONA1" << kDireccion << "Error" << "tDireccion";
        QTest::newRow("bad e-mail") << "" << "tEmail" << "compras@" << kEmail << "Error" << "tEmail";
        QTest::newRow("FEL: no document type") << "FEL" << "tipo" << "" << kTipoDocumento << "Error" << "FEIdTipoDocumento";
        // Long enough with its nine characters, so it is the dash that gets it refused; the next
        // row has digits only and fails on length.
        QTest::newRow("FEL: CUI with a dash") << "FEL" << "FENumeroDocumento" << "1234-5678" << kDocumentoNumerico << "Error" << "FENumeroDocumento";
        QTest::newRow("FEL: CUI of 3") << "FEL" << "FENumeroDocumento" << "123" << kDocumentoNumerico << "Error" << "FENumeroDocumento";
        QTest::newRow("FEL: NIT of 3") << "FEL" << "nit" << "123" << kDocumentoNit << "Error" << "FENumeroDocumento";
        QTest::newRow("CCF: short number") << "CCF" << "FENumeroDocumento" << "123" << kDocumentoCcf << "Error" << "FENumeroDocumento";
        QTest::newRow("CCF: no municipality") << "CCF" << "PostalCode" << "" << kMunicipio << "Error" << "PostalCode";
    }

    // Each check stops at its message, the cursor on its box, nothing sent and every box as typed.
    void theCustomerChecksInTheirOrder()
    {
        QFETCH(QString, ajustes);
        QFETCH(QString, campo);
        QFETCH(QString, valor);
        QFETCH(QString, mensaje);
        QFETCH(QString, titulo);
        QFETCH(QString, foco);
        // FEDocumentos and FEL are switched on together, CCF alone. The counter opened by init()
        // came up without them, hence the reopening.
        if (!ajustes.isEmpty()) {
            if (ajustes == QLatin1String("FEL")) {
                testsupport::sql(parametro("FEDocumentos", QStringLiteral("S")));
                testsupport::sql(parametro("FEL", QStringLiteral("S")));
            } else {
                testsupport::sql(parametro("CCF", QStringLiteral("S")));
            }
            cerrarTodo();
            m = abrirMostrador();
        }
        // QApplication::focusWidget() is null while no window of the program is active, so the
        // focus check below needs the counter shown and activated.
        m->show();
        m->activateWindow();
        llenarCliente();
        // A complete document first, with 13 digits and a municipality, so that the one value
        // changed next is the only thing wrong.
        if (!ajustes.isEmpty()) {
            tipoDocumento(QStringLiteral("CUI"));
            poner("FENumeroDocumento", QStringLiteral("1234567890101"));
            poner("PostalCode", QStringLiteral("0614"));
        }
        if (campo == QLatin1String("tipo")) {
            // Clears the code kept in the combo's tag and leaves the shown entry as it is, which
            // the close must treat as no type chosen.
            ui::setTag(c("FEIdTipoDocumento"), QString());
        } else if (campo == QLatin1String("nit")) {
            // The type changes before the number is put in, so that "123" is judged by the NIT
            // rule and not by the CUI rule.
            tipoDocumento(QStringLiteral("NIT"));
            poner("FENumeroDocumento", valor);
        } else if (campo == QLatin1String("tCliente")) {
            // A code of 0 is tested for an existing customer, so the new-customer tick has to go
            // first.
            control<QCheckBox>(m, "chkNuevo")->setChecked(false);
            poner("tCliente", valor);
        } else {
            poner(campo.toLatin1().constData(), valor);
        }
        const QString antes = clientesNuevos();
        // Taken after the row's bad value is in place and compared after the click: the refusal
        // must neither trim, clear nor correct a box.
        QStringList tecleado;
        for (const char* n : {"tCliente", "tNombre", "tDireccion", "tNit", "tTelefono", "tEmail", "FENumeroDocumento", "PostalCode"})
            tecleado << control(m, n)->text();
        // Nothing was scanned, yet the customer's message is the one expected, so these checks
        // come before the refusal of an order without lines.
        control<QPushButton>(m, "cImprimir")->click();
        procesar();
        QCOMPARE(messages.boxes.size(), 1);
        QCOMPARE(messages.lastText(), mensaje);
        QCOMPARE(messages.lastTitle(), titulo);
        QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), foco);
        QVERIFY(control<QPushButton>(m, "cImprimir")->isEnabled());
        // The same count means the check stopped the close before the customer was saved.
        QCOMPARE(clientesNuevos(), antes);
        QStringList despues;
        for (const char* n : {"tCliente", "tNombre", "tDireccion", "tNit", "tTelefono", "tEmail", "FENumeroDocumento", "PostalCode"})
            despues << control(m, n)->text();
        QCOMPARE(despues, tecleado);
        QCOMPARE(estadoPedido(m->numero()), QStringLiteral("P|-"));
    }

    // The edges that pass: a name and an address of 6, no e-mail, "cf" as NIT with FEL documents.
    void theEdgesThatPass()
    {
        // The first flag is CCF, as the last checks here show by setting it alone; the other two
        // turn on the FEL rules.
        const Ajustes fel{false, true, true};
        Cliente cl;
        cl.codigo = QStringLiteral("12");
        cl.nombre = QStringLiteral(" ABCDEF ");
        cl.direccion = QStringLiteral("CIUDAD");
        cl.idTipoDocumento = QStringLiteral("NIT");
        cl.numeroDocumento = QStringLiteral("cf");
        // An empty result means the customer passes. The name has eight characters but six once
        // trimmed, and the e-mail was never set.
        QVERIFY(!RevisarCliente(cl, fel));
        // "cf" passes as a whole word only; a lone "C" is a NIT that is too short.
        cl.numeroDocumento = QStringLiteral("C");
        QCOMPARE(RevisarCliente(cl, fel)->mensaje, kDocumentoNit);
        cl.idTipoDocumento = QStringLiteral("CUI");
        // Four digits are the least accepted for a CUI: "1234" passes here where "123" is refused
        // in the data rows.
        cl.numeroDocumento = QStringLiteral("1234");
        QVERIFY(!RevisarCliente(cl, fel));
        // With CCF a consumer invoice still needs its document and municipality.
        cl.postalCode = QStringLiteral("0614");
        QVERIFY(!RevisarCliente(cl, Ajustes{true, false, false}));
        cl.postalCode.clear();
        QCOMPARE(RevisarCliente(cl, Ajustes{true, false, false})->mensaje, kMunicipio);
    }

    // "Facturar": the customer saved, the sale closed, the cash desk opened with the terminal's cash box,
    // the order and "POS"; the counter waits disabled. Paid and invoiced there, the counter starts anew.
    void facturarHandsTheSaleToTheCashDesk()
    {
        escanear(m, QStringLiteral("1001000001X"));
        llenarCliente();
        // Kept now, because the counter shows another number once the sale is invoiced.
        const int numero = m->numero();
        const QString cliente = control(m, "tCliente")->text();
        foto(m, QStringLiteral("mostrador_facturacion"));
        control<QPushButton>(m, "cImprimir")->click();
        procesar();
        QVERIFY2(messages.boxes.isEmpty(), qPrintable(messages.lastText()));
        // The cast gives null for a window of another class, which the next check catches; the
        // typed pointer is needed later for CargarCobro and Facturar.
        auto* caja = qobject_cast<frmMov_CobrosData*>(ventana(QStringLiteral("frmMov_CobrosData")));
        QVERIFY(caja);
        QCOMPARE(caja->tag(), QStringLiteral("1"));
        QCOMPARE(control<QLabel>(caja, "Serie")->text(), QStringLiteral("POS"));
        QCOMPARE(control<QLabel>(caja, "Numero")->text(), QString::number(numero));
        QCOMPARE(control<QLabel>(caja, "fParam")->text(), QStringLiteral("POS"));
        QCOMPARE(control<QLabel>(caja, "FDocumento")->text(), QStringLiteral("F"));
        QVERIFY(!m->isEnabled());
        QCOMPARE(estadoPedido(numero), QStringLiteral("A|F"));
        // The customer's id is "M" and the counter's number padded to six digits: number 15
        // becomes M000015.
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT idcliente || '|' || nombre FROM clientes WHERE tcliente = %1").arg(cliente)),
                 QStringLiteral("M%1|FERRETERIA LA LLAVE").arg(cliente.toInt(), 6, 10, QLatin1Char('0')));

        // Closed without an invoice: the same sale back on the counter, in entry again.
        caja->close();
        procesar();
        QVERIFY(m->isEnabled());
        QCOMPARE(m->numero(), numero);
        QCOMPARE(estadoPedido(numero), QStringLiteral("P|-"));

        // Handed over again, paid and invoiced: the counter shows a new sale.
        control<QCheckBox>(m, "chkNuevo")->setChecked(false);
        poner("tCliente", cliente);
        control<QPushButton>(m, "cImprimir")->click();
        procesar();
        QVERIFY2(messages.boxes.isEmpty(), qPrintable(messages.lastText()));
        caja = qobject_cast<frmMov_CobrosData*>(ventana(QStringLiteral("frmMov_CobrosData")));
        QVERIFY(caja);
        // Pays the order in full by writing the payment straight to the table, with the order's
        // own total as amount.
        testsupport::sql(QStringLiteral("INSERT INTO cobros (serie, numero, idtipopago, idmoneda, pago, tasa, total, idusuario, forma) "
                                        "SELECT 'POS', %1, 1, 'Q', total, 1, total, 'ventas1', 'EF' FROM pedidos_enc WHERE serie = 'POS' AND numero = %1")
                             .arg(numero));
        // The payment went in behind the window's back, so the desk has to load it before it can
        // invoice.
        caja->CargarCobro();
        caja->Facturar();
        procesar();
        QVERIFY2(messages.boxes.isEmpty(), qPrintable(messages.lastText()));
        QVERIFY(!ventana(QStringLiteral("frmMov_CobrosData")));
        QCOMPARE(impresas.size(), 1);
        // Only the series is compared; the invoice number depends on what the database has handed
        // out before.
        QVERIFY(impresas[0].startsWith(QStringLiteral("TK-")));
        QCOMPARE(estadoPedido(numero), QStringLiteral("F|F"));
        QVERIFY(m->isEnabled());
        // A new number, no lines and no customer name show that the counter moved on by itself
        // after the invoice.
        QVERIFY(m->numero() != numero);
        QCOMPARE(lineas(m), QStringList());
        QCOMPARE(control(m, "tNombre")->text(), QString());
    }

    // With CCF and a fiscal-credit voucher the desk is told "C"; the cash box is checked first.
    void aFiscalCreditVoucherGoesAsC()
    {
        testsupport::sql(parametro("CCF", QStringLiteral("S")));
        cerrarTodo();
        m = abrirMostrador();
        escanear(m, QStringLiteral("1001000001X"));
        llenarCliente();
        tipoDocumento(QStringLiteral("NIT"));
        poner("FENumeroDocumento", QStringLiteral("06141234567890"));
        poner("PostalCode", QStringLiteral("0614"));
        // click() also emits clicked, which setChecked() would not, so the window reacts as to a
        // cashier's choice.
        control<QRadioButton>(m, "opCCF")->click();
        // With its cash box inactive the close must stop early: the order stays "P|-" and no desk
        // opens.
        testsupport::sql(QStringLiteral("UPDATE cajas SET estado = 'I' WHERE idcaja = 1"));
        control<QPushButton>(m, "cImprimir")->click();
        procesar();
        QCOMPARE(messages.lastText(), QStringLiteral("LA CAJA 1 NO EXISTE O ESTA INACTIVA"));
        QCOMPARE(estadoPedido(m->numero()), QStringLiteral("P|-"));
        QVERIFY(!ventana(QStringLiteral("frmMov_CobrosData")));
        // Put back for the second attempt here and for later tests, as the cajas table is shared
        // by the whole run.
        testsupport::sql(QStringLiteral("UPDATE cajas SET estado = 'A' WHERE idcaja = 1"));
        messages.clear();
        control<QPushButton>(m, "cImprimir")->click();
        procesar();
        QVERIFY2(messages.boxes.isEmpty(), qPrintable(messages.lastText()));
        auto* caja = ventana(QStringLiteral("frmMov_CobrosData"));
        QVERIFY(caja);
        QCOMPARE(control<QLabel>(caja, "FDocumento")->text(), QStringLiteral("C"));
    }

    // An order without lines is refused before its close is sent; the customer is saved by then.
    void anEmptySaleIsNotClosed()
    {
        llenarCliente();
        const QString antes = clientesNuevos();
        // Goes through "Guardar para Recogen"; the refusal has to appear on this button too, not
        // just on "Facturar".
        control<QPushButton>(m, "cGrabar")->click();
        procesar();
        QCOMPARE(messages.lastText(), kSinArticulos);
        QCOMPARE(messages.lastTitle(), QStringLiteral("ERROR"));
        // Exactly one customer more although the close was refused: the save is not undone.
        QCOMPARE(clientesNuevos().toInt(), antes.toInt() + 1);
        QCOMPARE(estadoPedido(m->numero()), QStringLiteral("P|-"));
    }

    void theCertifierStopsTheClose_data()
    {
        // An empty fallo means the simulator works but does not know the NIT. The others name a
        // fault: an HTTP 500 and a silent certifier count as no communication, while an unreadable
        // answer gives the same text as a refused NIT.
        QTest::addColumn<QString>("fallo");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("refused") << "" << "Nit Invalido o Erroneo";
        QTest::newRow("no answer") << "error500" << "No se logro comunicacion con el ente emisor.";
        QTest::newRow("time-out") << "espera" << "No se logro comunicacion con el ente emisor.";
        QTest::newRow("garbage") << "basura" << "Nit Invalido o Erroneo";
    }

    // The receptor's NIT refused or unanswered: the sale stays open, "Facturar" enabled; the cashier's
    // second try saves the same customer again (one row) and closes once.
    void theCertifierStopsTheClose()
    {
        QFETCH(QString, fallo);
        QFETCH(QString, mensaje);
        testsupport::sql(parametro("FEDocumentos", QStringLiteral("S")));
        testsupport::sql(parametro("FEL", QStringLiteral("S")));
        cerrarTodo();
        m = abrirMostrador();
        escanear(m, QStringLiteral("1001000001X"));
        llenarCliente();
        // The NIT box is hidden under FEL documents: the document carries the NIT.
        poner("tNit", QString());
        tipoDocumento(QStringLiteral("NIT"));
        // Typed with a dash while the simulator is given 1234567K: the dash is left out of the
        // query but stays in the box and in the stored order.
        poner("FENumeroDocumento", QStringLiteral("1234567-K"));
        // In the fault rows the NIT is made known first, so the fault alone can stop the close.
        // The fault lasts two requests, one for "Guardar para Recogen" and one for "Facturar"
        // below.
        if (!fallo.isEmpty()) {
            simuladorfel::control(QStringLiteral("nombre"), {{QStringLiteral("nit"), QStringLiteral("1234567K")},
                                                            {QStringLiteral("nombre"), QStringLiteral("FERRETERIA LA LLAVE")}});
            simuladorfel::fallo(QStringLiteral("receptor"), fallo, 2);
        }
        const int antes = clientesNuevos().toInt();
        control<QPushButton>(m, "cGrabar")->click();
        procesar();
        QCOMPARE(messages.lastText(), mensaje);
        QCOMPARE(estadoPedido(m->numero()), QStringLiteral("P|-"));
        // No customer row after a refusal, so the NIT is checked before the customer is saved.
        QCOMPARE(clientesNuevos().toInt(), antes);
        messages.clear();
        control<QPushButton>(m, "cImprimir")->click();
        procesar();
        QVERIFY(control<QPushButton>(m, "cImprimir")->isEnabled());
        QVERIFY(!ventana(QStringLiteral("frmMov_CobrosData")));
        QCOMPARE(estadoPedido(m->numero()), QStringLiteral("P|-"));
        QCOMPARE(control(m, "FENumeroDocumento")->text(), QStringLiteral("1234567-K"));

        // In the refused row this is the first time the NIT is known; in the others the two faults
        // are used up by now and the same data is given again.
        simuladorfel::control(QStringLiteral("nombre"), {{QStringLiteral("nit"), QStringLiteral("1234567K")},
                                                        {QStringLiteral("nombre"), QStringLiteral("FERRETERIA LA LLAVE")}});
        messages.clear();
        const int numero = m->numero();
        control<QPushButton>(m, "cImprimir")->click();
        procesar();
        QVERIFY2(messages.boxes.isEmpty(), qPrintable(messages.lastText()));
        QVERIFY(ventana(QStringLiteral("frmMov_CobrosData")));
        QCOMPARE(estadoPedido(numero), QStringLiteral("A|F"));
        // Three attempts, one customer: just the attempt that got past the certifier added a row.
        QCOMPARE(clientesNuevos().toInt(), antes + 1);
        // The tNit box was empty, so the third value shows that the order takes its NIT from the
        // document number.
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT feidtipodocumento || '|' || fenumerodocumento || '|' || tnit FROM pedidos_enc "
                                                 "WHERE serie = 'POS' AND numero = %1").arg(numero)),
                 QStringLiteral("NIT|1234567-K|1234567-K"));
    }

    // "Guardar para Recogen" keeps the sale and shows a new one; F9 lists it with its lines, and Enter
    // takes it over with its customer and lines under a new lock code.
    void aSaleKeptForPickUpIsOpenedAgainWithF9()
    {
        escanear(m, QStringLiteral("1001000001X"));
        escanear(m, QStringLiteral("1001000002X"));
        QTest::keyClick(control(m, "Barra"), Qt::Key_F7);
        llenarCliente();
        const int guardado = m->numero();
        const QString cliente = control(m, "tCliente")->text();
        control<QPushButton>(m, "cGrabar")->click();
        procesar();
        QVERIFY2(messages.boxes.isEmpty(), qPrintable(messages.lastText()));
        QCOMPARE(estadoPedido(guardado), QStringLiteral("P|G"));
        // The kept order leaves the counter at once; the checks that follow look at the new, empty
        // sale.
        QVERIFY(m->numero() != guardado);
        QCOMPARE(control(m, "tNombre")->text(), QString());
        QCOMPARE(lineas(m), QStringList());
        m->reactivar();
        // The lock code of the new sale, against which the one received on taking the kept order
        // over is compared.
        const QString lockAntes = m->lockCode();

        QTest::keyClick(control(m, "Barra"), Qt::Key_F9);
        procesar();
        QWidget* w = ventana(QStringLiteral("frmMov_POSRetailAbrirPedido"));
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Abrir Pedido"));
        QVERIFY(!m->isEnabled());
        auto* pe = control<QTableWidget>(w, "vsPE");
        auto* pd = control<QTableWidget>(w, "vsPD");
        // A single row: the counter's own new sale is also in state P but must not be offered.
        QCOMPARE(filas(pe, 4), QStringList{QStringLiteral("POS|%1|FERRETERIA LA LLAVE|PARA RECOGER").arg(guardado)});
        QCOMPARE(pe->horizontalHeaderItem(1)->text(), QStringLiteral("Número"));
        // Two scans of the same presentation stay two lines of quantity 1; they are not merged.
        QCOMPARE(filas(pd, 5), (QStringList{"1001|A001|DETERGENTE EN POLVO|BOLSA 1 KG|1", "1001|A001|DETERGENTE EN POLVO|BOLSA 1 KG|1"}));
        foto(w, QStringLiteral("mostrador_abrir_pedido"));
        // Enter acts on the grid that has the focus, here the list of orders with its row current.
        pe->setFocus();
        QTest::keyClick(pe, Qt::Key_Return);
        procesar();
        QVERIFY(!ventana(QStringLiteral("frmMov_POSRetailAbrirPedido")));
        QVERIFY(m->isEnabled());
        QCOMPARE(m->numero(), guardado);
        QVERIFY(m->lockCode() != lockAntes);
        QCOMPARE(m->lockCode().size(), 14);
        QCOMPARE(control(m, "tCliente")->text(), cliente);
        QCOMPARE(control(m, "tNombre")->text(), QStringLiteral("FERRETERIA LA LLAVE"));
        QCOMPARE(control(m, "tEmail")->text(), QStringLiteral("compras@llave.test"));
        QCOMPARE(control<QLabel>(m, "fPago")->text(), QStringLiteral("EFECTIVO"));
        QCOMPARE(control(m, "Vendedor")->text().isEmpty(), false);
        QCOMPARE(lineas(m).size(), 2);
        // The order's row and the counter must hold the same lock code, as the server refuses an
        // order locked under another one.
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT lockcode FROM pedidos_enc WHERE serie = 'POS' AND numero = %1").arg(guardado)), m->lockCode());
        // Lines change under the new code.
        QTest::keyClick(control(m, "Barra"), Qt::Key_F7);
        // Type 6 in the order's row shows that F7 reached the order taken over and not the sale
        // that was on the counter before.
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT idtipopago FROM pedidos_enc WHERE serie = 'POS' AND numero = %1").arg(guardado)),
                 QStringLiteral("6"));
    }

    // A price under its minimum: "V" shows its message with OK only, the counter starts anew, and F9
    // then lists the order waiting for its approval; taken over, it comes back with its customer and lines.
    void aPriceApprovalClearsTheCounterAndF9FindsTheOrder()
    {
        escanear(m, QStringLiteral("1001000001X"));
        llenarCliente();
        const int numero = m->numero();
        // Written straight to the table, as the counter would refuse such a price on entry. The
        // line has quantity 1, so price and total are both 1.
        testsupport::sql(QStringLiteral("UPDATE pedidos_det SET precio_final = 1, total = 1 WHERE serie = 'POS' AND numero = %1").arg(numero));
        control<QPushButton>(m, "cImprimir")->click();
        procesar();
        QCOMPARE(messages.boxes.size(), 1);
        QCOMPARE(messages.lastText(), kAutorizacion);
        QCOMPARE(messages.boxes.last().buttons, ui::Buttons::Ok);
        QVERIFY(!ventana(QStringLiteral("frmMov_CobrosData")));
        QVERIFY(m->numero() != numero);
        QCOMPARE(control(m, "tNombre")->text(), QString());
        // Waiting for approval is not a close, so the kind of close stays null.
        QCOMPARE(estadoPedido(numero), QStringLiteral("E|-"));

        QTest::keyClick(control(m, "Barra"), Qt::Key_F9);
        procesar();
        QWidget* w = ventana(QStringLiteral("frmMov_POSRetailAbrirPedido"));
        QVERIFY(w);
        auto* pe = control<QTableWidget>(w, "vsPE");
        QCOMPARE(filas(pe, 4), QStringList{QStringLiteral("POS|%1|FERRETERIA LA LLAVE|PENDIENTE DE AUTORIZACION DE PRECIOS").arg(numero)});
        // A double-click on the first row is the other way to take an order over, besides the
        // Enter used in the pick-up test.
        emit pe->cellDoubleClicked(0, 0);
        procesar();
        QVERIFY(!ventana(QStringLiteral("frmMov_POSRetailAbrirPedido")));
        QCOMPARE(m->numero(), numero);
        QCOMPARE(control(m, "tNombre")->text(), QStringLiteral("FERRETERIA LA LLAVE"));
        // Quantity, price and total all read 1.00: the order returns with the lowered price, not
        // the list price.
        QCOMPARE(lineas(m), QStringList{QStringLiteral("A001|1.00|1.00|1.00")});
    }

    // A take-over refused by the server: its text with the error icon, the counter on its own sale and code.
    void aRefusedTakeOverKeepsTheCountersSale()
    {
        escanear(m, QStringLiteral("1001000001X"));
        const int numero = m->numero();
        const QString lock = m->lockCode();
        const int ajeno = 90001;
        // An order of the same user but with another lock code, as if open on a second
        // workstation.
        testsupport::sql(QStringLiteral("INSERT INTO pedidos_enc (serie, numero, idtipopago, idusuario, idmoneda, pos, estado, lockcode) "
                                        "VALUES ('POS', %1, 1, 'ventas1', 'Q', true, 'P', 'OTROEQUIPO0001')").arg(ajeno));
        // Called directly with the number, without passing through the F9 list.
        m->AbrirPedido(ajeno);
        QCOMPARE(messages.lastText(), QStringLiteral("EL PEDIDO POS-%1 ESTA SIENDO MODIFICADO EN OTRO EQUIPO").arg(ajeno));
        QCOMPARE(messages.lastTitle(), QStringLiteral("ERROR"));
        QCOMPARE(messages.boxes.last().icon, ui::Icon::Critical);
        // Number, lock code and line are all unchanged, so the refusal is known before anything on
        // the counter is replaced.
        QCOMPARE(m->numero(), numero);
        QCOMPARE(m->lockCode(), lock);
        QCOMPARE(lineas(m).size(), 1);
    }

    // F9 on a series without held orders: empty lists, Enter and a double-click do nothing, Esc closes.
    void noHeldOrders()
    {
        QTest::keyClick(control(m, "Barra"), Qt::Key_F9);
        procesar();
        QWidget* w = ventana(QStringLiteral("frmMov_POSRetailAbrirPedido"));
        QVERIFY(w);
        auto* pe = control<QTableWidget>(w, "vsPE");
        // The counter's own sale is in entry at this moment and still does not count as a held
        // order.
        QCOMPARE(pe->rowCount(), 0);
        QCOMPARE(control<QTableWidget>(w, "vsPD")->rowCount(), 0);
        const int numero = m->numero();
        // With no row to take, Enter must leave the window open; it is still found after the
        // events have run.
        QTest::keyClick(pe, Qt::Key_Return);
        procesar();
        QVERIFY(ventana(QStringLiteral("frmMov_POSRetailAbrirPedido")));
        QTest::keyClick(pe, Qt::Key_Escape);
        procesar();
        QVERIFY(!ventana(QStringLiteral("frmMov_POSRetailAbrirPedido")));
        QVERIFY(m->isEnabled());
        QCOMPARE(m->numero(), numero);
    }
};

// The counter and its windows are widgets, so a full QApplication is needed.
QTEST_MAIN(tst_frmMov_POSRetailCierre)
#include "tst_frmMov_POSRetailCierre.moc"

/*
 * Drives the real counter window with key presses and compares what its controls show with the
 * rows of pedidos_enc and pedidos_det. The database is built once and shared by the tests, so each
 * one starts by resetting the parameters and the line limit, and then opens its own counter. A
 * test that needs other settings closes that counter, writes the settings and opens a new one.
 * Questions and input boxes are answered by the recorder, whose answers must be queued before the
 * key that raises them.
 */
#include "apoyo_pos.h"
#include "base/globales.h"
#include "pos/frmmov_posretail_logica.h"
#include "pos/registro.h"
#include "pos_fixture.h"
#include "support/messagerecorder.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QTabWidget>

using namespace postest;
using namespace frmMov_POSRetailLogica;

// The retail counter on this workstation, bound to terminal 1, as ventas1 sells: scanned lines, the
// quantity for the next scan, line changes, the payment type, the customer block and El Salvador's
// amounts, each checked against the sale the database holds.
class tst_frmMov_POSRetail : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;
    // A QPointer becomes null when the window is destroyed, so a closed counter does not leave a
    // dangling pointer here. Tests that reopen the counter assign the new one to it.
    QPointer<frmMov_POSRetail> m;

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        postest::arreglar();
        enlazarEquipo();
        // A presentation whose counter barcode is the one printed on the sample: 1234004567X.
        testsupport::sql(QStringLiteral("INSERT INTO presentaciones (idpresentacion, idarticulo, presentacion, costo) VALUES (1234, 'A006', 'PAQUETE 4 UNIDADES', 10)"));
        // The barcode is read from its end: one closing character, six digits for the batch, and
        // what is left in front for the presentation. In 1234004567X that gives batch 004567,
        // which is 4567, and presentation 1234, so both rows must carry these numbers.
        testsupport::sql(QStringLiteral("INSERT INTO lotes (idlote, idpresentacion, numero_lote) VALUES (4567, 1234, 'L1234-X')"));
        testsupport::sql(QStringLiteral("INSERT INTO existencias VALUES ('01', 1234, 4567, 10, 0)"));
        // This 22.50 is the price that aScanAddsItsLine expects on the scanned line.
        testsupport::sql(QStringLiteral("INSERT INTO listas_precios_det (idlistaprecios, idpresentacion, idzona, precio, estado) VALUES (0, 1234, 0, 22.50, 'A')"));
        pos::Registrar();
    }

    void init()
    {
        testsupport::entrar(QStringLiteral("ventas1"));
        // Other tests insert these parameters and lower the line limit in the same database. Both
        // are put back before the counter opens, so that the order of the tests does not matter.
        testsupport::sql(QStringLiteral("DELETE FROM parametros WHERE parametro IN ('CCF', 'FEDocumentos', 'FEL')"));
        testsupport::sql(QStringLiteral("UPDATE series_pedidos SET lineas = 999 WHERE serie = 'POS'"));
        messages.clear();
        m = abrirMostrador();
        QVERIFY(m);
        // The counter must open without a message; otherwise a later check of the last text could
        // be reading one left from the opening.
        QVERIFY(messages.boxes.isEmpty());
    }

    void cleanup() { cerrarTodo(); }

    // A new sale: the terminal's series and number, the seller, card payment, the hint, and the sale
    // registered on the server by the first activation.
    void theCounterStartsASale()
    {
        QCOMPARE(m->windowTitle(), QStringLiteral("Punto de Venta (RETAIL P.O.S.)"));
        QCOMPARE(control(m, "Serie")->text(), QStringLiteral("POS"));
        QVERIFY(m->numero() > 0);
        QCOMPARE(control(m, "IdVendedor")->text(), QStringLiteral("001"));
        QVERIFY(!control(m, "IdVendedor")->isEnabled());
        QCOMPARE(control<QLabel>(m, "lockCode")->text().size(), 14);
        QCOMPARE(control<QLabel>(m, "fPago")->text(), QStringLiteral("TARJETA DE CREDITO"));
        // The label shows the name of the payment type and its tag carries the code. The same 6
        // must appear in the idtipopago column of the registered sale.
        QCOMPARE(ui::tag(control<QLabel>(m, "fPago")), QStringLiteral("6"));
        QCOMPARE(control<QLabel>(m, "fPago")->palette().color(QPalette::Window), QColor(255, 192, 192));
        QCOMPARE(control<QLabel>(m, "lblAyuda")->text(), kAyuda);
        QCOMPARE(control(m, "bCantidad")->text(), QStringLiteral("1"));
        // The text joins lines, units and amount. On a new sale the first part is empty, not 0.
        QCOMPARE(totales(m), QStringLiteral("/0/0.00"));
        QCOMPARE(pedido(m, QStringLiteral("estado || pos::text || idtipopago")), QStringLiteral("Ptrue6"));
        QVERIFY(!control<QLabel>(m, "SubTotal")->isVisible());
        QVERIFY(!control<QComboBox>(m, "FEIdTipoDocumento")->isVisible());
        QCOMPARE(control<QComboBox>(m, "FEIdTipoDocumento")->count(), 3);
    }

    // The cash desk calls Limpiar by name after the invoice: a new number and lock code, card payment,
    // an empty list; the next activation registers the new sale.
    void theCashDeskStartsTheNextSale()
    {
        escanear(m, QStringLiteral("1001000001X"));
        // F7 moves the sale to cash first, so finding 6 afterwards proves that Limpiar put the
        // card back and did not merely leave it alone.
        QTest::keyClick(control(m, "Barra"), Qt::Key_F7);
        // Number and lock code are copied now because Limpiar replaces both in the same window.
        const int antes = m->numero();
        const QString lock = m->lockCode();
        // invokeMethod returns false when the window has no invokable method of that name, so
        // renaming Limpiar or dropping it from the meta-object fails here, not at compile time.
        // The direct connection runs it at once, before the next line reads the number.
        QVERIFY(QMetaObject::invokeMethod(m.data(), "Limpiar", Qt::DirectConnection));
        QVERIFY(m->numero() != antes);
        QVERIFY(m->lockCode() != lock);
        QCOMPARE(m->tipoPago(), QStringLiteral("6"));
        QCOMPARE(lineas(m), QStringList());
        m->reactivar();
        QCOMPARE(pedido(m, QStringLiteral("estado || pos::text")), QStringLiteral("Ptrue"));
    }

    void aScanAddsItsLine()
    {
        escanear(m, QStringLiteral("1234004567X"));
        QVERIFY2(messages.boxes.isEmpty(), qPrintable(messages.lastText()));
        QCOMPARE(lineas(m), QStringList{"A006|1.00|22.50|22.50"});
        // The stored line must point to the presentation and the batch taken from the code, 1234
        // and 4567, not only show the right article.
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT idpresentacion || '/' || idlote FROM pedidos_det WHERE serie = 'POS' AND numero = %1").arg(m->numero())),
                 QStringLiteral("1234/4567"));
        escanear(m, QStringLiteral("1001000002X"));
        QCOMPARE(lineas(m), QStringList({"A006|1.00|22.50|22.50", "A001|1.00|15.00|15.00"}));
        // Two lines of one unit each: 22.50 + 15.00 = 37.50.
        QCOMPARE(totales(m), QStringLiteral("2/2/37.50"));
        // An accepted scan empties the box, so the next code does not get appended to the old one.
        QCOMPARE(control(m, "Barra")->text(), QString());
        foto(m, QStringLiteral("mostrador_productos"));
    }

    void aCodeTheCounterCannotReadIsRefused_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("queda");  // the box's text after the message
        // The codes refused with "Barra Inválida" empty the box, while a refusal by the server
        // leaves the text in it. The column queda separates the two cases.
        QTest::newRow("6 characters") << "100100" << "Barra Inválida" << "";
        // The last seven characters are the batch and the closing character, so nothing is left in
        // front to name a presentation.
        QTest::newRow("7 characters: no presentation") << "000001X" << "Barra Inválida" << "";
        QTest::newRow("letters") << "10A1000001X" << "Barra Inválida" << "";
        // This code has the right form, presentation 9999 and batch 1, so it passes the counter's
        // own check and it is the server that refuses it.
        QTest::newRow("the server's refusal keeps the text") << "9999000001X" << "EL PRODUCTO 9999 NO EXISTE O NO ESTA ACTIVO" << "9999000001X";
    }

    void aCodeTheCounterCannotReadIsRefused()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, mensaje);
        QFETCH(QString, queda);
        escanear(m, codigo);
        QCOMPARE(messages.lastText(), mensaje);
        QCOMPARE(control(m, "Barra")->text(), queda);
        QCOMPARE(lineas(m), QStringList());
    }

    // At the line limit a scan and F2 are refused alike, the box keeps its text and nothing is sent.
    void theLineLimitStopsScansAndTheSearch()
    {
        cerrarTodo();
        // The limit is changed while no counter is open, so the one opened next works with it from
        // the start.
        testsupport::sql(QStringLiteral("UPDATE series_pedidos SET lineas = 1 WHERE serie = 'POS'"));
        m = abrirMostrador();
        escanear(m, QStringLiteral("1001000001X"));
        QCOMPARE(lineas(m).size(), 1);
        messages.clear();
        escanear(m, QStringLiteral("1001000002X"));
        QCOMPARE(messages.lastText(), kLimiteLineas);
        QCOMPARE(messages.lastTitle(), QStringLiteral("ERROR"));
        QCOMPARE(control(m, "Barra")->text(), QStringLiteral("1001000002X"));
        QCOMPARE(lineas(m).size(), 1);
        // F2 must raise the same text as the scan did. Without emptying the recorder, the
        // comparison below would pass on the earlier message.
        messages.clear();
        QTest::keyClick(control(m, "Barra"), Qt::Key_F2);
        procesar();
        QCOMPARE(messages.lastText(), kLimiteLineas);
        QVERIFY(!ventana(QStringLiteral("frmMov_POSRetailArtCon")));
        // Opening the article search disables the counter, so a refused F2 must leave it enabled
        // or the seller would be locked out with no search window to close.
        QVERIFY(m->isEnabled());
    }

    // F3 asks the quantity of the next scan only; anything but a number leaves 1.
    void theQuantityAppliesToOneScan()
    {
        auto* barra = control(m, "Barra");
        auto* cantidad = control(m, "bCantidad");
        barra->setFocus();
        messages.answerInput(QStringLiteral("abc"));
        QTest::keyClick(barra, Qt::Key_F3);
        QCOMPARE(cantidad->text(), QStringLiteral("1"));
        QCOMPARE(messages.boxes.last().prompt, QStringLiteral("Cantidad"));
        // An empty optional stands for a cancelled input box; the quantity stays as it was.
        messages.answerInput(std::nullopt);
        QTest::keyClick(barra, Qt::Key_F3);
        QCOMPARE(cantidad->text(), QStringLiteral("1"));
        messages.answerInput(QStringLiteral("3"));
        QTest::keyClick(barra, Qt::Key_F3);
        QCOMPARE(cantidad->text(), QStringLiteral("3"));
        escanear(m, QStringLiteral("1001000001X"));
        // 3 units at 15.00 give 45.00. The box then returns to 1, so the next scan adds a single
        // unit.
        QCOMPARE(lineas(m), QStringList{"A001|3.00|15.00|45.00"});
        QCOMPARE(cantidad->text(), QStringLiteral("1"));
        // A refused line returns to 1 as well.
        messages.answerInput(QStringLiteral("500"));
        QTest::keyClick(barra, Qt::Key_F3);
        escanear(m, QStringLiteral("1001000001X"));
        // Only the beginning of the refusal is compared. The reset to 1 matters here too, since a
        // leftover 500 would be applied to the next scan.
        QVERIFY(messages.lastText().startsWith(QStringLiteral("LA CANTIDAD SOLICITADA EXCEDE")));
        QCOMPARE(cantidad->text(), QStringLiteral("1"));
    }

    void changingAndDeletingALine()
    {
        escanear(m, QStringLiteral("1001000001X"));
        escanear(m, QStringLiteral("2001000004X"));
        auto* lv = control<QTreeWidget>(m, "lvData");
        lv->setFocus();
        lv->setCurrentItem(lv->topLevelItem(0));
        const int antes = int(messages.boxes.size());
        // The line already has 1.00, so the first answer changes nothing; 0 is refused with the
        // same message and does not delete the line.
        for (const char* respuesta : {"1.00", "0"}) {
            messages.answerInput(QString::fromLatin1(respuesta));
            QTest::keyClick(lv, Qt::Key_Return);
            QCOMPARE(messages.lastText(), kCantidadIgual);
        }
        // Cancelling the box ends in the same message as an unchanged quantity.
        messages.answerInput(std::nullopt);
        QTest::keyClick(lv, Qt::Key_Return);
        QCOMPARE(messages.lastText(), kCantidadIgual);
        // Each of the three attempts records two boxes, the question and the message after it,
        // which makes six.
        QCOMPARE(messages.boxes.size(), antes + 6);
        QCOMPARE(lineas(m), QStringList({"A001|1.00|15.00|15.00", "A002|1.00|20.00|20.00"}));

        messages.answerInput(QStringLiteral("4"));
        QTest::keyClick(lv, Qt::Key_Return);
        procesar();
        QCOMPARE(lineas(m), QStringList({"A001|4.00|15.00|60.00", "A002|1.00|20.00|20.00"}));
        // The changed line must still be the current one after the list is updated, because the
        // Delete below acts on the current line.
        QCOMPARE(lv->currentItem(), lv->topLevelItem(0));
        // Two lines with 4 + 1 = 5 units, and 60.00 + 20.00 = 80.00.
        QCOMPARE(totales(m), QStringLiteral("2/5/80.00"));

        QTest::keyClick(lv, Qt::Key_Delete);
        procesar();
        QCOMPARE(lineas(m), QStringList{"A002|1.00|20.00|20.00"});
        // This total is read from the sale's header in the database, so it shows that the deletion
        // reached the server and not just the list.
        QCOMPARE(pedido(m, QStringLiteral("total")), QStringLiteral("20.00"));
    }

    void f7SwitchesThePaymentTypeAndTheSaleFollows()
    {
        auto* pago = control<QLabel>(m, "fPago");
        // The change is written to the registered sale at once, so the screen and idtipopago must
        // agree after each press.
        QTest::keyClick(control(m, "Barra"), Qt::Key_F7);
        procesar();
        QCOMPARE(pago->text(), QStringLiteral("EFECTIVO"));
        QCOMPARE(ui::tag(pago), QStringLiteral("1"));
        QCOMPARE(pago->palette().color(QPalette::Window), QColor(192, 255, 192));
        QCOMPARE(pedido(m, QStringLiteral("idtipopago")), QStringLiteral("1"));
        // The key is sent to the list this time: F7 has to work from there as well as from the
        // barcode box, and a second press goes back to the card.
        QTest::keyClick(control<QTreeWidget>(m, "lvData"), Qt::Key_F7);
        procesar();
        QCOMPARE(pago->text(), QStringLiteral("TARJETA DE CREDITO"));
        QCOMPARE(pedido(m, QStringLiteral("idtipopago")), QStringLiteral("6"));
    }

    void theCustomerBlock()
    {
        QTest::keyClick(control(m, "Barra"), Qt::Key_F12);
        procesar();
        QCOMPARE(control<QTabWidget>(m, "TabMain")->currentIndex(), 1);
        auto* cliente = control(m, "tCliente");
        // A code is entered first so that the test can see it come back. Marking the box replaces
        // it with a new code and locks the field; unmarking must restore the 7 and unlock it.
        cliente->setText(QStringLiteral("7"));
        auto* nuevo = control<QCheckBox>(m, "chkNuevo");
        nuevo->setChecked(true);
        QVERIFY(!cliente->isEnabled());
        QVERIFY(cliente->text().toInt() > 2);
        nuevo->setChecked(false);
        QCOMPARE(cliente->text(), QStringLiteral("7"));
        QVERIFY(cliente->isEnabled());

        auto* nombre = control(m, "tNombre");
        nombre->setFocus();
        // The text goes in key by key, as a seller would type it. The name is turned to upper case
        // and the mail address to lower case.
        QTest::keyClicks(nombre, QStringLiteral("juan"));
        QCOMPARE(nombre->text(), QStringLiteral("JUAN"));
        auto* email = control(m, "tEmail");
        email->setFocus();
        QTest::keyClicks(email, QStringLiteral("Ana@X.TEST"));
        QCOMPARE(email->text(), QStringLiteral("ana@x.test"));
        foto(m, QStringLiteral("mostrador_facturacion"));
    }

    // F1 in the customer code opens the look-up; a choice fills the block, the look-up closes and
    // the counter is enabled again with its sale as it was.
    void theLookUpFillsTheCustomerBlock_data()
    {
        // Both rows look up the same customer. The flag decides which of the customer's numbers
        // lands in tNit and whether the fiscal fields are filled.
        QTest::addColumn<bool>("ccf");
        QTest::addColumn<QString>("nit");
        QTest::newRow("Guatemala: the tax number") << false << "4455667-1";
        QTest::newRow("El Salvador: the registration number") << true << "123456-7";
    }

    void theLookUpFillsTheCustomerBlock()
    {
        QFETCH(bool, ccf);
        QFETCH(QString, nit);
        // The counter opened by init() knows nothing of these parameters, so it is closed and a
        // new one is opened once they are in place.
        if (ccf) {
            cerrarTodo();
            testsupport::sql(QStringLiteral("INSERT INTO parametros (parametro, valor) VALUES ('CCF', 'S'), ('FEDocumentos', 'S')"));
            m = abrirMostrador();
        }
        QTest::keyClick(control(m, "Barra"), Qt::Key_F12);
        QTest::keyClick(control(m, "tCliente"), Qt::Key_F1);
        procesar();
        QWidget* con = ventana(QStringLiteral("frmMov_POSCon"));
        QVERIFY(con);
        // While the look-up is open the counter is disabled, so the sale cannot change underneath
        // it. It must be enabled again after a choice.
        QVERIFY(!m->isEnabled());
        QCOMPARE(con->windowTitle(), QStringLiteral("Consulta de Clientes Mostrador"));
        auto* consulta = control(con, "tConsulta");
        // Return on an empty box is answered with a message and the look-up stays open for the
        // search that follows.
        QTest::keyClick(consulta, Qt::Key_Return);
        QCOMPARE(messages.lastText(), QStringLiteral("Debe ingresar un criterio de busqueda"));
        QTest::keyClicks(consulta, QStringLiteral("juan"));
        QCOMPARE(consulta->text(), QStringLiteral("JUAN"));
        QTest::keyClick(consulta, Qt::Key_Return);
        auto* lista = control<QTreeWidget>(con, "lvData");
        QCOMPARE(lista->topLevelItemCount(), 1);
        QCOMPARE(lista->columnCount(), 17);
        foto(con, ccf ? QStringLiteral("mostrador_clientes_sv") : QStringLiteral("mostrador_clientes"));
        QTest::keyClick(consulta, Qt::Key_Down);
        QTest::keyClick(lista, Qt::Key_Escape);
        // A widget has focus only inside the active window, and some platforms do not activate
        // test windows. In that case the check passes, and the selected text on the next line is
        // what shows that Escape went back to the box.
        QVERIFY(consulta->hasFocus() || !con->isActiveWindow());
        QCOMPARE(consulta->selectedText(), QStringLiteral("JUAN"));
        QTest::keyClick(lista, Qt::Key_Return);
        procesar();
        QVERIFY(!ventana(QStringLiteral("frmMov_POSCon")));
        QVERIFY(m->isEnabled());
        QCOMPARE(control(m, "tCliente")->text(), QStringLiteral("1"));
        QCOMPARE(control(m, "tNombre")->text(), QStringLiteral("JUAN PEREZ LOPEZ"));
        QCOMPARE(control(m, "tNit")->text(), nit);
        QCOMPARE(control(m, "tTelefono")->text(), QStringLiteral("5555-1234"));
        QCOMPARE(control(m, "tRazon")->text(), QStringLiteral("PEREZ LOPEZ Y CIA"));
        QCOMPARE(control(m, "tEmail")->text(), QStringLiteral("juan@perez.test"));
        // Without the CCF setting the same customer leaves these fiscal fields empty and the mark
        // off. With it, the tags hold the codes and the visible texts hold the descriptions.
        QCOMPARE(control<QCheckBox>(m, "chkPerceptor")->isChecked(), ccf);
        QCOMPARE(control(m, "Municipio")->text(), ccf ? QStringLiteral("SAN SALVADOR, SAN SALVADOR") : QString());
        QCOMPARE(ui::tag(control(m, "IdActividad")), ccf ? QStringLiteral("47111") : QString());
        QCOMPARE(ui::tag(control<QComboBox>(m, "FEIdTipoDocumento")), ccf ? QStringLiteral("NIT") : QString());
        QCOMPARE(control<QComboBox>(m, "FEIdTipoDocumento")->currentText(), ccf ? QStringLiteral("NUMERO DE IDENTIFICACION TRIBUTARIA") : QString());
        QCOMPARE(control(m, "FENumeroDocumento")->text(), ccf ? QStringLiteral("44556671") : QString());
        if (ccf) foto(m, QStringLiteral("mostrador_facturacion_sv"));
    }

    // El Salvador: the three amounts show, the perception follows the invoice type and the customer's
    // mark, and the total is always their sum.
    void thePerceptionFollowsTheInvoiceType()
    {
        cerrarTodo();
        testsupport::sql(QStringLiteral("INSERT INTO parametros (parametro, valor) VALUES ('CCF', 'S')"));
        m = abrirMostrador();
        QVERIFY(control<QLabel>(m, "SubTotal")->isVisible());
        QCOMPARE(control<QLabel>(m, "lblNit")->text(), QStringLiteral("Registro (NRC):"));
        // 8 units at 15.00 make 120.00 with tax included. The net amount is 120.00 / 1.12 = 107.14
        // and the tax is the remaining 12.86.
        messages.answerInput(QStringLiteral("8"));
        QTest::keyClick(control(m, "Barra"), Qt::Key_F3);
        escanear(m, QStringLiteral("1001000002X"));
        // The labels are read again at each call, so the same helper serves after every click.
        auto amounts = [this] {
            return QStringList{control<QLabel>(m, "SubTotal")->text(), control<QLabel>(m, "IVA")->text(),
                               control<QLabel>(m, "Percepcion")->text(), control<QLabel>(m, "Total")->text()}
                .join(QLatin1Char('/'));
        };
        QCOMPARE(amounts(), QStringLiteral("107.14/12.86/0.00/120.00"));
        // This invoice type adds a perception of 1% of the net amount: 107.14 gives 1.07, and the
        // total rises to 121.07.
        control<QRadioButton>(m, "opCCF")->click();
        QCOMPARE(amounts(), QStringLiteral("107.14/12.86/1.07/121.07"));
        // The customer's mark takes the perception away while the invoice type stays the same.
        control<QCheckBox>(m, "chkPerceptor")->click();
        QCOMPARE(amounts(), QStringLiteral("107.14/12.86/0.00/120.00"));
        control<QCheckBox>(m, "chkPerceptor")->click();
        QCOMPARE(amounts(), QStringLiteral("107.14/12.86/1.07/121.07"));
        // The mark is off again at this point, so the zero comes from the invoice type alone.
        control<QRadioButton>(m, "opFCF")->click();
        QCOMPARE(amounts(), QStringLiteral("107.14/12.86/0.00/120.00"));
        foto(m, QStringLiteral("mostrador_sv"));

        // Leaving the activity without choosing one is "Otros"; a chosen one stays.
        QTest::keyClick(control(m, "Barra"), Qt::Key_F12);
        // F12 has brought the customer page to the front. A control on a hidden page cannot take
        // the focus, and it is losing the focus that fills in the default activity.
        auto* actividad = control(m, "IdActividad");
        actividad->setFocus();
        control(m, "tNombre")->setFocus();
        QCOMPARE(actividad->text(), QStringLiteral("Otros"));
        QCOMPARE(ui::tag(actividad), QStringLiteral("10005"));
        // Tag and text are set together, as a choice from the list would leave them. Leaving the
        // field a second time must not replace them with the default.
        ui::setTag(actividad, QStringLiteral("46301"));
        actividad->setText(QStringLiteral("VENTA AL POR MAYOR DE ALIMENTOS"));
        actividad->setFocus();
        control(m, "tNombre")->setFocus();
        QCOMPARE(ui::tag(actividad), QStringLiteral("46301"));
    }

    void theDocumentSettingsHideTheTaxNumber()
    {
        cerrarTodo();
        testsupport::sql(QStringLiteral("INSERT INTO parametros (parametro, valor) VALUES ('FEDocumentos', 'S'), ('FEL', 'S')"));
        m = abrirMostrador();
        QTest::keyClick(control(m, "Barra"), Qt::Key_F12);
        // This check also proves that the customer page is in front. On a hidden page the two
        // negative checks below would pass whatever the settings were.
        QVERIFY(control<QComboBox>(m, "FEIdTipoDocumento")->isVisible());
        QVERIFY(!control(m, "tNit")->isVisible());
        QVERIFY(!control<QCheckBox>(m, "chkPerceptor")->isVisible());
    }

    // Closing the window: an empty sale goes; one with lines stays on the server, released.
    void closingTheCounter()
    {
        // The number is copied before closing, because the window is destroyed afterwards and m
        // can no longer be asked.
        const int vacia = m->numero();
        m->close();
        procesar();
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT count(*) FROM pedidos_enc WHERE serie = 'POS' AND numero = %1").arg(vacia)), QStringLiteral("0"));
        m = abrirMostrador();
        escanear(m, QStringLiteral("1001000001X"));
        const int numero = m->numero();
        m->close();
        procesar();
        // The state and the lock code are read as one text, with a dash for a null lock code. "P-"
        // therefore means that the sale is still in state P and that no counter holds it.
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT estado || coalesce(lockcode, '-') FROM pedidos_enc WHERE serie = 'POS' AND numero = %1").arg(numero)),
                 QStringLiteral("P-"));
    }

    // A workstation that is no terminal: the reason is shown and the counter does not stay open.
    void aWorkstationThatIsNoTerminal()
    {
        cerrarTodo();
        // With another name on terminal 1, this workstation no longer matches a terminal.
        testsupport::sql(QStringLiteral("UPDATE ventas_pos SET idequipo = 'OTRO' WHERE idpos = 1"));
        messages.clear();
        QPointer<frmMov_POSRetail> w = abrirMostrador();
        // Pending events are run so that a window that closes while it opens is really destroyed
        // before it is checked.
        procesar();
        // The binding is restored before the checks, since a failed check leaves the function at
        // once and would skip the repair.
        testsupport::sql(QStringLiteral("UPDATE ventas_pos SET idequipo = '%1' WHERE idpos = 1").arg(Funciones::NombreEquipo()));
        QVERIFY(messages.lastText().endsWith(QStringLiteral("NO ESTA DEFINIDO COMO PUNTO DE VENTA")));
        // The pointer is null only once the window is destroyed, so a counter that was merely
        // hidden would fail here.
        QVERIFY(!w);
    }
};

// The tests need real widgets, so this main creates a full application object.
QTEST_MAIN(tst_frmMov_POSRetail)
#include "tst_frmMov_POSRetail.moc"

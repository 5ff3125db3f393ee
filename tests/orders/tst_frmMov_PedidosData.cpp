/*
 * Opens the order form on new and existing orders, works its fields, tabs and keys, and compares
 * the controls, the recorded messages and the row in pedidos_enc. A new order takes its number
 * from the server before the form opens and gets it through the window arguments; leaving the
 * first tab or clicking btActualizar then writes the header. After a successful btActualizar the
 * form is destroyed, which the tests see as a null QPointer. The tests share one database:
 * parameters that switch behaviour on are inserted by a test and deleted at its end, while orders
 * that are saved or deleted stay that way.
 */
#include "apoyo.h"
#include "base/globales.h"
#include "db/respuesta.h"
#include "orders/frmmov_pedidoscon.h"
#include "orders/frmmov_pedidoscon_logica.h"
#include "orders/frmmov_pedidosdata.h"
#include "orders/frmmov_pedidosdata_logica.h"
#include "orders/registro.h"
#include "print/format.h"
#include "shell/conexion.h"
#include "shell/registro.h"
#include "shell/servidor.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>
#include <QTreeWidget>

using namespace pedidostest;

// The order form's header, on the test company, as ventas1 (and admin, who may choose the seller)
// enters and changes orders.
class tst_frmMov_PedidosData : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;

    // Finds a control by objectName, as a QLineEdit unless another type is given. A wrong name or
    // type ends the whole program with that name in the output, so callers can use the pointer
    // without a check.
    template <typename T = QLineEdit>
    static T* control(QWidget* w, const char* nombre)
    {
        T* c = w->findChild<T*>(QLatin1String(nombre));
        if (!c) qFatal("no control %s", nombre);
        return c;
    }
    // The tests address the pages by position: 0 holds the customer, 1 the lines and 2 the
    // delivery.
    static QTabWidget* tabs(QWidget* w) { return control<QTabWidget>(w, "TabPed"); }

    // A new order of the series, opened as the series choice opens it.
    static QPointer<frmMov_PedidosData> nuevo(const QString& serie, const QString& param1 = QString())
    {
        db::RecordSet rs;
        // Takes a real number from the series, so a test must ask the form for numero() and not
        // assume one. Without a number there is nothing to open, hence the abort.
        if (!Funciones::Consultar(frmMov_PedidosConLogica::TomarNumero(serie), rs)) qFatal("no number");
        shell::ArgumentosVentana a;
        a.nuevo = true;
        a.tag = QStringLiteral("N");
        // These keys are how series, number and kind reach the form. The cast settles that the
        // variant holds an int.
        a.valores = {{QStringLiteral("Serie"), serie},
                     {QStringLiteral("Numero"), int(rs.field(QStringLiteral("CORRELATIVO")).toInt())},
                     {QStringLiteral("Param1"), param1}};
        return mostrar(a);
    }

    // Leaves nuevo and the tag at their defaults, so the form reads the stored header instead of
    // starting a blank one. The order need not exist: one test asks for a missing number on
    // purpose.
    static QPointer<frmMov_PedidosData> existente(const QString& serie, int numero)
    {
        shell::ArgumentosVentana a;
        a.valores = {{QStringLiteral("Serie"), serie}, {QStringLiteral("Numero"), numero}};
        return mostrar(a);
    }

    // Common end of nuevo() and existente(): creates the form from the arguments, shows it and
    // lets its pending work run.
    static QPointer<frmMov_PedidosData> mostrar(const shell::ArgumentosVentana& a)
    {
        auto* w = qobject_cast<frmMov_PedidosData*>(shell::CrearVentana(QStringLiteral("frmMov_PedidosData"), a));
        w->show();
        // Keyboard focus settles only in an active window, and several tests check focusWidget()
        // or what happens on leaving a box. The wait lasts at most a second, and a time-out is not
        // treated as a failure.
        w->activateWindow();
        (void)QTest::qWaitForWindowActive(w, 1000);
        procesar();
        return w;
    }

    // Leaving the box matters as much as typing: the customer is looked up, and accepted or
    // refused, when the focus goes.
    static void cliente(QWidget* w, const QString& codigo) { teclearYSalir(control(w, "IdCliente"), codigo); }

    // A successful save closes and destroys the form, so what is needed from it, such as numero(),
    // must be read before this call. A refused save leaves it open.
    static void grabar(QWidget* w)
    {
        control<QPushButton>(w, "btActualizar")->click();
        procesar();
    }

    // Reads the stored order past the form. columnas goes into the SQL as written, so it can hold
    // several columns or casts. A missing order gives an empty result, which the tests use as
    // proof that nothing was saved. concat_ws leaves nulls out, so a null column moves the later
    // ones to the left.
    static QString pedido(const QString& serie, int numero, const QString& columnas)
    {
        return testsupport::sql(
            QStringLiteral("SELECT concat_ws('/', %1) FROM pedidos_enc WHERE serie = '%2' AND numero = %3").arg(columnas, serie).arg(numero));
    }

    // The texts since the last clear(), in the order shown. Comparing the whole list catches an
    // extra box as well as a missing one.
    QStringList textos() const
    {
        QStringList out;
        for (const auto& b : messages.boxes) out << b.text;
        return out;
    }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        orders::Registrar();
    }

    // The Sesion values are global to the process, so one changed during a test would reach the
    // next if it were not set again here.
    void init()
    {
        testsupport::entrar(QStringLiteral("ventas1"));
        messages.clear();
        messages.answers.clear();
        Sesion::gIdInstalacion = 1;
        Sesion::gFMode.clear();
        Sesion::gIva = 12;
    }

    void cleanup() { cerrarTodo(); }

    // From the menu: the list, "Agregar", a series, a customer, "Grabar": the order is in the list in "P".
    void aNewOrderFromTheMenuReachesTheList()
    {
        // Starts from the menu code like a user, not from nuevo(), so that the path through list,
        // series choice and form is covered as one piece.
        auto* lista = qobject_cast<frmMov_PedidosCon*>(shell::CrearVentana(*shell::ElegirVentana(QStringLiteral("VM0")), shell::ArgumentosVentana{}));
        lista->setAttribute(Qt::WA_DeleteOnClose);
        lista->show();
        procesar();
        control<QPushButton>(lista, "cNuevo")->click();
        procesar();
        auto* series = ventana(QStringLiteral("frmMov_PedidosSel"))->findChild<QTreeWidget*>(QStringLiteral("lvData"));
        // Chosen by name, so the test does not depend on the position of PA. A match must exist,
        // since first() may not be called on an empty list.
        series->setCurrentItem(series->findItems(QStringLiteral("PA"), Qt::MatchExactly).first());
        QTest::keyClick(series, Qt::Key_Return);
        procesar();
        QPointer<frmMov_PedidosData> w = qobject_cast<frmMov_PedidosData*>(ventana(QStringLiteral("frmMov_PedidosData")));
        QVERIFY(w);
        w->activateWindow();
        (void)QTest::qWaitForWindowActive(w, 1000);

        // Compared with the server's date and not with this machine's clock.
        QCOMPARE(control(w, "Fecha")->text(), print::format(Funciones::FechaServidor().date(), QStringLiteral("dd-MMM-yyyy")));
        QCOMPARE(control<QDateEdit>(w, "Fecha_Entrega")->date(), Funciones::FechaServidor().date());
        // The delivery date is locked here; the test that inserts the NoProgramada parameter finds
        // it enabled.
        QVERIFY(!control<QDateEdit>(w, "Fecha_Entrega")->isEnabled());
        QCOMPARE(control<QComboBox>(w, "cbMoneda")->currentText(), QStringLiteral("Q     - QUETZALES"));
        QVERIFY(!control<QComboBox>(w, "cbMoneda")->isEnabled());
        // Lines and delivery stay closed until a customer has been entered.
        QVERIFY(!tabs(w)->isTabEnabled(1));
        QVERIFY(!tabs(w)->isTabEnabled(2));
        QVERIFY(!control<QPushButton>(w, "cInfo")->isEnabled());
        QCOMPARE(control<QComboBox>(w, "cbTipoPrecio")->currentText(), QString());
        // Without VX01 the seller is the customer's.
        QVERIFY(!control(w, "IdVendedor")->isEnabled());

        cliente(w, QStringLiteral("00001"));
        QVERIFY2(messages.boxes.isEmpty(), qPrintable(messages.lastText()));
        QVERIFY(tabs(w)->isTabEnabled(1));
        QVERIFY(tabs(w)->isTabEnabled(2));
        QCOMPARE(control(w, "Nombre")->text(), QStringLiteral("COMERCIAL LA ESTRELLA, S.A."));
        QCOMPARE(control(w, "clLimite")->text(), QStringLiteral("10,000.00"));
        // The customer's limit is 10,000.00, so 180.00 of it is not available.
        QCOMPARE(control(w, "clDisponible")->text(), QStringLiteral("9,820.00"));
        QCOMPARE(control(w, "Dias")->text(), QStringLiteral("30"));
        QCOMPARE(control(w, "IdVendedor")->text(), QStringLiteral("001"));
        QCOMPARE(control(w, "NombreVendedor")->text(), QStringLiteral("VENDEDOR UNO"));
        QCOMPARE(control<QComboBox>(w, "cbTipoPrecio")->currentText(), QStringLiteral("I - INCLUYE IMPUESTO"));
        // The payment types follow the customer. With 30 days, type 2 is offered and the 60-day
        // credit, type 3, is left out; the cash customer of a later test loses type 2 as well.
        QCOMPARE(filasCombo(control<QComboBox>(w, "cbPago")),
                 (QStringList{"1.- EFECTIVO", "2.- CREDITO 30 DIAS", "4.- DEPOSITO", "6.- TARJETA DE CREDITO"}));
        QCOMPARE(filasCombo(control<QComboBox>(w, "IdDireccion")).size(), 2);
        QVERIFY(control<QPushButton>(w, "cInfo")->isEnabled());
        // isHidden() asks whether the box itself was hidden. isVisible() would also be false for a
        // box that merely sits on a page not on view.
        QVERIFY(control<QComboBox>(w, "IdBodegaIC")->isHidden());
        // Kept now because the save destroys the form, and the number is needed to find the row.
        const int numero = w->numero();

        // Index 1 is the entry "2.- CREDITO 30 DIAS", so the saved idtipopago is 2 and not the
        // index.
        control<QComboBox>(w, "cbPago")->setCurrentIndex(1);
        teclearYSalir(control(w, "PImpuesto"), QStringLiteral("12"));
        control(w, "Instrucciones")->setText(QStringLiteral("ENTREGAR POR LA TARDE"));
        grabar(w);
        QVERIFY2(messages.boxes.isEmpty(), qPrintable(messages.lastText()));
        QVERIFY(!w);
        // The cast to numeric(5,2) gives 12.00 whatever scale the column has, so the text can be
        // compared.
        QCOMPARE(pedido(QStringLiteral("PA"), numero, QStringLiteral("estado, idcliente, idtipopago, idmoneda, idtipoprecio, pimpuesto::numeric(5,2), "
                                                                     "idvendedor, instrucciones, tipo, idusuario")),
                 QStringLiteral("P/00001/2/Q/I/12.00/001/ENTREGAR POR LA TARDE//ventas1"));
        // Closing the form enables the list again and has it read its rows, without the test
        // asking for it.
        QVERIFY(lista->isEnabled());
        QVERIFY(pedidos(lista->findChild<QTreeView*>(QStringLiteral("lvData"))).contains(QStringLiteral("PA-%1 P").arg(numero)));
    }

    // The refusal must cost the user nothing: the form stays open and new, and what was typed on
    // the first and other pages is still there after a failed save.
    void aBlockedCustomerIsRefusedAndNothingTypedIsLost()
    {
        QPointer<frmMov_PedidosData> w = nuevo(QStringLiteral("PA"));
        cliente(w, QStringLiteral("00003"));
        QCOMPARE(textos(), QStringList{"CLIENTE BLOQUEADO NO SE PUEDE FACTURAR"});
        QCOMPARE(messages.lastTitle(), QStringLiteral("ERROR"));
        QVERIFY(!tabs(w)->isTabEnabled(1));
        // A refused customer closes the lines but not the delivery page, so its fields can still
        // be filled.
        QVERIFY(tabs(w)->isTabEnabled(2));
        control(w, "Banco")->setText(QStringLiteral("BANCO INDUSTRIAL"));
        control(w, "OCCliente")->setText(QStringLiteral("OC-77"));
        messages.clear();
        grabar(w);
        // The save checks the customer again, so the refusal is repeated and the message about a
        // valid customer follows it.
        QCOMPARE(textos(), (QStringList{"CLIENTE BLOQUEADO NO SE PUEDE FACTURAR", "DEBE DE INGRESAR UN CLIENTE VALIDO"}));
        QVERIFY(w && w->isVisible());
        QVERIFY(w->nuevo());
        QCOMPARE(tabs(w)->currentIndex(), 0);
        // Taking a number does not create the order: without an accepted header there is no row in
        // pedidos_enc.
        QCOMPARE(pedido(QStringLiteral("PA"), w->numero(), QStringLiteral("numero")), QString());
        QCOMPARE(control(w, "IdCliente")->text(), QStringLiteral("00003"));
        QCOMPARE(control(w, "Nombre")->text(), QStringLiteral("DISTRIBUIDORA BLOQUEADA"));
        QCOMPARE(control(w, "Banco")->text(), QStringLiteral("BANCO INDUSTRIAL"));
        QCOMPARE(control(w, "OCCliente")->text(), QStringLiteral("OC-77"));
    }

    // A code that is no customer says so and keeps the rest of the form; a longer code is not cut.
    void anUnknownCustomerIsSaidAndTheRestStays()
    {
        QPointer<frmMov_PedidosData> w = nuevo(QStringLiteral("PA"));
        control(w, "OCCliente")->setText(QStringLiteral("OC-78"));
        // Six characters where the customer codes have five. Cut to five this would read 00001, a
        // real customer, and the order would go to the wrong one.
        cliente(w, QStringLiteral("000010"));
        QCOMPARE(textos(), QStringList{"DEBE DE INGRESAR UN CLIENTE VALIDO"});
        QCOMPARE(control(w, "IdCliente")->text(), QStringLiteral("000010"));
        QCOMPARE(control(w, "Nombre")->text(), QString());
        QCOMPARE(control(w, "OCCliente")->text(), QStringLiteral("OC-78"));
        QVERIFY(!tabs(w)->isTabEnabled(1));
    }

    // Checks several input rules on one form: the payment types of a cash customer, the range and
    // characters of the tax box, typing in a combo box, and the earliest delivery date.
    void aCashCustomerAndTheFieldRules()
    {
        // Has to be in the table before the form opens; with it the delivery date can be edited.
        testsupport::sql(QStringLiteral("INSERT INTO parametros (parametro, valor) VALUES ('NoProgramada', 'S')"));
        QPointer<frmMov_PedidosData> w = nuevo(QStringLiteral("PA"));
        cliente(w, QStringLiteral("00105"));
        QCOMPARE(filasCombo(control<QComboBox>(w, "cbPago")), (QStringList{"1.- EFECTIVO", "4.- DEPOSITO", "6.- TARJETA DE CREDITO"}));

        teclearYSalir(control(w, "PImpuesto"), QStringLiteral("150"));
        // The percentage is limited to 100, so 150 becomes 100.00 on leaving the box.
        QCOMPARE(control(w, "PImpuesto")->text(), QStringLiteral("100.00"));
        // Letters never reach the tax box.
        teclearYSalir(control(w, "PImpuesto"), QStringLiteral("1a2.5.0"));
        // From 1a2.5.0 the letter and the second point are dropped, which leaves 12.50.
        QCOMPARE(control(w, "PImpuesto")->text(), QStringLiteral("12.50"));

        // Typing does not choose a currency or payment type.
        auto* pago = control<QComboBox>(w, "cbPago");
        pago->setFocus();
        QTest::keyClicks(pago, QStringLiteral("6"));
        // An ordinary combo box would jump to "6.- TARJETA DE CREDITO" on this key, so the
        // selection staying at 0 shows that the key is ignored.
        QCOMPARE(pago->currentIndex(), 0);

        tabs(w)->setCurrentIndex(2);
        procesar();
        // Leaving the first page has just saved the header; clearing here keeps the checks below
        // to the messages of the date alone.
        messages.clear();
        auto* entrega = control<QDateEdit>(w, "Fecha_Entrega");
        QVERIFY(entrega->isEnabled());
        // One day before the order's own date, the nearest value that must be refused.
        entrega->setDate(Funciones::FechaServidor().date().addDays(-1));
        entrega->setFocus();
        // A click elsewhere leaves it (Tab walks its day, month and year first).
        control(w, "Instrucciones")->setFocus(Qt::MouseFocusReason);
        procesar();
        QCOMPARE(messages.lastText(), QStringLiteral("La fecha de entrega debe ser mayor o igual a la del pedido"));
        QCOMPARE(messages.lastTitle(), QStringLiteral("Error"));
        QCOMPARE(messages.boxes.last().icon, ui::Icon::Critical);
        // After the message the focus is sent back to the date, so the user is put where the value
        // has to be corrected.
        QCOMPARE(w->focusWidget(), static_cast<QWidget*>(entrega));
        testsupport::sql(QStringLiteral("DELETE FROM parametros WHERE parametro = 'NoProgramada'"));
    }

    // An export series saves without tax and in dollars whatever was chosen.
    void anExportOrderGoesWithoutTaxInDollars()
    {
        QPointer<frmMov_PedidosData> w = nuevo(QStringLiteral("PE"));
        QCOMPARE(control<QComboBox>(w, "cbMoneda")->currentText(), QStringLiteral("USD   - DOLARES"));
        cliente(w, QStringLiteral("00001"));
        // The same customer gets "I - INCLUYE IMPUESTO" in series PA, so the single choice N comes
        // from the export series.
        QCOMPARE(filasCombo(control<QComboBox>(w, "cbTipoPrecio")), QStringList{"N - NO INCLUYE IMPUESTO"});
        const int numero = w->numero();
        grabar(w);
        QVERIFY2(messages.boxes.isEmpty(), qPrintable(messages.lastText()));
        QCOMPARE(pedido(QStringLiteral("PE"), numero, QStringLiteral("idtipoprecio, idmoneda")), QStringLiteral("N/USD"));
    }

    // The rows name the customer and the reply code expected for it. The codes add up: 2 and 3 are
    // the single faults, and 00001, which has both, gives 2 + 3 = 5.
    void underFelASaleWithoutTaxNeedsAnExemptCustomer_data()
    {
        QTest::addColumn<QString>("cliente");
        QTest::addColumn<int>("respuesta");
        QTest::newRow("2 not designated exempt") << "00103" << 2;
        QTest::newRow("3 no exemption kind") << "00102" << 3;
        QTest::newRow("5 neither") << "00001" << 5;
    }

    void underFelASaleWithoutTaxNeedsAnExemptCustomer()
    {
        QFETCH(QString, cliente);
        QFETCH(int, respuesta);
        // Inserts the parameter or, if the row is already there, sets it to S, so the test does
        // not depend on what the table held.
        testsupport::sql(QStringLiteral("INSERT INTO parametros (parametro, valor) VALUES ('FEL', 'S') ON CONFLICT (parametro) DO UPDATE SET valor = 'S'"));
        QPointer<frmMov_PedidosData> w = nuevo(QStringLiteral("PA"));
        // QFETCH has declared a local string with the name of the helper and hides it, so the call
        // needs this->.
        this->cliente(w, cliente);
        // The customer may have brought another price type, so the sale without tax is chosen by
        // hand before the save.
        control<QComboBox>(w, "cbTipoPrecio")->setCurrentText(QStringLiteral("N - NO INCLUYE IMPUESTO"));
        control<QComboBox>(w, "cbPago")->setCurrentIndex(0);
        messages.clear();
        grabar(w);
        // The wording is taken from MensajeExencion, so the test checks which reply is shown
        // without repeating its text.
        QCOMPARE(textos(), QStringList{frmMov_PedidosDataLogica::MensajeExencion(respuesta)});
        QCOMPARE(messages.lastTitle(), QStringLiteral("Error"));
        QVERIFY(w && w->nuevo());
        QCOMPARE(pedido(QStringLiteral("PA"), w->numero(), QStringLiteral("numero")), QString());
        testsupport::sql(QStringLiteral("DELETE FROM parametros WHERE parametro = 'FEL'"));
    }

    // A save the database refuses (the order was deleted meanwhile) shows its text; the form stays.
    void aSaveTheDatabaseRefusesLeavesTheFormAsItWas()
    {
        QPointer<frmMov_PedidosData> w = existente(QStringLiteral("PA"), 1);
        QCOMPARE(control(w, "IdCliente")->text(), QStringLiteral("00001"));
        control(w, "Instrucciones")->setText(QStringLiteral("NO SE GUARDA"));
        // Deletes the order while the form still shows it, so the save meets a missing row. PA-1
        // does not exist for the tests after this one.
        testsupport::sql(QStringLiteral("DELETE FROM pedidos_enc WHERE serie = 'PA' AND numero = 1"));
        grabar(w);
        QCOMPARE(textos(), QStringList{"EL PEDIDO NO EXISTE"});
        QCOMPARE(messages.lastTitle(), QStringLiteral("Error"));
        // Checked before the controls are read: had the form closed, the QPointer would be null.
        QVERIFY(w && w->isVisible());
        QCOMPARE(control(w, "Instrucciones")->text(), QStringLiteral("NO SE GUARDA"));
    }

    // Gives the stored order distinct values and checks that they arrive in the controls in
    // display form, for instance 7.8 as 7.80000 and 2027-01-15 as 15-01-2027. The fields that fix
    // customer, price and payment must then be locked.
    void anExistingOrderOpensWithItsHeaderFixed()
    {
        testsupport::sql(QStringLiteral("UPDATE pedidos_enc SET desglozar = 'S', otros = 1, idtran = 2, idtc = 2, tasaref = 7.8,"
                                        " fvencimiento = '2027-01-15', occliente = 'OC-9' WHERE serie = 'PA' AND numero = 5"));
        // Both parameters must be present before the form opens, and they are deleted at the end
        // of the test.
        testsupport::sql(QStringLiteral("INSERT INTO parametros (parametro, valor) VALUES ('FVencimientoPed', 'S'), ('TPrensa', 'SI')"));
        QPointer<frmMov_PedidosData> w = existente(QStringLiteral("PA"), 5);
        // Loading a broken-down order asks nothing: the question is for the user's own clicks.
        QVERIFY2(messages.boxes.isEmpty(), qPrintable(messages.lastText()));
        QCOMPARE(control(w, "Fecha")->text(), QStringLiteral("05-dic-2026"));
        QCOMPARE(control(w, "Hora")->text(), QStringLiteral("09:00:00"));
        QCOMPARE(control(w, "Nombre")->text(), QStringLiteral("FERRETERIA O'HARA"));
        QCOMPARE(control<QComboBox>(w, "cbPago")->currentText(), QStringLiteral("3.- CREDITO 60 DIAS"));
        QCOMPARE(control<QComboBox>(w, "cbMoneda")->currentText(), QStringLiteral("Q     - QUETZALES"));
        QCOMPARE(control<QComboBox>(w, "cbTipoPrecio")->currentText(), QStringLiteral("I - INCLUYE IMPUESTO"));
        QCOMPARE(control(w, "PImpuesto")->text(), QStringLiteral("12.00"));
        QCOMPARE(control(w, "TasaRef")->text(), QStringLiteral("7.80000"));
        QCOMPARE(control(w, "IdVendedor")->text(), QStringLiteral("002"));
        QCOMPARE(control(w, "NombreVendedor")->text(), QStringLiteral("VENDEDOR DOS"));
        QVERIFY(control<QCheckBox>(w, "chkDetalla")->isChecked());
        QVERIFY(control<QCheckBox>(w, "tPrensa")->isChecked());
        QCOMPARE(control<QComboBox>(w, "IdEntrega")->currentText(), QStringLiteral("CLIENTE RECOGE"));
        QCOMPARE(control<QComboBox>(w, "IdTransporte")->currentText(), QStringLiteral("FLETES DEL SUR"));
        QCOMPARE(control(w, "idTran")->text(), QStringLiteral("2"));
        QCOMPARE(control<QComboBox>(w, "Intcoterm")->currentText(), QStringLiteral("FOB"));
        // This box shows the month as a number, unlike Fecha above, which shows it as a short
        // name.
        QCOMPARE(control(w, "fVencimiento")->text(), QStringLiteral("15-01-2027"));
        QCOMPARE(control(w, "OCCliente")->text(), QStringLiteral("OC-9"));
        // The control's name is passed as the failure text, since the line alone would not tell
        // which one of the loop was still enabled.
        for (const char* c : {"IdCliente", "Nombre", "Direccion", "Nit", "PImpuesto", "TasaRef"}) QVERIFY2(!control(w, c)->isEnabled(), c);
        for (const char* c : {"cbMoneda", "cbTipoPrecio", "cbPago"}) QVERIFY2(!control<QComboBox>(w, c)->isEnabled(), c);
        QVERIFY(!control<QCheckBox>(w, "chkDetalla")->isEnabled());
        // The customer collects (type 1): neither transport nor address.
        QVERIFY(control<QComboBox>(w, "IdTransporte")->isHidden());
        // isHidden() is needed here because the delivery page is not on view, where isVisible()
        // would be false in any case.
        QVERIFY(control<QComboBox>(w, "IdDireccion")->isHidden());
        testsupport::sql(QStringLiteral("DELETE FROM parametros WHERE parametro IN ('FVencimientoPed', 'TPrensa')"));
    }

    // Every return re-reads a saved header; changes the user has not saved yet stay until the save.
    void aReturnRereadsTheHeaderButKeepsUnsavedChanges()
    {
        QPointer<frmMov_PedidosData> w = existente(QStringLiteral("PA"), 5);
        auto* instrucciones = control(w, "Instrucciones");
        testsupport::sql(QStringLiteral("UPDATE pedidos_enc SET instrucciones = 'DESDE OTRA SESION' WHERE serie = 'PA' AND numero = 5"));
        // Stands for the user's return to the form. With nothing edited, the header is read again
        // and the other session's text appears.
        w->reactivar();
        procesar();
        QCOMPARE(instrucciones->text(), QStringLiteral("DESDE OTRA SESION"));
        instrucciones->setFocus();
        instrucciones->selectAll();
        // Typed with key strokes, which emit textEdited as setText() does not. The box turns them
        // into capitals, hence LLAMAR ANTES below.
        QTest::keyClicks(instrucciones, QStringLiteral("llamar antes"));
        testsupport::sql(QStringLiteral("UPDATE pedidos_enc SET instrucciones = 'OTRA VEZ' WHERE serie = 'PA' AND numero = 5"));
        // The same return as before, but now with an unsaved edit: the text from the database must
        // not replace it.
        w->reactivar();
        procesar();
        QCOMPARE(instrucciones->text(), QStringLiteral("LLAMAR ANTES"));
        grabar(w);
        QVERIFY2(messages.boxes.isEmpty(), qPrintable(messages.lastText()));
        // The save writes the user's text over OTRA VEZ, the value the other session stored in
        // between.
        QCOMPARE(pedido(QStringLiteral("PA"), 5, QStringLiteral("instrucciones")), QStringLiteral("LLAMAR ANTES"));
    }

    // F10, F11 and F12 go to pages 0, 1 and 2. They keep to the rules of the tabs: a closed page
    // is not opened, and leaving the first one saves the header.
    void theFunctionKeysMoveBetweenTabs()
    {
        QPointer<frmMov_PedidosData> w = nuevo(QStringLiteral("PA"));
        QTest::keyClick(w, Qt::Key_F11);
        QCOMPARE(tabs(w)->currentIndex(), 0);  // no lines before a valid customer
        cliente(w, QStringLiteral("00001"));
        // Moving off the first page by key saves the order just as a change of tab does, which is
        // why nuevo() is false below.
        QTest::keyClick(w, Qt::Key_F12);
        procesar();
        QCOMPARE(tabs(w)->currentIndex(), 2);
        QCOMPARE(w->focusWidget(), static_cast<QWidget*>(control<QComboBox>(w, "IdEntrega")));
        QVERIFY(!w->nuevo());
        QTest::keyClick(w, Qt::Key_F10);
        QCOMPARE(tabs(w)->currentIndex(), 0);
        // The customer is fixed once saved: the focus goes to its information button.
        QCOMPARE(w->focusWidget(), static_cast<QWidget*>(control<QPushButton>(w, "cInfo")));
        // The same key did nothing at the start of the test; with a valid customer it now opens
        // the lines.
        QTest::keyClick(w, Qt::Key_F11);
        QCOMPARE(tabs(w)->currentIndex(), 1);
    }

    // There is no order 777. The server's text is shown once, and the form then closes by itself
    // instead of staying open with a blank header.
    void anOrderTheDatabaseWillNotOpenClosesTheForm()
    {
        QPointer<frmMov_PedidosData> w = existente(QStringLiteral("PA"), 777);
        procesar();
        QCOMPARE(textos(), QStringList{"EL PEDIDO NO EXISTE"});
        QCOMPARE(messages.lastTitle(), QStringLiteral("ERROR"));
        QCOMPARE(messages.boxes.last().icon, ui::Icon::Critical);
        QVERIFY(!w);
    }

    // The delivery type decides which box goes with it: an address for home delivery, a transport
    // for external transport. The save then insists on the one that belongs to the type.
    void theDeliveryTypeShowsItsControlsAndIsChecked()
    {
        QPointer<frmMov_PedidosData> w = existente(QStringLiteral("PA"), 2);
        auto* tipo = control<QComboBox>(w, "IdEntrega");
        // The delivery page has to be the current one, because isVisible() is false for controls
        // on the other pages.
        tabs(w)->setCurrentIndex(2);
        procesar();
        QCOMPARE(tipo->currentText(), QStringLiteral("ENTREGA A DOMICILIO"));
        QVERIFY(control<QComboBox>(w, "IdDireccion")->isVisible());
        QVERIFY(!control<QComboBox>(w, "IdTransporte")->isVisible());
        QVERIFY(!control(w, "Entrega")->isVisible());
        foto(w, QStringLiteral("frmMov_PedidosData_2_domicilio"));
        const int transporte = tipo->findText(QStringLiteral("TRANSPORTE EXTERNO"));
        tipo->setCurrentIndex(transporte);
        // setCurrentIndex() does not emit activated, which Qt keeps for a choice made by the user.
        // It is emitted by hand here so that the form reacts to the new type.
        emit tipo->activated(transporte);
        QVERIFY(control<QComboBox>(w, "IdTransporte")->isVisible());
        QVERIFY(!control<QComboBox>(w, "IdDireccion")->isVisible());
        messages.clear();
        grabar(w);
        // A transport type without a chosen transport stops the save, and the form stays open for
        // the correction.
        QCOMPARE(textos(), QStringList{"Debe seleccionar un transporte"});
        auto* transportes = control<QComboBox>(w, "IdTransporte");
        transportes->setCurrentIndex(0);
        emit transportes->activated(0);
        messages.clear();
        grabar(w);
        QVERIFY2(messages.boxes.isEmpty(), qPrintable(messages.lastText()));
        QVERIFY(!w);
        // Delivery type 5 and transport 2 are stored; the transport was entry 0 of its box, so the
        // id is saved and not the position. The order was in A and the save took it back to P.
        QCOMPARE(pedido(QStringLiteral("PA"), 2, QStringLiteral("idtipoentrega, idtran, estado")), QStringLiteral("5/2/P"));
    }

    // For customer 00104 the destination warehouse appears and becomes compulsory. Ordinary
    // customers such as 00001 do not see the box.
    void anIntercompanyCustomerNeedsItsWarehouse()
    {
        QPointer<frmMov_PedidosData> w = nuevo(QStringLiteral("PA"));
        cliente(w, QStringLiteral("00104"));
        auto* bodega = control<QComboBox>(w, "IdBodegaIC");
        QVERIFY(bodega->isVisible());
        QVERIFY(control<QLabel>(w, "lBodegaIC")->isVisible());
        QCOMPARE(filasCombo(bodega), (QStringList{"HN1 - BODEGA HERMANA NORTE", "HS2 - BODEGA HERMANA SUR"}));
        messages.clear();
        grabar(w);
        QCOMPARE(textos(), QStringList{"Debe seleccionar una bodega destino"});
        bodega->setCurrentIndex(1);
        // Sent by hand for the same reason as with the delivery type: setting the index alone is
        // not a choice by the user.
        emit bodega->activated(1);
        const int numero = w->numero();
        messages.clear();
        grabar(w);
        QVERIFY2(messages.boxes.isEmpty(), qPrintable(messages.lastText()));
        // The part before the dash is what gets saved, HS2 from "HS2 - BODEGA HERMANA SUR". The
        // seller 002 was not entered here.
        QCOMPARE(pedido(QStringLiteral("PA"), numero, QStringLiteral("idbodegaic, idvendedor")), QStringLiteral("HS2/002"));
    }

    // Leaving the customer tab saves the header: the order exists before any line, and its price
    // basis is fixed from then on.
    void leavingTheCustomerTabCreatesTheOrder()
    {
        QPointer<frmMov_PedidosData> w = nuevo(QStringLiteral("PA"));
        cliente(w, QStringLiteral("00001"));
        const int numero = w->numero();
        // The change of page is the only trigger; btActualizar has not been clicked when the row
        // is looked for.
        tabs(w)->setCurrentIndex(2);
        procesar();
        QVERIFY2(messages.boxes.isEmpty(), qPrintable(messages.lastText()));
        QCOMPARE(tabs(w)->currentIndex(), 2);
        QVERIFY(!w->nuevo());
        QCOMPARE(pedido(QStringLiteral("PA"), numero, QStringLiteral("estado")), QStringLiteral("P"));
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("MaxLineas"))->text(), QStringLiteral("20"));
        QVERIFY(!control(w, "IdCliente")->isEnabled());
        QVERIFY(!control<QComboBox>(w, "cbTipoPrecio")->isEnabled());
        control(w, "Instrucciones")->setText(QStringLiteral("SEGUNDA GRABACION"));
        grabar(w);
        QVERIFY2(messages.boxes.isEmpty(), qPrintable(messages.lastText()));
        // The second save updates the same row and records the user in idusuariomodifica.
        QCOMPARE(pedido(QStringLiteral("PA"), numero, QStringLiteral("instrucciones, idusuariomodifica")),
                 QStringLiteral("SEGUNDA GRABACION/ventas1"));
    }

    // Leaving the first tab with no price type: the message, no save, and the tab still changes.
    void leavingWithoutAPriceTypeSavesNothing()
    {
        QPointer<frmMov_PedidosData> w = nuevo(QStringLiteral("PA"));
        // Without a customer the price type is still blank, so the header cannot be saved. The
        // page changes all the same, and nuevo() staying true shows that nothing was written.
        tabs(w)->setCurrentIndex(3);
        procesar();
        QCOMPARE(textos(), QStringList{"Debe Seleccionar un tipo de precio"});
        QCOMPARE(tabs(w)->currentIndex(), 3);
        QVERIFY(w->nuevo());
    }

    // The question comes both when the box is ticked and when it is cleared: three clicks give
    // three messages.
    void theBreakdownAsksOnEveryClick()
    {
        QPointer<frmMov_PedidosData> w = nuevo(QStringLiteral("PA"));
        auto* detalla = control<QCheckBox>(w, "chkDetalla");
        messages.answer(ui::Answer::No);
        detalla->click();
        QCOMPARE(messages.lastTitle(), QStringLiteral("Desglozar?"));
        QCOMPARE(messages.boxes.last().icon, ui::Icon::Question);
        QVERIFY(messages.lastText().endsWith(QLatin1String("\rDesea generar el pedido Desglozado?")));
        // click() has already toggled the box when the question appears, so No has to put the tick
        // back.
        QVERIFY(!detalla->isChecked());
        messages.answer(ui::Answer::Yes);
        detalla->click();
        QVERIFY(detalla->isChecked());
        messages.answer(ui::Answer::Yes);
        detalla->click();
        QCOMPARE(messages.boxes.size(), 3);
        QVERIFY(!detalla->isChecked());
    }

    // The seller look-up writes the seller and the return to the form keeps it (no header re-read).
    void aSellerChosenInTheLookUpStays()
    {
        testsupport::entrar(QStringLiteral("admin"));
        QPointer<frmMov_PedidosData> w = nuevo(QStringLiteral("PA"));
        cliente(w, QStringLiteral("00001"));
        // Leaving the first page saves the order. Only a saved header could be read again on
        // return, which is the case where the chosen seller might be lost.
        tabs(w)->setCurrentIndex(3);
        procesar();
        QVERIFY(!w->nuevo());
        tabs(w)->setCurrentIndex(0);
        auto* vendedor = control(w, "IdVendedor");
        QVERIFY(vendedor->isEnabled());
        vendedor->setFocus();
        QTest::keyClick(vendedor, Qt::Key_F1);
        procesar();
        QWidget* busqueda = ventana(QStringLiteral("zConsultas"));
        QVERIFY(busqueda);
        // The look-up disables the form while it is open, unlike the customer information window.
        QVERIFY(!w->isEnabled());
        buscarYElegir(busqueda, QStringLiteral("DOS"));
        QVERIFY(w->isEnabled());
        // The search for DOS must replace the seller: customer 00001 brings 001.
        QCOMPARE(vendedor->text(), QStringLiteral("002"));
        QCOMPARE(control(w, "NombreVendedor")->text(), QStringLiteral("VENDEDOR DOS"));
        messages.clear();
        grabar(w);
        QVERIFY2(messages.boxes.isEmpty(), qPrintable(messages.lastText()));
    }

    // Registers a bare widget under the name frmInfo to see which arguments the form hands over,
    // then checks that this window lives no longer than the form.
    void cInfoOpensTheCustomersWindowAndClosingTheFormClosesIt()
    {
        QPointer<frmMov_PedidosData> w = nuevo(QStringLiteral("PA"));
        cliente(w, QStringLiteral("00004"));
        QVariantMap recibidos;
        // The lambda writes into a local of this test, so the registration must not outlast it.
        shell::RegistrarVentana(QStringLiteral("frmInfo"), [&recibidos](const shell::ArgumentosVentana& a) -> QWidget* {
            recibidos = a.valores;
            auto* v = new QWidget;
            v->setObjectName(QStringLiteral("frmInfo"));
            return v;
        });
        control<QPushButton>(w, "cInfo")->click();
        procesar();
        QPointer<QWidget> info = ventana(QStringLiteral("frmInfo"));
        QVERIFY(info);
        // The information window opens beside the form, which stays usable.
        QVERIFY(w->isEnabled());
        QCOMPARE(recibidos.value(QStringLiteral("IdCliente")).toString(), QStringLiteral("00004"));
        QCOMPARE(recibidos.value(QStringLiteral("Nombre")).toString(), QStringLiteral("FERRETERIA O'HARA"));
        w->close();
        procesar();
        // The QPointer is null because closing the form has closed and destroyed the other window
        // too.
        QVERIFY(!info);
        // Takes the lambda out of the registry; otherwise it would keep a reference to a local
        // that no longer exists.
        shell::RegistrarVentana(QStringLiteral("frmInfo"), nullptr);
    }

    // "+" opens the customer record in new-customer mode over the disabled form.
    void thePlusOpensANewCustomerRecord()
    {
        QPointer<frmMov_PedidosData> w = nuevo(QStringLiteral("PA"));
        shell::ArgumentosVentana recibidos;
        // A bare widget stands in for the customer record, so the test checks the mode and tag
        // passed to it and not the record itself.
        shell::RegistrarVentana(QStringLiteral("frmCat_ClientesData"), [&recibidos](const shell::ArgumentosVentana& a) -> QWidget* {
            recibidos = a;
            auto* v = new QWidget;
            v->setObjectName(QStringLiteral("frmCat_ClientesData"));
            return v;
        });
        control<QPushButton>(w, "cNuevoCliente")->click();
        procesar();
        QWidget* ficha = ventana(QStringLiteral("frmCat_ClientesData"));
        QVERIFY(ficha);
        QVERIFY(recibidos.nuevo);
        QCOMPARE(recibidos.tag, QStringLiteral("2"));
        QVERIFY(!w->isEnabled());
        ficha->close();
        procesar();
        QVERIFY(w->isEnabled());
        // Closing the record without entering anything gives the form back unsaved, with its order
        // still new.
        QVERIFY(w->nuevo());
        // Removed for the same reason as with frmInfo: the lambda refers to a local of this test.
        shell::RegistrarVentana(QStringLiteral("frmCat_ClientesData"), nullptr);
    }

    // Fills the form with an intercompany customer and takes a picture of pages 0, 2 and 3. The
    // warehouse is chosen before the pages change, since leaving the first one saves the header
    // and that save must pass without a message.
    void screenshotsOfEachHeaderTab()
    {
        testsupport::sql(QStringLiteral("INSERT INTO parametros (parametro, valor) VALUES ('FVencimientoPed', 'S'), ('TPrensa', 'SI'),"
                                        " ('NoProgramada', 'S')"));
        QPointer<frmMov_PedidosData> w = nuevo(QStringLiteral("PA"));
        cliente(w, QStringLiteral("00104"));
        control(w, "Instrucciones")->setText(QStringLiteral("ENTREGAR EN BODEGA NORTE, PREGUNTAR POR ANA"));
        control(w, "OCCliente")->setText(QStringLiteral("OC-2026-118"));
        control(w, "TextoA01")->setText(QStringLiteral("EXO-4455"));
        auto* bodega = control<QComboBox>(w, "IdBodegaIC");
        bodega->setCurrentIndex(0);
        // Without this signal the form would not learn of the warehouse, as setCurrentIndex()
        // alone does not count as the user's choice.
        emit bodega->activated(0);
        foto(w, QStringLiteral("frmMov_PedidosData_0"));
        for (int t : {2, 3}) {
            messages.clear();
            tabs(w)->setCurrentIndex(t);
            procesar();
            QVERIFY2(messages.boxes.isEmpty(), qPrintable(messages.lastText()));
            // Makes sure that the picture below shows the page its name says.
            QCOMPARE(tabs(w)->currentIndex(), t);
            foto(w, QStringLiteral("frmMov_PedidosData_%1").arg(t));
        }
        testsupport::sql(QStringLiteral("DELETE FROM parametros WHERE parametro IN ('FVencimientoPed', 'TPrensa', 'NoProgramada')"));
    }

private:
    // Return in the text box runs the search, and Return in the list takes the current row. The
    // first hit is chosen, so texto must find at least one row, with the wanted one on top.
    static void buscarYElegir(QWidget* busqueda, const QString& texto)
    {
        auto* caja = busqueda->findChild<QLineEdit*>(QStringLiteral("Consulta"));
        caja->setText(texto);
        QTest::keyClick(caja, Qt::Key_Return);
        auto* lista = busqueda->findChild<QTreeWidget*>(QStringLiteral("lvData"));
        lista->setCurrentItem(lista->topLevelItem(0));
        QTest::keyClick(lista, Qt::Key_Return);
        procesar();
    }
};

// Creates the GUI application for the widgets. The .moc include has to follow the class, whose
// Q_OBJECT code it holds.
QTEST_MAIN(tst_frmMov_PedidosData)
#include "tst_frmMov_PedidosData.moc"

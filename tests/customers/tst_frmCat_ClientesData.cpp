/*
 * Tests the customer window from opening to stored row: each test opens it in some mode, edits
 * controls found by name, saves, and compares the customer row and its change log with what was
 * typed. The window's tag selects the mode: empty for a new customer, "1" for editing, "2" from
 * the order form and "4" for reading only. The database is built once and the tests run in
 * declaration order, so they share customers 00001 to 00004 and must allow for earlier changes.
 * The session's user and installation number are global, and are put back around each test.
 */
#include "base/globales.h"
#include "customers/frmcat_clientesdata.h"
#include "shell/consultahost.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"
#include "customers/registro.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QTreeWidget>

using namespace consultatest;

// The customer window, for real: opened through the registry as its callers open it, typed into by its
// control names, saved into the test company.
class tst_frmCat_ClientesData : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;

    // The customer code goes in the "Codigo" parameter and stays empty for a new customer. With an
    // origen the window opens as its child and origen is disabled meanwhile; without one it is
    // simply shown. The QPointer turns null when the window is destroyed, which is how the tests
    // see that a save went through.
    static QPointer<frmCat_ClientesData> abrir(const QString& tag, bool nuevo, const QString& codigo = QString(),
                                               QWidget* origen = nullptr)
    {
        QWidget* w = shell::CrearVentana(QStringLiteral("frmCat_ClientesData"),
                                         shell::ArgumentosVentana{origen, nuevo, tag, {{QStringLiteral("Codigo"), codigo}}});
        if (origen)
            ui::abrirHija(origen, w);
        else
            w->show();
        return qobject_cast<frmCat_ClientesData*>(w);
    }
    // Finds a control by object name, a QLineEdit unless another type is given. A wrong name or
    // type ends the whole run with the control's name instead of going on with a null pointer.
    template <typename W = QLineEdit>
    static W* c(QWidget* w, const char* nombre)
    {
        W* x = w->findChild<W*>(QLatin1String(nombre));
        if (!x) qFatal("no control %s", nombre);
        return x;
    }
    // Qt emits activated only when a user picks an entry, not on setCurrentIndex, so it is emitted
    // by hand to run whatever the window does on a real choice.
    static void elegir(QComboBox* combo, const QString& texto)
    {
        const int i = combo->findText(texto);
        QVERIFY2(i >= 0, qPrintable(texto));
        combo->setCurrentIndex(i);
        emit combo->activated(i);
    }
    // Processes the closing that a successful save starts, so the caller can check at once whether
    // its QPointer is null. A refused save leaves the window open.
    static void grabar(QWidget* w)
    {
        c<QPushButton>(w, "btActualizar")->click();
        procesarCierre();
    }
    // Tabs are addressed by position: 0 Generales, 1 Contactos, 2 Credito, 3 FacturaElectronica, 4
    // Historial.
    static QTabWidget* pestanas(QWidget* w) { return c<QTabWidget>(w, "tabCliente"); }
    // A new customer with every required value.
    static void llenarNuevo(QWidget* w, const QString& nombre)
    {
        c(w, "Nombre")->setText(nombre);
        // The trailing blanks are deliberate: the window must drop them, both when it joins the
        // two lines into "7 AVENIDA 1-20 ZONA 4" and when it stores them separately.
        c(w, "Linea1")->setText(QStringLiteral("7 AVENIDA 1-20   "));
        c(w, "Linea2")->setText(QStringLiteral("ZONA 4"));
        c(w, "Telefono")->setText(QStringLiteral("2200-1100"));
        c(w, "Nit")->setText(QStringLiteral("C/F"));
        elegir(c<QComboBox>(w, "Vendedor"), QStringLiteral("VENDEDOR DOS"));
    }
    static QString q(const QString& s) { return testsupport::sql(s); }
    static int bitacora(const QString& cliente)
    {
        return q(QStringLiteral("SELECT count(*) FROM clientes_bitacora WHERE idcliente = '%1'").arg(cliente)).toInt();
    }
    // The highest idtabla is taken as the latest entry, so this must be called after the save
    // under test and before another one for the same customer.
    static QString ultimoCambio(const QString& cliente)
    {
        return q(QStringLiteral("SELECT cambios FROM clientes_bitacora WHERE idcliente = '%1' ORDER BY idtabla DESC LIMIT 1").arg(cliente));
    }
    // Does nothing unless MV_SCREENSHOT_DIR is set, so ordinary runs write no pictures.
    static void foto(QWidget* w, const QString& nombre)
    {
        if (!qEnvironmentVariableIsSet("MV_SCREENSHOT_DIR")) return;
        w->grab().save(qEnvironmentVariable("MV_SCREENSHOT_DIR") + QLatin1Char('/') + nombre + QStringLiteral(".png"));
    }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        customers::Registrar();
    }
    // The installation number is a global that one test sets to 23; setting it here keeps that
    // from reaching the next test, even if that one stops halfway.
    void init()
    {
        messages.clear();
        Sesion::gIdInstalacion = 1;
    }
    // Runs after failed tests too, so the seller logged in by the order form test never stays on
    // as the user of a later one.
    void cleanup()
    {
        cerrarTodo();
        testsupport::entrar(QStringLiteral("admin"));
    }

    // Each row names the control to spoil, the value to put there and the message expected. An
    // empty message means that the save must succeed.
    void saveChecksStopBeforeAnythingIsSent_data()
    {
        QTest::addColumn<QString>("caja");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("aviso");
        // Three blanks rather than an empty text: a name made of spaces has to count as missing.
        QTest::newRow("name") << "Nombre" << "   " << "El nombre es un campo obligatorio";
        QTest::newRow("e-mail") << "eMail" << "abc" << "La direccion de email no es válida";
        QTest::newRow("address") << "Linea1" << "" << "La direccion es un campo obligatorio";
        QTest::newRow("phone") << "Telefono" << "" << "El telefono es un campo obligatorio";
        QTest::newRow("tax number") << "Nit" << " " << "El nit es un campo obligatorio";
        QTest::newRow("seller") << "Vendedor" << "" << "Debe seleccionar un Vendedor";
        QTest::newRow("a blank e-mail is accepted") << "eMail" << "  " << "";
    }
    void saveChecksStopBeforeAnythingIsSent()
    {
        QFETCH(QString, caja);
        QFETCH(QString, valor);
        QFETCH(QString, aviso);
        const int antes = q(QStringLiteral("SELECT count(*) FROM clientes")).toInt();
        QPointer<frmCat_ClientesData> w = abrir(QString(), true);
        llenarNuevo(w, QStringLiteral("CLIENTE DE PRUEBA"));
        // The seller is a combo box, so it cannot be emptied with setText like the others. Both
        // its selection and its tag are cleared, to leave no trace of the seller that llenarNuevo
        // chose.
        if (caja == QLatin1String("Vendedor")) {
            c<QComboBox>(w, "Vendedor")->setCurrentIndex(-1);
            ui::setTag(c<QComboBox>(w, "Vendedor"), QString());
        } else {
            c(w, qPrintable(caja))->setText(valor);
            // The address is built from both lines, so "ZONA 4" would still fill it if Linea1
            // alone were emptied.
            if (caja == QLatin1String("Linea1")) c(w, "Linea2")->clear();
        }
        grabar(w);
        // The accepted row: no message, the window gone and exactly one customer more.
        if (aviso.isEmpty()) {
            QVERIFY(messages.boxes.isEmpty());
            QVERIFY(!w);
            QCOMPARE(q(QStringLiteral("SELECT count(*) FROM clientes")).toInt(), antes + 1);
            return;
        }
        QCOMPARE(messages.lastText(), aviso);
        QCOMPARE(messages.lastTitle(), QStringLiteral("Error"));
        // After a refusal the window must still be there with what was typed, and the customer
        // count must not have moved.
        QVERIFY(w && w->isVisible());
        QCOMPARE(q(QStringLiteral("SELECT count(*) FROM clientes")).toInt(), antes);
    }

    void changingOnlyTheSegmentLogsOneSentence()
    {
        // Log entries are counted before and after, because this customer already has history in
        // the test data.
        const int antes = bitacora(QStringLiteral("00001"));
        QPointer<frmCat_ClientesData> w = abrir(QStringLiteral("1"), false, QStringLiteral("00001"));
        QCOMPARE(c(w, "Codigo")->text(), QStringLiteral("00001"));
        QCOMPARE(c(w, "Nombre")->text(), QStringLiteral("COMERCIAL LA ESTRELLA, S.A."));
        QCOMPARE(c(w, "Limite")->text(), QStringLiteral("10,000.00"));
        QCOMPARE(c<QComboBox>(w, "IdSegmento")->currentText(), QStringLiteral("MAYORISTA"));
        QCOMPARE(c<QComboBox>(w, "Vendedor")->currentText(), QStringLiteral("VENDEDOR UNO"));
        // The payment days are kept as a string of digits, one for each checked box: "135" checks
        // boxes 1, 3 and 5 and leaves 2 clear.
        QVERIFY(c<QCheckBox>(w, "cDPago1")->isChecked() && c<QCheckBox>(w, "cDPago3")->isChecked());
        QVERIFY(!c<QCheckBox>(w, "cDPago2")->isChecked());
        QVERIFY(c<QRadioButton>(w, "bNo")->isChecked());
        QCOMPARE(c<QLabel>(w, "IdUsuarioCrea")->text(), QStringLiteral("admin"));
        // A customer not modified yet shows these fillers, which are spelled differently: "N/A"
        // for the user and "NA" for the date.
        QCOMPARE(c<QLabel>(w, "IdUsuarioModifica")->text(), QStringLiteral("N/A"));
        QCOMPARE(c<QLabel>(w, "FechaModifica")->text(), QStringLiteral("NA"));
        elegir(c<QComboBox>(w, "IdSegmento"), QStringLiteral("DETALLE"));
        grabar(w);
        QVERIFY(messages.boxes.isEmpty());
        QVERIFY(!w);
        // Besides the new segment, this proves that untouched values survive the trip through the
        // window. The limit shown as "10,000.00" goes back as 10000.00, and the day boxes again
        // give 135.
        QCOMPARE(q("SELECT idsegmentoventa || ' ' || limite || ' ' || dia_pago FROM clientes WHERE idcliente = '00001'"),
                 QStringLiteral("2 10000.00 135"));
        QCOMPARE(bitacora(QStringLiteral("00001")), antes + 1);
        // The stored sentence ends in a line break. The history list below shows it without one,
        // while the detail box keeps it.
        QCOMPARE(ultimoCambio(QStringLiteral("00001")), QStringLiteral("El usuario modifico el segmento de venta de [MAYORISTA] a [DETALLE]\n"));

        // "Historial" lists the new entry first, then the older one, with its date as the system writes it.
        QPointer<frmCat_ClientesData> otra = abrir(QStringLiteral("1"), false, QStringLiteral("00001"));
        pestanas(otra)->setCurrentIndex(4);
        auto* lista = c<QTreeWidget>(otra, "lvCambios");
        QCOMPARE(lista->topLevelItemCount(), antes + 1);
        QCOMPARE(lista->topLevelItem(0)->text(0), QStringLiteral("admin"));
        QCOMPARE(lista->topLevelItem(0)->text(2), QStringLiteral("El usuario modifico el segmento de venta de [MAYORISTA] a [DETALLE]"));
        // The new entry carries the time of the run, so only its shape is checked: two-digit day,
        // three-letter month in lower case, four-digit year and a 12-hour clock with AM or PM.
        QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d-[a-z]{3}-\\d{4} \\d\\d:\\d\\d:\\d\\d [AP]M$"))
                    .match(lista->topLevelItem(0)->text(1))
                    .hasMatch());
        // There are antes + 1 entries with the newest at index 0, so index antes is the oldest
        // one, whose date is fixed in the test data.
        QCOMPARE(lista->topLevelItem(antes)->text(1), QStringLiteral("05-oct-2026 04:07:08 PM"));
        lista->setCurrentItem(lista->topLevelItem(antes));
        QCOMPARE(c<QTextEdit>(otra, "LogCambios")->toPlainText(),
                 QStringLiteral("El usuario modifico el telefono de [2233-4400] a [2233-4455]\n"));
        foto(otra, QStringLiteral("frmCat_ClientesData_Historial"));
    }

    // Saving without an edit still closes the window and leaves admin as the modifying user, but
    // must log nothing. Reformatting the limit to "25,000.00" must not pass for a change. The
    // count of zero holds because the test that changes this customer's activity comes later.
    void savingUnchangedStoresAndLogsNothing()
    {
        QPointer<frmCat_ClientesData> w = abrir(QStringLiteral("1"), false, QStringLiteral("00004"));
        QCOMPARE(c(w, "Nombre")->text(), QStringLiteral("FERRETERIA O'HARA"));
        QCOMPARE(c(w, "Limite")->text(), QStringLiteral("25,000.00"));
        grabar(w);
        QVERIFY(!w);
        QCOMPARE(q("SELECT idusuariomodifica FROM clientes WHERE idcliente = '00004'"), QStringLiteral("admin"));
        QCOMPARE(bitacora(QStringLiteral("00004")), 0);
    }

    void blockingAloneLogsOnlyTheBlock()
    {
        QPointer<frmCat_ClientesData> w = abrir(QStringLiteral("1"), false, QStringLiteral("00002"));
        c<QRadioButton>(w, "bSi")->setChecked(true);
        grabar(w);
        QVERIFY(!w);
        // In this column 2 means blocked and 1 unblocked. The customer is set back to 1 at the
        // end, since later tests open it again.
        QCOMPARE(q("SELECT autoriza FROM clientes WHERE idcliente = '00002'"), QStringLiteral("2"));
        QCOMPARE(bitacora(QStringLiteral("00002")), 1);
        // Unlike the sentences about changed values, this one has no line break at the end.
        QCOMPARE(ultimoCambio(QStringLiteral("00002")), QStringLiteral("El usuario bloqueo al cliente"));
        testsupport::sql("UPDATE clientes SET autoriza = 1 WHERE idcliente = '00002'");
    }

    // The order form's "+": the credit tab hidden, the customer created unblocked by a seller whose
    // rights are the order form's, the order form back in front when it closes.
    void fromTheOrderFormTheNewCustomerIsCreatedUnblocked()
    {
        testsupport::entrar(QStringLiteral("ventas1"));
        HostVentana pedido(QStringLiteral("frmMov_PedidosData"));
        // The host has to be the active window before the customer window opens; otherwise the
        // last check could not show that focus came back to it.
        QVERIFY(QTest::qWaitForWindowActive(&pedido));
        QPointer<frmCat_ClientesData> w = abrir(QStringLiteral("2"), true, QString(), &pedido);
        QVERIFY(!pedido.isEnabled());
        // Index 2 is the credit tab, which holds the block question set further down.
        QVERIFY(!pestanas(w)->isTabVisible(2));
        QVERIFY(c<QPushButton>(w, "btActualizar")->isVisible());
        QCOMPARE(c(w, "Codigo")->text(), QString());
        llenarNuevo(w, QStringLiteral("ABARROTERIA LA BENDICION"));
        QCOMPARE(c(w, "Direccion")->text(), QStringLiteral("7 AVENIDA 1-20 ZONA 4"));
        // Whatever the hidden tab says, the customer goes unblocked.
        c<QRadioButton>(w, "bSi")->setChecked(true);
        foto(w, QStringLiteral("frmCat_ClientesData_Nuevo"));
        grabar(w);
        QVERIFY2(messages.boxes.isEmpty(), qPrintable(messages.lastText()));
        QVERIFY(!w);
        const QString codigo = q("SELECT idcliente FROM clientes WHERE nombre = 'ABARROTERIA LA BENDICION'");
        // The code is not typed in but assigned on saving, so only its form is checked: five
        // digits starting with 000.
        QVERIFY2(QRegularExpression(QStringLiteral("^000[0-9][0-9]$")).match(codigo).hasMatch(), qPrintable(codigo));
        // The 1 in front is the point of the test: the customer is stored unblocked although bSi
        // was checked. The creating user must be the seller, not admin.
        QCOMPARE(q(QStringLiteral("SELECT autoriza || ' ' || direccion || ' ' || idusuariocrea FROM clientes WHERE idcliente = '%1'").arg(codigo)),
                 QStringLiteral("1 7 AVENIDA 1-20 ZONA 4 ventas1"));
        // The address is stored twice: joined in the customer row, and here as two separate lines,
        // the first without its trailing blanks.
        QCOMPARE(q(QStringLiteral("SELECT direccion1 || '|' || direccion2 FROM clientes_direcciones WHERE idcliente = '%1' AND tipo = 'P'").arg(codigo)),
                 QStringLiteral("7 AVENIDA 1-20|ZONA 4"));
        QVERIFY(pedido.isEnabled());
        // The window system activates windows asynchronously, so this check retries for a while
        // instead of comparing once.
        QTRY_COMPARE(QApplication::activeWindow(), &pedido);
    }

    // Every opening is a window of its own: a second customer opened beside the first never takes its
    // values, and a read-only opening leaves nothing behind.
    void eachOpeningKeepsItsOwnCustomer()
    {
        // The modification date is part of the snapshot, so even a save that rewrote the same
        // values would show. Coalesce is needed because a null date would turn the whole text into
        // null.
        const QString dosAntes = q("SELECT telefono || ' ' || nombre || ' ' || coalesce(fechamodifica::text, '-') FROM clientes WHERE idcliente = '00002'");
        QPointer<frmCat_ClientesData> uno = abrir(QStringLiteral("1"), false, QStringLiteral("00001"));
        QPointer<frmCat_ClientesData> dos = abrir(QStringLiteral("1"), false, QStringLiteral("00002"));
        QCOMPARE(c(dos, "Nombre")->text(), QStringLiteral("CONSUMIDOR FINAL"));
        c(uno, "Telefono")->setText(QStringLiteral("2233-0000"));
        // The first window is saved while the second is still open, the moment when values shared
        // between the two would end up in the wrong customer.
        grabar(uno);
        QVERIFY(!uno);
        QCOMPARE(q("SELECT telefono || ' ' || nombre FROM clientes WHERE idcliente = '00001'"),
                 QStringLiteral("2233-0000 COMERCIAL LA ESTRELLA, S.A."));
        QCOMPARE(q("SELECT telefono || ' ' || nombre || ' ' || coalesce(fechamodifica::text, '-') FROM clientes WHERE idcliente = '00002'"),
                 dosAntes);
        // Guards the comparison above: two empty results would also be equal, so the snapshot must
        // be shown to hold real data.
        QVERIFY(dosAntes.startsWith(QLatin1String("0000-0000 CONSUMIDOR FINAL")));
        QCOMPARE(c(dos, "Codigo")->text(), QStringLiteral("00002"));
        dos->close();

        // Tag "4" opens for reading: the credit tab and the save button are hidden, some boxes
        // become read-only, and others are disabled outright.
        QPointer<frmCat_ClientesData> info = abrir(QStringLiteral("4"), false, QStringLiteral("00001"));
        QVERIFY(!pestanas(info)->isTabVisible(2));
        QVERIFY(!c<QPushButton>(info, "btActualizar")->isVisible());
        QVERIFY(c(info, "Nombre")->isReadOnly() && c(info, "Nit")->isReadOnly());
        QVERIFY(!c(info, "Direccion")->isEnabled());
        QVERIFY(!c<QComboBox>(info, "Vendedor")->isEnabled());
        QVERIFY(!c<QRadioButton>(info, "dSi")->isEnabled() && !c<QRadioButton>(info, "opNo")->isEnabled());
        info->close();
        procesarCierre();
        // The same customer is opened for editing again, to prove that the restrictions of the
        // read-only opening ended with that window.
        QPointer<frmCat_ClientesData> lista = abrir(QStringLiteral("1"), false, QStringLiteral("00001"));
        QVERIFY(pestanas(lista)->isTabVisible(2));
        QVERIFY(c<QPushButton>(lista, "btActualizar")->isVisible());
        QVERIFY(!c(lista, "Nombre")->isReadOnly());
        QVERIFY(c(lista, "Direccion")->isEnabled());
    }

    void aQuoteAndASemicolonAreStoredAndShownAsTyped()
    {
        QPointer<frmCat_ClientesData> w = abrir(QString(), true);
        // The name is left empty so that the keystrokes below are all it holds.
        llenarNuevo(w, QString());
        // Typed key by key instead of set, because the box turns lower case into capitals as the
        // user types.
        QTest::keyClicks(c(w, "Nombre"), QStringLiteral("ferreteria o'hara; hnos"));
        QCOMPARE(c(w, "Nombre")->text(), QStringLiteral("FERRETERIA O'HARA; HNOS"));
        grabar(w);
        QVERIFY(!w);
        const QString codigo = q("SELECT idcliente FROM clientes WHERE nombre = 'FERRETERIA O''HARA; HNOS'");
        QVERIFY(!codigo.isEmpty());
        QPointer<frmCat_ClientesData> otra = abrir(QStringLiteral("1"), false, codigo);
        QCOMPARE(c(otra, "Nombre")->text(), QStringLiteral("FERRETERIA O'HARA; HNOS"));
    }

    // The document type comes from the grid look-up (kind 10): its code into the first box, its name
    // into the second, and the log names the types.
    void theDocumentTypeComesFromTheLookUp()
    {
        QPointer<frmCat_ClientesData> w = abrir(QStringLiteral("1"), false, QStringLiteral("00003"));
        pestanas(w)->setCurrentIndex(3);
        foto(w, QStringLiteral("frmCat_ClientesData_FacturaElectronica"));
        // Double-clicking the code box opens the look-up as a separate top-level window, so it is
        // then searched for by name among the visible ones.
        QTest::mouseDClick(c(w, "FEIdTipoDocumento"), Qt::LeftButton);
        QWidget* consulta = nullptr;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->objectName() == QLatin1String("zConsultas2") && t->isVisible()) consulta = t;
        QVERIFY(consulta);
        QVERIFY(!w->isEnabled());
        buscar(consulta, QStringLiteral("CUI"));
        auto* grilla = consulta->findChild<QTableWidget*>(QStringLiteral("vsData"));
        // The search has to narrow the grid to one row; the Return key below then picks that row
        // and closes the look-up.
        QCOMPARE(grilla->rowCount(), 1);
        grilla->setCurrentCell(0, 0);
        tecla(grilla, Qt::Key_Return);
        procesarCierre();
        QVERIFY(w->isEnabled());
        QCOMPARE(c(w, "FEIdTipoDocumento")->text(), QStringLiteral("CUI"));
        QCOMPARE(c(w, "FETipoDocumento")->text(), QStringLiteral("DOCUMENTO PERSONAL DE IDENTIFICACION"));
        grabar(w);
        QVERIFY(!w);
        QCOMPARE(q("SELECT feidtipodocumento FROM clientes WHERE idcliente = '00003'"), QStringLiteral("CUI"));
        // The customer row keeps the code CUI, but the log describes both the old and the new type
        // by name.
        QCOMPARE(ultimoCambio(QStringLiteral("00003")),
                 QStringLiteral("El usuario modifico el tipo de documento en factura electronica de [NUMERO DE IDENTIFICACION TRIBUTARIA] a "
                                "[DOCUMENTO PERSONAL DE IDENTIFICACION]\n"));
    }

    // The economic activity is chosen from its look-up (kind 8) only where the setting allows it; the
    // business line is the activity's name.
    void theActivityOnlyWhereTheSettingAllowsIt()
    {
        QPointer<frmCat_ClientesData> w = abrir(QStringLiteral("1"), false, QStringLiteral("00004"));
        QVERIFY(!c(w, "IdActividad")->isEnabled() && !c(w, "Giro")->isEnabled());
        w->close();
        procesarCierre();
        // The setting is inserted while no customer window is open, and the window is then opened
        // afresh so that it loads with the setting in place.
        testsupport::sql("INSERT INTO parametros (parametro, valor) VALUES ('FelSVActividades', 'S')");
        w = abrir(QStringLiteral("1"), false, QStringLiteral("00004"));
        // Enabled and read-only together: the box can take the focus and the F1 key, but its code
        // comes from the look-up and not from typing.
        QVERIFY(c(w, "IdActividad")->isEnabled() && c(w, "IdActividad")->isReadOnly());
        c(w, "IdActividad")->setFocus();
        QTest::keyClick(c(w, "IdActividad"), Qt::Key_F1);
        QWidget* consulta = nullptr;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->objectName() == QLatin1String("zConsultas2") && t->isVisible()) consulta = t;
        QVERIFY(consulta);
        buscar(consulta, QStringLiteral("SUPERMERCADOS"));
        tecla(consulta->findChild<QTableWidget*>(QStringLiteral("vsData")), Qt::Key_Return);
        procesarCierre();
        QCOMPARE(c(w, "IdActividad")->text(), QStringLiteral("47111"));
        QCOMPARE(c(w, "Giro")->text(), QStringLiteral("VENTA EN SUPERMERCADOS"));
        grabar(w);
        QVERIFY(!w);
        // Removed again so that windows opened by later tests find the setting absent, as at the
        // start of this one.
        testsupport::sql("DELETE FROM parametros WHERE parametro = 'FelSVActividades'");
        QCOMPARE(q("SELECT idactividad || ' ' || giro FROM clientes WHERE idcliente = '00004'"), QStringLiteral("47111 VENTA EN SUPERMERCADOS"));
        // The old value is empty, hence the []. The whole entry is compared, so the new activity
        // code adds no sentence of its own.
        QCOMPARE(ultimoCambio(QStringLiteral("00004")), QStringLiteral("El usuario modifico el giro de [] a [VENTA EN SUPERMERCADOS]\n"));
    }

    // Installation 23 fills a final consumer with one button; the payment days are the checked digits.
    void aFinalConsumerInOneClickAndItsPaymentDays()
    {
        // init has set installation 1, where even a new customer does not offer the button.
        QPointer<frmCat_ClientesData> otra = abrir(QString(), true);
        QVERIFY(!c<QPushButton>(otra, "cmdCompletarCF")->isVisible());
        otra->close();
        // Set before the next windows are opened. Even here an existing customer must not show the
        // button; it belongs to new ones.
        Sesion::gIdInstalacion = 23;
        QPointer<frmCat_ClientesData> existente = abrir(QStringLiteral("1"), false, QStringLiteral("00002"));
        QVERIFY(!c<QPushButton>(existente, "cmdCompletarCF")->isVisible());
        existente->close();

        QPointer<frmCat_ClientesData> w = abrir(QString(), true);
        auto* completar = c<QPushButton>(w, "cmdCompletarCF");
        QVERIFY(completar->isVisible());
        QCOMPARE(completar->toolTip(), QStringLiteral("Llena automaticamente un cliente Consumidor Final"));
        // New: the four questions of "Generales" unanswered, the credit ones No.
        QVERIFY(!c<QRadioButton>(w, "dSi")->isChecked() && !c<QRadioButton>(w, "dNo")->isChecked());
        QVERIFY(c<QRadioButton>(w, "bNo")->isChecked() && c<QRadioButton>(w, "jNo")->isChecked() && c<QRadioButton>(w, "rOCNO")->isChecked());
        completar->click();
        QCOMPARE(c(w, "Direccion")->text(), QStringLiteral("CIUDAD"));
        QCOMPARE(c(w, "Nit")->text(), QStringLiteral("C/F"));
        QCOMPARE(c(w, "Telefono")->text(), QStringLiteral("N/A"));
        // The button must also answer the four questions that started blank. The name and the
        // seller are not filled in by it, so they are given below.
        for (const char* no : {"dNo", "opNo", "pNo", "iNo"}) QVERIFY2(c<QRadioButton>(w, no)->isChecked(), no);
        c(w, "Nombre")->setText(QStringLiteral("CONSUMIDOR DE MOSTRADOR"));
        elegir(c<QComboBox>(w, "Vendedor"), QStringLiteral("VENDEDOR UNO"));
        for (const char* dia : {"cDPago1", "cDPago3", "cDPago5"}) c<QCheckBox>(w, dia)->setChecked(true);
        pestanas(w)->setCurrentIndex(2);
        foto(w, QStringLiteral("frmCat_ClientesData_Credito"));
        grabar(w);
        QVERIFY(!w);
        // Days 1, 3 and 5 are joined to 135. The final N0 is distribuidor followed directly by
        // retenedor, with no blank between them.
        QCOMPARE(q("SELECT nit || ' ' || dia_pago || ' ' || telefono || ' ' || distribuidor || retenedor FROM clientes WHERE nombre = 'CONSUMIDOR DE MOSTRADOR'"),
                 QStringLiteral("C/F 135 N/A N0"));
    }

    void screenshotsOfTheTabs()
    {
        QPointer<frmCat_ClientesData> w = abrir(QStringLiteral("1"), false, QStringLiteral("00004"));
        QCOMPARE(c(w, "Fax")->text(), QString());
        // The names must stay in tab order, since the index selects the tab as well as the name.
        // Index 2, for example, gives frmCat_ClientesData_2_Credito.
        const char* nombres[] = {"Generales", "Contactos", "Credito", "FacturaElectronica", "Historial"};
        for (int i = 0; i < 5; ++i) {
            pestanas(w)->setCurrentIndex(i);
            foto(w, QStringLiteral("frmCat_ClientesData_%1_%2").arg(i).arg(QLatin1String(nombres[i])));
        }
        // Even without pictures the loop visits the five tabs, so this still proves that showing
        // them raises no message.
        QVERIFY(messages.boxes.isEmpty());
    }
};

QTEST_MAIN(tst_frmCat_ClientesData)
#include "tst_frmCat_ClientesData.moc"

/*
 * Tests the customer catalog and the customer query in real windows against a test database, and
 * the search calls both send. Text is typed into the search box and confirmed with Return, after
 * which the list, the labels or the window opened from the toolbar are checked. Windows are held
 * in QPointers, so a null pointer shows that one was destroyed. The database is built once for all
 * tests, so a test that adds a customer removes it again.
 */
#include "customers/frmcat_clientescon.h"
#include "customers/registro.h"
#include "shell/consultahost.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"
#include "support/ventanas.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QTreeView>

using namespace consultatest;

// The customer catalog list and the customer query.
class tst_frmCat_ClientesCon : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;

    static QString q(const QString& s) { return testsupport::sql(s); }
    static QTreeView* lista(QWidget* w) { return w->findChild<QTreeView*>(QStringLiteral("lvData")); }
    static QLineEdit* caja(QWidget* w, const char* nombre) { return w->findChild<QLineEdit*>(QLatin1String(nombre)); }
    // The label must exist in the window; its text is read directly.
    static QString etiqueta(QWidget* w, const char* nombre) { return w->findChild<QLabel*>(QLatin1String(nombre))->text(); }
    // Finds the toolbar action by its key and triggers it, then lets pending closes finish, so
    // that the caller sees the windows as they are afterwards.
    static void accion(QWidget* w, const char* clave)
    {
        w->findChild<QToolBar*>(QStringLiteral("Toolbar1"))->findChild<QAction*>(QLatin1String(clave))->trigger();
        procesarCierre();
    }
    // Replaces the old search text and types key by key, as a user would, so that the box's own
    // handling of input takes part. Return starts the search.
    static void buscar(QWidget* w, const char* caja_, const QString& texto)
    {
        QLineEdit* c = caja(w, caja_);
        c->setFocus();
        c->clear();
        QTest::keyClicks(c, texto);
        QTest::keyClick(c, Qt::Key_Return);
    }
    static QStringList codigos(QWidget* w) { return testsupport::columna(lista(w), 0); }
    // Looks a top-level window up by object name and returns null if it is not showing, so it
    // serves both to fetch a window and to check that none opened.
    static QWidget* visible(const QString& nombre)
    {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->objectName() == nombre && t->isVisible()) return t;
        return nullptr;
    }
    // Creates the window by its registered name, which needs customers::Registrar() to have run.
    // It is made active and waited for, because the tests go on to send it keys and clicks.
    static QWidget* abrir(const QString& nombre)
    {
        QWidget* w = shell::CrearVentana(nombre, shell::ArgumentosVentana{});
        w->show();
        QApplication::setActiveWindow(w);
        QTest::qWaitForWindowExposed(w);
        return w;
    }
    // Saves a picture only if MV_SCREENSHOT_DIR is set; in a normal run it does nothing.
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
    void init() { messages.clear(); }
    // Also closes windows that a failed check left open, so that visible() does not find them in
    // the next test.
    void cleanup() { cerrarTodo(); }

    // The catalog wraps the text in "%" itself; the query leaves it as typed.
    void searchesSendTheirText_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("catalogo");
        // The expected value is the catalog's only; the query must send the first column
        // unchanged.
        QTest::newRow("text") << QStringLiteral("ABC") << QStringLiteral("%ABC%");
        // An empty text becomes "%%", a LIKE pattern that matches any text.
        QTest::newRow("empty") << QString() << QStringLiteral("%%");
        // The quote is neither doubled nor escaped, because the text travels as a parameter and
        // not inside the SQL.
        QTest::newRow("quote") << QStringLiteral("O'NEIL") << QStringLiteral("%O'NEIL%");
    }
    void searchesSendTheirText()
    {
        QFETCH(QString, texto);
        QFETCH(QString, catalogo);
        const db::Statement c = customers::BusquedaCatalogo(texto);
        QCOMPARE(c.functionName(), QStringLiteral("xopgetclientesi_a"));
        // wire() gives the bytes as they are sent, read here as UTF-8. The search text must be the
        // first parameter in both calls.
        QCOMPARE(QString::fromUtf8(c.params().at(0).value.wire()), catalogo);
        const db::Statement k = customers::BusquedaConsulta(texto);
        QCOMPARE(k.functionName(), QStringLiteral("xopgetclientes_j"));
        QCOMPARE(QString::fromUtf8(k.params().at(0).value.wire()), texto);
    }

    // Walks through the catalog in one window: buttons with nothing listed, searches, then the
    // windows opened for customer 00001.
    void theCatalogListsWhatItFindsAndOpensTheSelectedCustomer()
    {
        QPointer<QWidget> w = abrir(QStringLiteral("frmCat_ClientesCon"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Catalogo de Clientes"));
        // Nothing listed yet: the buttons that act on a customer do nothing.
        for (const char* clave : {"M", "D", "C", "Pr", "E"}) accion(w, clave);
        QVERIFY(!visible(QStringLiteral("frmCat_ClientesData")));
        QVERIFY(w->isEnabled());
        QVERIFY(messages.boxes.isEmpty());

        buscar(w, "tConsulta", QStringLiteral("estrella"));
        // The text was typed in lower case and the box must show it in capitals.
        QCOMPARE(caja(w, "tConsulta")->text(), QStringLiteral("ESTRELLA"));
        QCOMPARE(codigos(w), QStringList{QStringLiteral("00001")});
        QCOMPARE(testsupport::celda(lista(w), 0, 1), QStringLiteral("COMERCIAL LA ESTRELLA, S.A."));
        buscar(w, "tConsulta", QStringLiteral("zzz-nadie"));
        QCOMPARE(testsupport::filas(lista(w)), 0);
        buscar(w, "tConsulta", QString());
        // An empty search must list the whole table, so the row count is compared with the table
        // itself and not with a fixed number.
        QCOMPARE(QString::number(testsupport::filas(lista(w))), q(QStringLiteral("SELECT count(*) FROM clientes")));
        foto(w, QStringLiteral("frmCat_ClientesCon"));

        buscar(w, "tConsulta", QStringLiteral("00001"));
        accion(w, "M");
        QPointer<QWidget> d = visible(QStringLiteral("frmCat_ClientesData"));
        QVERIFY(d);
        QCOMPARE(caja(d, "Codigo")->text(), QStringLiteral("00001"));
        // The customer's record leaves the catalog usable beside it. The contacts window opened
        // next disables the catalog until it is closed.
        QVERIFY(w->isEnabled());
        d->close();
        procesarCierre();

        accion(w, "C");
        QPointer<QWidget> c = visible(QStringLiteral("frmCat_ClientesContactosCon"));
        QVERIFY(c);
        // The title carries the code and name of the selected row, which shows that the selection
        // was passed on.
        QCOMPARE(c->windowTitle(), QStringLiteral("Contactos: [00001] [COMERCIAL LA ESTRELLA, S.A.]"));
        QVERIFY(!w->isEnabled());
        c->close();
        procesarCierre();
        QVERIFY(w->isEnabled());

        accion(w, "D");
        QPointer<QWidget> l = visible(QStringLiteral("frmCat_ClientesDireccionesList"));
        QVERIFY(l);
        QCOMPARE(l->windowTitle(), QStringLiteral("00001 - COMERCIAL LA ESTRELLA, S.A."));
        l->close();
        procesarCierre();

        accion(w, "S");
        // "S" must destroy the catalog, not just hide it.
        QVERIFY(!w);
    }

    // A customer created meanwhile shows only after the next search.
    void theCatalogIsRefreshedOnlyByASearch()
    {
        QPointer<QWidget> w = abrir(QStringLiteral("frmCat_ClientesCon"));
        buscar(w, "tConsulta", QStringLiteral("NUEVO CLIENTE"));
        QCOMPARE(testsupport::filas(lista(w)), 0);
        accion(w, "N");
        QPointer<QWidget> d = visible(QStringLiteral("frmCat_ClientesData"));
        QVERIFY(d);
        QVERIFY(caja(d, "Codigo")->text().isEmpty());
        // The row is inserted directly, while the empty record window is still open. Nothing is
        // saved through that window, so the list could only change if closing it triggered a
        // search.
        q(QStringLiteral("INSERT INTO clientes (idcliente, nombre, nit, idvendedor) VALUES ('77777', 'NUEVO CLIENTE PRUEBA', 'C/F', '001')"));
        d->close();
        procesarCierre();
        QCOMPARE(testsupport::filas(lista(w)), 0);
        buscar(w, "tConsulta", QStringLiteral("NUEVO CLIENTE"));
        QCOMPARE(codigos(w), QStringList{QStringLiteral("77777")});
        // Takes the customer out again, since the next test uses the same database.
        q(QStringLiteral("DELETE FROM clientes WHERE idcliente = '77777'"));
    }

    // Follows the query from search to click, to the information window and finally to Esc.
    void theQueryShowsTheClickedCustomer()
    {
        QPointer<QWidget> w = abrir(QStringLiteral("frmCon_Clientes"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Consulta de Clientes"));
        buscar(w, "Consulta", QStringLiteral("estrella"));
        QCOMPARE(codigos(w), QStringList{QStringLiteral("00001")});
        // Finding a customer is not enough to fill the labels; they stay empty until the row is
        // clicked.
        QCOMPARE(etiqueta(w, "lDireccion"), QString());
        // Item views receive mouse events on their viewport, so the click goes there, at the
        // centre of the first row.
        QTest::mouseClick(lista(w)->viewport(), Qt::LeftButton, {}, lista(w)->visualRect(lista(w)->model()->index(0, 0)).center());
        QCOMPARE(etiqueta(w, "lDireccion"), QStringLiteral("5 AVENIDA 10-20 ZONA 1, GUATEMALA"));
        QCOMPARE(etiqueta(w, "lTelefono"), QStringLiteral("2233-4455"));
        QCOMPARE(etiqueta(w, "lDias"), QStringLiteral("30"));
        QCOMPARE(etiqueta(w, "lLimite"), QStringLiteral("10,000.00"));
        QCOMPARE(etiqueta(w, "lMail"), QStringLiteral("compras@estrella.test"));
        QCOMPARE(etiqueta(w, "lNit"), QStringLiteral("1234567-8"));
        // The label shows the salesperson's name, not the code 001, and the expected text is read
        // from the table.
        QCOMPARE(etiqueta(w, "lVendedor"), q(QStringLiteral("SELECT nombre FROM vendedores WHERE idvendedor = '001'")));
        foto(w, QStringLiteral("frmCon_Clientes"));

        // Enter in the list opens the information window on the row; the query stays enabled.
        QTest::keyClick(lista(w), Qt::Key_Return);
        procesarCierre();
        QVERIFY(visible(QStringLiteral("frmInfo")));
        QVERIFY(w->isEnabled());
        // The information window is closed before the query is used again, so that it is no longer
        // showing when the next keys are sent.
        visible(QStringLiteral("frmInfo"))->close();
        procesarCierre();

        // A new search empties the labels first; Esc in the box closes the window.
        buscar(w, "Consulta", QStringLiteral("zzz-nadie"));
        QCOMPARE(testsupport::filas(lista(w)), 0);
        // The address shown before must be gone even though the new search found nobody.
        QCOMPARE(etiqueta(w, "lDireccion"), QString());
        QTest::keyClick(caja(w, "Consulta"), Qt::Key_Escape);
        procesarCierre();
        QVERIFY(!w);
    }
};

// Real windows are shown here, so a full QApplication is needed.
QTEST_MAIN(tst_frmCat_ClientesCon)
#include "tst_frmCat_ClientesCon.moc"

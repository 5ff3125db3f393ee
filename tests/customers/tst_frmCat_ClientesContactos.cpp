/*
 * Opens a customer's contact list over a host window, drives it through its toolbar, and checks
 * the result in the grid, the recorded messages and the stored rows. The database is built once
 * and Qt Test runs the slots in the order they are declared, so later tests see what earlier ones
 * saved. The contact added first is still there when ANA PEREZ is edited, and her row is deleted
 * after that. Messages are cleared before each test and windows closed after it.
 */
#include "base/globales.h"
#include "customers/registro.h"
#include "shell/consultahost.h"
#include "shell/registro.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QPushButton>
#include <QTableWidget>
#include <QToolBar>

using namespace consultatest;

// A customer's contact list and contact window.
class tst_frmCat_ClientesContactos : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;

    // The customer code travels as the window's tag and the name as the "Nombre" parameter; the
    // title shows both. Opening it as a child of origen is what lets a test check that origen is
    // enabled again at the end.
    static QWidget* lista(QWidget* origen, const QString& cliente, const QString& nombre)
    {
        QWidget* w = shell::CrearVentana(QStringLiteral("frmCat_ClientesContactosCon"),
                                         shell::ArgumentosVentana{origen, false, cliente, {{QStringLiteral("Nombre"), nombre}}});
        ui::abrirHija(origen, w);
        return w;
    }
    static QTableWidget* grilla(QWidget* w) { return w->findChild<QTableWidget*>(QStringLiteral("vsData")); }
    // The key is the action's object name, looked up under the toolbar. Closing is processed
    // before returning, so callers can test their QPointers at once.
    static void accion(QWidget* w, const char* clave)
    {
        w->findChild<QToolBar*>()->findChild<QAction*>(QLatin1String(clave))->trigger();
        procesarCierre();
    }
    // The contact window is opened by the list's own code, so it has to be searched for among the
    // top-level windows. Hidden ones are skipped, and null means that none is open.
    static QWidget* datos()
    {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->objectName() == QLatin1String("frmCat_ClientesContactosData") && t->isVisible()) return t;
        return nullptr;
    }
    static QLineEdit* caja(QWidget* w, const char* nombre) { return w->findChild<QLineEdit*>(QLatin1String(nombre)); }
    static void grabar(QWidget* w)
    {
        w->findChild<QPushButton*>(QStringLiteral("btActualizar"))->click();
        procesarCierre();
    }
    static QString q(const QString& s) { return testsupport::sql(s); }
    static void foto(QWidget* w, const QString& nombre)
    {
        if (!qEnvironmentVariableIsSet("MV_SCREENSHOT_DIR")) return;
        w->grab().save(qEnvironmentVariable("MV_SCREENSHOT_DIR") + QLatin1Char('/') + nombre + QStringLiteral(".png"));
    }

private slots:
    // Registration has to come before the first lista() call, which creates its window by name.
    void initTestCase()
    {
        testsupport::freshDatabase();
        customers::Registrar();
    }
    void init() { messages.clear(); }
    void cleanup() { cerrarTodo(); }

    void anEmptyContactIsSentAndTheServerDecides()
    {
        HostVentana catalogo(QStringLiteral("frmCat_ClientesCon"));
        QPointer<QWidget> w = lista(&catalogo, QStringLiteral("00001"), QStringLiteral("COMERCIAL LA ESTRELLA, S.A."));
        QCOMPARE(w->windowTitle(), QStringLiteral("Contactos: [00001] [COMERCIAL LA ESTRELLA, S.A.]"));
        // One row is right only while this test runs first on the new database; the save below
        // makes it two.
        QCOMPARE(grilla(w)->rowCount(), 1);
        accion(w, "N");
        QPointer<QWidget> d = datos();
        QVERIFY(d);
        QCOMPARE(d->windowTitle(), QStringLiteral("Informacion de Contacto"));
        grabar(d);
        QCOMPARE(messages.lastText(), QStringLiteral("EL NOMBRE DEL CONTACTO ES OBLIGATORIO"));
        QCOMPARE(messages.lastTitle(), QStringLiteral("Error"));
        // A refused save must leave the same window open, since the test goes on to fill it in and
        // save again.
        QVERIFY(d);
        caja(d, "Nombre")->setText(QStringLiteral("JUAN O'NEIL; HIJO"));
        caja(d, "Puesto")->setText(QStringLiteral("BODEGA"));
        caja(d, "Telefono")->setText(QStringLiteral("5555-1212"));
        grabar(d);
        QVERIFY(!d);
        // The list shows the saved contact as soon as the window closes.
        QVERIFY(w->isEnabled());
        QCOMPARE(grilla(w)->rowCount(), 2);
        QCOMPARE(grilla(w)->item(1, 1)->text(), QStringLiteral("JUAN O'NEIL; HIJO"));
        // The doubled quote is SQL's way of writing the single one typed above. Finding the row
        // proves that quote and semicolon were stored unchanged.
        QCOMPARE(q("SELECT idusuariocrea FROM clientes_contactos WHERE nombre = 'JUAN O''NEIL; HIJO'"), QStringLiteral("admin"));
        foto(w, QStringLiteral("frmCat_ClientesContactosCon"));
    }

    void aContactIsChangedThroughItsWindow()
    {
        HostVentana catalogo(QStringLiteral("frmCat_ClientesCon"));
        QPointer<QWidget> w = lista(&catalogo, QStringLiteral("00001"), QStringLiteral("COMERCIAL LA ESTRELLA, S.A."));
        grilla(w)->setCurrentCell(0, 0);
        accion(w, "M");
        QPointer<QWidget> d = datos();
        QVERIFY(d);
        QVERIFY(!w->isEnabled());
        QCOMPARE(caja(d, "Nombre")->text(), QStringLiteral("ANA PEREZ"));
        QCOMPARE(caja(d, "eMail")->text(), QStringLiteral("ana@estrella.test"));
        QCOMPARE(d->findChild<QLabel*>(QStringLiteral("FechaModifica"))->text(), QString());
        foto(d, QStringLiteral("frmCat_ClientesContactosData"));
        caja(d, "Puesto")->setText(QStringLiteral("GERENTE DE COMPRAS"));
        grabar(d);
        QVERIFY(!d);
        QCOMPARE(grilla(w)->item(0, 2)->text(), QStringLiteral("GERENTE DE COMPRAS"));
        // A null operand makes the whole SQL concatenation null, so this also proves that a
        // modifying user was recorded.
        QCOMPARE(q("SELECT puesto || ' ' || idusuariomodifica FROM clientes_contactos WHERE nombre = 'ANA PEREZ'"),
                 QStringLiteral("GERENTE DE COMPRAS admin"));
    }

    void deletingAsksFirst()
    {
        HostVentana catalogo(QStringLiteral("frmCat_ClientesCon"));
        QPointer<QWidget> w = lista(&catalogo, QStringLiteral("00001"), QStringLiteral("COMERCIAL LA ESTRELLA, S.A."));
        // Counted rather than fixed, because the first test has already added a contact to this
        // customer.
        const int antes = grilla(w)->rowCount();
        grilla(w)->setCurrentCell(0, 0);
        messages.answer(ui::Answer::No);
        accion(w, "E");
        QCOMPARE(messages.lastText(), QStringLiteral("Desea eliminar el contacto seleccionado"));
        QCOMPARE(messages.lastTitle(), QStringLiteral("Eliminar?"));
        QCOMPARE(grilla(w)->rowCount(), antes);
        // After the No the row is not selected again, so the second "E" relies on the list keeping
        // its current cell.
        messages.answer(ui::Answer::Yes);
        accion(w, "E");
        QCOMPARE(grilla(w)->rowCount(), antes - 1);
        QCOMPARE(q("SELECT count(*) FROM clientes_contactos WHERE nombre = 'ANA PEREZ'"), QStringLiteral("0"));
    }

    // With no row to act on, "M" and "E" must do nothing at all: no window, no message, and the
    // list still enabled. "S" then closes the list and gives control back to the catalogue.
    void anEmptyListHasNothingToChangeOrDelete()
    {
        HostVentana catalogo(QStringLiteral("frmCat_ClientesCon"));
        QPointer<QWidget> w = lista(&catalogo, QStringLiteral("00002"), QStringLiteral("CONSUMIDOR FINAL"));
        QCOMPARE(grilla(w)->rowCount(), 0);
        accion(w, "M");
        accion(w, "E");
        QVERIFY(!datos());
        QVERIFY(messages.boxes.isEmpty());
        QVERIFY(w->isEnabled());
        accion(w, "S");
        QVERIFY(!w);
        QVERIFY(catalogo.isEnabled());
    }
};

QTEST_MAIN(tst_frmCat_ClientesContactos)
#include "tst_frmCat_ClientesContactos.moc"

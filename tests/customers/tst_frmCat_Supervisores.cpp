/*
 * Runs the supervisor list, the seller picker and the window of a supervisor's sellers against a
 * test database. The list opens the other two as child windows and is disabled meanwhile; when a
 * child closes, the list is enabled and read again, so the tests compare it before and after. The
 * fixture is loaded once and the changes carry over: the picker test makes 0043 a supervisor and
 * gives 0042 to supervisor 900, and the removal test then expects to find 0042 among his sellers.
 * The tests must therefore keep their order.
 */
#include "customers/registro.h"
#include "customers/fuerzaventas.h"
#include "support/messagerecorder.h"
#include "support/ventanas.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace consultatest;
using namespace fuerzaventas;

// Supervisors: the list that remembers its search, the seller picker in its two modes and the sellers
// of a supervisor.
class tst_frmCat_Supervisores : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;
    // Host for the windows of one test: init makes a new one, and cleanup deletes it only after
    // closing all the windows opened from it.
    HostVentana* menu = nullptr;

    static QTreeView* lista(QWidget* w) { return hijo<QTreeView>(w, "lvData"); }
    static void clic(QWidget* w, const char* boton)
    {
        hijo<QPushButton>(w, boton)->click();
        procesarCierre();
    }
    static void elegirFila(QWidget* w, const QString& codigo)
    {
        // Column 0 holds the code, so a row is found by its code wherever the sorting has put it.
        testsupport::elegirFila(lista(w), 0, codigo);
    }
    // Enter on the picker's list chooses its current row.
    static void elegirEnPicker(QWidget* p, const QString& codigo)
    {
        elegirFila(p, codigo);
        QTest::keyClick(lista(p), Qt::Key_Return);
        procesarCierre();
    }

    // The list as the menu opens it, once its first activation has passed (each activation lists again).
    QPointer<QWidget> supervisores()
    {
        // The activation has to pass before a test touches the list, or the reading it causes
        // could come later and undo a sort or a selection. The result of the wait is ignored, so a
        // platform that never activates the window costs at most half a second.
        QPointer<QWidget> s = opcion("VC1", menu);
        (void)QTest::qWaitForWindowActive(s, 500);
        procesarCierre();
        return s;
    }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        cargarFixture();
        customers::Registrar();
        // The names are chosen to fall on both sides of SUPERVISOR GENERAL: by name the order is
        // 950, 900, 951, which differs from the order by code.
        q("INSERT INTO vendedores (idvendedor, nombre, supervisor) VALUES ('950', 'ANA SUPERVISORA', true), "
          "('951', 'ZOILA SUPERVISORA', true)");
    }
    void init()
    {
        messages.clear();
        menu = new HostVentana(QStringLiteral("frmMenu"));
    }
    void cleanup()
    {
        cerrarTodo();
        delete menu;
    }

    void theListShowsAllSupervisorsByNameAndSortsByHeader()
    {
        QPointer<QWidget> s = supervisores();
        QCOMPARE(s->windowTitle(), QStringLiteral("Supervisores"));
        QCOMPARE(hijo<QLabel>(s, "lblTitulo")->text(), QStringLiteral("• Supervisores"));
        QCOMPARE(columna(lista(s), 1), (QStringList{"ANA SUPERVISORA", "SUPERVISOR GENERAL", "ZOILA SUPERVISORA"}));
        foto(s, QStringLiteral("frmCat_SupervisoresCon"));
        QHeaderView* h = lista(s)->header();
        // The signal is emitted directly, in place of a mouse click on the header. The first click
        // on a column sorts it upwards, the second reverses it, and a click on another column
        // starts upwards again.
        emit h->sectionClicked(0);
        QCOMPARE(columna(lista(s), 0), (QStringList{"900", "950", "951"}));
        emit h->sectionClicked(0);
        QCOMPARE(columna(lista(s), 0), (QStringList{"951", "950", "900"}));
        emit h->sectionClicked(1);
        QCOMPARE(columna(lista(s), 0), (QStringList{"950", "900", "951"}));
    }

    void afterASearchAChildWindowsReturnRepeatsTheSearch()
    {
        QPointer<QWidget> s = supervisores();
        // The final A matters: it finds ANA SUPERVISORA and ZOILA SUPERVISORA but leaves out
        // SUPERVISOR GENERAL.
        buscar(s, QStringLiteral("SUPERVISORA"), QStringLiteral("tConsulta"));
        QCOMPARE(columna(lista(s), 0), (QStringList{"950", "951"}));
        elegirFila(s, QStringLiteral("950"));
        clic(s, "cmdVendedores");
        QPointer<QWidget> v = ventana("frmCat_SupervisoresVendedores");
        QVERIFY(v && !s->isEnabled());
        QCOMPARE(hijo<QLabel>(v, "IDVendedor")->text(), QStringLiteral("950"));
        QCOMPARE(hijo<QLabel>(v, "Nombre")->text(), QStringLiteral("ANA SUPERVISORA"));
        // A supervisor added meanwhile that the search does not find stays out after the return.
        q("INSERT INTO vendedores (idvendedor, nombre, supervisor) VALUES ('952', 'OTRO JEFE', true)");
        clic(v, "cmdSalida");
        QVERIFY(!v);
        QVERIFY(s->isEnabled());
        // The list was read again on return, and with the old search: OTRO JEFE is a supervisor
        // but does not contain the searched text.
        QCOMPARE(columna(lista(s), 0), (QStringList{"950", "951"}));
        // Without a search, a return lists them all.
        s->close();
        // Closing and opening gives a new window, which has no search to repeat.
        procesarCierre();
        s = supervisores();
        elegirFila(s, QStringLiteral("950"));
        clic(s, "cmdVendedores");
        clic(ventana("frmCat_SupervisoresVendedores"), "cmdSalida");
        // Four supervisors: 900, 950, 951 and the 952 added above.
        QCOMPARE(columna(lista(s), 0).size(), 4);
        // The tests share one database, so the extra supervisor is taken out before the next one
        // runs.
        q("DELETE FROM vendedores WHERE idvendedor = '952'");
    }

    void thePickerMakesASupervisorAndGivesHimSellers()
    {
        QPointer<QWidget> s = supervisores();
        clic(s, "cmdAgregar");
        QPointer<QWidget> p = ventana("frmCat_SupervisoresNew");
        QVERIFY(p && !s->isEnabled());
        // Mode 0 offers active sellers that are not supervisors.
        buscar(p, QString());
        // Sorted by name, not by code. Seller 003 is inactive and so is missing.
        QCOMPARE(columna(lista(p), 0), (QStringList{"0042", "002", "0043", "001"}));
        foto(p, QStringLiteral("frmCat_SupervisoresNew"));
        elegirEnPicker(p, QStringLiteral("0043"));
        QVERIFY(!p);
        QVERIFY(s->isEnabled());
        QVERIFY(columna(lista(s), 0).contains(QStringLiteral("0043")));
        // The flag is read from the table too, since the list alone would not prove that it was
        // stored. True reads as 1.
        QCOMPARE(q("SELECT supervisor FROM vendedores WHERE idvendedor = '0043'"), QStringLiteral("1"));

        // Mode 1: only what 'I' answers for this supervisor: active, not supervisors, not his already.
        elegirFila(s, QStringLiteral("900"));
        clic(s, "cmdVendedores");
        QPointer<QWidget> v = ventana("frmCat_SupervisoresVendedores");
        // Supervisor 900 already has 002 and 001, which is why the picker opened from here can
        // offer so little.
        QCOMPARE(columna(lista(v), 0), (QStringList{"002", "001"}));
        foto(v, QStringLiteral("frmCat_SupervisoresVendedores"));
        clic(v, "cmdAgregar");
        p = ventana("frmCat_SupervisoresNew");
        QVERIFY(p && !v->isEnabled());
        buscar(p, QString());
        // Of the four sellers offered in mode 0, 0043 has become a supervisor and 002 and 001 are
        // already his, which leaves 0042.
        QCOMPARE(columna(lista(p), 0), QStringList{"0042"});
        buscar(p, QStringLiteral("ZZZ"));
        QCOMPARE(testsupport::filas(lista(p)), 0);
        // Enter on an empty list chooses nothing.
        QTest::keyClick(lista(p), Qt::Key_Return);
        // The picker is still open, so Enter did not count as a choice and the search can be
        // repeated.
        QVERIFY(p);
        buscar(p, QStringLiteral("CEROS"));
        elegirEnPicker(p, QStringLiteral("0042"));
        QVERIFY(!p);
        QVERIFY(v->isEnabled());
        QCOMPARE(columna(lista(v), 0), (QStringList{"0042", "002", "001"}));
    }

    void removalsTheServerRefusesShowErrdesc()
    {
        QPointer<QWidget> s = supervisores();
        const QStringList antes = columna(lista(s), 0);
        elegirFila(s, QStringLiteral("900"));
        clic(s, "cmdEliminar");
        QCOMPARE(messages.lastText(), QStringLiteral("EL SUPERVISOR TIENE VENDEDORES ASIGNADOS, QUITELOS PRIMERO"));
        QCOMPARE(messages.lastTitle(), QStringLiteral("ERROR"));
        // A refusal must leave the rows and their order untouched.
        QCOMPARE(columna(lista(s), 0), antes);

        // Take his sellers away one by one, then he goes.
        clic(s, "cmdVendedores");
        QPointer<QWidget> v = ventana("frmCat_SupervisoresVendedores");
        QCOMPARE(hijo<QLabel>(v, "IDVendedor")->text(), QStringLiteral("900"));
        QCOMPARE(columna(lista(v), 0), (QStringList{"0042", "002", "001"}));
        // Row 0 is removed each time because the rest move up, so the three sellers take three
        // passes. The loop ends only if each removal shortens the list.
        while (testsupport::filas(lista(v)) > 0) {
            lista(v)->setCurrentIndex(lista(v)->model()->index(0, 0));
            clic(v, "cmdEliminar");
        }
        QCOMPARE(q("SELECT count(*) FROM supervisores_vendedores WHERE idsupervisor = '900'"), QStringLiteral("0"));
        clic(v, "cmdSalida");
        // The earlier refusal is still recorded, so it is cleared here to let the empty check
        // below speak for the second removal alone.
        messages.clear();
        elegirFila(s, QStringLiteral("900"));
        clic(s, "cmdEliminar");
        QVERIFY(messages.boxes.isEmpty());
        QVERIFY(!columna(lista(s), 0).contains(QStringLiteral("900")));
        // Removing a supervisor clears his flag and keeps his row in the seller table.
        QCOMPARE(q("SELECT supervisor FROM vendedores WHERE idvendedor = '900'"), QStringLiteral("0"));
    }
};

QTEST_MAIN(tst_frmCat_Supervisores)
#include "tst_frmCat_Supervisores.moc"

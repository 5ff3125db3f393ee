/*
 * Drives the back-office users window, and the sellers window behind it, through real widgets and
 * a real database. Each test opens the list from a host window with opcion, presses its buttons
 * with pulsar, then checks the grid, the recorded messages and the stored rows. The database is
 * built once and shared, so what one test leaves is what the next one finds: the first removes
 * caja1 again, which puts super1 in row 0 for the second. The last test skips the windows and
 * sends a statement directly.
 */
#include "base/globales.h"
#include "customers/catalogos.h"
#include "customers/registro.h"
#include "shell/frmcon_usuarios.h"
#include "shell/frmpermisoscon.h"
#include "shell/registro.h"
#include "shell/zconsultas.h"
#include "support/messagerecorder.h"

using namespace consultatest;
using namespace catalogos;

// The back-office users and the sellers of each.
class tst_frmCat_BackOffice : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;

    // The picker is a top-level window, so it is found by its type. The visibility check keeps out
    // one that is closed but not yet destroyed; null means none is showing.
    static QWidget* picker()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<frmCon_Usuarios*>(w); p && p->isVisible()) return p;
        return nullptr;
    }
    // Chooses by the id in column 0 and accepts with Return. The id must be listed, since indexOf
    // gives -1 otherwise and no row would be current. The closing is processed here, so callers
    // can test their QPointer straight afterwards.
    static void elegirUsuario(QWidget* p, const QString& usuario)
    {
        auto* g = p->findChild<QTableWidget*>(QStringLiteral("vsData"));
        g->setCurrentCell(int(columna(g, 0).indexOf(usuario)), 0);
        tecla(g, Qt::Key_Return);
        procesarCierre();
    }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        customers::Registrar();
    }
    // Cleared before each test, so boxes.at(0) is the first box of that test.
    void init() { messages.clear(); }
    // Runs even when a failed check leaves the test early, so a leftover window cannot be picked
    // up by the next search.
    void cleanup() { cerrarTodo(); }

    void aUserMadeBackOfficeThroughThePickerThenRemoved()
    {
        HostVentana menu(QStringLiteral("frmMenu"));
        QPointer<QWidget> bo = opcion("VC18", &menu);
        QCOMPARE(bo->windowTitle(), QStringLiteral("Back Office Ventas"));
        QCOMPARE(columna(grilla(bo), 0), (QStringList{"super1"}));
        QCOMPARE(columna(grilla(bo), 1), (QStringList{"SUPERVISOR UNO"}));
        pulsar(bo, "N");
        QPointer<QWidget> p = picker();
        QVERIFY(p);
        QVERIFY(!bo->isEnabled());
        // The label tells the picker's uses apart: "C" from this window, empty when the series
        // editor opens it below.
        QCOMPARE(p->findChild<QLabel*>(QStringLiteral("IdTag"))->text(), QStringLiteral("C"));
        elegirUsuario(p, QStringLiteral("caja1"));
        QVERIFY(!p);
        QVERIFY(bo->isEnabled());
        QCOMPARE(columna(grilla(bo), 0), (QStringList{"caja1", "super1"}));
        foto(bo, QStringLiteral("frmCat_BackOfficeCon"));

        // The series permission editor's own use of the picker grants the series, never back office.
        HostVentana series(QStringLiteral("frmCat_SeriesPedidos"));
        // The editor works with the statements given here, each bound to series PB, so choosing a
        // user must grant through darAcceso.
        ui::ProtocoloPermisos sp;
        sp.accesos = db::Statement::opcion(QStringLiteral("xopGetSeriesPedidos"), QStringLiteral("02")).text(QStringLiteral("Serie"), QStringLiteral("PB"));
        sp.darAcceso = db::Statement::opcion(QStringLiteral("xopSetSeriesPedidos"), QStringLiteral("01")).text(QStringLiteral("Serie"), QStringLiteral("PB"));
        sp.quitarAcceso = db::Statement::opcion(QStringLiteral("xopSetSeriesPedidos"), QStringLiteral("02")).text(QStringLiteral("Serie"), QStringLiteral("PB"));
        sp.usuarios = db::Statement::opcion(QStringLiteral("xopGetSeriesPedidos"), QStringLiteral("03")).text(QStringLiteral("Serie"), QStringLiteral("PB"));
        sp.origen = &series;
        QPointer<frmPermisosCon> editor = frmPermisosCon::Mostrar(sp);
        editor->findChild<QPushButton*>(QStringLiteral("cNuevo"))->click();
        QPointer<QWidget> otro = picker();
        QCOMPARE(otro->findChild<QLabel*>(QStringLiteral("IdTag"))->text(), QString());
        elegirUsuario(otro, QStringLiteral("ventas1"));
        // Both tables are read because the same picker has just added caja1 as back office:
        // ventas1 must land in the first and stay out of the second.
        QCOMPARE(q("SELECT count(*) FROM series_pedidos_usuarios WHERE serie = 'PB' AND idusuario = 'ventas1'"), QStringLiteral("1"));
        QCOMPARE(q("SELECT count(*) FROM backoffice WHERE idbo = 'ventas1'"), QStringLiteral("0"));
        editor->close();
        procesarCierre();

        // Removal asks with the id and the name, and reloads.
        grilla(bo)->setCurrentCell(0, 0);
        // The answer is set beforehand because the question is asked and answered while the button
        // press is still running.
        messages.answer(ui::Answer::Yes);
        pulsar(bo, "E");
        QCOMPARE(messages.boxes.at(0).text, QStringLiteral("Desea eliminar el Back Office: caja1 - CAJERO UNO"));
        QCOMPARE(messages.boxes.at(0).title, QStringLiteral("Eliminar?"));
        QCOMPARE(columna(grilla(bo), 0), (QStringList{"super1"}));
    }

    void theSellersOfABackOfficeUser()
    {
        HostVentana menu(QStringLiteral("frmMenu"));
        QPointer<QWidget> bo = opcion("VC18", &menu);
        grilla(bo)->setCurrentCell(0, 0);
        pulsar(bo, "V");
        QPointer<QWidget> v = ventana("frmCat_BackOfficeVendedores");
        QVERIFY(v);
        QCOMPARE(v->windowTitle(), QStringLiteral("Vendedores de: [super1] [SUPERVISOR UNO]"));
        QCOMPARE(grilla(v)->rowCount(), 0);
        pulsar(v, "N");
        // The look-up is another top-level window found by type, and the QPointer later shows that
        // it closed itself.
        QPointer<zConsultas> l = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* z = qobject_cast<zConsultas*>(w); z && z->isVisible()) l = z;
        QVERIFY(l);
        QTreeWidget* lista = l->findChild<QTreeWidget*>(QStringLiteral("lvData"));
        // The search leaves seller 002, VENDEDOR DOS, as the first item, which is then accepted
        // with Return.
        buscar(l, QStringLiteral("DOS"));
        lista->setCurrentItem(lista->topLevelItem(0));
        tecla(lista, Qt::Key_Return);
        procesarCierre();
        QVERIFY(!l);
        QVERIFY(v->isEnabled());
        QCOMPARE(columna(grilla(v), 0), (QStringList{"002"}));
        foto(v, QStringLiteral("frmCat_BackOfficeVendedores"));
        grilla(v)->setCurrentCell(0, 0);
        messages.answer(ui::Answer::Yes);
        pulsar(v, "E");
        QCOMPARE(messages.boxes.at(0).text, QStringLiteral("Desea eliminar el vendedor: 002 - VENDEDOR DOS del Back Office Seleccionado?"));
        QCOMPARE(grilla(v)->rowCount(), 0);
        QCOMPARE(q("SELECT count(*) FROM backoffice_vendedores"), QStringLiteral("0"));
        v->close();
        procesarCierre();
        QVERIFY(bo->isEnabled());
    }

    void aUserWithoutTheCatalogsRightIsRefusedByTheServer()
    {
        // From here gIdUsuario is ventas1. No window takes part, so the refusal comes from the
        // server's own check.
        testsupport::entrar(QStringLiteral("ventas1"));
        const db::Statement s = db::Statement::opcion(QStringLiteral("xopSetVendedores"), QStringLiteral("05"))
                                    .text(QStringLiteral("IdBo"), QStringLiteral("super1"))
                                    .text(QStringLiteral("IdUsuario"), Sesion::gIdUsuario);
        QVERIFY(!Funciones::Grabar(s));
        // Back to admin before the comparisons, because a failing one returns at once and later
        // code would run as ventas1.
        testsupport::entrar(QStringLiteral("admin"));
        QCOMPARE(messages.lastText(), QStringLiteral("NO POSEE ACCESO A ESTA OPCION [VC18], CONSULTE CON EL ADMINISTRADOR DEL SISTEMA"));
        // Option 05 removes a back-office user; super1 still being there shows that the refused
        // call changed nothing.
        QCOMPARE(q("SELECT count(*) FROM backoffice WHERE idbo = 'super1'"), QStringLiteral("1"));
    }
};

// Supplies the QApplication that widgets need. The moc include follows because the Q_OBJECT class
// is defined in this source file.
QTEST_MAIN(tst_frmCat_BackOffice)
#include "tst_frmCat_BackOffice.moc"

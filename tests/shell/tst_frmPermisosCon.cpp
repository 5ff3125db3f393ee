/*
 * Drives the permission editor and the user picker against a real test database, with the SQL
 * statements supplied by the opener in a ui::ProtocoloPermisos. The editor lists users with
 * access, its cNuevo button opens the picker to grant, and cEliminar revokes the current user.
 * Each test checks both the windows and the stored rows. The database is created once for the
 * class, so rows changed by one test remain for the next, and the tests mostly keep apart by using
 * different series.
 */
#include "base/globales.h"
#include "consultahost.h"
#include "shell/frmcon_usuarios.h"
#include "shell/frmpermisoscon.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QTableWidget>
#include <QTreeWidget>

using namespace consultatest;

// The permission editor and the user picker, driven by the statements an opener hands over.
class tst_frmPermisosCon : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;

    // None of these statements names the user being granted or revoked; that is only known once a
    // row is chosen, so the windows have to supply it. IdUsuarioPermiso is the session user, read
    // when the protocol is built, so Sesion::gIdUsuario must be set beforehand.
    static ui::ProtocoloPermisos serieFacturas(QWidget* origen, const QString& serie)
    {
        ui::ProtocoloPermisos p;
        p.caption = QStringLiteral("Usuarios con acceso a esta serie");
        p.titulo = QStringLiteral("Serie");
        p.id = serie;
        p.accesos = db::Statement::opcion(QStringLiteral("xopGetSeriesFacturas"), QStringLiteral("02")).text(QStringLiteral("Serie"), serie);
        p.darAcceso = db::Statement::opcion(QStringLiteral("xopSetSeriesFacturas"), QStringLiteral("01"))
                          .text(QStringLiteral("Serie"), serie).text(QStringLiteral("IdUsuarioPermiso"), Sesion::gIdUsuario);
        p.quitarAcceso = db::Statement::opcion(QStringLiteral("xopSetSeriesFacturas"), QStringLiteral("02"))
                             .text(QStringLiteral("Serie"), serie).text(QStringLiteral("IdUsuarioPermiso"), Sesion::gIdUsuario);
        p.usuarios = db::Statement::opcion(QStringLiteral("xopGetSeriesFacturas"), QStringLiteral("03")).text(QStringLiteral("Serie"), serie);
        p.origen = origen;
        return p;
    }
    // Reads the first column in display order, so comparisons check the sorting as well as the
    // membership.
    static QStringList usuarios(QWidget* editor)
    {
        auto* l = editor->findChild<QTreeWidget*>(QStringLiteral("lvData"));
        QStringList u;
        for (int i = 0; i < l->topLevelItemCount(); ++i) u << l->topLevelItem(i)->text(0);
        return u;
    }
    // The editor opens the picker itself and gives the test no pointer to it, so it is searched
    // for among the top-level windows. Hidden ones are skipped, and null means no picker is
    // showing.
    static frmCon_Usuarios* picker()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<frmCon_Usuarios*>(w); p && p->isVisible()) return p;
        return nullptr;
    }
    // Emitting the signal by hand does not move the current cell as a real double click would, so
    // the cell is set first.
    static void dobleClic(QTableWidget* grid, int fila)
    {
        grid->setCurrentCell(fila, 0);
        emit grid->cellDoubleClicked(fila, 0);
    }
    // Returns -1 when the user is not offered, which the back office test uses as its expected
    // result.
    static int filaDe(QTableWidget* grid, const QString& usuario)
    {
        for (int r = 0; r < grid->rowCount(); ++r)
            if (grid->item(r, 0)->text() == usuario) return r;
        return -1;
    }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        Sesion::gIdUsuario = QStringLiteral("admin");
        // Gives series PB one user before the back office test opens its editor on it.
        testsupport::sql("INSERT INTO series_pedidos_usuarios (serie, idusuario) VALUES ('PB', 'factura1')");
    }
    // Tests that expect no message box rely on the recorder starting empty.
    void init() { messages.clear(); }
    void cleanup() { cerrarTodo(); }

    void grantsThroughThePickerAndRevokesWithEliminar()
    {
        HostVentana host(QStringLiteral("frmCat_SeriesFacturas"));
        // QPointer turns null when the window is destroyed, which is how the tests tell a closed
        // window from a hidden one.
        QPointer<frmPermisosCon> editor = frmPermisosCon::Mostrar(serieFacturas(&host, QStringLiteral("A")));
        QCOMPARE(editor->windowTitle(), QStringLiteral("Usuarios con acceso a esta serie"));
        QCOMPARE(editor->findChild<QLabel*>(QStringLiteral("lId"))->text(), QStringLiteral("A"));
        // Sorted by name: ADMINISTRADOR, CAJERO UNO, FACTURADOR UNO.
        QCOMPARE(usuarios(editor), (QStringList{"admin", "caja1", "factura1"}));
        // Disabling runs down the chain: the host is disabled while the editor is open, and the
        // editor while the picker is open. Each is enabled again when the window above it closes.
        QVERIFY(!host.isEnabled());

        editor->findChild<QPushButton*>(QStringLiteral("cNuevo"))->click();
        QPointer<frmCon_Usuarios> p = picker();
        QVERIFY(p);
        QVERIFY(!editor->isEnabled());
        auto* grid = p->findChild<QTableWidget*>(QStringLiteral("vsData"));
        QCOMPARE(grid->rowCount(), 3);   // the active users without access
        dobleClic(grid, filaDe(grid, QStringLiteral("ventas2")));
        procesarCierre();
        QVERIFY(!p);
        QVERIFY(editor->isEnabled());
        // The new user shows up without reopening the editor, so a successful grant must also
        // refresh its list.
        QCOMPARE(usuarios(editor), (QStringList{"admin", "caja1", "factura1", "ventas2"}));
        // The expected admin is the session user that serieFacturas placed in the grant as
        // IdUsuarioPermiso.
        QCOMPARE(testsupport::sql("SELECT idusuariocrea FROM series_facturas_usuarios WHERE serie = 'A' AND idusuario = 'ventas2'"),
                 QStringLiteral("admin"));

        auto* lista = editor->findChild<QTreeWidget*>(QStringLiteral("lvData"));
        // cEliminar acts on the current item, so one is selected first. Index 1 of admin, caja1,
        // factura1, ventas2 is caja1.
        lista->setCurrentItem(lista->topLevelItem(1));   // caja1
        editor->findChild<QPushButton*>(QStringLiteral("cEliminar"))->click();
        QCOMPARE(usuarios(editor), (QStringList{"admin", "factura1", "ventas2"}));
        // Neither the grant nor the revoke raises a message box, so there is no confirmation to
        // answer.
        QVERIFY(messages.boxes.isEmpty());

        editor->findChild<QPushButton*>(QStringLiteral("cSalida"))->click();
        procesarCierre();
        QVERIFY(!editor);
        QVERIFY(host.isEnabled());
    }

    void serverRefusalsAreShownAndChangeNothing()
    {
        HostVentana host(QStringLiteral("frmCat_SeriesFacturas"));
        QPointer<frmPermisosCon> editor = frmPermisosCon::Mostrar(serieFacturas(&host, QStringLiteral("TK")));
        editor->findChild<QPushButton*>(QStringLiteral("cNuevo"))->click();
        QPointer<frmCon_Usuarios> p = picker();
        auto* grid = p->findChild<QTableWidget*>(QStringLiteral("vsData"));
        // Someone else grants the same user meanwhile: the grant is refused and the picker stays.
        testsupport::sql("INSERT INTO series_facturas_usuarios (serie, idusuario) VALUES ('TK', 'super1')");
        // The grid was filled before the insert above, so super1 is still listed and can be chosen
        // although the access now exists.
        dobleClic(grid, filaDe(grid, QStringLiteral("super1")));
        QCOMPARE(messages.lastText(), QStringLiteral("EL USUARIO YA TIENE ACCESO A ESTA SERIE"));
        procesarCierre();
        QVERIFY(p && p->isVisible());
        tecla(grid, Qt::Key_Escape);
        procesarCierre();
        QVERIFY(!p);

        // A revoke the server refuses keeps the list as it was.
        QCOMPARE(usuarios(editor), (QStringList{"admin", "caja1", "factura1", "super1"}));
        // Removes admin's access directly while the editor still shows it at row 0. The revoke is
        // then refused, and admin stays in the final list although its row is gone, because a
        // refusal does not reload.
        testsupport::sql("DELETE FROM series_facturas_usuarios WHERE serie = 'TK' AND idusuario = 'admin'");
        auto* lista = editor->findChild<QTreeWidget*>(QStringLiteral("lvData"));
        lista->setCurrentItem(lista->topLevelItem(0));
        editor->findChild<QPushButton*>(QStringLiteral("cEliminar"))->click();
        QCOMPARE(messages.lastText(), QStringLiteral("EL USUARIO NO TIENE ACCESO A ESTA SERIE"));
        QCOMPARE(usuarios(editor), (QStringList{"admin", "caja1", "factura1", "super1"}));
    }

    void eliminarOnAnEmptyListDoesNothing()
    {
        HostVentana host(QStringLiteral("frmCat_SeriesPedidos"));
        // The grant and picker statements stay unset because this test never presses cNuevo. The
        // series has no users, so cEliminar finds no current item and must not send anything that
        // would raise a message.
        ui::ProtocoloPermisos p;
        p.accesos = db::Statement::opcion(QStringLiteral("xopGetSeriesPedidos"), QStringLiteral("02")).text(QStringLiteral("Serie"), QStringLiteral("NOEXISTE"));
        p.quitarAcceso = db::Statement::opcion(QStringLiteral("xopSetSeriesPedidos"), QStringLiteral("02")).text(QStringLiteral("Serie"), QStringLiteral("NOEXISTE"));
        p.origen = &host;
        QPointer<frmPermisosCon> editor = frmPermisosCon::Mostrar(p);
        QCOMPARE(usuarios(editor), QStringList());
        editor->findChild<QPushButton*>(QStringLiteral("cEliminar"))->click();
        QVERIFY(messages.boxes.isEmpty());
    }

    void backOfficeGrantThenASeriesGrantGoesToTheSeries()
    {
        HostVentana catalogo(QStringLiteral("frmCat_BackOfficeCon"));
        ui::ProtocoloPermisos bo;
        bo.usuarios = db::Statement::opcion(QStringLiteral("xopGetVendedores"), QStringLiteral("07"));
        // This grant travels in darAccesoBO instead of darAcceso, and the picker is opened
        // directly, with no editor in between.
        bo.darAccesoBO = db::Statement::opcion(QStringLiteral("xopSetVendedores"), QStringLiteral("02")).text(QStringLiteral("IdUsuario"), Sesion::gIdUsuario);
        bo.origen = &catalogo;
        // The callback is counted in catalogo.devoluciones, which must reach 1 after the grant.
        bo.alDevolver = catalogo.contarDevolucion();
        QPointer<frmCon_Usuarios> p = frmCon_Usuarios::Mostrar(bo);
        QCOMPARE(p->findChild<QLabel*>(QStringLiteral("IdTag"))->text(), QStringLiteral("C"));
        auto* grid = p->findChild<QTableWidget*>(QStringLiteral("vsData"));
        QCOMPARE(filaDe(grid, QStringLiteral("super1")), -1);   // already back office
        grid->setCurrentCell(filaDe(grid, QStringLiteral("caja1")), 0);
        // Return on the current row grants just as a double click does.
        tecla(grid, Qt::Key_Return);
        procesarCierre();
        QVERIFY(!p);
        QCOMPARE(catalogo.devoluciones, 1);
        QVERIFY(catalogo.isEnabled());
        QCOMPARE(testsupport::sql("SELECT count(*) FROM backoffice WHERE idbo = 'caja1'"), QStringLiteral("1"));

        HostVentana series(QStringLiteral("frmCat_SeriesPedidos"));
        ui::ProtocoloPermisos sp;
        sp.accesos = db::Statement::opcion(QStringLiteral("xopGetSeriesPedidos"), QStringLiteral("02")).text(QStringLiteral("Serie"), QStringLiteral("PB"));
        sp.darAcceso = db::Statement::opcion(QStringLiteral("xopSetSeriesPedidos"), QStringLiteral("01")).text(QStringLiteral("Serie"), QStringLiteral("PB"));
        sp.quitarAcceso = db::Statement::opcion(QStringLiteral("xopSetSeriesPedidos"), QStringLiteral("02")).text(QStringLiteral("Serie"), QStringLiteral("PB"));
        sp.usuarios = db::Statement::opcion(QStringLiteral("xopGetSeriesPedidos"), QStringLiteral("03")).text(QStringLiteral("Serie"), QStringLiteral("PB"));
        sp.origen = &series;
        QPointer<frmPermisosCon> editor = frmPermisosCon::Mostrar(sp);
        // ventas1 must be absent beforehand, or finding it after the double click would prove
        // nothing.
        QVERIFY(!usuarios(editor).contains(QStringLiteral("ventas1")));
        editor->findChild<QPushButton*>(QStringLiteral("cNuevo"))->click();
        QPointer<frmCon_Usuarios> otro = picker();
        // The tag was C for the back office grant and is empty here, so the earlier mode has not
        // carried over to this picker.
        QCOMPARE(otro->findChild<QLabel*>(QStringLiteral("IdTag"))->text(), QString());
        auto* g2 = otro->findChild<QTableWidget*>(QStringLiteral("vsData"));
        dobleClic(g2, filaDe(g2, QStringLiteral("ventas1")));
        procesarCierre();
        QVERIFY(usuarios(editor).contains(QStringLiteral("ventas1")));
        // The series grant must leave the back office table alone, and the earlier opener must not
        // be called back a second time, so its count stays at 1.
        QCOMPARE(testsupport::sql("SELECT count(*) FROM backoffice WHERE idbo = 'ventas1'"), QStringLiteral("0"));
        QCOMPARE(catalogo.devoluciones, 1);
    }
};

QTEST_MAIN(tst_frmPermisosCon)
#include "tst_frmPermisosCon.moc"

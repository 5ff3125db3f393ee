/*
 * Tests the main menu against a real database: which groups and options it lists, who may open
 * them, which window opens and what happens to the menu meanwhile. Most tests log a user in
 * through test support, build a frmMenu of their own, and click in its two lists or call its
 * methods directly. Results are read from the list models, the visible windows, the recorded
 * message boxes and the database. Rights, parameters and terminals are changed by SQL in the
 * shared database, so tests put such changes back, usually before their checks, because a failed
 * check leaves the method at once.
 */
#include "base/ini.h"
#include "base/globales.h"
#include "shell/frmmenu.h"
#include "shell/menuprincipal.h"
#include "shell/registro.h"
#include "shell/version.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"
#include "ui/ventana.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeView>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Settles what a click or a close has queued. processEvents() does not carry out deferred deletes
// posted at this level, so they are sent explicitly, and the second round takes up what the first
// one queued.
void procesar()
{
    for (int i = 0; i < 2; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Searches by object name among the windows on screen; the menu hides while most options are open,
// so its own visibility is checked separately through `menu`.
QWidget* ventanaVisible(const QString& nombre)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == nombre && w->isVisible()) return w;
    return nullptr;
}

// Reads the model and not the painted view, so rows scrolled out of sight are included, in list
// order. Works for both lists of the menu; only top-level rows are visited.
QStringList codigos(QAbstractItemView* lista, int columna)
{
    QStringList out;
    const QAbstractItemModel* m = lista->model();
    for (int i = 0; i < m->rowCount(); ++i) out << m->index(i, columna).data().toString();
    return out;
}

int filasDe(QAbstractItemView* lista)
{
    return lista->model()->rowCount();
}

}  // namespace

// Each test gets its own menu, while the database and the settings path last for the whole run.
// Helpers that reach into the menu need entrar() to have been called first.
class tst_Menu : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;
    QTemporaryDir dir;
    // Owned by the test and destroyed in cleanup(). statusBarShowsTheSession is the exception in
    // how it gets here: it takes over the menu the shell created.
    std::unique_ptr<shell::frmMenu> menu;

    // Looked up at each call, since a pointer kept from one test would dangle once its menu is
    // destroyed.
    QTreeWidget* lvMenu() { return menu->findChild<QTreeWidget*>(QStringLiteral("lvMenu")); }
    QTreeView* lvOpciones() { return menu->findChild<QTreeView*>(QStringLiteral("lvOpciones")); }

    // Skips the login window: test support sets up the session, and the user name is then derived
    // from gIdUsuario, so "ventas1" becomes "USUARIO VENTAS1". The globals have to be filled
    // before the menu is built.
    void entrar(const char* usuario)
    {
        testsupport::entrar(QLatin1String(usuario));
        Sesion::gUsuario = QStringLiteral("USUARIO ") + Sesion::gIdUsuario.toUpper();
        menu = std::make_unique<shell::frmMenu>();
        menu->show();
        procesar();
    }

    // Selects a group by its code in column 0 with a real mouse click. A failed QVERIFY2 in a
    // helper leaves only the helper: the test is marked as failed but its method goes on.
    void grupo(const QString& id)
    {
        const auto items = lvMenu()->findItems(id, Qt::MatchExactly, 0);
        QVERIFY2(!items.isEmpty(), qPrintable(id));
        // The rectangle is in viewport coordinates, so the click is sent to the viewport and not
        // to the list itself.
        const QRect r = lvMenu()->visualItemRect(items.first());
        QTest::mouseClick(lvMenu()->viewport(), Qt::LeftButton, {}, r.center());
        procesar();
    }

    // The row of an option code in `lvOpciones` (column 1), invalid when it is not listed.
    QModelIndex opcion(const QString& codigo)
    {
        // Starts at the first row of column 1 and stops at the first exact hit, so "VM2" would not
        // match "VM28".
        const QAbstractItemModel* m = lvOpciones()->model();
        const auto hallados = m->match(m->index(0, 1), Qt::DisplayRole, codigo, 1, Qt::MatchExactly);
        return hallados.isEmpty() ? QModelIndex() : hallados.first();
    }
    // Takes an index in any column and moves along its row; column 1 holds the code and column 2
    // the name.
    QString texto(const QModelIndex& fila, int columna) { return fila.siblingAtColumn(columna).data().toString(); }

    // A real click on the row, as the user makes it.
    void click(const QString& codigo, Qt::MouseButton boton = Qt::LeftButton)
    {
        const QModelIndex item = opcion(codigo);
        QVERIFY2(item.isValid(), qPrintable(codigo));
        // A row outside the visible part has no place in the viewport where a click could land, so
        // it is brought into view first.
        lvOpciones()->scrollTo(item);
        const QRect r = lvOpciones()->visualRect(item);
        QTest::mouseClick(lvOpciones()->viewport(), boton, {}, r.center());
        procesar();
    }

    // Leaves the menu alone, because closing it ends the program, and skips popup menus, which the
    // tests hide themselves.
    void cerrarVentanas()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != menu.get() && w->isVisible() && !qobject_cast<QMenu*>(w)) w->close();
        procesar();
    }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        shell::Registrar();
        // These tests do not go through General::Iniciar, so the settings path and the module are
        // set by hand.
        Sesion::gRutaIni = dir.filePath(QStringLiteral("Vexa.ini"));
        Sesion::gIdModulo = QStringLiteral("KQ");
    }

    void init() { messages.clear(); }

    // The order matters: option windows close while the menu they return to still exists, and only
    // then is the menu destroyed.
    void cleanup()
    {
        cerrarVentanas();
        menu.reset();
        procesar();
        // Removes the settings a test wrote, since some rows depend on a key being absent.
        QFile::remove(Sesion::gRutaIni);
        Sesion::gIdInstalacion = 0;
    }

    void groupsComeFromTheDatabaseThenFavourites()
    {
        entrar("admin");
        // The favourites group FV is not among the database groups; it is added after them, so
        // with six groups ahead of it its index is 6.
        QCOMPARE(codigos(lvMenu(), 0), QStringList({"VC", "VM", "VO", "VR", "VA", "VE", "FV"}));
        QCOMPARE(lvMenu()->topLevelItem(6)->text(1), QStringLiteral("Favoritos"));
        grupo(QStringLiteral("VA"));
        // The password option comes after the group's other options, as its last row.
        const QModelIndex ultima = lvOpciones()->model()->index(filasDe(lvOpciones()) - 1, 0);
        QCOMPARE(texto(ultima, 0), QStringLiteral("0"));
        QCOMPARE(texto(ultima, 1), QStringLiteral("ZZZ"));
        QCOMPARE(texto(ultima, 2), QStringLiteral("Cambiar Clave de Acceso"));
        grupo(QStringLiteral("VM"));
        // The password option belongs to VA and must not be carried over when another group is
        // chosen.
        QVERIFY(!opcion(QStringLiteral("ZZZ")).isValid());
        QCOMPARE(texto(opcion(QStringLiteral("VM3")), 2), QStringLiteral("Facturacion de Pedidos"));
    }

    void optionsFollowTheUsersRights()
    {
        entrar("ventas1");
        grupo(QStringLiteral("VM"));
        // ventas1 sees just the two options granted in this group, where admin also finds VM3.
        QCOMPARE(codigos(lvOpciones(), 1), QStringList({"VM0", "VM4"}));
        grupo(QStringLiteral("VC"));
        // A group without any granted option is still listed, but opens empty.
        QCOMPARE(filasDe(lvOpciones()), 0);
        grupo(QStringLiteral("VA"));
        // ZZZ is listed even for a user without the right to it;
        // passwordChangeOpensEvenAfterARefusal shows what a click then does.
        QCOMPARE(codigos(lvOpciones(), 1), QStringList({"ZZZ"}));
    }

    void allowedOptionOpensAndClosingBringsTheMenuBack_thenARevokedRightIsRefused()
    {
        entrar("ventas1");
        grupo(QStringLiteral("VO"));
        click(QStringLiteral("VO3"));
        QWidget* w = ventanaVisible(QStringLiteral("frmCon_Facturas"));
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Consulta y Reimpresion de Facturas"));
        // The menu gives way to the window it opened and returns, enabled, when that window
        // closes.
        QVERIFY(!menu->isVisible());
        QVERIFY(messages.boxes.isEmpty());
        w->close();
        procesar();
        QVERIFY(menu->isVisible());
        QVERIFY(menu->isEnabled());

        // Revoked while the program runs: the next click is refused and the menu stays.
        testsupport::sql(QStringLiteral("DELETE FROM usuarios_permisos WHERE idusuario = 'ventas1' AND idmenu = 'VO3'"));
        // The list still shows the row, because it was filled before the right was taken away; the
        // refusal therefore comes from asking the database at the click.
        click(QStringLiteral("VO3"));
        // Given back before the checks, so a failing one cannot leave ventas1 without the right in
        // later tests.
        testsupport::sql(QStringLiteral("INSERT INTO usuarios_permisos (idusuario, idmenu) VALUES ('ventas1', 'VO3')"));
        QCOMPARE(messages.boxes.size(), 1);
        QCOMPARE(messages.lastTitle(), QStringLiteral("ERROR"));
        QCOMPARE(messages.lastText(), QStringLiteral("NO POSEE ACCESO A ESTA OPCION [VO3], CONSULTE CON EL ADMINISTRADOR DEL SISTEMA"));
        QVERIFY(!ventanaVisible(QStringLiteral("frmCon_Facturas")));
        QVERIFY(menu->isVisible());
    }

    // The database server restarts under the open menu: every pooled session is dead, and the next
    // clicks simply work.
    void aServerRestartGoesUnnoticed()
    {
        entrar("ventas1");
        grupo(QStringLiteral("VO"));
        click(QStringLiteral("VO3"));
        QVERIFY(ventanaVisible(QStringLiteral("frmCon_Facturas")));
        cerrarVentanas();
        // Cuts the database sessions from the server side. The next group click is then the first
        // to meet a dead connection and must reconnect without a message.
        testsupport::terminarSesiones();
        grupo(QStringLiteral("VM"));
        QCOMPARE(codigos(lvOpciones(), 1), QStringList({"VM0", "VM4"}));
        grupo(QStringLiteral("VO"));
        click(QStringLiteral("VO3"));
        QVERIFY(ventanaVisible(QStringLiteral("frmCon_Facturas")));
        QVERIFY2(messages.boxes.isEmpty(), qPrintable(messages.lastText()));
    }

    void rightClickOnlyOffersThePopup()
    {
        entrar("ventas1");
        grupo(QStringLiteral("VO"));
        // Even an option the user may no longer open: no permission is asked, nothing opens.
        testsupport::sql(QStringLiteral("DELETE FROM usuarios_permisos WHERE idusuario = 'ventas1' AND idmenu = 'VO3'"));
        // The right has just been withdrawn, so any permission check made by this click would show
        // a refusal box.
        click(QStringLiteral("VO3"), Qt::RightButton);
        testsupport::sql(QStringLiteral("INSERT INTO usuarios_permisos (idusuario, idmenu) VALUES ('ventas1', 'VO3')"));
        QVERIFY(messages.boxes.isEmpty());
        QVERIFY(!ventanaVisible(QStringLiteral("frmCon_Facturas")));
        QVERIFY(menu->isVisible());
        QMenu* popup = menu->menuOpciones();
        QVERIFY(popup->isVisible());
        QCOMPARE(popup->title(), QStringLiteral("Opciones"));
        // In an ordinary group an option can be added to the favourites but not removed; inside FV
        // it is the other way round.
        QVERIFY(popup->findChild<QAction*>(QStringLiteral("mnuAgregar"))->isEnabled());
        QVERIFY(!popup->findChild<QAction*>(QStringLiteral("mnuEliminar"))->isEnabled());
        // Beside the pointer, right of the list's left edge.
        QVERIFY(popup->pos().x() > lvOpciones()->mapToGlobal(QPoint(0, 0)).x());
        // cerrarVentanas() passes over popup menus, so the test hides this one itself.
        popup->hide();
    }

    // ventas1 has no right to ZZZ, so the refusal appears, yet the password window opens all the
    // same. A refusal therefore does not block this option as it does the others.
    void passwordChangeOpensEvenAfterARefusal()
    {
        entrar("ventas1");
        grupo(QStringLiteral("VA"));
        click(QStringLiteral("ZZZ"));
        QCOMPARE(messages.boxes.size(), 1);
        QCOMPARE(messages.lastText(), QStringLiteral("NO POSEE ACCESO A ESTA OPCION [ZZZ], CONSULTE CON EL ADMINISTRADOR DEL SISTEMA"));
        QWidget* clave = ventanaVisible(QStringLiteral("frmSys_Password"));
        QVERIFY(clave);
        QVERIFY(!clave->findChild<QLabel*>(QStringLiteral("lAviso")));  // the real window, not a stand-in
        QVERIFY(!menu->isVisible());
        clave->close();
        procesar();
        QVERIFY(menu->isVisible());
    }

    void favouritesArePerUser()
    {
        // Favourites refer to an option by idtabla and not by its code, so the key of VR12 is
        // fetched first.
        const QString idtabla = testsupport::sql(QStringLiteral("SELECT idtabla FROM menu_opciones WHERE idmenu = 'VR12'"));
        // Both placeholders are filled by a single arg() call, first the user and then the key.
        const QString favoritosDe = QStringLiteral("SELECT count(*) FROM menu_favoritos WHERE idusuario = '%1' AND idtabla = %2");
        // Starting point from the test data: ventas1 already has this favourite, which makes it
        // possible to see that admin's changes leave it alone.
        QCOMPARE(testsupport::sql(favoritosDe.arg("ventas1", idtabla)), QStringLiteral("1"));

        entrar("admin");
        grupo(QStringLiteral("VR"));
        click(QStringLiteral("VR12"), Qt::RightButton);
        // The right click has set which option the popup acts on; triggering the action does the
        // same as choosing it there.
        menu->menuOpciones()->findChild<QAction*>(QStringLiteral("mnuAgregar"))->trigger();
        menu->menuOpciones()->hide();
        QCOMPARE(testsupport::sql(favoritosDe.arg("admin", idtabla)), QStringLiteral("1"));

        grupo(QStringLiteral("FV"));
        QCOMPARE(codigos(lvOpciones(), 1), QStringList({"VR12"}));
        click(QStringLiteral("VR12"), Qt::RightButton);
        QAction* eliminar = menu->menuOpciones()->findChild<QAction*>(QStringLiteral("mnuEliminar"));
        QVERIFY(eliminar->isEnabled());
        QVERIFY(!menu->menuOpciones()->findChild<QAction*>(QStringLiteral("mnuAgregar"))->isEnabled());
        eliminar->trigger();
        menu->menuOpciones()->hide();
        // Removing the favourite refreshes the open list at once, without choosing the group
        // again.
        QCOMPARE(filasDe(lvOpciones()), 0);
        QCOMPARE(testsupport::sql(favoritosDe.arg("admin", idtabla)), QStringLiteral("0"));
        // Only admin's row is gone, so the removal is limited to the current user as well as to
        // the option.
        QCOMPARE(testsupport::sql(favoritosDe.arg("ventas1", idtabla)), QStringLiteral("1"));
        QVERIFY(messages.boxes.isEmpty());
    }

    void searchListsOptionsOfEveryGroupAndOpeningStillAsks()
    {
        entrar("ventas1");
        auto* consulta = menu->findChild<QLineEdit*>(QStringLiteral("Consulta"));
        QCOMPARE(consulta->placeholderText(), QStringLiteral("Ingrese su consulta y presione Enter"));
        consulta->setText(QStringLiteral("venta"));
        QTest::keyClick(consulta, Qt::Key_Return);
        procesar();
        const QStringList encontrados = codigos(lvOpciones(), 1);
        // These options lie in four groups, so the search is not confined to the one that is
        // selected.
        for (const char* c : {"VC12", "VM4", "VO2", "VR0", "VR12"}) QVERIFY2(encontrados.contains(QLatin1String(c)), c);
        QSet<QString> grupos;
        // The first two letters of a code are its group: "VC12" gives "VC" and "VR0" gives "VR".
        for (const QString& c : encontrados) grupos.insert(c.left(2));
        QVERIFY(grupos.size() >= 4);

        // The search shows what the user may not open; opening it asks.
        click(QStringLiteral("VO2"));
        QCOMPARE(messages.lastText(), QStringLiteral("NO POSEE ACCESO A ESTA OPCION [VO2], CONSULTE CON EL ADMINISTRADOR DEL SISTEMA"));
        QVERIFY(menu->isVisible());
        QVERIFY(!ventanaVisible(QStringLiteral("frmCon_ConsultaVentas")));
    }

    void searchTextIsTakenLiterally_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("filas");
        // "%" and "_" are wildcards in an SQL LIKE pattern and would match nearly everything; zero
        // rows shows they are looked for as plain characters.
        QTest::newRow("percent") << "%" << 0;
        QTest::newRow("underscore") << "_" << 0;
        QTest::newRow("quote") << "' OR '1'='1" << 0;
        // The option is stored as "Facturacion de Pedidos", so finding it in capitals shows that
        // case is ignored.
        QTest::newRow("capitals") << "FACTURACION DE PEDIDOS" << 1;
        // The search looks at codes as well as names, again whatever the case.
        QTest::newRow("a code") << "vm3" << 1;
    }

    void searchTextIsTakenLiterally()
    {
        QFETCH(QString, texto);
        QFETCH(int, filas);
        entrar("admin");
        menu->findChild<QLineEdit*>(QStringLiteral("Consulta"))->setText(texto);
        // Calls the search directly; that Enter starts it is covered by the previous test.
        menu->Buscar();
        QCOMPARE(filasDe(lvOpciones()), filas);
        QVERIFY(messages.boxes.isEmpty());
    }

    // MANUALES "S" leads to the advanced window when TipoPOS is "A" and to the standard one
    // otherwise, whether or not a terminal is active. Without "S" the retail window is meant, and
    // that one needs an active terminal. An empty `ventana` stands for a refusal.
    void counterVariantFollowsTheWorkstation_data()
    {
        QTest::addColumn<QString>("manuales");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<bool>("terminal");
        QTest::addColumn<QString>("ventana");
        QTest::newRow("advanced") << "S" << "A" << false << "frmMov_POSPro";
        QTest::newRow("standard") << "S" << "B" << false << "frmMov_POS";
        QTest::newRow("standard, no type") << "S" << "" << true << "frmMov_POS";
        QTest::newRow("retail") << "N" << "A" << true << "frmMov_POSRetail";
        QTest::newRow("retail, no ini") << "" << "" << true << "frmMov_POSRetail";
        QTest::newRow("retail refused") << "" << "" << false << "";
    }

    void anOptionOpensThroughItsFactoryWithTheMenuAsOpener()
    {
        shell::ArgumentosVentana recibidos;
        int hechas = 0;
        // Replaces the factory registered for this name. The function writes to local variables by
        // reference, so it must not stay registered once this method has ended.
        shell::RegistrarVentana(QStringLiteral("frmMov_PedidosCon"), [&](const shell::ArgumentosVentana& a) -> QWidget* {
            recibidos = a;
            ++hechas;
            auto* w = new ui::Ventana;
            w->setObjectName(QStringLiteral("frmMov_PedidosCon"));
            return w;
        });
        entrar("admin");
        grupo(QStringLiteral("VM"));
        click(QStringLiteral("VM28"));
        QCOMPARE(hechas, 1);
        // The opener is the menu itself, which lets the window bring it back on closing.
        QCOMPARE(recibidos.origen.data(), static_cast<QWidget*>(menu.get()));
        // The tag travels with the option and tells the window which variant is wanted; the title
        // checked below belongs to that variant.
        QCOMPARE(recibidos.tag, QStringLiteral("B"));
        QVERIFY(!recibidos.nuevo);
        QWidget* w = ventanaVisible(QStringLiteral("frmMov_PedidosCon"));
        QVERIFY(w);
        // The factory sets no title, so this one was put on the window after it was created.
        QCOMPARE(w->windowTitle(), QStringLiteral("Listado de Pedidos de Back Order"));
        QVERIFY(!menu->isVisible());
        w->close();
        procesar();
        QVERIFY(menu->isVisible());
        // Registering an empty function removes the entry, as the next line confirms.
        shell::RegistrarVentana(QStringLiteral("frmMov_PedidosCon"), {});
        QVERIFY(!shell::VentanaRegistrada(QStringLiteral("frmMov_PedidosCon")));
    }

    void counterVariantFollowsTheWorkstation()
    {
        QFETCH(QString, manuales);
        QFETCH(QString, tipo);
        QFETCH(bool, terminal);
        QFETCH(QString, ventana);
        // An empty value writes nothing, so these rows test a missing key and not an empty one.
        if (!manuales.isEmpty()) Funciones::EscribirIni(Sesion::gRutaIni, QStringLiteral("POS"), QStringLiteral("MANUALES"), manuales);
        if (!tipo.isEmpty()) Funciones::EscribirIni(Sesion::gRutaIni, QStringLiteral("POS"), QStringLiteral("TipoPOS"), tipo);
        // Sets all terminals at once, to "A" for active or "I", so no row depends on the state an
        // earlier one left.
        testsupport::sql(QStringLiteral("UPDATE ventas_pos SET estado = '%1'").arg(terminal ? "A" : "I"));
        entrar("ventas1");
        grupo(QStringLiteral("VM"));
        click(QStringLiteral("VM4"));
        // Put back right after the click and ahead of the checks, which may leave the method
        // early.
        testsupport::sql(QStringLiteral("UPDATE ventas_pos SET estado = 'A'"));
        if (ventana.isEmpty()) {
            QCOMPARE(messages.boxes.size(), 1);
            QCOMPARE(messages.lastTitle(), QStringLiteral("Error"));
            QVERIFY(messages.lastText().contains(QStringLiteral("TERMINALES")));
            QVERIFY(menu->isVisible());
            // After a refusal the menu must not hold on to a window, besides staying visible.
            QVERIFY(!menu->ventanaAbierta());
        } else {
            QVERIFY(messages.boxes.isEmpty());
            QVERIFY2(ventanaVisible(ventana), qPrintable(ventana));
            QVERIFY(!menu->isVisible());
            ventanaVisible(ventana)->close();
            procesar();
            QVERIFY(menu->isVisible());
        }
    }

    void settingsChooseTheWindow_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("preparar");
        QTest::addColumn<int>("instalacion");
        QTest::addColumn<QString>("ventana");
        QTest::newRow("VM15 with SAP") << "VM15" << "" << 0 << "frmMov_RefacturacionV2";
        // Same option as the row above with the SAP parameter removed, which is enough to choose
        // the other window.
        QTest::newRow("VM15 without SAP") << "VM15" << "DELETE FROM parametros WHERE parametro = 'SAP'" << 0 << "frmMov_Refacturaciones";
        QTest::newRow("VO0 ConVer 1") << "VO0" << "" << 0 << "frmCon_ArticulosPreciosExistencias";
        QTest::newRow("VO0 ConVer 2") << "VO0" << "UPDATE parametros SET valor = '2' WHERE parametro = 'ConVer'" << 0 << "frmCon_ArticulosCon";
        // Outside installation 23 the option opens nothing and shows no message either.
        QTest::newRow("VM20 elsewhere") << "VM20" << "" << 1 << "";
        QTest::newRow("VM20 installation 23") << "VM20" << "" << 23 << "frmMov_AutorizacionesCot";
        // The code is known to the database and granted to admin, so the permission check passes;
        // what is missing is a window for it. The click must then do nothing.
        QTest::newRow("unknown code") << "VQ1" << "INSERT INTO menu_codigos VALUES ('VQ1', 'Nueva') ON CONFLICT DO NOTHING; "
                                                  "INSERT INTO usuarios_permisos VALUES ('admin', 'VQ1') ON CONFLICT DO NOTHING"
                                       << 0 << "";
    }

    void settingsChooseTheWindow()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, preparar);
        QFETCH(int, instalacion);
        QFETCH(QString, ventana);
        // Several statements are separated by "; " and run one at a time; an empty text yields no
        // parts and changes nothing.
        for (const QString& s : preparar.split(QStringLiteral("; "), Qt::SkipEmptyParts)) testsupport::sql(s);
        Sesion::gIdInstalacion = instalacion;
        entrar("admin");
        // Opens by code without going through the lists, since some of these codes need not be
        // listed anywhere.
        menu->AbrirOpcion(codigo);
        procesar();
        // Restores both parameters before the checks, whichever row ran. The insert does nothing
        // when SAP is still there, so an existing value is kept.
        testsupport::sql(QStringLiteral("INSERT INTO parametros (parametro, valor) VALUES ('SAP', 'N') ON CONFLICT DO NOTHING"));
        testsupport::sql(QStringLiteral("UPDATE parametros SET valor = '1' WHERE parametro = 'ConVer'"));
        QVERIFY(messages.boxes.isEmpty());
        if (ventana.isEmpty()) {
            QVERIFY(menu->isVisible());
            QVERIFY(!menu->ventanaAbierta());
        } else {
            QVERIFY2(ventanaVisible(ventana), qPrintable(ventana));
        }
    }

    // The exception to the rule that the menu hides: it stays visible and enabled beside the
    // telemarketing window.
    void telemarketingKeepsTheMenuVisible()
    {
        entrar("admin");
        menu->AbrirOpcion(QStringLiteral("VM17"));
        procesar();
        QWidget* tmk = ventanaVisible(QStringLiteral("frmTMKMain"));
        QVERIFY(tmk);
        QCOMPARE(tmk->windowTitle(), QStringLiteral("Menu Telemarketing"));
        QVERIFY(menu->isVisible());
        QVERIFY(menu->isEnabled());
        tmk->close();
        procesar();
        QVERIFY(menu->isVisible());
    }

    void closingTheMenuEndsTheProgram()
    {
        entrar("admin");
        // VM17 is used because it leaves the menu on screen, so the menu can be closed while
        // another window is open.
        menu->AbrirOpcion(QStringLiteral("VM17"));
        procesar();
        QSignalSpy fin(menu.get(), &shell::frmMenu::programaTerminado);
        int terminado = 0;
        shell::FijarTerminacion([&terminado] { ++terminado; });
        menu->close();
        procesar();
        // Removes the handler before the local counter it refers to goes out of scope.
        shell::FijarTerminacion(nullptr);
        // One close gives one signal and one call of the handler, and the telemarketing window
        // must go too.
        QCOMPARE(fin.count(), 1);
        QCOMPARE(terminado, 1);
        QVERIFY(!ventanaVisible(QStringLiteral("frmTMKMain")));
    }

    void developerAidsFollowTheSetting()
    {
        // Without the setting nobody is a developer: the program names no login of its own.
        testsupport::sql(QStringLiteral("DELETE FROM parametros WHERE parametro = 'Desarrolladores'"));
        shell::CargarDesarrolladores();
        // A missing parameter gives an empty list and not a built-in default.
        QCOMPARE(Sesion::gDesarrolladores, QStringList());
        entrar("admin");
        QVERIFY(!menu->findChild<QPushButton*>(QStringLiteral("Command1"))->isVisible());
        // For a user who is not a developer both logo gestures are silently ignored.
        menu->pLogo_DblClick();
        menu->pLogo_ShiftUp();
        QVERIFY(messages.boxes.isEmpty());
        QVERIFY(!ventanaVisible(QStringLiteral("frmAdm_RegeneraCae")));
        // Destroyed explicitly, because entrar() builds the new menu before the old one is
        // released and two would exist for a moment.
        menu.reset();

        testsupport::sql(QStringLiteral("INSERT INTO parametros (parametro, valor) VALUES ('Desarrolladores', ' admin , otro ')"));
        shell::CargarDesarrolladores();
        testsupport::sql(QStringLiteral("DELETE FROM parametros WHERE parametro = 'Desarrolladores'"));
        // The stored text " admin , otro " is split at the comma and the blanks around each name
        // are dropped.
        QCOMPARE(Sesion::gDesarrolladores, QStringList({"admin", "otro"}));
        // The new menu is built after the list was loaded, and now shows the button. The parameter
        // is already deleted, so the loaded list is what counts.
        entrar("admin");
        auto* command1 = menu->findChild<QPushButton*>(QStringLiteral("Command1"));
        QVERIFY(command1->isVisible());

        // No: nothing is sent.
        bool llamado = false;
        // The flag becomes true only for series TMKCF, number 28 and an empty type, so it checks
        // the arguments as well as the call.
        shell::Servicios().invalidarDTE = [&](const QString& serie, int numero, const QString& tipo) {
            llamado = serie == QLatin1String("TMKCF") && numero == 28 && tipo.isEmpty();
            return true;
        };
        // Answers are queued before the click, because the question is asked and answered while
        // the click is being handled.
        messages.answer(ui::Answer::No);
        command1->click();
        QCOMPARE(messages.boxes.size(), 1);
        QCOMPARE(messages.lastText(), QStringLiteral("Desea invalidar el documento TMKCF-28?"));
        QCOMPARE(messages.boxes.last().buttons, ui::Buttons::YesNo);
        QVERIFY(!llamado);

        messages.answer(ui::Answer::Yes);
        command1->click();
        QVERIFY(llamado);
        QCOMPARE(messages.lastTitle(), QStringLiteral("Error"));
        // The service's result is shown as text: the true returned above appears as "True".
        QCOMPARE(messages.lastText(), QStringLiteral("True"));

        shell::Servicios().invalidarDTE = nullptr;
        messages.clear();
        messages.answer(ui::Answer::Yes);
        command1->click();
        // With no service set there are two boxes, the question and then the notice that it is not
        // available.
        QCOMPARE(messages.boxes.size(), 2);
        QCOMPARE(messages.lastTitle(), QStringLiteral("Info"));
        QVERIFY(messages.lastText().contains(QStringLiteral("no esta disponible")));

        // The logo: the developers' window beside the menu, which stays.
        menu->pLogo_ShiftUp();
        procesar();
        QVERIFY(ventanaVisible(QStringLiteral("frmAdm_RegeneraCae")));
        QVERIFY(menu->isVisible());
        messages.clear();
        messages.answerInput(QStringLiteral("A"));
        // A null answer cancels the second prompt. Two boxes in total means that nothing more
        // happens after the cancel.
        messages.answerInput(std::nullopt);
        menu->pLogo_DblClick();
        QCOMPARE(messages.boxes.size(), 2);
        QCOMPARE(messages.boxes[0].title, QStringLiteral("Serie"));
        QCOMPARE(messages.boxes[1].title, QStringLiteral("Numero"));
        // This global outlives the test. The list put back does not contain admin, so later menus
        // are built without the developer aids.
        Sesion::gDesarrolladores = {QStringLiteral("sys"), QStringLiteral("qlorent")};
    }

    void statusBarShowsTheSession()
    {
        Sesion::gIdUsuario = QStringLiteral("admin");
        Sesion::gUsuario = QStringLiteral("ADMINISTRADOR");
        Sesion::gVersion = QStringLiteral("1.0.3.495");
        Sesion::gIdConexion = 2;
        Sesion::gNomCorp = QStringLiteral("EMPRESA DE PRUEBA, S.A.");
        // With gNombreConexion empty the panel takes the name from the settings file, using
        // section CONEXION2 because gIdConexion is 2.
        Funciones::EscribirIni(Sesion::gRutaIni, QStringLiteral("CONEXION2"), QStringLiteral("NOMBRE"), QStringLiteral("EMPRESA SUR"));
        Sesion::gNombreConexion.clear();
        // Here the shell creates the menu itself, so `menu` stays empty until the test takes it
        // over further down.
        shell::MostrarMenuPrincipal();
        procesar();
        shell::frmMenu* m = shell::MenuPrincipal();
        QVERIFY(m);
        QVERIFY(m->isVisible());
        QCOMPARE(m->panel(1), QStringLiteral("ADMINISTRADOR"));
        QCOMPARE(m->panel(2), QStringLiteral("EMPRESA SUR"));
        QCOMPARE(m->panel(3), QStringLiteral("1.0.3.495"));
        // Two digits, a month of one capital and two small letters, and four digits, as in
        // "18-Mar-2026".
        QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d-[A-Z][a-z]{2}-\\d{4}$")).match(m->panel(4)).hasMatch());
        QVERIFY(!m->panel(5).isEmpty());
        QCOMPARE(m->findChild<QLabel*>(QStringLiteral("lNomCorp"))->text(), QStringLiteral("EMPRESA DE PRUEBA, S.A."));
        Sesion::gNombreConexion = QStringLiteral("EMPRESA NORTE");
        shell::MostrarMenuPrincipal();
        // A second call reuses the same window and refreshes its panels; this time the name in the
        // global is used, not the one in the file.
        QCOMPARE(shell::MenuPrincipal(), m);
        QCOMPARE(m->panel(2), QStringLiteral("EMPRESA NORTE"));

        // A look at it as the administrator sees it.
        menu.reset(m);
        grupo(QStringLiteral("VM"));
        // MV_BINARY_DIR is a string macro supplied by the build and is joined to the folder name
        // at compile time.
        const QString carpeta = QStringLiteral(MV_BINARY_DIR "/screenshots");
        QDir().mkpath(carpeta);
        QVERIFY(menu->grab().save(carpeta + QStringLiteral("/frmMenu.png")));
        // The menu now belongs to `menu`, so deleting itself on close has to be switched off or it
        // could be deleted twice.
        menu->setAttribute(Qt::WA_DeleteOnClose, false);
    }
};

// Provides main() and a QApplication, which the widgets need; the .moc include below is required
// because the Q_OBJECT class is defined in a .cpp.
QTEST_MAIN(tst_Menu)
#include "tst_menu.moc"

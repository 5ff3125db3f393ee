/*
 * Tests the way into the program against a real database, from reading the command line to the
 * menu or password window that follows a login. One database, one settings folder and two extra
 * users serve the whole run, while each test starts with a new four-row connection list and marker
 * values in the session globals. The tests start the program through General::Iniciar or call its
 * parser directly, then judge the outcome by the recorded message boxes, the Sesion globals, the
 * visible windows and the usuarios table. Changes to users persist from one test to the next, so
 * the order of the tests matters.
 */
#include "base/ini.h"
#include "base/globales.h"
#include "db/connectioninfo.h"
#include "shell/flogin.h"
#include "shell/frmsys_password.h"
#include "shell/general.h"
#include "shell/registro.h"
#include "shell/version.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Hidden windows are passed over, so a null result means "not on screen" and not "never created".
// The first match wins if two windows share a name.
QWidget* ventanaVisible(const QString& nombre)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == nombre && w->isVisible()) return w;
    return nullptr;
}

// Closes what is on screen, then sends the pending deferred deletes by hand, because a window that
// deletes itself on close would otherwise stay alive until the event loop next runs.
void cerrarTodo()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

// Qt Test runs the private slots in the order they are declared, with init() and cleanup() around
// each one and around each data row. The members below live through the whole run, so what a test
// must not inherit is reset in init().
class tst_Login : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;
    db::ConnectionInfo info;
    // Stands in for the user's settings folder: MV_CONFIG_DIR points here and Vexa.ini is written
    // here. The folder is removed when the test object is destroyed.
    QTemporaryDir dir;
    // Text of the form host:port/database, built from `info`. It goes into the SERVER key of the
    // usable rows and is compared with Sesion::gServidor after a login.
    QString servidor;
    // Number of times the program asked to end. The handler set in initTestCase counts here in
    // place of quitting, so the test process goes on.
    int terminaciones = 0;

    // Reads lastlogin as text. A NULL comes back as an empty string, so an empty result means the
    // user has never logged in, and two equal results mean no login was stamped in between.
    QString ultimoIngreso(const char* usuario)
    {
        return testsupport::sql(QStringLiteral("SELECT coalesce(lastlogin::text, '') FROM usuarios WHERE idusuario = '%1'")
                                    .arg(QLatin1String(usuario)));
    }

    // Starts the program and waits for the window to be active, which the focus and keyboard tests
    // depend on. The wait runs the event loop, so a queued automatic login can happen before this
    // returns; tests where that login succeeds call General::Iniciar directly and have their
    // QPointer set before the window can go. Returns null when the start is refused.
    fLogin* abrir(const QStringList& args = {})
    {
        fLogin* l = General::Iniciar(args);
        if (l) {
            l->activateWindow();
            QTest::qWaitForWindowActive(l);
        }
        return l;
    }

    // Each entry is "name|server" with an optional third part for WEBSERVICE. The four entries of
    // init() become the sections CONEXION1 to CONEXION4, with CONEXIONES=4 under GENERAL.
    void escribirLista(const QStringList& filas)
    {
        // The old file goes first, since a shorter list would otherwise leave sections of the
        // longer one behind.
        QFile::remove(dir.filePath(QStringLiteral("Vexa.ini")));
        const QString ini = dir.filePath(QStringLiteral("Vexa.ini"));
        int i = 0;
        for (const QString& f : filas) {
            const QStringList v = f.split(QLatin1Char('|'));
            // Sections count from 1, but the combo box and "-c" count from 0: row 1 of the list is
            // section CONEXION2.
            const QString s = QStringLiteral("CONEXION%1").arg(++i);
            Funciones::EscribirIni(ini, s, QStringLiteral("NOMBRE"), v.at(0));
            Funciones::EscribirIni(ini, s, QStringLiteral("SERVER"), v.at(1));
            Funciones::EscribirIni(ini, s, QStringLiteral("DATABASE"), QStringLiteral("MoravelOne"));
            // Entries without a third part get "0", so in the list of init() just EMPRESA WEB is
            // marked as a web-service row.
            Funciones::EscribirIni(ini, s, QStringLiteral("WEBSERVICE"), v.value(2, QStringLiteral("0")));
        }
        Funciones::EscribirIni(ini, QStringLiteral("GENERAL"), QStringLiteral("CONEXIONES"), QString::number(i));
    }

private slots:
    void initTestCase()
    {
        // The database comes first because `servidor` and the users inserted below both depend on
        // it.
        info = testsupport::freshDatabase();
        shell::Registrar();
        shell::FijarTerminacion([this] { ++terminaciones; });
        servidor = QStringLiteral("%1:%2/%3").arg(info.host).arg(info.port).arg(info.database);
        // Has to be set before the first General::Iniciar, which takes the path of Vexa.ini from
        // this folder; loginWindowWaitsWithoutAllThreeValues checks the resulting path.
        qputenv("MV_CONFIG_DIR", dir.path().toUtf8());
        // Keeps a value from the tester's own environment out of the run.
        qunsetenv("MV_DB_PASSWORD");
        // baja1 has a matching password but is inactive, so a refusal can be blamed on the flag
        // alone. nueva1 is stored from "Nueva1" with a capital and must change the password at the
        // first login.
        testsupport::sql(QStringLiteral(
            "INSERT INTO usuarios (idusuario, nombre, clave, activo, resetpassword) VALUES "
            "('baja1', 'USUARIO DE BAJA', hash_clave('baja1'), false, false), "
            "('nueva1', 'USUARIO NUEVO', hash_clave('Nueva1'), true, true)"));
    }

    void init()
    {
        // Rows 0 and 1 reach the test database under two names, row 2 is the web-service row and
        // row 3 points to port 1 of this machine, where no server is expected to answer.
        escribirLista({QStringLiteral("EMPRESA CENTRAL|") + servidor, QStringLiteral("EMPRESA NORTE|") + servidor,
                       QStringLiteral("EMPRESA WEB|") + servidor + QStringLiteral("|1"),
                       QStringLiteral("SIN SERVIDOR|127.0.0.1:1/nada")});
        messages.clear();
        terminaciones = 0;
        // An empty function removes the component check that a row of startUpErrorsEndTheProgram
        // may have installed.
        General::FijarComprobacionComponentes({});
        // A marker no login would set: tests of refused logins expect to find it unchanged.
        Sesion::gIdUsuario = QStringLiteral("nadie");
        Sesion::gUsuario.clear();
    }

    // Runs after a failed test too, so windows left open by an early return do not disturb the
    // next one.
    void cleanup() { cerrarTodo(); }

    void commandLine_data()
    {
        QTest::addColumn<QStringList>("palabras");
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QString>("conexion");
        QTest::newRow("all three") << QStringList{"-u", "admin", "-p", "admin", "-c", "1"} << "admin" << "admin" << "1";
        // Covers both prefixes and both cases of the switches at once: "-U", "/P" and "/c" are all
        // recognised, while the values "Ventas2" and "Clave" keep their capitals.
        QTest::newRow("capital switch, value keeps case")
            << QStringList{"-U", "Ventas2", "/P", "Clave", "/c", "0"} << "Ventas2" << "Clave" << "0";
        QTest::newRow("last value wins") << QStringList{"-u", "uno", "-u", "dos"} << "dos" << "" << "";
        // Neither "-x" nor the word after it is kept, and the empty word before "-p" does not
        // shift the pairing: "x" is still read as the password.
        QTest::newRow("other and empty words ignored")
            << QStringList{"", "-x", "algo", "-u", "admin", "", "-p", "x"} << "admin" << "x" << "";
        // A switch takes the next word whatever it looks like, so "-u" becomes the password and no
        // user is read.
        QTest::newRow("a value that looks like a switch") << QStringList{"-p", "-u"} << "" << "-u" << "";
        QTest::newRow("nothing") << QStringList{} << "" << "" << "";
    }
    void commandLine()
    {
        QFETCH(QStringList, palabras);
        QFETCH(QString, usuario);
        QFETCH(QString, clave);
        QFETCH(QString, conexion);
        const General::LineaComandos l = General::LeerLineaComandos(palabras);
        QCOMPARE(l.usuario, usuario);
        QCOMPARE(l.clave, clave);
        QCOMPARE(l.conexion, conexion);
    }

    void startUpErrorsEndTheProgram_data()
    {
        // A `componente` of 0 installs no component check, leaving the command line as the only
        // source of the error.
        QTest::addColumn<QStringList>("palabras");
        QTest::addColumn<int>("componente");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("trailing -c") << QStringList{"-u", "admin", "-c"} << 0
                                     << "error: 9\r\ndetalle: Falta el valor del parametro -c en la linea de comandos";
        QTest::newRow("trailing /P") << QStringList{"/P"} << 0
                                     << "error: 9\r\ndetalle: Falta el valor del parametro /P en la linea de comandos";
        // This code has a sentence of its own, and the detail "sin memoria" is not shown. The next
        // row uses code 7 and gets the general form with number and detail.
        QTest::newRow("component not registered") << QStringList{} << General::kComponenteNoRegistrado
                                                   << "Se registro la libereria correctamente por favor ingrese denuevo";
        QTest::newRow("other component error") << QStringList{} << 7 << "error: 7\r\ndetalle: sin memoria";
    }
    void startUpErrorsEndTheProgram()
    {
        QFETCH(QStringList, palabras);
        QFETCH(int, componente);
        QFETCH(QString, mensaje);
        if (componente)
            General::FijarComprobacionComponentes([componente] {
                // Captures the number by value because the check stays installed after this method
                // returns, until the next init() removes it.
                return std::optional<General::ErrorInicio>({componente, QStringLiteral("sin memoria")});
            });
        // A refused start gives back a null pointer and shows one message box; the login window
        // must not appear.
        QVERIFY(!General::Iniciar(palabras));
        QCOMPARE(messages.boxes.size(), 1);
        QCOMPARE(messages.lastText(), mensaje);
        QCOMPARE(messages.lastTitle(), QStringLiteral("Error"));
        QVERIFY(!ventanaVisible(QStringLiteral("fLogin")));
    }

    // User and password without "-c" are not enough for an automatic login. The user is remembered
    // in gUsuarioCmd, yet both boxes stay empty.
    void loginWindowWaitsWithoutAllThreeValues()
    {
        QPointer<fLogin> l = abrir({"-u", "admin", "-p", "admin"});
        QVERIFY(l);
        QCOMPARE(Sesion::gAutoLogin, false);
        QCOMPARE(Sesion::gUsuarioCmd, QStringLiteral("admin"));
        QCOMPARE(Sesion::gIdModulo, QStringLiteral("KQ"));
        QCOMPARE(Sesion::gVersion, QStringLiteral("1.0.3.495"));
        QCOMPARE(Sesion::gFechaVersion, QStringLiteral("18-MAR-2026"));
        QCOMPARE(Sesion::gFormatoFecha, QStringLiteral("dd-MMM-yyyy"));
        QCOMPARE(Sesion::gRutaIni, dir.filePath(QStringLiteral("Vexa.ini")));
        QCOMPARE(l->windowTitle(), QStringLiteral("Moravel Ventas \u00AE") + QString(95, QLatin1Char(' '))
                                       + QStringLiteral("Version: 1.0.3.495 del 18-MAR-2026"));
        QCOMPARE(l->Modulo->text(), QStringLiteral("Moravel Ventas \u00AE"));
        QCOMPARE(l->IdConexion->count(), 4);
        QCOMPARE(l->IdConexion->currentIndex(), 0);
        QCOMPARE(l->IdConexion->currentText(), QStringLiteral("EMPRESA CENTRAL"));
        // Leaves time for a queued login to run, so the checks that follow show that none was
        // started.
        QTest::qWait(50);
        QVERIFY(l->isVisible());
        QVERIFY(l->tUsuario->text().isEmpty());
        QVERIFY(l->tClave->text().isEmpty());
        QVERIFY(messages.boxes.isEmpty());
        QVERIFY(!ventanaVisible(QStringLiteral("frmMenu")));
    }

    // The documented automatic login: capital switch, "/p", "-c 1" is the second row.
    void automaticLoginOnTheChosenRow()
    {
        // Holds only while ventas2 has never logged in, so this test must stay ahead of the others
        // that use that user.
        QVERIFY(ultimoIngreso("ventas2").isEmpty());
        QPointer<fLogin> l = General::Iniciar({"-U", "ventas2", "/p", "ventas2", "-c", "1"});
        QVERIFY(l);
        QVERIFY(Sesion::gAutoLogin);
        QTRY_VERIFY(ventanaVisible(QStringLiteral("frmMenu")));
        // The QPointer becomes null when the login window is deleted, not merely hidden.
        QTRY_VERIFY(!l);
        QVERIFY(messages.boxes.isEmpty());
        QCOMPARE(Sesion::gIdUsuario, QStringLiteral("ventas2"));
        QCOMPARE(Sesion::gUsuario, QStringLiteral("VENDEDOR DOS"));
        // "-c 1" picks the second row, which is section CONEXION2, hence connection number 2.
        QCOMPARE(Sesion::gIdConexion, 2);
        QCOMPARE(Sesion::gNombreConexion, QStringLiteral("EMPRESA NORTE"));
        QCOMPARE(Sesion::gServidor, servidor);
        QCOMPARE(Sesion::gCambiarClave, false);
        QCOMPARE(Sesion::gNomCorp, QStringLiteral("EMPRESA DE PRUEBA, S.A."));
        // The three connection texts differ in their catalog. The one for the company carries the
        // DATABASE value of the settings file, while its `database` is the real one named in
        // SERVER.
        QCOMPARE(db::ConnectionInfo::fromText(Sesion::gCadenaConexion).catalog, QStringLiteral("MoravelOne"));
        QCOMPARE(db::ConnectionInfo::fromText(Sesion::gCadenaConexionSistema).catalog, QStringLiteral("Sistema_Xop"));
        QCOMPARE(db::ConnectionInfo::fromText(Sesion::gCadenaConexionImagenes).catalog, QStringLiteral("MoravelImagenes"));
        QCOMPARE(db::ConnectionInfo::fromText(Sesion::gCadenaConexion).database, info.database);
        QVERIFY(!ultimoIngreso("ventas2").isEmpty());
        // The session the login opened is the one every connection states from now on.
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT idusuario FROM sesiones WHERE fin IS NULL AND clave = sha256(convert_to('%1', 'UTF8'))")
                                      .arg(db::sessionKey())),
                 QStringLiteral("ventas2"));
    }

    // The password may come from MV_LOGIN_PASSWORD instead of the command line, where any local user
    // could read it; "-p" still wins, and the variable is gone once read.
    void automaticLoginPasswordFromTheEnvironment()
    {
        // A wrong password on purpose: the login can succeed only if "-p" is preferred. The
        // variable must be removed even though its value was not used.
        qputenv("MV_LOGIN_PASSWORD", "mala");
        QPointer<fLogin> l = General::Iniciar({"-u", "ventas2", "-p", "ventas2", "-c", "0"});
        QVERIFY(l);
        QVERIFY(!qEnvironmentVariableIsSet("MV_LOGIN_PASSWORD"));
        QTRY_VERIFY(ventanaVisible(QStringLiteral("frmMenu")));
        // Closes the first menu, so that the frmMenu found further down can only come from the
        // second login.
        cerrarTodo();

        qputenv("MV_LOGIN_PASSWORD", "ventas2");
        l = General::Iniciar({"-u", "ventas2", "-c", "0"});
        QVERIFY(l);
        // The password from the environment counts as the third value, so the login is still
        // automatic without "-p".
        QVERIFY(Sesion::gAutoLogin);
        QVERIFY(!qEnvironmentVariableIsSet("MV_LOGIN_PASSWORD"));
        QTRY_VERIFY(ventanaVisible(QStringLiteral("frmMenu")));
        QVERIFY(messages.boxes.isEmpty());
        QCOMPARE(Sesion::gIdUsuario, QStringLiteral("ventas2"));
    }

    void automaticLoginRefusedRunsOnce()
    {
        QPointer<fLogin> l = abrir({"-u", "admin", "-p", "mala", "-c", "0"});
        QVERIFY(l);
        QTRY_COMPARE(messages.boxes.size(), 1);
        QCOMPARE(messages.lastText(), QStringLiteral("Usuario o contraseña incorrectos"));
        // Coming back to the window (a box closing, the editor closing) does not try again.
        l->hide();
        l->show();
        l->activateWindow();
        // Hiding, showing, activating and calling reactivar() are different ways back to the
        // window; none may start the login again.
        l->reactivar();
        // A second attempt would have to show its box within this time to be caught by the count.
        QTest::qWait(100);
        QCOMPARE(messages.boxes.size(), 1);
        QVERIFY(l->isVisible());
        // Once an automatic login is attempted its values stay in the boxes, ready for the user to
        // correct.
        QCOMPARE(l->tUsuario->text(), QStringLiteral("admin"));
        QCOMPARE(l->tClave->text(), QStringLiteral("mala"));
        QCOMPARE(Sesion::gIdUsuario, QStringLiteral("nadie"));
        QVERIFY(!ventanaVisible(QStringLiteral("frmMenu")));
    }

    void automaticLoginRefusesAnUndefinedRow_data()
    {
        QTest::addColumn<QString>("conexion");
        // The list has four rows, numbered 0 to 3, so 4 is the first value past its end.
        QTest::newRow("beyond the list") << "4";
        QTest::newRow("negative") << "-1";
        QTest::newRow("not a number") << "uno";
    }
    void automaticLoginRefusesAnUndefinedRow()
    {
        QFETCH(QString, conexion);
        // admin with this password is a valid login, so falling back to another row would succeed
        // and change this time stamp.
        const QString antes = ultimoIngreso("admin");
        QPointer<fLogin> l = abrir({"-u", "admin", "-p", "admin", "-c", conexion});
        QVERIFY(l);
        QTRY_COMPARE(messages.boxes.size(), 1);
        QVERIFY2(messages.lastText().startsWith(QStringLiteral("La conexion %1 indicada con -c no existe").arg(conexion)),
                 qPrintable(messages.lastText()));
        QTest::qWait(50);
        QVERIFY(l->isVisible());
        QCOMPARE(ultimoIngreso("admin"), antes);
        QVERIFY(!ventanaVisible(QStringLiteral("frmMenu")));
    }

    void ingresarChecks_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("clave");
        QTest::addColumn<int>("fila");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("no user") << "" << "admin" << 0 << "Ingrese codigo de usuario";
        // With both boxes empty the user is asked for first, and one message is shown, not two.
        QTest::newRow("no user nor password") << "" << "" << 0 << "Ingrese codigo de usuario";
        QTest::newRow("no password") << "admin" << "" << 0 << "Ingrese su contraseña";
        // User and password are right here, so the refusal comes from the row alone.
        QTest::newRow("web-service row") << "admin" << "admin" << 2 << "No implementado";
        QTest::newRow("wrong password") << "admin" << "nimodo" << 0 << "Usuario o contraseña incorrectos";
        // Same sentence as for a wrong password, so the message does not tell whether the user
        // exists.
        QTest::newRow("unknown user") << "fantasma" << "admin" << 0 << "Usuario o contraseña incorrectos";
        // The quotes must reach the database as part of the value; read as SQL, the condition
        // would hold for any row.
        QTest::newRow("hostile user id") << "x' or '1'='1" << "x' or '1'='1" << 0 << "Usuario o contraseña incorrectos";
        QTest::newRow("inactive user") << "baja1" << "baja1" << 1
                                       << "El usuario baja1 esta inactivo, consulte con el administrador del sistema";
    }
    void ingresarChecks()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, clave);
        QFETCH(int, fila);
        QFETCH(QString, mensaje);
        QPointer<fLogin> l = abrir();
        l->tUsuario->setText(usuario);
        l->tClave->setText(clave);
        l->IdConexion->setCurrentIndex(fila);
        // The click is handled before it returns and the recorder does not wait for a user, so the
        // box can be counted at once.
        l->cLogIn->click();
        QCOMPARE(messages.boxes.size(), 1);
        QCOMPARE(messages.lastText(), mensaje);
        QVERIFY(l && l->isVisible());
        // A refusal leaves both boxes and the chosen row as they were.
        QCOMPARE(l->tUsuario->text(), usuario);
        QCOMPARE(l->tClave->text(), clave);
        QCOMPARE(l->IdConexion->currentIndex(), fila);
        QCOMPARE(Sesion::gIdUsuario, QStringLiteral("nadie"));
        QVERIFY(!ventanaVisible(QStringLiteral("frmMenu")));
    }

    void unreachableServerShowsTheProvidersMessage()
    {
        QPointer<fLogin> l = abrir();
        l->tUsuario->setText(QStringLiteral("admin"));
        l->tClave->setText(QStringLiteral("admin"));
        l->IdConexion->setCurrentIndex(3);
        // Calls Entrar() directly to check its return value as well: false means no session was
        // opened.
        QVERIFY(!l->Entrar());
        QCOMPARE(messages.boxes.size(), 1);
        // The system's sentence, and the network's own words below it on one trimmed line.
        QCOMPARE(messages.lastTitle(), QStringLiteral("Error"));
        const QStringList lineas = messages.lastText().split(QLatin1Char('\n'));
        QCOMPARE(lineas.size(), 2);
        QCOMPARE(lineas[0], QStringLiteral("No se pudo conectar con el servidor de base de datos"));
        QVERIFY(!lineas[1].isEmpty());
        // simplified() trims the ends and folds runs of white space, so equality shows that the
        // driver's text was already on one tidy line.
        QCOMPARE(lineas[1], lineas[1].simplified());
        QVERIFY(l->isVisible());
        QCOMPARE(Sesion::gIdUsuario, QStringLiteral("nadie"));
    }

    // Capitals typed on the keyboard arrive as small letters, in both boxes; the stored password was
    // set lower-cased, so "Nueva1" set elsewhere is accepted typed any way.
    void typedCapitalsLogIn()
    {
        QPointer<fLogin> l = abrir();
        // Real key events are needed here, because setText() does not emit textEdited as typing
        // does.
        QTest::keyClicks(l->tUsuario, QStringLiteral("NUEVA1"));
        QTest::keyClicks(l->tClave, QStringLiteral("NuEvA1"));
        QCOMPARE(l->tUsuario->text(), QStringLiteral("nueva1"));
        QCOMPARE(l->tClave->text(), QStringLiteral("nueva1"));
        // Six characters typed, six asterisks shown; the real text is still available through
        // text().
        QCOMPARE(l->tClave->displayText(), QStringLiteral("******"));
        QCOMPARE(l->tUsuario->maxLength(), 20);
        QCOMPARE(l->tClave->maxLength(), 20);
        l->cLogIn->click();
        QVERIFY2(messages.boxes.isEmpty(), qPrintable(messages.lastText()));
        QTRY_VERIFY(!l);
        QCOMPARE(Sesion::gIdUsuario, QStringLiteral("nueva1"));
        QCOMPARE(Sesion::gUsuario, QStringLiteral("USUARIO NUEVO"));
        QCOMPARE(Sesion::gCambiarClave, true);
        QCOMPARE(Sesion::gIdConexion, 1);
        // The database asked for a new password: the password window comes first, the menu after the change.
        QTRY_VERIFY(ventanaVisible(QStringLiteral("frmSys_Password")));
        QVERIFY(!ventanaVisible(QStringLiteral("frmMenu")));
        auto* pw = qobject_cast<frmSys_Password*>(ventanaVisible(QStringLiteral("frmSys_Password")));
        const auto caja = [pw](const char* nombre) { return pw->findChild<QLineEdit*>(QLatin1String(nombre)); };
        // From here on the password of nueva1 is "otra22", so a later test cannot log in with the
        // old one.
        caja("cAnterior")->setText(QStringLiteral("nueva1"));
        caja("cActual")->setText(QStringLiteral("otra22"));
        caja("cActual2")->setText(QStringLiteral("otra22"));
        // The password window masks as the login does.
        for (QLineEdit* c : {caja("cAnterior"), caja("cActual"), caja("cActual2")})
            QCOMPARE(c->displayText(), QStringLiteral("******"));
        pw->findChild<QPushButton*>(QStringLiteral("btActualizar"))->click();
        QTRY_VERIFY(ventanaVisible(QStringLiteral("frmMenu")));
        QCOMPARE(Sesion::gCambiarClave, false);
        // Completing the change leads to the menu without ending the program; the next test covers
        // walking away from it.
        QCOMPARE(terminaciones, 0);
    }

    void leavingTheForcedPasswordChangeEndsTheProgram()
    {
        testsupport::sql(QStringLiteral("UPDATE usuarios SET resetpassword = true WHERE idusuario = 'ventas2'"));
        QPointer<fLogin> l = abrir();
        l->tUsuario->setText(QStringLiteral("ventas2"));
        l->tClave->setText(QStringLiteral("ventas2"));
        l->cLogIn->click();
        QTRY_VERIFY(ventanaVisible(QStringLiteral("frmSys_Password")));
        ventanaVisible(QStringLiteral("frmSys_Password"))->findChild<QPushButton*>(QStringLiteral("btRegresar"))->click();
        // Going back without changing the password must end the program once, with no menu shown.
        QTRY_COMPARE(terminaciones, 1);
        QVERIFY(!ventanaVisible(QStringLiteral("frmMenu")));
        // The database is shared with the tests that follow, so the user is put back as it was.
        testsupport::sql(QStringLiteral("UPDATE usuarios SET resetpassword = false WHERE idusuario = 'ventas2'"));
        terminaciones = 0;
        // init() does not reset this global, so the test clears it itself.
        Sesion::gCambiarClave = false;
    }

    void pastedCapitalsAreFolded()
    {
        QPointer<fLogin> l = abrir();
        l->tUsuario->setFocus();
        l->tUsuario->insert(QStringLiteral("ADMIN"));  // as a paste does
        // Sends the signal a user's edit produces, so the check does not rest on what insert()
        // emits by itself.
        emit l->tUsuario->textEdited(l->tUsuario->text());
        QCOMPARE(l->tUsuario->text(), QStringLiteral("admin"));
    }

    // Enter goes forward from user to password to connection, and Esc goes back the same way.
    // Return and the keypad's Enter are different keys in Qt, so one of each is used.
    void enterAndEscMoveBetweenFields()
    {
        QPointer<fLogin> l = abrir();
        l->tUsuario->setFocus();
        // Focus changes arrive through the event loop, hence the retrying checks.
        QTRY_VERIFY(l->tUsuario->hasFocus());
        l->tUsuario->setText(QStringLiteral("admin"));
        QTest::keyClick(l->tUsuario, Qt::Key_Return);
        QTRY_VERIFY(l->tClave->hasFocus());
        QTest::keyClick(l->tClave, Qt::Key_Enter, Qt::KeypadModifier);
        QTRY_VERIFY(l->IdConexion->hasFocus());
        QTest::keyClick(l->IdConexion, Qt::Key_Escape);
        QTRY_VERIFY(l->tClave->hasFocus());
        QTest::keyClick(l->tClave, Qt::Key_Escape);
        QTRY_VERIFY(l->tUsuario->hasFocus());
        // Entering a box selects its text.
        QTRY_COMPARE(l->tUsuario->selectedText(), QStringLiteral("admin"));
        // Moving through the fields must not try to log in.
        QVERIFY(messages.boxes.isEmpty());
    }

    void listFromTheSettingsFile()
    {
        QFile::remove(dir.filePath(QStringLiteral("Vexa.ini")));
        // Creates a settings file that exists but names no connections, so the list is empty.
        Funciones::EscribirIni(dir.filePath(QStringLiteral("Vexa.ini")), QStringLiteral("FEL"), QStringLiteral("DEBUG"), QStringLiteral("0"));
        QPointer<fLogin> l = abrir();
        QCOMPARE(l->IdConexion->count(), 0);
        l->tUsuario->setText(QStringLiteral("admin"));
        l->tClave->setText(QStringLiteral("admin"));
        // With no row to choose, valid credentials still end in one message and a false result.
        QVERIFY(!l->Entrar());
        QCOMPARE(messages.boxes.size(), 1);
        QVERIFY(l->isVisible());

        // A value holding ";" stays in its own column.
        escribirLista({QStringLiteral("UNO; DOS|") + servidor});
        // Reads the file again in the open window: one row afterwards, with the name and server in
        // separate fields.
        l->CargarConexiones();
        QCOMPARE(l->IdConexion->count(), 1);
        QCOMPARE(l->conexionActual().nombre, QStringLiteral("UNO; DOS"));
        QCOMPARE(l->conexionActual().server, servidor);
    }

    // Produces a picture on request and checks only that it could be saved; without the variable
    // the test is reported as skipped.
    void screenshot()
    {
        const QString carpeta = qEnvironmentVariable("MV_SCREENSHOT_DIR");
        if (carpeta.isEmpty()) QSKIP("MV_SCREENSHOT_DIR not set");
        QPointer<fLogin> l = abrir();
        QTest::keyClicks(l->tUsuario, QStringLiteral("admin"));
        QTest::keyClicks(l->tClave, QStringLiteral("admin"));
        QVERIFY(l->grab().save(carpeta + QStringLiteral("/fLogin.png")));
    }
};

// Supplies main() with a QApplication. The .moc file has to be included because the Q_OBJECT class
// is defined in this .cpp and not in a header.
QTEST_MAIN(tst_Login)
#include "tst_login.moc"

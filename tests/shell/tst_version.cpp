/*
 * Checks the version control at start-up and during the run, and the window for changing a
 * password, without ending the test process or starting another program. Hooks installed once in
 * initTestCase() count the terminations and record the launches, and init() resets those records
 * and stops the shared version timer before each test. The tests steer the outcome by writing to
 * sysdata, control_version and usuarios, then call the production function and look at the hooks,
 * the timer and the recorded messages. The database and the session globals live through the whole
 * run, so a test that changes a password, a minimum version or the connection string puts it back.
 */
#include "base/globales.h"
#include "shell/frmsys_password.h"
#include "shell/version.h"
#include "shell/zcommon.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLockFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

class tst_Version : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;
    // Serves as the configuration directory through MV_CONFIG_DIR, which keeps the instance lock
    // files away from a real installation. It is removed together with the test object.
    QTemporaryDir config;
    db::ConnectionInfo info;
    int terminaciones = 0;
    QList<QStringList> lanzados;
    QString programaLanzado;

    // Stands in for the login window whose boxes the updater's command line repeats.
    QWidget* login = nullptr;
    // Reads the boxes at the moment of the call, so a test must set the combo index before asking
    // for the login data.
    General::Ingreso ingreso() const
    {
        return {login->findChild<QLineEdit*>(QStringLiteral("tUsuario"))->text(), login->findChild<QLineEdit*>(QStringLiteral("tClave"))->text(),
                login->findChild<QComboBox*>(QStringLiteral("IdConexion"))->currentIndex()};
    }

    // The first call inserts the KQ row; later ones overwrite only mensaje and intervalo, so a
    // versionminima already stored stays in force. The message is placed between quotes as it is
    // and must hold no apostrophe.
    void setVersionAnswer(const QString& mensaje, int intervalo)
    {
        testsupport::sql(QStringLiteral("INSERT INTO control_version (idmodulo, mensaje, intervalo) VALUES ('KQ', '%1', %2) "
                                        "ON CONFLICT (idmodulo) DO UPDATE SET mensaje = excluded.mensaje, intervalo = excluded.intervalo")
                             .arg(mensaje)
                             .arg(intervalo));
    }

private slots:
    void initTestCase()
    {
        qputenv("MV_CONFIG_DIR", config.path().toUtf8());
        info = testsupport::freshDatabase();
        shell::Registrar();
        Sesion::gIdModulo = QStringLiteral("KQ");
        Sesion::gVersion = QStringLiteral("1.0.3.495");
        // The outer blanks are part of the test: the launch arguments expected further down hold
        // this value without them.
        Sesion::gServidor = QStringLiteral("  db.local:5432/moravel ");
        Sesion::gIdUsuario = QStringLiteral("admin");
        shell::FijarTerminacion([this] { ++terminaciones; });
        // Returning true reports a successful start to the caller although no process is created.
        General::FijarLanzador([this](const QString& p, const QStringList& a) {
            programaLanzado = p;
            lanzados << a;
            return true;
        });
        login = new QWidget;
        login->setObjectName(QStringLiteral("fLogin"));
        auto* l = new QVBoxLayout(login);
        auto* u = new QLineEdit(QStringLiteral("ventas2"), login);
        u->setObjectName(QStringLiteral("tUsuario"));
        auto* p = new QLineEdit(QStringLiteral("secreta"), login);
        p->setObjectName(QStringLiteral("tClave"));
        auto* c = new QComboBox(login);
        c->setObjectName(QStringLiteral("IdConexion"));
        c->addItems({QStringLiteral("UNO"), QStringLiteral("DOS"), QStringLiteral("TRES")});
        l->addWidget(u);
        l->addWidget(p);
        l->addWidget(c);
        login->show();
    }

    // The window has no parent, so it is deleted here; its boxes are its children and go with it.
    void cleanupTestCase() { delete login; }

    void init()
    {
        messages.clear();
        lanzados.clear();
        terminaciones = 0;
        // The timer outlives a single test. If it kept running, a late tick could add a box or a
        // termination to the next one.
        zCommon::timerVersion().stop();
    }

    void versionsCompareAsNumbers_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("sign");
        // As text "5" sorts after "495", but as numbers 5 is less than 495, so the expected sign
        // is -1.
        QTest::newRow("shorter last part is smaller") << "1.0.3.5" << "1.0.3.495" << -1;
        QTest::newRow("two-digit minor") << "1.0.10.1" << "1.0.3.495" << 1;
        QTest::newRow("equal") << "1.0.3.495" << "1.0.3.495" << 0;
        QTest::newRow("older build") << "1.0.2.999" << "1.0.3.495" << -1;
        QTest::newRow("missing parts are zero") << "1.0.3" << "1.0.3.0" << 0;
    }

    void versionsCompareAsNumbers()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, sign);
        // Reduces the result to -1, 0 or 1, so only its sign counts: -490 gives 0 - 1 = -1.
        const int r = General::CompararVersiones(a, b);
        QCOMPARE((r > 0) - (r < 0), sign);
    }

    void aNewerVersionStartsTheUpdaterAndEnds()
    {
        qobject_cast<QComboBox*>(login->findChild<QComboBox*>(QStringLiteral("IdConexion")))->setCurrentIndex(2);
        testsupport::sql(QStringLiteral("UPDATE sysdata SET kqver = '1.0.10.1'"));
        QVERIFY(!General::VerificarActualizacion(ingreso()));
        QCOMPARE(lanzados.size(), 1);
        QVERIFY(programaLanzado.endsWith(QStringLiteral("/Renvo")));
        // The value after /c is the combo index less one: index 2, set above, gives 1. Joining the
        // list checks the order of the arguments as well as their values.
        QCOMPARE(lanzados[0].join(QLatin1Char(' ')), QStringLiteral("/s db.local:5432/moravel /m 2 /u ventas2 /p secreta /c 1"));
    }

    void theFirstConnectionRowGivesMinusOne()
    {
        login->findChild<QComboBox*>(QStringLiteral("IdConexion"))->setCurrentIndex(0);
        testsupport::sql(QStringLiteral("UPDATE sysdata SET kqver = '1.0.10.1'"));
        QVERIFY(!General::VerificarActualizacion(ingreso()));
        // Position 9 is the value after /c, counting from zero. Index 0 less one gives -1. value()
        // returns an empty string on a short list, so a missing launch fails the comparison
        // instead of stopping the program.
        QCOMPARE(lanzados.value(0).value(9), QStringLiteral("-1"));
    }

    void anOlderOrEqualVersionGoesOn_data()
    {
        QTest::addColumn<QString>("kqver");
        QTest::newRow("text-wise newer, numerically older") << "1.0.3.5";
        QTest::newRow("equal") << "1.0.3.495";
        QTest::newRow("older") << "1.0.2.999";
    }

    void anOlderOrEqualVersionGoesOn()
    {
        QFETCH(QString, kqver);
        testsupport::sql(QStringLiteral("UPDATE sysdata SET kqver = '%1'").arg(kqver));
        QVERIFY(General::VerificarActualizacion(ingreso()));
        QVERIFY(lanzados.isEmpty());
        QVERIFY(messages.boxes.isEmpty());
    }

    void anotherCopyRunningMustCloseFirst()
    {
        testsupport::sql(QStringLiteral("UPDATE sysdata SET kqver = '1.0.10.1'"));
        General::RegistrarInstancia();
        // QLockFile does not create directories, so the instancias folder must exist by now.
        // Holding a second lock file there makes it look as if another copy were running.
        QLockFile otra(config.filePath(QStringLiteral("instancias/otra.lock")));
        QVERIFY(otra.tryLock(0));
        QVERIFY(!General::VerificarActualizacion(ingreso()));
        otra.unlock();
        // The newer version is still detected, as the message shows, but the updater must not
        // start while the other lock is held.
        QVERIFY(lanzados.isEmpty());
        QCOMPARE(messages.boxes.size(), 1);
        QCOMPARE(messages.lastTitle(), QStringLiteral("Error al Actualizar"));
        QCOMPARE(messages.boxes[0].buttons, ui::Buttons::OkCancel);
        QCOMPARE(messages.lastText(),
                 QStringLiteral("Hay una nueva version disponible, Debe cerrar todas las ventanas de Moravel Ventas antes de hacer el update"));
    }

    void theServerSetsTheInterval()
    {
        setVersionAnswer(QString(), 2000);
        QVERIFY(Funciones::VerificarVersion());
        QVERIFY(zCommon::timerVersion().isActive());
        QCOMPARE(zCommon::timerVersion().interval(), 2000);
        // An interval of 0 must stop the timer that the first answer started, not leave it at
        // 2000.
        setVersionAnswer(QString(), 0);
        QVERIFY(Funciones::VerificarVersion());
        QVERIFY(!zCommon::timerVersion().isActive());
        QCOMPARE(terminaciones, 0);
    }

    void aServerMessageAtATickEndsTheProgram()
    {
        setVersionAnswer(QString(), 100);
        QVERIFY(Funciones::VerificarVersion());
        // Changed only in the table, after the timer was started with an empty message. The
        // termination can therefore come only from a tick, which the waiting check below lets
        // happen by running the event loop for up to 5000 ms.
        setVersionAnswer(QStringLiteral("SU VERSION FUE RETIRADA"), 100);
        QTRY_COMPARE_WITH_TIMEOUT(terminaciones, 1, 5000);
        QCOMPARE(messages.boxes.size(), 1);
        QCOMPARE(messages.lastTitle(), QStringLiteral("Error"));
        QCOMPARE(messages.lastText(), QStringLiteral("SU VERSION FUE RETIRADA"));
        // A timer left running would read the same message again at the next tick and repeat the
        // box.
        QVERIFY(!zCommon::timerVersion().isActive());
    }

    void anUnreachableServerDoesNotEndTheProgram()
    {
        setVersionAnswer(QString(), 3000);
        QVERIFY(Funciones::VerificarVersion());
        const QString saved = Sesion::gCadenaConexion;
        db::ConnectionInfo bad = info;
        // Only the database name changes, so the connection fails while the other settings stay
        // valid.
        bad.database = QStringLiteral("no_existe");
        Sesion::gCadenaConexion = bad.toText();
        // A check that cannot reach the database counts as permission to go on. It also leaves the
        // timer at the 3000 set before, so the next tick tries again.
        QVERIFY(Funciones::VerificarVersion());
        Sesion::gCadenaConexion = saved;
        QCOMPARE(terminaciones, 0);
        QVERIFY(messages.boxes.isEmpty());
        QVERIFY(zCommon::timerVersion().isActive());
        QCOMPARE(zCommon::timerVersion().interval(), 3000);
    }

    void minimumVersionRefusesOlderClients()
    {
        testsupport::sql(QStringLiteral("UPDATE control_version SET mensaje = '', versionminima = '1.0.10.0' WHERE idmodulo = 'KQ'"));
        QVERIFY(!Funciones::VerificarVersion());
        QVERIFY(messages.lastText().contains(QStringLiteral("1.0.10.0")));
        // Without this the minimum would stay in the shared table and refuse the client in any
        // later version check.
        testsupport::sql(QStringLiteral("UPDATE control_version SET versionminima = NULL"));
    }

    void passwordRefusalsKeepTheBoxes_data()
    {
        QTest::addColumn<QString>("anterior");
        QTest::addColumn<QString>("nueva");
        QTest::addColumn<QString>("repetida");
        QTest::addColumn<QString>("mensaje");
        // The new password is trimmed before the comparison: " admin " becomes "admin", which
        // equals the current one.
        QTest::newRow("same as current") << "admin" << " admin " << " admin " << "La clave no puede ser la misma que la actual";
        QTest::newRow("repetition differs") << "admin" << "nueva1" << "nueva2" << "LA NUEVA CLAVE NO CONCUERDA";
        QTest::newRow("wrong current") << "equivocada" << "nueva1" << "nueva1" << "CLAVE ACTUAL INVALIDA";
        // The current password goes as typed: outer blanks make it wrong.
        QTest::newRow("current sent with its blanks") << " admin" << "nueva1" << "nueva1" << "CLAVE ACTUAL INVALIDA";
    }

    void passwordRefusalsKeepTheBoxes()
    {
        QFETCH(QString, anterior);
        QFETCH(QString, nueva);
        QFETCH(QString, repetida);
        QFETCH(QString, mensaje);
        Sesion::gCambiarClave = false;
        frmSys_Password w;
        w.show();
        w.findChild<QLineEdit*>(QStringLiteral("cAnterior"))->setText(anterior);
        w.findChild<QLineEdit*>(QStringLiteral("cActual"))->setText(nueva);
        w.findChild<QLineEdit*>(QStringLiteral("cActual2"))->setText(repetida);
        w.findChild<QPushButton*>(QStringLiteral("btActualizar"))->click();
        QCOMPARE(messages.lastText(), mensaje);
        QVERIFY(w.isVisible());
        // The boxes must keep the text exactly as typed, outer blanks included, so trimming may
        // not be written back to them.
        QCOMPARE(w.findChild<QLineEdit*>(QStringLiteral("cAnterior"))->text(), anterior);
        QCOMPARE(w.findChild<QLineEdit*>(QStringLiteral("cActual"))->text(), nueva);
        QCOMPARE(w.findChild<QLineEdit*>(QStringLiteral("cActual2"))->text(), repetida);
    }

    void aChangeClosesTheWindowAndReturnsToTheMenu()
    {
        Sesion::gCambiarClave = true;
        // Raised beforehand so that the query at the end can prove that a successful change lowers
        // it again.
        testsupport::sql(QStringLiteral("UPDATE usuarios SET resetpassword = true WHERE idusuario = 'admin'"));
        ui::Ventana menu;
        menu.show();
        shell::AbrirCambioClave(&menu);
        QVERIFY(!menu.isEnabled());
        frmSys_Password* w = nullptr;
        // The window is looked up among the visible top-level widgets, since the call above is not
        // used to obtain it. Testing visibility skips windows that are merely hidden.
        for (QWidget* x : QApplication::topLevelWidgets())
            if (x->isVisible() && qobject_cast<frmSys_Password*>(x)) w = qobject_cast<frmSys_Password*>(x);
        QVERIFY(w);
        w->findChild<QLineEdit*>(QStringLiteral("cAnterior"))->setText(QStringLiteral("admin"));
        // Typed with outer blanks while the repetition has none. The change must still succeed and
        // store "nueva1", so the two are compared and saved without those blanks.
        w->findChild<QLineEdit*>(QStringLiteral("cActual"))->setText(QStringLiteral("  nueva1 "));
        w->findChild<QLineEdit*>(QStringLiteral("cActual2"))->setText(QStringLiteral("nueva1"));
        w->findChild<QPushButton*>(QStringLiteral("btActualizar"))->click();
        QTRY_VERIFY(menu.isEnabled());
        QVERIFY(!Sesion::gCambiarClave);
        // The window closes after a forced change, yet this is not leaving it undone: the flag is
        // already down and the program goes on.
        QCOMPARE(terminaciones, 0);
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT clave_valida(clave, 'nueva1') AND NOT resetpassword FROM usuarios WHERE idusuario = 'admin'")),
                 QStringLiteral("1"));
        // Other tests type "admin" as the current password, so the stored hash goes back whatever
        // their order.
        testsupport::sql(QStringLiteral("UPDATE usuarios SET clave = hash_clave('admin') WHERE idusuario = 'admin'"));
    }

    void leavingAForcedChangeEndsTheProgram()
    {
        Sesion::gCambiarClave = true;
        // Opened by the login (no opener), as the forced change is.
        auto* w = new frmSys_Password();
        w->show();
        w->findChild<QPushButton*>(QStringLiteral("btRegresar"))->click();
        QTRY_COMPARE(terminaciones, 1);
        Sesion::gCambiarClave = false;
        ui::Ventana menu;
        // This window has an opener and the flag is down, so going back only closes it.
        auto* w2 = new frmSys_Password(shell::ArgumentosVentana{&menu});
        w2->show();
        w2->findChild<QPushButton*>(QStringLiteral("btRegresar"))->click();
        // Gives a delayed termination time to arrive; without the wait the unchanged count of 1
        // would prove little.
        QTest::qWait(20);
        QCOMPARE(terminaciones, 1);
    }

    void passwordWindowScreenshot()
    {
        frmSys_Password w;
        w.show();
        w.findChild<QLineEdit*>(QStringLiteral("cAnterior"))->setText(QStringLiteral("admin"));
        const QImage shot = w.grab().toImage();
        QVERIFY(shot.width() >= 300 && shot.height() >= 120);
        // The picture is written only on request; the size check above runs in any case.
        if (qEnvironmentVariableIsSet("MV_SCREENSHOT_DIR"))
            shot.save(qEnvironmentVariable("MV_SCREENSHOT_DIR") + QStringLiteral("/frmSys_Password.png"));
    }

    void anEmptyNewPasswordIsRefusedByTheServer()
    {
        // Calls the database function directly, past the window, to show that the rule holds there
        // too. A password of three blanks is refused like an empty one, with "ERROR" at 0. The
        // column names need their quotes, as PostgreSQL folds unquoted names to lower case.
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT \"ERROR\" FROM xopsetusuarios_02('admin', 'admin', '   ')")), QStringLiteral("0"));
        QVERIFY(!testsupport::sql(QStringLiteral("SELECT \"ERRDESC\" FROM xopsetusuarios_02('admin', 'admin', '')")).isEmpty());
    }
};

QTEST_MAIN(tst_Version)
#include "tst_version.moc"

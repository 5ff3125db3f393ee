/*
 * Checks Funciones::TienePermiso against a test database: who holds an option or a special code,
 * whose rights may be asked, and what the user is told on a refusal. The rights are seeded once,
 * while the message recorder is emptied before each test and data row, so a box count belongs to
 * one case alone. Apart from the unreachable-database test, the tests choose the session's user
 * with testsupport::entrar first, because the answer depends on the session as well as on the user
 * argument.
 */
#include "base/globales.h"
#include "shell/permisos.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QtTest>

class tst_Permisos : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;

private slots:
    // The inactive user baja1 is given VO3 on purpose, so its refusal later cannot be put down to
    // a missing right. The other rights the tests count on, such as VO3 and VR12 for ventas1,
    // already come with freshDatabase.
    void initTestCase()
    {
        testsupport::freshDatabase();
        testsupport::sql(QStringLiteral("INSERT INTO usuarios (idusuario, nombre, clave, activo) "
                                        "VALUES ('baja1', 'USUARIO DE BAJA', hash_clave('x'), false)"));
        testsupport::sql(QStringLiteral("INSERT INTO usuarios_permisos (idusuario, idmenu) VALUES ('baja1', 'VO3')"));
        testsupport::sql(QStringLiteral("INSERT INTO usuarios_permisos (idusuario, idmenu, especial) VALUES ('ventas1', 'X07', 'A')"));
    }

    void init() { messages.clear(); }

    void answersFromTheRightsTable_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("especial");
        QTest::addColumn<bool>("permitido");
        QTest::newRow("admin holds every option") << "admin" << "VE03" << "" << true;
        QTest::newRow("admin holds action codes") << "admin" << "VX05" << "" << true;
        QTest::newRow("seller's own option") << "ventas1" << "VO3" << "" << true;
        QTest::newRow("seller without the option") << "ventas1" << "VC6" << "" << false;
        QTest::newRow("unknown code") << "admin" << "VQ99" << "" << false;
        // The X07 row seeded for ventas1 has especial 'A'. The same code is therefore granted with
        // "A" and denied with "" or "B": the special value must match, and holding it does not
        // imply the plain right.
        QTest::newRow("special code held") << "ventas1" << "X07" << "A" << true;
        QTest::newRow("special right is not the plain one") << "ventas1" << "X07" << "" << false;
        QTest::newRow("other special code") << "ventas1" << "X07" << "B" << false;
        // Pasted into the statement's text, this code would close the literal and add a condition
        // that is true for any row. The expected false shows that it is compared as a plain value.
        QTest::newRow("quote in the code") << "ventas1" << "VO3' OR '1'='1" << "" << false;
    }

    void answersFromTheRightsTable()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, codigo);
        QFETCH(QString, especial);
        QFETCH(bool, permitido);
        testsupport::entrar(usuario);
        // With true as third argument a missing right is refused quietly, so the rows expecting
        // false must leave no box either.
        QCOMPARE(Funciones::TienePermiso(codigo, usuario, true, especial), permitido);
        QVERIFY(messages.boxes.isEmpty());
    }

    // The rights asked are always those of the session's user: naming anyone else is refused, whatever
    // that user holds, and so is a call without a session.
    void onlyTheSessionsUserIsAnswered_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<bool>("conSesion");
        QTest::addColumn<QString>("mensaje");
        const QString otro = QStringLiteral("EL USUARIO NO CORRESPONDE A LA SESION");
        QTest::newRow("the administrator's rights, asked by a seller") << "admin" << true << otro;
        QTest::newRow("unknown user") << "nadie" << true << otro;
        QTest::newRow("inactive user") << "baja1" << true << otro;
        QTest::newRow("quote in the user") << "x' OR 'a'='a" << true << otro;
        QTest::newRow("no session") << "ventas1" << false
                                    << "LA SESION NO ES VALIDA O HA EXPIRADO, INGRESE DE NUEVO AL SISTEMA";
    }

    void onlyTheSessionsUserIsAnswered()
    {
        QFETCH(QString, usuario);
        QFETCH(bool, conSesion);
        QFETCH(QString, mensaje);
        testsupport::entrar(QStringLiteral("ventas1"));
        if (!conSesion) testsupport::salir();
        // VO3 is a right ventas1 does hold, so the refusal can come only from the user named or
        // from the absent session. One box is expected although the third argument is true: that
        // argument does not quiet session refusals.
        QVERIFY(!Funciones::TienePermiso(QStringLiteral("VO3"), usuario, true));
        QCOMPARE(messages.boxes.size(), 1);
        QCOMPARE(messages.lastText(), mensaje);
    }

    void refusalShowsItsTextTitledERROR()
    {
        testsupport::entrar(QStringLiteral("ventas1"));
        QVERIFY(!Funciones::TienePermiso(QStringLiteral("VC6"), QStringLiteral("ventas1")));
        QCOMPARE(messages.boxes.size(), 1);
        QCOMPARE(messages.lastTitle(), QStringLiteral("ERROR"));
        QCOMPARE(messages.lastText(),
                 QStringLiteral("NO POSEE ACCESO A ESTA OPCION [VC6], CONSULTE CON EL ADMINISTRADOR DEL SISTEMA"));
        QCOMPARE(messages.boxes.last().icon, ui::Icon::Information);
    }

    // Guards against caching: a right taken away or given back in the table counts from the next
    // call, without a new login. The final insert also restores the row that the test deleted.
    void everyCallAsksAgain()
    {
        testsupport::entrar(QStringLiteral("ventas1"));
        QVERIFY(Funciones::TienePermiso(QStringLiteral("VR12"), QStringLiteral("ventas1"), true));
        testsupport::sql(QStringLiteral("DELETE FROM usuarios_permisos WHERE idusuario = 'ventas1' AND idmenu = 'VR12'"));
        QVERIFY(!Funciones::TienePermiso(QStringLiteral("VR12"), QStringLiteral("ventas1"), true));
        testsupport::sql(QStringLiteral("INSERT INTO usuarios_permisos (idusuario, idmenu) VALUES ('ventas1', 'VR12')"));
        QVERIFY(Funciones::TienePermiso(QStringLiteral("VR12"), QStringLiteral("ventas1"), true));
    }

    void unreachableDatabaseRefusesAfterOneMessage()
    {
        // The good connection string is put back before any check, because a failed QVERIFY leaves
        // the slot at once and would hand the bad string to later tests.
        const QString antes = Sesion::gCadenaConexion;
        Sesion::gCadenaConexion = QStringLiteral("host=127.0.0.1 port=1 dbname=nada user=xop");
        const bool r = Funciones::TienePermiso(QStringLiteral("VO3"), QStringLiteral("admin"));
        Sesion::gCadenaConexion = antes;
        QVERIFY(!r);
        QCOMPARE(messages.boxes.size(), 1);
        // This title is spelled differently from the "ERROR" of a missing right, so the single box
        // is the connection's own and no access refusal follows it.
        QCOMPARE(messages.lastTitle(), QStringLiteral("Error"));
    }
};

// A Q_OBJECT class declared in a source file needs its moc output included after it, or its
// meta-object is left undefined at link time.
QTEST_MAIN(tst_Permisos)
#include "tst_permisos.moc"

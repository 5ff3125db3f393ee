#include "db/connection.h"
#include "support/testdb.h"

#include <QElapsedTimer>
#include <QtTest>

// The login procedure as the workstations' login calls it: one answer for every refusal, a wait that
// grows with the consecutive failures of a login id, and a session for a right password.
class tst_Ingreso : public QObject {
    Q_OBJECT

    db::ConnectionInfo login;

    struct Respuesta {
        QString error;
        QString sesion;
        qint64 milisegundos = 0;
    };

    Respuesta ingresar(const QString& usuario, const QString& clave)
    {
        db::Connection c;
        c.open(login);
        QElapsedTimer reloj;
        reloj.start();
        const db::RecordSet rs = c.execute(db::Statement::opcion(QStringLiteral("xopGetUsuarios"), QStringLiteral("03"))
                                               .text(QStringLiteral("IdUsuario"), usuario)
                                               .text(QStringLiteral("Contrasena"), clave)
                                               .text(QStringLiteral("Modulo"), QStringLiteral("KQ")));
        return {rs.text(QStringLiteral("Error")), rs.text(QStringLiteral("Sesion")), reloj.elapsed()};
    }

    // The wait the database applied to the id's last attempt, in seconds, and its failures since.
    static QString espera(const QString& usuario)
    {
        return testsupport::sql(QStringLiteral("SELECT espera || '/' || fallos FROM ingresos_fallidos WHERE idusuario = '%1'").arg(usuario));
    }

    static inline const QString incorrectos = QStringLiteral("Usuario o contraseña incorrectos");

private slots:
    void initTestCase() { login = testsupport::freshDatabase(); }

    // Each wrong answer makes the next attempt wait half a second longer; the wait is the database's own
    // (read back from it) and the answer never comes sooner than it. The right password still gets in.
    void tenWrongPasswordsInARowThenTheRightOne()
    {
        for (int i = 0; i < 10; ++i) {
            const Respuesta r = ingresar(QStringLiteral("ventas2"), QStringLiteral("equivocada%1").arg(i));
            QCOMPARE(r.error, incorrectos);
            QVERIFY(r.sesion.isEmpty());
            QCOMPARE(espera(QStringLiteral("ventas2")), QStringLiteral("%1/%2").arg(QString::number(0.5 * i, 'f', 1)).arg(i + 1));
            QVERIFY2(r.milisegundos >= 500 * i - 20, qPrintable(QString::number(r.milisegundos)));
        }
        const Respuesta r = ingresar(QStringLiteral("ventas2"), QStringLiteral("ventas2"));
        QCOMPARE(r.error, QString());
        QCOMPARE(r.sesion.size(), 64);
        QCOMPARE(espera(QStringLiteral("ventas2")), QStringLiteral("5.0/0"));
        QVERIFY(r.milisegundos >= 4980);
        // A success starts the count again.
        QCOMPARE(ingresar(QStringLiteral("ventas2"), QStringLiteral("otra")).error, incorrectos);
        QCOMPARE(espera(QStringLiteral("ventas2")), QStringLiteral("0.0/1"));
    }

    // Whether the id exists or not, the answer and the wait are the same; the wait never passes 5 s.
    void anUnknownIdWaitsLikeAKnownOne()
    {
        testsupport::sql(QStringLiteral("INSERT INTO ingresos_fallidos (idusuario, fallos) VALUES ('nadie', 12)"));
        const Respuesta r = ingresar(QStringLiteral("nadie"), QStringLiteral("nadie"));
        QCOMPARE(r.error, incorrectos);
        QCOMPARE(espera(QStringLiteral("nadie")), QStringLiteral("5.0/13"));
        QCOMPARE(ingresar(QStringLiteral("caja1"), QStringLiteral("nadie")).error, incorrectos);
        QCOMPARE(espera(QStringLiteral("caja1")), QStringLiteral("0.0/1"));
    }

    void anInactiveUserGetsNoSession()
    {
        testsupport::sql(QStringLiteral("UPDATE usuarios SET activo = false WHERE idusuario = 'super1'"));
        const Respuesta bien = ingresar(QStringLiteral("super1"), QStringLiteral("super1"));
        const Respuesta mal = ingresar(QStringLiteral("super1"), QStringLiteral("otra"));
        testsupport::sql(QStringLiteral("UPDATE usuarios SET activo = true WHERE idusuario = 'super1'"));
        QCOMPARE(bien.error, QStringLiteral("El usuario super1 esta inactivo, consulte con el administrador del sistema"));
        QVERIFY(bien.sesion.isEmpty());
        QCOMPARE(mal.error, incorrectos);
    }

    // Hashes are made at bcrypt cost 11; an older, cheaper one is replaced at the next right login only.
    void anOlderHashIsRemadeAtTheNextRightLogin()
    {
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT costo_clave(hash_clave('x'))")), QStringLiteral("11"));
        testsupport::sql(QStringLiteral("UPDATE usuarios SET clave = crypt('factura1', gen_salt('bf', 8)) WHERE idusuario = 'factura1'"));
        const QString costo = QStringLiteral("SELECT costo_clave(clave) || '/' || clave_valida(clave, 'factura1') FROM usuarios WHERE idusuario = 'factura1'");
        QCOMPARE(ingresar(QStringLiteral("factura1"), QStringLiteral("otra")).error, incorrectos);
        QCOMPARE(testsupport::sql(costo), QStringLiteral("8/true"));
        QCOMPARE(ingresar(QStringLiteral("factura1"), QStringLiteral("factura1")).error, QString());
        QCOMPARE(testsupport::sql(costo), QStringLiteral("11/true"));
    }

    // Each right login is a session of its own; the key goes only to the client.
    void everyRightLoginOpensItsOwnSession()
    {
        const Respuesta a = ingresar(QStringLiteral("caja1"), QStringLiteral("caja1"));
        const Respuesta b = ingresar(QStringLiteral("caja1"), QStringLiteral("caja1"));
        QVERIFY(!a.sesion.isEmpty());
        QVERIFY(a.sesion != b.sesion);
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT count(*) FROM sesiones WHERE idusuario = 'caja1' AND fin IS NULL AND modulo = 'KQ'")),
                 QStringLiteral("2"));
    }
};

QTEST_GUILESS_MAIN(tst_Ingreso)
#include "tst_ingreso.moc"

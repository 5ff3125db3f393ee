// The waiting-time counters: nothing counted while off; on, each database call and each service
// round trip adds one call and its time to its own sum.
#include "base/medicion.h"
#include "base/globales.h"
#include "db/connection.h"
#include "platform/clientehttp.h"
#include "support/testdb.h"

#include <QtTest>

class tst_medicion : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::freshDatabase(); }
    void cleanup() { medicion::activar(false); }

    void countsOnlyWhileOn()
    {
        const auto llamar = [] {
            db::Connection c;
            c.open(db::ConnectionInfo::fromText(Sesion::gCadenaConexion));
            c.execute(db::Statement::sql(QStringLiteral("SELECT pg_sleep(0.01)")));
            c.close();
            // Nothing listens on port 1: refused at once, still one round trip tried.
            www::ClienteHttp({500, 500}).post(QStringLiteral("http://127.0.0.1:1/x"), "{}");
        };
        medicion::reiniciar();
        llamar();
        QCOMPARE(medicion::total(medicion::Fuente::BaseDatos).llamadas, 0);
        QCOMPARE(medicion::total(medicion::Fuente::Servicio).llamadas, 0);

        medicion::activar(true);
        llamar();
        const medicion::Total bd = medicion::total(medicion::Fuente::BaseDatos);
        // The open and the statement.
        QCOMPARE(bd.llamadas, 2);
        QVERIFY2(bd.nanosegundos >= 10'000'000, qPrintable(QString::number(bd.nanosegundos)));
        QCOMPARE(medicion::total(medicion::Fuente::Servicio).llamadas, 1);
        QVERIFY(medicion::total(medicion::Fuente::Servicio).nanosegundos > 0);

        medicion::reiniciar();
        QCOMPARE(medicion::total(medicion::Fuente::BaseDatos).llamadas, 0);
        QCOMPARE(medicion::total(medicion::Fuente::BaseDatos).nanosegundos, 0);
    }
};

QTEST_MAIN(tst_medicion)
#include "tst_medicion.moc"

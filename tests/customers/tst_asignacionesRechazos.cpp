/*
 * Sends assignment and internal-customer statements straight to the database and compares the
 * answer text, where empty means accepted. Small builders make the statements, and each one goes
 * out on a fresh connection as the user last signed in. The start-up step picks a warehouse, a
 * series and a customer that are still free, and the tests share them. The refusal test must run
 * first, because the later tests really assign those items and its zero counts would no longer
 * hold.
 */
#include "base/globales.h"
#include "db/connection.h"
#include "db/connectioninfo.h"
#include "db/respuesta.h"
#include "shell/sesion.h"
#include "support/testdb.h"

#include <QtTest>

// The answers of an agency's warehouse and series assignments and of the internal customer's add and
// change, in the order the database gives them: the right first, then what was named, then the record.
class tst_AsignacionesRechazos : public QObject {
    Q_OBJECT

    static QString sinAcceso(const char* o)
    {
        return QStringLiteral("NO POSEE ACCESO A ESTA OPCION [%1], CONSULTE CON EL ADMINISTRADOR DEL SISTEMA").arg(QLatin1String(o));
    }
    // Serves both assignments, which differ only in the name of the value's parameter: option 05
    // sends it as IdBodega, anything else as Serie.
    static db::Statement agencia(const char* o, int idAgencia, const QString& valor)
    {
        return db::Statement::opcion(QStringLiteral("xopSetVentasAgencias"), QLatin1String(o))
            .integer(QStringLiteral("IdAgencia"), idAgencia)
            .text(QLatin1String(o) == QLatin1String("05") ? QStringLiteral("IdBodega") : QStringLiteral("Serie"), valor)
            .text(QStringLiteral("IdUsuario"), Sesion::gIdUsuario);
    }
    // Margin 12.5 and state A are fixed here, and the last check of the file expects them in the
    // stored row. Without a log argument an empty LogText is sent.
    static db::Statement interno(const char* o, const QString& idCliente, const QString& log = QString())
    {
        return db::Statement::opcion(QStringLiteral("xopSetClienteInterno"), QLatin1String(o))
            .text(QStringLiteral("IdCliente"), idCliente)
            .decimal(QStringLiteral("Margen"), QStringLiteral("12.5"))
            .text(QStringLiteral("Estado"), QStringLiteral("A"))
            .text(QStringLiteral("IdUsuario"), Sesion::gIdUsuario)
            .text(QStringLiteral("LogText"), log)
            .integer(QStringLiteral("SoloLista"), 0);
    }
    // Opens a connection for every statement, so a change of user by entrar between two calls
    // takes effect on the next one.
    static QString respuesta(const db::Statement& s)
    {
        db::Connection c;
        c.open(db::ConnectionInfo::fromText(Sesion::gCadenaConexion));
        return db::leerRespuesta(c.execute(s)).texto;
    }
    static QString q(const QString& s) { return testsupport::sql(s); }

    // Chosen once at the start and read by the tests; they hold items not yet assigned to agency 1
    // and a customer not yet internal.
    QString bodega_, serie_, cliente_;

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        // Sets up both sides of the rights check whatever the loaded data holds: admin gets the
        // two rights, already present or not, and ventas1 loses them.
        q(QStringLiteral("INSERT INTO usuarios_permisos (idusuario, idmenu) VALUES ('admin', 'VC16'), ('admin', 'VC22') ON CONFLICT DO NOTHING"));
        q(QStringLiteral("DELETE FROM usuarios_permisos WHERE idusuario = 'ventas1' AND idmenu IN ('VC16', 'VC22')"));
        // min picks the same item on every run and yields an empty text when none is free. The
        // QVERIFY at the end then stops the run before tests work with empty keys.
        bodega_ = q(QStringLiteral("SELECT min(b.idbodega) FROM bodegas b WHERE NOT EXISTS "
                                   "(SELECT 1 FROM ventasagencias_bodegas a WHERE a.idagencia = 1 AND a.idbodega = b.idbodega)"));
        serie_ = q(QStringLiteral("SELECT min(s.serie) FROM series_facturas s WHERE NOT EXISTS "
                                  "(SELECT 1 FROM ventasagencias_series a WHERE a.idagencia = 1 AND a.serie = s.serie)"));
        cliente_ = q(QStringLiteral("SELECT min(c.idcliente) FROM clientes c WHERE NOT EXISTS "
                                    "(SELECT 1 FROM clienteinterno i WHERE i.idcliente = c.idcliente)"));
        QVERIFY(!bodega_.isEmpty() && !serie_.isEmpty() && !cliente_.isEmpty());
    }

    // Without the right nothing else is looked at and nothing is written.
    void sinDerechoSeRechazaPrimero()
    {
        testsupport::entrar(QStringLiteral("ventas1"));
        // Agency and warehouse are both unknown here, yet the answer speaks of the right. The next
        // call repeats it with valid values, so the refusal does not depend on what was named.
        QCOMPARE(respuesta(agencia("05", 999999, QStringLiteral("ZZ"))), sinAcceso("VC16"));
        QCOMPARE(respuesta(agencia("05", 1, bodega_)), sinAcceso("VC16"));
        QCOMPARE(respuesta(agencia("06", 999999, QStringLiteral("ZZZ"))), sinAcceso("VC16"));
        QCOMPARE(respuesta(agencia("06", 1, serie_)), sinAcceso("VC16"));
        QCOMPARE(respuesta(interno("01", QString())), sinAcceso("VC22"));
        QCOMPARE(respuesta(interno("01", cliente_, QStringLiteral("x"))), sinAcceso("VC22"));
        QCOMPARE(respuesta(interno("02", QString())), sinAcceso("VC22"));
        // Adds four counts, which cannot cancel each other out, so a single row written in any of
        // the tables makes the sum differ from 0.
        QCOMPARE(q(QStringLiteral("SELECT (SELECT count(*) FROM ventasagencias_bodegas WHERE idagencia = 1 AND idbodega = '%1') "
                                  "+ (SELECT count(*) FROM ventasagencias_series WHERE idagencia = 1 AND serie = '%2') "
                                  "+ (SELECT count(*) FROM clienteinterno WHERE idcliente = '%3') "
                                  "+ (SELECT count(*) FROM clienteinterno_log WHERE idcliente = '%3')")
                     .arg(bodega_, serie_, cliente_)),
                 QStringLiteral("0"));
    }

    // With the right, step by step: the agency before the item, the item before the assignment, and
    // the second assignment of the same item refused.
    void agencias()
    {
        testsupport::entrar(QStringLiteral("admin"));
        // The item is unknown as well, so getting the agency's message shows which of the two is
        // looked up first.
        QCOMPARE(respuesta(agencia("05", 999999, QStringLiteral("ZZ"))), QStringLiteral("LA AGENCIA NO EXISTE"));
        QCOMPARE(respuesta(agencia("06", 999999, QStringLiteral("ZZZ"))), QStringLiteral("LA AGENCIA NO EXISTE"));
        QCOMPARE(respuesta(agencia("05", 1, QStringLiteral("ZZ"))), QStringLiteral("LA BODEGA NO EXISTE"));
        QCOMPARE(respuesta(agencia("06", 1, QStringLiteral("ZZZ"))), QStringLiteral("LA SERIE NO EXISTE"));
        // These two calls really store the assignment; the next two repeat them unchanged and must
        // be told that it already exists.
        QCOMPARE(respuesta(agencia("05", 1, bodega_)), QString());
        QCOMPARE(respuesta(agencia("06", 1, serie_)), QString());
        QCOMPARE(respuesta(agencia("05", 1, bodega_)), QStringLiteral("LA BODEGA YA ESTA ASIGNADA A ESTA AGENCIA"));
        QCOMPARE(respuesta(agencia("06", 1, serie_)), QStringLiteral("LA SERIE YA ESTA ASIGNADA A ESTA AGENCIA"));
    }

    // The record's checks, then add once, change only what exists, and a log line only when one is given.
    void clienteInterno()
    {
        testsupport::entrar(QStringLiteral("admin"));
        const QString logs = QStringLiteral("SELECT count(*) FROM clienteinterno_log WHERE idcliente = '%1'").arg(cliente_);
        QCOMPARE(respuesta(interno("01", QString())), QStringLiteral("DEBE SELECCIONAR UN CLIENTE"));
        QCOMPARE(respuesta(interno("02", QString())), QStringLiteral("DEBE SELECCIONAR UN CLIENTE"));
        // Must come before the add below, while the customer is not yet internal. It carries a log
        // text, so the count of 0 that follows shows that a refused change leaves no log line.
        QCOMPARE(respuesta(interno("02", cliente_, QStringLiteral("cambio"))), QStringLiteral("EL CLIENTE NO ES CLIENTE INTERNO"));
        QCOMPARE(q(logs), QStringLiteral("0"));
        QCOMPARE(respuesta(interno("01", cliente_)), QString());
        QCOMPARE(q(logs), QStringLiteral("0"));
        // Refused although it brings a log text, so the count stays at 0 and the 1 found later can
        // only come from the accepted change.
        QCOMPARE(respuesta(interno("01", cliente_, QStringLiteral("otra vez"))), QStringLiteral("EL CLIENTE YA ES CLIENTE INTERNO"));
        QCOMPARE(q(logs), QStringLiteral("0"));
        QCOMPARE(respuesta(interno("02", cliente_, QStringLiteral("cambio"))), QString());
        QCOMPARE(q(logs), QStringLiteral("1"));
        // The cast to one decimal fixes how the margin prints, so 12.5, state A and user admin
        // join into 12.5Aadmin.
        QCOMPARE(q(QStringLiteral("SELECT margen::numeric(9,1) || estado || idusuariomodifica FROM clienteinterno WHERE idcliente = '%1'")
                     .arg(cliente_)),
                 QStringLiteral("12.5Aadmin"));
    }
};

// The guiless variant creates only a QCoreApplication, which is enough because no window is opened
// here.
QTEST_GUILESS_MAIN(tst_AsignacionesRechazos)
#include "tst_asignacionesRechazos.moc"

#include "base/globales.h"
#include "shell/conexion.h"
#include "shell/permisos.h"
#include "shell/sesion.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QtTest>

// The one way to call: a group of statements on a connection of its own, one read, one write whose
// refusal is shown; and a helper called in the middle of a group never closes it.
class tst_Conexion : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;
    db::ConnectionInfo info;

    // A read the menu makes: the groups of the module.
    static db::Statement contar() { return db::Statement::opcion(QStringLiteral("xopGetMenu"), QStringLiteral("A")).text(QStringLiteral("IdModulo"), QStringLiteral("KQ")); }

private slots:
    void initTestCase() { info = testsupport::freshDatabase(); }
    void init() { messages.clear(); }

    void aHelperInsideAGroupLeavesTheGroupOpen()
    {
        Funciones::Conexion cn(QStringLiteral("S"), 0);
        QVERIFY(cn);
        db::RecordSet rs;
        QVERIFY(cn.Consultar(contar(), rs));
        // Helpers that run their own reads, as a window does between two statements of its group.
        QCOMPARE(Funciones::LeerParametro(QStringLiteral("SAP")), QStringLiteral("N"));
        QVERIFY(Funciones::ExisteParametro(QStringLiteral("ConVer")));
        QVERIFY(Funciones::TienePermiso(QStringLiteral("VM0"), QStringLiteral("admin"), true, QString()));
        QVERIFY(cn.abierta());
        QCOMPARE(cn.sesion().cursor(), db::Cursor::Server);
        db::RecordSet despues;
        QVERIFY(cn.Consultar(contar(), despues));
        QCOMPARE(despues.rowCount(), rs.rowCount());
        QVERIFY(messages.boxes.isEmpty());
    }

    void theNamedSlotSurvivesAHelperToo()
    {
        QVERIFY(Funciones::AbrirConexion());
        QCOMPARE(Funciones::LeerParametro(QStringLiteral("ConVer")), QStringLiteral("1"));
        QVERIFY(Funciones::gConexion.isOpen());
        QVERIFY(Funciones::gConexion.execute(contar()).rowCount() > 0);
        Funciones::CerrarConexion();
    }

    void aWriteShowsItsRefusalOnceAndAnswersFalse()
    {
        // xopSetMenu 'A' answers its refusal in Error: a menu row that does not exist.
        const QString idtabla = testsupport::sql(QStringLiteral("SELECT idtabla FROM menu_opciones WHERE idmenu = 'VM0'"));
        auto agregar = [](const QString& fila) {
            return db::Statement::opcion(QStringLiteral("xopSetMenu"), QStringLiteral("A"))
                .text(QStringLiteral("IdUsuario"), QStringLiteral("admin"))
                .text(QStringLiteral("IdTabla"), fila);
        };
        Funciones::Conexion cn;
        QVERIFY(cn.Grabar(agregar(idtabla)));
        QVERIFY(messages.boxes.isEmpty());
        db::RecordSet rs;
        QVERIFY(!cn.Grabar(agregar(QStringLiteral("-1")), rs));
        QCOMPARE(messages.boxes.size(), 1);
        QCOMPARE(messages.lastTitle(), QStringLiteral("Error"));
        QCOMPARE(messages.lastText(), QStringLiteral("OPCION DE MENU INVALIDA"));
        // The group goes on after a refusal.
        QVERIFY(cn.Consultar(contar(), rs));
        QVERIFY(!Funciones::Grabar(agregar(QStringLiteral("-1"))));
        QCOMPARE(messages.boxes.size(), 2);
    }

    void aConnectionThatCannotOpenSaysSoOnce()
    {
        db::ConnectionInfo malo = info;
        malo.database = QStringLiteral("no_existe");
        const QString antes = Sesion::gCadenaConexion;
        Sesion::gCadenaConexion = malo.toText();
        {
            Funciones::Conexion cn;
            QVERIFY(!cn);
            QCOMPARE(messages.boxes.size(), 1);
            db::RecordSet rs;
            QVERIFY(!cn.Consultar(contar(), rs));   // the statement on the unopened connection fails in its turn
        }
        Sesion::gCadenaConexion = antes;
        // Another catalog, silently: its caller decides what to tell.
        messages.clear();
        Funciones::Conexion otra(malo.toText(), QString(), 0, false);
        QVERIFY(!otra);
        QVERIFY(messages.boxes.isEmpty());
        Funciones::Conexion sistema(info.withCatalog(QStringLiteral("Sistema_Xop")).toText(), QString(), 30, false);
        db::RecordSet rs;
        QVERIFY(sistema.Consultar(db::Statement::sql(QStringLiteral("SELECT count(*) FROM cxc_transacciones")), rs));
    }
};

QTEST_MAIN(tst_Conexion)
#include "tst_conexion.moc"

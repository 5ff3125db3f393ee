#include "catalog/frmcat_regulados_logica.h"
#include "support/llamadasmemoria.h"
#include "support/messagerecorder.h"

#include <QtTest>

using namespace frmCat_ReguladosLogica;
using testsupport::filas;
using testsupport::LlamadasMemoria;

// The regulated-product rule's actions, answered from memory: the id a save leaves the window with,
// and the exception the customer look-up hands back.
class tst_frmCat_ReguladosLogica : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder mensajes;

    static Entradas regla() { return {QStringLiteral("A003"), QStringLiteral("3"), QStringLiteral("1,234.50"), QStringLiteral("30")}; }

private slots:
    void init()
    {
        mensajes.clear();
        mensajes.answers.clear();
    }

    // The first save takes the server's id; a save that answers none keeps the one the window had; a
    // failed check sends nothing.
    void theSaveLeavesTheRuleItsId_data()
    {
        QTest::addColumn<db::RecordSet>("respuesta");
        QTest::addColumn<qint64>("antes");
        QTest::addColumn<qint64>("despues");
        QTest::newRow("new rule") << filas({QStringLiteral("IdRegulado")}, {{QStringLiteral("17")}}) << qint64(0) << qint64(17);
        QTest::newRow("no answer") << filas({QStringLiteral("IdRegulado")}) << qint64(9) << qint64(9);
    }
    void theSaveLeavesTheRuleItsId()
    {
        QFETCH(db::RecordSet, respuesta);
        QFETCH(qint64, antes);
        QFETCH(qint64, despues);
        LlamadasMemoria db;
        db.responder(QStringLiteral("xopsetartregulados_01"), respuesta);
        QCOMPARE(GrabarRegla(db, regla(), QStringLiteral("admin"), antes), std::optional<qint64>(despues));
        const db::Statement* s = db.ultima(QStringLiteral("xopsetartregulados_01"));
        QCOMPARE(LlamadasMemoria::parametro(*s, QStringLiteral("Maximo")), QStringLiteral("1234.50"));
        QCOMPARE(LlamadasMemoria::parametro(*s, QStringLiteral("IdRegulado")), QString::number(antes));
    }

    void aRefusedCheckSendsNothing()
    {
        LlamadasMemoria db;
        Entradas e = regla();
        e.dias = QStringLiteral("0");
        QVERIFY(!GrabarRegla(db, e, QStringLiteral("admin"), 0));
        QVERIFY(db.llamadas().isEmpty());
        QCOMPARE(mensajes.lastText(), QStringLiteral("Debe definir un maximo de dias"));
    }

    // The chosen customer is excepted from the rule with its kind's first letter; a refusal is shown
    // and answers false (the look-up stays open).
    void theChosenCustomerIsExcepted()
    {
        LlamadasMemoria db;
        db.responderUnaVez(QStringLiteral("xopsetartregulados_02"), testsupport::aceptado());
        db.responderUnaVez(QStringLiteral("xopsetartregulados_02"), testsupport::rechazado(QStringLiteral("EL CLIENTE YA ES EXCEPCION")));
        const QStringList fila{QStringLiteral("00004"), QStringLiteral("FERRETERIA O'HARA"), QStringLiteral("x"), QStringLiteral("CONTRIBUYENTE")};
        QVERIFY(AgregarExcepcion(db, 7, fila, QStringLiteral("admin")));
        QVERIFY(!AgregarExcepcion(db, 7, fila, QStringLiteral("admin")));
        QCOMPARE(mensajes.lastText(), QStringLiteral("EL CLIENTE YA ES EXCEPCION"));
        const db::Statement* s = db.ultima(QStringLiteral("xopsetartregulados_02"));
        QCOMPARE(LlamadasMemoria::parametro(*s, QStringLiteral("IdCliente")), QStringLiteral("00004"));
        QCOMPARE(LlamadasMemoria::parametro(*s, QStringLiteral("Tipo")), QStringLiteral("C"));
        QCOMPARE(LlamadasMemoria::parametro(*s, QStringLiteral("IdRegulado")), QStringLiteral("7"));
    }

    // "-" asks first: No sends nothing.
    void removingAnExceptionAsksFirst()
    {
        LlamadasMemoria db;
        mensajes.answer(ui::Answer::No);
        QVERIFY(!QuitarExcepcion(db, 5));
        QVERIFY(db.llamadas().isEmpty());
        QVERIFY(QuitarExcepcion(db, 5));
        QCOMPARE(db.llamadas(), QStringList{QStringLiteral("xopsetartregulados_03")});
    }
};

QTEST_GUILESS_MAIN(tst_frmCat_ReguladosLogica)
#include "tst_frmCat_ReguladosLogica.moc"

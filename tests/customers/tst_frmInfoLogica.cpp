/*
 * Runs the access gate and the delivery and note actions against scripted answers, with no server.
 * A test files an answer under a procedure name or an SQL text in a LlamadasMemoria, calls the
 * function, then compares its result, the message shown and the calls sent. A refused action is
 * proved by a call list that holds the read and no write after it. The message recorder is shared
 * by the tests, and it also plays the user by supplying the text typed into a prompt.
 */
#include "customers/frminfo_logica.h"
#include "support/llamadasmemoria.h"
#include "support/messagerecorder.h"

#include <QtTest>

namespace info = customers::info;
using testsupport::filas;
using testsupport::LlamadasMemoria;

// The information window's gate and the actions of its panes, answered from memory.
class tst_frmInfoLogica : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder mensajes;

    // The date query has no procedure name, so its own SQL text is the key both for scripting its
    // answer and for finding it among the calls.
    static QString hoy() { return QString::fromUtf8(info::SentenciaHoy().sqlText()); }
    static db::RecordSet fecha(const char* cuando)
    {
        return filas({{QStringLiteral("FECHA"), db::tipo::timestamp}}, {{QString::fromLatin1(cuando)}});
    }

private slots:
    // Runs before every test and every data row; without it the silent "allowed" row would still
    // see the message of an earlier one.
    void init() { mensajes.clear(); }

    // The gate fails closed: no answer, or an answer without "Error", is no access and says so; a
    // refusal is shown as the server wrote it; "" lets the user through silently.
    void theGateFailsClosed_data()
    {
        QTest::addColumn<int>("caso");
        QTest::addColumn<bool>("permitido");
        QTest::addColumn<QString>("mensaje");
        const QString sin = info::SinValidacion();
        QTest::newRow("allowed") << 0 << true << QString();
        QTest::newRow("refused") << 1 << false << QStringLiteral("EL CLIENTE 00003 NO PERTENECE A SU CARTERA");
        QTest::newRow("no row") << 2 << false << sin;
        QTest::newRow("no Error column") << 3 << false << sin;
        QTest::newRow("failed read") << 4 << false << sin;
    }
    void theGateFailsClosed()
    {
        QFETCH(int, caso);
        QFETCH(bool, permitido);
        QFETCH(QString, mensaje);
        LlamadasMemoria db;
        const QString f = QStringLiteral("xopgetinfo_01");
        switch (caso) {
        case 0: db.responder(f, testsupport::aceptado()); break;
        case 1: db.responder(f, testsupport::rechazado(QStringLiteral("EL CLIENTE 00003 NO PERTENECE A SU CARTERA"))); break;
        // Case 2 has the "Error" column but no rows, while case 3 has a row whose only column is
        // another one; both must end in the same message.
        case 2: db.responder(f, filas({QStringLiteral("Error")})); break;
        case 3: db.responder(f, filas({QStringLiteral("Otro")}, {{QStringLiteral("")}})); break;
        case 4: db.fallar(f, QStringLiteral("sin servidor")); break;
        }
        QCOMPARE(info::Acceso(db, QStringLiteral("ventas1"), QStringLiteral("00003")), permitido);
        QCOMPARE(mensajes.lastText(), mensaje);
        // Holds for the failed read too, so a call that fails must still be recorded with its
        // parameters.
        QCOMPARE(LlamadasMemoria::parametro(db.enviadas().front(), QStringLiteral("IdCliente")), QStringLiteral("00003"));
    }

    // A delivery is judged by the server's date, not the workstation's: a refusal writes nothing.
    void aDeliveryIsJudgedByTheServersDate()
    {
        LlamadasMemoria db;
        db.responder(hoy(), fecha("2026-12-17 08:30:00"));
        QVERIFY(!info::AgregarFechaProgramada(db, 5, QDate(2026, 12, 16), QStringLiteral("5"), QStringLiteral("admin")));
        QCOMPARE(mensajes.lastText(), QStringLiteral("La fecha debe ser mayor o igual a la actual"));
        QCOMPARE(mensajes.lastTitle(), QStringLiteral("Error"));
        QCOMPARE(db.llamadas(), QStringList{hoy()});
        // The same day passes although the server's clock reads 08:30: dates are compared, not
        // times. The fractional quantity "0.5" is accepted as well.
        QVERIFY(info::AgregarFechaProgramada(db, 5, QDate(2026, 12, 17), QStringLiteral("0.5"), QStringLiteral("admin")));
        QCOMPARE(db.llamadas().last(), QStringLiteral("xopsetvprogramaciones_b"));
        // No date from the server: nothing is judged and nothing is written.
        LlamadasMemoria caida;
        caida.fallar(hoy(), QStringLiteral("sin servidor"));
        QVERIFY(!info::AgregarFechaProgramada(caida, 5, QDate(2030, 1, 1), QStringLiteral("5"), QStringLiteral("admin")));
        QCOMPARE(caida.llamadas(), QStringList{hoy()});
    }

    // Deleting a note needs the right first, then a reason of more than five characters.
    void deletingANoteNeedsTheRightThenAReason()
    {
        const QString permisos = QStringLiteral("xoppermisos");
        const auto derecho = [](const char* si) { return filas({{QStringLiteral("ERROR"), db::tipo::int4}}, {{QString::fromLatin1(si)}}); };
        LlamadasMemoria db;
        db.responder(permisos, derecho("0"));
        QVERIFY(!info::EliminarNota(db, 9, QStringLiteral("ventas1")));
        QCOMPARE(db.llamadas(), QStringList{permisos});
        QVERIFY(mensajes.lastText().contains(QStringLiteral("[VX04]")));

        db.responder(permisos, derecho("1"));
        // Forgets the calls recorded so far but not the answer just scripted, which serves both
        // attempts below.
        db.olvidar();
        // "corto" has exactly five characters, so it falls just short of the limit; "DUPLICADA"
        // has nine and passes.
        mensajes.answerInput(QStringLiteral("corto"));
        QVERIFY(!info::EliminarNota(db, 9, QStringLiteral("admin")));
        QCOMPARE(mensajes.lastText(), QStringLiteral("El motivo debe ser mayor a 5 caracteres"));
        QCOMPARE(db.llamadas(), QStringList{permisos});

        mensajes.answerInput(QStringLiteral("DUPLICADA"));
        QVERIFY(info::EliminarNota(db, 9, QStringLiteral("admin")));
        const db::Statement* s = db.ultima(QStringLiteral("xopsetclientes_01"));
        QVERIFY(s);
        QCOMPARE(LlamadasMemoria::parametro(*s, QStringLiteral("Nota")), QStringLiteral("DUPLICADA"));
    }
};

QTEST_GUILESS_MAIN(tst_frmInfoLogica)
#include "tst_frmInfoLogica.moc"

/*
 * Runs the catalog's logic with no server behind it. LlamadasMemoria takes the place of the
 * connection: a test queues the rows a procedure will answer with, and then reads back the
 * statements that were sent and their parameters. The MessageRecorder gives the queued answer to
 * each question and keeps the last text shown. Each test makes its own connection object, while
 * the recorder is shared and has to be emptied between tests.
 */
#include "pos/frmcat_pos_logica.h"
#include "support/llamadasmemoria.h"
#include "support/messagerecorder.h"

#include <QtTest>

using namespace frmCat_POSLogica;
using testsupport::filas;
using testsupport::LlamadasMemoria;

// The POS definitions catalog answered from memory: deletes are asked first, a definition is checked
// before it is sent, and the audit dates read as the catalogs write them.
class tst_frmCat_POSLogica : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder mensajes;

private slots:
    void init() { mensajes.clear(); }

    void deletesAreAskedAndTheRefusalShown()
    {
        LlamadasMemoria db;
        // The answer is queued before the call because the question is asked inside it. After a No
        // the function returns false and no statement has been sent.
        mensajes.answer(ui::Answer::No);
        QVERIFY(!QuitarDefinicion(db, 1, QStringLiteral("admin")));
        mensajes.answer(ui::Answer::No);
        QVERIFY(!QuitarEquipo(db, QStringLiteral("POS01"), QStringLiteral("admin")));
        QVERIFY(db.llamadas().isEmpty());
        // The server refuses with an ordinary row whose Error column holds the reason, so the call
        // itself succeeds and the text has to be read from the result.
        db.responder(QStringLiteral("xopsetventaspos_03"),
                     filas({QStringLiteral("Error")}, {{QStringLiteral("LA DEFINICION DE POS TIENE EQUIPOS, ELIMINELOS PRIMERO")}}));
        mensajes.answer(ui::Answer::Yes);
        QVERIFY(!QuitarDefinicion(db, 1, QStringLiteral("admin")));
        QCOMPARE(mensajes.lastText(), QStringLiteral("LA DEFINICION DE POS TIENE EQUIPOS, ELIMINELOS PRIMERO"));
        // A terminal's delete is done once asked: the list shows what the server kept.
        db.responder(QStringLiteral("xopsetventaspos_06"), filas({QStringLiteral("Error")}, {{QStringLiteral("EL EQUIPO NO EXISTE")}}));
        mensajes.answer(ui::Answer::Yes);
        QVERIFY(QuitarEquipo(db, QStringLiteral("POS01"), QStringLiteral("admin")));
        QCOMPARE(LlamadasMemoria::parametro(*db.ultima(QStringLiteral("xopsetventaspos_06")), QStringLiteral("IdEquipo")), QStringLiteral("POS01"));
    }

    void aDefinitionIsCheckedBeforeItIsSent()
    {
        LlamadasMemoria db;
        // " CAJA1 " has 7 characters as typed but 5 without its outer spaces, so the refusal shows
        // that the spaces do not count.
        QVERIFY(!GuardarDefinicion(db, true, 0, QStringLiteral(" CAJA1 "), kTipos[2], true, QStringLiteral("1"), true, QStringLiteral("admin")));
        QVERIFY(db.llamadas().isEmpty());
        QCOMPARE(mensajes.lastText(), QStringLiteral("La descripcion debe ser mayor a 5 caracteres"));
        QVERIFY(GuardarDefinicion(db, false, 2, QStringLiteral("CAJA12"), kTipos[2], true, QStringLiteral("1,250.5"), false, QStringLiteral("admin")));
        const db::Statement* s = db.ultima(QStringLiteral("xopsetventaspos_02"));
        const auto p = [s](const char* n) { return LlamadasMemoria::parametro(*s, QLatin1String(n)); };
        QCOMPARE(QStringList({p("IdPos"), p("Tipo"), p("Negativos"), p("Aumento"), p("Estado")}), QStringList({"2", "R", "S", "1250.5", "I"}));
    }

    void theAuditDates()
    {
        const db::RecordSet rs = filas({{QStringLiteral("IdUsuarioCrea"), db::tipo::varchar}, {QStringLiteral("FechaCrea"), db::tipo::timestamp},
                                        {QStringLiteral("IdUsuarioModifica"), db::tipo::varchar}, {QStringLiteral("FechaModifica"), db::tipo::timestamp}},
                                       {{QStringLiteral("admin"), QStringLiteral("2026-01-01 09:00:00"), std::nullopt, std::nullopt}});
        const ui::DatosAuditoria a = Auditoria(rs);
        QCOMPARE(a.usuarioCrea, QStringLiteral("admin"));
        // Only the start and the end are compared; how the month is written between them is left
        // open.
        QVERIFY(a.fechaCrea.startsWith(QStringLiteral("01-")) && a.fechaCrea.endsWith(QStringLiteral("2026 09:00:00 AM")));
        // Both cells are null in the row, and joining them lets one comparison prove that each
        // reads as empty text.
        QCOMPARE(a.usuarioModifica + a.fechaModifica, QString());
    }
};

// No window is created here, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(tst_frmCat_POSLogica)
#include "tst_frmCat_POSLogica.moc"

#include "customers/frmcat_clientesprecursores_logica.h"
#include "support/llamadasmemoria.h"
#include "support/messagerecorder.h"

#include <QtTest>

using testsupport::LlamadasMemoria;

// The precursor control's authorization and quotas, answered from memory.
class tst_frmCat_ClientesPrecursoresLogica : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder mensajes;

private slots:
    void init() { mensajes.clear(); }

    // A failed check names the box that takes the focus and sends nothing; the representative goes
    // trimmed and the state as 1 or 0.
    void theAuthorizationIsCheckedBeforeItIsSaved_data()
    {
        QTest::addColumn<QString>("representante");
        QTest::addColumn<bool>("venceValida");
        QTest::addColumn<QString>("foco");
        QTest::newRow("short name") << "JUAN" << true << "Rep";
        QTest::newRow("no date") << "JUAN PEREZ" << false << "Vence";
        QTest::newRow("saved") << "  JUAN PEREZ  " << true << "";
    }
    void theAuthorizationIsCheckedBeforeItIsSaved()
    {
        QFETCH(QString, representante);
        QFETCH(bool, venceValida);
        QFETCH(QString, foco);
        LlamadasMemoria db;
        const Precursores::Guardado g =
            Precursores::GuardarAutorizacion(db, QStringLiteral("00001"), representante, venceValida, QStringLiteral("2027-01-15"), true,
                                             QStringLiteral("admin"));
        QCOMPARE(g.foco, foco);
        QCOMPARE(g.grabado, foco.isEmpty());
        if (!foco.isEmpty()) {
            QVERIFY(db.enviadas().empty());
            return;
        }
        QCOMPARE(LlamadasMemoria::parametro(db.enviadas().front(), QStringLiteral("Rep")), QStringLiteral("JUAN PEREZ"));
        QCOMPARE(LlamadasMemoria::parametro(db.enviadas().front(), QStringLiteral("Estado")), QStringLiteral("1"));
    }

    // A quota is asked; what is no number is refused without a write, and the list is not read again.
    void aQuotaMustBeANumber()
    {
        LlamadasMemoria db;
        mensajes.answerInput(QStringLiteral("mil"));
        QVERIFY(!Precursores::CambiarCuota(db, QStringLiteral("00001"), QStringLiteral("A003"), QStringLiteral("admin")));
        QCOMPARE(mensajes.lastText(), QStringLiteral("No se recibio un valor numerico aceptable"));
        QVERIFY(db.enviadas().empty());
        mensajes.answerInput(QStringLiteral("75"));
        QVERIFY(Precursores::CambiarCuota(db, QStringLiteral("00001"), QStringLiteral("A003"), QStringLiteral("admin")));
        QCOMPARE(LlamadasMemoria::parametro(db.enviadas().front(), QStringLiteral("Cuota")), QStringLiteral("75"));
        QCOMPARE(LlamadasMemoria::parametro(db.enviadas().front(), QStringLiteral("IdCliente")), QStringLiteral("00001"));
    }
};

QTEST_GUILESS_MAIN(tst_frmCat_ClientesPrecursoresLogica)
#include "tst_frmCat_ClientesPrecursoresLogica.moc"

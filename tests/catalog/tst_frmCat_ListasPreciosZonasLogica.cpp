#include "catalog/frmcat_listasprecioszonas_logica.h"
#include "support/llamadasmemoria.h"
#include "support/messagerecorder.h"

#include <QtTest>

using namespace frmCat_ListasPreciosZonasLogica;
using testsupport::filas;
using testsupport::LlamadasMemoria;

// The price regions' actions, answered from memory: adding the ticked families or series, and
// changing a family's increment.
class tst_frmCat_ListasPreciosZonasLogica : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder mensajes;

private slots:
    void init()
    {
        mensajes.clear();
        mensajes.answers.clear();
        mensajes.inputs.clear();
    }

    // Families need a percentage: without one nothing is sent and the picker stays.
    void familiesNeedAPercentage()
    {
        LlamadasMemoria db;
        QVERIFY(!AgregarElegidos(db, true, 3, {QStringLiteral("10")}, QStringLiteral("0"), QStringLiteral("admin")));
        QCOMPARE(mensajes.lastText(), kSinIncremento());
        QVERIFY(db.llamadas().isEmpty());
        QCOMPARE(db.gruposAbiertos(), 0);
    }

    // The ticked codes go on one session in order; the first refusal is shown and stops the rest; the
    // picker closes either way. Series are told first that they leave any other region.
    void theTickedCodesGoUntilARefusal()
    {
        LlamadasMemoria db;
        db.responderUnaVez(QStringLiteral("xopsetlistasprecioszonas_03"), testsupport::aceptado());
        db.responderUnaVez(QStringLiteral("xopsetlistasprecioszonas_03"), testsupport::rechazado(QStringLiteral("LA FAMILIA YA ESTA")));
        QVERIFY(AgregarElegidos(db, true, 3, {QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30")}, QStringLiteral("7.5"),
                                QStringLiteral("admin")));
        QCOMPARE(db.gruposAbiertos(), 1);
        QCOMPARE(db.llamadas().size(), 2);
        QCOMPARE(mensajes.lastText(), QStringLiteral("LA FAMILIA YA ESTA"));
        QCOMPARE(LlamadasMemoria::parametro(db.enviadas().front(), QStringLiteral("IdFamilia")), QStringLiteral("10"));

        LlamadasMemoria series;
        mensajes.clear();
        QVERIFY(AgregarElegidos(series, false, 3, {QStringLiteral("PB")}, QString(), QStringLiteral("admin")));
        QCOMPARE(mensajes.boxes.first().text, kAvisoSeries());
        QCOMPARE(series.llamadas().size(), 1);

        // No session: nothing sent and the picker stays.
        LlamadasMemoria caida;
        caida.sinGrupos(QStringLiteral("sin servidor"));
        QVERIFY(!AgregarElegidos(caida, false, 3, {QStringLiteral("PB")}, QString(), QStringLiteral("admin")));
        QVERIFY(caida.llamadas().isEmpty());
    }

    // The box proposes the stored increment as a percentage; a cancel or 0 sends nothing; a new one
    // comes back as a fraction with the server's moment.
    void theIncrementBoxProposesAndReturnsAFraction()
    {
        LlamadasMemoria db;
        db.responder(QStringLiteral("SELECT localtimestamp AS \"FECHA\""),
                     filas({{QStringLiteral("FECHA"), db::tipo::timestamp}}, {{QStringLiteral("2026-12-17 10:30:00")}}));
        mensajes.answerInput(std::nullopt);
        QVERIFY(!PedirIncremento(db, 44, *base::Decimal::leer(QStringLiteral("0.075")), QStringLiteral("admin")));
        QCOMPARE(mensajes.boxes.first().text, QStringLiteral("7.5"));
        QCOMPARE(mensajes.lastText(), kMontoInvalido());
        QVERIFY(db.llamadas().isEmpty());

        mensajes.answerInput(QStringLiteral("12.5"));
        const auto nuevo = PedirIncremento(db, 44, *base::Decimal::leer(QStringLiteral("0.075")), QStringLiteral("admin"));
        QVERIFY(nuevo);
        QCOMPARE(nuevo->fraccion.texto(), QStringLiteral("0.125000"));
        QCOMPARE(nuevo->fecha, TextoFecha(QDateTime(QDate(2026, 12, 17), QTime(10, 30))));
        QCOMPARE(db.llamadas().first(), QStringLiteral("xopsetlistasprecioszonas_04"));
    }
};

QTEST_GUILESS_MAIN(tst_frmCat_ListasPreciosZonasLogica)
#include "tst_frmCat_ListasPreciosZonasLogica.moc"

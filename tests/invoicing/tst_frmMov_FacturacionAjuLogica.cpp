/*
 * Runs the two batch-change actions, the price check and the line move, against an in-memory
 * database and a message recorder, so neither a server nor a window is needed. A test prepares the
 * answers by procedure name, calls the action, then compares the value returned with the messages
 * shown and, for the move, the statements sent. The recorder is shared and emptied before each
 * test, while the in-memory database is local to the test function.
 */
#include "invoicing/frmmov_facturacionaju_logica.h"
#include "support/llamadasmemoria.h"
#include "support/messagerecorder.h"

#include <QtTest>

using namespace frmMov_FacturacionAjuLogica;
using testsupport::filas;
using testsupport::LlamadasMemoria;

// The batch change's actions answered from memory: the price check of every activation and the move.
class tst_frmMov_FacturacionAjuLogica : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder mensajes;

private slots:
    void init() { mensajes.clear(); }

    // Two prices of the product in the order close the dialog after the message; one lists the batches.
    void theLinesPricesDecide()
    {
        LlamadasMemoria db;
        db.responderUnaVez(QStringLiteral("xopgetpedidos_m"), filas({QStringLiteral("PRECIO")}, {{QStringLiteral("10")}, {QStringLiteral("12")}}));
        // One-time answers are used up in the order given: the first call gets 10 and 12 and
        // closes, the second gets the single 10 and lists.
        db.responderUnaVez(QStringLiteral("xopgetpedidos_m"), filas({QStringLiteral("PRECIO")}, {{QStringLiteral("10")}}));
        QCOMPARE(int(RevisarPrecios(db, 7)), int(Activacion::Cerrar));
        QCOMPARE(mensajes.lastText(), kDiferentePrecio);
        QCOMPARE(mensajes.lastTitle(), QStringLiteral("ERROR"));
        QCOMPARE(int(RevisarPrecios(db, 7)), int(Activacion::Listar));
        // A failed read gives a third result: the dialog neither closes nor lists batches.
        db.fallar(QStringLiteral("xopgetpedidos_m"), QStringLiteral("sin servidor"));
        QCOMPARE(int(RevisarPrecios(db, 7)), int(Activacion::Nada));
    }

    // The quantity is checked against the line's before anything is sent; the move's ERROR 0 refuses.
    void theMoveIsCheckedThenSent_data()
    {
        QTest::addColumn<QString>("nueva");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("movida");
        QTest::addColumn<int>("enviadas");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("part of it") << "4" << "1" << true << 1 << "";
        // Both amounts are text with thousands commas, so they have to be compared as numbers:
        // 1,100.00 passes because the limit itself is allowed, and 1,100.01 is 0.01 too many.
        QTest::newRow("all of it, as shown") << "1,100.00" << "1" << true << 1 << "";
        QTest::newRow("more than the line") << "1,100.01" << "1" << false << 0 << kCantidadInvalida;
        QTest::newRow("none") << "0" << "1" << false << 0 << kCantidadInvalida;
        QTest::newRow("refused") << "4" << "0" << false << 1 << "NO HAY EXISTENCIA EN EL LOTE";
    }
    void theMoveIsCheckedThenSent()
    {
        QFETCH(QString, nueva);
        QFETCH(QString, error);
        QFETCH(bool, movida);
        QFETCH(int, enviadas);
        QFETCH(QString, mensaje);
        LlamadasMemoria db;
        // Each row gets the same ERRDESC, so the rows with ERROR 1 and no expected message also
        // prove that the description is ignored on success.
        db.responder(QStringLiteral("xopsetpedidos_j"), filas({{QStringLiteral("ERROR"), db::tipo::int4}, {QStringLiteral("ERRDESC"), db::tipo::varchar}},
                                                              {{error, QStringLiteral("NO HAY EXISTENCIA EN EL LOTE")}}));
        Lote l;
        l.idBodega = QStringLiteral("02");
        l.idLote = 8;
        QCOMPARE(MoverLinea(db, 7, l, nueva, QStringLiteral("1,100.00")), movida);
        QCOMPARE(db.llamadas().size(), enviadas);
        QCOMPARE(mensajes.lastText(), mensaje);
        // Rows stopped by the quantity check sent no statement, so the parameters are compared
        // only when the move went out.
        if (const db::Statement* s = db.ultima(QStringLiteral("xopsetpedidos_j"))) {
            const auto p = [s](const char* n) { return LlamadasMemoria::parametro(*s, QLatin1String(n)); };
            QCOMPARE(QStringList({p("IDTABLA"), p("NBODEGA"), p("NLOTE")}), QStringList({"7", "02", "8"}));
        }
    }
};

QTEST_GUILESS_MAIN(tst_frmMov_FacturacionAjuLogica)
#include "tst_frmMov_FacturacionAjuLogica.moc"

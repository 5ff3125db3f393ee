#include "pos/frmmov_poscon_logica.h"
#include "pos/frmmov_posretail_logica.h"

#include <QtTest>

using namespace frmMov_POSRetailLogica;

// What the counter decides without a window: how a scanned code splits, the quantity answers, the
// payment switch, the perception question and what a chosen counter customer writes.
class tst_frmMov_POSRetailLogica : public QObject {
    Q_OBJECT

private slots:
    void aScannedCodeSplitsIntoPresentationAndBatch_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("espera");  // "presentation/batch", empty when refused
        QTest::newRow("the printed sample") << "1234004567X" << "1234/4567";
        QTest::newRow("8 characters") << "71234569" << "7/123456";
        QTest::newRow("6 characters") << "123456" << "";
        QTest::newRow("7 characters: no presentation") << "1234567" << "";
        QTest::newRow("a letter in the presentation") << "12A4004567X" << "";
        QTest::newRow("a blank in the batch") << "1234 04567X" << "";
        QTest::newRow("empty") << "" << "";
    }

    void aScannedCodeSplitsIntoPresentationAndBatch()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, espera);
        const auto c = LeerCodigoBarra(codigo);
        QCOMPARE(c ? QStringLiteral("%1/%2").arg(c->idPresentacion).arg(c->idLote) : QString(), espera);
    }

    void theQuantityAnswers()
    {
        QCOMPARE(CantidadPedida(QStringLiteral("3")), QStringLiteral("3"));
        QCOMPARE(CantidadPedida(QStringLiteral("abc")), QStringLiteral("1"));
        QCOMPARE(CantidadPedida(QString()), QStringLiteral("1"));
        QCOMPARE(CantidadPedida(std::nullopt), QStringLiteral("1"));

        QVERIFY(!NuevaCantidad(QStringLiteral("2"), QStringLiteral("2.00")));
        QVERIFY(!NuevaCantidad(QStringLiteral("0"), QStringLiteral("2.00")));
        QVERIFY(!NuevaCantidad(QStringLiteral("abc"), QStringLiteral("2.00")));
        QVERIFY(!NuevaCantidad(std::nullopt, QStringLiteral("2.00")));
        QCOMPARE(NuevaCantidad(QStringLiteral("1,200"), QStringLiteral("2.00"))->texto(), QStringLiteral("1200"));
        QVERIFY(LimiteAlcanzado(QStringLiteral("3"), 3));
        QVERIFY(LimiteAlcanzado(QStringLiteral("4"), 3));
        QVERIFY(!LimiteAlcanzado(QString(), 3));
        QVERIFY(LimiteAlcanzado(QString(), 0));
    }

    void thePaymentSwitchAndThePerception()
    {
        QCOMPARE(SiguientePago(QStringLiteral("1")).tag, QStringLiteral("6"));
        QCOMPARE(SiguientePago(QStringLiteral("6")).caption, QStringLiteral("EFECTIVO"));
        QCOMPARE(SiguientePago(QString()).color, QColor(192, 255, 192));
        QCOMPARE(SiguientePago(SiguientePago(QStringLiteral("6")).tag).tag, QStringLiteral("6"));
        QCOMPARE(Percibir(true, false), QStringLiteral("S"));
        QCOMPARE(Percibir(true, true), QStringLiteral("N"));
        QCOMPARE(Percibir(false, false), QStringLiteral("N"));
    }

    // El Salvador: the registration number replaces the tax number, even when it is empty, and a
    // customer without the perception mark unticks it.
    void aChosenCustomerFillsTheBlock()
    {
        ui::Fila f(17);
        f[0] = QStringLiteral("2");
        f[1] = QStringLiteral("MARIA GOMEZ");
        f[2] = QStringLiteral("C/F");
        f[9] = QStringLiteral("N");
        f[10] = QStringLiteral("CUI");
        const auto gt = frmMov_POSConLogica::DeFila(f, false, false);
        QCOMPARE(gt.nit, QStringLiteral("C/F"));
        QCOMPARE(gt.idTipoDocumento, QString());
        const auto sv = frmMov_POSConLogica::DeFila(f, true, true);
        QCOMPARE(sv.nit, QString());
        QVERIFY(!sv.perceptor);
        QCOMPARE(sv.idTipoDocumento, QStringLiteral("CUI"));
        f[9] = QStringLiteral("S");
        QVERIFY(frmMov_POSConLogica::DeFila(f, true, false).perceptor);
        QVERIFY(!frmMov_POSConLogica::DeFila(f, false, false).perceptor);
    }
};

QTEST_GUILESS_MAIN(tst_frmMov_POSRetailLogica)
#include "tst_frmMov_POSRetailLogica.moc"

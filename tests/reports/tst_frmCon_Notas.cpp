#include "reports/frmcon_notas.h"
#include "reports/registro.h"
#include "shell/registro.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QtTest>

// The order's instructions window: read on every activation, saved on every close.
class tst_frmCon_Notas : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;

    static QPointer<QWidget> abrir(const QString& clave)
    {
        QWidget* w = frmCon_Notas::Abrir(nullptr, {.clave = clave, .titulo = QStringLiteral("Instrucciones del pedido:")});
        QCoreApplication::processEvents();
        return w;
    }
    static QPlainTextEdit* caja(QWidget* w) { return w->findChild<QPlainTextEdit*>(QStringLiteral("Instrucciones")); }
    static QString guardadas() { return testsupport::sql(QStringLiteral("SELECT instrucciones FROM pedidos_enc WHERE serie = 'PA' AND numero = 1")); }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        reports::Registrar();
        testsupport::entrar(QStringLiteral("ventas1"));
    }

    void init() { messages.clear(); }

    void readsEditsAndSavesOnClose()
    {
        testsupport::sql(QStringLiteral("UPDATE pedidos_enc SET instrucciones = 'PORTON AZUL' WHERE serie = 'PA' AND numero = 1"));
        QPointer<QWidget> w = abrir(QStringLiteral("PA-1"));
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("Titulo"))->text(), QStringLiteral("Instrucciones del pedido:"));
        QCOMPARE(caja(w)->toPlainText(), QStringLiteral("PORTON AZUL"));
        const QString dir = qEnvironmentVariable("MV_SCREENSHOT_DIR");
        if (!dir.isEmpty()) w->grab().save(dir + QStringLiteral("/frmCon_Notas.png"));
        caja(w)->setPlainText(QStringLiteral("PORTON NEGRO; PREGUNTAR POR D'LEON"));
        QTest::keyClick(w, Qt::Key_Escape);
        QCoreApplication::processEvents();
        QVERIFY(!w || !w->isVisible());
        QCOMPARE(guardadas(), QStringLiteral("PORTON NEGRO; PREGUNTAR POR D'LEON"));

        // Reopened it shows what the last close saved; closing without a change writes it back.
        w = abrir(QStringLiteral("PA-1"));
        QCOMPARE(caja(w)->toPlainText(), QStringLiteral("PORTON NEGRO; PREGUNTAR POR D'LEON"));
        w->close();
        QCOMPARE(guardadas(), QStringLiteral("PORTON NEGRO; PREGUNTAR POR D'LEON"));
        QVERIFY(messages.boxes.isEmpty());
    }

    // A key that names no order of the user shows an empty box; its save is refused and said.
    void anOrderThatIsNotTheUsersStaysAsItWas()
    {
        QPointer<QWidget> w = abrir(QStringLiteral("PA-999"));
        QCOMPARE(caja(w)->toPlainText(), QString());
        w->close();
        QCOMPARE(messages.lastText(), QStringLiteral("EL PEDIDO NO EXISTE"));
    }
};

QTEST_MAIN(tst_frmCon_Notas)
#include "tst_frmCon_Notas.moc"

#include "shell/registro.h"
#include "ventanas.h"

#include <QLabel>
#include <QSet>
#include <QtTest>

// Every subsystem's windows, as the program registers them at start-up.
class tst_Ventanas : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { RegistrarVentanas(); }

    // A row is built exactly when its window is registered, and no registered window lacks a row: the
    // registry's table and the subsystems' Registrar() say the same.
    void theTableAndTheRegisteredWindowsAgree()
    {
        QSet<QString> enTabla;
        for (const auto& e : shell::TablaRegistro()) enTabla.insert(QLatin1String(e.ventana));
        for (const QString& v : shell::VentanasRegistradas()) QVERIFY2(enTabla.contains(v), qPrintable(v));
        for (const auto& e : shell::TablaRegistro())
            QCOMPARE(shell::Construida(e), shell::VentanasRegistradas().contains(QLatin1String(e.ventana)));
        QVERIFY(shell::Construida(*shell::EntradaVentana(QStringLiteral("frmSys_Password"))));
    }

    void everyBuiltWindowIsTheRealOneNamedAsItsRow()
    {
        for (const auto& e : shell::TablaRegistro()) {
            if (!shell::Construida(e)) continue;
            std::unique_ptr<QWidget> w(shell::CrearVentana(e, shell::ArgumentosVentana{}));
            w->setAttribute(Qt::WA_DeleteOnClose, false);
            QCOMPARE(w->objectName(), QLatin1String(e.ventana));
            QVERIFY2(!w->findChild<QLabel*>(QStringLiteral("lAviso")), e.ventana);
        }
    }
};

QTEST_MAIN(tst_Ventanas)
#include "tst_ventanas.moc"

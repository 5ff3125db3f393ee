/*
 * Checks when a ui::Ventana refreshes itself: after a child it opened ends, and on coming back
 * from another visible window of the program, but not after its own boxes or a change to another
 * application. Contadora counts the calls to alReactivar, and the tests set that counter to zero
 * once the opening activations have passed. activar imitates the window system and procesar runs
 * the pending events and deletions. Windows made with new are left for cleanup to delete.
 */
#include "ui/ventana.h"

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QtTest>

namespace {

// Overrides the refresh hook with a plain counter, so a test can tell one refresh from none or
// from two.
class Contadora : public ui::Ventana {
public:
    int refrescos = 0;

protected:
    void alReactivar() override { ++refrescos; }
};

void procesar()
{
    // processEvents does not carry out deleteLater requests, so these are sent by hand. The second
    // round takes what the first one posted, such as a deletion asked for while events were being
    // handled.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The activation as the window system reports it when the user brings a window to the front.
void activar(QWidget* w)
{
    // Null is accepted too and stands for the whole program losing the focus.
    QApplication::setActiveWindow(w);
    QCoreApplication::processEvents();
}

}  // namespace

class tst_Ventana : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        // Runs after each test, also after one that stopped at a failed check, so no window is
        // left to be taken for the previous one in the next test.
        for (QWidget* w : QApplication::topLevelWidgets()) delete w;
        procesar();
    }

    void childCloseReenablesFocusesAndRefreshesOnce_data()
    {
        // The three ways a child can end: closing it, asking for its deletion, or deleting it at
        // once.
        QTest::addColumn<int>("camino");
        QTest::newRow("close") << 0;
        QTest::newRow("deleteLater") << 1;
        QTest::newRow("delete") << 2;
    }

    void childCloseReenablesFocusesAndRefreshesOnce()
    {
        QFETCH(int, camino);
        auto* padre = new Contadora;
        padre->show();
        activar(padre);
        procesar();
        // Showing and activating the opener may already have refreshed it; the count starts here.
        padre->refrescos = 0;

        // The pointer becomes null when the child is destroyed, which is how the end is checked
        // without touching a dead widget.
        QPointer<QWidget> hija = new QWidget;
        padre->abrirHija(hija);
        QVERIFY(!padre->isEnabled());
        QVERIFY(hija->isVisible());
        QVERIFY(hija->testAttribute(Qt::WA_DeleteOnClose));
        activar(hija);

        if (camino == 0) hija->close();
        else if (camino == 1) hija->deleteLater();
        else delete hija.data();
        // The opener is activated before pending deletions run, so the child's end and the
        // activation are two reasons to refresh that must add up to one.
        activar(padre);
        procesar();

        QVERIFY(hija.isNull());
        QVERIFY(padre->isEnabled());
        QCOMPARE(padre->refrescos, 1);
        QCOMPARE(QApplication::activeWindow(), padre);
    }

    void childBesideLeavesOpenerEnabled()
    {
        auto* padre = new Contadora;
        padre->show();
        procesar();
        auto* hija = new QWidget;
        padre->abrirHija(hija, false);
        QVERIFY(padre->isEnabled());
        // Nothing is activated from here on, so the refresh expected below comes from the closing
        // of the child alone.
        padre->refrescos = 0;
        hija->close();
        procesar();
        QCOMPARE(padre->refrescos, 1);
    }

    void openerWaitingForItsChildIsNotRefreshedByActivation()
    {
        auto* padre = new Contadora;
        auto* otra = new Contadora;
        padre->show();
        otra->show();
        procesar();
        auto* hija = new QWidget;
        padre->abrirHija(hija);
        // Coming from `otra`, a visible window, would count as a return; the child still open is
        // what must hold the refresh back until it is deleted.
        activar(otra);
        padre->refrescos = 0;
        activar(padre);
        QCOMPARE(padre->refrescos, 0);
        delete hija;
        procesar();
        QCOMPARE(padre->refrescos, 1);
    }

    void returnFromAnotherProgramWindowRefreshes()
    {
        auto* a = new Contadora;
        auto* b = new QWidget;  // any window of the program counts, not only a Ventana
        a->show();
        b->show();
        procesar();
        activar(a);
        a->refrescos = 0;
        activar(b);
        activar(a);
        QCOMPARE(a->refrescos, 1);
    }

    void ownBoxClosingIsNotAReturn_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::newRow("message box") << 0;
        QTest::newRow("input box") << 1;
        QTest::newRow("modal dialog") << 2;
    }

    void ownBoxClosingIsNotAReturn()
    {
        QFETCH(int, tipo);
        auto* a = new Contadora;
        a->show();
        procesar();
        activar(a);
        a->refrescos = 0;

        QDialog* caja = nullptr;
        if (tipo == 0) caja = new QMessageBox(QMessageBox::Information, QStringLiteral("Error"), QStringLiteral("texto"));
        else if (tipo == 1) caja = new QInputDialog;
        else caja = new QDialog;
        // Modal without exec(), so the test keeps control and can hide the box and activate the
        // window step by step.
        caja->setWindowModality(Qt::ApplicationModal);
        caja->show();
        activar(caja);
        caja->hide();
        activar(a);
        QCOMPARE(a->refrescos, 0);
        // Checked once more after deletion, as the box that was active before no longer exists by
        // then.
        delete caja;
        activar(a);
        QCOMPARE(a->refrescos, 0);
    }

    void returnFromAnotherApplicationIsNotAReturn()
    {
        auto* a = new Contadora;
        auto* b = new Contadora;
        a->show();
        b->show();
        procesar();
        activar(b);
        activar(a);
        // Going from `b` to `a` is itself a return, so the counter is cleared after it.
        a->refrescos = 0;
        // The program loses the focus and gets it back on the same window.
        activar(nullptr);
        activar(a);
        QCOMPARE(a->refrescos, 0);
    }

    void reactivarRefreshesOnceUntilTheEventLoopTurns()
    {
        Contadora a;
        // The second call in the same turn is absorbed; once processEvents has run, the next call
        // counts again and gives 2.
        a.reactivar();
        a.reactivar();
        QCOMPARE(a.refrescos, 1);
        QCoreApplication::processEvents();
        a.reactivar();
        QCOMPARE(a.refrescos, 2);
    }

    void returnRule_data()
    {
        // The number is the position in the candidatos array of returnRule, so both lists have to
        // change together.
        QTest::addColumn<int>("anterior");
        QTest::addColumn<bool>("esRegreso");
        QTest::newRow("none") << 0 << false;
        QTest::newRow("itself") << 1 << false;
        QTest::newRow("visible window") << 2 << true;
        QTest::newRow("hidden window") << 3 << false;
        QTest::newRow("message box") << 4 << false;
        QTest::newRow("non-modal dialog") << 5 << true;
    }

    void returnRule()
    {
        QFETCH(int, anterior);
        QFETCH(bool, esRegreso);
        Contadora v;
        v.show();
        QWidget visible;
        visible.show();
        QWidget oculta;
        // A message box is refused although it is visible, while the plain dialog shown the same
        // way counts; being a dialog is not what decides.
        QMessageBox caja;
        caja.show();
        QDialog dialogo;
        dialogo.show();
        const QWidget* candidatos[] = {nullptr, &v, &visible, &oculta, &caja, &dialogo};
        QCOMPARE(ui::esRegresoDeOtraVentana(&v, candidatos[anterior]), esRegreso);
    }

    void tagTravelsWithAnyWindow()
    {
        QWidget w;
        // A widget without a tag gives an empty string. The member setTag of a Ventana and the
        // free ui::tag must reach the same stored value.
        QCOMPARE(ui::tag(&w), QString());
        ui::setTag(&w, QStringLiteral("SOL"));
        QCOMPARE(ui::tag(&w), QStringLiteral("SOL"));
        Contadora v;
        v.setTag(QStringLiteral("AUC"));
        QCOMPARE(ui::tag(&v), QStringLiteral("AUC"));
    }
};

QTEST_MAIN(tst_Ventana)
#include "tst_ventana.moc"

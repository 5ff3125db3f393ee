#include "ui/ventana.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>

namespace ui {

namespace {

// The top-level window that was active before the current one, so an activation can tell a return
// from another program window (refresh) from a message box closing (no refresh).
class ActivationTracker : public QObject {
public:
    static ActivationTracker& instance()
    {
        static ActivationTracker* t = [] {
            auto* tracker = new ActivationTracker;
            qApp->installEventFilter(tracker);
            return tracker;
        }();
        return *t;
    }
    QPointer<QWidget> previous;
    QPointer<QWidget> current;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::WindowActivate && o->isWidgetType()) {
            auto* w = static_cast<QWidget*>(o);
            if (w->isWindow() && w != current) {
                previous = current;
                current = w;
            }
        }
        return false;
    }
};

void wireChild(QWidget* padre, QWidget* hija, bool deshabilitar)
{
    hija->setAttribute(Qt::WA_DeleteOnClose, true);
    if (deshabilitar) padre->setEnabled(false);
    QPointer<QWidget> opener(padre);
    QObject::connect(hija, &QObject::destroyed, padre, [opener] {
        if (!opener) return;
        opener->setEnabled(true);
        opener->activateWindow();
        opener->raise();
        if (auto* v = qobject_cast<Ventana*>(opener.data())) v->reactivar();
    });
    hija->show();
    hija->activateWindow();
}

}  // namespace

Ventana::Ventana(QWidget* parent) : QWidget(parent, Qt::Window)
{
    ActivationTracker::instance();
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void Ventana::abrirHija(QWidget* hija, bool deshabilitar)
{
    wireChild(this, hija, deshabilitar);
}

void Ventana::reactivar()
{
    // A child closing refreshes explicitly and then activates this window: one refresh, not two.
    if (refrescadoRecien_) return;
    refrescadoRecien_ = true;
    QTimer::singleShot(0, this, [this] { refrescadoRecien_ = false; });
    alReactivar();
}

void Ventana::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted()) emit cerrada();
}

bool Ventana::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate) {
        auto& t = ActivationTracker::instance();
        QWidget* before = (t.current == this) ? t.previous.data() : t.current.data();
        if (before && before != this && qobject_cast<Ventana*>(before)) reactivar();
    }
    return QWidget::event(e);
}

void abrirHija(QWidget* padre, QWidget* hija, bool deshabilitar)
{
    wireChild(padre, hija, deshabilitar);
}

}  // namespace ui

#include "ui/ventana.h"

#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QProgressDialog>
#include <QShowEvent>
#include <QTimer>

namespace ui {

namespace {

// The top-level window active just before the current activation. Every activation moves it on, also
// the activation of the window that was already current (a return from another application), so a
// window never compares itself with a window left long ago.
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
        // Qt sends the activation to every widget of the window; the window itself is the one that counts.
        if (e->type() == QEvent::WindowActivate && o->isWidgetType()) {
            auto* w = static_cast<QWidget*>(o);
            if (w->isWindow()) {
                previous = current;
                current = w;
            }
        }
        return false;
    }
};

bool esCaja(const QWidget* w)
{
    if (qobject_cast<const QMessageBox*>(w) || qobject_cast<const QInputDialog*>(w) || qobject_cast<const QFileDialog*>(w)
        || qobject_cast<const QProgressDialog*>(w) || qobject_cast<const QColorDialog*>(w)
        || qobject_cast<const QFontDialog*>(w))
        return true;
    if (qobject_cast<const QDialog*>(w) && w->windowModality() != Qt::NonModal) return true;
    const Qt::WindowType type = w->windowType();
    return type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen;
}

void wireChild(QWidget* padre, QWidget* hija, bool deshabilitar)
{
    if (!hija) return;
    hija->setAttribute(Qt::WA_DeleteOnClose, true);
    if (!padre) {
        hija->show();
        hija->raise();
        hija->activateWindow();
        return;
    }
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
    hija->raise();
    hija->activateWindow();
}

}  // namespace

bool esRegresoDeOtraVentana(const QWidget* ventana, const QWidget* anterior)
{
    if (!ventana || !anterior || anterior == ventana) return false;
    if (!anterior->isWindow() || !anterior->isVisible()) return false;
    return !esCaja(anterior);
}

QString tag(const QWidget* w) { return w ? w->property("Tag").toString() : QString(); }

void setTag(QWidget* w, const QString& t)
{
    if (w) w->setProperty("Tag", t);
}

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
    // A child closing refreshes explicitly and may then activate this window: one refresh, not two.
    if (refrescadoRecien_) return;
    refrescadoRecien_ = true;
    QTimer::singleShot(0, this, [this] { refrescadoRecien_ = false; });
    alReactivar();
}

QString Ventana::tag() const { return ui::tag(this); }

void Ventana::setTag(const QString& t) { ui::setTag(this, t); }

void Ventana::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (abierta_ || event->spontaneous()) return;
    abierta_ = true;
    alAbrir();
}

void Ventana::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted()) emit cerrada();
}

bool Ventana::event(QEvent* e)
{
    // A disabled window waits for its child, whose close refreshes it; a box or a closing child is
    // already hidden when this window comes back, so neither counts as a return.
    if (e->type() == QEvent::WindowActivate && isEnabled()) {
        const auto& t = ActivationTracker::instance();
        const QWidget* before = (t.current == this) ? t.previous.data() : t.current.data();
        if (esRegresoDeOtraVentana(this, before)) reactivar();
    }
    return QWidget::event(e);
}

void abrirHija(QWidget* padre, QWidget* hija, bool deshabilitar)
{
    wireChild(padre, hija, deshabilitar);
}

}  // namespace ui

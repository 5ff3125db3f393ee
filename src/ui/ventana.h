#pragma once
#include <QPointer>
#include <QString>
#include <QWidget>

namespace ui {

// Base of the system's windows. No window is modal: a window that opens a child disables itself, and
// the child's close, by any path, re-enables, focuses and refreshes it.
class Ventana : public QWidget {
    Q_OBJECT
public:
    explicit Ventana(QWidget* parent = nullptr);

    // Shows `hija` as a window of its own; this window stays disabled until it closes unless told otherwise.
    void abrirHija(QWidget* hija, bool deshabilitar = true);

    // Runs the refresh now, as a return to this window does.
    void reactivar();

    // The value an opener hands the window before showing it (the menu's "Tag").
    QString tag() const;
    void setTag(const QString& tag);

signals:
    void cerrada();

protected:
    // The window's data is re-read here. Called when the user comes back to this window from another
    // window of the program (a child closing, or a click from another visible window) — never when
    // one of this window's own message or input boxes closes, nor when the user returns from another
    // application.
    virtual void alReactivar() {}
    // Runs once, at the first showing the program makes (not one the window system makes): where a
    // window reads its data the first time.
    virtual void alAbrir() {}
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    bool refrescadoRecien_ = false;
    bool abierta_ = false;
};

// The same protocol for an opener that is not a Ventana.
void abrirHija(QWidget* padre, QWidget* hija, bool deshabilitar = true);

// The "Tag" of any window (a dynamic property, so windows that are not a Ventana carry one too).
QString tag(const QWidget* w);
void setTag(QWidget* w, const QString& tag);

// Whether activating a window after `anterior` was active is a return from another window of the
// program: `anterior` is another top-level window, still shown, and not a message or input box.
bool esRegresoDeOtraVentana(const QWidget* ventana, const QWidget* anterior);

}  // namespace ui

/*
 * Changes how input widgets react to keys and focus by means of event filters, each a child of the
 * widget or window it serves and destroyed with it. FiltroTeclas turns a key press into a
 * character code, lets a rule change it, and then passes, swallows or replaces the key. Avance
 * turns Enter and Esc into moves to the next and previous control. SeleccionAlEntrar selects a
 * box's content when it gains focus, through SeleccionarTexto.
 */
#include "ui/teclas.h"

#include "base/texto.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>

namespace ui {

namespace {

// The code the rules see for a key press; 0 when the rules have nothing to say about it.
int codigoDeTecla(const QKeyEvent* e)
{
    // With one of these held the key is taken for a shortcut, such as Ctrl+C, and reaches the box
    // unchanged.
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return 0;
    switch (e->key()) {
    case Qt::Key_Backspace: return Funciones::kTeclaRetroceso;
    case Qt::Key_Return:
    case Qt::Key_Enter: return Funciones::kTeclaEnter;
    case Qt::Key_Escape: return Funciones::kTeclaEsc;
    default: break;
    }
    const QString t = e->text();
    // Arrows, Tab, Delete and function keys give no single printable character, so no rule sees
    // them.
    if (t.size() != 1 || !t.at(0).isPrint()) return 0;
    return t.at(0).unicode();
}

}  // namespace

FiltroTeclas::FiltroTeclas(QLineEdit* caja, Regla regla) : QObject(caja), caja_(caja), regla_(std::move(regla))
{
    caja->installEventFilter(this);
}

// Returning false lets the box handle the key; true ends it here. A rule that leaves the code
// alone passes the key, and one that sets 0 swallows it. If it turns 97 ("a") into 65, the
// original is swallowed and "A" is inserted. A key changed to a code below 32 is swallowed with
// nothing inserted.
bool FiltroTeclas::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != caja_ || event->type() != QEvent::KeyPress) return false;
    auto* e = static_cast<QKeyEvent*>(event);
    const int original = codigoDeTecla(e);
    if (original == 0) return false;

    // The text the key will land in: what is selected is about to be replaced.
    QString texto = caja_->text();
    // Works on a copy: with "12" selected in "3124", the rule sees "34" while the box still holds
    // its text.
    if (caja_->hasSelectedText()) texto.remove(caja_->selectionStart(), caja_->selectedText().size());

    int tecla = original;
    regla_(texto, tecla);
    if (tecla == original) return false;
    if (tecla == 0) return true;
    // insert() replaces the selection, as typing would, and still obeys the box's validator and
    // maximum length.
    if (tecla >= 32) caja_->insert(QString(QChar(char16_t(tecla))));
    return true;
}

void FiltrarSoloDigitos(QLineEdit* caja)
{
    new FiltroTeclas(caja, [](const QString&, int& t) { Funciones::SoloDigitos(t); });
}

void FiltrarNumero(QLineEdit* caja)
{
    // Both rules share `t`, so the second judges whatever the first left in it, against the text
    // without the selection.
    new FiltroTeclas(caja, [](const QString& texto, int& t) {
        Funciones::SoloNumeros(t);
        Funciones::UnSoloPunto(texto, t);
    });
}

void FiltrarMayusculas(QLineEdit* caja)
{
    new FiltroTeclas(caja, [](const QString&, int& t) { Funciones::AMayusculas(t); });
}

void FiltrarMinusculas(QLineEdit* caja)
{
    new FiltroTeclas(caja, [](const QString&, int& t) { Funciones::AMinusculas(t); });
}

namespace {

class SeleccionAlEntrar : public QObject {
public:
    explicit SeleccionAlEntrar(QWidget* caja) : QObject(caja) { caja->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            // A click places the caret after focus-in; select once that has happened.
            QPointer<QWidget> w = qobject_cast<QWidget*>(watched);
            QTimer::singleShot(0, this, [w] {
                // By the time the timer fires the box may have been destroyed or have lost the
                // focus; either way nothing is selected.
                if (w && w->hasFocus()) Funciones::SeleccionarTexto(w);
            });
        }
        // The event is only watched, so the box still handles its own focus-in.
        return false;
    }
};

}  // namespace

// The style sheet set here replaces any the box had before.
void MostrarComoClave(QLineEdit* caja)
{
    caja->setEchoMode(QLineEdit::Password);
    // The style's own mask differs between styles ("●" here); the system shows "*".
    caja->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
}

void SeleccionarAlEntrar(QWidget* caja)
{
    new SeleccionAlEntrar(caja);
}

namespace {

class Avance : public QObject {
public:
    explicit Avance(QWidget* ventana) : QObject(ventana)
    {
        for (QWidget* w : ventana->findChildren<QWidget*>()) {
            // Multi-line text boxes are not in this list, so Enter still starts a new line in
            // them.
            if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractButton*>(w)
                || qobject_cast<QAbstractSpinBox*>(w)) {
                // Buttons keep Enter for themselves; only check boxes and radio buttons move on.
                if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->isCheckable()) continue;
                w->installEventFilter(this);
            }
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        auto* e = static_cast<QKeyEvent*>(event);
        // The keypad flag is let through because the Enter of the numeric keypad carries it; with
        // Shift, Ctrl or Alt the key keeps its usual meaning.
        if (e->modifiers() & ~Qt::KeypadModifier) return false;
        Qt::Key k;
        Qt::KeyboardModifiers m = Qt::NoModifier;
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            k = Qt::Key_Tab;
        } else if (e->key() == Qt::Key_Escape) {
            k = Qt::Key_Backtab;
            m = Qt::ShiftModifier;
        } else {
            return false;
        }
        // An open combo list takes Enter and Esc itself.
        if (auto* cb = qobject_cast<QComboBox*>(watched); cb && cb->view() && cb->view()->isVisible()) return false;
        QKeyEvent tab(QEvent::KeyPress, k, m);
        // Sent to the same control, so Qt moves the focus by its normal tab order. The new event
        // passes through this filter again, but a Tab is neither Enter nor Esc and goes on.
        // sendEvent returns only once it is handled, so the event can live on the stack.
        QCoreApplication::sendEvent(watched, &tab);
        return true;
    }
};

}  // namespace

// Call it after the window's controls are built: the filter goes only on the children that exist
// at this moment.
void EnterAvanza(QWidget* ventana)
{
    new Avance(ventana);
}

}  // namespace ui

namespace Funciones {

void SeleccionarTexto(QWidget* caja)
{
    if (!caja) return;
    if (auto* le = qobject_cast<QLineEdit*>(caja)) {
        // Starting at 0 and marking forward leaves the caret at the end of the selection.
        le->setCursorPosition(0);
        le->cursorForward(true, int(le->text().size()));
    } else if (auto* sb = qobject_cast<QAbstractSpinBox*>(caja)) {
        sb->selectAll();
    } else if (auto* cb = qobject_cast<QComboBox*>(caja)) {
        // A combo box that is not editable has no line edit, and nothing is selected.
        if (cb->lineEdit()) SeleccionarTexto(cb->lineEdit());
    } else if (auto* te = qobject_cast<QTextEdit*>(caja)) {
        te->selectAll();
    } else if (auto* pe = qobject_cast<QPlainTextEdit*>(caja)) {
        pe->selectAll();
    }
}

void SeleccionarTexto()
{
    // With no focused widget this passes nullptr, which the other overload ignores.
    SeleccionarTexto(QApplication::focusWidget());
}

}  // namespace Funciones

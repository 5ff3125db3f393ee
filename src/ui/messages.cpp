/*
 * Sends each message, question and text request through one MessageService. The Funciones helpers
 * call messages(), which answers the service given to setMessages or, failing that, the built-in
 * DialogService. That one opens modal Qt boxes over the window chosen by ventanaDelAviso and
 * counts them in openBoxes while they run, which is what boxOpen reports. A replacement service
 * does not touch that count.
 */
#include "ui/messages.h"

#include "base/globales.h"

#include <QApplication>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QTranslator>

namespace ui {

namespace {

// A count and not a flag, because a modal box runs its own event loop and a second one can open
// above it. Closing the inner box takes 2 to 1, so boxOpen() stays true until the outer one
// closes.
int openBoxes = 0;

// Ties the count to a scope, so it goes down however the function that opened the box is left.
struct BoxGuard {
    BoxGuard() { ++openBoxes; }
    ~BoxGuard() { --openBoxes; }
};

class DialogService : public MessageService {
public:
    Answer box(const QString& title, const QString& text, Icon icon, Buttons buttons) override
    {
        // Over the window that raised it (centred there); on the heap, so a parent closed while the
        // box is open takes the box with it instead of leaving a dangling one on the stack.
        QPointer<QMessageBox> b = new QMessageBox(ventanaDelAviso());
        b->setWindowTitle(title);
        b->setText(text);
        switch (icon) {
        case Icon::Information: b->setIcon(QMessageBox::Information); break;
        case Icon::Warning:
        case Icon::Exclamation: b->setIcon(QMessageBox::Warning); break;
        case Icon::Critical: b->setIcon(QMessageBox::Critical); break;
        case Icon::Question: b->setIcon(QMessageBox::Question); break;
        }
        switch (buttons) {
        case Buttons::Ok: b->setStandardButtons(QMessageBox::Ok); break;
        case Buttons::OkCancel: b->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
        case Buttons::YesNo: b->setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        case Buttons::YesNoCancel: b->setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel); break;
        case Buttons::RetryCancel: b->setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel); break;
        }
        // Declared before exec() and alive until the return, so window activations that arrive
        // while the box runs or closes find boxOpen() true.
        BoxGuard g;
        const int answer = b->exec();
        // If the parent has already destroyed the box, the QPointer is null and this delete does
        // nothing.
        delete b.data();
        switch (answer) {
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No: return Answer::No;
        case QMessageBox::Cancel: return Answer::Cancel;
        case QMessageBox::Retry: return Answer::Retry;
        default: return Answer::Ok;
        }
    }

    std::optional<QString> input(const QString& title, const QString& prompt, const QString& defaultText) override
    {
        bool ok = false;
        BoxGuard g;
        const QString t = QInputDialog::getText(ventanaDelAviso(), title, prompt, QLineEdit::Normal,
                                                defaultText, &ok);
        // Only `ok` tells a cancelled box from an empty text accepted with OK: the first gives
        // nullopt, the second an empty string.
        if (!ok) return std::nullopt;
        return t;
    }
};

MessageService* current = nullptr;

}  // namespace

// Needs the application object to exist, since it owns the translator. Success is remembered, so
// further calls install nothing; after a failure the next call tries again.
bool CargarTraduccionesQt()
{
    static bool cargadas = false;
    if (cargadas) return true;
    auto* t = new QTranslator(QCoreApplication::instance());
    if (!t->load(QLocale(QLocale::Spanish), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    cargadas = true;
    return true;
}

// Popups and tool tips are left out of the last search because they close by themselves and would
// be poor parents for a box. The result may be nullptr, which gives a box without a parent.
QWidget* ventanaDelAviso()
{
    if (QWidget* w = QApplication::activeWindow()) return w;
    if (QWidget* f = QApplication::focusWidget()) return f->window();
    QWidget* ultima = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isWindow() && !(w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip))
            ultima = w;
    return ultima;
}

MessageService& messages()
{
    // Built on the first call and kept until the program ends, so the reference stays good.
    static DialogService dialogs;
    return current ? *current : dialogs;
}

// The pointer is kept but not owned: the caller keeps the service alive until it sets another one
// or nullptr.
void setMessages(MessageService* service) { current = service; }

MessageService* currentMessages() { return current; }

bool boxOpen() { return openBoxes > 0; }

}  // namespace ui

namespace Funciones {

void MostrarError(const QString& texto)
{
    ui::messages().box(QStringLiteral("Error"), texto, ui::Icon::Information, ui::Buttons::Ok);
}

void MostrarInfo(const QString& texto)
{
    ui::messages().box(QStringLiteral("Info"), texto, ui::Icon::Information, ui::Buttons::Ok);
}

void MostrarSQL(const QString& sql)
{
    if (!Sesion::EsDesarrollador()) return;
    // The statement goes in as the default text, where it can be selected and copied; the answer
    // is discarded, so editing it has no effect.
    ui::messages().input(QStringLiteral("Query"), QStringLiteral("Query"), sql);
}

// Any answer other than Yes counts as false.
bool Preguntar(const QString& texto, const QString& titulo)
{
    return ui::messages().box(titulo, texto, ui::Icon::Question, ui::Buttons::YesNo) == ui::Answer::Yes;
}

void Mensaje(const QString& texto, const QString& titulo, ui::Icon icon)
{
    ui::messages().box(titulo, texto, icon, ui::Buttons::Ok);
}

// Callers must tell nullopt (cancelled) from an empty text (accepted with nothing typed).
std::optional<QString> PedirTexto(const QString& titulo, const QString& prompt, const QString& porDefecto)
{
    return ui::messages().input(titulo, prompt, porDefecto);
}

}  // namespace Funciones

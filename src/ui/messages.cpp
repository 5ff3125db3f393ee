#include "ui/messages.h"

#include "base/sesion.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace ui {

namespace {

int openBoxes = 0;

struct BoxGuard {
    BoxGuard() { ++openBoxes; }
    ~BoxGuard() { --openBoxes; }
};

class DialogService : public MessageService {
public:
    Answer box(const QString& title, const QString& text, Icon icon, Buttons buttons) override
    {
        QMessageBox b;
        b.setWindowTitle(title);
        b.setText(text);
        switch (icon) {
        case Icon::Information: b.setIcon(QMessageBox::Information); break;
        case Icon::Warning:
        case Icon::Exclamation: b.setIcon(QMessageBox::Warning); break;
        case Icon::Critical: b.setIcon(QMessageBox::Critical); break;
        case Icon::Question: b.setIcon(QMessageBox::Question); break;
        }
        switch (buttons) {
        case Buttons::Ok: b.setStandardButtons(QMessageBox::Ok); break;
        case Buttons::OkCancel: b.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
        case Buttons::YesNo: b.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        case Buttons::YesNoCancel: b.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel); break;
        case Buttons::RetryCancel: b.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel); break;
        }
        BoxGuard g;
        switch (b.exec()) {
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
        const QString t = QInputDialog::getText(QApplication::activeWindow(), title, prompt, QLineEdit::Normal,
                                                defaultText, &ok);
        if (!ok) return std::nullopt;
        return t;
    }
};

MessageService* current = nullptr;

}  // namespace

MessageService& messages()
{
    static DialogService dialogs;
    return current ? *current : dialogs;
}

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
    ui::messages().input(QStringLiteral("Query"), QStringLiteral("Query"), sql);
}

bool Preguntar(const QString& texto, const QString& titulo)
{
    return ui::messages().box(titulo, texto, ui::Icon::Question, ui::Buttons::YesNo) == ui::Answer::Yes;
}

void Mensaje(const QString& texto, const QString& titulo, ui::Icon icon)
{
    ui::messages().box(titulo, texto, icon, ui::Buttons::Ok);
}

std::optional<QString> PedirTexto(const QString& titulo, const QString& prompt, const QString& porDefecto)
{
    return ui::messages().input(titulo, prompt, porDefecto);
}

}  // namespace Funciones

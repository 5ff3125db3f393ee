#pragma once
#include <QString>
#include <optional>

class QWidget;

namespace ui {

enum class Icon { Information, Warning, Critical, Question, Exclamation };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class Answer { Ok, Cancel, Yes, No, Retry };

// Every box the system shows goes through here, so a test can read what the user was told and answer.
class MessageService {
public:
    virtual ~MessageService() = default;
    virtual Answer box(const QString& title, const QString& text, Icon icon, Buttons buttons) = 0;
    // An input box: the text typed, or nothing when cancelled.
    virtual std::optional<QString> input(const QString& title, const QString& prompt, const QString& defaultText) = 0;
};

MessageService& messages();
// Replaces the service (tests); nullptr restores the dialogs.
void setMessages(MessageService* service);
// The service set by setMessages, or nullptr while the dialogs are in use.
MessageService* currentMessages();

// Qt's own Spanish texts (the standard buttons "Sí", "No", "Cancelar" and the dialogs' captions),
// installed once at start-up; false when the translation files are not on this machine.
bool CargarTraduccionesQt();

// The window a box should open over: the active one, else the one holding the focus, else the
// last visible window; nullptr when there is none.
QWidget* ventanaDelAviso();

// True while one of the system's own boxes is open; windows use it to tell a box closing from a real
// return to them (their refresh on reactivation ignores the former).
bool boxOpen();

}  // namespace ui

namespace Funciones {

// The usual box for errors and warnings: information icon, OK, title "Error".
void MostrarError(const QString& texto);
// The same box titled "Info".
void MostrarInfo(const QString& texto);
// A developers' aid: the statement in an input box titled "Query", for the developer logins only.
void MostrarSQL(const QString& sql);
// A Yes/No question; true for Yes.
bool Preguntar(const QString& texto, const QString& titulo = QString());
// A box with a title of the caller's (the permission refusal uses "ERROR").
void Mensaje(const QString& texto, const QString& titulo, ui::Icon icon = ui::Icon::Information);
std::optional<QString> PedirTexto(const QString& titulo, const QString& prompt, const QString& porDefecto = QString());

}  // namespace Funciones

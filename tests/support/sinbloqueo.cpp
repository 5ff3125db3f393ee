#include "ui/messages.h"

#include <QtGlobal>

namespace {

// Offscreen, a real dialog would wait forever for a click. Until a test installs its own recorder,
// every box is answered with its first button and reported, so an unexpected box fails loudly
// through the test's own checks instead of hanging the run.
class SinBloqueo : public ui::MessageService {
public:
    SinBloqueo() { ui::setMessages(this); }

    ui::Answer box(const QString& title, const QString& text, ui::Icon, ui::Buttons buttons) override
    {
        qWarning("unexpected message box [%s]: %s", qPrintable(title), qPrintable(text));
        switch (buttons) {
        case ui::Buttons::YesNo:
        case ui::Buttons::YesNoCancel: return ui::Answer::Yes;
        case ui::Buttons::RetryCancel: return ui::Answer::Cancel;
        default: return ui::Answer::Ok;
        }
    }

    std::optional<QString> input(const QString& title, const QString& prompt, const QString& defaultText) override
    {
        qWarning("unexpected input box [%s]: %s", qPrintable(title), qPrintable(prompt));
        return std::nullopt;
    }
};

SinBloqueo sinBloqueo;

}  // namespace

/*
 * Records dialogs as boxes without waiting for a click, and takes replies from the front of a
 * queue.
 */
#include "support/messagerecorder.h"

namespace testsupport {

ui::Answer MessageRecorder::box(const QString& title, const QString& text, ui::Icon icon, ui::Buttons buttons)
{
    boxes.append({title, text, icon, buttons, false});
    if (!answers.empty()) {
        const ui::Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    // With nothing queued the box is accepted, so a test of a refusal must queue its answer first.
    switch (buttons) {
    case ui::Buttons::YesNo:
    case ui::Buttons::YesNoCancel: return ui::Answer::Yes;
    case ui::Buttons::RetryCancel: return ui::Answer::Retry;
    default: return ui::Answer::Ok;
    }
}

std::optional<QString> MessageRecorder::input(const QString& title, const QString& prompt, const QString& defaultText)
{
    // The text field keeps the proposed default, so lastText() gives that and not the question.
    boxes.append({title, defaultText, ui::Icon::Question, ui::Buttons::OkCancel, true, prompt});
    if (!inputs.empty()) {
        auto t = inputs.front();
        inputs.pop_front();
        return t;
    }
    return defaultText;
}

}  // namespace testsupport

#pragma once
#include "ui/messages.h"

#include <QList>
#include <QString>
#include <deque>

namespace testsupport {

// Stands in for the dialogs: keeps every box and answers questions from a queue.
class MessageRecorder : public ui::MessageService {
public:
    struct Box {
        QString title;
        QString text;
        ui::Icon icon;
        ui::Buttons buttons;
        bool isInput = false;
        QString prompt;  // an input box's question
    };

    MessageRecorder() : previous_(ui::currentMessages()) { ui::setMessages(this); }
    ~MessageRecorder() override { ui::setMessages(previous_); }

    ui::Answer box(const QString& title, const QString& text, ui::Icon icon, ui::Buttons buttons) override;
    std::optional<QString> input(const QString& title, const QString& prompt, const QString& defaultText) override;

    // Queue the answers of the next questions; without one, a question answers its first button.
    void answer(ui::Answer a) { answers.push_back(a); }
    void answerInput(std::optional<QString> t) { inputs.push_back(std::move(t)); }

    QList<Box> boxes;
    std::deque<ui::Answer> answers;
    std::deque<std::optional<QString>> inputs;

    QString lastText() const { return boxes.isEmpty() ? QString() : boxes.last().text; }
    QString lastTitle() const { return boxes.isEmpty() ? QString() : boxes.last().title; }
    void clear() { boxes.clear(); }

private:
    ui::MessageService* previous_;
};

}  // namespace testsupport

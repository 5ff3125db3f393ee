#pragma once
#include <QString>
#include <stdexcept>

namespace db {

// A statement or connection failure, carrying the server's text for the "Error" box.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

}  // namespace db

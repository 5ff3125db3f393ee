#pragma once
#include <QString>
#include <stdexcept>

namespace db {

// A statement or connection failure, worded for the "Error" box: the system's own sentence, and
// below it, on a second line, what the server or the network said.
class Error : public std::runtime_error {
public:
    enum class Kind {
        Client,       // a misuse found before anything was sent (closed object, unknown column)
        Connect,      // the server could not be reached or refused the login
        Lost,         // the connection broke while a statement was under way; it was not repeated
        Timeout,      // the statement ran past its time-out
        Refusal,      // a procedure refused in its own words (RAISE EXCEPTION)
        Server,       // any other error the server reported
    };

    explicit Error(const QString& message) : Error(Kind::Client, message, QString()) {}
    Error(Kind kind, const QString& lead, const QString& detail, const QString& sqlState = QString())
        : std::runtime_error(join(lead, detail).toStdString()), kind_(kind), lead_(lead), detail_(detail),
          sqlState_(sqlState), message_(join(lead, detail))
    {
    }

    // The text the user is shown: the sentence and, when there is one, the detail on the next line.
    const QString& message() const { return message_; }
    Kind kind() const { return kind_; }
    const QString& lead() const { return lead_; }
    const QString& detail() const { return detail_; }
    const QString& sqlState() const { return sqlState_; }

private:
    static QString join(const QString& lead, const QString& detail)
    {
        return detail.isEmpty() ? lead : lead + QLatin1Char('\n') + detail;
    }

    Kind kind_;
    QString lead_;
    QString detail_;
    QString sqlState_;
    QString message_;
};

}  // namespace db

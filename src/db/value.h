#pragma once
#include "base/decimal.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>

namespace db {

// One bound parameter value. Everything travels to the server as text (or bytes) with its kind;
// the server coerces it to the parameter's declared type.
class Value {
public:
    enum class Kind { Null, Text, Integer, Decimal, Date, DateTime, Boolean, Bytes };

    Value() = default;
    static Value null() { return {}; }
    static Value text(const QString& v) { return Value(Kind::Text, v.toUtf8()); }
    static Value integer(qint64 v) { return Value(Kind::Integer, QByteArray::number(v)); }
    static Value decimal(double v);
    // An exact decimal written with a point, as "1234.50"; anything else is refused by the server.
    static Value decimal(const QString& v) { return Value(Kind::Decimal, v.toUtf8()); }
    static Value decimal(const base::Decimal& v) { return Value(Kind::Decimal, v.texto().toUtf8()); }
    static Value date(const QDate& v);
    static Value dateTime(const QDateTime& v);
    static Value boolean(bool v) { return Value(Kind::Boolean, v ? "true" : "false"); }
    static Value bytes(const QByteArray& v) { return Value(Kind::Bytes, v); }

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Null; }
    const QByteArray& wire() const { return wire_; }
    // The value as the statement viewer writes it: text quoted with quotes doubled, numbers bare.
    QString display() const;

private:
    Value(Kind k, QByteArray w) : kind_(k), wire_(std::move(w)) {}
    Kind kind_ = Kind::Null;
    QByteArray wire_;
};

}  // namespace db

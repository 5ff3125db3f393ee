/*
 * Turns doubles, dates and date-times into the text a Value carries to the server, and renders a
 * Value for the statement viewer. An invalid date or date-time becomes NULL.
 */
#include "db/value.h"

namespace db {

Value Value::decimal(double v)
{
    // 15 significant digits is what a double holds exactly; more would invent digits.
    return Value(Kind::Decimal, QByteArray::number(v, 'g', 15));
}

Value Value::date(const QDate& v)
{
    if (!v.isValid()) return null();
    return Value(Kind::Date, v.toString(QStringLiteral("yyyy-MM-dd")).toLatin1());
}

Value Value::dateTime(const QDateTime& v)
{
    if (!v.isValid()) return null();
    return Value(Kind::DateTime, v.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toLatin1());
}

QString Value::display() const
{
    switch (kind_) {
    case Kind::Null: return QStringLiteral("NULL");
    case Kind::Integer:
    case Kind::Decimal: return QString::fromLatin1(wire_);
    case Kind::Bytes: return QStringLiteral("0x") + QString::fromLatin1(wire_.toHex());
    // Text, Date, DateTime and Boolean land here, so a boolean shows as 'true' in quotes and
    // O'Brien as 'O''Brien'.
    default: {
        QString s = QString::fromUtf8(wire_);
        s.replace(QLatin1Char('\''), QStringLiteral("''"));
        return QLatin1Char('\'') + s + QLatin1Char('\'');
    }
    }
}

}  // namespace db

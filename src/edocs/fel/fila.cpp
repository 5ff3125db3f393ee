/*
 * Keeps one database row as column texts and reads them back as text, null state or timestamp.
 * Both ways of filling a row go through poner, which lower-cases the column name, and each look-up
 * lower-cases it again, so the two sides must stay alike.
 */
#include "edocs/fel/fila.h"

#include "db/recordset.h"

#include <QRegularExpression>

namespace fel {

Fila::Fila(std::initializer_list<std::pair<QString, std::optional<QString>>> valores)
{
    for (const auto& [c, v] : valores)
        poner(c, v);
}

Fila Fila::desde(const db::RecordSet& rs)
{
    Fila f;
    for (int i = 0; i < rs.columnCount(); ++i) {
        const db::Field campo = rs.field(i);
        f.poner(rs.columnName(i), campo.isNull() ? std::nullopt : std::optional<QString>(campo.toString()));
    }
    return f;
}

void Fila::poner(const QString& columna, const std::optional<QString>& valor)
{
    valores_.insert(columna.toLower(), valor);
}

QString Fila::texto(const QString& columna) const
{
    const auto it = valores_.constFind(columna.toLower());
    return it == valores_.cend() || !it->has_value() ? QString() : **it;
}

bool Fila::nulo(const QString& columna) const
{
    // A missing column answers false, so false alone does not prove that a value is there.
    const auto it = valores_.constFind(columna.toLower());
    return it != valores_.cend() && !it->has_value();
}

QDateTime Fila::fechaHora(const QString& columna) const
{
    QString t = texto(columna).trimmed();
    if (t.size() == 10)
        return QDateTime(QDate::fromString(t, Qt::ISODate), QTime(0, 0));
    t.replace(QLatin1Char(' '), QLatin1Char('T'));
    // The wall-clock time as stored: an offset the server adds is not ours to apply.
    static const QRegularExpression zona(QStringLiteral("([+-]\\d\\d(:?\\d\\d)?|Z)$"));
    // An offset can only follow the 19 characters of "2026-07-01T10:05:00"; without this check a
    // short text such as "2026-07" would lose its "-07".
    if (t.size() > 19)
        t.remove(zona);
    return QDateTime::fromString(t, Qt::ISODateWithMs);
}

}  // namespace fel

/*
 * Collects a procedure call or raw SQL with its parameters, then renders it twice: sqlText gives
 * the text with numbered placeholders, display gives a readable line with the values filled in. A
 * parameter's position in the list is its placeholder number, so the order of param and remove
 * calls matters for raw SQL.
 */
#include "db/statement.h"

#include <algorithm>

namespace db {

namespace {
bool validIdentifier(const QString& s)
{
    if (s.isEmpty()) return false;
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); });
}
}  // namespace

Statement Statement::procedure(const QString& name)
{
    Statement s;
    s.name_ = name;
    return s;
}

Statement Statement::procedure(const QString& name, const QString& selectorName, const QString& selector,
                               bool quotedSelector)
{
    Statement s;
    s.name_ = name;
    s.selectorName_ = selectorName;
    s.selector_ = selector;
    s.quotedSelector_ = quotedSelector;
    return s;
}

Statement Statement::sql(const QString& text)
{
    Statement s;
    s.sql_ = true;
    s.name_ = text;
    return s;
}

Statement& Statement::param(const QString& name, const Value& v)
{
    if (!name.isEmpty()) {
        // A repeated name, in whatever letter case, replaces the value in place, so the other
        // parameters keep their numbers. Unnamed parameters skip this search and are always
        // appended; they suit raw SQL only, because sqlText rejects an empty name in a procedure
        // call.
        auto it = std::find_if(params_.begin(), params_.end(),
                               [&](const Param& p) { return p.name.compare(name, Qt::CaseInsensitive) == 0; });
        if (it != params_.end()) {
            it->value = v;
            return *this;
        }
    }
    params_.push_back({name, v});
    return *this;
}

Statement& Statement::remove(const QString& name)
{
    // Parameters after a removed one move down a number. An unknown name changes nothing.
    params_.erase(std::remove_if(params_.begin(), params_.end(),
                                 [&](const Param& p) { return p.name.compare(name, Qt::CaseInsensitive) == 0; }),
                  params_.end());
    return *this;
}

bool Statement::has(const QString& name) const
{
    return std::any_of(params_.begin(), params_.end(),
                       [&](const Param& p) { return p.name.compare(name, Qt::CaseInsensitive) == 0; });
}

QString Statement::functionName() const
{
    QString f = name_.toLower();
    // The selector's value picks the function: name "Ventas" with selector "A" gives "ventas_a".
    // It is therefore not sent as a parameter.
    if (!selectorName_.isEmpty()) f += QLatin1Char('_') + selector_.toLower();
    return f;
}

QByteArray Statement::sqlText() const
{
    if (sql_) return name_.toUtf8();
    const QString fn = functionName();
    // Names come from the code, never from users; refuse anything that is not a plain identifier.
    if (!validIdentifier(fn)) throw std::invalid_argument("invalid procedure name");
    QByteArray out = "SELECT * FROM " + fn.toUtf8() + '(';
    for (size_t i = 0; i < params_.size(); ++i) {
        const QString pn = params_[i].name.toLower();
        if (!validIdentifier(pn)) throw std::invalid_argument("invalid parameter name");
        if (i) out += ", ";
        // Arguments are passed by name, so their order need not match the function's: Desde and
        // Hasta give "p_desde => $1, p_hasta => $2".
        out += "p_" + pn.toUtf8() + " => $" + QByteArray::number(int(i + 1));
    }
    out += ')';
    return out;
}

QString Statement::display() const
{
    if (sql_) {
        QString s = name_;
        // Fill from the highest number down, so $1 does not eat the start of $10.
        for (int i = int(params_.size()); i >= 1; --i)
            s.replace(QStringLiteral("$%1").arg(i), params_[size_t(i - 1)].value.display());
        return s;
    }
    QString s = QStringLiteral("EXEC ") + name_;
    QStringList parts;
    // Here the selector appears as an ordinary first argument, unlike in sqlText: "EXEC Ventas
    // @Op='A'" when quoted, @Op=A otherwise.
    if (!selectorName_.isEmpty())
        parts << QStringLiteral("@%1=%2").arg(selectorName_,
                                              quotedSelector_ ? QStringLiteral("'%1'").arg(selector_) : selector_);
    for (const auto& p : params_) parts << QStringLiteral("@%1=%2").arg(p.name, p.value.display());
    if (!parts.isEmpty()) s += QLatin1Char(' ') + parts.join(QStringLiteral(", "));
    return s;
}

}  // namespace db

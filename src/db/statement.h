#pragma once
#include "db/value.h"

#include <QString>
#include <vector>

namespace db {

// A call to a stored procedure (one function per selector) or a plain statement with $n parameters.
// Values are always bound; the text of a statement never contains one.
class Statement {
public:
    struct Param {
        QString name;   // as the procedure documents it, without "@"
        Value value;
    };

    // xopGetVersion(p_idmodulo => $1, ...)
    static Statement procedure(const QString& name);
    // xopGetPedidos @Opcion='B' -> xopgetpedidos_b(...); '1' and '01' are different functions.
    static Statement procedure(const QString& name, const QString& selectorName, const QString& selector,
                               bool quotedSelector = true);
    static Statement opcion(const QString& name, const QString& selector) { return procedure(name, QStringLiteral("Opcion"), selector); }
    // A selector the callers write bare, as @Opcion=2.
    static Statement opcion(const QString& name, int selector)
    {
        return procedure(name, QStringLiteral("Opcion"), QString::number(selector), false);
    }
    // A plain SELECT/UPDATE whose values are $1, $2, ... in the order of bind().
    static Statement sql(const QString& text);

    Statement& param(const QString& name, const Value& v);
    Statement& text(const QString& name, const QString& v) { return param(name, Value::text(v)); }
    Statement& integer(const QString& name, qint64 v) { return param(name, Value::integer(v)); }
    Statement& decimal(const QString& name, double v) { return param(name, Value::decimal(v)); }
    Statement& decimal(const QString& name, const QString& v) { return param(name, Value::decimal(v)); }
    Statement& decimal(const QString& name, const base::Decimal& v) { return param(name, Value::decimal(v)); }
    Statement& date(const QString& name, const QDate& v) { return param(name, Value::date(v)); }
    Statement& dateTime(const QString& name, const QDateTime& v) { return param(name, Value::dateTime(v)); }
    Statement& null(const QString& name) { return param(name, Value::null()); }
    Statement& bind(const Value& v) { return param(QString(), v); }
    // Drops a named parameter, so a caller handing a call on can let the receiver set it.
    Statement& remove(const QString& name);
    bool has(const QString& name) const;

    bool isProcedure() const { return !sql_; }
    const QString& name() const { return name_; }
    const QString& selector() const { return selector_; }
    const std::vector<Param>& params() const { return params_; }
    // The SQL sent to the server, with $n in place of every value.
    QByteArray sqlText() const;
    // The call as the statement viewer shows it: EXEC xopGetPedidos @Opcion='B', @Serie='A'.
    QString display() const;
    // The PostgreSQL function a procedure call runs.
    QString functionName() const;

private:
    bool sql_ = false;
    QString name_;
    QString selectorName_;
    QString selector_;
    bool quotedSelector_ = true;
    std::vector<Param> params_;
};

}  // namespace db

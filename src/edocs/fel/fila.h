#pragma once
#include <QDateTime>
#include <QHash>
#include <QString>
#include <initializer_list>
#include <optional>
#include <utility>

namespace db {
class RecordSet;
}

namespace fel {

// One row as the database answered it: columns found by name whatever their letter case, every value
// kept as the text the server sent, Null apart from "".
class Fila {
public:
    Fila() = default;
    Fila(std::initializer_list<std::pair<QString, std::optional<QString>>> valores);
    // The current row of a result.
    static Fila desde(const db::RecordSet& rs);

    void poner(const QString& columna, const std::optional<QString>& valor);
    bool tiene(const QString& columna) const { return valores_.contains(columna.toLower()); }
    // True for a column that is there and Null.
    bool nulo(const QString& columna) const;
    // "" for Null or a missing column.
    QString texto(const QString& columna) const;
    // The text without blanks around, for the codes the builder compares.
    QString codigo(const QString& columna) const { return texto(columna).trimmed(); }
    // A date or timestamp as the server writes it ("2026-07-01 10:05:00", "2026-07-01").
    QDateTime fechaHora(const QString& columna) const;

private:
    QHash<QString, std::optional<QString>> valores_;
};

}  // namespace fel

#pragma once
#include "base/decimal.h"
#include "db/error.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>
#include <vector>

struct pg_result;

namespace db {

// The server's type numbers of the columns a result may carry; a column built in memory names one.
namespace tipo {
inline constexpr unsigned booleano = 16, bytea = 17, int8 = 20, int2 = 21, int4 = 23, texto = 25, float4 = 700,
                          float8 = 701, money = 790, varchar = 1043, fecha = 1082, hora = 1083, timestamp = 1114,
                          timestamptz = 1184, numeric = 1700;
}

// A column of a result built in memory: its name and the server's type of it.
struct ColumnaMemoria {
    QString nombre;
    unsigned tipo = tipo::texto;
};
// A value as the server writes it in text ("t", "12.50", "2024-03-15", "\\x0a0b"); nothing is Null.
using ValorMemoria = std::optional<QString>;

// One column of the current row. Null is kept apart from "" and 0.
class Field {
public:
    Field() = default;
    Field(const char* data, int length, bool null, unsigned type) : data_(data), length_(length), null_(null), type_(type) {}

    bool isNull() const { return null_; }
    // Null reads as "", as the callers' SiNulo would give.
    QString toString() const;
    // A numeric or money column rounds half away from zero.
    qint64 toInt() const;
    // For what is not an amount (a paper length in inches): the nearest double.
    double toDouble() const;
    // Numbers exactly as the server wrote them (Null is 0); a text that is not a number throws.
    base::Decimal toDecimal() const;
    bool toBool() const;
    QDate toDate() const;
    QDateTime toDateTime() const;
    QByteArray toBytes() const;
    // Whole numbers as qint64, numeric and money as base::Decimal (at the smallest scale that holds the
    // value: toDecimal() keeps the column's), float columns as double, dates, times, bool and bytes as
    // themselves, anything else as text; Null as an invalid QVariant.
    QVariant toVariant() const;
    unsigned typeOid() const { return type_; }
    bool isNumeric() const;

private:
    const char* data_ = nullptr;
    int length_ = 0;
    bool null_ = true;
    unsigned type_ = 0;
};

// The rows a statement answered. Columns are found by name whatever their letter case.
class RecordSet {
public:
    RecordSet() = default;
    RecordSet(pg_result* result, bool forwardOnly);
    // A result built in memory, column by column and row by row, read exactly as a server's answer of
    // the same types is read: what a logic test answers in place of the database. A row shorter than
    // the columns leaves the rest Null.
    static RecordSet enMemoria(const std::vector<ColumnaMemoria>& columnas,
                               const std::vector<std::vector<ValorMemoria>>& filas = {});

    bool isValid() const { return bool(result_); }
    bool eof() const { return row_ >= rowCount(); }
    bool bof() const { return row_ < 0 || rowCount() == 0; }
    int rowCount() const;
    int row() const { return row_; }
    void next() { if (row_ < rowCount()) ++row_; }
    // Only client-side results can be re-read; a server-side ("S") result moves forward only.
    void moveFirst();
    void seek(int row);
    bool forwardOnly() const { return forwardOnly_; }
    // A copy standing on the first row, for reading a result convention after the rows were walked.
    RecordSet firstRow() const { RecordSet c = *this; c.row_ = 0; return c; }

    int columnCount() const;
    QString columnName(int column) const;
    bool hasColumn(const QString& name) const { return columns_.contains(name.toLower()); }
    int columnIndex(const QString& name) const;

    // The named column of the current row; a missing column is a programming error and throws.
    Field field(const QString& name) const;
    Field field(int column) const;
    Field operator[](const QString& name) const { return field(name); }
    // Convenience for the common "first row, one column" reads.
    QString text(const QString& name) const { return field(name).toString(); }

private:
    std::shared_ptr<pg_result> result_;
    QHash<QString, int> columns_;
    int row_ = 0;
    bool forwardOnly_ = false;
};

}  // namespace db

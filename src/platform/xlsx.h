#pragma once
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVector>
#include <map>
#include <utility>

namespace platform {

// A one-sheet workbook built in memory and written as an .xlsx file by save(). Rows and columns count
// from 0 (row 0 is the sheet's row 1, column 0 is "A"). Formats may be given after the cells, as the
// spreadsheet program allowed: they are applied when the file is written.
class Xlsx {
public:
    // Text stays text (codes keep their leading zeros); numbers and dates become cells of their kind.
    void set(int row, int column, const QVariant& value);
    void setText(int row, int column, const QString& text) { set(row, column, text); }
    QVariant value(int row, int column) const;

    // Bold cells in one row, columns [first, last].
    void bold(int row, int first, int last);
    // A number format for columns [first, last] ("#,##0.00", "[$-409]d/mmm/yy;@", "@").
    void columnFormat(int first, int last, const QString& numberFormat);
    // Widths of columns [first, last] fitted to their longest text.
    void autoFit(int first, int last);

    int rowCount() const;
    int columnCount() const;

    // Writes the file; false with error() on failure (nothing is left behind on failure).
    bool save(const QString& path, const QString& sheetName = QStringLiteral("Hoja1"));
    const QString& error() const { return error_; }

    // "A", "Z", "AA" ... for a 0-based column.
    static QString columnName(int column);

private:
    std::map<std::pair<int, int>, QVariant> cells_;
    std::map<int, std::pair<int, int>> boldRows_;
    std::map<int, QString> columnFormats_;
    std::map<int, bool> autoFit_;
    QString error_;
};

// The first sheet of an .xlsx file as text rows (numbers written plainly, empty cells as ""), for
// spreadsheet imports and for checking what was written. Empty on failure, with `error` set. A row
// or cell without its reference follows the one before it; a sheet beyond the spreadsheet's own
// limits (1,048,576 rows, 16,384 columns), a part that inflates past the cap, or rows taking more
// than the cap in memory are refused.
QVector<QStringList> readXlsx(const QString& path, QString* error = nullptr);

// The cap on each inflated part of a workbook being read (a setting; 200 MB by default).
void setXlsxPartLimit(qint64 bytes);
qint64 xlsxPartLimit();

}  // namespace platform

#pragma once
#include "base/decimal.h"

#include <QColor>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVector>
#include <map>
#include <memory>
#include <optional>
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
    // Columns [first, last] hidden (their cells are kept).
    void hideColumns(int first, int last);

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
    std::map<int, bool> hidden_;
    QString error_;
};

// One cell of a sheet as the workbook keeps it.
struct XlsxCell {
    enum class Kind { Empty, Text, Number, Date, Boolean, Error };
    Kind kind = Kind::Empty;
    // Text as written; a number or a date as its stored figure ("15.5", "45292"); a boolean "1" or "0";
    // an error as shown ("#N/A"). A formula's cell holds its last computed value here.
    QString text;
    bool hasFormula = false;
    QString formula;   // its text ("" for a cell that shares another cell's formula)
    // Its fill: the colour index of the standard palette (1 black, 3 red, 43 lime ...), 0 for none or
    // a colour outside the palette; fillColor is the colour itself (invalid for none).
    int fillIndex = 0;
    QColor fillColor;

    bool isEmpty() const { return kind == Kind::Empty; }
    // The number the cell holds, exactly as stored: a number or a date, or a text that reads as one
    // ("text where a number belongs", as a template typed by hand has). Nothing otherwise.
    std::optional<base::Decimal> number() const;
    // A date cell's day and time (serial days from 1899-12-30); invalid for any other cell.
    QDateTime date() const;
};

// One sheet read whole: rows and columns count from 0 ("A1" is row 0, column 0).
struct XlsxSheet {
    QString name;
    QVector<QVector<XlsxCell>> rows;

    int rowCount() const { return int(rows.size()); }
    // An empty cell for any place the sheet does not fill.
    const XlsxCell& cell(int row, int column) const;
};

// The sheets' names in the workbook's order. Empty on failure, with `error` set.
QStringList xlsxSheetNames(const QString& path, QString* error = nullptr);
// Sheet `index` (0 is the first in the workbook's order) with the kind and fill of every cell. Nothing
// on failure, with `error` set: the same limits as readXlsx.
std::optional<XlsxSheet> readXlsxSheet(const QString& path, int index = 0, QString* error = nullptr);

// The first sheet of an .xlsx file as text rows (numbers written plainly, empty cells as ""), for
// spreadsheet imports and for checking what was written. Empty on failure, with `error` set. A row
// or cell without its reference follows the one before it; a sheet beyond the spreadsheet's own
// limits (1,048,576 rows, 16,384 columns), a part that inflates past the cap, or rows taking more
// than the cap in memory are refused.
QVector<QStringList> readXlsx(const QString& path, QString* error = nullptr);

// A user's workbook changed in place: cells filled with colours of the standard palette and cells
// rewritten, while every other sheet, formula, style and part stays as it was. Changes wait until
// save(), which replaces the file only once the whole workbook is written.
class XlsxPatch {
public:
    XlsxPatch();
    ~XlsxPatch();
    XlsxPatch(const XlsxPatch&) = delete;
    XlsxPatch& operator=(const XlsxPatch&) = delete;

    // Reads the workbook; false with error() when it cannot be read.
    bool open(const QString& path);
    int sheetCount() const;

    // A solid fill of `colorIndex` (1 to 56 of the standard palette: 3 red, 43 lime) on a cell or on
    // columns [first, last] of a row; the cell keeps its font, borders and number format.
    void fill(int sheet, int row, int column, int colorIndex);
    void fillRange(int sheet, int row, int firstColumn, int lastColumn, int colorIndex);
    // A cell's new value (text, number, Decimal, date; an invalid value empties it); a formula there
    // is replaced by the value.
    void setValue(int sheet, int row, int column, const QVariant& value);

    // Writes the workbook back over the file it was read from (or to `path`); false with error().
    bool save();
    bool saveAs(const QString& path);
    const QString& error() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

// The colour of an index of the standard palette (1 to 56); invalid for any other index.
QColor xlsxPaletteColor(int colorIndex);

// The cap on each inflated part of a workbook being read (a setting; 200 MB by default).
void setXlsxPartLimit(qint64 bytes);
qint64 xlsxPartLimit();

}  // namespace platform

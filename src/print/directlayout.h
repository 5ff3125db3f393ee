#pragma once
#include "db/recordset.h"
#include "print/directform.h"
#include "print/fields.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

// A direct layout is a declaration: where each value goes on the pre-printed form. The frame that
// every such layout shares (settings, printer, paper, the page opened with an empty line, the number
// font, the body font, the lines walked by a step, the running total, one page) is printDirect().
namespace print::direct {

using Row = db::RecordSet;  // standing on the row being printed
using Value = std::function<QVariant(const Row&)>;
using TotalValue = std::function<QVariant(const base::Decimal& total, const Row& first)>;

// How many times the window's offsets reach an item: the placing routine adds them once; a few
// layouts add them again themselves (twice), or leave one axis out of their own addition.
struct Shift {
    int x = 1;
    int y = 1;
};
inline constexpr Shift kOnce{1, 1};
inline constexpr Shift kTwice{2, 2};

struct Font {
    QString name;
    double size = 10;
    bool bold = false;
};

struct Item {
    double x = 0;
    double y = 0;
    Value value;
    Shift shift = kOnce;
    Font font = {};   // empty name: the layout's body font
};

struct LineItem {
    double x = 0;
    Value value;
    double dy = 0;    // a second print row of the same line sits this far below
    Shift shift = kOnce;
    // Printed only when this holds for the invoice's first row (plain or broken-down lines).
    std::function<bool(const Row& first)> when = {};
    // Printed only when this holds for the row itself (a line that cannot be broken down).
    std::function<bool(const Row& first, const Row& row)> rowWhen = {};
    // Longer than this many characters: cut after the last blank within them and the rest printed
    // `wrapStep` lower, as often as it takes; the next line moves down as far (0: never cut).
    int wrap = 0;
    double wrapStep = 0.4;
};

// A long text cut into print rows of at most `width` characters, each after the last blank within
// them (kept at the row's end); a text without a blank there is cut at `width`.
QStringList wrapped(const QString& text, int width);

// The invoice's lines are broken down into base units ("Desglozar" = "S" on its first row).
bool brokenDown(const Row& first);
bool notBrokenDown(const Row& first);

struct TotalItem {
    double x = 0;
    double y = 0;
    TotalValue value;
    Shift shift = kOnce;
};

// The running sums of a layout that keeps the tax apart: `lineAmount` makes the subtotal, `lineTax`
// the tax; a line with tax above 0 is a taxed sale, any other an untaxed one.
struct Sums {
    base::Decimal subtotal;
    base::Decimal tax;
    base::Decimal taxed;
    base::Decimal untaxed;
    base::Decimal total() const { return subtotal + tax; }
};
using SumValue = std::function<QVariant(const Sums& sums, const Row& first)>;

struct SumItem {
    double x = 0;
    double y = 0;
    SumValue value;
    Shift shift = kOnce;
};

struct Layout {
    QString name;                      // document title, e.g. "Factura formato 6"
    Scheme scheme = Scheme::A;
    Font numberFont{QStringLiteral("Draft 6cpi"), 10};
    Font bodyFont{QStringLiteral("Draft 20cpi"), 10};
    double numberX = 0, numberY = 0;   // SERIE "-" NUMERO, in the number font
    Value number;                      // default: SERIE "-" NUMERO of the first row
    Shift numberShift = kOnce;
    std::vector<Item> header;
    double firstLineY = 0;
    double step = 0.4;
    std::vector<LineItem> line;
    std::function<base::Decimal(const Row&)> lineAmount;  // added to the running total per row, exactly
    std::vector<TotalItem> totals;     // given subtotal + tax
    std::function<base::Decimal(const Row&)> lineTax;     // unset: no tax is summed
    std::vector<SumItem> sums;
    Font linesFont = {};               // empty name: lines and totals in the body font
    // Lines from a second statement made from the header's first row (an invoice printed from its
    // order's lines); unset: the header's own rows are the lines.
    std::function<Row(const Row& first)> lineRows = {};
    // How many lines fit above the first footer row; a longer invoice still prints every line.
    int capacity = 0;
};

// What printing one invoice came to.
struct Result {
    enum class Outcome { Printed, NoRows, PrinterFailed };
    Outcome outcome = Outcome::NoRows;
    int lines = 0;      // lines walked
    bool printed() const { return outcome == Outcome::Printed; }
};

// Reads the rows (one per invoice line, the header repeated on each). A failure throws to the caller.
using Fetch = std::function<Row()>;

// Prints one invoice: settings from `ini` (the session's Vexa.ini) by the layout's scheme, printer, rows, paper of `largo` inches, the
// page, the number, the header from the first row, every row at firstLineY + k * step (no maximum, no
// second page), then the totals with the summed total. Answers false, with nothing printed, when there
// are no rows; false when the printer failed. A failure while printing (a column the rows lack, an
// amount beyond the words) drops the unfinished page and goes on to the caller.
bool printDirect(DirectForm& form, const Layout& layout, const QString& ini, const QString& serie, double largo, const Fetch& fetch);
// The same, saying why nothing was printed and how many lines the invoice had.
Result printInvoice(DirectForm& form, const Layout& layout, const QString& ini, const QString& serie, double largo, const Fetch& fetch);

// Value builders for declarations. A value that is not valid (QVariant()) places nothing.
Value column(const QString& name);                                  // as it comes (numbers " 5 ")
Value text(const QString& literal);
Value joined(const QString& before, const QString& name, const QString& after = QString());  // "CODIGO: " + column
Value formatted(const QString& name, const QString& pattern);       // "##,##0.00", "DD-MM-yyyy", ...
// pattern, then right-aligned in `width` characters, after `prefix` ("Q. ", "$. ").
Value amount(const QString& name, int width = 12, const QString& prefix = QString(), const QString& pattern = QStringLiteral("##,##0.00"));
// The date forms of the forms, from a date column: the day, the month (Spanish name as
// Funciones::NombreMes gives it, padded) and the year as plain numbers at their own positions; or one
// line: prefix, day, joiner, month name without its padding, joiner, year ("5 de Marzo de 2024",
// "Guatemala 4 De Marzo De 2024").
Value dayOf(const QString& name);
Value monthOf(const QString& name);                                 // the month as a plain number
Value monthNameOf(const QString& name);
Value yearOf(const QString& name);
Value spelledDate(const QString& name, const QString& joiner = QStringLiteral(" de "), const QString& prefix = QString());
TotalValue totalAmount(int width = 12, const QString& prefix = QString());
// The total in words: rounded to cents as printed, Funciones::MontoEnLetras, then the currency suffix.
TotalValue totalWords(const QString& suffix = QString());
TotalValue totalText(const QString& literal);
// An amount made from the sums, right-aligned in `width` after `prefix`; and the same in words.
using SumAmount = std::function<base::Decimal(const Sums& sums, const Row& first)>;
SumValue sumAmount(SumAmount amount, int width = 12, const QString& prefix = QString());
SumValue sumWords(SumAmount amount, const QString& suffix = QString());
base::Decimal subtotalOf(const Sums& s, const Row&);
base::Decimal taxOf(const Sums& s, const Row&);
base::Decimal totalOf(const Sums& s, const Row&);

}  // namespace print::direct

/*
 * Prints an invoice from a declared layout, whose items are small functions that turn a row into a
 * value. printInvoice prepares the form, fetches the rows, opens the document and lets printPage
 * place the number, header, lines and totals in that order. Line amounts are summed on the way
 * down and handed to the totals at the end. The builders in the second half make the functions
 * that layouts declare; they run when the page is printed, not when the layout is built.
 */
#include "print/directlayout.h"

#include "base/fechas.h"
#include "base/texto.h"
#include "platform/printercontrol.h"
#include "print/format.h"

namespace print::direct {
namespace {

QVariant fieldValue(const Row& row, const QString& name)
{
    return row.field(name).toVariant();
}

// With FX = 0.5 and x = 3, a shift of 1 passes 3 and prints at 3.5, a shift of 2 passes 3.5 and
// prints at 4, and a shift of 0 passes 2.5, which cancels the offset and prints at 3.
void place(DirectForm& form, double x, double y, Shift shift, const QVariant& value)
{
    // An item a row does not ask for (cash terms on a credit invoice, a Null column) writes nothing.
    if (!value.isValid())
        return;
    // The routine adds the offsets once; a layout that adds them itself gets them again.
    form.ImprimirTexto(x + (shift.x - 1) * form.FX, y + (shift.y - 1) * form.FY, value);
}

// An empty name takes the body font whole; a size or bold set without a name has no effect.
void useFont(DirectForm& form, const Font& font, const Font& body)
{
    const Font& f = font.name.isEmpty() ? body : font;
    form.setFont(f.name, f.size, f.bold);
}

int printPage(DirectForm& form, const Layout& layout, Row& rows, const Row& first)
{
    useFont(form, layout.numberFont, layout.bodyFont);
    const QVariant number = layout.number ? layout.number(first)
                                          : QVariant(print::text(fieldValue(first, QStringLiteral("SERIE"))) + QLatin1Char('-')
                                                     + print::text(fieldValue(first, QStringLiteral("NUMERO"))));
    place(form, layout.numberX, layout.numberY, layout.numberShift, number);

    for (const Item& item : layout.header) {
        useFont(form, item.font, layout.bodyFont);
        place(form, item.x, item.y, item.shift, item.value(first));
    }

    // Kept on the form for the whole invoice, as the window keeps it.
    form.Desglozar = first.hasColumn(QStringLiteral("Desglozar")) ? first.text(QStringLiteral("Desglozar")) : QString();
    // Conditions on the invoice's first row are settled once here; rowWhen is asked again for each
    // line.
    std::vector<const LineItem*> line;
    for (const LineItem& item : layout.line)
        if (!item.when || item.when(first))
            line.push_back(&item);

    // Totals and sums print in this font as well, since nothing changes it after the lines.
    useFont(form, layout.linesFont, layout.bodyFont);
    Row own;
    // A second statement brings its own rows, which replace the header's rows in the loop. If it
    // returns none, the page still prints, with zero sums.
    if (layout.lineRows) {
        own = layout.lineRows(first);
        own.moveFirst();
    }
    Row& lines = layout.lineRows ? own : rows;
    double y = layout.firstLineY;
    Sums sums;
    int count = 0;
    for (; !lines.eof(); lines.next(), ++count) {
        double extra = 0;
        for (const LineItem* item : line) {
            if (item->rowWhen && !item->rowWhen(first, lines))
                continue;
            const QVariant value = item->value(lines);
            if (item->wrap <= 0 || !value.isValid()) {
                place(form, item->x, y + item->dy, item->shift, value);
                continue;
            }
            const QStringList rows = wrapped(print::text(value), item->wrap);
            for (qsizetype k = 0; k < rows.size(); ++k)
                place(form, item->x, y + item->dy + k * item->wrapStep, item->shift, rows.at(k));
            // The longest wrapped item decides the extra drop: three print rows at 0.4 add 0.8, so
            // with a step of 0.4 the next line starts 1.2 lower.
            extra = std::max(extra, (rows.size() - 1) * item->wrapStep);
        }
        // A line of 100 with tax 12 adds 100 to the subtotal and to the taxed sum, and 12 to the
        // tax. Without lineTax the amount counts as untaxed.
        const base::Decimal amount = layout.lineAmount ? layout.lineAmount(lines) : base::Decimal();
        const base::Decimal tax = layout.lineTax ? layout.lineTax(lines) : base::Decimal();
        sums.subtotal += amount;
        sums.tax += tax;
        (tax > base::Decimal() ? sums.taxed : sums.untaxed) += amount;
        y += layout.step + extra;
    }

    // Totals read the invoice's first row because the line rows are already at their end.
    for (const TotalItem& item : layout.totals)
        place(form, item.x, item.y, item.shift, item.value(sums.total(), first));
    for (const SumItem& item : layout.sums)
        place(form, item.x, item.y, item.shift, item.value(sums, first));
    return count;
}

// A printer a form's settings choose serves that form's job only: the printer current before comes back,
// so later reports do not follow it to the pre-printed paper.
class PrinterKept {
public:
    PrinterKept() : before_(PrinterControl::ImpresoraActual()) {}
    ~PrinterKept() { PrinterControl::FijarImpresoraActual(before_); }
    PrinterKept(const PrinterKept&) = delete;
    PrinterKept& operator=(const PrinterKept&) = delete;

private:
    QString before_;
};

}  // namespace

Result printInvoice(DirectForm& form, const Layout& layout, const QString& ini, const QString& serie, double largo, const Fetch& fetch)
{
    // Declared before anything else so that it is destroyed last: the earlier printer returns
    // after the job has ended, on early returns and on exceptions too.
    const PrinterKept kept;
    Result result;
    // Runs before the rows are read, so the form's offsets change even when the invoice turns out
    // to have no rows.
    form.prepare(ini, layout.scheme, serie);
    Row rows = fetch();
    if (rows.rowCount() == 0)
        return result;
    rows.moveFirst();
    const Row first = rows.firstRow();

    // Set in advance, so a failed open or a failed finish both leave this outcome; a successful
    // finish replaces it.
    result.outcome = Result::Outcome::PrinterFailed;
    if (!form.open(largo, layout.name.isEmpty() ? serie : layout.name + QLatin1Char(' ') + serie))
        return result;
    try {
        result.lines = printPage(form, layout, rows, first);
    } catch (...) {
        form.abort();
        throw;
    }
    if (form.finish())
        result.outcome = Result::Outcome::Printed;
    return result;
}

// Callers that must tell an empty invoice from a printer failure need printInvoice, as both give
// false here.
bool printDirect(DirectForm& form, const Layout& layout, const QString& ini, const QString& serie, double largo, const Fetch& fetch)
{
    return printInvoice(form, layout, ini, serie, largo, fetch).printed();
}

// A missing column counts as not broken down, and the match is exact: "s" does not qualify.
bool brokenDown(const Row& first)
{
    return first.hasColumn(QStringLiteral("Desglozar")) && first.text(QStringLiteral("Desglozar")) == QLatin1String("S");
}

bool notBrokenDown(const Row& first)
{
    return !brokenDown(first);
}

Value column(const QString& name)
{
    // The name is captured by value because the function outlives this call, held in the layout.
    return [name](const Row& row) { return fieldValue(row, name); };
}

Value text(const QString& literal)
{
    return [literal](const Row&) { return QVariant(literal); };
}

Value joined(const QString& before, const QString& name, const QString& after)
{
    // The result is a valid value even for a Null column, so the fixed text around it is still
    // printed.
    return [=](const Row& row) { return QVariant(before + print::text(fieldValue(row, name)) + after); };
}

Value formatted(const QString& name, const QString& pattern)
{
    return [=](const Row& row) { return QVariant(format(fieldValue(row, name), pattern)); };
}

Value amount(const QString& name, int width, const QString& prefix, const QString& pattern)
{
    return [=](const Row& row) {
        // The width covers the number alone: 1234.5 becomes "1,234.50", padded to 12 characters,
        // and a prefix "Q. " makes 15 in all.
        return QVariant(prefix + rightAligned(format(row.field(name).toDecimal(), pattern), width));
    };
}

Value dayOf(const QString& name)
{
    return [=](const Row& row) {
        const QDate d = row.field(name).toDate();
        // Returned as a number, so it prints with the sign blank and trailing blank of unformatted
        // numbers; an invalid date places nothing.
        return d.isValid() ? QVariant(d.day()) : QVariant();
    };
}

Value monthOf(const QString& name)
{
    return [=](const Row& row) {
        const QDate d = row.field(name).toDate();
        return d.isValid() ? QVariant(d.month()) : QVariant();
    };
}

Value monthNameOf(const QString& name)
{
    return [=](const Row& row) {
        const QDate d = row.field(name).toDate();
        return d.isValid() ? QVariant(Funciones::NombreMes(d.month(), true)) : QVariant();
    };
}

Value yearOf(const QString& name)
{
    return [=](const Row& row) {
        const QDate d = row.field(name).toDate();
        return d.isValid() ? QVariant(d.year()) : QVariant();
    };
}

Value spelledDate(const QString& name, const QString& joiner, const QString& prefix)
{
    return [=](const Row& row) {
        const QDate d = row.field(name).toDate();
        if (!d.isValid())
            return QVariant();
        // The month name is trimmed because its padding would open a gap before the second joiner.
        return QVariant(prefix + QString::number(d.day()) + joiner + Funciones::NombreMes(d.month(), true).trimmed() + joiner
                        + QString::number(d.year()));
    };
}

TotalValue totalAmount(int width, const QString& prefix)
{
    return [=](const base::Decimal& total, const Row&) { return QVariant(prefix + amountField(total, width)); };
}

TotalValue totalWords(const QString& suffix)
{
    return [=](const base::Decimal& total, const Row&) { return QVariant(amountInWords(total, suffix)); };
}

TotalValue totalText(const QString& literal)
{
    return [=](const base::Decimal&, const Row&) { return QVariant(literal); };
}

QStringList wrapped(const QString& text, int width)
{
    QStringList rows;
    QString rest = text;
    // "CAFE MOLIDO" at width 8 looks at "CAFE MOL", finds the blank in position 5 and gives "CAFE
    // " and "MOLIDO". Text that fits, even empty text, gives one row, so printPage never computes
    // a negative extra drop.
    while (width > 0 && rest.size() > width) {
        int cut = Funciones::UltimoEspacio(rest.left(width));
        if (cut == 0)
            cut = width;   // no blank to cut at: cut anyway, so every pass shortens the text
        rows << rest.left(cut);
        rest = rest.mid(cut);
    }
    rows << rest;
    return rows;
}

SumValue sumAmount(SumAmount amount, int width, const QString& prefix)
{
    // The amount function runs after the lines are summed, so it can combine the sums with fields
    // of the first row.
    return [=](const Sums& s, const Row& first) { return QVariant(prefix + amountField(amount(s, first), width)); };
}

SumValue sumWords(SumAmount amount, const QString& suffix)
{
    return [=](const Sums& s, const Row& first) { return QVariant(amountInWords(amount(s, first), suffix)); };
}

// The unused row gives this function, like the two below, the shape of SumAmount, so a layout can
// pass it directly to sumAmount or sumWords.
base::Decimal subtotalOf(const Sums& s, const Row&)
{
    return s.subtotal;
}

base::Decimal taxOf(const Sums& s, const Row&)
{
    return s.tax;
}

base::Decimal totalOf(const Sums& s, const Row&)
{
    return s.total();
}

}  // namespace print::direct

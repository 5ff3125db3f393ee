#include "print/directlayout.h"

#include "base/fechas.h"
#include "print/format.h"

namespace print::direct {
namespace {

QVariant fieldValue(const Row& row, const QString& name)
{
    return row.field(name).toVariant();
}

void place(DirectForm& form, double x, double y, Shift shift, const QVariant& value)
{
    // The routine adds the offsets once; a layout that adds them itself gets them again.
    form.ImprimirTexto(x + (shift.x - 1) * form.FX, y + (shift.y - 1) * form.FY, value);
}

void useFont(DirectForm& form, const Font& font, const Font& body)
{
    const Font& f = font.name.isEmpty() ? body : font;
    form.setFont(f.name, f.size, f.bold);
}

void printPage(DirectForm& form, const Layout& layout, Row& rows, const Row& first)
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
    std::vector<const LineItem*> line;
    for (const LineItem& item : layout.line)
        if (!item.when || item.when(first))
            line.push_back(&item);

    useFont(form, Font{}, layout.bodyFont);
    double y = layout.firstLineY;
    base::Decimal total;
    for (; !rows.eof(); rows.next()) {
        for (const LineItem* item : line)
            place(form, item->x, y + item->dy, item->shift, item->value(rows));
        if (layout.lineAmount)
            total += layout.lineAmount(rows);
        y += layout.step;
    }

    for (const TotalItem& item : layout.totals)
        place(form, item.x, item.y, item.shift, item.value(total, first));
}

}  // namespace

bool printDirect(DirectForm& form, const Layout& layout, const QString& ini, const QString& serie, double largo, const Fetch& fetch)
{
    form.prepare(ini, layout.scheme, serie);
    Row rows = fetch();
    if (rows.rowCount() == 0)
        return false;
    rows.moveFirst();
    const Row first = rows.firstRow();

    if (!form.open(largo, layout.name.isEmpty() ? serie : layout.name + QLatin1Char(' ') + serie))
        return false;
    try {
        printPage(form, layout, rows, first);
    } catch (...) {
        form.abort();
        throw;
    }
    return form.finish();
}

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
    return [name](const Row& row) { return fieldValue(row, name); };
}

Value text(const QString& literal)
{
    return [literal](const Row&) { return QVariant(literal); };
}

Value joined(const QString& before, const QString& name, const QString& after)
{
    return [=](const Row& row) { return QVariant(before + print::text(fieldValue(row, name)) + after); };
}

Value formatted(const QString& name, const QString& pattern)
{
    return [=](const Row& row) { return QVariant(format(fieldValue(row, name), pattern)); };
}

Value amount(const QString& name, int width, const QString& prefix, const QString& pattern)
{
    return [=](const Row& row) {
        return QVariant(prefix + rightAligned(format(row.field(name).toDecimal(), pattern), width));
    };
}

Value dayOf(const QString& name)
{
    return [=](const Row& row) {
        const QDate d = row.field(name).toDate();
        return d.isValid() ? QVariant(d.day()) : QVariant();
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

}  // namespace print::direct

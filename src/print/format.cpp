/*
 * Turns numbers, dates and variants into printed text by patterns such as "##,##0.00". A pattern
 * is parsed into a small structure, kept in a mutex-guarded cache, and then applied to the value.
 * Numbers pass through roundDecimal, which has one version for doubles and an exact one for
 * base::Decimal, and a single template lays out the digits of both. The QVariant overload looks at
 * the stored type and sends the value down the date, double or exact path. plainNumber, text and
 * printable serve callers that have no pattern to give.
 */
#include "print/format.h"

#include <QHash>
#include <QMutex>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace print {
namespace {

// A rounded number without its sign, as text on each side of the point. The empty whole lets "#"
// print nothing for zero, while "0" fills it in formatSection.
struct Digits {
    QString whole;  // no leading zeros; "" for zero
    QString fraction;
};

// |value| rounded to `decimals` places, halves away from zero, on its 15-digit decimal form.
Digits roundDecimal(double value, int decimals)
{
    Digits d;
    const double a = std::fabs(value);
    // Zero has no leading digit to work from, and infinity and NaN have no exponent to parse, so
    // all three leave here with an empty whole and a fraction of zeros.
    if (a == 0 || !std::isfinite(a)) {
        d.fraction = QString(decimals, QLatin1Char('0'));
        return d;
    }
    // Fifteen significant digits hide the binary error of the double: 1.005 is stored slightly
    // below itself but reads here as 1.00500000000000e+00, so two decimals give 1.01 and not 1.00.
    const QString e = QString::number(a, 'e', 14);  // d.dddddddddddddde+XX
    const qsizetype ePos = e.indexOf(QLatin1Char('e'));
    QString digits = e.left(ePos).remove(QLatin1Char('.'));
    const int exp = e.mid(ePos + 1).toInt();
    // 1234.5 has the digits 123450000000000 and exponent 3, so point is 4 and the split is 1234
    // and 50000000000. For 0.004 the exponent is -3 and point is -2: whole stays empty and two
    // zeros go in front of the digits.
    const int point = exp + 1;  // digits before the decimal point
    QString whole, frac;
    if (point <= 0) {
        frac = QString(-point, QLatin1Char('0')) + digits;
    } else if (point >= digits.size()) {
        whole = digits + QString(point - digits.size(), QLatin1Char('0'));
    } else {
        whole = digits.left(point);
        frac = digits.mid(point);
    }
    // The first dropped digit alone decides the rounding, so it is read before frac is cut. A
    // fraction with no digit beyond the places asked for is only filled with zeros.
    bool up = frac.size() > decimals && frac.at(decimals) >= QLatin1Char('5');
    frac = frac.left(decimals);
    frac += QString(decimals - frac.size(), QLatin1Char('0'));
    QString all = whole + frac;
    // The carry runs leftwards through whole and fraction as one string. For 9.995 at two places,
    // 999 becomes 000, the loop runs off the front and the added 1 makes 1000, split below into 10
    // and 00. For 0.5 at zero places no digit is kept, and the empty string becomes 1.
    if (up) {
        int i = int(all.size()) - 1;
        for (; i >= 0; --i) {
            if (all.at(i) == QLatin1Char('9')) {
                all[i] = QLatin1Char('0');
            } else {
                all[i] = QChar(all.at(i).unicode() + 1);
                break;
            }
        }
        if (i < 0)
            all.prepend(QLatin1Char('1'));
    }
    // Split by counting from the right, since a carry may have made the string longer.
    d.fraction = all.right(decimals);
    d.whole = all.left(all.size() - decimals);
    while (d.whole.startsWith(QLatin1Char('0')))
        d.whole.remove(0, 1);
    return d;
}

// |value| rounded to `decimals` places, halves away from zero, exactly.
Digits roundDecimal(const base::Decimal& value, int decimals)
{
    // The rounding is done by the Decimal itself, so no digit passes through a double. The sign is
    // taken off because formatSection decides on it separately.
    const QString t = value.redondeado(decimals, base::Redondeo::MitadArriba).texto();
    const QString abs = t.startsWith(QLatin1Char('-')) ? t.mid(1) : t;
    const qsizetype point = abs.indexOf(QLatin1Char('.'));
    Digits d;
    d.whole = point < 0 ? abs : abs.left(point);
    d.fraction = point < 0 ? QString() : abs.mid(point + 1);
    // 0.50 must leave an empty whole, as in the double version, or "#.00" would print 0.50 instead
    // of .50.
    while (d.whole.startsWith(QLatin1Char('0')))
        d.whole.remove(0, 1);
    return d;
}

// base::Decimal has no constant in the QMetaType enum, so it is compared as a metatype and cannot
// be a case in the switches on typeId.
bool isDecimal(const QVariant& v)
{
    return v.metaType() == QMetaType::fromType<base::Decimal>();
}

// An exact amount, or a whole number of any size, as the exact number it is; nothing for other values.
std::optional<base::Decimal> exactNumber(const QVariant& v)
{
    if (isDecimal(v))
        return v.value<base::Decimal>();
    // Double and Float fall to the default, which leaves them to the callers' double rules. Signed
    // and unsigned types are read separately so that an unsigned value above the signed 64-bit
    // maximum keeps its size.
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Long:
        return base::Decimal(v.toLongLong());
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
    case QMetaType::ULong:
        return base::Decimal(v.toULongLong());
    default:
        return std::nullopt;
    }
}

// These pairs give both number types the same names, so formatSection can be one template and an
// exact amount never turns into a double on the way.
double scaledForPercent(double v) { return v * 100.0; }
base::Decimal scaledForPercent(const base::Decimal& v) { return v * 100; }
bool isNegative(double v) { return v < 0; }
bool isNegative(const base::Decimal& v) { return v.signo() < 0; }

// Cuts at semicolons outside quotes and escapes, and leaves quotes and backslashes in place
// because readSection interprets them again. The result has at least one entry even for an empty
// pattern, which is why the format functions can use sections[0] unchecked.
QStringList splitSections(const QString& pattern)
{
    QStringList out;
    QString cur;
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        // The escaped character is copied and stepped over, so \; does not split and \" does not
        // open a quote. Inside quotes a backslash is an ordinary character.
        if (c == QLatin1Char('\\') && !quoted && i + 1 < pattern.size()) {
            cur += c;
            cur += pattern.at(++i);
            continue;
        }
        if (c == QLatin1Char(';') && !quoted) {
            out << cur;
            cur.clear();
            continue;
        }
        cur += c;
    }
    out << cur;
    return out;
}

// A number section of a pattern, read once: its placeholders, separators and literals.
struct NumberSection {
    QString prefix, suffix;
    // intZeros is the least number of whole digits, fracPlaceholders the places rounded to, and
    // fracMin the places printed even when zero. "0.0##" gives 1, 3 and 1, so 2 prints as 2.0 and
    // 2.25 as 2.25.
    int intZeros = 0, fracPlaceholders = 0, fracMin = 0;
    bool seenPlaceholder = false, seenPoint = false, grouping = false, percent = false;
};

NumberSection readSection(const QString& section)
{
    NumberSection n;
    // Text after a placeholder waits in the suffix itself until another placeholder shows that it
    // stood in the middle. Whatever is left at the end is the real suffix.
    QString& pending = n.suffix;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section.at(i);
        QString literal;
        if (c == QLatin1Char('"')) {
            // Without a closing quote the rest of the section is the literal. Quoted text skips
            // the tests below, so a quoted % does not scale the value and the point of "Q. " is
            // not taken for the decimal point.
            const qsizetype end = section.indexOf(QLatin1Char('"'), i + 1);
            literal = section.mid(i + 1, (end < 0 ? section.size() : end) - i - 1);
            i = end < 0 ? section.size() : end;
        } else if (c == QLatin1Char('\\')) {
            if (i + 1 < section.size())
                literal = section.at(++i);
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            // A literal between placeholders has nothing to stand beside; it is dropped.
            pending.clear();
            n.seenPlaceholder = true;
            if (n.seenPoint) {
                ++n.fracPlaceholders;
                if (c == QLatin1Char('0'))
                    n.fracMin = n.fracPlaceholders;
            } else if (c == QLatin1Char('0')) {
                ++n.intZeros;
            }
            continue;
        } else if (c == QLatin1Char('.') && !n.seenPoint && pending.isEmpty()) {
            // Later points are plain text, so "0.00." prints a point after the number.
            n.seenPoint = true;
            continue;
        } else if (c == QLatin1Char(',') && n.seenPlaceholder && !n.seenPoint && pending.isEmpty()) {
            // The comma's exact place does not matter: one among the whole-number placeholders
            // turns on grouping by threes. Before the first placeholder it is a literal.
            n.grouping = true;
            continue;
        } else {
            // An unquoted % both scales the value and is printed: 0.256 under "0.0%" gives 25.6%.
            if (c == QLatin1Char('%'))
                n.percent = true;
            literal = c;
        }
        if (n.seenPlaceholder || n.seenPoint)
            pending += literal;
        else
            n.prefix += literal;
    }
    return n;
}

// Lays out one value by one section: round, pad, group, trim the fraction, then add sign and
// literals. Callers pass withSign as false, with the magnitude, when the pattern has its own
// section for the value. -1234.5 under "##,##0.00" is split into 1234 and 50, grouped as 1,234 and
// returned as -1,234.50.
template <typename Number>
QString formatSection(const Number& value, const NumberSection& n, bool withSign)
{
    // A section of literals alone prints them and no number, so a third section holding a quoted
    // dash writes just the dash for zero.
    if (!n.seenPlaceholder && !n.seenPoint)
        return n.prefix;

    // Scaling comes before rounding, so the places are those of the percentage: 0.12345 under
    // "0.0%" becomes 12.345 and then 12.3%.
    const Digits d = roundDecimal(n.percent ? scaledForPercent(value) : value, n.fracPlaceholders);
    QString whole = d.whole;
    if (whole.size() < n.intZeros)
        whole = QString(n.intZeros - whole.size(), QLatin1Char('0')) + whole;
    // The padding is already in, so its zeros are grouped too: 5 under "0,000" is 0,005. Working
    // from right to left keeps the next positions valid: 1234567 takes a comma at 4, then at 1.
    if (n.grouping) {
        for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
            whole.insert(i, QLatin1Char(','));
    }
    QString frac = d.fraction;
    // Zeros in # places go and those up to the last 0 stay: 2.5 prints as 2.5 under "0.0#" and as
    // 2.50 under "0.00".
    while (frac.size() > n.fracMin && frac.endsWith(QLatin1Char('0')))
        frac.chop(1);
    QString number = whole;
    // When all the optional places are empty the point goes with them, so 5 under "0.##" is 5. A
    // pattern that ends in its point, "0.", keeps it.
    if (!frac.isEmpty() || (n.seenPoint && n.fracMin > 0))
        number += QLatin1Char('.') + frac;
    else if (n.seenPoint && n.fracPlaceholders == 0)
        number += QLatin1Char('.');

    // Zero is judged on the rounded digits, so -0.001 under "0.00" prints 0.00 without a minus.
    // The minus goes before the prefix, as in -Q. 5.00.
    const bool zero = d.whole.isEmpty() && std::all_of(d.fraction.cbegin(), d.fraction.cend(), [](QChar c) { return c == u'0'; });
    const QString sign = (withSign && isNegative(value) && !zero) ? QStringLiteral("-") : QString();
    return sign + n.prefix + number + n.suffix;
}

struct NumberPattern {
    std::vector<NumberSection> sections;  // positive; negative; zero
    std::vector<bool> given;              // a section left empty falls back to the first
};

NumberPattern readNumberPattern(const QString& pattern)
{
    NumberPattern p;
    for (const QString& section : splitSections(pattern)) {
        p.sections.push_back(readSection(section));
        // An empty section is recorded, not skipped, so that the zero section keeps index 2. With
        // "0.00;;0" the flags are true, false, true, and -5 falls back to the first section as
        // -5.00.
        p.given.push_back(!section.isEmpty());
    }
    return p;
}

// Layouts use a handful of patterns for thousands of values: each is read once.
template <class T>
std::shared_ptr<const T> remembered(const QString& pattern, T (*read)(const QString&))
{
    // Each T has its own statics, so the same text can be a number pattern and a date pattern. The
    // reader runs with the lock held and the mutex is not recursive: a reader that called
    // remembered for its own T would deadlock.
    static QMutex lock;
    static QHash<QString, std::shared_ptr<const T>> cache;
    const QMutexLocker locked(&lock);
    if (auto it = cache.constFind(pattern); it != cache.constEnd())
        return *it;
    // The cap bounds the memory when patterns keep varying. Callers hold a shared_ptr, so a
    // pattern in use survives the clear and at worst is read again later.
    if (cache.size() >= 256)
        cache.clear();
    return *cache.insert(pattern, std::make_shared<const T>(read(pattern)));
}

// Indexed by month - 1, so the caller must have a valid date.
const QStringList& monthsShort()
{
    static const QStringList m{QStringLiteral("ene"), QStringLiteral("feb"), QStringLiteral("mar"), QStringLiteral("abr"),
                               QStringLiteral("may"), QStringLiteral("jun"), QStringLiteral("jul"), QStringLiteral("ago"),
                               QStringLiteral("sep"), QStringLiteral("oct"), QStringLiteral("nov"), QStringLiteral("dic")};
    return m;
}

const QStringList& monthsLong()
{
    static const QStringList m{QStringLiteral("enero"), QStringLiteral("febrero"), QStringLiteral("marzo"),
                               QStringLiteral("abril"), QStringLiteral("mayo"), QStringLiteral("junio"),
                               QStringLiteral("julio"), QStringLiteral("agosto"), QStringLiteral("septiembre"),
                               QStringLiteral("octubre"), QStringLiteral("noviembre"), QStringLiteral("diciembre")};
    return m;
}

const QStringList& daysLong()
{
    // Monday first, as QDate::dayOfWeek counts.
    static const QStringList d{QStringLiteral("lunes"), QStringLiteral("martes"), QStringLiteral("miercoles"),
                               QStringLiteral("jueves"), QStringLiteral("viernes"), QStringLiteral("sabado"),
                               QStringLiteral("domingo")};
    return d;
}

// Pads 0 to 99 to two digits, so 7 is 07. Outside that range the number is written whole.
QString two(int v)
{
    if (v >= 0 && v < 100) {
        const QChar digits[2] = {QChar(u'0' + v / 10), QChar(u'0' + v % 10)};
        return QString(digits, 2);
    }
    return QString::number(v);
}

}  // namespace

QString format(double value, const QString& pattern)
{
    if (pattern.isEmpty())
        return plainNumber(value).trimmed();
    // The shared_ptr has to stay in a local while p is in use: another thread may clear the cache,
    // and then this is the only owner.
    const auto kept = remembered(pattern, readNumberPattern);
    const NumberPattern& p = *kept;
    // The section is chosen on the value before rounding. The negative one gets the magnitude, so
    // -5 under "0.00;(0.00)" is (5.00). If it is absent or empty, the first section serves and
    // adds the minus itself.
    if (value < 0 && p.sections.size() >= 2 && p.given[1])
        return formatSection(-value, p.sections[1], false);
    if (value == 0 && p.sections.size() >= 3 && p.given[2])
        return formatSection(0.0, p.sections[2], false);
    return formatSection(value, p.sections[0], true);
}

QString format(const base::Decimal& value, const QString& pattern)
{
    // The amount keeps its own scale here, unlike in the QVariant overload, which sends an exact
    // value without a pattern to plainNumber.
    if (pattern.isEmpty())
        return value.texto();
    const auto kept = remembered(pattern, readNumberPattern);
    const NumberPattern& p = *kept;
    if (value.signo() < 0 && p.sections.size() >= 2 && p.given[1])
        return formatSection(-value, p.sections[1], false);
    // The zero test also comes before rounding: 0.001 takes the first section even where it prints
    // as 0.00.
    if (value.esCero() && p.sections.size() >= 3 && p.given[2])
        return formatSection(base::Decimal(), p.sections[2], false);
    return formatSection(value, p.sections[0], true);
}

namespace {

// One piece of a date pattern. text is filled for literals and for the AM/PM marker, whose
// spelling decides how it is printed; width is the length of the run of letters or of the marker.
struct DateToken {
    QString text;
    char kind;  // 'd' 'm' 'y' 'h' 'n' 's' 'a' literal 'l'
    int width;
};

struct DatePattern {
    QList<DateToken> tokens;
    // Known before any output because the hour normally stands ahead of its marker and formatDate
    // writes the tokens in order.
    bool twelveHour = false;
};

DatePattern readDatePattern(const QString& pattern)
{
    const QString lower = pattern.toLower();
    DatePattern p;
    QList<DateToken>& tokens = p.tokens;
    bool& twelveHour = p.twelveHour;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = lower.at(i);
        // Markers are tried before single letters, or the m of "am/pm" would be read as a month.
        // The lowered copy is used for matching, while the token keeps the original spelling.
        if (lower.mid(i, 5) == QLatin1String("am/pm") || lower.mid(i, 4) == QLatin1String("ampm")) {
            const qsizetype len = lower.mid(i, 5) == QLatin1String("am/pm") ? 5 : 4;
            tokens.append({pattern.mid(i, len), 'a', int(len)});
            twelveHour = true;
            i += len;
            continue;
        }
        if (lower.mid(i, 3) == QLatin1String("a/p")) {
            tokens.append({pattern.mid(i, 3), 'a', 3});
            twelveHour = true;
            i += 3;
            continue;
        }
        if (c == QLatin1Char('"')) {
            // Quoted text is not searched for field letters; unquoted, the d of "de" would print
            // the day.
            const qsizetype end = pattern.indexOf(QLatin1Char('"'), i + 1);
            tokens.append({pattern.mid(i + 1, (end < 0 ? pattern.size() : end) - i - 1), 'l', 0});
            i = end < 0 ? pattern.size() : end + 1;
            continue;
        }
        if (c == QLatin1Char('\\') && i + 1 < pattern.size()) {
            tokens.append({pattern.mid(i + 1, 1), 'l', 0});
            i += 2;
            continue;
        }
        // A run of one letter is a single field and its length picks the form, so "yyyy" is one
        // token of width 4.
        if (QStringLiteral("dmyhns").contains(c)) {
            qsizetype j = i;
            while (j < lower.size() && lower.at(j) == c)
                ++j;
            tokens.append({QString(), char(c.toLatin1()), int(j - i)});
            i = j;
            continue;
        }
        tokens.append({pattern.mid(i, 1), 'l', 0});
        ++i;
    }

    // "m" is minutes right after an hour or right before seconds (literals between do not count).
    for (qsizetype t = 0; t < tokens.size(); ++t) {
        // In "dd/mm/yyyy hh:mm" the first m stands between d and y and stays a month, while the
        // second follows h and becomes minutes. Three or more letters are a month's name wherever
        // they stand.
        if (tokens[t].kind != 'm' || tokens[t].width > 2)
            continue;
        char before = 0, after = 0;
        for (qsizetype k = t - 1; k >= 0; --k)
            if (tokens[k].kind != 'l') {
                before = tokens[k].kind;
                break;
            }
        for (qsizetype k = t + 1; k < tokens.size(); ++k)
            if (tokens[k].kind != 'l') {
                after = tokens[k].kind;
                break;
            }
        if (before == 'h' || after == 's')
            tokens[t].kind = 'n';
    }

    return p;
}

// Needs a valid date: an invalid QDate has month and weekday 0, which would index the name lists
// at -1. The format overloads check this first.
QString formatDate(const QDate& date, const QTime& time, const DatePattern& p)
{
    QString out;
    for (const DateToken& t : p.tokens) {
        switch (t.kind) {
        case 'l':
            out += t.text;
            break;
        // Three letters cut the weekday to its first three, as in mie, and four write it whole.
        // Five or more write a full date such as 05-mar-2024.
        case 'd':
            if (t.width == 1)
                out += QString::number(date.day());
            else if (t.width == 2)
                out += two(date.day());
            else if (t.width == 3)
                out += daysLong().at(date.dayOfWeek() - 1).left(3);
            else if (t.width == 4)
                out += daysLong().at(date.dayOfWeek() - 1);
            else
                out += two(date.day()) + QLatin1Char('-') + monthsShort().at(date.month() - 1) + QLatin1Char('-')
                       + QString::number(date.year());
            break;
        case 'm':
            if (t.width == 1)
                out += QString::number(date.month());
            else if (t.width == 2)
                out += two(date.month());
            else if (t.width == 3)
                out += monthsShort().at(date.month() - 1);
            else
                out += monthsLong().at(date.month() - 1);
            break;
        case 'y':
            // Up to two letters keep the last two digits, so 2005 is 05. Three or more write the
            // whole year, padded to four digits below 1000.
            if (t.width <= 2)
                out += two(date.year() % 100);
            else if (date.year() >= 1000)
                out += QString::number(date.year());
            else
                out += QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
            break;
        case 'h': {
            int h = time.hour();
            // Midnight and noon both read 12 on this clock and 15 reads 3; the marker tells them
            // apart.
            if (p.twelveHour) {
                h %= 12;
                if (h == 0)
                    h = 12;
            }
            out += t.width >= 2 ? two(h) : QString::number(h);
            break;
        }
        case 'n':
            out += t.width >= 2 ? two(time.minute()) : QString::number(time.minute());
            break;
        case 's':
            out += t.width >= 2 ? two(time.second()) : QString::number(time.second());
            break;
        case 'a': {
            // Taken from the real hour, not the reduced one. A width of 3 is a/p and 5 is am/pm,
            // both following the case of their first letter; 4 is ampm, printed in capitals
            // however it is written.
            const bool pm = time.hour() >= 12;
            if (t.width == 3) {
                const bool upper = t.text.at(0).isUpper();
                out += pm ? (upper ? QStringLiteral("P") : QStringLiteral("p")) : (upper ? QStringLiteral("A") : QStringLiteral("a"));
            } else if (t.width == 5 && t.text.at(0).isLower()) {
                out += pm ? QStringLiteral("pm") : QStringLiteral("am");
            } else {
                out += pm ? QStringLiteral("PM") : QStringLiteral("AM");
            }
            break;
        }
        }
    }
    return out;
}


}  // namespace

QString format(const QDateTime& value, const QString& pattern)
{
    if (!value.isValid())
        return QString();
    // The temporary shared_ptr lives until the full expression ends, so the pattern outlasts the
    // call. An empty pattern has no tokens and gives an empty text.
    return formatDate(value.date(), value.time(), *remembered(pattern, readDatePattern));
}

QString format(const QDate& value, const QString& pattern)
{
    if (!value.isValid())
        return QString();
    // Midnight stands in for the time: hour fields print 00, or 12 beside an AM/PM marker.
    return formatDate(value, QTime(0, 0), *remembered(pattern, readDatePattern));
}

QString format(const QVariant& value, const QString& pattern)
{
    if (value.isNull() || !value.isValid())
        return QString();
    switch (value.typeId()) {
    case QMetaType::QDate:
        return format(value.toDate(), pattern);
    case QMetaType::QDateTime:
        return format(value.toDateTime(), pattern);
    case QMetaType::QTime:
        // A lone time needs a date to go through the date rules, and UTC has no daylight-saving
        // gap that could make it invalid. Date fields in the pattern show 30 December 1899.
        return format(QDateTime(QDate(1899, 12, 30), value.toTime(), Qt::UTC), pattern);
    case QMetaType::Double:
    case QMetaType::Float:
        return format(value.toDouble(), pattern);
    default:
        break;
    }
    // Trimming takes off the blanks plainNumber adds for the sign and at the end.
    if (const auto exacto = exactNumber(value))
        return pattern.isEmpty() ? plainNumber(*exacto).trimmed() : format(*exacto, pattern);
    const QString t = value.toString().trimmed();
    // The conversion serves first as the test for numeric text. Text that fails it is returned
    // with its own blanks, not as the trimmed copy.
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok)
        return value.toString();
    // A text that reads as a number is formatted by its digits, as exactly as they are written.
    if (const auto exacto = base::Decimal::leer(t))
        return pattern.isEmpty() ? plainNumber(*exacto).trimmed() : format(*exacto, pattern);
    return format(d, pattern);
}

namespace {

// Up to 15 significant digits, no trailing zeros, "E+nn" for the very large or small.
QString shortDigits(double a)
{
    // The 'g' form turns to an exponent below 0.0001 or from 10^15 up, so 1e15 is written 1E+15.
    // Stopping at 15 digits also writes 0.1 + 0.2 as 0.3.
    QString t = QString::number(a, 'g', 15);
    t.replace(QLatin1Char('e'), QLatin1Char('E'));
    return t;
}

// An exact |value| with every digit it has and never an exponent: the double's text wherever the double
// held the value (up to 15 significant digits, from 0.0001 to 10^15), the digits it had lost elsewhere.
QString shortDigits(const base::Decimal& a)
{
    return a.textoCorto();
}

template <typename Number>
QString plainNumberOf(const Number& magnitude, bool negative)
{
    QString digits = shortDigits(magnitude);
    // Only a 0 before a point goes: 0.5 becomes .5, while a plain 0 does not match and stays.
    if (digits.startsWith(QLatin1String("0.")))
        digits.remove(0, 1);
    negative = negative && digits != QLatin1String("0");
    return (negative ? QStringLiteral("-") : QStringLiteral(" ")) + digits + QLatin1Char(' ');
}

}  // namespace

QString plainNumber(double value)
{
    // Magnitude and sign travel apart, so the template can look for "0." at the very start of the
    // digits.
    return plainNumberOf(std::fabs(value), value < 0);
}

QString plainNumber(const base::Decimal& value)
{
    return plainNumberOf(value.signo() < 0 ? -value : value, value.signo() < 0);
}

QString text(const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return QString();
    // Uses shortDigits directly, so 0.5 keeps its 0 and no blanks are added, unlike plainNumber.
    if (isDecimal(value)) {
        const auto d = value.value<base::Decimal>();
        return (d.signo() < 0 ? QStringLiteral("-") : QString()) + shortDigits(d.signo() < 0 ? -d : d);
    }
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return (value.toDouble() < 0 ? QStringLiteral("-") : QString()) + shortDigits(std::fabs(value.toDouble()));
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return printable(value);
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("Verdadero") : QStringLiteral("Falso");
    default:
        return value.toString();
    }
}

QString printable(const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return QString();
    switch (value.typeId()) {
    case QMetaType::QDate:
        return format(value.toDate(), QStringLiteral("dd-mmm-yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        // Midnight counts as having no time, so a moment at exactly 00:00:00 prints as a date
        // alone. In the longer pattern mmm stays a month and mm, after hh, is minutes: 05-mar-2024
        // 02:07:09 PM.
        return dt.time() == QTime(0, 0) ? format(dt, QStringLiteral("dd-mmm-yyyy"))
                                        : format(dt, QStringLiteral("dd-mmm-yyyy hh:mm:ss AMPM"));
    }
    case QMetaType::Double:
    case QMetaType::Float:
        return plainNumber(value.toDouble());
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("Verdadero") : QStringLiteral("Falso");
    default:
        // Exact and whole numbers get the same blanks as doubles, so 3 is " 3 ". Text is not tried
        // as a number here, so "007" stays as it is.
        if (const auto exacto = exactNumber(value))
            return plainNumber(*exacto);
        return value.toString();
    }
}

}  // namespace print

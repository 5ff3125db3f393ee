#pragma once
#include "base/decimal.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

// Output formats as the layouts write them ("##,##0.00", "0.00%", "###", "dd-MMM-yyyy", "HH:MM:SS",
// "dd-MMM-yyyy HH:MM:SS AMPM", literal prefixes such as "Q. "##,##0.00). One formatter for every
// layout, so 1234.5 is "1,234.50" everywhere.
namespace print {

// Numbers: digit placeholders 0 and #, "," for thousands, "." for the decimal point, "%" multiplies
// by 100, quoted or \-escaped literals, and up to three sections (positive;negative;zero). Halves are
// rounded away from zero on the decimal value as written (15 significant digits).
QString format(double value, const QString& pattern);
// The same rules on an exact amount, rounded exactly; an empty pattern writes it with its scale.
QString format(const base::Decimal& value, const QString& pattern);

// Dates and times: d dd ddd dddd, m mm mmm mmmm (minutes after an hour or before seconds), yy yyyy,
// h hh, n nn, s ss, AM/PM am/pm A/P AMPM (12-hour clock). Letter case does not matter, so
// "DD-MM-yyyy" and "HH:MM:SS" read as the layouts mean them. Month and weekday names are Spanish.
QString format(const QDateTime& value, const QString& pattern);
QString format(const QDate& value, const QString& pattern);

// A result column's value: dates and times by the date rules, numbers (or numeric text) by the number
// rules, anything else as it is. Null gives "". A base::Decimal (a numeric column), a whole number or a
// numeric text is formatted exactly; only a double goes through the double's rules.
QString format(const QVariant& value, const QString& pattern);

// A number written without a format, as a print statement writes it: a blank for the sign of a
// positive number (a "-" otherwise), up to 15 significant digits without trailing zeros (no "0" before
// the point of a fraction: " .5 "), and one trailing blank.
QString plainNumber(double value);
// The same for an exact amount, with every digit it has and no exponent: the double's text for any
// amount a double holds (up to 15 significant digits, from 0.0001 to 10^15).
QString plainNumber(const base::Decimal& value);

// A value joined to a text ("CANTIDAD: " + Cantidad): numbers with up to 15 significant digits (a
// Decimal with every digit it has) and no padding ("3", "2.5", "0.5"), dates as printable, Null as "".
QString text(const QVariant& value);

// How a value given to a placing or ticket routine is written: numbers as plainNumber, dates as
// "dd-MMM-yyyy" (with the time when it has one), texts as they are, Null as "".
QString printable(const QVariant& value);

}  // namespace print

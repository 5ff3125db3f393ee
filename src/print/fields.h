#pragma once
#include "base/decimal.h"

#include <QString>

// The fields every printed layout writes the same way.
namespace print {

// Right-aligned in `width` characters with Funciones::Rellenar. A text too long for its field is
// written whole: an amount is never cut.
QString rightAligned(const QString& text, int width);

// An amount formatted (by default "##,##0.00") and right-aligned; tickets use 15 characters.
QString amountField(const base::Decimal& value, int width = 15, const QString& pattern = QStringLiteral("##,##0.00"));

// The amount in words as documents print it: rounded to cents as it is printed, then
// Funciones::MontoEnLetras ("... CON 50/100") and the layout's currency suffix, if any.
QString amountInWords(const base::Decimal& total, const QString& suffix = QString());

}  // namespace print

#pragma once
#include "base/decimal.h"

#include <QString>

namespace fel {

// A number of the database as the documents write it: with a point and no trailing zeros ("12.5",
// "0", "-3"); a text that is not a number is written as it came.
QString TextoNumero(const QString& valor);
// A computed amount (a sum, a difference): rounded half away from zero to at most `significativos`
// significant digits, then written as above.
QString TextoSignificativo(const base::Decimal& d, int significativos = 15);
// The value of a number column, 0 for anything else.
base::Decimal Sumando(const QString& valor);

}  // namespace fel

#pragma once
#include "base/decimal.h"

#include <QtTest>

namespace base {

// QCOMPARE shows a Decimal by its text.
inline char* toString(const Decimal& d)
{
    return qstrdup(qPrintable(d.texto()));
}

}  // namespace base

namespace testsupport {

// A decimal from its text, for tables of cases: "1234.50".
inline base::Decimal dec(const char* texto)
{
    return base::Decimal::leer(QString::fromLatin1(texto)).value();
}

}  // namespace testsupport

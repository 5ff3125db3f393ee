#pragma once
// The price regions' own data on the test company (tests/fixtures/regiones), arranged by the tests that
// use it so the shared company prices as the other tests know it.
#include "support/testdb.h"

#include <QFile>
#include <stdexcept>

namespace regionestest {

inline void arreglar()
{
    QFile f(QStringLiteral(MV_FIXTURES_DIR "/regiones/562_regiones.sql"));
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("the price regions' fixture is missing");
    for (const QString& sentencia : QString::fromUtf8(f.readAll()).split(QStringLiteral(";\n"), Qt::SkipEmptyParts))
        if (!sentencia.trimmed().isEmpty()) testsupport::sql(sentencia);
}

}  // namespace regionestest

#pragma once
// The approvals' own data on the test company (tests/fixtures/autorizaciones): ventas3's orders of the
// series PV, its customers 00360-00363 and the approvers super2 and super3.
#include "support/testdb.h"

#include <QFile>
#include <stdexcept>

namespace autorizacionestest {

inline void arreglar()
{
    QFile f(QStringLiteral(MV_FIXTURES_DIR "/autorizaciones/360_autorizaciones.sql"));
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("the approvals' fixture is missing");
    // One statement at a time: the owner's calls are prepared statements.
    for (const QString& sentencia : QString::fromUtf8(f.readAll()).split(QStringLiteral(";\n"), Qt::SkipEmptyParts))
        if (!sentencia.trimmed().isEmpty()) testsupport::sql(sentencia);
}

}  // namespace autorizacionestest

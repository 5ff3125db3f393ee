#pragma once
// The FEL letter invoices' company data (tests/fixtures/impresionfel/empresa.sql): series of formats 247,
// 249, 302, 10000 and the range series RQNV, with certified, cancelled and unsigned invoices. Loaded into
// a test program's own database, as its owner, so the template other programs clone stays as they know it.
#include "support/testdb.h"

#include <QFile>
#include <QString>

namespace fixturafel {

inline void cargar()
{
    QFile f(QStringLiteral(MV_FIXTURES_DIR "/impresionfel/empresa.sql"));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture impresionfel/empresa.sql");
    QString sentencia;
    for (const QString& linea : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        if (linea.trimmed().startsWith(QLatin1String("--")))
            continue;
        sentencia += linea + QLatin1Char('\n');
        if (linea.trimmed().endsWith(QLatin1Char(';'))) {
            testsupport::sql(sentencia);
            sentencia.clear();
        }
    }
}

}  // namespace fixturafel

#pragma once
// The printing tests' company data (tests/fixtures/impresion/formas.sql): a series per direct format with
// its invoices, orders with batch certificates and purchase orders. Loaded into a test program's own
// database, as its owner, so the template other programs clone stays as they know it.
#include "support/testdb.h"

#include <QFile>
#include <QString>

namespace fixturasimpresion {

inline void cargar(const QString& archivo = QStringLiteral("formas.sql"))
{
    QFile f(QStringLiteral(MV_FIXTURES_DIR "/impresion/") + archivo);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture impresion/%s", qPrintable(archivo));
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

}  // namespace fixturasimpresion

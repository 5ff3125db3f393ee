#pragma once
// The invoicing tests' company (tests/fixtures/facturacion/pedidos.sql) and the reads they check with.
#include "support/testdb.h"

#include <QFile>
#include <QString>

namespace fixturasfacturacion {

// Runs a fixture file of statements, each ending with ";" at the end of a line, as the owner.
inline void cargar(const QString& archivo)
{
    QFile f(QStringLiteral(MV_FIXTURES_DIR "/") + archivo);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(archivo));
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

// The queue's company on top of the test company, in this test program's own database.
inline void cargarEmpresa()
{
    cargar(QStringLiteral("facturacion/pedidos.sql"));
}

inline QString sql(const QString& s)
{
    return testsupport::sql(s);
}

// The invoice of an order, "S-N", or "" when it has none.
inline QString facturaDe(const QString& serie, int numero)
{
    return sql(QStringLiteral("SELECT coalesce(string_agg(serie || '-' || numero, ',' ORDER BY serie, numero), '') FROM facturas_enc "
                              "WHERE serie_p = '%1' AND numero_p = %2 AND estado = 'V'")
                   .arg(serie)
                   .arg(numero));
}

inline QString estadoPedido(const QString& serie, int numero)
{
    return sql(QStringLiteral("SELECT estado FROM pedidos_enc WHERE serie = '%1' AND numero = %2").arg(serie).arg(numero));
}

inline int cuenta(const QString& desde)
{
    return sql(QStringLiteral("SELECT count(*) FROM ") + desde).toInt();
}

}  // namespace fixturasfacturacion

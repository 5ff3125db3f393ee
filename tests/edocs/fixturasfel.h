#pragma once
// The FEL builder's fixture rows (tests/fixtures/fel/documentos.json): each case as the engine reads it
// from the database, the issuer's columns shared by all.
#include "edocs/fel/documentofel.h"
#include "support/testdb.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace fixturasfel {

inline QJsonObject fixtures()
{
    QFile f(QStringLiteral(MV_FIXTURES_DIR "/fel/documentos.json"));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture documentos.json");
    return QJsonDocument::fromJson(f.readAll()).object();
}

inline fel::Fila fila(const QJsonObject& o, const QJsonObject& base = {})
{
    fel::Fila f;
    for (auto it = base.begin(); it != base.end(); ++it)
        f.poner(it.key(), it->toString());
    for (auto it = o.begin(); it != o.end(); ++it)
        f.poner(it.key(), it->isNull() ? std::nullopt : std::optional<QString>(it->toString()));
    return f;
}

// One fixture case as the engine reads it from the database; a special invoice's first row is its header.
inline fel::DatosDocumento caso(const QString& nombre)
{
    const QJsonObject todo = fixtures();
    const QJsonObject c = todo[QStringLiteral("casos")].toObject()[nombre].toObject();
    if (c.isEmpty())
        qFatal("unknown fixture case %s", qPrintable(nombre));
    fel::DatosDocumento d;
    d.clase = c[QStringLiteral("clase")].toString();
    d.adendas = c[QStringLiteral("adendas")].toBool();
    d.encabezado = fila(c[QStringLiteral("encabezado")].toObject(), todo[QStringLiteral("emisor")].toObject());
    if (d.clase == QLatin1String("FESP"))
        d.items << d.encabezado;
    for (const QJsonValue& i : c[QStringLiteral("items")].toArray())
        d.items << fila(i.toObject());
    for (const QJsonValue& f : c[QStringLiteral("frases")].toArray())
        d.frases << f.toString();
    return d;
}

inline QStringList casos()
{
    return fixtures()[QStringLiteral("casos")].toObject().keys();
}

// Adds the FEL company data (tests/fixtures/fel/empresa.sql) to a test program's own database, as its
// owner: the template other programs clone stays as it was.
inline void cargarEmpresa()
{
    QFile f(QStringLiteral(MV_FIXTURES_DIR "/fel/empresa.sql"));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture fel/empresa.sql");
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

}  // namespace fixturasfel

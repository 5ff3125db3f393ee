#pragma once
// The El Salvador builder's fixture rows (tests/fixtures/fesv/documentos.json): each case as the engine
// reads it from the database, the issuer's columns shared by all.
#include "edocs/sv/documentodte.h"
#include "support/testdb.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace fixturassv {

inline QJsonObject fixtures()
{
    QFile f(QStringLiteral(MV_FIXTURES_DIR "/fesv/documentos.json"));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture fesv/documentos.json");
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

inline sv::DatosDTE caso(const QString& nombre)
{
    const QJsonObject todo = fixtures();
    const QJsonObject c = todo[QStringLiteral("casos")].toObject()[nombre].toObject();
    if (c.isEmpty())
        qFatal("unknown fixture case %s", qPrintable(nombre));
    sv::DatosDTE d;
    d.tipo = c[QStringLiteral("tipo")].toString();
    d.ambiente = QStringLiteral("00");
    d.encabezado = fila(c[QStringLiteral("encabezado")].toObject(), todo[QStringLiteral("emisor")].toObject());
    for (const QJsonValue& i : c[QStringLiteral("items")].toArray())
        d.items << fila(i.toObject());
    return d;
}

inline QStringList casos()
{
    return fixtures()[QStringLiteral("casos")].toObject().keys();
}

// Adds the El Salvador company data (tests/fixtures/fesv/empresa.sql) to the test program's own database
// (freshDatabase first), as its owner: the template other programs clone stays as it was.
inline void cargarEmpresa()
{
    const db::ConnectionInfo base = testsupport::dueno();
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("psql"), {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-h"), base.host, QStringLiteral("-p"),
                                     QString::number(base.port), QStringLiteral("-U"), base.user, QStringLiteral("-d"), base.database,
                                     QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-f"),
                                     QStringLiteral(MV_FIXTURES_DIR "/fesv/empresa.sql")});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        qFatal("cannot load the El Salvador fixture: %s", p.readAll().constData());
}

}  // namespace fixturassv

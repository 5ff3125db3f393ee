#pragma once
// The demo company, loaded by the same loader scripts/db uses into a database of this test program's own,
// with the session's connection strings pointed at it. The acceptance roads run on what a new user sees.
#include "base/globales.h"
#include "db/connection.h"
#include "support/testdb.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <stdexcept>

namespace empresademo {

inline db::ConnectionInfo& actual()
{
    static db::ConnectionInfo info;
    return info;
}

// Runs a snippet with the loader's functions at hand, against the test run's server.
inline void shell(const QString& guion)
{
    const db::ConnectionInfo s = testsupport::dueno();
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("H"), s.host);
    env.insert(QStringLiteral("P"), QString::number(s.port));
    env.insert(QStringLiteral("R"), QStringLiteral(MV_SOURCE_DIR));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("bash"), {QStringLiteral("-c"), QStringLiteral("set -euo pipefail; . \"$R/scripts/lib/pg.sh\"; ") + guion});
    if (!p.waitForFinished(240000)) p.kill();
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw std::runtime_error(("the demo company did not load: " + QString::fromUtf8(p.readAll())).toStdString());
}

// A fresh demo company; call once, in initTestCase. Logs nobody in.
inline db::ConnectionInfo cargar(const QString& sufijo = QString())
{
    testsupport::freshDatabase();
    QString base = QStringLiteral("t_demo_") + QFileInfo(QCoreApplication::applicationFilePath()).fileName().toLower() + sufijo;
    base.replace(QRegularExpression(QStringLiteral("[^a-z0-9_]")), QStringLiteral("_"));
    shell(QStringLiteral("mv_psql_admin \"$H\" \"$P\" postgres -c 'DROP DATABASE IF EXISTS %1 WITH (FORCE)'; "
                         "mv_create_database \"$H\" \"$P\" %1; mv_load_database \"$H\" \"$P\" %1 \"$R\" \"$R/database/demo\"")
              .arg(base));
    db::ConnectionInfo info = testsupport::server();
    info.database = base;
    Sesion::gCadenaConexion = info.toText();
    Sesion::gCadenaConexionSistema = info.withCatalog(QStringLiteral("Sistema_Xop")).toText();
    Sesion::gCadenaConexionImagenes = info.withCatalog(QStringLiteral("MoravelImagenes")).toText();
    db::setSessionKey(QString());
    actual() = info;
    return info;
}

// A file of the demo's folder run on the loaded company, as its header tells a user to (the El Salvador switch).
inline void aplicar(const QString& archivo)
{
    shell(QStringLiteral("mv_psql \"$H\" \"$P\" %1 -q -f \"$R/database/demo/%2\"").arg(actual().database, archivo));
}

// As the owner: for settings the way scripts/run writes them, and for checking what the road stored.
inline QString sql(const QString& statement)
{
    db::ConnectionInfo i = testsupport::dueno();
    i.database = actual().database;
    db::Connection c;
    c.open(i);
    const db::RecordSet rs = c.execute(db::Statement::sql(statement));
    return rs.columnCount() == 0 || rs.eof() ? QString() : rs.field(0).toString();
}

inline void borrar()
{
    db::closeIdleSessions();
    shell(QStringLiteral("mv_psql_admin \"$H\" \"$P\" postgres -c 'DROP DATABASE IF EXISTS %1 WITH (FORCE)'").arg(actual().database));
}

}  // namespace empresademo

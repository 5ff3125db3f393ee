#include "support/testdb.h"

#include "base/sesion.h"
#include "db/connection.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <stdexcept>

namespace testsupport {

namespace {
db::ConnectionInfo current;

QString adminExec(const db::ConnectionInfo& where, const QString& statement)
{
    db::Connection c;
    c.open(where);
    db::RecordSet rs = c.execute(db::Statement::sql(statement));
    QString out;
    if (rs.columnCount() > 0 && !rs.eof()) out = rs.field(0).toString();
    c.close();
    return out;
}
}  // namespace

db::ConnectionInfo server()
{
    const QString dir = qEnvironmentVariable("MV_TESTDB_DIR", QStringLiteral(MV_BINARY_DIR "/testdb"));
    QFile f(dir + QStringLiteral("/info"));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("the test database is not running: run the tests through ctest");
    db::ConnectionInfo info = db::ConnectionInfo::fromText(QString::fromUtf8(f.readAll()).trimmed());
    info.database = QStringLiteral("postgres");
    return info;
}

db::ConnectionInfo freshDatabase(const QString& name)
{
    QString db = name;
    if (db.isEmpty()) db = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    db = QStringLiteral("t_") + db.toLower().replace(QRegularExpression(QStringLiteral("[^a-z0-9_]")), QStringLiteral("_"));
    const db::ConnectionInfo admin = server();
    adminExec(admin, QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(db));
    adminExec(admin, QStringLiteral("CREATE DATABASE %1 TEMPLATE mv_template").arg(db));
    current = admin;
    current.database = db;
    Sesion::gCadenaConexion = current.toText();
    Sesion::gCadenaConexionSistema = current.withCatalog(QStringLiteral("Sistema_Xop")).toText();
    Sesion::gCadenaConexionImagenes = current.withCatalog(QStringLiteral("MoravelImagenes")).toText();
    return current;
}

QString sql(const QString& statement)
{
    return adminExec(current, statement);
}

}  // namespace testsupport

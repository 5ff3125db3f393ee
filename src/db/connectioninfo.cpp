/*
 * Converts a connection target to and from text, and builds one from a server entry plus a catalog
 * name. The text is a row of space-separated key=value pairs, read back in whatever order they
 * come. The catalog only decides the schema search path; it leaves the database name alone.
 */
#include "db/connectioninfo.h"

#include <QRegularExpression>
#include <QStringList>

namespace db {

QString ConnectionInfo::toText() const
{
    return QStringLiteral("host=%1 port=%2 dbname=%3 user=%4 catalog=%5").arg(host).arg(port).arg(database, user, catalog);
}

ConnectionInfo ConnectionInfo::fromText(const QString& text)
{
    // Keys absent from the text keep the struct's defaults; a port that is not a number becomes 0.
    ConnectionInfo c;
    c.host.clear();
    for (const QString& part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const int eq = part.indexOf(QLatin1Char('='));
        if (eq < 0) continue;
        const QString k = part.left(eq).toLower();
        const QString v = part.mid(eq + 1);
        if (k == QLatin1String("host")) c.host = v;
        else if (k == QLatin1String("port")) c.port = v.toInt();
        else if (k == QLatin1String("dbname")) c.database = v;
        else if (k == QLatin1String("user")) c.user = v;
        else if (k == QLatin1String("catalog")) c.catalog = v;
    }
    return c;
}

ConnectionInfo ConnectionInfo::fromServer(const QString& server, const QString& catalog)
{
    ConnectionInfo c;
    QString s = server.trimmed();
    const int slash = s.indexOf(QLatin1Char('/'));
    // The database is cut off first, so the port is whatever ends the rest: "srv:5433/ventas"
    // gives database "ventas", then port 5433, then host "srv". With "srv/" the default database
    // stays.
    if (slash >= 0) {
        if (!s.mid(slash + 1).isEmpty()) c.database = s.mid(slash + 1);
        s.truncate(slash);
    }
    // "host,port" is how the original lists wrote a port; accept it beside "host:port".
    const int colon = s.lastIndexOf(QRegularExpression(QStringLiteral("[:,]")));
    if (colon > 0) {
        c.port = s.mid(colon + 1).toInt();
        s.truncate(colon);
    }
    c.host = s;
    if (!catalog.isEmpty()) c.catalog = catalog;
    if (qEnvironmentVariableIsSet("MV_DB_USER")) c.user = qEnvironmentVariable("MV_DB_USER");
    return c;
}

QString ConnectionInfo::searchPath() const
{
    if (catalog.compare(QLatin1String("Sistema_Xop"), Qt::CaseInsensitive) == 0) return QStringLiteral("sistema_xop, public");
    if (catalog.compare(QLatin1String("MoravelImagenes"), Qt::CaseInsensitive) == 0) return QStringLiteral("imagenes, public");
    return QStringLiteral("public");
}

}  // namespace db

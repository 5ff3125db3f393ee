#pragma once
#include <QString>

namespace db {

// Where a logical connection goes. The text form is what the session keeps as its "connection
// string"; it never holds the password, which the pool takes from the setting when it connects.
struct ConnectionInfo {
    QString host;
    int port = 5432;
    QString database = QStringLiteral("moravel");
    QString user = QStringLiteral("xop");
    // "MoravelOne", "Sistema_Xop" or "MoravelImagenes": one database, three schemas.
    QString catalog = QStringLiteral("MoravelOne");

    bool isEmpty() const { return host.isEmpty(); }
    QString toText() const;
    static ConnectionInfo fromText(const QString& text);
    // A connection row's SERVER as the connection list writes it: host[:port][/database].
    static ConnectionInfo fromServer(const QString& server, const QString& catalog);
    ConnectionInfo withCatalog(const QString& c) const { ConnectionInfo o = *this; o.catalog = c; return o; }
    // The schemas a catalog name puts first on the search path.
    QString searchPath() const;
    bool operator==(const ConnectionInfo&) const = default;
};

// The shared database login's password (gClaveBD); kept here only to connect, never shown.
void setPassword(const QString& password);

// The key of the user's session, issued by the login procedure: kept in memory only and stated on every
// pooled connection (a replaced one too) before its first statement. Empty: no session.
void setSessionKey(const QString& key);
QString sessionKey();
// Another company database (the central installation) keeps sessions of its own: the key it issued is
// stated on connections to that server and database instead, and an empty one states no session there,
// so the main key never leaves its server. clearSessionKeys() forgets them all.
void setSessionKeyFor(const ConnectionInfo& info, const QString& key);
QString sessionKeyFor(const ConnectionInfo& info);
bool hasSessionKeyFor(const ConnectionInfo& info);
void clearSessionKeys();

}  // namespace db

#include "db/connection.h"

#include <libpq-fe.h>

#include <QByteArray>
#include <QMutex>
#include <map>
#include <vector>

namespace db {

namespace {

QString& passwordSlot()
{
    static QString password;
    return password;
}
QMutex passwordMutex;

QString password()
{
    QMutexLocker lock(&passwordMutex);
    return passwordSlot();
}

// What the pool remembers of each physical session, so a logical open sets nothing twice.
struct Session {
    PGconn* conn = nullptr;
    int statementTimeout = 0;
    QString searchPath = QStringLiteral("public");
};

struct Key {
    QString host;
    int port;
    QString database;
    QString user;
    int connectTimeout;
    bool operator<(const Key& o) const
    {
        return std::tie(host, port, database, user, connectTimeout) < std::tie(o.host, o.port, o.database, o.user, o.connectTimeout);
    }
};

// Set when this thread's pool is gone (the thread or the program is ending), so a connection object
// that outlives it, such as a global one, still closes cleanly.
thread_local bool poolGone = false;

class Pool {
public:
    ~Pool()
    {
        poolGone = true;
        for (auto& [k, list] : idle_)
            for (auto& s : list) PQfinish(s.conn);
        // Sessions still in use belong to their connection objects, which finish them on close.
    }

    PGconn* acquire(const ConnectionInfo& info, int timeout)
    {
        const Key key{info.host, info.port, info.database, info.user, timeout};
        Session session;
        auto& list = idle_[key];
        while (!list.empty()) {
            session = list.back();
            list.pop_back();
            if (PQstatus(session.conn) == CONNECTION_OK && PQtransactionStatus(session.conn) == PQTRANS_IDLE) break;
            PQfinish(session.conn);
            session.conn = nullptr;
        }
        if (!session.conn) session = connect(info, timeout);
        configure(session, info, timeout);
        busy_.emplace(session.conn, std::make_pair(key, session));
        return session.conn;
    }

    void release(PGconn* conn) noexcept
    {
        auto it = busy_.find(conn);
        if (it == busy_.end()) return;
        auto [key, session] = it->second;
        busy_.erase(it);
        if (PQstatus(conn) != CONNECTION_OK || PQtransactionStatus(conn) != PQTRANS_IDLE) {
            PQfinish(conn);
            return;
        }
        idle_[key].push_back(session);
    }

    void update(PGconn* conn, int timeout, const QString& path)
    {
        auto it = busy_.find(conn);
        if (it == busy_.end()) return;
        it->second.second.statementTimeout = timeout;
        it->second.second.searchPath = path;
    }

    void closeIdle()
    {
        for (auto& [k, list] : idle_)
            for (auto& s : list) PQfinish(s.conn);
        idle_.clear();
    }

private:
    static Session connect(const ConnectionInfo& info, int timeout)
    {
        const QByteArray host = info.host.toUtf8(), port = QByteArray::number(info.port), db = info.database.toUtf8(),
                         user = info.user.toUtf8(), pass = password().toUtf8(),
                         ct = QByteArray::number(timeout > 0 ? std::max(timeout, 2) : 0);
        const char* keys[] = {"host", "port", "dbname", "user", "password", "connect_timeout", "application_name",
                              "client_encoding", nullptr};
        const char* vals[] = {host.constData(), port.constData(), db.constData(), user.constData(),
                              pass.isEmpty() ? nullptr : pass.constData(), ct.constData(), "moravel-ventas", "UTF8",
                              nullptr};
        PGconn* c = PQconnectdbParams(keys, vals, 0);
        if (PQstatus(c) != CONNECTION_OK) {
            QString msg = QString::fromUtf8(PQerrorMessage(c)).trimmed();
            PQfinish(c);
            if (msg.isEmpty()) msg = QStringLiteral("No se pudo conectar al servidor");
            throw Error(msg);
        }
        return Session{c, 0, QStringLiteral("public")};
    }

    void configure(Session& s, const ConnectionInfo& info, int timeout)
    {
        const QString path = info.searchPath();
        if (s.statementTimeout == timeout && s.searchPath == path) return;
        const QByteArray sql = "SET statement_timeout = " + QByteArray::number(qint64(timeout) * 1000)
                               + "; SET search_path TO " + path.toUtf8();
        PGresult* r = PQexec(s.conn, sql.constData());
        const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
        PQclear(r);
        if (!ok) {
            const QString msg = QString::fromUtf8(PQerrorMessage(s.conn)).trimmed();
            PQfinish(s.conn);
            s.conn = nullptr;
            throw Error(msg);
        }
        s.statementTimeout = timeout;
        s.searchPath = path;
    }

    std::map<Key, std::vector<Session>> idle_;
    std::map<PGconn*, std::pair<Key, Session>> busy_;
};

Pool& pool()
{
    thread_local Pool p;
    return p;
}

}  // namespace

void setPassword(const QString& p)
{
    QMutexLocker lock(&passwordMutex);
    passwordSlot() = p;
}

Cursor cursorFromText(const QString& text)
{
    return text == QLatin1String("S") ? Cursor::Server : Cursor::Client;
}

void Connection::open(const ConnectionInfo& info, Cursor cursor, int timeoutSeconds)
{
    close();
    if (info.isEmpty()) throw Error(QStringLiteral("No se ha indicado el servidor de la conexion"));
    conn_ = pool().acquire(info, std::max(timeoutSeconds, 0));
    info_ = info;
    cursor_ = cursor;
    timeout_ = std::max(timeoutSeconds, 0);
}

void Connection::close() noexcept
{
    if (!conn_) return;
    if (poolGone)
        PQfinish(conn_);
    else
        pool().release(conn_);
    conn_ = nullptr;
}

RecordSet Connection::execute(const Statement& statement)
{
    if (!conn_) throw Error(QStringLiteral("La operacion no se permite si el objeto esta cerrado."));
    const QByteArray sql = statement.sqlText();
    const auto& params = statement.params();
    std::vector<const char*> values(params.size());
    std::vector<int> lengths(params.size()), formats(params.size());
    std::vector<Oid> types(params.size(), 0);
    for (size_t i = 0; i < params.size(); ++i) {
        const Value& v = params[i].value;
        if (v.isNull()) continue;
        values[i] = v.wire().constData();
        lengths[i] = int(v.wire().size());
        if (v.kind() == Value::Kind::Bytes) {
            formats[i] = 1;
            types[i] = 17;
        }
    }
    PGresult* r = PQexecParams(conn_, sql.constData(), int(params.size()), types.data(), values.data(),
                               lengths.data(), formats.data(), 0);
    const ExecStatusType st = PQresultStatus(r);
    if (st != PGRES_TUPLES_OK && st != PGRES_COMMAND_OK) {
        const char* primary = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
        QString msg = QString::fromUtf8(primary ? primary : PQerrorMessage(conn_)).trimmed();
        PQclear(r);
        if (msg.isEmpty()) msg = QStringLiteral("Error de comunicacion con el servidor");
        throw Error(msg);
    }
    return RecordSet(r, cursor_ == Cursor::Server);
}

void closeIdleSessions()
{
    pool().closeIdle();
}

}  // namespace db

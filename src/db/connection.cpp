#include "db/connection.h"

#include "base/medicion.h"

#include <libpq-fe.h>

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <map>
#include <memory>
#include <poll.h>
#include <tuple>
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

QString& sessionKeySlot()
{
    static QString key;
    return key;
}

// Keys of other databases, by server, port and database.
using DatabaseKey = std::tuple<QString, int, QString>;
std::map<DatabaseKey, QString>& otherKeys()
{
    static std::map<DatabaseKey, QString> keys;
    return keys;
}
DatabaseKey databaseKey(const QString& host, int port, const QString& database)
{
    return {host, port, database};
}

std::atomic<int> connectSeconds{15};

// Prepared statements kept per session; the least recently used goes when a new one needs room.
constexpr int kPreparedPerSession = 256;

const QString kNoConecta = QStringLiteral("No se pudo conectar con el servidor de base de datos");
const QString kPerdida = QStringLiteral(
    "Se perdio la conexion con el servidor de base de datos; revise si la operacion se realizo antes de repetirla");
const QString kTiempo = QStringLiteral("La operacion excedio el tiempo de espera del servidor de base de datos");
const QString kServidor = QStringLiteral("El servidor de base de datos no pudo completar la operacion");

// libpq writes its messages over several indented lines; the box shows them as one trimmed line.
QString oneLine(const char* text)
{
    QStringList parts;
    for (const QString& line : QString::fromUtf8(text ? text : "").split(QLatin1Char('\n'))) {
        const QString t = line.simplified();
        if (!t.isEmpty()) parts << t;
    }
    return parts.join(QLatin1Char(' '));
}

bool sqlStateIs(const PGresult* r, const char* state)
{
    const char* s = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
    return s && std::strcmp(s, state) == 0;
}

}  // namespace

// One physical session of the pool, with what it has been told and what it has prepared.
struct PooledSession {
    struct Key {
        QString host;
        int port;
        QString database;
        QString user;
        bool operator<(const Key& o) const
        {
            return std::tie(host, port, database, user) < std::tie(o.host, o.port, o.database, o.user);
        }
    };
    struct Prepared {
        QByteArray name;
        quint64 lastUse = 0;
    };

    Key key;
    PGconn* conn = nullptr;
    // -1 and a null path: nothing stated yet (a fresh session).
    int statementTimeout = -1;
    QString searchPath;
    QString sessionKey;   // the user's session key as last stated on it
    // The server said it is closing this session (a FATAL notice while idle).
    bool doomed = false;
    QHash<QByteArray, Prepared> prepared;
    quint64 uses = 0;
    quint64 names = 0;

    ~PooledSession()
    {
        if (conn) PQfinish(conn);
    }

    static void onNotice(void* self, const PGresult* r)
    {
        const char* severity = PQresultErrorField(r, PG_DIAG_SEVERITY_NONLOCALIZED);
        if (severity && (std::strcmp(severity, "FATAL") == 0 || std::strcmp(severity, "PANIC") == 0))
            static_cast<PooledSession*>(self)->doomed = true;
    }

    // An idle session is sound when nothing is waiting on its socket. Anything that came while it
    // was idle is the server's goodbye or a stray notice: read it and look again.
    bool alive()
    {
        for (int round = 0; round < 4; ++round) {
            if (doomed || PQstatus(conn) != CONNECTION_OK || PQtransactionStatus(conn) != PQTRANS_IDLE) return false;
            pollfd p{PQsocket(conn), POLLIN, 0};
            const int n = ::poll(&p, 1, 0);
            if (n == 0) return true;
            if (n < 0 || (p.revents & (POLLERR | POLLHUP | POLLNVAL))) return false;
            if (!PQconsumeInput(conn)) return false;
            PQisBusy(conn);  // parses what was read, so a FATAL notice reaches onNotice
            while (PGnotify* m = PQnotifies(conn)) PQfreemem(m);
        }
        return false;
    }

    void deallocate(const QByteArray& name)
    {
        PQclear(PQexec(conn, QByteArray("DEALLOCATE " + name).constData()));
    }

    void remember(const QByteArray& shape, const QByteArray& name)
    {
        if (prepared.size() >= kPreparedPerSession) {
            auto oldest = std::min_element(prepared.begin(), prepared.end(),
                                           [](const Prepared& a, const Prepared& b) { return a.lastUse < b.lastUse; });
            deallocate(oldest->name);
            prepared.erase(oldest);
        }
        prepared.insert(shape, Prepared{name, 0});
    }

    // A prepared statement the server no longer has, or one whose procedure was replaced by one with
    // other result columns: the statement did not run, so preparing it again is safe.
    bool stale(const PGresult* r) const
    {
        if (PQtransactionStatus(conn) != PQTRANS_IDLE) return false;
        if (sqlStateIs(r, "26000")) return true;
        const char* msg = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
        return sqlStateIs(r, "0A000") && msg && std::strstr(msg, "cached plan must not change result type");
    }

    // Prepares the statement's shape the first time this session sees it, then runs it prepared.
    PGresult* run(const QByteArray& sql, int n, const Oid* types, const char* const* values, const int* lengths,
                  const int* formats)
    {
        QByteArray shape = sql;
        for (int i = 0; i < n; ++i)
            if (types[i]) {
                shape += '\0';
                shape += QByteArray::number(i) + ':' + QByteArray::number(types[i]);
            }
        for (int attempt = 0;; ++attempt) {
            auto it = prepared.find(shape);
            if (it == prepared.end()) {
                const QByteArray name = "mv_" + QByteArray::number(++names);
                PGresult* p = PQprepare(conn, name.constData(), sql.constData(), n, n ? types : nullptr);
                if (PQresultStatus(p) != PGRES_COMMAND_OK) return p;
                PQclear(p);
                remember(shape, name);
                it = prepared.find(shape);
            }
            it->lastUse = ++uses;
            PGresult* r = PQexecPrepared(conn, it->name.constData(), n, values, lengths, formats, 0);
            if (attempt > 0 || !stale(r)) return r;
            const bool exists = !sqlStateIs(r, "26000");
            PQclear(r);
            if (exists) deallocate(it->name);
            prepared.erase(it);
        }
    }
};

QString keyForSession(const PooledSession::Key& k);

namespace {

// Set when this thread's pool is gone (the thread or the program is ending), so a connection object
// that outlives it, such as a global one, still closes cleanly.
thread_local bool poolGone = false;

[[noreturn]] void failOn(PGconn* conn, PGresult* r)
{
    const char* state = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
    const char* primary = r ? PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    const QString code = QString::fromLatin1(state ? state : "");
    QString detail = oneLine(primary ? primary : PQerrorMessage(conn));
    PQclear(r);
    // Class 08 and the shutdown codes: the session ended under the statement.
    if (PQstatus(conn) != CONNECTION_OK || code.startsWith(QLatin1String("08")) || code.startsWith(QLatin1String("57P")))
        throw Error(Error::Kind::Lost, kPerdida, detail, code);
    if (code == QLatin1String("57014")) throw Error(Error::Kind::Timeout, kTiempo, detail, code);
    // A procedure's own refusal is already in the user's words.
    if (code == QLatin1String("P0001")) throw Error(Error::Kind::Refusal, detail, QString(), code);
    throw Error(Error::Kind::Server, kServidor, detail, code);
}

class Pool {
public:
    ~Pool() { poolGone = true; }
    // Sessions still in use belong to their connection objects, which finish them on close.

    PooledSession* acquire(const ConnectionInfo& info, int timeout)
    {
        const PooledSession::Key key{info.host, info.port, info.database, info.user};
        std::unique_ptr<PooledSession> s = takeIdle(key);
        const bool reused = bool(s);
        if (!s) s = connect(key, timeout);
        try {
            setUp(*s, info, timeout);
        } catch (const Error&) {
            // A reused session that broke this very moment: nothing of the caller's was sent yet.
            if (!reused || PQstatus(s->conn) == CONNECTION_OK) throw;
            s = connect(key, timeout);
            setUp(*s, info, timeout);
        }
        return s.release();
    }

    void release(PooledSession* session) noexcept
    {
        std::unique_ptr<PooledSession> s(session);
        if (s->doomed || PQstatus(s->conn) != CONNECTION_OK || PQtransactionStatus(s->conn) != PQTRANS_IDLE) return;
        idle_[s->key].push_back(std::move(s));
    }

    void closeIdle() { idle_.clear(); }

private:
    // The most recently used sound session; dead ones found on the way are dropped.
    std::unique_ptr<PooledSession> takeIdle(const PooledSession::Key& key)
    {
        auto& list = idle_[key];
        while (!list.empty()) {
            std::unique_ptr<PooledSession> s = std::move(list.back());
            list.pop_back();
            if (s->alive()) return s;
        }
        return nullptr;
    }

    static std::unique_ptr<PooledSession> connect(const PooledSession::Key& key, int timeout)
    {
        auto s = std::make_unique<PooledSession>();
        s->key = key;
        const int limit = timeout > 0 ? std::max(timeout, 2) : connectTimeout();
        const QByteArray host = key.host.toUtf8(), port = QByteArray::number(key.port), db = key.database.toUtf8(),
                         user = key.user.toUtf8(), pass = password().toUtf8(), ct = QByteArray::number(limit);
        // Keepalives let the system notice a server that vanished without a word (a cut cable, a
        // crashed machine), so an idle session is dropped rather than trusted.
        const char* keys[] = {"host", "port", "dbname", "user", "password", "connect_timeout", "application_name",
                              "client_encoding", "keepalives", "keepalives_idle", "keepalives_interval",
                              "keepalives_count", nullptr};
        const char* vals[] = {host.constData(), port.constData(), db.constData(), user.constData(),
                              pass.isEmpty() ? nullptr : pass.constData(), ct.constData(), "moravel-ventas", "UTF8",
                              "1", "30", "10", "3", nullptr};
        s->conn = PQconnectdbParams(keys, vals, 0);
        if (!s->conn) throw Error(Error::Kind::Connect, kNoConecta, QStringLiteral("sin memoria para la conexion"));
        if (PQstatus(s->conn) != CONNECTION_OK) throw Error(Error::Kind::Connect, kNoConecta, oneLine(PQerrorMessage(s->conn)));
        PQsetNoticeReceiver(s->conn, &PooledSession::onNotice, s.get());
        return s;
    }

    // Every session handed out passes here. A fresh one (the first, or the replacement of a dead
    // one) has stated nothing and prepared nothing; a reused one states only what changed.
    static void setUp(PooledSession& s, const ConnectionInfo& info, int timeout)
    {
        stateSessionKey(s);
        const QString path = info.searchPath();
        if (s.statementTimeout == timeout && s.searchPath == path) return;
        const QByteArray sql = "SET statement_timeout = " + QByteArray::number(qint64(timeout) * 1000)
                               + "; SET search_path TO " + path.toUtf8();
        PGresult* r = PQexec(s.conn, sql.constData());
        if (PQresultStatus(r) != PGRES_COMMAND_OK) failOn(s.conn, r);
        PQclear(r);
        s.statementTimeout = timeout;
        s.searchPath = path;
    }

    // The procedures read the user's session key from moravel.sesion; a new or replaced physical session
    // gets it here, before its first statement, and again whenever the key changed (login, exit). Bound,
    // so the key never appears in a statement's text.
    static void stateSessionKey(PooledSession& s)
    {
        const QString key = keyForSession(s.key);
        if (s.sessionKey == key) return;
        const QByteArray bytes = key.toUtf8();
        const char* values[] = {bytes.constData()};
        PGresult* r = PQexecParams(s.conn, "SELECT set_config('moravel.sesion', $1, false)", 1, nullptr, values, nullptr,
                                   nullptr, 0);
        if (PQresultStatus(r) != PGRES_TUPLES_OK) failOn(s.conn, r);
        PQclear(r);
        s.sessionKey = key;
    }

    std::map<PooledSession::Key, std::vector<std::unique_ptr<PooledSession>>> idle_;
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

// The key a pooled session states: its database's own, else the main one.
QString keyForSession(const PooledSession::Key& k)
{
    QMutexLocker lock(&passwordMutex);
    const auto it = otherKeys().find(databaseKey(k.host, k.port, k.database));
    return it != otherKeys().end() ? it->second : sessionKeySlot();
}

void setSessionKeyFor(const ConnectionInfo& info, const QString& key)
{
    QMutexLocker lock(&passwordMutex);
    otherKeys()[databaseKey(info.host, info.port, info.database)] = key;
}

QString sessionKeyFor(const ConnectionInfo& info)
{
    QMutexLocker lock(&passwordMutex);
    const auto it = otherKeys().find(databaseKey(info.host, info.port, info.database));
    return it != otherKeys().end() ? it->second : QString();
}

bool hasSessionKeyFor(const ConnectionInfo& info)
{
    QMutexLocker lock(&passwordMutex);
    return otherKeys().count(databaseKey(info.host, info.port, info.database)) > 0;
}

void clearSessionKeys()
{
    QMutexLocker lock(&passwordMutex);
    otherKeys().clear();
}

void setSessionKey(const QString& key)
{
    QMutexLocker lock(&passwordMutex);
    sessionKeySlot() = key;
}

QString sessionKey()
{
    QMutexLocker lock(&passwordMutex);
    return sessionKeySlot();
}

void setConnectTimeout(int seconds)
{
    connectSeconds = std::max(seconds, 0);
}

int connectTimeout()
{
    return connectSeconds;
}

Cursor cursorFromText(const QString& text)
{
    return text == QLatin1String("S") ? Cursor::Server : Cursor::Client;
}

void Connection::open(const ConnectionInfo& info, Cursor cursor, int timeoutSeconds)
{
    close();
    if (info.isEmpty()) throw Error(Error::Kind::Connect, kNoConecta, QStringLiteral("No se ha indicado el servidor de la conexion"));
    {
        const medicion::Tramo tramo(medicion::Fuente::BaseDatos);
        session_ = pool().acquire(info, std::max(timeoutSeconds, 0));
    }
    info_ = info;
    cursor_ = cursor;
    timeout_ = std::max(timeoutSeconds, 0);
}

void Connection::close() noexcept
{
    if (!session_) return;
    if (poolGone)
        delete session_;
    else
        pool().release(session_);
    session_ = nullptr;
}

RecordSet Connection::execute(const Statement& statement)
{
    if (!session_) throw Error(QStringLiteral("La operacion no se permite si el objeto esta cerrado."));
    const medicion::Tramo tramo(medicion::Fuente::BaseDatos);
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
    PGresult* r = session_->run(sql, int(params.size()), types.data(), values.data(), lengths.data(), formats.data());
    const ExecStatusType st = PQresultStatus(r);
    if (st != PGRES_TUPLES_OK && st != PGRES_COMMAND_OK) failOn(session_->conn, r);
    return RecordSet(r, cursor_ == Cursor::Server);
}

void closeIdleSessions()
{
    pool().closeIdle();
}

}  // namespace db

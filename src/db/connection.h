#pragma once
#include "db/connectioninfo.h"
#include "db/recordset.h"
#include "db/statement.h"

#include <QString>

namespace db {

enum class Cursor { Client, Server };

// "S" (capital only) asks for a server-side, forward-only result; anything else is client-side.
Cursor cursorFromText(const QString& text);

struct PooledSession;

// A logical connection: opened for one statement or a short group of them and closed at once.
// Underneath, the physical session comes from a per-thread pool, so open and close cost nothing.
// Each session prepares a statement shape the first time it runs it and reuses it after.
class Connection {
public:
    Connection() = default;
    ~Connection() { close(); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opening an open connection first closes it (the slot's object is replaced). Throws db::Error.
    void open(const ConnectionInfo& info, Cursor cursor = Cursor::Client, int timeoutSeconds = 0);
    // Never fails, whatever the state.
    void close() noexcept;
    bool isOpen() const { return session_ != nullptr; }
    Cursor cursor() const { return cursor_; }
    int timeout() const { return timeout_; }
    const ConnectionInfo& info() const { return info_; }

    // Runs one statement; a server refusal or a lost connection throws db::Error. A statement whose
    // answer was lost is never sent again on its own: the caller is told.
    RecordSet execute(const Statement& statement);

private:
    PooledSession* session_ = nullptr;
    ConnectionInfo info_;
    Cursor cursor_ = Cursor::Client;
    int timeout_ = 0;
};

// Closes every idle pooled session of this thread (tests that drop their database call it).
void closeIdleSessions();

// Seconds a new session may take to connect when the caller states no time-out (0 = no limit);
// a setting, 15 by default.
void setConnectTimeout(int seconds);
int connectTimeout();

}  // namespace db

#pragma once
#include "db/connectioninfo.h"

#include <QString>

namespace testsupport {

// The test run's server, as the workstations' login reaches it (its password comes from PGPASSFILE).
db::ConnectionInfo server();

// A database of its own for this test program, cloned from the loaded template, the session's
// connection strings (main, system, images) pointed at it, and "admin" logged in (entrar). Call it
// once, in initTestCase.
db::ConnectionInfo freshDatabase(const QString& name = QString());

// Logs a user in the way the program does, through the login procedure: its session key goes to every
// connection after, and gIdUsuario and gUsuario are set. The test company's passwords are the user ids,
// but ventas1's, which is "clave1" (the default for that user). Throws when the login is refused.
void entrar(const QString& usuario, const QString& clave = QString());
// Forgets the session key, as the program's exit does: the calls after it have no session.
void salir();

// The owner of the company's objects, for a test that arranges its case or checks the tables
// themselves. The program under test never goes this way: it connects as the login.
db::ConnectionInfo dueno();
// Ends every other session of the program's database, as a server restart does, and waits until they
// are gone. The server's administrator does it, so the login's sessions and the owner's go alike.
void terminarSesiones();

// Runs SQL on the program's database as the owner. Fails the test (throws) on error; answers the first
// column of the first row, or "".
QString sql(const QString& statement);

// A second database of this test program (another installation, the central one), cloned from the same
// template as "<program>_<sufijo>". The session's connection strings stay on the first; nobody is logged
// in there.
db::ConnectionInfo otraBase(const QString& sufijo);
// Runs SQL on that database as the owner, as sql() does on the program's own.
QString sqlEn(const db::ConnectionInfo& base, const QString& statement);

}  // namespace testsupport

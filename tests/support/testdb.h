#pragma once
#include "db/connectioninfo.h"

#include <QString>

namespace testsupport {

// The test run's server, as the fixture wrote it.
db::ConnectionInfo server();

// A database of its own for this test program, cloned from the loaded template, and the session's
// connection strings (main, system, images) pointed at it. Call it once, in initTestCase.
db::ConnectionInfo freshDatabase(const QString& name = QString());

// Runs SQL on the program's database as the fixture owner, for setting up or checking a case.
// Fails the test (throws) on error; answers the first column of the first row, or "".
QString sql(const QString& statement);

}  // namespace testsupport

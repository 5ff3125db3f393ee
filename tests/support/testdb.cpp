/*
 * Clones databases for a test program from mv_template and runs statements on them. Connection
 * texts come from files in the test directory, and admin() also fills ownerRole, which exec()
 * needs for SET ROLE. freshDatabase() sets current and the session's connection strings before it
 * logs in. dueno(), sql() and terminarSesiones() work on the database named in current, so they
 * come after it, while otraBase() and sqlEn() leave current alone.
 */
#include "support/testdb.h"

#include "base/globales.h"
#include "db/connection.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <exception>
#include <stdexcept>
#include <thread>

namespace testsupport {

namespace {
db::ConnectionInfo current;
// Empty until admin() has run, so an admin connection is built before this goes into a statement.
QString ownerRole;

QString leer(const QString& archivo)
{
    const QString dir = qEnvironmentVariable("MV_TESTDB_DIR", QStringLiteral(MV_BINARY_DIR "/testdb"));
    QFile f(dir + QLatin1Char('/') + archivo);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("the test database is not running: run the tests through ctest");
    return QString::fromUtf8(f.readAll()).trimmed();
}

db::ConnectionInfo admin()
{
    const QString texto = leer(QStringLiteral("admin"));
    db::ConnectionInfo info = db::ConnectionInfo::fromText(texto);
    // The role runs up to the next blank: "owner=abc port=1" captures "abc".
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("\\bowner=(\\S+)")).match(texto);
    ownerRole = m.captured(1);
    return info;
}

QString exec(const db::ConnectionInfo& where, const QString& statement, bool asOwner)
{
    db::Connection c;
    c.open(where);
    // SET ROLE lasts for the session, so it goes over the same connection as the statement and
    // ahead of it. What the statement creates then belongs to the owner.
    if (asOwner) c.execute(db::Statement::sql(QStringLiteral("SET ROLE %1").arg(ownerRole)));
    db::RecordSet rs = c.execute(db::Statement::sql(statement));
    QString out;
    // A statement without columns or rows gives an empty text.
    if (rs.columnCount() > 0 && !rs.eof()) out = rs.field(0).toString();
    c.close();
    return out;
}
}  // namespace

db::ConnectionInfo server()
{
    db::ConnectionInfo info = db::ConnectionInfo::fromText(leer(QStringLiteral("info")));
    // Only a starting point: both cloning functions replace it with the name of their clone.
    info.database = QStringLiteral("postgres");
    return info;
}

db::ConnectionInfo freshDatabase(const QString& name)
{
    QString db = name;
    if (db.isEmpty()) db = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    // Lower case comes first, because the pattern would turn capitals into underscores:
    // "Tst-Ventas 2" becomes "t_tst_ventas_2". The name also goes unquoted into the SQL, where
    // PostgreSQL folds it to lower case.
    db = QStringLiteral("t_") + db.toLower().replace(QRegularExpression(QStringLiteral("[^a-z0-9_]")), QStringLiteral("_"));
    const db::ConnectionInfo a = admin();
    // FORCE ends sessions still connected to the old clone, which would make the drop fail. Drop
    // and create are sent separately, since PostgreSQL runs neither inside a transaction block.
    exec(a, QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(db), false);
    exec(a, QStringLiteral("CREATE DATABASE %1 TEMPLATE mv_template OWNER %2").arg(db, ownerRole), false);
    current = server();
    current.database = db;
    Sesion::gCadenaConexion = current.toText();
    Sesion::gCadenaConexionSistema = current.withCatalog(QStringLiteral("Sistema_Xop")).toText();
    Sesion::gCadenaConexionImagenes = current.withCatalog(QStringLiteral("MoravelImagenes")).toText();
    // A key from an earlier login must not go along with the login that follows.
    db::setSessionKey(QString());
    entrar(QStringLiteral("admin"));
    return current;
}

void entrar(const QString& usuario, const QString& clave)
{
    // Only a null clave selects the default. An empty text that is not null is sent as it is, so a
    // blank password can be tried.
    const QString c = !clave.isNull() ? clave : usuario == QLatin1String("ventas1") ? QStringLiteral("clave1") : usuario;
    db::Connection conexion;
    conexion.open(db::ConnectionInfo::fromText(Sesion::gCadenaConexion));
    const db::RecordSet rs = conexion.execute(db::Statement::opcion(QStringLiteral("xopGetUsuarios"), QStringLiteral("03"))
                                                  .text(QStringLiteral("IdUsuario"), usuario)
                                                  .text(QStringLiteral("Contrasena"), c)
                                                  .text(QStringLiteral("Modulo"), QStringLiteral("KQ")));
    // An answer without rows counts as a refusal too. The key and the user are set after this
    // check, so a refused login leaves them as they were.
    if (rs.eof() || !rs.text(QStringLiteral("Error")).isEmpty())
        throw std::runtime_error(("the login of " + usuario + " was refused: " + (rs.eof() ? QString() : rs.text(QStringLiteral("Error"))))
                                     .toStdString());
    db::setSessionKey(rs.text(QStringLiteral("Sesion")));
    Sesion::gIdUsuario = usuario;
    Sesion::gUsuario = rs.text(QStringLiteral("Usuario"));
}

void salir()
{
    // The user's id and name and the connection strings stay; only the key goes.
    db::setSessionKey(QString());
}

db::ConnectionInfo dueno()
{
    // This is still the administrator's login, pointed at the program's database; the change to
    // the owner happens in exec() when asOwner is true.
    db::ConnectionInfo info = admin();
    info.database = current.database;
    return info;
}

QString sql(const QString& statement)
{
    return exec(dueno(), statement, true);
}

db::ConnectionInfo otraBase(const QString& sufijo)
{
    // The suffix keeps this name apart from the default one of freshDatabase(): program "tst_x"
    // with "central" gives "t_tst_x_central".
    const QString db = QStringLiteral("t_")
                       + (QFileInfo(QCoreApplication::applicationFilePath()).fileName() + QLatin1Char('_') + sufijo)
                             .toLower()
                             .replace(QRegularExpression(QStringLiteral("[^a-z0-9_]")), QStringLiteral("_"));
    const db::ConnectionInfo a = admin();
    exec(a, QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(db), false);
    exec(a, QStringLiteral("CREATE DATABASE %1 TEMPLATE mv_template OWNER %2").arg(db, ownerRole), false);
    db::ConnectionInfo otra = server();
    otra.database = db;
    return otra;
}

QString sqlEn(const db::ConnectionInfo& base, const QString& statement)
{
    db::ConnectionInfo info = admin();
    info.database = base.database;
    return exec(info, statement, true);
}

void terminarSesiones()
{
    // On a thread of its own, so no pool of the caller's holds the session that asks.
    const db::ConnectionInfo donde = dueno();
    std::exception_ptr fallo;
    std::thread([&] {
        try {
            // The count makes the server call the function for each row, waiting up to 10,000 ms
            // per session. Its own pid is left out, or the query would end itself.
            exec(donde,
                 QStringLiteral("SELECT count(pg_terminate_backend(pid, 10000)) FROM pg_stat_activity "
                                "WHERE datname = current_database() AND pid <> pg_backend_pid()"),
                 false);
        } catch (...) {
            // An exception that left the thread's function would end the whole program, so it is
            // carried across and thrown again after the join.
            fallo = std::current_exception();
        }
    }).join();
    if (fallo) std::rethrow_exception(fallo);
}

}  // namespace testsupport

#pragma once
// What the benchmarks that run the program on a clone of the demo share: the private server's
// administrator, the login's password, the simulators and an answer to every message box.
#include "base/sesion.h"
#include "db/connection.h"
#include "ui/messages.h"

#include <libpq-fe.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <stdexcept>

namespace banco {

inline const QString kRaiz = QStringLiteral(MV_SOURCE_DIR);

inline QString leer(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString();
}

inline QByteArray claveLogin()
{
    if (qEnvironmentVariableIsSet("MV_DB_PASSWORD")) return qgetenv("MV_DB_PASSWORD");
    for (const QString& linea : leer(kRaiz + QStringLiteral("/var/config/db.conf")).split(QLatin1Char('\n')))
        if (linea.startsWith(QLatin1String("password="))) return linea.mid(9).trimmed().toUtf8();
    return {};
}

// The server's administrator on the private socket (peer authentication), for one database.
class Administrador {
public:
    explicit Administrador(const QString& base)
    {
        const QByteArray host = (kRaiz + QStringLiteral("/var/run")).toUtf8(), puerto = leer(kRaiz + QStringLiteral("/var/pg.port")).toUtf8(),
                         nombre = base.toUtf8();
        const char* claves[] = {"host", "port", "dbname", "user", nullptr};
        const char* valores[] = {host.constData(), puerto.constData(), nombre.constData(), "postgres", nullptr};
        c_ = PQconnectdbParams(claves, valores, 0);
        if (PQstatus(c_) != CONNECTION_OK) throw std::runtime_error(std::string("no server: ") + PQerrorMessage(c_));
        // "does not exist, skipping" and the like are not news here.
        PQsetNoticeProcessor(c_, [](void*, const char*) {}, nullptr);
    }
    ~Administrador() { PQfinish(c_); }
    QString ejecutar(const QString& sql)
    {
        PGresult* r = PQexec(c_, sql.toUtf8().constData());
        const ExecStatusType st = PQresultStatus(r);
        if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) {
            const std::string e = PQresultErrorMessage(r);
            PQclear(r);
            throw std::runtime_error(e);
        }
        QString v;
        if (PQntuples(r) > 0 && PQnfields(r) > 0) v = QString::fromUtf8(PQgetvalue(r, 0, 0));
        PQclear(r);
        return v;
    }

private:
    PGconn* c_ = nullptr;
};

// Any box would wait for a click offscreen: answered with its first button and counted.
class Avisos : public ui::MessageService {
public:
    int cuenta = 0;
    ui::Answer box(const QString& title, const QString& text, ui::Icon, ui::Buttons buttons) override
    {
        if (++cuenta <= 5) std::fprintf(stderr, "message [%s]: %s\n", qPrintable(title), qPrintable(text));
        return buttons == ui::Buttons::YesNo || buttons == ui::Buttons::YesNoCancel ? ui::Answer::Yes : ui::Answer::Ok;
    }
    std::optional<QString> input(const QString&, const QString&, const QString&) override { return std::nullopt; }
};

// A simulator of tools/ (felsim.sh starts any of them) on a free loopback port, for the whole program.
class Simulador {
public:
    explicit Simulador(const QString& programa)
    {
        if (QProcess::execute(QStringLiteral("bash"), {kRaiz + QStringLiteral("/tools/felsim/felsim.sh"), QStringLiteral("start"),
                                                        dir_.path(), programa})
            != 0)
            throw std::runtime_error(("the simulator " + programa + " did not start").toStdString());
        base_ = QStringLiteral("http://127.0.0.1:%1").arg(leer(dir_.filePath(QStringLiteral("puerto"))));
    }
    ~Simulador() { QProcess::execute(QStringLiteral("bash"), {kRaiz + QStringLiteral("/tools/felsim/felsim.sh"), QStringLiteral("stop"), dir_.path()}); }
    const QString& base() const { return base_; }

private:
    QTemporaryDir dir_;
    QString base_;
};

// The program's connection strings pointed at one database of the private server, as the log-in sets them.
inline db::ConnectionInfo conectar(const QString& base)
{
    db::ConnectionInfo info;
    info.host = QStringLiteral("127.0.0.1");
    info.port = leer(kRaiz + QStringLiteral("/var/pg.port")).toInt();
    info.database = base;
    db::setPassword(QString::fromUtf8(claveLogin()));
    Sesion::gCadenaConexion = info.toText();
    Sesion::gCadenaConexionSistema = info.withCatalog(QStringLiteral("Sistema_Xop")).toText();
    Sesion::gCadenaConexionImagenes = info.withCatalog(QStringLiteral("MoravelImagenes")).toText();
    return info;
}

// A user's log-in through the login procedure, as the program's: its session key, or "" (said on stderr).
inline QString llave(const QString& usuario, const QString& clave)
{
    db::Connection c;
    c.open(db::ConnectionInfo::fromText(Sesion::gCadenaConexion));
    const db::RecordSet rs = c.execute(db::Statement::opcion(QStringLiteral("xopGetUsuarios"), QStringLiteral("03"))
                                           .text(QStringLiteral("IdUsuario"), usuario)
                                           .text(QStringLiteral("Contrasena"), clave));
    if (rs.eof() || !rs.text(QStringLiteral("Error")).isEmpty()) {
        std::fprintf(stderr, "login of %s refused: %s\n", qPrintable(usuario), rs.eof() ? "" : qPrintable(rs.text(QStringLiteral("Error"))));
        return {};
    }
    return rs.text(QStringLiteral("Sesion"));
}

}  // namespace banco

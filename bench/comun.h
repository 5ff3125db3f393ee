#pragma once
// What the benchmarks share: the private server's administrator, the login's password and a session,
// the simulators, an answer to every message box, and plain libpq beside the call object to read the
// database time and the plans of a statement.
#include "base/globales.h"
#include "db/connection.h"
#include "ui/messages.h"

#include <libpq-fe.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <vector>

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

// The answer of a statement the server ran; a refusal throws with the server's text.
inline PGresult* exigir(PGresult* r)
{
    const ExecStatusType st = PQresultStatus(r);
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) {
        const std::string e = PQresultErrorMessage(r);
        PQclear(r);
        throw std::runtime_error(e);
    }
    return r;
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
        PGresult* r = exigir(PQexec(c_, sql.toUtf8().constData()));
        QString v;
        if (PQntuples(r) > 0 && PQnfields(r) > 0) v = QString::fromUtf8(PQgetvalue(r, 0, 0));
        PQclear(r);
        return v;
    }

private:
    PGconn* c_ = nullptr;
};

// MV_DB_NAME (moravel) cloned into `base` by the server's administrator, in place of an earlier clone.
inline void clonarDemo(const QString& base)
{
    Administrador a(QStringLiteral("postgres"));
    a.ejecutar(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(base));
    a.ejecutar(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2 OWNER mv_owner").arg(base, qEnvironmentVariable("MV_DB_NAME", QStringLiteral("moravel"))));
}

// The clone dropped, once the program's pooled sessions on it are closed.
inline void borrarClon(const QString& base)
{
    db::closeIdleSessions();
    Administrador a(QStringLiteral("postgres"));
    a.ejecutar(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(base));
}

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

// A user's log-in through the login procedure on an open connection, as the program's: its session key,
// or "" (said on stderr).
inline QString llave(db::Connection& c, const QString& usuario, const QString& clave)
{
    const db::RecordSet rs = c.execute(db::Statement::opcion(QStringLiteral("xopGetUsuarios"), QStringLiteral("03"))
                                           .text(QStringLiteral("IdUsuario"), usuario)
                                           .text(QStringLiteral("Contrasena"), clave));
    if (rs.eof() || !rs.text(QStringLiteral("Error")).isEmpty()) {
        std::fprintf(stderr, "login of %s refused: %s\n", qPrintable(usuario), rs.eof() ? "" : qPrintable(rs.text(QStringLiteral("Error"))));
        return {};
    }
    return rs.text(QStringLiteral("Sesion"));
}

// The same on the program's own connection string.
inline QString llave(const QString& usuario, const QString& clave)
{
    db::Connection c;
    c.open(db::ConnectionInfo::fromText(Sesion::gCadenaConexion));
    return llave(c, usuario, clave);
}

// MV_DEMO_USER (admin, password MV_DEMO_PASSWORD or admin) logged in on an open connection: every
// pooled session then states the key.
inline bool entrarDemo(db::Connection& c)
{
    const QString k = llave(c, qEnvironmentVariable("MV_DEMO_USER", QStringLiteral("admin")),
                            qEnvironmentVariable("MV_DEMO_PASSWORD", QStringLiteral("admin")));
    if (k.isEmpty()) return false;
    db::setSessionKey(k);
    return true;
}

// The same on a connection of its own; a refusal of the server is said on stderr.
inline bool entrarDemo(const db::ConnectionInfo& info)
{
    try {
        db::Connection c;
        c.open(info);
        return entrarDemo(c);
    } catch (const db::Error& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return false;
    }
}

// The company grown by database/demo/generate, as the server's superuser through the private socket (the
// plans inside a function need auto_explain, which only a superuser may load), or MV_BENCH_DB
// ("host=... port=... dbname=... user=...").
inline db::ConnectionInfo baseGrande()
{
    if (qEnvironmentVariableIsSet("MV_BENCH_DB")) return db::ConnectionInfo::fromText(qEnvironmentVariable("MV_BENCH_DB"));
    db::ConnectionInfo info;
    info.host = kRaiz + QStringLiteral("/var/run");
    info.database = QStringLiteral("moravel_bench");
    info.user = QStringLiteral("postgres");
    info.port = leer(kRaiz + QStringLiteral("/var/pg.port")).toInt();
    return info;
}

inline double mediana(std::vector<double> v)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// A plain libpq connection to the same database as the call object's (its status is the caller's to check).
inline PGconn* conexionDirecta(const db::ConnectionInfo& info)
{
    const QByteArray host = info.host.toUtf8(), puerto = QByteArray::number(info.port), nombre = info.database.toUtf8(),
                     usuario = info.user.toUtf8();
    const char* claves[] = {"host", "port", "dbname", "user", nullptr};
    const char* valores[] = {host.constData(), puerto.constData(), nombre.constData(), usuario.constData(), nullptr};
    return PQconnectdbParams(claves, valores, 0);
}

// The session the call object states, on a plain connection.
inline void fijarSesion(PGconn* c)
{
    const QByteArray key = db::sessionKey().toUtf8();
    const char* sesion[] = {key.constData()};
    PQclear(PQexecParams(c, "SELECT set_config('moravel.sesion', $1, false)", 1, nullptr, sesion, nullptr, nullptr, 0));
}

// A statement's database time and plans.
struct Explicacion {
    double bdMs = 0;  // planning + execution, median of the runs
    int filas = 0;    // the rows of the top plan
    std::vector<QJsonObject> planes;  // the statement's plan, then the inner ones auto_explain saw
    QString error;
};

// Each scan of the plans named by `nombrar` ("" for a node that is not one), once each, sorted.
inline QString lecturas(const std::vector<QJsonObject>& planes, const std::function<QString(const QJsonObject&)>& nombrar)
{
    QStringList todas;
    QSet<QString> vistas;
    std::vector<QJsonObject> pendientes(planes.begin(), planes.end());
    while (!pendientes.empty()) {
        const QJsonObject n = pendientes.back();
        pendientes.pop_back();
        const QString s = nombrar(n);
        if (!s.isEmpty() && !vistas.contains(s)) {
            vistas.insert(s);
            todas << s;
        }
        for (const QJsonValue& c : n.value(QStringLiteral("Plans")).toArray()) pendientes.push_back(c.toObject());
    }
    std::sort(todas.begin(), todas.end());
    return todas.join(QStringLiteral(", "));
}

// A scan of a plan as the benchmarks name it ("seq scan on clientes", "index scan clientes_pkey"), or "".
inline QString lectura(const QJsonObject& n)
{
    const QString tipo = n.value(QStringLiteral("Node Type")).toString();
    if (tipo == QLatin1String("Seq Scan")) return QStringLiteral("seq scan on ") + n.value(QStringLiteral("Relation Name")).toString();
    if (tipo == QLatin1String("Index Scan") || tipo == QLatin1String("Index Only Scan") || tipo == QLatin1String("Bitmap Index Scan"))
        return tipo.toLower() + QStringLiteral(" ") + n.value(QStringLiteral("Index Name")).toString();
    return {};
}

// Plain libpq beside the call object, to read EXPLAIN's answer and auto_explain's plans in the call
// object's session.
class Explicador {
public:
    explicit Explicador(const db::ConnectionInfo& info)
    {
        conn_ = conexionDirecta(info);
        if (PQstatus(conn_) != CONNECTION_OK) return;
        fijarSesion(conn_);
        PQsetNoticeReceiver(conn_, &Explicador::aviso, this);
        auto ok = [&](const char* sql) {
            PGresult* r = PQexec(conn_, sql);
            const bool bien = PQresultStatus(r) == PGRES_COMMAND_OK;
            PQclear(r);
            return bien;
        };
        autoExplain_ = ok("LOAD 'auto_explain'") && ok("SET auto_explain.log_format = json") && ok("SET auto_explain.log_analyze = on")
                       && ok("SET auto_explain.log_timing = off") && ok("SET auto_explain.log_nested_statements = on")
                       && ok("SET auto_explain.log_min_duration = -1") && ok("SET client_min_messages = log");
    }
    ~Explicador() { PQfinish(conn_); }
    Explicador(const Explicador&) = delete;
    Explicador& operator=(const Explicador&) = delete;
    bool conectado() const { return PQstatus(conn_) == CONNECTION_OK; }
    bool vePorDentro() const { return autoExplain_; }

    // One run with auto_explain on for the plans, inner ones included, then `veces` timed runs.
    Explicacion explicar(const db::Statement& st, int veces)
    {
        Explicacion m;
        std::vector<const char*> valores;
        for (const auto& p : st.params()) valores.push_back(p.value.isNull() ? nullptr : p.value.wire().constData());
        auto explain = [&](const char* opciones, QJsonObject* salida) {
            const QByteArray sql = QByteArray("EXPLAIN (") + opciones + ", FORMAT JSON) " + st.sqlText();
            PGresult* r = PQexecParams(conn_, sql.constData(), int(valores.size()), nullptr, valores.data(), nullptr, nullptr, 0);
            const bool bien = PQresultStatus(r) == PGRES_TUPLES_OK;
            if (bien) *salida = QJsonDocument::fromJson(QByteArray(PQgetvalue(r, 0, 0))).array().at(0).toObject();
            else m.error = QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
            PQclear(r);
            return bien;
        };
        planes_.clear();
        if (autoExplain_) PQclear(PQexec(conn_, "SET auto_explain.log_min_duration = 0"));
        QJsonObject arriba;
        const bool planeado = explain("ANALYZE, TIMING OFF", &arriba);
        if (autoExplain_) PQclear(PQexec(conn_, "SET auto_explain.log_min_duration = -1"));
        if (!planeado) return m;
        const QJsonObject plan = arriba.value(QStringLiteral("Plan")).toObject();
        m.filas = plan.value(QStringLiteral("Actual Rows")).toInt();
        m.planes.push_back(plan);
        m.planes.insert(m.planes.end(), planes_.begin(), planes_.end());
        std::vector<double> tiempos;
        for (int i = 0; i < veces; ++i) {
            QJsonObject o;
            if (!explain("ANALYZE, TIMING OFF, SUMMARY ON", &o)) return m;
            tiempos.push_back(o.value(QStringLiteral("Planning Time")).toDouble() + o.value(QStringLiteral("Execution Time")).toDouble());
        }
        m.bdMs = mediana(tiempos);
        return m;
    }

private:
    static void aviso(void* yo, const PGresult* r)
    {
        // auto_explain writes "duration: N ms  plan:" and the plan as JSON.
        const QByteArray texto = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
        const int llave = texto.indexOf('{');
        if (llave < 0) return;
        const QJsonObject o = QJsonDocument::fromJson(texto.mid(llave)).object();
        if (o.contains(QStringLiteral("Plan"))) static_cast<Explicador*>(yo)->planes_.push_back(o.value(QStringLiteral("Plan")).toObject());
    }

    PGconn* conn_ = nullptr;
    bool autoExplain_ = false;
    std::vector<QJsonObject> planes_;
};

}  // namespace banco

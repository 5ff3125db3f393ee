// The look-ups' text searches on a company grown by database/demo/generate (100,000 customers,
// 1,000,000 presentations): each search's wall time through the call object, then its database time
// (planning + execution, EXPLAIN ANALYZE, median of several runs) and the scans of its plan.
// The plan inside a function is read with auto_explain, which only a superuser may load, so the
// default login is the private server's superuser, through its socket. MV_BENCH_DB overrides the
// connection ("host=... port=... dbname=... user=..."). The searches run in a session of
// MV_DEMO_USER (admin), as the program's do.
#include "db/connection.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Search {
    const char* name;
    const char* procedure;
    const char* selector;
    const char* term;
    double goalMs;  // 0: reported, no goal
};

// The three searches with goals use a term a user types to find one customer or one product line;
// the one-word terms show what a long list costs (the look-ups have no cap).
const Search kSearches[] = {
    {"articles by text", "xopGetArticulos", "B", "SHAMPOO PREMIUM ULTRA", 30},
    {"presentations by text", "xopGetArticulos", "44", "%SHAMPOO PREMIUM ULTRA%", 50},
    {"customers by name", "xopGetClientesI", "A", "%FARMACIA LA CEIBA%", 20},
    {"presentations by barcode", "xopGetArticulos", "44", "%7409005023459%", 50},
    {"presentations for margins", "xopGetConsultas", "3", "SHAMPOO PREMIUM ULTRA", 0},
    {"articles by one word", "xopGetArticulos", "B", "SHAMPOO", 0},
    {"customers by one word", "xopGetClientesI", "A", "%CEIBA%", 0},
};

db::ConnectionInfo target()
{
    if (qEnvironmentVariableIsSet("MV_BENCH_DB")) return db::ConnectionInfo::fromText(qEnvironmentVariable("MV_BENCH_DB"));
    QFile port(QStringLiteral(MV_SOURCE_DIR "/var/pg.port"));
    db::ConnectionInfo info;
    info.host = QStringLiteral(MV_SOURCE_DIR "/var/run");
    info.database = QStringLiteral("moravel_bench");
    info.user = QStringLiteral("postgres");
    if (port.open(QIODevice::ReadOnly)) info.port = port.readAll().trimmed().toInt();
    return info;
}

db::Statement call(const Search& s)
{
    db::Statement st = std::string(s.selector) == "3" ? db::Statement::opcion(QString::fromUtf8(s.procedure), 3)
                                                      : db::Statement::opcion(QString::fromUtf8(s.procedure), QString::fromUtf8(s.selector));
    return st.text(QStringLiteral("Consulta"), QString::fromUtf8(s.term));
}

struct Measure {
    double dbMs = 0;
    int rows = 0;
    QString plan;
    bool sequential = false;
    QString error;
};

// Plain libpq beside the call object, to read EXPLAIN's answer and auto_explain's messages.
class Explainer {
public:
    explicit Explainer(const db::ConnectionInfo& info)
    {
        const QByteArray ci = QStringLiteral("host=%1 port=%2 dbname=%3 user=%4").arg(info.host).arg(info.port).arg(info.database, info.user).toUtf8();
        conn_ = PQconnectdb(ci.constData());
        if (PQstatus(conn_) != CONNECTION_OK) return;
        const QByteArray key = db::sessionKey().toUtf8();
        const char* sesion[] = {key.constData()};
        PQclear(PQexecParams(conn_, "SELECT set_config('moravel.sesion', $1, false)", 1, nullptr, sesion, nullptr, nullptr, 0));
        PQsetNoticeReceiver(conn_, &Explainer::notice, this);
        auto ok = [&](const char* sql) {
            PGresult* r = PQexec(conn_, sql);
            const bool good = PQresultStatus(r) == PGRES_COMMAND_OK;
            PQclear(r);
            return good;
        };
        autoExplain_ = ok("LOAD 'auto_explain'") && ok("SET auto_explain.log_format = json") && ok("SET auto_explain.log_analyze = on")
                       && ok("SET auto_explain.log_timing = off") && ok("SET auto_explain.log_nested_statements = on")
                       && ok("SET auto_explain.log_min_duration = -1") && ok("SET client_min_messages = log");
    }
    ~Explainer() { PQfinish(conn_); }
    bool connected() const { return PQstatus(conn_) == CONNECTION_OK; }
    bool seesInsideFunctions() const { return autoExplain_; }

    Measure measure(const db::Statement& st, int runs)
    {
        Measure m;
        std::vector<const char*> ptrs;
        for (const auto& p : st.params()) ptrs.push_back(p.value.isNull() ? nullptr : p.value.wire().constData());
        auto explain = [&](const char* options, QJsonObject* out) {
            const QByteArray sql = QByteArray("EXPLAIN (") + options + ", FORMAT JSON) " + st.sqlText();
            PGresult* r = PQexecParams(conn_, sql.constData(), int(ptrs.size()), nullptr, ptrs.data(), nullptr, nullptr, 0);
            const bool good = PQresultStatus(r) == PGRES_TUPLES_OK;
            if (good) *out = QJsonDocument::fromJson(QByteArray(PQgetvalue(r, 0, 0))).array().at(0).toObject();
            else m.error = QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
            PQclear(r);
            return good;
        };

        // One run with auto_explain on for the plans, inner ones included.
        plans_.clear();
        if (autoExplain_) PQclear(PQexec(conn_, "SET auto_explain.log_min_duration = 0"));
        QJsonObject top;
        const bool planned = explain("ANALYZE, TIMING OFF", &top);
        if (autoExplain_) PQclear(PQexec(conn_, "SET auto_explain.log_min_duration = -1"));
        if (!planned) return m;
        plans_.push_back(top.value(QStringLiteral("Plan")).toObject());
        m.rows = top.value(QStringLiteral("Plan")).toObject().value(QStringLiteral("Actual Rows")).toInt();
        describe(m);

        std::vector<double> times;
        for (int i = 0; i < runs; ++i) {
            QJsonObject o;
            if (!explain("ANALYZE, TIMING OFF, SUMMARY ON", &o)) return m;
            times.push_back(o.value(QStringLiteral("Planning Time")).toDouble() + o.value(QStringLiteral("Execution Time")).toDouble());
        }
        std::sort(times.begin(), times.end());
        m.dbMs = times[times.size() / 2];
        return m;
    }

private:
    static void notice(void* self, const PGresult* r)
    {
        // auto_explain writes "duration: N ms  plan:" and the plan as JSON.
        const QByteArray text = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
        const int brace = text.indexOf('{');
        if (brace < 0) return;
        const QJsonObject o = QJsonDocument::fromJson(text.mid(brace)).object();
        if (o.contains(QStringLiteral("Plan"))) static_cast<Explainer*>(self)->plans_.push_back(o.value(QStringLiteral("Plan")).toObject());
    }

    // The scans of every plan seen: which index or table each reads.
    void describe(Measure& m) const
    {
        QStringList scans;
        QSet<QString> seen;
        std::vector<QJsonObject> todo(plans_.begin(), plans_.end());
        while (!todo.empty()) {
            const QJsonObject n = todo.back();
            todo.pop_back();
            const QString type = n.value(QStringLiteral("Node Type")).toString();
            QString s;
            if (type == QLatin1String("Seq Scan")) {
                s = QStringLiteral("seq scan on ") + n.value(QStringLiteral("Relation Name")).toString();
                m.sequential = true;
            } else if (type == QLatin1String("Index Scan") || type == QLatin1String("Index Only Scan") || type == QLatin1String("Bitmap Index Scan")) {
                s = type.toLower() + QStringLiteral(" ") + n.value(QStringLiteral("Index Name")).toString();
            }
            if (!s.isEmpty() && !seen.contains(s)) {
                seen.insert(s);
                scans << s;
            }
            for (const QJsonValue& c : n.value(QStringLiteral("Plans")).toArray()) todo.push_back(c.toObject());
        }
        std::sort(scans.begin(), scans.end());
        m.plan = scans.join(QStringLiteral(", "));
    }

    PGconn* conn_ = nullptr;
    bool autoExplain_ = false;
    std::vector<QJsonObject> plans_;
};

std::vector<Measure> gMeasures(std::size(kSearches));

void runSearch(benchmark::State& state, std::size_t i)
{
    const db::ConnectionInfo info = target();
    db::Connection c;
    try {
        c.open(info);
        for (auto _ : state) {
            db::RecordSet rs = c.execute(call(kSearches[i]));
            benchmark::DoNotOptimize(rs.eof());
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    Explainer ex(info);
    Measure m = ex.measure(call(kSearches[i]), 9);
    if (!m.error.isEmpty()) {
        state.SkipWithError(m.error.toStdString().c_str());
        return;
    }
    if (!ex.seesInsideFunctions() && m.plan.isEmpty()) m.plan = QStringLiteral("inside the function: unseen (auto_explain needs a superuser login)");
    state.counters["db_ms"] = m.dbMs;
    state.counters["rows"] = m.rows;
    state.SetLabel(m.sequential ? "sequential scan" : "index scans");
    gMeasures[i] = m;
}

// Logs in through the login procedure; every pooled session then states the key.
bool logIn()
{
    try {
        db::Connection c;
        c.open(target());
        const db::RecordSet rs = c.execute(db::Statement::opcion(QStringLiteral("xopGetUsuarios"), QStringLiteral("03"))
                                               .text(QStringLiteral("IdUsuario"), qEnvironmentVariable("MV_DEMO_USER", QStringLiteral("admin")))
                                               .text(QStringLiteral("Contrasena"), qEnvironmentVariable("MV_DEMO_PASSWORD", QStringLiteral("admin"))));
        if (!rs.text(QStringLiteral("Error")).isEmpty()) {
            std::fprintf(stderr, "login refused: %s\n", qPrintable(rs.text(QStringLiteral("Error"))));
            return false;
        }
        db::setSessionKey(rs.text(QStringLiteral("Sesion")));
        return true;
    } catch (const db::Error& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return false;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (!logIn()) return 1;
    for (std::size_t i = 0; i < std::size(kSearches); ++i)
        benchmark::RegisterBenchmark(kSearches[i].name, runSearch, i)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
    benchmark::RunSpecifiedBenchmarks();
    std::printf("\n%-26s %-26s %7s %9s %-14s %s\n", "search", "term", "rows", "db ms", "goal", "plan");
    for (std::size_t i = 0; i < std::size(kSearches); ++i) {
        const Search& s = kSearches[i];
        const Measure& m = gMeasures[i];
        if (m.plan.isEmpty() && m.dbMs == 0) continue;
        char goal[32] = "";
        if (s.goalMs > 0) std::snprintf(goal, sizeof goal, "<= %.0f %s", s.goalMs, m.dbMs <= s.goalMs && !m.sequential ? "met" : "MISSED");
        std::printf("%-26s %-26s %7d %9.2f %-14s %s\n", s.name, s.term, m.rows, m.dbMs, goal, m.plan.toUtf8().constData());
    }
    benchmark::Shutdown();
    return 0;
}

// The call object against raw libpq on the same server: a statement prepared once and run with
// PQexecPrepared (the goal's baseline), and PQexecParams (parsed and planned on every call); then the
// logical open/close around a call. Two calls: xopGetParametro (0) and xopPermisos (1).
// Needs a loaded company database: MV_BENCH_DB (a connection description, as "host=... port=...
// dbname=... user=...") or the demo's private server started by scripts/db.
// The login's password is MV_DB_PASSWORD or the demo's var/config/db.conf; the calls run in a session of
// MV_DEMO_USER (admin), as the program's do.
#include "db/connection.h"

#include "comun.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <thread>

namespace {

using namespace banco;

db::ConnectionInfo target()
{
    if (qEnvironmentVariableIsSet("MV_BENCH_DB")) return db::ConnectionInfo::fromText(qEnvironmentVariable("MV_BENCH_DB"));
    QFile port(QStringLiteral(MV_SOURCE_DIR "/var/pg.port"));
    db::ConnectionInfo info;
    info.host = QStringLiteral("127.0.0.1");
    if (port.open(QIODevice::ReadOnly)) info.port = port.readAll().trimmed().toInt();
    return info;
}

// Logs in through the login procedure; every pooled session then states the key.
bool logIn()
{
    db::setPassword(QString::fromUtf8(claveLogin()));
    return entrarDemo(target());
}

db::Statement call(int64_t kind)
{
    if (kind == 0)
        return db::Statement::procedure(QStringLiteral("xopGetParametro")).text(QStringLiteral("Parametro"), QStringLiteral("SAP"));
    return db::Statement::procedure(QStringLiteral("xopPermisos"))
        .text(QStringLiteral("USUARIO"), qEnvironmentVariable("MV_DEMO_USER", QStringLiteral("admin")))
        .text(QStringLiteral("IDMENU"), QStringLiteral("VO3"))
        .text(QStringLiteral("Especial"), QStringLiteral(""));
}

const char* column(int64_t kind)
{
    return kind == 0 ? "Existe" : "ERROR";
}

// The same call as the statement object writes it, for the raw loops.
struct RawCall {
    QByteArray sql;
    std::vector<QByteArray> values;
    std::vector<const char*> pointers;
    explicit RawCall(int64_t kind)
    {
        const db::Statement s = call(kind);
        sql = s.sqlText();
        for (const auto& p : s.params()) values.push_back(p.value.wire());
        for (const auto& v : values) pointers.push_back(v.constData());
    }
};

PGconn* rawConnection(benchmark::State& state)
{
    const db::ConnectionInfo info = target();
    const QByteArray host = info.host.toUtf8(), port = QByteArray::number(info.port), dbname = info.database.toUtf8(),
                     user = info.user.toUtf8(), password = claveLogin();
    const char* keys[] = {"host", "port", "dbname", "user", "password", nullptr};
    const char* vals[] = {host.constData(), port.constData(), dbname.constData(), user.constData(),
                          password.isEmpty() ? nullptr : password.constData(), nullptr};
    PGconn* conn = PQconnectdbParams(keys, vals, 0);
    if (PQstatus(conn) != CONNECTION_OK) {
        state.SkipWithError(PQerrorMessage(conn));
        PQfinish(conn);
        return nullptr;
    }
    fijarSesion(conn);
    return conn;
}

void BM_RawPrepared(benchmark::State& state)
{
    PGconn* conn = rawConnection(state);
    if (!conn) return;
    const RawCall c(state.range(0));
    PQclear(PQprepare(conn, "bench", c.sql.constData(), int(c.pointers.size()), nullptr));
    for (auto _ : state) {
        PGresult* r = PQexecPrepared(conn, "bench", int(c.pointers.size()), c.pointers.data(), nullptr, nullptr, 0);
        benchmark::DoNotOptimize(PQgetvalue(r, 0, 0));
        PQclear(r);
    }
    PQfinish(conn);
}

void BM_RawExecParams(benchmark::State& state)
{
    PGconn* conn = rawConnection(state);
    if (!conn) return;
    const RawCall c(state.range(0));
    for (auto _ : state) {
        PGresult* r = PQexecParams(conn, c.sql.constData(), int(c.pointers.size()), nullptr, c.pointers.data(), nullptr,
                                   nullptr, 0);
        benchmark::DoNotOptimize(PQgetvalue(r, 0, 0));
        PQclear(r);
    }
    PQfinish(conn);
}

void BM_CallObject(benchmark::State& state)
{
    const int64_t kind = state.range(0);
    const QString col = QLatin1String(column(kind));
    db::Connection c;
    c.open(target());
    for (auto _ : state) {
        db::RecordSet rs = c.execute(call(kind));
        benchmark::DoNotOptimize(rs.field(col).toInt());
    }
}

void BM_CallObjectWithOpenClose(benchmark::State& state)
{
    const int64_t kind = state.range(0);
    const QString col = QLatin1String(column(kind));
    const db::ConnectionInfo info = target();
    db::Connection c;
    for (auto _ : state) {
        c.open(info);
        db::RecordSet rs = c.execute(call(kind));
        benchmark::DoNotOptimize(rs.field(col).toInt());
        c.close();
    }
}

BENCHMARK(BM_RawPrepared)->Arg(0)->Arg(1)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_RawExecParams)->Arg(0)->Arg(1)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_CallObject)->Arg(0)->Arg(1)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_CallObjectWithOpenClose)->Arg(0)->Arg(1)->MinTime(2.0)->UseRealTime();

// Keeps each run's wall-clock time per iteration so the ratios can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> perIteration;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions the median stands for the family; a single run stands for itself.
        for (const Run& r : runs) {
            const std::string key = r.run_name.function_name + "/" + r.run_name.args;
            if (r.run_type == Run::RT_Aggregate) {
                if (r.aggregate_name == "median") perIteration[key] = r.GetAdjustedRealTime();
            } else if (!perIteration.count(key) && r.iterations > 0) {
                perIteration[key] = r.GetAdjustedRealTime();
            }
        }
    }
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (!logIn()) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto& t = reporter.perIteration;
    auto get = [&](const std::string& key) {
        auto it = t.find(key);
        return it == t.end() ? 0.0 : it->second;
    };
    std::printf("cores: %u\n", std::thread::hardware_concurrency());
    for (const char* kind : {"0", "1"}) {
        const std::string k(kind);
        const double prepared = get("BM_RawPrepared/" + k), params = get("BM_RawExecParams/" + k),
                     obj = get("BM_CallObject/" + k), both = get("BM_CallObjectWithOpenClose/" + k);
        const char* name = k == "0" ? "xopGetParametro" : "xopPermisos";
        if (prepared > 0 && obj > 0)
            std::printf("%s: call object / raw prepared: %.3f (goal <= 1.30)\n", name, obj / prepared);
        if (params > 0 && obj > 0) std::printf("%s: call object / raw PQexecParams: %.3f\n", name, obj / params);
        if (obj > 0 && both > 0) std::printf("%s: with logical open/close / call alone: %.3f (goal <= 1.05)\n", name, both / obj);
    }
    benchmark::Shutdown();
    return 0;
}

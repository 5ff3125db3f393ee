// The call object against raw PQexecParams on the same session, and the logical open/close around it.
// Needs a loaded company database: MV_BENCH_DB (a connection description, as "host=... port=... dbname=...
// user=...") or the demo's private server started by scripts/db.
#include "db/connection.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <QFile>
#include <cstdio>
#include <map>
#include <string>

namespace {

db::ConnectionInfo target()
{
    if (qEnvironmentVariableIsSet("MV_BENCH_DB")) return db::ConnectionInfo::fromText(qEnvironmentVariable("MV_BENCH_DB"));
    QFile port(QStringLiteral(MV_SOURCE_DIR "/var/pg.port"));
    db::ConnectionInfo info;
    info.host = QStringLiteral("127.0.0.1");
    if (port.open(QIODevice::ReadOnly)) info.port = port.readAll().trimmed().toInt();
    return info;
}

db::Statement call()
{
    return db::Statement::procedure(QStringLiteral("xopGetParametro")).text(QStringLiteral("Parametro"), QStringLiteral("SAP"));
}

void BM_RawPQexecParams(benchmark::State& state)
{
    db::Connection holder;
    holder.open(target());
    const db::ConnectionInfo info = target();
    const QByteArray conninfo = QStringLiteral("host=%1 port=%2 dbname=%3 user=%4").arg(info.host).arg(info.port).arg(info.database, info.user).toUtf8();
    PGconn* conn = PQconnectdb(conninfo.constData());
    if (PQstatus(conn) != CONNECTION_OK) {
        state.SkipWithError(PQerrorMessage(conn));
        PQfinish(conn);
        return;
    }
    const char* sql = "SELECT * FROM xopgetparametro(p_parametro => $1)";
    const char* values[] = {"SAP"};
    for (auto _ : state) {
        PGresult* r = PQexecParams(conn, sql, 1, nullptr, values, nullptr, nullptr, 0);
        benchmark::DoNotOptimize(PQgetvalue(r, 0, 0));
        PQclear(r);
    }
    PQfinish(conn);
}

void BM_CallObject(benchmark::State& state)
{
    db::Connection c;
    c.open(target());
    for (auto _ : state) {
        db::RecordSet rs = c.execute(call());
        benchmark::DoNotOptimize(rs.field(QStringLiteral("Existe")).toInt());
    }
}

void BM_CallObjectWithOpenClose(benchmark::State& state)
{
    const db::ConnectionInfo info = target();
    db::Connection c;
    for (auto _ : state) {
        c.open(info);
        db::RecordSet rs = c.execute(call());
        benchmark::DoNotOptimize(rs.field(QStringLiteral("Existe")).toInt());
        c.close();
    }
}

BENCHMARK(BM_RawPQexecParams)->MinTime(2.0);
BENCHMARK(BM_CallObject)->MinTime(2.0);
BENCHMARK(BM_CallObjectWithOpenClose)->MinTime(2.0);

// Keeps each run's time per iteration so the ratios can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> perIteration;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions the mean stands for the family; a single run stands for itself.
        for (const Run& r : runs) {
            const std::string family = r.run_name.function_name;
            if (r.run_type == Run::RT_Aggregate) {
                if (r.aggregate_name == "mean") perIteration[family] = r.GetAdjustedRealTime();
            } else if (!perIteration.count(family) && r.iterations > 0) {
                perIteration[family] = r.GetAdjustedRealTime();
            }
        }
    }
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto& t = reporter.perIteration;
    auto get = [&](const char* family) { auto it = t.find(family); return it == t.end() ? 0.0 : it->second; };
    const double raw = get("BM_RawPQexecParams"), obj = get("BM_CallObject"), both = get("BM_CallObjectWithOpenClose");
    if (raw > 0 && obj > 0 && both > 0) {
        std::printf("call object / raw PQexecParams: %.3f (goal <= 1.30)\n", obj / raw);
        std::printf("with logical open/close / call alone: %.3f (goal <= 1.05)\n", both / obj);
    }
    benchmark::Shutdown();
    return 0;
}

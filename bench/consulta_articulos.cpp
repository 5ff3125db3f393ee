// The price and stock query on a company grown by database/demo/generate: the '01' search of a
// product line, and the three calls a row change makes ('02' prices, '06' stock, '04' transit) beside
// a one-row look-up of the same presentation by key ('P'), all through the call object in a session
// of MV_DEMO_USER (admin). The goal: the row change stays within 3 times the key look-up (no scan per
// row change). MV_BENCH_DB overrides the connection ("host=... port=... dbname=... user=...").
#include "db/connection.h"

#include "comun.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

using namespace banco;

qint64 gPresentacion = 0;
double gKeyNs = 0;
double gRowNs = 0;

db::Statement porPresentacion(const char* procedimiento, const char* opcion)
{
    return db::Statement::opcion(QLatin1String(procedimiento), QLatin1String(opcion)).integer(QStringLiteral("IdPresentacion"), gPresentacion);
}

void keyLookup(benchmark::State& state)
{
    db::Connection c;
    try {
        c.open(baseGrande());
        for (auto _ : state) benchmark::DoNotOptimize(c.execute(porPresentacion("xopGetArticulos", "P")).eof());
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

void rowChange(benchmark::State& state)
{
    db::Connection c;
    try {
        c.open(baseGrande());
        for (auto _ : state) {
            benchmark::DoNotOptimize(c.execute(porPresentacion("xopGetArticulosPrecios", "02")).eof());
            benchmark::DoNotOptimize(c.execute(porPresentacion("xopGetArticulosPrecios", "06")).eof());
            benchmark::DoNotOptimize(c.execute(porPresentacion("xopGetArticulosPrecios", "04")).eof());
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

void search(benchmark::State& state)
{
    db::Connection c;
    try {
        c.open(baseGrande());
        for (auto _ : state)
            benchmark::DoNotOptimize(c.execute(db::Statement::opcion(QStringLiteral("xopGetArticulosPrecios"), QStringLiteral("01"))
                                                   .text(QStringLiteral("Consulta"), QStringLiteral("%SHAMPOO PREMIUM ULTRA%")))
                                         .eof());
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

class Registro : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs) {
            if (r.run_name.function_name == "key look-up") gKeyNs = r.GetAdjustedRealTime();
            if (r.run_name.function_name == "row change") gRowNs = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

bool logIn()
{
    try {
        db::Connection c;
        c.open(baseGrande());
        if (!entrarDemo(c)) return false;
        // A presentation with stock in more than one batch: the row change's heaviest case.
        const db::RecordSet p = c.execute(db::Statement::sql(QStringLiteral(
            "SELECT idpresentacion FROM existencias GROUP BY idpresentacion ORDER BY count(*) DESC, idpresentacion LIMIT 1")));
        if (p.eof()) return false;
        gPresentacion = p.field(0).toString().toLongLong();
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
    benchmark::RegisterBenchmark("key look-up", keyLookup)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
    benchmark::RegisterBenchmark("row change", rowChange)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
    benchmark::RegisterBenchmark("search '01'", search)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
    Registro registro;
    benchmark::RunSpecifiedBenchmarks(&registro);
    if (gKeyNs > 0)
        std::printf("\nrow change / key look-up: %.2f (goal <= 3: %s)\n", gRowNs / gKeyNs, gRowNs <= 3 * gKeyNs ? "met" : "MISSED");
    benchmark::Shutdown();
    return 0;
}

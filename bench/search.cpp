// The look-ups' text searches on a company grown by database/demo/generate (100,000 customers,
// 1,000,000 presentations): each search's wall time through the call object, then its database time
// (planning + execution, EXPLAIN ANALYZE, median of several runs) and the scans of its plan.
// The plan inside a function is read with auto_explain, which only a superuser may load, so the
// default login is the private server's superuser, through its socket. MV_BENCH_DB overrides the
// connection ("host=... port=... dbname=... user=..."). The searches run in a session of
// MV_DEMO_USER (admin), as the program's do.
#include "db/connection.h"

#include "comun.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace banco;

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

// The scans of every plan seen: which index or table each reads.
Measure measure(Explicador& ex, const db::Statement& st)
{
    const Explicacion e = ex.explicar(st, 9);
    Measure m{e.bdMs, e.filas, {}, false, e.error};
    m.plan = lecturas(e.planes, [&](const QJsonObject& n) {
        if (n.value(QStringLiteral("Node Type")).toString() == QLatin1String("Seq Scan")) m.sequential = true;
        return lectura(n);
    });
    return m;
}

std::vector<Measure> gMeasures(std::size(kSearches));

void runSearch(benchmark::State& state, std::size_t i)
{
    const db::ConnectionInfo info = baseGrande();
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
    Explicador ex(info);
    Measure m = measure(ex, call(kSearches[i]));
    if (!m.error.isEmpty()) {
        state.SkipWithError(m.error.toStdString().c_str());
        return;
    }
    if (!ex.vePorDentro() && m.plan.isEmpty()) m.plan = QStringLiteral("inside the function: unseen (auto_explain needs a superuser login)");
    state.counters["db_ms"] = m.dbMs;
    state.counters["rows"] = m.rows;
    state.SetLabel(m.sequential ? "sequential scan" : "index scans");
    gMeasures[i] = m;
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (!entrarDemo(baseGrande())) return 1;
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

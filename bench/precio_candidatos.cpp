// The sale-price lookup ('L') of a customer bound to a special list, on the company grown by
// database/demo/generate (1,000,000 presentations, 100,000 customers), beside a one-row look-up of the
// same presentation by its key through a procedure ('P', with the same session check) and as a bare
// statement, all through the call object. The goal: 'L' costs at most twice the procedure look-up,
// which it can only meet by reading the lines of one presentation through their indexes. Then each
// call's database time (EXPLAIN ANALYZE, median of several runs) and the scans of the plans, read
// inside the functions with auto_explain (a superuser's login, as bench_search).
// MV_BENCH_DB overrides the connection ("host=... port=... dbname=... user=...").
#include "db/connection.h"

#include "comun.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

using namespace banco;

// The customer and presentation the lookup is timed on: an active special list bound to the customer
// with an authorized line of a presentation that also has a general price.
struct Caso {
    QString idCliente;
    qint64 idPresentacion = 0;
    QString moneda;
};
Caso gCaso;

db::Statement lookup()
{
    // As order line entry states it.
    return db::Statement::procedure(QStringLiteral("xopGetListasPrecios"), QStringLiteral("OPCION"), QStringLiteral("L"))
        .integer(QStringLiteral("IDPRESENTACION"), gCaso.idPresentacion)
        .text(QStringLiteral("IDCLIENTE"), gCaso.idCliente)
        .text(QStringLiteral("IDMONEDA"), gCaso.moneda)
        .integer(QStringLiteral("IDTIPOPAGO"), 1)
        .text(QStringLiteral("SERIE"), QStringLiteral("PA"))
        .integer(QStringLiteral("NUMERO"), 1);
}

// The same presentation by key through a procedure ('P', its cost), so both sides pay the session check.
db::Statement byKey()
{
    return db::Statement::procedure(QStringLiteral("xopGetArticulos"), QStringLiteral("OPCION"), QStringLiteral("P"))
        .integer(QStringLiteral("IDPRESENTACION"), gCaso.idPresentacion);
}

// And as a bare statement, the floor of any call.
db::Statement bareRow()
{
    return db::Statement::sql(QStringLiteral("SELECT * FROM presentaciones WHERE idpresentacion = $1")).bind(db::Value::integer(gCaso.idPresentacion));
}

struct Medida {
    double dbMs = 0;
    QString plan;
    bool secuencial = false;
    QString error;
};

Medida medir(Explicador& ex, const db::Statement& st)
{
    const Explicacion e = ex.explicar(st, 9);
    Medida m{e.bdMs, {}, false, e.error};
    m.plan = lecturas(e.planes, [&](const QJsonObject& n) {
        // The small tables (rates, lists, settings) are read whole by any plan.
        if (n.value(QStringLiteral("Node Type")).toString() == QLatin1String("Seq Scan") && n.value(QStringLiteral("Plan Rows")).toDouble() > 1000)
            m.secuencial = true;
        return lectura(n);
    });
    return m;
}

double gMsLookup = 0, gMsByKey = 0, gMsBare = 0;
int gCandidatos = 0;

void correr(benchmark::State& state, db::Statement (*llamada)())
{
    db::Connection c;
    try {
        c.open(baseGrande());
        for (auto _ : state) {
            db::RecordSet rs = c.execute(llamada());
            benchmark::DoNotOptimize(rs.eof());
        }
        if (llamada == &lookup) {
            db::RecordSet rs = c.execute(lookup());
            gCandidatos = 0;
            for (; !rs.eof(); rs.next()) ++gCandidatos;
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
}

void BM_Lookup(benchmark::State& state) { correr(state, &lookup); }
void BM_ByKey(benchmark::State& state) { correr(state, &byKey); }
void BM_Bare(benchmark::State& state) { correr(state, &bareRow); }

// Keeps each benchmark's mean wall time per call.
class Informe : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs) {
            if (r.error_occurred || r.iterations == 0) continue;
            const double ms = r.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(benchmark::kMillisecond)
                              / benchmark::GetTimeUnitMultiplier(r.time_unit);
            if (r.run_name.function_name == "price lookup") gMsLookup = ms;
            if (r.run_name.function_name == "presentation by key") gMsByKey = ms;
            if (r.run_name.function_name == "bare row by key") gMsBare = ms;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

bool entrar()
{
    try {
        db::Connection c;
        c.open(baseGrande());
        if (!entrarDemo(c)) return false;
        db::RecordSet caso = c.execute(db::Statement::sql(QStringLiteral(
            "SELECT lc.idcliente, d.idpresentacion, l.idmoneda, (SELECT count(*) FROM presentaciones) "
            "  FROM listas_precios l JOIN listas_precios_clientes lc ON lc.idlistaprecios = l.idlistaprecios "
            "  JOIN listas_precios_det d ON d.idlistaprecios = l.idlistaprecios AND d.estado = 'A' "
            " WHERE l.sistema = 0 AND l.estado = 'A' AND l.online = 0 "
            "   AND (d.vence IS NULL OR d.vence >= current_date) AND (d.desde IS NULL OR d.desde <= current_date) "
            "   AND EXISTS (SELECT 1 FROM listas_precios_det g WHERE g.idlistaprecios = 0 AND g.idpresentacion = d.idpresentacion) "
            " ORDER BY lc.idcliente, d.idpresentacion LIMIT 1")));
        if (caso.eof()) {
            std::fprintf(stderr, "no customer bound to a special list with an authorized line: run database/demo/generate\n");
            return false;
        }
        gCaso.idCliente = caso.field(0).toString();
        gCaso.idPresentacion = caso.field(1).toInt();
        gCaso.moneda = caso.field(2).toString();
        std::printf("customer %s, presentation %lld, %s presentations in the company\n", qPrintable(gCaso.idCliente),
                    static_cast<long long>(gCaso.idPresentacion), qPrintable(caso.field(3).toString()));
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
    if (!entrar()) return 1;
    benchmark::RegisterBenchmark("price lookup", BM_Lookup)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
    benchmark::RegisterBenchmark("presentation by key", BM_ByKey)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
    benchmark::RegisterBenchmark("bare row by key", BM_Bare)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
    Informe informe;
    benchmark::RunSpecifiedBenchmarks(&informe);

    Explicador ex(baseGrande());
    const Medida l = medir(ex, lookup()), k = medir(ex, byKey()), b = medir(ex, bareRow());
    std::printf("\n%-20s %10s %10s  %s\n", "call", "wall ms", "db ms", "plan");
    std::printf("%-20s %10.3f %10.3f  %s\n", "price lookup", gMsLookup, l.dbMs,
                (ex.vePorDentro() ? l.plan : QStringLiteral("inside the function: unseen (auto_explain needs a superuser login)")).toUtf8().constData());
    std::printf("%-20s %10.3f %10.3f  %s\n", "presentation by key", gMsByKey, k.dbMs, k.plan.toUtf8().constData());
    std::printf("%-20s %10.3f %10.3f  %s\n", "bare row by key", gMsBare, b.dbMs, b.plan.toUtf8().constData());
    if (!l.error.isEmpty()) std::printf("lookup: %s\n", l.error.toUtf8().constData());
    if (gMsByKey > 0) {
        const double ratio = gMsLookup / gMsByKey;
        std::printf("%d candidates; lookup / by key = %.2f wall (goal <= 2): %s%s", gCandidatos, ratio, ratio <= 2 && !l.secuencial ? "met" : "MISSED",
                    l.secuencial ? ", a large table read whole" : "");
        if (k.dbMs > 0) std::printf("; %.2f in the database alone", l.dbMs / k.dbMs);
        if (gMsBare > 0) std::printf("; %.2f over the bare row", gMsLookup / gMsBare);
        std::printf("\n");
    }
    benchmark::Shutdown();
    return 0;
}

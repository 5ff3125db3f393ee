// The sale-price lookup ('L') of a customer bound to a special list, on the company grown by
// database/demo/generate (1,000,000 presentations, 100,000 customers), beside a one-row look-up of the
// same presentation by its key through a procedure ('P', with the same session check) and as a bare
// statement, all through the call object. The goal: 'L' costs at most twice the procedure look-up,
// which it can only meet by reading the lines of one presentation through their indexes. Then each
// call's database time (EXPLAIN ANALYZE, median of several runs) and the scans of the plans, read
// inside the functions with auto_explain (a superuser's login, as bench_search).
// MV_BENCH_DB overrides the connection ("host=... port=... dbname=... user=...").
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
#include <vector>

namespace {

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

// Plain libpq beside the call object, to read EXPLAIN's answer and auto_explain's plans.
class Explicador {
public:
    explicit Explicador(const db::ConnectionInfo& info)
    {
        const QByteArray ci = QStringLiteral("host=%1 port=%2 dbname=%3 user=%4").arg(info.host).arg(info.port).arg(info.database, info.user).toUtf8();
        conn_ = PQconnectdb(ci.constData());
        if (PQstatus(conn_) != CONNECTION_OK) return;
        const QByteArray key = db::sessionKey().toUtf8();
        const char* sesion[] = {key.constData()};
        PQclear(PQexecParams(conn_, "SELECT set_config('moravel.sesion', $1, false)", 1, nullptr, sesion, nullptr, nullptr, 0));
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
    bool vePorDentro() const { return autoExplain_; }

    Medida medir(const db::Statement& st, int veces)
    {
        Medida m;
        std::vector<const char*> ptrs;
        for (const auto& p : st.params()) ptrs.push_back(p.value.isNull() ? nullptr : p.value.wire().constData());
        auto explicar = [&](const char* opciones, QJsonObject* out) {
            const QByteArray sql = QByteArray("EXPLAIN (") + opciones + ", FORMAT JSON) " + st.sqlText();
            PGresult* r = PQexecParams(conn_, sql.constData(), int(ptrs.size()), nullptr, ptrs.data(), nullptr, nullptr, 0);
            const bool bien = PQresultStatus(r) == PGRES_TUPLES_OK;
            if (bien) *out = QJsonDocument::fromJson(QByteArray(PQgetvalue(r, 0, 0))).array().at(0).toObject();
            else m.error = QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
            PQclear(r);
            return bien;
        };
        planes_.clear();
        if (autoExplain_) PQclear(PQexec(conn_, "SET auto_explain.log_min_duration = 0"));
        QJsonObject arriba;
        const bool planeado = explicar("ANALYZE, TIMING OFF", &arriba);
        if (autoExplain_) PQclear(PQexec(conn_, "SET auto_explain.log_min_duration = -1"));
        if (!planeado) return m;
        planes_.push_back(arriba.value(QStringLiteral("Plan")).toObject());
        describir(m);
        std::vector<double> tiempos;
        for (int i = 0; i < veces; ++i) {
            QJsonObject o;
            if (!explicar("ANALYZE, TIMING OFF, SUMMARY ON", &o)) return m;
            tiempos.push_back(o.value(QStringLiteral("Planning Time")).toDouble() + o.value(QStringLiteral("Execution Time")).toDouble());
        }
        std::sort(tiempos.begin(), tiempos.end());
        m.dbMs = tiempos[tiempos.size() / 2];
        return m;
    }

private:
    static void aviso(void* self, const PGresult* r)
    {
        const QByteArray texto = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
        const int llave = texto.indexOf('{');
        if (llave < 0) return;
        const QJsonObject o = QJsonDocument::fromJson(texto.mid(llave)).object();
        if (o.contains(QStringLiteral("Plan"))) static_cast<Explicador*>(self)->planes_.push_back(o.value(QStringLiteral("Plan")).toObject());
    }

    void describir(Medida& m) const
    {
        QStringList lecturas;
        QSet<QString> vistas;
        std::vector<QJsonObject> pendientes(planes_.begin(), planes_.end());
        while (!pendientes.empty()) {
            const QJsonObject n = pendientes.back();
            pendientes.pop_back();
            const QString tipo = n.value(QStringLiteral("Node Type")).toString();
            QString s;
            if (tipo == QLatin1String("Seq Scan")) {
                s = QStringLiteral("seq scan on ") + n.value(QStringLiteral("Relation Name")).toString();
                // The small tables (rates, lists, settings) are read whole by any plan.
                const double filas = n.value(QStringLiteral("Plan Rows")).toDouble();
                if (filas > 1000) m.secuencial = true;
            } else if (tipo == QLatin1String("Index Scan") || tipo == QLatin1String("Index Only Scan") || tipo == QLatin1String("Bitmap Index Scan")) {
                s = tipo.toLower() + QStringLiteral(" ") + n.value(QStringLiteral("Index Name")).toString();
            }
            if (!s.isEmpty() && !vistas.contains(s)) {
                vistas.insert(s);
                lecturas << s;
            }
            for (const QJsonValue& c : n.value(QStringLiteral("Plans")).toArray()) pendientes.push_back(c.toObject());
        }
        std::sort(lecturas.begin(), lecturas.end());
        m.plan = lecturas.join(QStringLiteral(", "));
    }

    PGconn* conn_ = nullptr;
    bool autoExplain_ = false;
    std::vector<QJsonObject> planes_;
};

double gMsLookup = 0, gMsByKey = 0, gMsBare = 0;
int gCandidatos = 0;

void correr(benchmark::State& state, db::Statement (*llamada)())
{
    db::Connection c;
    try {
        c.open(target());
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
        c.open(target());
        const db::RecordSet rs = c.execute(db::Statement::opcion(QStringLiteral("xopGetUsuarios"), QStringLiteral("03"))
                                               .text(QStringLiteral("IdUsuario"), qEnvironmentVariable("MV_DEMO_USER", QStringLiteral("admin")))
                                               .text(QStringLiteral("Contrasena"), qEnvironmentVariable("MV_DEMO_PASSWORD", QStringLiteral("admin"))));
        if (!rs.text(QStringLiteral("Error")).isEmpty()) {
            std::fprintf(stderr, "login refused: %s\n", qPrintable(rs.text(QStringLiteral("Error"))));
            return false;
        }
        db::setSessionKey(rs.text(QStringLiteral("Sesion")));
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

    Explicador ex(target());
    const Medida l = ex.medir(lookup(), 9), k = ex.medir(byKey(), 9), b = ex.medir(bareRow(), 9);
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

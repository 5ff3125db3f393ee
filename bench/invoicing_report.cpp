// The invoicing report's statements on a company grown by database/demo/generate to 100,000 invoices or
// more (-l 300000): for each statement the window sends, its database time (planning + execution,
// EXPLAIN ANALYZE, median of several runs) over the whole history and over one month, with the scans of
// its plan (the function's inner statements read with auto_explain, which needs the server's superuser;
// the default login is that, through the private socket). Then the detailed report (type 01) over the
// whole history as the window makes it: the rows read through the call object, laid out in its designer
// and written to PDF, in pages per second. The goal of type 01: at most 1 s of database time before the
// first page can be laid out (the engine reads its rows once, whole, before it lays out), and the rest at
// 300 pages/s or more. MV_BENCH_DB overrides the connection ("host=... port=... dbname=... user=...").
#include "db/connection.h"
#include "layouts/arrep_facturacion.h"
#include "print/report/output.h"
#include "reports/frmrep_facturacion_logica.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <functional>
#include <cstdio>
#include <vector>

using namespace frmRep_FacturacionLogica;

namespace {

const QString kHistoriaDesde = QStringLiteral("01-01-2000"), kHistoriaHasta = QStringLiteral("31-12-2026");
const QString kMesDesde = QStringLiteral("01-11-2026"), kMesHasta = QStringLiteral("30-11-2026");
constexpr double kMetaBdMs = 1000;
constexpr double kMetaPaginas = 300;

// One statement of the window: a type's "Imprimir" (or its grid copy), installation 23's variants too.
struct Caso {
    QString nombre;
    QString procedimiento, selector;
    bool vendedores = true;
};

std::vector<Caso> casos()
{
    std::vector<Caso> v;
    for (const QString& t : Tipos()) {
        const Plan p = PlanImprimir(t.left(2), 1, QStringLiteral("gt"));
        if (p.accion == Accion::Respaldo) continue;
        if (p.accion == Accion::Nada) {
            const PlanExcel e = PlanExportar(t.left(2), 1);
            if (e.accion == Accion::Diseno) v.push_back({t.left(2) + QStringLiteral(" copy"), QStringLiteral("xopGetFacturas"), e.selector});
            continue;
        }
        v.push_back({t.left(2), p.procedimiento, p.selector, p.conVendedores});
        const Plan yk = PlanImprimir(t.left(2), 23, QStringLiteral("gt"));
        if (yk.selector != p.selector) v.push_back({t.left(2) + QStringLiteral(" inst.23"), yk.procedimiento, yk.selector, yk.conVendedores});
    }
    return v;
}

Criterios criterios(const QString& desde, const QString& hasta)
{
    Criterios c;
    c.fechaInicial = desde;
    c.fechaFinal = hasta;
    c.textoMoneda = QStringLiteral("Q    ");
    return c;
}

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

double median(std::vector<double> v)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Medida {
    double bdMs = 0;
    int filas = 0;
    QString plan;
    bool secuencialFacturas = false;  // a sequential scan over the invoice headers or lines
    QString error;
};

// Plain libpq beside the call object, to read EXPLAIN's answer and auto_explain's messages.
class Explicador {
public:
    explicit Explicador(const db::ConnectionInfo& info)
    {
        const QByteArray ci =
            QStringLiteral("host=%1 port=%2 dbname=%3 user=%4").arg(info.host).arg(info.port).arg(info.database, info.user).toUtf8();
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
    bool conectado() const { return PQstatus(conn_) == CONNECTION_OK; }

    Medida medir(const db::Statement& st, int veces)
    {
        Medida m;
        std::vector<const char*> valores;
        for (const auto& p : st.params()) valores.push_back(p.value.isNull() ? nullptr : p.value.wire().constData());
        auto explicar = [&](const char* opciones, QJsonObject* salida) {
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
        const bool planeado = explicar("ANALYZE, TIMING OFF", &arriba);
        if (autoExplain_) PQclear(PQexec(conn_, "SET auto_explain.log_min_duration = -1"));
        if (!planeado) return m;
        m.filas = arriba.value(QStringLiteral("Plan")).toObject().value(QStringLiteral("Actual Rows")).toInt();
        describir(m);
        std::vector<double> tiempos;
        for (int i = 0; i < veces; ++i) {
            QJsonObject o;
            if (!explicar("ANALYZE, TIMING OFF, SUMMARY ON", &o)) return m;
            tiempos.push_back(o.value(QStringLiteral("Planning Time")).toDouble() + o.value(QStringLiteral("Execution Time")).toDouble());
        }
        m.bdMs = median(tiempos);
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

    void describir(Medida& m) const
    {
        QStringList lecturas;
        QSet<QString> vistas;
        std::vector<QJsonObject> pendientes(planes_.begin(), planes_.end());
        while (!pendientes.empty()) {
            const QJsonObject n = pendientes.back();
            pendientes.pop_back();
            const QString tipo = n.value(QStringLiteral("Node Type")).toString();
            const QString tabla = n.value(QStringLiteral("Relation Name")).toString();
            QString s;
            if (tipo == QLatin1String("Seq Scan")) {
                s = QStringLiteral("seq ") + tabla;
                if (tabla.startsWith(QLatin1String("facturas_"))) m.secuencialFacturas = true;
            } else if (tipo.endsWith(QLatin1String("Index Scan")) || tipo == QLatin1String("Index Only Scan")) {
                s = (tipo == QLatin1String("Bitmap Index Scan") ? QStringLiteral("bitmap ") : QStringLiteral("index "))
                    + n.value(QStringLiteral("Index Name")).toString();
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
        return true;
    } catch (const db::Error& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return false;
    }
}

struct Fila {
    Caso caso;
    Medida historia, mes;
};
std::vector<Fila> gFilas;

// Every statement's database time and plan, over the whole history and over one month.
void BM_Sentencias(benchmark::State& state)
{
    Explicador ex(target());
    if (!ex.conectado()) {
        state.SkipWithError("no server");
        return;
    }
    for (auto _ : state) {
        gFilas.clear();
        for (const Caso& c : casos()) {
            Fila f{c, {}, {}};
            f.historia = ex.medir(Sentencia(c.procedimiento, c.selector, criterios(kHistoriaDesde, kHistoriaHasta), c.vendedores), 3);
            f.mes = ex.medir(Sentencia(c.procedimiento, c.selector, criterios(kMesDesde, kMesHasta), c.vendedores), 5);
            gFilas.push_back(f);
        }
    }
}
BENCHMARK(BM_Sentencias)->Unit(benchmark::kMillisecond)->Iterations(1);

double segundos(const std::function<void()>& f)
{
    const auto inicio = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}

// Type 01 over the whole history, as the window runs it: its rows read through the call object, then
// laid out in arRep_Facturacion and written to PDF. Wall-clock times, medians of the repetitions.
void BM_Detallado(benchmark::State& state)
{
    const Criterios c = criterios(kHistoriaDesde, kHistoriaHasta);
    const db::Statement st = Sentencia(QStringLiteral("xopGetFacturas"), QStringLiteral("E"), c);
    auto r = layouts::DisenoFacturacion(QStringLiteral("arRep_Facturacion"));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("facturacion.pdf"));
    std::vector<double> lectura, paginas, total;
    int filas = 0, cuantas = 0;
    for (auto _ : state) {
        QStringList columnas;
        QVector<QVariantList> datos;
        const double l = segundos([&] {
            db::Connection con;
            con.open(target());
            db::RecordSet rs = con.execute(st);
            for (int i = 0; i < rs.columnCount(); ++i) columnas << rs.columnName(i);
            datos.reserve(rs.rowCount());
            for (; !rs.eof(); rs.next()) {
                QVariantList fila;
                for (int i = 0; i < columnas.size(); ++i) fila << rs.field(i).toVariant();
                datos << fila;
            }
        });
        filas = int(datos.size());
        r->setRows(columnas, std::move(datos));
        const double p = segundos([&] {
            r->run();
            if (!print::report::exportPdf(r->pages(), pdf)) state.SkipWithError("PDF not written");
        });
        cuantas = r->pageCount();
        lectura.push_back(l);
        paginas.push_back(cuantas / p);
        total.push_back(l + p);
        state.SetIterationTime(l + p);
    }
    state.counters["rows"] = filas;
    state.counters["pages"] = cuantas;
    state.counters["read_ms"] = median(lectura) * 1000;
    state.counters["pages_per_s"] = median(paginas);
    std::printf("type 01 over the whole history: %d rows, %d pages; rows read in %.0f ms (wall, call object), "
                "layout + PDF at %.0f pages/s (goal >= %.0f %s), whole run %.2f s\n",
                filas, cuantas, median(lectura) * 1000, median(paginas), kMetaPaginas,
                median(paginas) >= kMetaPaginas ? "met" : "MISSED", median(total));
}
BENCHMARK(BM_Detallado)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (!entrar()) return 1;
    benchmark::RunSpecifiedBenchmarks();
    if (!gFilas.empty()) {
        std::printf("\n%-14s %-26s %8s %10s %-30s %8s %9s %s\n", "type", "statement", "rows", "all ms", "all plan", "rows", "month ms",
                    "month plan");
        for (const Fila& f : gFilas) {
            const QString st = f.caso.procedimiento + QStringLiteral(" '") + f.caso.selector + QLatin1Char('\'');
            std::printf("%-14s %-26s %8d %10.1f %-30s %8d %9.2f %s%s\n", qPrintable(f.caso.nombre), qPrintable(st), f.historia.filas,
                        f.historia.bdMs, qPrintable(f.historia.error.isEmpty() ? f.historia.plan : f.historia.error), f.mes.filas,
                        f.mes.bdMs, qPrintable(f.mes.error.isEmpty() ? f.mes.plan : f.mes.error),
                        f.mes.secuencialFacturas ? "  <- sequential over the invoices" : "");
        }
        for (const Fila& f : gFilas)
            if (f.caso.selector == QLatin1String("E") && f.caso.procedimiento == QLatin1String("xopGetFacturas"))
                std::printf("\ntype 01, whole history: %.0f ms of database time (goal <= %.0f: %s)\n", f.historia.bdMs, kMetaBdMs,
                            f.historia.bdMs <= kMetaBdMs ? "met" : "MISSED");
    }
    benchmark::Shutdown();
    return 0;
}

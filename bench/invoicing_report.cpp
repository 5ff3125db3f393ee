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

#include "comun.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <cstdio>
#include <vector>

using namespace frmRep_FacturacionLogica;

namespace {

using namespace banco;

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

struct Medida {
    double bdMs = 0;
    int filas = 0;
    QString plan;
    bool secuencialFacturas = false;  // a sequential scan over the invoice headers or lines
    QString error;
};

Medida medir(Explicador& ex, const db::Statement& st, int veces)
{
    const Explicacion e = ex.explicar(st, veces);
    Medida m{e.bdMs, e.filas, {}, false, e.error};
    m.plan = lecturas(e.planes, [&](const QJsonObject& n) {
        const QString tipo = n.value(QStringLiteral("Node Type")).toString();
        const QString tabla = n.value(QStringLiteral("Relation Name")).toString();
        if (tipo == QLatin1String("Seq Scan")) {
            if (tabla.startsWith(QLatin1String("facturas_"))) m.secuencialFacturas = true;
            return QStringLiteral("seq ") + tabla;
        }
        if (tipo.endsWith(QLatin1String("Index Scan")) || tipo == QLatin1String("Index Only Scan"))
            return (tipo == QLatin1String("Bitmap Index Scan") ? QStringLiteral("bitmap ") : QStringLiteral("index "))
                   + n.value(QStringLiteral("Index Name")).toString();
        return QString();
    });
    return m;
}

struct Fila {
    Caso caso;
    Medida historia, mes;
};
std::vector<Fila> gFilas;

// Every statement's database time and plan, over the whole history and over one month.
void BM_Sentencias(benchmark::State& state)
{
    Explicador ex(baseGrande());
    if (!ex.conectado()) {
        state.SkipWithError("no server");
        return;
    }
    for (auto _ : state) {
        gFilas.clear();
        for (const Caso& c : casos()) {
            Fila f{c, {}, {}};
            f.historia = medir(ex, Sentencia(c.procedimiento, c.selector, criterios(kHistoriaDesde, kHistoriaHasta), c.vendedores), 3);
            f.mes = medir(ex, Sentencia(c.procedimiento, c.selector, criterios(kMesDesde, kMesHasta), c.vendedores), 5);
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
            con.open(baseGrande());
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
    state.counters["read_ms"] = mediana(lectura) * 1000;
    state.counters["pages_per_s"] = mediana(paginas);
    std::printf("type 01 over the whole history: %d rows, %d pages; rows read in %.0f ms (wall, call object), "
                "layout + PDF at %.0f pages/s (goal >= %.0f %s), whole run %.2f s\n",
                filas, cuantas, mediana(lectura) * 1000, mediana(paginas), kMetaPaginas,
                mediana(paginas) >= kMetaPaginas ? "met" : "MISSED", mediana(total));
}
BENCHMARK(BM_Detallado)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (!entrarDemo(baseGrande())) return 1;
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

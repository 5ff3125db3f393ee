// One priced order line as order entry makes it, on the company grown by database/demo/generate
// (1,000,000 presentations): the price candidates 'L' of a presentation, then the save 'C' of the
// first candidate, quantity 1, through the call object with the client's own statements. Goal: at most
// 1 ms of database time per line, measured on the server: the two procedures' own total time
// (track_functions, nested calls included) over the lines saved. Then the plans of every statement the
// two run inside, read with auto_explain (a superuser's login, as bench_search).
// The lines go to orders of "admin" from PA-9000001 on, 25 lines each, every one added (untimed) when the
// last is full and all removed after the run.
// MV_BENCH_DB overrides the connection ("host=... port=... dbname=... user=...").
#include "db/connection.h"
#include "orders/frmmov_pedidosartdata_logica.h"

#include "comun.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QList>
#include <QStringList>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace {

using namespace banco;
using namespace frmMov_PedidosArtDataLogica;

constexpr int kPrimerPedido = 9000001;
constexpr int kLineasPorPedido = 25;
constexpr int kPresentaciones = 500;

// Plain libpq on the same database, for what the program never does: arranging the bench orders and
// reading the server's statistics and plans.
class Directa {
public:
    Directa()
    {
        conn_ = conexionDirecta(baseGrande());
        if (PQstatus(conn_) != CONNECTION_OK) throw std::runtime_error(PQerrorMessage(conn_));
        PQsetNoticeReceiver(conn_, &Directa::aviso, this);
    }
    ~Directa() { PQfinish(conn_); }
    Directa(const Directa&) = delete;
    Directa& operator=(const Directa&) = delete;

    // Every row of the answer, each value as text; a refusal throws.
    std::vector<QStringList> filas(const QByteArray& sql, const std::vector<QByteArray>& valores = {})
    {
        std::vector<const char*> ptrs;
        for (const QByteArray& v : valores) ptrs.push_back(v.isNull() ? nullptr : v.constData());
        PGresult* r = exigir(PQexecParams(conn_, sql.constData(), int(ptrs.size()), nullptr, ptrs.data(), nullptr, nullptr, 0));
        std::vector<QStringList> out;
        for (int i = 0; i < PQntuples(r); ++i) {
            QStringList f;
            for (int c = 0; c < PQnfields(r); ++c) f << QString::fromUtf8(PQgetvalue(r, i, c));
            out.push_back(f);
        }
        PQclear(r);
        return out;
    }
    // The first value of the answer, or "".
    QString ejecutar(const QByteArray& sql, const std::vector<QByteArray>& valores = {})
    {
        const std::vector<QStringList> f = filas(sql, valores);
        return f.empty() || f[0].isEmpty() ? QString() : f[0][0];
    }
    void fijarSesion() { banco::fijarSesion(conn_); }
    // A statement of the call object, as it sends it.
    std::vector<QStringList> llamar(const db::Statement& st)
    {
        std::vector<QByteArray> valores;
        for (const auto& p : st.params()) valores.push_back(p.value.isNull() ? QByteArray() : p.value.wire());
        return filas(st.sqlText(), valores);
    }
    QStringList avisos;

private:
    static void aviso(void* self, const PGresult* r)
    {
        static_cast<Directa*>(self)->avisos << QString::fromUtf8(PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY));
    }
    PGconn* conn_ = nullptr;
};

struct Fuente {
    qint64 idPresentacion;
    QString idArticulo;
    qint64 idLote;
};
Pedido gPedido;
std::vector<Fuente> gFuentes;
int gUltimoPedido = kPrimerPedido - 1;

Pedido pedido(int numero)
{
    Pedido p = gPedido;
    p.numero = numero;
    return p;
}

Origen origen(const Fuente& f)
{
    Origen o;
    o.idPresentacion = f.idPresentacion;
    o.idArticulo = f.idArticulo;
    o.idBodega = QStringLiteral("01");
    o.idLote = f.idLote;
    return o;
}

// A new order in entry for the customer; its number.
int nuevoPedido(Directa& d)
{
    const int numero = ++gUltimoPedido;
    d.ejecutar("INSERT INTO pedidos_enc (serie, numero, fecha, idcliente, tnombre, tnit, tdireccion, idtipopago, dias, idusuario, entrega, "
               "                         fecha_entrega, idmoneda, idtipoprecio, pimpuesto, idvendedor, idtipoentrega, estado) "
               "SELECT 'PA', $1, localtimestamp, c.idcliente, c.nombre, c.nit, c.direccion, 1, c.dias, 'admin', c.direccion, current_date, "
               "       'Q', 'I', 12, coalesce(c.idvendedor, '001'), 2, 'P' "
               "  FROM clientes c WHERE c.idcliente = $2",
               {QByteArray::number(numero), gPedido.idCliente.toUtf8()});
    return numero;
}

void quitarPedidos(Directa& d)
{
    const QByteArray desde = QByteArray::number(kPrimerPedido);
    d.ejecutar("DELETE FROM pedidos_det WHERE serie = 'PA' AND numero >= " + desde);
    d.ejecutar("DELETE FROM pedidos_enc WHERE serie = 'PA' AND numero >= " + desde);
    // The next run uses the same numbers: the index entries of these rows must not be in its way.
    d.ejecutar("VACUUM (ANALYZE) pedidos_det, pedidos_enc");
    gUltimoPedido = kPrimerPedido - 1;
}

// The customer (bound to a special list when the company has one), the orders and the stock rows the
// lines come from: presentations spread over the whole range, each with a general price and stock in
// warehouse 01, which order series PA takes from.
bool preparar(Directa& d)
{
    quitarPedidos(d);
    const QString cliente = d.ejecutar(
        "SELECT coalesce((SELECT lc.idcliente FROM listas_precios_clientes lc JOIN listas_precios l USING (idlistaprecios) "
        "                  WHERE l.estado = 'A' AND l.sistema = 0 AND l.online = 0 ORDER BY lc.idcliente LIMIT 1), "
        "                (SELECT min(idcliente) FROM clientes WHERE autoriza <> 2))");
    const QString total = d.ejecutar("SELECT count(*) FROM presentaciones");
    const qint64 paso = std::max<qint64>(1, total.toLongLong() / kPresentaciones);
    gFuentes.clear();
    for (const QStringList& f : d.filas("SELECT DISTINCT ON (p.idpresentacion) p.idpresentacion, p.idarticulo, e.idlote "
                                        "  FROM presentaciones p "
                                        "  JOIN existencias e ON e.idpresentacion = p.idpresentacion AND e.idbodega = '01' "
                                        "                    AND e.existencia - e.reserva >= 20 "
                                        " WHERE p.idpresentacion % " + QByteArray::number(paso) + " = 0 AND p.estado = 'A' AND p.costo > 0 "
                                        // A regulated article's line would soon reach the customer's quota.
                                        "   AND NOT EXISTS (SELECT 1 FROM regulados r WHERE r.idarticulo = p.idarticulo) "
                                        "   AND EXISTS (SELECT 1 FROM listas_precios_det g WHERE g.idlistaprecios = 0 "
                                        "                  AND g.idpresentacion = p.idpresentacion AND g.precio > 0) "
                                        " ORDER BY p.idpresentacion, e.idlote"))
        gFuentes.push_back({f[0].toLongLong(), f[1], f[2].toLongLong()});
    gPedido.serie = QStringLiteral("PA");
    gPedido.idCliente = cliente;
    gPedido.moneda = QStringLiteral("Q");
    gPedido.pago = QStringLiteral("1");
    gPedido.tipoPrecio = QStringLiteral("I");
    gPedido.impuesto = QStringLiteral("12");
    std::printf("customer %s, %s presentations in the company, %zu with stock taken in turn\n", qPrintable(cliente), qPrintable(total),
                gFuentes.size());
    return gFuentes.size() >= kLineasPorPedido;
}

// The two procedures' calls and total time (ms) on the server so far.
struct Tiempos {
    double l = 0, c = 0;
    qint64 llamadasL = 0, llamadasC = 0;
};
Tiempos leerTiempos(Directa& d)
{
    Tiempos t;
    for (const QStringList& f : d.filas("SELECT funcname, calls, total_time FROM pg_stat_user_functions "
                                        " WHERE funcname IN ('xopgetlistasprecios_l', 'xopsetpedidos_c')")) {
        if (f[0] == QLatin1String("xopgetlistasprecios_l")) {
            t.llamadasL = f[1].toLongLong();
            t.l = f[2].toDouble();
        } else {
            t.llamadasC = f[1].toLongLong();
            t.c = f[2].toDouble();
        }
    }
    return t;
}

// A finished session hands its counts over as it ends; wait until they are in.
Tiempos esperarTiempos(Directa& d, const Tiempos& antes, qint64 lineas)
{
    Tiempos t;
    for (int i = 0; i < 100; ++i) {
        d.ejecutar("SELECT pg_stat_clear_snapshot()");
        t = leerTiempos(d);
        if (t.llamadasC - antes.llamadasC >= lineas && t.llamadasL - antes.llamadasL >= lineas) break;
        QThread::msleep(50);
    }
    return t;
}

// The processor time (ms) the server's process for a session has used so far, from /proc: the server
// runs on this machine. Unlike the time counted inside the procedures, it does not grow when other
// programs hold the processors.
double cpuMs(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray t = f.readAll();
    // Fields after the command name, which is in parentheses: utime and stime are the 12th and 13th.
    const QList<QByteArray> c = t.mid(t.lastIndexOf(')') + 2).split(' ');
    if (c.size() < 13) return -1;
    return double(c[11].toLongLong() + c[12].toLongLong()) * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

// The candidate the user takes: the first one offered.
std::optional<Candidato> primero(db::RecordSet& rs)
{
    if (rs.eof()) return std::nullopt;
    Candidato c;
    c.idListaPrecios = rs.field(QStringLiteral("IDLISTAPRECIOS")).toInt();
    c.precio = rs.field(QStringLiteral("PRECIO")).toDecimal();
    c.monedaP = rs.text(QStringLiteral("MONEDA_P"));
    c.tasaT = rs.field(QStringLiteral("TASA_T")).toDecimal();
    c.tasaG = rs.field(QStringLiteral("TASA_G")).toDecimal();
    c.listado = rs.text(QStringLiteral("LISTADO"));
    c.final_ = rs.field(QStringLiteral("FINAL")).toDecimal();
    return c;
}

void BM_Linea(benchmark::State& state)
{
    Directa d;
    const Tiempos antes = leerTiempos(d);
    qint64 lineas = 0;
    size_t siguiente = 0;
    int numero = 0;
    double cpuAntes = -1, cpuDespues = -1;
    try {
        db::Connection c;
        c.open(baseGrande());
        const qint64 pid = c.execute(db::Statement::sql(QStringLiteral("SELECT pg_backend_pid()"))).field(0).toInt();
        cpuAntes = cpuMs(pid);
        for (auto _ : state) {
            if (lineas % kLineasPorPedido == 0) {
                state.PauseTiming();
                numero = nuevoPedido(d);
                state.ResumeTiming();
            }
            const Fuente& f = gFuentes[siguiente++ % gFuentes.size()];
            const Pedido p = pedido(numero);
            db::RecordSet rs = c.execute(Candidatos(p, origen(f)));
            const std::optional<Candidato> cand = primero(rs);
            if (!cand) {
                state.SkipWithError(qPrintable(QStringLiteral("no price for presentation %1").arg(f.idPresentacion)));
                break;
            }
            db::RecordSet r = c.execute(GrabarLinea(p, origen(f), *cand, QStringLiteral("1"), cand->final_.texto(), QStringLiteral("admin")));
            if (r.field(QStringLiteral("ERROR")).toInt() != 1) {
                state.SkipWithError(qPrintable(QStringLiteral("line refused: %1").arg(r.text(QStringLiteral("ERRDESC")))));
                break;
            }
            ++lineas;
        }
        cpuDespues = cpuMs(pid);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    // The sessions end, and with them their statistics reach the server's counters.
    db::closeIdleSessions();
    const Tiempos despues = esperarTiempos(d, antes, lineas);
    if (lineas == 0) return;
    const double msL = despues.l - antes.l, msC = despues.c - antes.c;
    state.counters["bd_ms_linea"] = (msL + msC) / double(lineas);
    state.counters["bd_ms_L"] = msL / double(lineas);
    state.counters["bd_ms_C"] = msC / double(lineas);
    state.counters["lineas"] = double(lineas);
    // The whole session's processor time per line (the two calls, their parsing and answers included);
    // the untimed new orders go by another session.
    if (cpuAntes >= 0 && cpuDespues >= 0) state.counters["bd_cpu_ms_linea"] = (cpuDespues - cpuAntes) / double(lineas);
}

// Every statement the two procedures run inside, with its plan, after the sessions' plans have settled.
void mostrarPlanes(Directa& d)
{
    const int numero = nuevoPedido(d);
    d.fijarSesion();
    for (const char* s : {"LOAD 'auto_explain'", "SET auto_explain.log_analyze = on", "SET auto_explain.log_timing = on",
                          "SET auto_explain.log_nested_statements = on", "SET auto_explain.log_min_duration = -1",
                          "SET client_min_messages = log"})
        d.ejecutar(s);
    const Pedido p = pedido(numero);
    auto par = [&](const Fuente& f, bool mostrar) {
        const QByteArray umbral = mostrar ? "0" : "-1";
        d.ejecutar("SET auto_explain.log_min_duration = " + umbral);
        d.avisos.clear();
        // Columns as declared: IDLISTAPRECIOS, PRECIO, MONEDA_P, TASA_T, TASA_G, LISTADO, FINAL, FINALM.
        const std::vector<QStringList> c = d.llamar(Candidatos(p, origen(f)));
        const QStringList planesL = d.avisos;
        if (c.empty()) return;
        Candidato k;
        k.idListaPrecios = c[0][0].toLongLong();
        k.precio = *base::Decimal::leer(c[0][1]);
        k.monedaP = c[0][2];
        k.tasaT = *base::Decimal::leer(c[0][3]);
        k.tasaG = *base::Decimal::leer(c[0][4]);
        k.final_ = *base::Decimal::leer(c[0][6]);
        d.avisos.clear();
        d.llamar(GrabarLinea(p, origen(f), k, QStringLiteral("1"), k.final_.texto(), QStringLiteral("admin")));
        const QStringList planesC = d.avisos;
        if (!mostrar) return;
        for (const auto& [nombre, planes] : {std::pair{"price candidates 'L'", planesL}, {"line save 'C'", planesC}}) {
            std::printf("\n== plans of %s (%lld statements)\n", nombre, static_cast<long long>(planes.size()));
            for (const QString& t : planes) std::printf("%s\n", qPrintable(t));
        }
    };
    // PL/pgSQL keeps a plan per session; the first runs plan afresh.
    for (int i = 0; i < 8; ++i) par(gFuentes[size_t(i) % gFuentes.size()], false);
    par(gFuentes[8 % gFuentes.size()], true);
}

QString carga()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).section(QLatin1Char(' '), 0, 2) : QStringLiteral("?");
}

// A fixed computation timed on the server (ms): the same machine runs it faster or slower from one hour
// to the next, and the lines' figures move with it; runs are comparable only beside it.
QString referencia(Directa& d)
{
    return d.ejecutar("SELECT round((extract(epoch FROM clock_timestamp() - statement_timestamp()) * 1000)::numeric) "
                      "  FROM (SELECT sum(hashtext(i::text)) FROM generate_series(1, 1000000) i) x");
}

}  // namespace

int main(int argc, char** argv)
{
    // The procedures' times are counted by the server for these sessions only (a superuser's setting).
    qputenv("PGOPTIONS", "-c track_functions=all");
    benchmark::Initialize(&argc, argv);
    if (!entrarDemo(baseGrande())) return 1;
    try {
        Directa d;
        if (!preparar(d)) {
            std::fprintf(stderr, "too few presentations with stock and a price: run database/demo/generate\n");
            quitarPedidos(d);
            return 1;
        }
        std::printf("load average before: %s; machine reference (a fixed computation on the server): %s ms\n", qPrintable(carga()),
                    qPrintable(referencia(d)));
        benchmark::RegisterBenchmark("order line (L + C)", BM_Linea)->Unit(benchmark::kMillisecond)->MinTime(2.0)->Repetitions(5)->UseRealTime();
        benchmark::RunSpecifiedBenchmarks();
        std::printf("load average after: %s; machine reference: %s ms\n", qPrintable(carga()), qPrintable(referencia(d)));
        std::printf("goal: bd_ms_linea <= 1 (the two procedures' time on the server per line)\n");
        if (!qEnvironmentVariableIsSet("MV_BENCH_SIN_PLANES")) mostrarPlanes(d);
        quitarPedidos(d);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        Directa d;
        quitarPedidos(d);
        return 1;
    }
    benchmark::Shutdown();
    return 0;
}

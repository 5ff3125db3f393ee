// The invoicing run over 1,000 authorized orders: each invoice made by the database, certified at the
// FEL certifier simulator and its layout drawn to a recording surface. Reports the run's wall time,
// the summed time of its database calls and certifier round trips (measured inside the run), their
// ratio (goal <= 2) and the time per invoice.
// Needs the demo's private server (scripts/db load). Every repetition clones the demo database into
// a database of its own (MV_BENCH_DB_NAME, mv_bench_facturacion) as the server's administrator through
// the private socket, adds the orders there, and drops it at the end; the demo itself is not touched.
// The login's password is MV_DB_PASSWORD or the demo's var/config/db.conf; the run is MV_DEMO_USER's
// (admin, password MV_DEMO_PASSWORD or admin), as the program's.
#include "db/connection.h"

#include "corrida.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <stdexcept>

namespace {

using namespace banco;

constexpr int kPedidos = 1000;

QString nombreBase()
{
    return qEnvironmentVariable("MV_BENCH_DB_NAME", QStringLiteral("mv_bench_facturacion"));
}

// The demo cloned, with kPedidos more authorized orders of series PD (PD-101 on, each a copy of one
// of the demo's quetzal orders PD-1 to PD-16, lines and reservations alike), the stock to deliver
// them, and the certifier settings pointed at the simulator.
void prepararBase(const QString& simulador)
{
    const QString base = nombreBase();
    clonarDemo(base);
    Administrador a(base);
    a.ejecutar(QStringLiteral("SET ROLE mv_owner"));
    a.ejecutar(QStringLiteral(R"(
CREATE TEMP TABLE bench_pedidos AS
SELECT n AS nuevo, (n - 101) % 16 + 1 AS origen FROM generate_series(101, %1) AS n;
DO $$
DECLARE
    t text;
    cols text;
    sel text;
BEGIN
    FOREACH t IN ARRAY ARRAY['pedidos_enc', 'pedidos_det'] LOOP
        SELECT string_agg(quote_ident(a.attname), ', ' ORDER BY a.attnum),
               string_agg(CASE a.attname WHEN 'numero' THEN 'm.nuevo' ELSE 'x.' || quote_ident(a.attname) END, ', '
                          ORDER BY a.attnum)
          INTO cols, sel
          FROM pg_attribute a
          LEFT JOIN pg_attrdef d ON d.adrelid = a.attrelid AND d.adnum = a.attnum
         WHERE a.attrelid = t::regclass AND a.attnum > 0 AND NOT a.attisdropped AND a.attidentity = ''
           AND a.attgenerated = '' AND coalesce(pg_get_expr(d.adbin, d.adrelid), '') NOT LIKE 'nextval%';
        EXECUTE format('INSERT INTO %I (%s) SELECT %s FROM %I x JOIN bench_pedidos m ON x.serie = ''PD'' AND x.numero = m.origen',
                       t, cols, sel, t);
    END LOOP;
END $$;
UPDATE series_pedidos SET correlativo = %1 + 1 WHERE serie = 'PD';
UPDATE existencias e SET existencia = e.existencia + 100000, reserva = e.reserva + s.cantidad
  FROM (SELECT idbodega, idpresentacion, idlote, sum(cantidad) AS cantidad FROM pedidos_det
         WHERE serie = 'PD' AND numero > 100 GROUP BY 1, 2, 3) s
 WHERE e.idbodega = s.idbodega AND e.idpresentacion = s.idpresentacion AND e.idlote = s.idlote;
UPDATE parametros SET valor = '%2' WHERE parametro IN ('FelFirmador', 'FelCertificador', 'FelReceptores', 'FelServicios');
ANALYZE pedidos_enc, pedidos_det, existencias;
)")
                   .arg(100 + kPedidos)
                   .arg(simulador));
}

void borrarBase()
{
    borrarClon(nombreBase());
}

QString consultar(const QString& sql)
{
    Administrador a(nombreBase());
    return a.ejecutar(sql);
}

// The session the program opens at log-in, on the bench's database.
bool entrar()
{
    conectar(nombreBase());
    const QString usuario = qEnvironmentVariable("MV_DEMO_USER", QStringLiteral("admin"));
    const QString sesion = llave(usuario, qEnvironmentVariable("MV_DEMO_PASSWORD", QStringLiteral("admin")));
    if (sesion.isEmpty()) return false;
    db::setSessionKey(sesion);
    Sesion::gIdUsuario = usuario;
    return true;
}

Simulador* simulador = nullptr;

void BM_InvoiceRun(benchmark::State& state)
{
    for (auto _ : state) {
        try {
            prepararBase(simulador->base());
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            return;
        }
        if (!entrar()) {
            state.SkipWithError("login refused");
            borrarBase();
            return;
        }
        std::vector<CorridaFacturacion::Pedido> pedidos;
        for (int n = 101; n <= 100 + kPedidos; ++n) pedidos.push_back({QStringLiteral("PD"), n});
        const CorridaFacturacion::Entorno e = EntornoCorrida();

        Medida medida;
        const CorridaFacturacion::Resultado r = CorridaFacturacion::Ejecutar(pedidos, e, ServiciosCorrida());
        const double pared = medida.parar();
        state.SetIterationTime(pared);
        const int certificadas = consultar(QStringLiteral("SELECT count(*) FROM facturas_enc f JOIN pedidos_enc p ON p.serie = f.serie_p "
                                                          "AND p.numero = f.numero_p WHERE p.serie = 'PD' AND p.numero > 100 AND f.estadofel = 1"))
                                     .toInt();
        borrarBase();
        if (!r.completa || r.facturas.size() != kPedidos) {
            state.SkipWithError(qPrintable(QStringLiteral("the run stopped after %1 invoices").arg(r.facturas.size())));
            return;
        }
        state.counters["facturas"] = double(r.facturas.size());
        state.counters["certificadas"] = certificadas;
        medida.contar(state, "fel");
        state.counters["ms_por_factura"] = pared * 1000 / kPedidos;
    }
}

BENCHMARK(BM_InvoiceRun)->Iterations(1)->Repetitions(3)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Programa programa;
    try {
        Simulador s(QStringLiteral(MV_FELSIM));
        simulador = &s;
        benchmark::RunSpecifiedBenchmarks();
        simulador = nullptr;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    benchmark::Shutdown();
    return 0;
}

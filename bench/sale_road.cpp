// The whole road of 1,000 sales, with the program's own statements and services and no windows: for each
// order, ventas1 takes a number, saves the header, prices three lines through the price look-up and saves
// them (the first under its minimum), confirms the NIT at the taxpayer look-up simulator and pre-invoices;
// super1 reads the order and approves its prices; then factura1 invoices the 1,000 orders in one run,
// each invoice certified at the FEL certifier simulator and its layout drawn to a recording surface.
// Reports the wall time per sale, its ratio to the summed database calls and simulator round trips
// (goal <= 2), and the database time per priced line (the price look-up and the line save, measured on
// the server; goal <= 1 ms on the demo grown to 1,000,000 presentations).
// Needs the demo's private server (scripts/db load). Each repetition clones MV_DB_NAME (moravel; the grown
// company after database/demo/generate) into mv_bench_venta as the server's administrator, and drops it
// at the end. The demo users' passwords are the demo's.
#include "db/connection.h"
#include "edocs/consultanit.h"
#include "orders/frmmov_autorizaciones_logica.h"
#include "orders/frmmov_pedidosartdata_logica.h"
#include "orders/frmmov_pedidoscon_logica.h"
#include "orders/frmmov_pedidosdata_logica.h"
#include "shell/conexion.h"

#include "corrida.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <chrono>
#include <thread>

namespace {

using namespace banco;

constexpr int kVentas = 1000;
constexpr int kLineas = 3;

QString nombreBase()
{
    return qEnvironmentVariable("MV_BENCH_DB_NAME", QStringLiteral("mv_bench_venta"));
}

// What every sale is made of, read from the company once it is cloned.
struct Venta {
    QString cliente, nombre, nit, direccion, vendedor;
    struct Linea {
        qint64 idPresentacion;
        QString idArticulo;
        qint64 idLote;
        QString cantidad;
        QString bajoMinimo;  // a price under the list's minimum the series still takes, or "" for the offered one
    };
    std::vector<Linea> lineas;
};

// The clone: the sales' stock topped up, the certifier and the taxpayer look-up pointed at the simulators,
// and the procedures' times counted by the server.
Venta prepararBase(const QString& fel, const QString& nit)
{
    const QString base = nombreBase();
    clonarDemo(base);
    Administrador(QStringLiteral("postgres")).ejecutar(QStringLiteral("ALTER DATABASE %1 SET track_functions = 'pl'").arg(base));
    Administrador a(base);
    a.ejecutar(QStringLiteral("SET ROLE mv_owner"));
    a.ejecutar(QStringLiteral(R"(
UPDATE existencias SET existencia = existencia + 100000 WHERE idbodega = '01' AND idpresentacion IN (10001, 10005, 10011);
UPDATE parametros SET valor = '%1' WHERE parametro IN ('FelFirmador', 'FelCertificador', 'FelReceptores', 'FelServicios');
UPDATE parametros SET valor = '%2' WHERE parametro = 'NitServicio';
)")
                   .arg(fel, nit + QStringLiteral("/ServiciosIngface/ingfaceWsServices?wsdl")));
    Venta v;
    const QStringList c = a.ejecutar(QStringLiteral("SELECT concat_ws('|', idcliente, nombre, nit, direccion, idvendedor) FROM clientes "
                                                    "WHERE idcliente = '00005'"))
                              .split(QLatin1Char('|'));
    if (c.size() != 5) throw std::runtime_error("the demo's customer 00005 is missing");
    v.cliente = c[0];
    v.nombre = c[1];
    v.nit = c[2];
    v.direccion = c[3];
    v.vendedor = c[4];
    const char* cantidades[] = {"6", "10", "4"};
    int i = 0;
    for (const qint64 id : {10001, 10005, 10011}) {
        const QStringList f = a.ejecutar(QStringLiteral("SELECT concat_ws('|', p.idarticulo, (SELECT e.idlote FROM existencias e WHERE "
                                                        "e.idbodega = '01' AND e.idpresentacion = p.idpresentacion ORDER BY e.existencia DESC "
                                                        "LIMIT 1), l.preciominimo - 0.01) FROM presentaciones p JOIN listas_precios_det l ON "
                                                        "l.idlistaprecios = 0 AND l.idzona = 0 AND l.idpresentacion = p.idpresentacion "
                                                        "WHERE p.idpresentacion = %1")
                                             .arg(id))
                                 .split(QLatin1Char('|'));
        if (f.size() != 3) throw std::runtime_error("a presentation of the sale is missing");
        v.lineas.push_back({id, f[0], f[1].toLongLong(), QLatin1String(cantidades[i]), i == 0 ? f[2] : QString()});
        ++i;
    }
    a.ejecutar(QStringLiteral("ANALYZE existencias"));
    return v;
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

// The server's own time (ms) inside the price look-up and the line save so far, and their calls.
struct TiemposLinea {
    double ms = 0;
    qint64 llamadas = 0;
};
TiemposLinea tiemposLinea()
{
    Administrador a(nombreBase());
    const QStringList f = a.ejecutar(QStringLiteral("SELECT coalesce(sum(total_time), 0) || '|' || coalesce(sum(calls), 0) FROM pg_stat_user_functions "
                                                    "WHERE funcname IN ('xopgetlistasprecios_l', 'xopsetpedidos_c')"))
                              .split(QLatin1Char('|'));
    return {f.value(0).toDouble(), f.value(1).toLongLong()};
}

struct Sesiones {
    QString vendedor, supervisor, facturador;
};

// One sale as ventas1 and super1 make it; "" when it went through, else what stopped it.
QString vender(const Venta& v, const Sesiones& s, std::vector<int>& hechos)
{
    using namespace frmMov_PedidosArtDataLogica;
    db::setSessionKey(s.vendedor);
    Sesion::gIdUsuario = QStringLiteral("ventas1");
    db::RecordSet rs;
    if (!Funciones::Consultar(frmMov_PedidosConLogica::TomarNumero(QStringLiteral("PA")), rs) || rs.eof()) return QStringLiteral("no number");
    const int numero = int(rs.field(QStringLiteral("CORRELATIVO")).toInt());
    hechos.push_back(numero);
    frmMov_PedidosDataLogica::Encabezado e;
    e.serie = QStringLiteral("PA");
    e.numero = numero;
    e.idCliente = v.cliente;
    e.nombre = v.nombre;
    e.nit = v.nit;
    e.direccion = v.direccion;
    e.pago = QStringLiteral("1.- EFECTIVO");
    e.tasaG = base::Decimal(1);
    e.dias = QStringLiteral("0");
    e.usuario = QStringLiteral("ventas1");
    e.entrega = v.direccion;
    e.fechaEntrega = QDate::currentDate();
    e.moneda = QStringLiteral("Q     - QUETZALES");
    e.tipoPrecio = QStringLiteral("I - INCLUYE IMPUESTO");
    e.impuesto = QStringLiteral("12");
    e.idVendedor = v.vendedor;
    e.tasaRef = QStringLiteral("0");
    e.idTipoEntrega = QStringLiteral("2");
    if (!Funciones::Consultar(frmMov_PedidosDataLogica::Grabar(e, true), rs)) return QStringLiteral("header refused");
    Pedido p;
    p.serie = e.serie;
    p.numero = numero;
    p.idCliente = v.cliente;
    p.moneda = e.moneda;
    p.pago = e.pago;
    p.tipoPrecio = e.tipoPrecio;
    p.impuesto = e.impuesto;
    for (const Venta::Linea& l : v.lineas) {
        Origen o;
        o.idPresentacion = l.idPresentacion;
        o.idArticulo = l.idArticulo;
        o.idBodega = QStringLiteral("01");
        o.idLote = l.idLote;
        db::RecordSet c;
        if (!Funciones::Consultar(Candidatos(p, o), c)) return QStringLiteral("no candidates");
        std::optional<Candidato> general;
        for (; !c.eof(); c.next())
            if (c.field(QStringLiteral("IDLISTAPRECIOS")).toInt() == 0) {
                Candidato k;
                k.idListaPrecios = 0;
                k.precio = c.field(QStringLiteral("PRECIO")).toDecimal();
                k.monedaP = c.text(QStringLiteral("MONEDA_P"));
                k.tasaT = c.field(QStringLiteral("TASA_T")).toDecimal();
                k.tasaG = c.field(QStringLiteral("TASA_G")).toDecimal();
                k.listado = c.text(QStringLiteral("LISTADO"));
                k.final_ = c.field(QStringLiteral("FINAL")).toDecimal();
                general = k;
                break;
            }
        if (!general) return QStringLiteral("no general price for %1").arg(l.idPresentacion);
        db::RecordSet r;
        if (!Funciones::Consultar(GrabarLinea(p, o, *general, l.cantidad, l.bajoMinimo.isEmpty() ? general->final_.texto() : l.bajoMinimo,
                                              QStringLiteral("ventas1")),
                                  r))
            return QStringLiteral("line refused");
        if (r.field(QStringLiteral("ERROR")).toInt() != 1) return r.text(QStringLiteral("ERRDESC"));
    }
    if (eFactura::ConsultarNit(v.nit) != eFactura::kNitValido) return QStringLiteral("NIT not confirmed");
    if (!Funciones::Consultar(frmMov_PedidosConLogica::PreFacturar(QStringLiteral("PA"), numero, QStringLiteral("ventas1")), rs))
        return QStringLiteral("pre-invoice refused");

    db::setSessionKey(s.supervisor);
    Sesion::gIdUsuario = QStringLiteral("super1");
    if (!Funciones::Consultar(AutorizacionesLogica::Encabezado(QStringLiteral("F"), QStringLiteral("PA"), numero), rs) || rs.eof())
        return QStringLiteral("not in the price queue");
    const QString sello = rs.text(QStringLiteral("MODIFICADO"));
    if (!Funciones::Consultar(AutorizacionesLogica::Decidir(QStringLiteral("F"), QStringLiteral("PA"), numero, QStringLiteral("super1"), sello), rs))
        return QStringLiteral("approval refused");
    return {};
}

Simulador* fel = nullptr;
Simulador* nit = nullptr;

void BM_SaleRoad(benchmark::State& state)
{
    for (auto _ : state) {
        Venta venta;
        try {
            venta = prepararBase(fel->base(), nit->base());
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            return;
        }
        conectar(nombreBase());
        Sesiones s{llave(QStringLiteral("ventas1"), QStringLiteral("ventas1")), llave(QStringLiteral("super1"), QStringLiteral("super1")),
                   llave(QStringLiteral("factura1"), QStringLiteral("factura1"))};
        if (s.vendedor.isEmpty() || s.supervisor.isEmpty() || s.facturador.isEmpty()) {
            state.SkipWithError("a demo user's login was refused");
            borrarBase();
            return;
        }
        std::vector<int> hechos;
        const TiemposLinea antes = tiemposLinea();

        Medida medida;
        QString fallo;
        for (int i = 0; i < kVentas && fallo.isEmpty(); ++i) fallo = vender(venta, s, hechos);
        CorridaFacturacion::Resultado r;
        if (fallo.isEmpty()) {
            db::setSessionKey(s.facturador);
            Sesion::gIdUsuario = QStringLiteral("factura1");
            std::vector<CorridaFacturacion::Pedido> pedidos;
            for (const int n : hechos) pedidos.push_back({QStringLiteral("PA"), n});
            r = CorridaFacturacion::Ejecutar(pedidos, EntornoCorrida(), ServiciosCorrida());
        }
        const double pared = medida.parar();
        state.SetIterationTime(pared);
        // A session's function times reach the server's counters when it ends.
        db::closeIdleSessions();
        TiemposLinea despues;
        for (int i = 0; i < 100; ++i) {
            despues = tiemposLinea();
            if (despues.llamadas - antes.llamadas >= 2LL * kVentas * kLineas) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        const int certificadas = consultar(QStringLiteral("SELECT count(*) FROM facturas_enc f JOIN pedidos_enc p ON p.serie = f.serie_p "
                                                          "AND p.numero = f.numero_p WHERE p.serie = 'PA' AND p.numero >= %1 AND f.estadofel = 1")
                                               .arg(hechos.empty() ? 0 : hechos.front()))
                                     .toInt();
        borrarBase();
        if (!fallo.isEmpty()) {
            state.SkipWithError(qPrintable(QStringLiteral("a sale stopped: ") + fallo));
            return;
        }
        if (!r.completa || r.facturas.size() != kVentas) {
            state.SkipWithError(qPrintable(QStringLiteral("the run stopped after %1 invoices").arg(r.facturas.size())));
            return;
        }
        state.counters["ventas"] = kVentas;
        state.counters["certificadas"] = certificadas;
        medida.contar(state, "sim");
        state.counters["ms_por_venta"] = pared * 1000 / kVentas;
        state.counters["bd_ms_linea"] = (despues.ms - antes.ms) / double(kVentas * kLineas);
    }
}

BENCHMARK(BM_SaleRoad)->Iterations(1)->Repetitions(3)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Sesion::gIdInstalacion = 1;
    Programa programa;
    try {
        Simulador f(QStringLiteral(MV_FELSIM)), n(QStringLiteral(MV_NITSIM));
        fel = &f;
        nit = &n;
        benchmark::RunSpecifiedBenchmarks();
        fel = nit = nullptr;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    benchmark::Shutdown();
    return 0;
}

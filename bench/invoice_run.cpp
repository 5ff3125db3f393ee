// The invoicing run over 1,000 authorized orders: each invoice made by the database, certified at the
// FEL certifier simulator and its layout drawn to a recording surface. Reports the run's wall time,
// the summed time of its database calls and certifier round trips (measured inside the run), their
// ratio (goal <= 2) and the time per invoice.
// Needs the demo's private server (scripts/db load). Every repetition clones the demo database into
// a database of its own (MV_BENCH_DB_NAME, mv_bench_facturacion) as the server's administrator through
// the private socket, adds the orders there, and drops it at the end; the demo itself is not touched.
// The login's password is MV_DB_PASSWORD or the demo's var/config/db.conf; the run is MV_DEMO_USER's
// (admin, password MV_DEMO_PASSWORD or admin), as the program's.
#include "base/ini.h"
#include "base/medicion.h"
#include "base/sesion.h"
#include "db/connection.h"
#include "invoicing/corrida.h"
#include "invoicing/creacionfactura.h"
#include "invoicing/impresion.h"
#include "invoicing/registro.h"
#include "print/job.h"
#include "print/recorder.h"
#include "printing/registro.h"
#include "shell/permisos.h"
#include "ui/messages.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <thread>

namespace {

constexpr int kPedidos = 1000;

const QString kRaiz = QStringLiteral(MV_SOURCE_DIR);

QString leer(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString();
}

QString nombreBase()
{
    return qEnvironmentVariable("MV_BENCH_DB_NAME", QStringLiteral("mv_bench_facturacion"));
}

QByteArray claveLogin()
{
    if (qEnvironmentVariableIsSet("MV_DB_PASSWORD")) return qgetenv("MV_DB_PASSWORD");
    for (const QString& linea : leer(kRaiz + QStringLiteral("/var/config/db.conf")).split(QLatin1Char('\n')))
        if (linea.startsWith(QLatin1String("password="))) return linea.mid(9).trimmed().toUtf8();
    return {};
}

// The server's administrator on the private socket (peer authentication), for one database.
class Administrador {
public:
    explicit Administrador(const QString& base)
    {
        const QByteArray host = (kRaiz + QStringLiteral("/var/run")).toUtf8(), puerto = leer(kRaiz + QStringLiteral("/var/pg.port")).toUtf8(),
                         nombre = base.toUtf8();
        const char* claves[] = {"host", "port", "dbname", "user", nullptr};
        const char* valores[] = {host.constData(), puerto.constData(), nombre.constData(), "postgres", nullptr};
        c_ = PQconnectdbParams(claves, valores, 0);
        if (PQstatus(c_) != CONNECTION_OK) throw std::runtime_error(std::string("no server: ") + PQerrorMessage(c_));
        // "does not exist, skipping" and the like are not news here.
        PQsetNoticeProcessor(c_, [](void*, const char*) {}, nullptr);
    }
    ~Administrador() { PQfinish(c_); }
    QString ejecutar(const QString& sql)
    {
        PGresult* r = PQexec(c_, sql.toUtf8().constData());
        const ExecStatusType st = PQresultStatus(r);
        if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) {
            const std::string e = PQresultErrorMessage(r);
            PQclear(r);
            throw std::runtime_error(e);
        }
        QString v;
        if (PQntuples(r) > 0 && PQnfields(r) > 0) v = QString::fromUtf8(PQgetvalue(r, 0, 0));
        PQclear(r);
        return v;
    }

private:
    PGconn* c_ = nullptr;
};

// The demo cloned, with kPedidos more authorized orders of series PD (PD-101 on, each a copy of one
// of the demo's quetzal orders PD-1 to PD-16, lines and reservations alike), the stock to deliver
// them, and the certifier settings pointed at the simulator.
void prepararBase(const QString& simulador)
{
    const QString base = nombreBase();
    {
        Administrador a(QStringLiteral("postgres"));
        a.ejecutar(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(base));
        a.ejecutar(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2 OWNER mv_owner")
                       .arg(base, qEnvironmentVariable("MV_DB_NAME", QStringLiteral("moravel"))));
    }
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
    db::closeIdleSessions();
    Administrador a(QStringLiteral("postgres"));
    a.ejecutar(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(nombreBase()));
}

QString consultar(const QString& sql)
{
    Administrador a(nombreBase());
    return a.ejecutar(sql);
}

// The session the program opens at log-in, on the bench's database.
bool entrar()
{
    db::ConnectionInfo info;
    info.host = QStringLiteral("127.0.0.1");
    info.port = leer(kRaiz + QStringLiteral("/var/pg.port")).toInt();
    info.database = nombreBase();
    db::setPassword(QString::fromUtf8(claveLogin()));
    Sesion::gCadenaConexion = info.toText();
    Sesion::gCadenaConexionSistema = info.withCatalog(QStringLiteral("Sistema_Xop")).toText();
    Sesion::gCadenaConexionImagenes = info.withCatalog(QStringLiteral("MoravelImagenes")).toText();
    const QString usuario = qEnvironmentVariable("MV_DEMO_USER", QStringLiteral("admin"));
    db::Connection c;
    c.open(info);
    const db::RecordSet rs = c.execute(db::Statement::opcion(QStringLiteral("xopGetUsuarios"), QStringLiteral("03"))
                                           .text(QStringLiteral("IdUsuario"), usuario)
                                           .text(QStringLiteral("Contrasena"), qEnvironmentVariable("MV_DEMO_PASSWORD", QStringLiteral("admin"))));
    if (rs.eof() || !rs.text(QStringLiteral("Error")).isEmpty()) {
        std::fprintf(stderr, "login refused: %s\n", rs.eof() ? "" : qPrintable(rs.text(QStringLiteral("Error"))));
        return false;
    }
    db::setSessionKey(rs.text(QStringLiteral("Sesion")));
    Sesion::gIdUsuario = usuario;
    Sesion::gUsuario = rs.text(QStringLiteral("Usuario"));
    return true;
}

// Any box would wait for a click offscreen: answered with its first button and counted.
class Avisos : public ui::MessageService {
public:
    int cuenta = 0;
    ui::Answer box(const QString& title, const QString& text, ui::Icon, ui::Buttons buttons) override
    {
        if (++cuenta <= 5) std::fprintf(stderr, "message [%s]: %s\n", qPrintable(title), qPrintable(text));
        return buttons == ui::Buttons::YesNo || buttons == ui::Buttons::YesNoCancel ? ui::Answer::Yes : ui::Answer::Ok;
    }
    std::optional<QString> input(const QString&, const QString&, const QString&) override { return std::nullopt; }
};

// The certifier simulator on a free loopback port, for the whole program.
class Simulador {
public:
    Simulador()
    {
        if (QProcess::execute(QStringLiteral("bash"), {kRaiz + QStringLiteral("/tools/felsim/felsim.sh"), QStringLiteral("start"),
                                                        dir_.path(), QStringLiteral(MV_FELSIM)})
            != 0)
            throw std::runtime_error("the FEL simulator did not start");
        base_ = QStringLiteral("http://127.0.0.1:%1").arg(leer(dir_.filePath(QStringLiteral("puerto"))));
    }
    ~Simulador() { QProcess::execute(QStringLiteral("bash"), {kRaiz + QStringLiteral("/tools/felsim/felsim.sh"), QStringLiteral("stop"), dir_.path()}); }
    const QString& base() const { return base_; }

private:
    QTemporaryDir dir_;
    QString base_;
};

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
        CorridaFacturacion::Entorno e;
        e.usuario = Sesion::gIdUsuario;
        e.instalacion = 1;
        e.pais = Sesion::gIdAgencia;
        e.corrida = CreacionFactura::NuevaCorrida();
        // As the window plugs them in.
        CorridaFacturacion::Servicios s;
        s.permiso = [] { return Funciones::TienePermiso(QStringLiteral("VX05"), Sesion::gIdUsuario); };
        int hojas = 0;
        s.imprimirFactura = [](const QString& serie, int numero) {
            CorridaFacturacion::Impresion i;
            if (const auto& f = ImpresionFacturacion::servicios().imprimirFactura) i.avisoLineas = f(serie, numero, true);
            return i;
        };
        print::setJobFactory([&](const print::JobRequest&) -> std::unique_ptr<print::Surface> {
            ++hojas;
            return std::make_unique<print::Recorder>();
        });
        Avisos avisos;
        ui::setMessages(&avisos);

        medicion::reiniciar();
        medicion::activar(true);
        const auto inicio = std::chrono::steady_clock::now();
        const CorridaFacturacion::Resultado r = CorridaFacturacion::Ejecutar(pedidos, e, s);
        const double pared = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        medicion::activar(false);
        ui::setMessages(nullptr);
        print::setJobFactory({});

        const medicion::Total bd = medicion::total(medicion::Fuente::BaseDatos), sim = medicion::total(medicion::Fuente::Servicio);
        const double externo = double(bd.nanosegundos + sim.nanosegundos) / 1e9;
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
        state.counters["trabajos"] = hojas;
        state.counters["avisos"] = avisos.cuenta;
        state.counters["pared_s"] = pared;
        state.counters["bd_s"] = double(bd.nanosegundos) / 1e9;
        state.counters["bd_llamadas"] = double(bd.llamadas);
        state.counters["fel_s"] = double(sim.nanosegundos) / 1e9;
        state.counters["fel_llamadas"] = double(sim.llamadas);
        state.counters["pared/externo"] = externo > 0 ? pared / externo : 0;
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
    QTemporaryDir carpeta;
    Sesion::gRutaIni = carpeta.filePath(QStringLiteral("Vexa.ini"));
    Sesion::gIdAgencia = QStringLiteral("gt");
    Funciones::EscribirIni(Sesion::gRutaIni, QStringLiteral("FEL"), QStringLiteral("DEBUG"), QStringLiteral("0"));
    invoicing::Registrar();
    printing::Registrar();
    std::printf("cores: %u\n", std::thread::hardware_concurrency());
    try {
        Simulador s;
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

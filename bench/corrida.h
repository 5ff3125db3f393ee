#pragma once
// What the benchmarks that drive the invoicing run with the program's own services share: the program
// without its windows, the run as the window plugs it in, and the run's measure.
#include "base/ini.h"
#include "base/medicion.h"
#include "base/globales.h"
#include "invoicing/corrida.h"
#include "invoicing/creacionfactura.h"
#include "invoicing/impresion.h"
#include "invoicing/registro.h"
#include "print/job.h"
#include "print/recorder.h"
#include "printing/registro.h"
#include "shell/permisos.h"
#include "ui/messages.h"

#include "comun.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace banco {

// The program's services without its windows: a throw-away ini with the certifier's debug switch off,
// Guatemala's agency, the invoicing and printing subsystems registered.
class Programa {
public:
    Programa()
    {
        Sesion::gRutaIni = carpeta_.filePath(QStringLiteral("Vexa.ini"));
        Sesion::gIdAgencia = QStringLiteral("gt");
        Funciones::EscribirIni(Sesion::gRutaIni, QStringLiteral("FEL"), QStringLiteral("DEBUG"), QStringLiteral("0"));
        invoicing::Registrar();
        printing::Registrar();
        std::printf("cores: %u\n", std::thread::hardware_concurrency());
    }

private:
    QTemporaryDir carpeta_;
};

// A new run of the session's user (it takes the run's number from the database).
inline CorridaFacturacion::Entorno EntornoCorrida()
{
    CorridaFacturacion::Entorno e;
    e.usuario = Sesion::gIdUsuario;
    e.instalacion = 1;
    e.pais = Sesion::gIdAgencia;
    e.corrida = CreacionFactura::NuevaCorrida();
    return e;
}

// The run's services as the window plugs them in.
inline CorridaFacturacion::Servicios ServiciosCorrida()
{
    CorridaFacturacion::Servicios s;
    s.permiso = [] { return Funciones::TienePermiso(QStringLiteral("VX05"), Sesion::gIdUsuario); };
    s.imprimirFactura = [](const QString& serie, int numero) {
        CorridaFacturacion::Impresion i;
        if (const auto& f = ImpresionFacturacion::servicios().imprimirFactura) i.avisoLineas = f(serie, numero, true);
        return i;
    };
    return s;
}

// From its making to parar(): the wall time, the database calls and the simulators' round trips measured
// inside the program, the print jobs (drawn to a recording surface) and the message boxes (answered).
class Medida {
public:
    Medida()
    {
        print::setJobFactory([this](const print::JobRequest&) -> std::unique_ptr<print::Surface> {
            ++hojas_;
            return std::make_unique<print::Recorder>();
        });
        ui::setMessages(&avisos_);
        medicion::reiniciar();
        medicion::activar(true);
        inicio_ = std::chrono::steady_clock::now();
    }
    Medida(const Medida&) = delete;
    Medida& operator=(const Medida&) = delete;

    // The wall time in seconds.
    double parar()
    {
        pared_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio_).count();
        medicion::activar(false);
        ui::setMessages(nullptr);
        print::setJobFactory({});
        bd_ = medicion::total(medicion::Fuente::BaseDatos);
        sim_ = medicion::total(medicion::Fuente::Servicio);
        return pared_;
    }

    // The counters of a run; the simulators' under `servicio`.
    void contar(benchmark::State& state, const std::string& servicio) const
    {
        const double externo = double(bd_.nanosegundos + sim_.nanosegundos) / 1e9;
        state.counters["trabajos"] = hojas_;
        state.counters["avisos"] = avisos_.cuenta;
        state.counters["pared_s"] = pared_;
        state.counters["bd_s"] = double(bd_.nanosegundos) / 1e9;
        state.counters["bd_llamadas"] = double(bd_.llamadas);
        state.counters[servicio + "_s"] = double(sim_.nanosegundos) / 1e9;
        state.counters[servicio + "_llamadas"] = double(sim_.llamadas);
        state.counters["pared/externo"] = externo > 0 ? pared_ / externo : 0;
    }

private:
    int hojas_ = 0;
    Avisos avisos_;
    std::chrono::steady_clock::time_point inicio_;
    double pared_ = 0;
    medicion::Total bd_, sim_;
};

}  // namespace banco

/*
 * Keeps a time sum and a call count per source in atomics, so threads can add without a lock.
 * sumar does not look at the switch; Tramo does, as it begins. total loads the two counters
 * separately, so an addition running meanwhile may show in only one.
 */
#include "base/medicion.h"

namespace medicion {

namespace {
std::atomic<bool> encendida{false};
// Indexed by the value of Fuente; a new source needs larger arrays and a wider loop in reiniciar.
std::atomic<qint64> tiempos[2];
std::atomic<qint64> cuentas[2];
}  // namespace

void activar(bool si)
{
    encendida.store(si, std::memory_order_relaxed);
}

bool activa()
{
    return encendida.load(std::memory_order_relaxed);
}

void reiniciar()
{
    for (int i = 0; i < 2; ++i) {
        tiempos[i].store(0, std::memory_order_relaxed);
        cuentas[i].store(0, std::memory_order_relaxed);
    }
}

Total total(Fuente fuente)
{
    const int i = int(fuente);
    return {tiempos[i].load(std::memory_order_relaxed), cuentas[i].load(std::memory_order_relaxed)};
}

void sumar(Fuente fuente, qint64 nanosegundos)
{
    const int i = int(fuente);
    tiempos[i].fetch_add(nanosegundos, std::memory_order_relaxed);
    cuentas[i].fetch_add(1, std::memory_order_relaxed);
}

}  // namespace medicion

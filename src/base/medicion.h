#pragma once
#include <QtGlobal>
#include <atomic>
#include <chrono>

// Time spent waiting on the outside (database calls and service round trips), summed while a
// measurement is switched on; off by default, when a span costs one relaxed load. A benchmark
// switches it on to compare a run's wall time with what it waited for.
namespace medicion {

enum class Fuente { BaseDatos = 0, Servicio = 1 };

struct Total {
    qint64 nanosegundos = 0;
    qint64 llamadas = 0;
};

void activar(bool si);
bool activa();
void reiniciar();
Total total(Fuente fuente);
void sumar(Fuente fuente, qint64 nanosegundos);

// Measures its own lifetime when the measurement was on as it began.
class Tramo {
public:
    explicit Tramo(Fuente fuente) : fuente_(fuente), activo_(activa())
    {
        if (activo_) inicio_ = std::chrono::steady_clock::now();
    }
    ~Tramo()
    {
        if (activo_)
            sumar(fuente_, std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - inicio_).count());
    }
    Tramo(const Tramo&) = delete;
    Tramo& operator=(const Tramo&) = delete;

private:
    Fuente fuente_;
    bool activo_;
    std::chrono::steady_clock::time_point inicio_;
};

}  // namespace medicion

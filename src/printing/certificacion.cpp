#include "printing/certificacion.h"

#include <array>

namespace Impresion {

namespace {

// Set at start-up (and by tests) on the user-interface thread, as every print runs.
std::array<Certificador, 4>& certificadores()
{
    static std::array<Certificador, 4> c;
    return c;
}

}  // namespace

void FijarCertificador(Preparacion preparacion, Certificador certificador)
{
    certificadores()[std::size_t(preparacion)] = std::move(certificador);
}

bool CertificadorFijado(Preparacion preparacion)
{
    return preparacion == Preparacion::Ninguna || bool(certificadores()[std::size_t(preparacion)]);
}

Desenlace Preparar(const Solicitud& solicitud)
{
    if (solicitud.preparacion == Preparacion::Ninguna) return {true, {}};
    const Certificador& c = certificadores()[std::size_t(solicitud.preparacion)];
    return c ? c(solicitud) : Desenlace{};
}

}  // namespace Impresion

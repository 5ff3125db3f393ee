#pragma once
#include "edocs/fel/felv2.h"
#include "edocs/sv/felsv.h"
#include "printing/certificacion.h"

// The tax authorities' clients into the print service's one certifier seam. Called once at start-up
// (RegistrarVentanas) and by the tests that certify for real, so neither the print service nor a
// subsystem that prints links the clients. The GFACE client plugs in here once it is built.
inline void ConectarCertificadores()
{
    using Impresion::Desenlace;
    using Impresion::Preparacion;
    using Impresion::Solicitud;
    Impresion::FijarCertificador(Preparacion::Fel, [](const Solicitud& s) {
        return Desenlace{FelV2::CertificarDocumento(s.tipo, s.serie, s.numero, s.forzar) == -1, {}};
    });
    Impresion::FijarCertificador(Preparacion::FirmaSV, [](const Solicitud& s) {
        return Desenlace{FelSV::FirmarEnviarDTE(s.serie, s.numero, s.tipoDte) == -1, {}};
    });
}

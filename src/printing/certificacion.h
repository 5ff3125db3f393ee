#pragma once
#include <QString>
#include <functional>

// The one seam between printing and the tax authorities: a document and the preparation it needs in,
// an outcome out. Each authority's client plugs in once at start-up (certificadores.h at the top of
// src): FEL certification, GFACE registration and El Salvador signing. The invoice print service
// prepares through it as its format table says; the note forms, the unsigned-invoice list and the
// developers' range certification ask it too, so no subsystem links the authorities' clients to print.
namespace Impresion {

enum class Preparacion : unsigned char {
    Ninguna,
    Fel,       // FEL certification: done now or before
    Gface,     // the older GFACE registration, or a GFACE document sent as built
    FirmaSV,   // El Salvador signing and sending, accepted now or before
};

struct Solicitud {
    Preparacion preparacion = Preparacion::Ninguna;
    QString tipo;          // the document kind: "FAC" an invoice, "NCDA" a note
    QString serie;         // an El Salvador note: its transaction
    int numero = 0;        // a note: its id
    short forzar = 0;      // FEL: certify again even when certified before
    QString tipoDte;       // El Salvador: "03", "01", "11", "05"
    QString documento;     // GFACE: the document to send as it was built; the answer comes back
};

struct Desenlace {
    bool listo = false;    // certified, registered or accepted, now or before
    QString respuesta;     // GFACE: the certifier's answer to a document sent ("" when none came)
};

using Certificador = std::function<Desenlace(const Solicitud& solicitud)>;

// An authority's client for one preparation; an empty one takes it out.
void FijarCertificador(Preparacion preparacion, Certificador certificador);
bool CertificadorFijado(Preparacion preparacion);

// Asks the authority of the request's preparation. Not ready, and nothing asked, when none is plugged
// in; Ninguna is always ready. The authority tells its own refusals.
Desenlace Preparar(const Solicitud& solicitud);

}  // namespace Impresion

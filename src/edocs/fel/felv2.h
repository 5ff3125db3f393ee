#pragma once
#include <QString>

// Guatemala FEL at the certifier: certification, void and receptor look-up of one document. Each
// routine reads the document's state and the settings anew, tells the user about any failure itself
// and stores every outcome through the database before it returns.
namespace FelV2 {

// Kinds "FAC" (invoice), "NCDA" (note: series unused, the note id as number) and "FESP" (special
// invoice). Mode 0 certifies unless certified or voided before; -1 previews the document and the
// signing request in the debug window (nothing sent or stored); any other value certifies again.
// -1 when the document is certified (now or before), 0 otherwise.
short CertificarDocumento(const QString& tipo, const QString& serie, int numero, short modo);

// Stores one outcome (class "CER" or "ANU") with xopSetFEL. solicitud and respuesta go to the exchange
// log; the caller masks their secrets. False when the database refused it (the refusal was shown).
bool GuardarRespuesta(const QString& clase, const QString& tipo, const QString& serie, int numero, const QString& resultado,
                      const QString& descripcion, const QString& idSat, const QString& idSerieSat, const QString& cae,
                      const QString& respuestaB64, const QString& solicitud = QString(), const QString& respuesta = QString());

// Logs a GFACE registration's request of an invoice ("FAC", by its series) or a note ("NCDA", by its
// certifier series) as sent, before it goes out: only the session that logged it may keep the answer
// (xopSetFacturas '01', '03'). False when the database refused it (the refusal was shown): do not send.
bool RegistrarSolicitudGface(const QString& tipo, const QString& serie, int numero, const QString& solicitud);

// Voids a certified invoice ("FAC"), special invoice ("FESP") or note ("NCDA", by its own series and
// number) at the certifier. -1 when voided now, or for an invoice or special invoice that never reached
// the certifier; 0 otherwise.
short AnularDocumento(const QString& tipo, const QString& serie, int numero);

// Checks a receptor's NIT ("NIT") or CUI (any other kind) with the certifier. The number loses its
// blanks (the caller's copy too). The taxpayer's name for a NIT, "ok" for a CUI, "" when refused or
// not checked (after its message).
QString ConsultarReceptor(const QString& tipo, QString& numero);

}  // namespace FelV2

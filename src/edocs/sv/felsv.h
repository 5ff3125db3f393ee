#pragma once
#include "edocs/sv/jsonsv.h"

#include <QString>
#include <functional>

// El Salvador electronic tax documents (DTE) at the signing service and the tax authority: building,
// signing, sending and invalidating one document. Each routine reads the document's state and the
// settings anew, tells the user about a failure itself and stores every step through the database
// before it returns. A document is named by series, number and DTE type ("01", "03", "04", "05",
// "07", "11", "14"); purchase documents have an empty series and their id as number.
namespace FelSV {

// Signs and sends whatever the document still lacks. -1 when it is accepted (now or before), 0 otherwise
// (the user has been told, or the debug window shows the authority's refusal).
short FirmarEnviarDTE(const QString& serie, int numero, const QString& tipo);

// Authentication and reception of a document already signed; -1 when the authority accepts it. A request
// stored without its answer is first asked after by its generation code, and sent again only when the
// authority does not have it.
short TransmitirDTE(const QString& serie, int numero, const QString& tipo);

// Stores one step with xopSetFESalvador (paso 1 to 5): 1 the answer text (a signing that failed), 2 the
// signed text, 3 the answer text, the general text (its estado) and the seal, 4 and 5 the general text
// (the reception request, the document). Any other step stores nothing. False when the database refused
// it (the refusal was shown): nothing that depends on it may go out.
bool GuardarDTE(short paso, const QString& serie, int numero, const QString& tipo, const QString& general,
                const QString& respuesta, const QString& firmado, const QString& sello);

// The document as the rows of the database make it. Throws sv::ErrorDTE (its message may be empty when
// a failed statement was already shown).
sv::Json GenerarDTE(const QString& serie, int numero, const QString& tipo);

// Invalidates an accepted document at the authority. -1 when invalidated now or before, or when it never
// reached the authority (nothing to invalidate); 0 otherwise. An event whose request got no answer is
// not made again: its document is asked after, and the same signed event is sent again only when the
// document is still valid.
short InvalidarDTE(const QString& serie, int numero, const QString& tipo);

// Tests stop a call at a named point (by throwing from here) to stand for a workstation that dies there.
inline std::function<void(const char* punto)> gPuntoDeControl;

}  // namespace FelSV

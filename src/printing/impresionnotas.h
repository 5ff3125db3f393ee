#pragma once
#include <QString>
#include <functional>

// The note printers of the certifier profiles (Parametros GFACE), by the name the note forms call them:
// "FelNCNDYK", "FelNCNDGZ", "FelNCNDJW", "FelNCNDOstrel" (registered by reprint::Registrar), and those
// of other profiles as they are built ("eNCNDFEL", "NcNdXOP", "eNCND", "GfaceNCND", "SVDteNCR"). The
// note forms reach every printer here, so a profile whose printer is not in this build is told apart
// from one that prints nothing. A note is certified, signed or registered first through the print
// service's certifier seam (certificacion.h).
namespace ImpresionNotas {

// Prints a certified (or signed) note by its id; false when nothing was printed (after its message).
using ImpresionNota = std::function<bool(int idNcr)>;
void RegistrarImpresionNota(const QString& metodo, ImpresionNota impresion);
// The printer of that name; empty when this build has none.
ImpresionNota ImpresionDeNota(const QString& metodo);

// The developers' reprint of a note under the older GFACE scheme, registering it again first when
// regenera is "S" (profile "MEGAPRINT").
using RegeneracionNota = std::function<void(int idNcr, const QString& regenera)>;
void RegistrarRegeneracionNota(RegeneracionNota regeneracion);
RegeneracionNota RegeneracionDeNota();

}  // namespace ImpresionNotas

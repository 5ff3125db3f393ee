#include "printing/registro.h"

#include "printing/documentos.h"
#include "printing/impresionfacturas.h"
#include "shell/registro.h"

namespace printing {

void Registrar()
{
    shell::Servicios().vistaPickList = [](const QString& serie, int numero) { DocumentosFactura::VerPickList(serie, numero); };
    // Touching the map registers the direct layouts this subsystem owns.
    ImpresionFacturas::FormatoRegistrado(6);
}

}  // namespace printing

#include "printing/registro.h"

#include "edocs/fel/felv2.h"
#include "printing/documentos.h"
#include "printing/impresionfacturas.h"
#include "shell/registro.h"

namespace printing {

void Registrar()
{
    shell::Servicios().vistaPickList = [](const QString& serie, int numero) { DocumentosFactura::VerPickList(serie, numero); };
    ImpresionFacturas::FijarCertificador(FelV2::CertificarDocumento);
    // Touching the map registers the direct layouts this subsystem owns.
    ImpresionFacturas::FormatoRegistrado(6);
}

}  // namespace printing

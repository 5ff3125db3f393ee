#include "printing/registro.h"

#include "edocs/fel/felv2.h"
#include "printing/documentos.h"
#include "printing/facturasfel.h"
#include "printing/formatos_fel.h"
#include "printing/formatosfacturas.h"
#include "printing/impresionfacturas.h"
#include "shell/registro.h"

namespace printing {

void Registrar()
{
    shell::Servicios().vistaPickList = [](const QString& serie, int numero) { DocumentosFactura::VerPickList(serie, numero); };
    ImpresionFacturas::FijarCertificador(FelV2::CertificarDocumento);
    // Touching the map registers the direct layouts this subsystem owns.
    ImpresionFacturas::FormatoRegistrado(6);
    // The FEL letter invoice, three sets after certification (10000 prints on 249 uncertified).
    const auto fel = [](void (*imprimir)(const QString&, int)) {
        return [imprimir](const ImpresionFacturas::Llamada& l) {
            imprimir(l.serie, l.numero);
            return ImpresionFacturas::Impresion{};
        };
    };
    ImpresionFacturas::RegistrarFormato(247, fel(FacturacionFEL::ImprimirFormato247));
    ImpresionFacturas::RegistrarFormato(249, fel(FacturacionFEL::ImprimirFormato249));
    ImpresionFacturas::RegistrarFormato(302, fel(FacturacionFEL::ImprimirFormato302));
    // The company FEL invoices: 109, 113, 114, 115, 125 and 150.
    FormatosFel::Registrar();
    // 39, 40 to 42 and 311 print through the print-after-sale dispatcher.
    ImpresionFacturas::FijarImpresionPostVenta([](const QString& serie, int numero, const base::Decimal& valor,
                                                  const base::Decimal& cobrado, const base::Decimal& cambio) {
        FormatosFacturas::ImprimirFactura(serie, numero, valor, cobrado, cambio);
    });
}

}  // namespace printing

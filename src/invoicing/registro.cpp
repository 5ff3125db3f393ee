/*
 * Connects the invoicing module to the shell and the print service. It registers four windows by
 * name, adds the desk's layouts to the print registry, then fills the shared callback table that
 * `ImpresionFacturacion::servicios` returns. The callbacks are plain assignments, so a later one
 * replaces what is set here, and a print requested before this has run finds them empty.
 */
#include "invoicing/registro.h"

#include "invoicing/certificacionrango.h"
#include "invoicing/frmadm_facturacion.h"
#include "invoicing/frmmov_facturacion.h"
#include "invoicing/frmmov_notascreditocon.h"
#include "invoicing/frmmov_refacturaciones.h"
#include "invoicing/impresion.h"
#include "invoicing/impresioncaja.h"
#include "printing/documentos.h"
#include "printing/impresionfacturas.h"
#include "shell/registro.h"
#include "ui/messages.h"

namespace invoicing {

using shell::registrar;

void Registrar()
{
    registrar<frmMov_NotasCreditoCon>("frmMov_NotasCreditoCon");
    registrar<frmMov_Facturacion>("frmMov_Facturacion");
    registrar<frmAdm_Facturacion>("frmAdm_Facturacion");
    registrar<frmMov_Refacturaciones>("frmMov_Refacturaciones");

    // The desk's own layouts into the print service.
    ImpresionCaja::RegistrarDisenos();
    // The invoice print (certifying an electronic invoice first) and the order's documents.
    auto& s = ImpresionFacturacion::servicios();
    // Reduces the print result to the line notice. An empty text means only that no notice is due,
    // not that the print succeeded.
    s.imprimirFactura = [](const QString& serie, int numero, bool enEmision) {
        const ImpresionFacturas::Resultado r = ImpresionFacturas::ImprimirFactura(serie, numero, {enEmision});
        return r.excedida() ? r.avisoLineas() : QString();
    };
    s.avisarLineas = [](const QString& aviso) { Funciones::Mensaje(aviso, QStringLiteral("Facturacion")); };
    s.imprimirCertificados = DocumentosFactura::ImprimirCertificados;
    s.imprimirOrdenCompra = DocumentosFactura::ImprimirOrdenCompra;
    s.imprimirCheckList = [](const QString& serie, int numero) { DocumentosFactura::ImprimirCheckList(serie, numero); };
    // The window is accepted to match the callback's signature and then dropped.
    s.certificarRango = [](QWidget*) { CertificacionRango::Certificar(); };
}

}  // namespace invoicing

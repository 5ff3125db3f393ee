#include "invoicing/registro.h"

#include "invoicing/certificacionrango.h"
#include "invoicing/frmadm_facturacion.h"
#include "invoicing/frmmov_cobrosche.h"
#include "invoicing/frmmov_cobrosdata.h"
#include "invoicing/frmmov_cobrosefe.h"
#include "invoicing/frmmov_cobrostc.h"
#include "invoicing/frmmov_facturacion.h"
#include "invoicing/frmmov_facturacionaju.h"
#include "invoicing/frmmov_facturacionmanual.h"
#include "invoicing/frmmov_facturassinfirma.h"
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
    registrar<frmMov_NotasCreditoDet1>("frmMov_NotasCreditoDet1");
    registrar<frmMov_NotasCreditoRI>("frmMov_NotasCreditoRI");
    registrar<frmMov_FacturasSinFirma>("frmMov_FacturasSinFirma");
    registrar<frmMov_Facturacion>("frmMov_Facturacion");
    registrar<frmMov_FacturacionAju>("frmMov_FacturacionAju");
    registrar<frmMov_FacturacionManual>("frmMov_FacturacionManual");
    registrar<frmAdm_Facturacion>("frmAdm_Facturacion");
    registrar<frmMov_CobrosData>("frmMov_CobrosData");
    registrar<frmMov_CobrosEfe>("frmMov_CobrosEfe");
    registrar<frmMov_CobrosChe>("frmMov_CobrosChe");
    registrar<frmMov_CobrosTC>("frmMov_CobrosTC");
    registrar<frmMov_Refacturaciones>("frmMov_Refacturaciones");

    // The desk's own layouts into the print service.
    ImpresionCaja::RegistrarDisenos();
    // The invoice print (certifying an electronic invoice first) and the order's documents.
    auto& s = ImpresionFacturacion::servicios();
    s.imprimirFactura = [](const QString& serie, int numero, bool enEmision) {
        const ImpresionFacturas::Resultado r = ImpresionFacturas::ImprimirFactura(serie, numero, {enEmision});
        return r.excedida() ? r.avisoLineas() : QString();
    };
    s.avisarLineas = [](const QString& aviso) { Funciones::Mensaje(aviso, QStringLiteral("Facturacion")); };
    s.imprimirCertificados = DocumentosFactura::ImprimirCertificados;
    s.imprimirOrdenCompra = DocumentosFactura::ImprimirOrdenCompra;
    s.imprimirCheckList = [](const QString& serie, int numero) { DocumentosFactura::ImprimirCheckList(serie, numero); };
    s.certificarRango = [](QWidget*) { CertificacionRango::Certificar(); };
}

}  // namespace invoicing

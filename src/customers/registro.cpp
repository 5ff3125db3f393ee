/*
 * Fills the shell's window registry with this area's windows, pairing each with a text name. It is
 * one function of plain calls, with no static objects registering themselves, so this code enters
 * none of the names until Registrar runs. Most entries hand the shell a class as template
 * argument; two hand it a function that opens the window. The includes supply the classes, and one
 * header can declare several of them.
 */
#include "customers/registro.h"

#include "customers/frmcat_agencias.h"
#include "customers/frmcat_agenciasmm.h"
#include "customers/frmcat_agenciasplazas.h"
#include "customers/frmcat_backoffice.h"
#include "customers/frmcat_carteras.h"
#include "customers/frmcat_clasificaciones.h"
#include "customers/frmcat_clienteinterno.h"
#include "customers/frmcat_clientescon.h"
#include "customers/frmcat_clientescontactos.h"
#include "customers/frmcat_clientesdata.h"
#include "customers/frmcat_clientesprecursores.h"
#include "customers/frmcat_clientesdirecciones.h"
#include "customers/frmcat_clientesdireccioneslist.h"
#include "customers/frmcat_descripcionesventa.h"
#include "customers/frmcat_segcan.h"
#include "customers/frmcat_supervisores.h"
#include "customers/frmcat_trancliente.h"
#include "customers/frmcat_vendedores.h"
#include "customers/frmcat_vendedoresmetas.h"
#include "customers/frmcat_vendedorestablas.h"
#include "customers/frminfo.h"
#include "shell/registro.h"

namespace customers {

using shell::registrar;

// A new window needs its header included above and an entry here. In each entry the text equals
// the class name letter for letter, but the compiler does not check that: renaming a class stops
// the build at its entry, while the text has to be changed by hand, and a lookup by the old text
// would then no longer match.
void Registrar()
{
    registrar<frmCat_ClientesCon>("frmCat_ClientesCon");
    // No header above bears this name; the class arrives through one of the others.
    registrar<frmCon_Clientes>("frmCon_Clientes");
    registrar<frmCat_ClientesData>("frmCat_ClientesData");
    registrar<frmCat_ClientesDirecciones>("frmCat_ClientesDirecciones");
    registrar<frmCat_ClientesDireccionesList>("frmCat_ClientesDireccionesList");
    registrar<frmCat_ClientesContactosCon>("frmCat_ClientesContactosCon");
    registrar<frmCat_ClientesContactosData>("frmCat_ClientesContactosData");
    registrar<frmCat_ClientesPrecursores>("frmCat_ClientesPrecursores");
    registrar<frmCat_ClientesPrecursoresDocumentos>("frmCat_ClientesPrecursoresDocumentos");
    registrar<frmCat_SegCanCon>("frmCat_SegCanCon");
    registrar<frmCat_SegCanDat>("frmCat_SegCanDat");
    registrar<frmCat_TranClienteCon>("frmCat_TranClienteCon");
    registrar<frmCat_TranClienteData>("frmCat_TranClienteData");
    registrar<frmCat_VendedoresTablas>("frmCat_VendedoresTablas");
    registrar<frmCat_VendedoresCon>("frmCat_VendedoresCon");
    registrar<frmCat_VendedoresData>("frmCat_VendedoresData");
    registrar<frmCat_VendedoresMetas>("frmCat_VendedoresMetas");
    registrar<frmCat_VendedoresComision>("frmCat_VendedoresComision");
    registrar<frmCat_SupervisoresCon>("frmCat_SupervisoresCon");
    registrar<frmCat_CarterasCon>("frmCat_CarterasCon");
    registrar<frmCat_CarterasFiltro>("frmCat_CarterasFiltro");
    registrar<frmCat_CarterasReAsignar>("frmCat_CarterasReAsignar");
    registrar<frmCat_CarterasVA>("frmCat_CarterasVA");
    // These two are registered by the address of their Abrir function, not by class, so its
    // signature must stay one that RegistrarVentana accepts: a change to Abrir's parameters
    // reaches these calls as well as the direct callers. The name is passed as a QString here,
    // while the registrar calls take a plain literal.
    shell::RegistrarVentana(QStringLiteral("frmInfo"), &frmInfo::Abrir);
    shell::RegistrarVentana(QStringLiteral("frmInfo_Llamadas"), &frmInfo_Llamadas::Abrir);
    registrar<frmCat_AgenciasCon>("frmCat_AgenciasCon");
    registrar<frmCat_AgenciasData>("frmCat_AgenciasData");
    registrar<frmCat_AgenciasSB>("frmCat_AgenciasSB");
    registrar<frmCat_AgenciasMM>("frmCat_AgenciasMM");
    registrar<frmCat_AgenciasMMAdd>("frmCat_AgenciasMMAdd");
    registrar<frmCat_AgenciasMMData>("frmCat_AgenciasMMData");
    registrar<frmCat_AgenciasPlazasCon>("frmCat_AgenciasPlazasCon");
    registrar<frmCat_AgenciasPlazasData>("frmCat_AgenciasPlazasData");
    // The region windows have no header of their own name either, so removing an include that
    // looks unrelated can break these entries.
    registrar<frmCat_AgenciasRegionesCon>("frmCat_AgenciasRegionesCon");
    registrar<frmCat_AgenciasRegionesData>("frmCat_AgenciasRegionesData");
    registrar<frmCat_BackOfficeCon>("frmCat_BackOfficeCon");
    registrar<frmCat_BackOfficeVendedores>("frmCat_BackOfficeVendedores");
    registrar<frmCat_ClasificacionesCon>("frmCat_ClasificacionesCon");
    registrar<frmCat_ClasificacionesData>("frmCat_ClasificacionesData");
    registrar<frmCat_ClasificacionesArt>("frmCat_ClasificacionesArt");
    registrar<frmCat_ClasificacionesCli>("frmCat_ClasificacionesCli");
    registrar<frmCat_DescripcionesVentaCon>("frmCat_DescripcionesVentaCon");
    registrar<frmCat_DescripcionesVentaData>("frmCat_DescripcionesVentaData");
    registrar<frmCat_DescripcionesVentaCli>("frmCat_DescripcionesVentaCli");
    registrar<frmCat_ClienteInternoCon>("frmCat_ClienteInternoCon");
    registrar<frmCat_ClienteInternoData>("frmCat_ClienteInternoData");
    registrar<frmCat_ClienteInternoDet>("frmCat_ClienteInternoDet");
}

}  // namespace customers

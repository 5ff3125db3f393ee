/*
 * Enters six report windows in the shell's window registry, each class under a text key equal to
 * its class name. The key is a plain literal, so renaming a class does not change it.
 */
#include "reports/registro.h"

#include "reports/frmmov_comisionescon.h"
#include "reports/frmrep_comisiones.h"
#include "reports/frmrep_cortecomisiones.h"
#include "reports/frmrep_descuentoscomisiones.h"
#include "reports/frmrep_facturacion.h"
#include "reports/frmrep_tiendas.h"
#include "shell/registro.h"

namespace reports {

void Registrar()
{
    using shell::registrar;
    registrar<frmRep_Facturacion>("frmRep_Facturacion");
    registrar<frmRep_DescuentosComisiones>("frmRep_DescuentosComisiones");
    registrar<frmRep_Comisiones>("frmRep_Comisiones");
    registrar<frmRep_Tiendas>("frmRep_Tiendas");
    registrar<frmRep_CorteComisiones>("frmRep_CorteComisiones");
    registrar<frmMov_ComisionesCon>("frmMov_ComisionesCon");
}

}  // namespace reports

#include "customers/registro.h"

#include "customers/frmcat_clientescon.h"
#include "customers/frmcat_clientescontactos.h"
#include "customers/frmcat_clientesdata.h"
#include "customers/frmcat_clientesdirecciones.h"
#include "customers/frmcat_clientesdireccioneslist.h"
#include "customers/frmcat_segcan.h"
#include "customers/frmcat_trancliente.h"
#include "customers/frmcat_vendedorestablas.h"
#include "shell/registro.h"

namespace customers {

namespace {

template <typename W>
void registrar(const char* nombre)
{
    shell::RegistrarVentana(QLatin1String(nombre), [](const shell::ArgumentosVentana& a) -> QWidget* { return new W(a); });
}

}  // namespace

void Registrar()
{
    registrar<frmCat_ClientesCon>("frmCat_ClientesCon");
    registrar<frmCon_Clientes>("frmCon_Clientes");
    registrar<frmCat_ClientesData>("frmCat_ClientesData");
    registrar<frmCat_ClientesDirecciones>("frmCat_ClientesDirecciones");
    registrar<frmCat_ClientesDireccionesList>("frmCat_ClientesDireccionesList");
    registrar<frmCat_ClientesContactosCon>("frmCat_ClientesContactosCon");
    registrar<frmCat_ClientesContactosData>("frmCat_ClientesContactosData");
    registrar<frmCat_SegCanCon>("frmCat_SegCanCon");
    registrar<frmCat_SegCanDat>("frmCat_SegCanDat");
    registrar<frmCat_TranClienteCon>("frmCat_TranClienteCon");
    registrar<frmCat_TranClienteData>("frmCat_TranClienteData");
    registrar<frmCat_VendedoresTablas>("frmCat_VendedoresTablas");
}

}  // namespace customers

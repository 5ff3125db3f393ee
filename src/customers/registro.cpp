#include "customers/registro.h"

#include "customers/frmcat_agencias.h"
#include "customers/frmcat_backoffice.h"
#include "customers/frmcat_carteras.h"
#include "customers/frmcat_clasificaciones.h"
#include "customers/frmcat_clienteinterno.h"
#include "customers/frmcat_clientescon.h"
#include "customers/frmcat_clientesdata.h"
#include "customers/frmcat_descripcionesventa.h"
#include "customers/frmcat_segcan.h"
#include "customers/frmcat_supervisores.h"
#include "customers/frmcat_trancliente.h"
#include "customers/frmcat_vendedores.h"
#include "customers/frmcat_vendedorestablas.h"
#include "customers/frminfo.h"
#include "shell/registro.h"

namespace customers {

using shell::registrar;

void Registrar()
{
    registrar<frmCat_ClientesCon>("frmCat_ClientesCon");
    registrar<frmCon_Clientes>("frmCon_Clientes");
    registrar<frmCat_SegCanCon>("frmCat_SegCanCon");
    registrar<frmCat_TranClienteCon>("frmCat_TranClienteCon");
    registrar<frmCat_VendedoresCon>("frmCat_VendedoresCon");
    registrar<frmCat_SupervisoresCon>("frmCat_SupervisoresCon");
    registrar<frmCat_CarterasCon>("frmCat_CarterasCon");
    registrar<frmCat_AgenciasCon>("frmCat_AgenciasCon");
    registrar<frmCat_BackOfficeCon>("frmCat_BackOfficeCon");
    registrar<frmCat_ClasificacionesCon>("frmCat_ClasificacionesCon");
    registrar<frmCat_DescripcionesVentaCon>("frmCat_DescripcionesVentaCon");
    registrar<frmCat_ClienteInternoCon>("frmCat_ClienteInternoCon");

    // Other subsystems still open these three by name; each has its typed Abrir (customers/ventanas.h),
    // and these makers go once their openers call it.
    registrar<frmCat_VendedoresTablas>("frmCat_VendedoresTablas");
    shell::RegistrarVentana(QStringLiteral("frmCat_ClientesData"), [](const shell::ArgumentosVentana& a) -> QWidget* {
        return new frmCat_ClientesData({.nuevo = a.nuevo, .codigo = a.valores.value(QStringLiteral("Codigo")).toString(), .tag = a.tag});
    });
    shell::RegistrarVentana(QStringLiteral("frmInfo"), [](const shell::ArgumentosVentana& a) -> QWidget* {
        frmInfo::Apertura apertura{a.valores.value(QStringLiteral("IdCliente")).toString(), a.valores.value(QStringLiteral("Nombre")).toString()};
        if (a.valores.contains(QStringLiteral("tCliente"))) apertura.tCliente = a.valores.value(QStringLiteral("tCliente")).toString();
        return frmInfo::Preparar(apertura);
    });
}

}  // namespace customers

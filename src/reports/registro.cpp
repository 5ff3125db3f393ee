#include "reports/registro.h"

#include "reports/frmcon_notas.h"
#include "reports/frmmov_comisionescargametas.h"
#include "reports/frmmov_comisionescon.h"
#include "reports/frmmov_comisionesmetas.h"
#include "reports/frmmov_cortescomixcon.h"
#include "reports/frmrep_comisiones.h"
#include "reports/frmrep_cortecomisiones.h"
#include "reports/frmrep_descuentoscomisiones.h"
#include "reports/frmrep_facturacion.h"
#include "reports/frmrep_tiendas.h"
#include "shell/registro.h"

namespace reports {

void Registrar()
{
    shell::RegistrarVentana(QStringLiteral("frmCon_Notas"), [](const shell::ArgumentosVentana& a) -> QWidget* { return new frmCon_Notas(a); });
    shell::RegistrarVentana(QStringLiteral("frmRep_Facturacion"),
                            [](const shell::ArgumentosVentana& a) -> QWidget* { return new frmRep_Facturacion(a); });
    shell::RegistrarVentana(QStringLiteral("frmRep_DescuentosComisiones"),
                            [](const shell::ArgumentosVentana& a) -> QWidget* { return new frmRep_DescuentosComisiones(a); });
    shell::RegistrarVentana(QStringLiteral("frmRep_Comisiones"),
                            [](const shell::ArgumentosVentana& a) -> QWidget* { return new frmRep_Comisiones(a); });
    shell::RegistrarVentana(QStringLiteral("frmRep_Tiendas"), [](const shell::ArgumentosVentana& a) -> QWidget* { return new frmRep_Tiendas(a); });
    shell::RegistrarVentana(QStringLiteral("frmRep_CorteComisiones"),
                            [](const shell::ArgumentosVentana& a) -> QWidget* { return new frmRep_CorteComisiones(a); });
    shell::RegistrarVentana(QStringLiteral("frmMov_CortesComixCon"),
                            [](const shell::ArgumentosVentana& a) -> QWidget* { return new frmMov_CortesComixCon(a); });
    shell::RegistrarVentana(QStringLiteral("frmMov_ComisionesCon"),
                            [](const shell::ArgumentosVentana& a) -> QWidget* { return new frmMov_ComisionesCon(a); });
    shell::RegistrarVentana(QStringLiteral("frmMov_ComisionesMetas"),
                            [](const shell::ArgumentosVentana& a) -> QWidget* { return new frmMov_ComisionesMetas(a); });
    shell::RegistrarVentana(QStringLiteral("frmMov_ComisionesCargaMetas"),
                            [](const shell::ArgumentosVentana& a) -> QWidget* { return new frmMov_ComisionesCargaMetas(a); });
}

}  // namespace reports

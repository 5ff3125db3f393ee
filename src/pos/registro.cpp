#include "pos/registro.h"

#include "pos/frmmov_poscon.h"
#include "pos/frmmov_posretail.h"
#include "pos/frmmov_posretailabrirpedido.h"
#include "pos/frmmov_posretailartcon.h"
#include "pos/frmmov_posretailartdata.h"
#include "pos/frmadm_pos.h"
#include "pos/frmcat_pos.h"
#include "shell/registro.h"

namespace pos {

void Registrar()
{
    shell::RegistrarVentana(QStringLiteral("frmMov_POSRetail"),
                            [](const shell::ArgumentosVentana& a) -> QWidget* { return new frmMov_POSRetail(a); });
    shell::RegistrarVentana(QStringLiteral("frmMov_POSCon"), [](const shell::ArgumentosVentana& a) -> QWidget* {
        ui::ProtocoloConsulta p;
        p.origen = a.origen;
        return new frmMov_POSCon(std::move(p));
    });
    shell::RegistrarVentana(QStringLiteral("frmMov_POSRetailArtCon"),
                            [](const shell::ArgumentosVentana& a) -> QWidget* { return new frmMov_POSRetailArtCon(a); });
    shell::RegistrarVentana(QStringLiteral("frmMov_POSRetailArtData"),
                            [](const shell::ArgumentosVentana& a) -> QWidget* { return new frmMov_POSRetailArtData(a); });
    shell::RegistrarVentana(QStringLiteral("frmMov_POSRetailAbrirPedido"),
                            [](const shell::ArgumentosVentana& a) -> QWidget* { return new frmMov_POSRetailAbrirPedido(a); });
    shell::RegistrarVentana(QStringLiteral("frmAdm_POS"),
                            [](const shell::ArgumentosVentana& a) -> QWidget* { return new frmAdm_POS(a); });
    shell::RegistrarVentana(QStringLiteral("frmCat_POSCon"),
                            [](const shell::ArgumentosVentana& a) -> QWidget* { return new frmCat_POSCon(a); });
    shell::RegistrarVentana(QStringLiteral("frmCat_POSData"),
                            [](const shell::ArgumentosVentana& a) -> QWidget* { return new frmCat_POSData(a); });
    shell::RegistrarVentana(QStringLiteral("frmCat_PosEquiposCON"),
                            [](const shell::ArgumentosVentana& a) -> QWidget* { return new frmCat_PosEquiposCON(a); });
    shell::RegistrarVentana(QStringLiteral("frmCat_POSEquiposData"),
                            [](const shell::ArgumentosVentana& a) -> QWidget* { return new frmCat_POSEquiposData(a); });
}

}  // namespace pos

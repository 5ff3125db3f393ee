#include "orders/registro.h"

#include "orders/frmcon_reservas.h"
#include "orders/frmmov_autorizaciones.h"
#include "orders/frmmov_autorizacionescredata.h"
#include "orders/frmmov_autorizacionespredata.h"
#include "orders/frmmov_pedidosartcon2.h"
#include "orders/frmmov_pedidosartdata.h"
#include "orders/frmmov_pedidoscon.h"
#include "orders/frmmov_pedidosdata.h"
#include "orders/frmmov_pedidossel.h"
#include "shell/registro.h"

namespace orders {

void Registrar()
{
    shell::RegistrarVentana(QStringLiteral("frmMov_PedidosCon"),
                            [](const shell::ArgumentosVentana& a) -> QWidget* { return new frmMov_PedidosCon(a); });
    shell::RegistrarVentana(QStringLiteral("frmMov_PedidosSel"),
                            [](const shell::ArgumentosVentana& a) -> QWidget* { return new frmMov_PedidosSel(a); });
    shell::RegistrarVentana(QStringLiteral("frmMov_PedidosData"),
                            [](const shell::ArgumentosVentana& a) -> QWidget* { return new frmMov_PedidosData(a); });
    shell::RegistrarVentana(QStringLiteral("frmMov_PedidosArtCon2"),
                            [](const shell::ArgumentosVentana& a) -> QWidget* { return new frmMov_PedidosArtCon2(a); });
    shell::RegistrarVentana(QStringLiteral("frmCon_Reservas"),
                            [](const shell::ArgumentosVentana& a) -> QWidget* { return new frmCon_Reservas(a); });
    shell::RegistrarVentana(QStringLiteral("frmMov_PedidosArtData"),
                            [](const shell::ArgumentosVentana& a) -> QWidget* { return new frmMov_PedidosArtData(a); });
    shell::RegistrarVentana(QStringLiteral("frmMov_AutorizacionesPre"),
                            [](const shell::ArgumentosVentana& a) -> QWidget* { return new frmMov_AutorizacionesPre(a); });
    shell::RegistrarVentana(QStringLiteral("frmMov_AutorizacionesCre"),
                            [](const shell::ArgumentosVentana& a) -> QWidget* { return new frmMov_AutorizacionesCre(a); });
    shell::RegistrarVentana(QStringLiteral("frmMov_AutorizacionesCot"),
                            [](const shell::ArgumentosVentana& a) -> QWidget* { return new frmMov_AutorizacionesCot(a); });
    shell::RegistrarVentana(QStringLiteral("frmMov_AutorizacionesPreData"),
                            [](const shell::ArgumentosVentana& a) -> QWidget* { return new frmMov_AutorizacionesPreData(a); });
    shell::RegistrarVentana(QStringLiteral("frmMov_AutorizacionesCreData"),
                            [](const shell::ArgumentosVentana& a) -> QWidget* { return new frmMov_AutorizacionesCreData(a); });
    shell::RegistrarVentana(QStringLiteral("frmMov_AutorizacionesCrePed"),
                            [](const shell::ArgumentosVentana& a) -> QWidget* { return new frmMov_AutorizacionesCrePed(a); });
}

}  // namespace orders

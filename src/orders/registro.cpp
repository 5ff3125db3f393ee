#include "orders/registro.h"

#include "orders/frmcon_reservas.h"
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
}

}  // namespace orders

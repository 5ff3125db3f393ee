#include "orders/registro.h"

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
}

}  // namespace orders

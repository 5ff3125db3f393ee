#include "orders/registro.h"

#include "orders/frmcon_reservas.h"
#include "orders/frmmov_autorizaciones.h"
#include "orders/frmmov_pedidoscon.h"
#include "shell/registro.h"

namespace orders {

void Registrar()
{
    using shell::registrar;
    registrar<frmMov_PedidosCon>("frmMov_PedidosCon");
    registrar<frmMov_AutorizacionesPre>("frmMov_AutorizacionesPre");
    registrar<frmMov_AutorizacionesCre>("frmMov_AutorizacionesCre");
    registrar<frmMov_AutorizacionesCot>("frmMov_AutorizacionesCot");
    // The article queries of the catalog still open the reservations by name, with the heading in
    // "Producto"; they move to frmCon_Reservas::Abrir (orders/ventanas.h).
    shell::RegistrarVentana(QStringLiteral("frmCon_Reservas"), [](const shell::ArgumentosVentana& a) -> QWidget* {
        return new frmCon_Reservas({.idPresentacion = a.tag, .producto = a.valores.value(QStringLiteral("Producto")).toString()});
    });
}

}  // namespace orders

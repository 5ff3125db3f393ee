#include "invoicing/registro.h"

#include "invoicing/frmmov_facturassinfirma.h"
#include "invoicing/frmmov_notascreditocon.h"
#include "shell/registro.h"

namespace invoicing {

namespace {

template <typename W>
void registrar(const char* nombre)
{
    shell::RegistrarVentana(QLatin1String(nombre), [](const shell::ArgumentosVentana& a) -> QWidget* { return new W(a); });
}

}  // namespace

void Registrar()
{
    registrar<frmMov_NotasCreditoCon>("frmMov_NotasCreditoCon");
    registrar<frmMov_NotasCreditoDet1>("frmMov_NotasCreditoDet1");
    registrar<frmMov_NotasCreditoRI>("frmMov_NotasCreditoRI");
    registrar<frmMov_FacturasSinFirma>("frmMov_FacturasSinFirma");
}

}  // namespace invoicing

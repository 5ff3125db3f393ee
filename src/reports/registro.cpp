#include "reports/registro.h"

#include "reports/frmcon_notas.h"
#include "shell/registro.h"

namespace reports {

void Registrar()
{
    shell::RegistrarVentana(QStringLiteral("frmCon_Notas"), [](const shell::ArgumentosVentana& a) -> QWidget* { return new frmCon_Notas(a); });
}

}  // namespace reports

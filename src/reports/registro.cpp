#include "reports/registro.h"

namespace reports {

void Registrar()
{
    // Each report window adds its shell::RegistrarVentana line here as it is built; none is yet.
}

}  // namespace reports

/*
 * Hooks the El Salvador invalidation into the shell's services, turning its -1 into true.
 */
#include "edocs/registro.h"

#include "edocs/sv/felsv.h"
#include "shell/registro.h"

namespace edocs {

void Registrar()
{
    shell::Servicios().invalidarDTE = [](const QString& serie, int numero, const QString& tipo) {
        return FelSV::InvalidarDTE(serie, numero, tipo) == -1;
    };
}

}  // namespace edocs

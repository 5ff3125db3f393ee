#include "catalog/registro.h"

#include "shell/registro.h"

namespace catalog {

void Registrar()
{
}

}  // namespace catalog

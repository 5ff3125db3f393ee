#pragma once
#include <QString>

namespace Funciones {

// Asks the database, at every call, whether `usuario` may use the option or action code `idMenu`
// (`especial` narrows it to a special code). A refusal, unless silent, shows "NO POSEE ACCESO A ESTA
// OPCION [<code>], CONSULTE CON EL ADMINISTRADOR DEL SISTEMA" titled "ERROR". A failed call refuses.
bool TienePermiso(const QString& idMenu, const QString& usuario, bool silencioso = false,
                  const QString& especial = QString());

// The refusal text of a code.
QString TextoSinPermiso(const QString& idMenu);

}  // namespace Funciones

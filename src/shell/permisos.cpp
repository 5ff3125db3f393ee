/*
 * Builds the refusal text and passes permission questions on to shell::TienePermisoDe with the
 * real database, swapping the order of user and code.
 */
#include "shell/permisos.h"

#include "shell/llamadas.h"

namespace Funciones {

QString TextoSinPermiso(const QString& idMenu)
{
    return QStringLiteral("NO POSEE ACCESO A ESTA OPCION [") + idMenu
           + QStringLiteral("], CONSULTE CON EL ADMINISTRADOR DEL SISTEMA");
}

bool TienePermiso(const QString& idMenu, const QString& usuario, bool silencioso, const QString& especial)
{
    return shell::TienePermisoDe(shell::Llamadas::Reales(), usuario, idMenu, silencioso, especial);
}

}  // namespace Funciones

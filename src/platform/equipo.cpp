/*
 * Takes the host name from Qt and keeps its first 255 characters.
 */
#include "platform/equipo.h"

#include <QSysInfo>

namespace Funciones {

QString NombreEquipo()
{
    return QSysInfo::machineHostName().left(255);
}

}  // namespace Funciones

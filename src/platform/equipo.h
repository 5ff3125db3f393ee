#pragma once
#include <QString>

namespace Funciones {

// This workstation's name (the host name, at most 255 characters); it identifies counter terminals,
// cash boxes and printers in the database.
QString NombreEquipo();

}  // namespace Funciones

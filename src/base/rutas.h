#pragma once
#include <QString>

namespace Funciones {

// The folder of Vexa.ini and Grids.Ini: MV_CONFIG_DIR when set, else the program folder when it can
// be written, else the user's configuration folder (~/.config/moravel-ventas).
QString CarpetaConfiguracion();
// The program folder (librerias, the updater and the report files lie beside the executable).
QString CarpetaPrograma();

}  // namespace Funciones

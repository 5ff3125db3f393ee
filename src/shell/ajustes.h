#pragma once
#include <QString>

// The workstation's limits, kept in Vexa.ini under [SISTEMA]:
//   TiempoConexion  seconds a new database session may take to connect when the caller states no
//                   time-out (15 by default; 0 waits without limit);
//   LimiteLibroMB   the cap on each inflated part of a workbook being imported (200 by default);
//   TiempoHttpConexion, TiempoHttpTotal  seconds an outside service (a certifier) may take to be reached
//                   and to answer a whole request (10 and 60 by default; at least 1: the user waits).
// A missing or unreadable value keeps the default.
namespace Ajustes {

void Aplicar(const QString& rutaIni);

}  // namespace Ajustes

#pragma once
#include <QString>

// The workstation's limits, kept in Vexa.ini under [SISTEMA]:
//   TiempoConexion  seconds a new database session may take to connect when the caller states no
//                   time-out (15 by default; 0 waits without limit);
//   LimiteLibroMB   the cap on each inflated part of a workbook being imported (200 by default).
// A missing or unreadable value keeps the default.
namespace Ajustes {

void Aplicar(const QString& rutaIni);

}  // namespace Ajustes

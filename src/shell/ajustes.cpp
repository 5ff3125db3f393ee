/*
 * Reads the workstation's limits from the ini file and sets them on the database, workbook and
 * HTTP layers, each value falling back on its own default.
 */
#include "shell/ajustes.h"

#include "base/ini.h"
#include "db/connection.h"
#include "platform/clientehttp.h"
#include "platform/xlsx.h"

namespace Ajustes {

namespace {

int entero(const QString& rutaIni, const char* clave, int porDefecto, int maximo, int minimo = 0)
{
    bool ok = false;
    const int n = Funciones::LeerIni(rutaIni, QStringLiteral("SISTEMA"), QLatin1String(clave), QString()).toInt(&ok);
    // Missing, non-numeric and out-of-range values all give the default; nothing is clamped, so
    // TiempoConexion 5000 becomes 15, not 3600.
    return ok && n >= minimo && n <= maximo ? n : porDefecto;
}

}  // namespace

void Aplicar(const QString& rutaIni)
{
    db::setConnectTimeout(entero(rutaIni, "TiempoConexion", 15, 3600));
    // Widened to 64 bits before multiplying: even the default 200 MB is 209,715,200 bytes, and the
    // maximum of 65,536 MB would overflow an int.
    platform::setXlsxPartLimit(qint64(entero(rutaIni, "LimiteLibroMB", 200, 64 * 1024)) * 1024 * 1024);
    // The file holds seconds and the HTTP layer gets milliseconds; the largest, 3600, gives
    // 3,600,000.
    www::setTiemposHttp({entero(rutaIni, "TiempoHttpConexion", 10, 600, 1) * 1000, entero(rutaIni, "TiempoHttpTotal", 60, 3600, 1) * 1000});
}

}  // namespace Ajustes

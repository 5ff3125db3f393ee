#include "shell/ajustes.h"

#include "base/ini.h"
#include "db/connection.h"
#include "platform/xlsx.h"

namespace Ajustes {

namespace {

int entero(const QString& rutaIni, const char* clave, int porDefecto, int maximo)
{
    bool ok = false;
    const int n = Funciones::LeerIni(rutaIni, QStringLiteral("SISTEMA"), QLatin1String(clave), QString()).toInt(&ok);
    return ok && n >= 0 && n <= maximo ? n : porDefecto;
}

}  // namespace

void Aplicar(const QString& rutaIni)
{
    db::setConnectTimeout(entero(rutaIni, "TiempoConexion", 15, 3600));
    platform::setXlsxPartLimit(qint64(entero(rutaIni, "LimiteLibroMB", 200, 64 * 1024)) * 1024 * 1024);
}

}  // namespace Ajustes

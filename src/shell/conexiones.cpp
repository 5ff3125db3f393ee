/*
 * Reads and writes the numbered connection sections of an ini file through the Funciones helpers,
 * opening no file itself. Both directions start from the count in [GENERAL] CONEXIONES, and
 * sections run from 1 without gaps. Writing goes rows first, then the count, then the removal of
 * leftover sections, and stops at the first failure with what was already written left in place.
 */
#include "shell/conexiones.h"

#include "base/ini.h"
#include "base/texto.h"

#include <utility>

namespace shell {

namespace {

// A hand-edited count far beyond any real list must not make start-up read the file forever.
constexpr int kMaxConexiones = 999;

QString seccion(int i) { return QStringLiteral("CONEXION%1").arg(i); }

// The limits are applied while the value is still a double, so a huge number never reaches the int
// cast: 5000 gives 999 and 0 gives 0.
int contar(const QString& rutaIni)
{
    const double n = Funciones::ANumero(Funciones::LeerIni(rutaIni, QStringLiteral("GENERAL"), QStringLiteral("CONEXIONES"), QStringLiteral("0")));
    if (n < 1) return 0;
    return n > kMaxConexiones ? kMaxConexiones : int(n);
}

}  // namespace

QList<Conexion> LeerConexiones(const QString& rutaIni)
{
    QList<Conexion> lista;
    const int n = contar(rutaIni);
    for (int i = 1; i <= n; ++i) {
        const QString s = seccion(i);
        auto leer = [&](const char* clave) { return Funciones::LeerIni(rutaIni, s, QLatin1String(clave), QString()); };
        lista.append({leer("NOMBRE"), leer("SERVER"), leer("DATABASE"), leer("WS1"), leer("WS2"), leer("WEBSERVICE")});
    }
    return lista;
}

bool EscribirConexiones(const QString& rutaIni, const QList<Conexion>& conexiones, QString* motivo)
{
    // The old count has to be read before CONEXIONES is overwritten below; it tells which sections
    // are left over.
    const int antes = contar(rutaIni);
    int i = 0;
    // The first write that fails stops the rest, so a full disk or a locked file changes no more.
    for (const Conexion& c : conexiones) {
        const QString s = seccion(++i);
        const std::pair<const char*, QString> claves[] = {
            {"NOMBRE", c.nombre},
            {"SERVER", c.server},
            {"DATABASE", QStringLiteral("MoravelOne")},
            {"WS1", c.ws1},
            {"WS2", c.ws2},
            {"WEBSERVICE", c.webservice == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0")},
        };
        for (const auto& [clave, valor] : claves)
            if (!Funciones::EscribirIni(rutaIni, s, QLatin1String(clave), valor, motivo)) return false;
    }
    if (!Funciones::EscribirIni(rutaIni, QStringLiteral("GENERAL"), QStringLiteral("CONEXIONES"), QString::number(i), motivo))
        return false;
    // Going from 5 rows to 3 removes CONEXION4 and CONEXION5; when the list kept its size or grew,
    // the loop does not run.
    for (int j = i + 1; j <= antes; ++j)
        if (!Funciones::BorrarSeccionIni(rutaIni, seccion(j), motivo)) return false;
    return true;
}

}  // namespace shell

#include "shell/conexiones.h"

#include "base/ini.h"
#include "base/texto.h"

namespace shell {

namespace {

// A hand-edited count far beyond any real list must not make start-up read the file forever.
constexpr int kMaxConexiones = 999;

QString seccion(int i) { return QStringLiteral("CONEXION%1").arg(i); }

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

bool EscribirConexiones(const QString& rutaIni, const QList<Conexion>& conexiones)
{
    const int antes = contar(rutaIni);
    bool ok = true;
    int i = 0;
    for (const Conexion& c : conexiones) {
        const QString s = seccion(++i);
        auto escribir = [&](const char* clave, const QString& valor) {
            ok = Funciones::EscribirIni(rutaIni, s, QLatin1String(clave), valor) && ok;
        };
        escribir("NOMBRE", c.nombre);
        escribir("SERVER", c.server);
        escribir("DATABASE", QStringLiteral("MoravelOne"));
        escribir("WS1", c.ws1);
        escribir("WS2", c.ws2);
        escribir("WEBSERVICE", c.webservice == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0"));
    }
    ok = Funciones::EscribirIni(rutaIni, QStringLiteral("GENERAL"), QStringLiteral("CONEXIONES"), QString::number(i)) && ok;
    for (int j = i + 1; j <= antes; ++j) Funciones::BorrarSeccionIni(rutaIni, seccion(j));
    return ok;
}

}  // namespace shell

#include "shell/conexion.h"

#include "base/sesion.h"
#include "ui/messages.h"

namespace Funciones {

namespace {

bool openOn(db::Connection& c, const QString& cadena, const QString& cursor, int timeout, bool tell)
{
    try {
        c.open(db::ConnectionInfo::fromText(cadena), db::cursorFromText(cursor), timeout);
        return true;
    } catch (const db::Error& e) {
        c.close();
        if (tell) MostrarError(e.message());
        return false;
    }
}

}  // namespace

bool AbrirConexion(const QString& cursor, int timeout)
{
    return openOn(gConexion, Sesion::gCadenaConexion, cursor, timeout, true);
}

void CerrarConexion() noexcept { gConexion.close(); }

bool AbrirConexionAux(const QString& cursor, int timeout)
{
    return openOn(gConexionAux, Sesion::gCadenaConexion, cursor, timeout, true);
}

void CerrarConexionAux() noexcept { gConexionAux.close(); }

bool AbrirConexionSistema(const QString& cursor)
{
    return openOn(gConexion, Sesion::gCadenaConexionSistema, cursor, 30, false);
}

void CerrarConexionSistema() noexcept { gConexion.close(); }

bool AbrirConexionCadena(const QString& cursor, int timeout, const QString& cadena)
{
    return openOn(gConexion, cadena, cursor, timeout, false);
}

bool AbrirConexionCentral(const QString& cursor)
{
    return openOn(gConexionCentral, Sesion::gCadenaConexionCentral, cursor, 30, false);
}

void CerrarConexionCentral() noexcept { gConexionCentral.close(); }

bool AbrirConexionExterna(const QString& cadena)
{
    return openOn(gConexionExterna, cadena, QString(), 0, true);
}

void CerrarConexionExterna() noexcept { gConexionExterna.close(); }

bool Ejecutar(const db::Statement& statement, db::RecordSet& result)
{
    try {
        result = gConexion.execute(statement);
        return true;
    } catch (const db::Error& e) {
        MostrarError(e.message());
        return false;
    }
}

bool Ejecutar(const db::Statement& statement)
{
    db::RecordSet ignored;
    return Ejecutar(statement, ignored);
}

bool Consultar(const db::Statement& statement, db::RecordSet& result, const QString& cursor, int timeout)
{
    if (!AbrirConexion(cursor, timeout)) return false;
    const bool ok = Ejecutar(statement, result);
    CerrarConexion();
    return ok;
}

}  // namespace Funciones

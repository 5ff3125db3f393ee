#pragma once
#include "base/globales.h"
#include "db/statement.h"

namespace Sesion {

// The user picker's default list (users who may be granted a right).
inline db::Statement gSqlUsuarios = db::Statement::opcion(QStringLiteral("xopGetUsuarios"), QStringLiteral("C"));

}  // namespace Sesion

namespace Funciones {

// Value of a key of Parametros, read anew at every call; "" for a missing key or a Null value.
QString LeerParametro(const QString& parametro);
// xopGetParametro: true when the key exists.
bool ExisteParametro(const QString& parametro);
// The certifier credentials from Parametros and [FEL] DEBUG from Vexa.ini.
void CargarCredencialesFEL();
// The session load from SYSDATA, once per login; false (after its message) when the company row is unusable.
bool CargarSesion();
// Ends the user's session in the database (the program's exit) and forgets its key. Shows nothing.
void CerrarSesion() noexcept;
// True when the batch and article documents go to the central installation: its agency is not ours and
// SYSDATA names its server.
bool UsaServidorCentral();
// The central database checks sessions as ours does, so the login opens one there too, with the same
// user and password, kept for the connections to the central only. False (silently) when the central
// cannot be reached or refuses: its calls are then refused there for want of a session.
bool AbrirSesionCentral(const QString& usuario, const QString& clave);

}  // namespace Funciones

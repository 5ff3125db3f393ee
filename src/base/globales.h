#pragma once
#include "base/decimal.h"

#include <QString>
#include <QStringList>

// The session values: set at start-up, at login and by the session load, read everywhere after.
// Only what lives as long as the session belongs here: a value a caller hands to the window it opens
// or to the document it prints is an argument of that call (shell::ArgumentosVentana, the print
// routine's parameters), never a flag set here first.
namespace Sesion {

// Start-up.
inline QString gIdModulo;
inline QString gVersion;
inline QString gFechaVersion;
inline QString gClaveBD;
inline QString gUsuarioCmd, gClaveCmd, gConexionCmd;
inline bool gAutoLogin = false;
inline QString gFormatoFecha;  // the program's short-date display format ("dd-MMM-yyyy")
inline QString gRutaIni;      // full path of Vexa.ini
inline QString gRutaGrids;    // full path of Grids.Ini

// Login.
inline QString gIdUsuario;
inline QString gUsuario;
inline bool gCambiarClave = false;
inline QString gServidor;
inline int gIdConexion = 0;   // the row of the connection list, from 1
inline QString gNombreConexion;  // its NOMBRE, shown in the menu's status bar
inline QString gCadenaConexion;
inline QString gCadenaConexionSistema;
inline QString gCadenaConexionImagenes;
inline QString gCadenaConexionCentral;

// Company (SYSDATA).
inline QString gEServicio;
inline QString gNomCorp;
inline base::Decimal gIva;          // VAT in percent, exactly as SYSDATA keeps it
inline base::Decimal gFactorIva = 1;  // 1 + gIva / 100
inline QString gMonedaVenta;
inline int gLogoIndex = 0;
inline QString gIdAgencia;
inline QString gDir1, gDir2, gTel, gFax, gWeb;
inline QString gIdCentral;
inline QString gXHttp, gXFtp;
inline QString gContaFormatoCuentas;
inline QString gFMode;
inline int gIdInstalacion = 0;
inline QString gMailEmpresa;
inline QString gNitEmpresa;

// Certifier credentials, loaded when a certification needs them; never shown or logged.
inline QString gFelUsuario1, gFelUsuario2, gFelPassword1, gFelPassword2, gFelMail1, gCorpNit;
inline int gFelDebug = 0;

// Logins that see the developers' aids (statement viewer, test button, logo gestures): Parametros
// "Desarrolladores", read at login; nobody until then, and nobody when the key is missing.
inline QStringList gDesarrolladores;
inline bool EsDesarrollador() { return gDesarrolladores.contains(gIdUsuario, Qt::CaseSensitive); }

}  // namespace Sesion

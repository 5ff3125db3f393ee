#pragma once
#include <QString>
#include <QStringList>

// The session values: set at start-up, at login and by the session load, read everywhere after.
// Later features add their own flags here, beside the ones the shell owns.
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
inline double gIva = 0;
inline double gFactorIva = 1;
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

// Set by a caller just before it opens or prints, read by the window or layout it opens.
inline bool gNuevo = false;              // a data window opens to create (true) or to change (false)
inline bool gExportarPDF = false;        // the next designer layout writes a PDF instead of printing, then resets it
inline QString gCarpetaPDF;              // where that PDF goes, ending in a separator
inline bool gEnviarCotizacion = false;   // quotation layouts export a PDF and mail it instead of previewing
inline int gIdOpcionDoc = 0;             // owner kind of the attachment windows (1 = documents of a batch)

// Logins that see the developers' aids (statement viewer, test button, logo gestures).
inline QStringList gDesarrolladores{QStringLiteral("sys"), QStringLiteral("qlorent")};
inline bool EsDesarrollador() { return gDesarrolladores.contains(gIdUsuario, Qt::CaseSensitive); }

}  // namespace Sesion

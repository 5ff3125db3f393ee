#pragma once
#include "db/connection.h"

#include <QString>

// The connection pattern every routine follows: open, one statement, read by name, close.
// An open answers whether it worked, after the one message the routine owes the user; a caller
// that gets false stops there. A statement that fails throws db::Error, which Ejecutar turns into
// the "Error" box and false.
namespace Funciones {

inline db::Connection gConexion;
inline db::Connection gConexionAux;
inline db::Connection gConexionCentral;
inline db::Connection gConexionExterna;

bool AbrirConexion(const QString& cursor = QString(), int timeout = 0);
void CerrarConexion() noexcept;
bool AbrirConexionAux(const QString& cursor = QString(), int timeout = 0);
void CerrarConexionAux() noexcept;
// Failures go to the caller, silently.
bool AbrirConexionSistema(const QString& cursor = QString());
void CerrarConexionSistema() noexcept;
bool AbrirConexionCadena(const QString& cursor, int timeout, const QString& cadena);
bool AbrirConexionCentral(const QString& cursor = QString());
void CerrarConexionCentral() noexcept;
bool AbrirConexionExterna(const QString& cadena);
void CerrarConexionExterna() noexcept;

// Runs a statement on gConexion; a failure is shown in the "Error" box and answers false.
bool Ejecutar(const db::Statement& statement, db::RecordSet& result);
bool Ejecutar(const db::Statement& statement);
// The whole pattern in one call: open, run, close. False after the one message on any failure.
bool Consultar(const db::Statement& statement, db::RecordSet& result, const QString& cursor = QString(), int timeout = 0);

}  // namespace Funciones

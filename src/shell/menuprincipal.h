#pragma once

namespace shell {

// Shows the main menu after a successful login (the session is loaded).
void MostrarMenuPrincipal();

// The developer logins from Parametros "Desarrolladores" (comma-separated; nobody when the key is
// missing or empty) into Sesion::gDesarrolladores.
void CargarDesarrolladores();

}  // namespace shell

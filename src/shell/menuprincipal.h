#pragma once

namespace shell {

// Shows the main menu after a successful login (the session is loaded).
void MostrarMenuPrincipal();

}  // namespace shell

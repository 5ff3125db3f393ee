#pragma once

namespace edocs {

// What the electronic documents offer the shell: the menu's developer button invalidates an El Salvador
// document through FelSV::InvalidarDTE. Called once at start-up.
void Registrar();

}  // namespace edocs

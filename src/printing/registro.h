#pragma once

namespace printing {

// The printing subsystem's services into the shell (the menu's pick-list preview), its own layouts and
// the FEL certification into the invoicing dispatcher. Called once at start-up with every subsystem's Registrar().
void Registrar();

}  // namespace printing

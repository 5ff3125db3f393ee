#pragma once

namespace invoicing {

// The invoicing windows into the registry, and the print routines they use from the printing subsystem.
// Called once at start-up.
void Registrar();

}  // namespace invoicing

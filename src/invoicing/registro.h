#pragma once

namespace invoicing {

// The invoicing windows into the registry. Called once at start-up.
void Registrar();

}  // namespace invoicing

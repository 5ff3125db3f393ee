#pragma once

namespace catalog {

// The catalog's windows (price lists and their lines) into the window registry; called once at start-up.
void Registrar();

}  // namespace catalog

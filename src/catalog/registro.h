#pragma once

namespace catalog {

// The catalog's windows (price lists and their lines, series, lost sales) into the window registry; called
// once at start-up from RegistrarVentanas().
void Registrar();

}  // namespace catalog

#pragma once

namespace reprint {

// The note printers of this subsystem into the note printers' registry (reprint/impresionnotas.h).
// Called once at start-up.
void Registrar();

}  // namespace reprint

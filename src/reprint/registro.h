#pragma once

namespace reprint {

// This subsystem's windows, its note printers (printing/impresionnotas.h) and the layouts of the invoice
// query, the reprint chooser and re-invoicing into the print service's registry. Called once at start-up.
void Registrar();

}  // namespace reprint

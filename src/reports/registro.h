#pragma once

namespace reports {

// The report windows (frmRep_...) into the window registry, as each is built; called once at start-up.
void Registrar();

}  // namespace reports

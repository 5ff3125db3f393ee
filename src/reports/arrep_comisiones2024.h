#pragma once
#include "print/report/report.h"

namespace print::report {
class PreviewWindow;
}

// A commission cut of the 2024 scheme: its lines by order group, the header read from the cut.
class arRep_Comisiones2024 : public print::report::Report {
public:
    arRep_Comisiones2024();
};

namespace reports {
// Fills the single instance with cut `corte` (read, never made, here) and previews it.
print::report::PreviewWindow* VerComisiones2024(int corte);
}  // namespace reports

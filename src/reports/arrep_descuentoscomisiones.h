#pragma once
#include "print/report/report.h"

namespace print::report {
class PreviewWindow;
}

// The discounted lines of a commission cut, by currency and series (landscape).
class arRep_DescuentosComisiones : public print::report::Report {
public:
    arRep_DescuentosComisiones();
};

namespace reports {
// Fills the single instance with the discounts of `corte` and previews it.
print::report::PreviewWindow* VerDescuentosComisiones(int corte);
}  // namespace reports

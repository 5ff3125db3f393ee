#pragma once
#include "db/statement.h"
#include "print/report/report.h"

namespace print::report {
class PreviewWindow;
}

// A classic commission cut: its invoices by currency and series with the commission of each.
class arRep_CorteComisiones : public print::report::Report {
public:
    arRep_CorteComisiones();
};

namespace reports {
// Fills the single instance from `sentencia` (the cut or its reprint), with the cut-date and seller
// lines as the caller writes them, and previews it.
print::report::PreviewWindow* VerCorteComisiones(const db::Statement& sentencia, const QString& fechaCorte, const QString& vendedor);
}  // namespace reports

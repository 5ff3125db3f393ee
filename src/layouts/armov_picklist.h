#pragma once
#include "print/report/report.h"

#include <QString>
#include <memory>

namespace print::report {
class PreviewWindow;
}

namespace layouts {

// The pick list of one invoice ("CHECK LIST"): its lines with lot, quantity and warehouse, and a
// delivery receipt for the customer. The invoicing window prints it after each invoice whose series
// asks for it; the online-store invoicing, the reprint chooser and the menu preview it.
class arMov_PickList : public print::report::Report {
public:
    arMov_PickList();
};

// The layout's single instance filled for the invoice: `xopGetFacturas` 'X' as its source, the company
// name, logo and login. Run it, then show or print it.
std::shared_ptr<arMov_PickList> LlenarPickList(const QString& serie, int numero);

// Filled, run and previewed (not modal); nullptr when the layout could not be shown.
print::report::PreviewWindow* VerPickList(const QString& serie, int numero);
// Filled, run and printed on the current printer without a dialog; false when nothing was printed.
bool ImprimirPickListDirecto(const QString& serie, int numero);

}  // namespace layouts

#pragma once
#include "print/report/report.h"

#include <QString>
#include <memory>

namespace layouts {

// The check list of an order: its lines for verification before dispatch, marked as not being a
// dispatch document. arMov_CheckList is upright, with code, article, presentation, quantity and
// warehouse; arMov_CheckList23 is landscape and adds the SKU, the supplier and the batch. Rows alternate
// white and grey, the first white.
class arMov_CheckList : public print::report::Report {
public:
    arMov_CheckList();
};

class arMov_CheckList23 : public print::report::Report {
public:
    arMov_CheckList23();
};

// The layout's single instance filled for the order: `xopGetPedidos` 'S' as its source, the company
// name, logo and login. Run it, then show or print it.
std::shared_ptr<arMov_CheckList> LlenarCheckList(const QString& serie, int numero);
std::shared_ptr<arMov_CheckList23> LlenarCheckList23(const QString& serie, int numero);

}  // namespace layouts

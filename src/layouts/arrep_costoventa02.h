#pragma once
#include "print/report/report.h"

// The cost-of-sales summary: one line per seller (family, customer or presentation, as the filler says in
// `lTx`) with units, value before tax, tax, net, cost, profit and margin. Landscape, 720-twip margins.
// The cost, profit and margin controls are named so a filler can hide them.
namespace layouts {

class arRep_CostoVenta02 : public print::report::Report {
public:
    arRep_CostoVenta02();
};

}  // namespace layouts

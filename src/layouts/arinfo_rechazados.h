#pragma once
#include "print/report/report.h"

// "Historial de Cheques Rechazados": a customer's cheques the bank returned, with the value and the
// balance still owed; the grand total sums what was charged back (VALOR_ABO) and the balances.
// 720-twip margins. Filled by the customer information window.
namespace layouts {

class arInfo_Rechazados : public print::report::Report {
public:
    arInfo_Rechazados();
};

}  // namespace layouts

#pragma once
#include "print/report/report.h"

// The exchange invoice of the years before electronic invoices, kept for reprints: the issuer block
// (which a reprint may replace with a branch's), the customer, the lines, the amount in words, the
// promissory clause and who issued and who printed it.
namespace layouts {

class arFacturaNorvesta : public print::report::Report {
public:
    arFacturaNorvesta();
};

}  // namespace layouts

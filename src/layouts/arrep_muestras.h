#pragma once
#include "db/statement.h"
#include "print/report/report.h"

// "REPORTE DE MUESTRAS": sample requests grouped by request, each with its request, authorization and
// follow-up, the articles asked for and their cost, a total per request and a grand total. Landscape,
// 720-twip margins. Filled by the samples report and by the customer information window.
namespace layouts {

class arRep_Muestras : public print::report::Report {
public:
    arRep_Muestras();
};

// xopGetMuestras 'L' of every authorized sample of one customer.
db::Statement SentenciaMuestrasCliente(const QString& cliente);
// Every authorized sample delivered to a customer, previewed.
void VistaMuestrasCliente(const QString& cliente);

}  // namespace layouts

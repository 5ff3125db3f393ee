#pragma once
#include "print/report/report.h"

#include <memory>

namespace muestra {

// A source that counts how often it is opened and how many rows it hands out.
struct Lecturas {
    int aperturas = 0;
    int filas = 0;
};

// Invoices by region and seller: REGION, VENDEDOR, NUMERO, FECHA, CLIENTE, VALOR (cents as a decimal).
QVector<QVariantList> filas(int cuantas);
QStringList columnas();

// The sample layout: two nested groups (REGION, then VENDEDOR) with sums in their footers and a grand
// total, detail rows shaded white and light grey alternately, and "PAGINA: n DE: m" in the page footer.
std::shared_ptr<print::report::Report> reporte(const QVector<QVariantList>& datos, Lecturas* lecturas);

}  // namespace muestra

#pragma once
#include "print/report/report.h"

#include <QString>
#include <memory>

// The invoicing report's designers. Each declares its sections, columns, totals, margins and shading;
// the window sets only the statement and the header texts (and type 05 its relabelling).
namespace layouts {

#define MV_DISENO(nombre)                                                        \
    class nombre : public print::report::Report {                                \
    public:                                                                      \
        nombre();                                                                \
    };
// One line per invoice, grouped by series.
MV_DISENO(arRep_Facturacion)
MV_DISENO(arRep_FacturacionYK)
MV_DISENO(arRep_FacturacionSV)
MV_DISENO(arRep_FacturacionHN)
// One line per day, grouped by series, shaded line by line.
MV_DISENO(arRep_Facturacion4)
MV_DISENO(arRep_Facturacion4YK)
MV_DISENO(arRep_Facturacion4SV)
MV_DISENO(arRep_Facturacion4HN)
// Customers by seller, numbered and with a running sum within each seller.
MV_DISENO(arRep_Facturacion5)
// Electronic generation and cancellation checks.
MV_DISENO(arRep_Facturacion8)
// Cancellations by seller, landscape.
MV_DISENO(arRep_Facturacion10)
#undef MV_DISENO

// The designer of a name above (its single instance); nothing for an unknown name.
std::shared_ptr<print::report::Report> DisenoFacturacion(const QString& nombre);

// The title block every one of these designers carries across `ancho` twips from `y`: `LogCorp`,
// `NomCorp`, `lReporte` ("REPORTE DE FACTURACION" unless retitled), `lRangos`, `lTipo`.
void BloqueTitulo(print::report::Section& s, double ancho, const QString& reporte = QStringLiteral("REPORTE DE FACTURACION"));

}  // namespace layouts

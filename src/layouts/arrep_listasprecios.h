#pragma once
#include "print/report/report.h"

#include <QString>
#include <memory>

// "LISTADO DE PRECIOS ESPECIALES": every line of a special price list with its general and special
// price, discount, gain and margin, and the customers the list reaches. Landscape, 720-twip margins.
namespace layouts {

std::shared_ptr<print::report::Report> arRep_ListasPrecios();

struct ListaPreciosReporte {
    qint64 idListaPrecios = 0;
    QString descripcion;  // lRango
    QString moneda;       // lTipo reads "MONEDA:  " + it
    bool conCostos = true;  // false hides the cost, gain and margin fields (their captions stay)
};
// Points the layout at the list (xopGetListasPrecios '02', its customers '03') and fills its labels
// with the company, the user and the logo.
void LlenarListaPrecios(print::report::Report& reporte, const ListaPreciosReporte& datos);

}  // namespace layouts

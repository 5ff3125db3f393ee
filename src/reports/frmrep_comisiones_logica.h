#pragma once
#include "db/statement.h"

#include <QString>

// The statements of the commission report's windows. Dates are "yyyy-MM-dd"; the lists are comma lists
// of codes ("" is every code), sent as values.
namespace frmRep_ComisionesLogica {

// Sales (xopGetFacturas '38') and collections (xopGetCobrosRecibos '08').
db::Statement Ventas(const QString& inicial, const QString& final_, const QString& vendedores, const QString& series,
                     const QString& moneda);
db::Statement Cobros(const QString& inicial, const QString& final_, const QString& vendedores, const QString& documentos,
                     const QString& cargos, const QString& moneda);
// The lines of one invoice (xopGetFacturas '41').
db::Statement LineasFactura(const QString& serie, int numero);
// The receivables view of a document: 'A' its data, 'B' the documents it paid, 'C' its payments.
db::Statement Documento(const QString& opcion, const QString& transaccion, int numero);

}  // namespace frmRep_ComisionesLogica

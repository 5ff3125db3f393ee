#pragma once
#include "base/decimal.h"

#include <QDate>
#include <QString>

namespace platform {
struct XlsxSheet;
}

class frmCat_ListasPreciosCon;

// The negotiated-price import of the price-list catalog ("Cargar"): the second sheet of the chosen
// workbook, one agreement per row from row 2, each row's outcome painted and written back in place.
namespace CargaPrecios25 {

// Columns (from 0) of the template's second sheet.
constexpr int kColCliente = 1, kColPresentacion = 3, kColDesde = 7, kColVence = 8, kColKgMensual = 9, kColKgTotal = 10,
              kColPrecioAn = 12, kColPrecioAu = 14, kColCostoR = 15, kColComentarios = 16, kColMensaje = 19;
// The palette colours of a row's cells A to S: filed, and not filed.
constexpr int kArchivada = 43, kFallida = 3;

struct Fila {
    bool fin = false;  // an empty presentation (or 0): the import ends here
    QString cliente, comentarios;
    qint64 presentacion = 0;
    QDate desde, vence;
    base::Decimal kgMensual, kgTotal, precioAn, precioAu, costoR;
    QString error;  // the row's own checks, in order; empty when it may be sent
};

// Row `fila` (from 0) of the sheet.
Fila LeerFila(const platform::XlsxSheet& hoja, int fila);

// The whole import over the catalog (registered as its "Cargar").
void Cargar(frmCat_ListasPreciosCon* catalogo);

}  // namespace CargaPrecios25

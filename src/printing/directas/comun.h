#pragma once
#include "print/directlayout.h"

#include <QString>

// What the invoicing form's direct layouts share beyond the frame: how their invoice is read, and the
// values several of them write the same way.
namespace FormasDirectas {

namespace d = print::direct;

// The invoice's rows from xopGetFacturas with `opcion` ('D', 'O', '35'). A failed read has been shown
// to the user; it stops the layout with a print failure.
d::Fetch factura(const QString& opcion, const QString& serie, int numero);
// The lines of the order the invoice came from (VexaLineasGZ '02' with the header's Serie_Ped and
// Numero_Ped).
d::Row lineasDelPedido(const d::Row& encabezado);
// The same lines from another line procedure ('02'): VexaLineas, VexaLineasJW.
d::Row lineasDe(const QString& procedimiento, const d::Row& encabezado);

// PED_ID without its leading spaces.
d::Value pedido();
// The days of credit in the "###" " DIAS" form (30 gives "30 DIAS").
QString dias(const d::Row& row);
// DIAS 0 or less: PAGO alone; otherwise PAGO, a space and the days.
d::Value condiciones();
// prefix and a time column as "HH:MM:SS".
d::Value hora(const QString& prefijo, const QString& columna);
// Articulo, `separador` and Presentacion.
d::Value descripcion(const QString& separador = QStringLiteral(" "));
// A quantity with "##,##0.00", not aligned.
d::Value cantidad();
// The product of two columns (Cantidad x Precio_Final) as an amount right-aligned in `ancho`.
d::Value producto(const QString& a, const QString& b, int ancho, const QString& prefijo = QString());
// Only on a cash invoice (DIAS 0 or less) / only on a credit one.
d::Value siContado(d::Value v);
d::Value siCredito(d::Value v);

}  // namespace FormasDirectas

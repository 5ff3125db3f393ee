#pragma once
#include "print/directlayout.h"
#include "printing/directas/formas.h"

#include <QString>

#include <iterator>
#include <vector>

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
// The unit price before tax (Precio_Final less Impuesto) after `prefijo`, right-aligned in `ancho`.
d::Value sinImpuesto(const QString& prefijo, int ancho, const QString& patron = QStringLiteral("##,##0.00"));

// Adds `mas` at the end of `a`, in its order.
template <typename E>
void agregar(std::vector<E>& a, std::vector<E> mas)
{
    a.insert(a.end(), std::make_move_iterator(mas.begin()), std::make_move_iterator(mas.end()));
}

// A page on `esquema`: where the number goes, the first line's y, the step between lines and how many
// lines fit; each line adds its Valor to the total.
d::Layout pagina(const QString& nombre, print::Scheme esquema, double numeroX, double numeroY, double primera, double paso,
                 int capacidad);
// The layout on the invoice read with option 'D'.
Forma comoForma(d::Layout l);

// The customer's block at x, 0.5 apart from `y` down: Nombre, Direccion, Telefono and "CODIGO: " IdCliente;
// with the Nit first at `y` itself.
std::vector<d::Item> cliente(double x, double y);
std::vector<d::Item> clienteConNit(double x, double y);

// The captions "PEDIDO: ", "CONDICIONES DE PAGO: " and "VENDEDOR: " at `yRotulo` over their values at
// `yValor`, and the operated and printed times on those two rows at x `horas`.
struct DatosPedido {
    double pedido, condiciones, vendedor, horas;
    double yRotulo, yValor;
};
std::vector<d::Item> datosDelPedido(const DatosPedido& p);
// "DIRECCION DE ENTREGA: " Entrega at (x, y) and "INSTRUCCIONES: " Instrucciones 0.5 below.
std::vector<d::Item> entregaEInstrucciones(double x, double y);

// A line is broken down into base units when the invoice asks for it and its presentation has a
// factor to divide by.
base::Decimal factor(const d::Row& r);
bool desglosada(const d::Row& first, const d::Row& row);
bool entera(const d::Row& first, const d::Row& row);

// A broken-down line: the quantity in base units right-aligned in `ancho`, Base, IdArticulo, Articulo
// and Tipo, and at `xPrecio` the price per base unit (`columnaPrecio` over the factor) after `prefijo`,
// right-aligned in 14 with four decimals.
struct Desglose {
    double cantidad, base, codigo, descripcion;
    int ancho;
};
std::vector<d::LineItem> desglose(const Desglose& b, const QString& columnaPrecio, const QString& prefijo, double xPrecio);
// A whole line: the quantity (right-aligned in `ancho`; 0: as cantidad()), IdArticulo, the description
// and `precio` at `xPrecio`.
struct Entera {
    double cantidad, codigo, descripcion;
    int ancho;
};
std::vector<d::LineItem> enteras(const Entera& e, double xPrecio, d::Value precio);

}  // namespace FormasDirectas

#pragma once
#include "base/decimal.h"

#include <QDateTime>
#include <QImage>
#include <QString>
#include <vector>

namespace print {
class DirectForm;
class Ticket;
}  // namespace print

// The ticket a counter prints for the order it has just finished, on [POS] PRNPEDIDOS: the receipt
// variants (one layout; heading, payment line and barcode are data) and the dot-matrix form.
namespace PedidoPOS {

// A: company name; B: picture; C: plain; D: picture and barcode; E: company name and barcode.
enum class Variante { A, B, C, D, E };

struct Linea {
    base::Decimal cantidad;
    QString idArticulo;
    QString articulo;
    QString presentacion;
    QString lote;
    QString idBodega;
    QString bodega;
    QString proveedor;
};

// What the counter window holds when it prints.
struct Pedido {
    QString serie;
    qint32 numero = 0;
    QString idCliente;
    QString cliente;
    QString direccion;
    QString nit;
    QString fecha;       // the window's date and time boxes, as shown
    QString hora;
    QString idVendedor;
    QString vendedor;
    QString formaPago;   // "EFECTIVO" or "TARJETA DE CREDITO"
    QString lineas;      // the window's line counter caption
    QImage encabezado;   // the window's heading picture (B and D)
};

// Who prints and when: the company, the login and the server's time.
struct Contexto {
    QString empresa;
    QString usuario;
    QDateTime ahora;
};

// The sum of the quantities as a plain number: no thousands separator, decimals only when there are any.
QString TotalArticulos(const std::vector<Linea>& lineas);
// The barcode's text: the number between its start and stop asterisks; the series is not encoded.
QString TextoBarras(qint32 numero);

void ImprimirRecibo(print::Ticket& t, Variante v, const Pedido& p, const Contexto& c, const std::vector<Linea>& lineas);
// The dot-matrix form; the form's offsets (PX, PY) are the DirectForm's FX and FY.
void ImprimirMatricial(print::DirectForm& f, const Pedido& p, const Contexto& c, const std::vector<Linea>& lineas);

// The counter's entry: the variant by the order series' format (standard counter: 1 dot-matrix, 2 A;
// advanced: 2 D, 3 E; any other prints nothing). Reads the lines (xopGetPedidos 'N'); a failure to read
// them abandons the ticket with the one "Error" box. False when nothing was printed.
bool ImprimirPedidoFormato(int formato, bool avanzado, const Pedido& p, double largo = 0);

}  // namespace PedidoPOS

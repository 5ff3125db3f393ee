#pragma once
#include "base/decimal.h"
#include "db/recordset.h"
#include "db/statement.h"

#include <QString>
#include <optional>
#include <vector>

// The sale-price lookup every line of an order, a quotation or a counter sale goes through: the
// request of each kind of document (xopGetListasPrecios 'L'), the candidates it answers, the rules
// that choose among them and the values the chosen one gives the line. The database decides the
// candidates and checks what the line sends back.
namespace catalog::precios {

// One row of the answer.
struct CandidatoPrecio {
    qint64 idListaPrecios = 0;
    base::Decimal precio;        // the list's price, sent back as @PRECIO_SISTEMA
    QString monedaP;             // its currency
    base::Decimal tasaT, tasaG;  // the rates that came with it, sent back unchanged
    QString listado;             // the list's name, shown
    base::Decimal precioFinal;   // FINAL: the price in the document's currency, tax included
    std::optional<base::Decimal> finalM;  // FINALM: the lowest price the counter may charge
};

std::vector<CandidatoPrecio> leerCandidatos(db::RecordSet& rs);
// Runs a request; false after the connection pattern's message when the call failed.
bool consultarCandidatos(const db::Statement& solicitud, std::vector<CandidatoPrecio>& candidatos);

// A currency choice's code: its first five characters without their blanks ("Q     - QUETZALES" -> "Q").
QString codigoMoneda(const QString& filaMoneda);
// A payment choice's code: its first character as a number, 0 when it is no digit.
int codigoPago(const QString& filaPago);

// The open order, as order line entry and the order imports state it.
struct Pedido {
    qint64 idPresentacion = 0;
    QString idCliente;
    QString moneda;   // the currency choice as shown
    QString pago;     // the payment choice as shown
    QString serie;
    qint64 numero = 0;
};
// A customs document and its line, sent only in customs-document mode (gFMode "F").
struct Dua {
    qint64 idDua = 0;
    qint64 lineaDua = 0;
};
// Order line entry: the presentation, the customer, currency and payment, the series and number, and
// in customs mode the document and its line.
db::Statement solicitudPedido(const Pedido& p, const std::optional<Dua>& dua = std::nullopt);
// Direct line entry: the same without series, number or customs document.
db::Statement solicitudDirecta(const Pedido& p);
// The two spreadsheet imports of order lines: the row's presentation in the open order's context.
db::Statement solicitudImportacion(const Pedido& p);

struct Cotizacion {
    qint64 idPresentacion = 0;
    QString idCliente;
    QString moneda;
    QString pago;
    qint64 idCotizacion = 0;
    qint64 idZona = 0;  // the quotation's price region, 0 when none was chosen
};
db::Statement solicitudCotizacion(const Cotizacion& c);

// The counter's three variants: the standard and the advanced counter send their number, the retail
// one does not. No customer is ever sent, and the currency is the company's sale currency.
enum class Mostrador { Estandar, Avanzado, Retail };
struct VentaMostrador {
    qint64 idPresentacion = 0;
    QString monedaVenta;  // SYSDATA.MONEDA_VENTA, read just before the call (leerMonedaVenta)
    int tipoPago = 0;
    QString serie;        // the counter's order series
    qint64 idPos = 0;
};
db::Statement solicitudMostrador(Mostrador variante, const VentaMostrador& v);
// The company's sale currency as it is now; nothing after the connection pattern's message.
std::optional<QString> leerMonedaVenta();

// Where a candidate is shown: its FINAL with four decimals in order line entry, two elsewhere; the
// heading of that column.
enum class Entrada { Pedido, Directa, Cotizacion, Mostrador };
QString textoFinal(const base::Decimal& final, Entrada e);
QString tituloFinal(Entrada e, const QString& monedaDocumento);

// Direct line entry shows FINAL without tax unless the order's price type (the first character of its
// choice) is "I": FINAL / (1 + IVA / 100), two decimals.
base::Decimal finalDirecta(const base::Decimal& final, const QString& tipoPrecio, const base::Decimal& iva);

// Saving a line: order, direct and counter entries refuse a candidate whose FINAL is 0; the quotation
// refuses a price of 0 or less. The message, or nothing when the line may be saved.
std::optional<QString> motivoNoGuardar(const CandidatoPrecio& elegido);
std::optional<QString> motivoNoGuardarCotizacion(const base::Decimal& precio);
// The retail counter: a typed price under the candidate's FINALM is refused unless the Parametros key
// DescuentoPOS is "S".
std::optional<QString> motivoBajoMinimo(const base::Decimal& precio, const CandidatoPrecio& elegido, const QString& descuentoPos);

// What goes with a saved line.
struct PrecioLinea {
    qint64 idListaPrecios = 0;
    base::Decimal precioSistema;
    QString monedaP;
    base::Decimal tasaT, tasaG;
    base::Decimal precioFinal;
};
// The chosen candidate with the price in the price box; counter lines send list 0.
PrecioLinea precioLinea(const CandidatoPrecio& elegido, const base::Decimal& precioFinal, bool mostrador = false);
// The imports take a row only with exactly one candidate, its FINAL rounded to 4 decimals (a half to
// the even digit); none or several fail the row.
std::optional<PrecioLinea> precioImportacion(const std::vector<CandidatoPrecio>& candidatos);
// The line's price parameters: @IDLISTAPRECIOS, @PRECIO_SISTEMA, @MONEDA_P, @TASA_T, @TASA_G,
// @PRECIO_FINAL (the document's own @MONEDA_V is the caller's).
void agregarPrecio(db::Statement& linea, const PrecioLinea& precio);

}  // namespace catalog::precios

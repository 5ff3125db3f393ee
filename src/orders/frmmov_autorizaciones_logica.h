#pragma once
#include "base/decimal.h"
#include "db/recordset.h"
#include "db/statement.h"

#include <QColor>
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace shell {
class Llamadas;
}

// What the approval queues and their detail views decide, apart from their widgets: the statements
// they send, the rows they show, the discount, profit and margin of a line and its colour.
namespace AutorizacionesLogica {

inline const QString kTituloPedidos = QStringLiteral("Autorizacion de Pedidos");
inline const QString kTituloCotizaciones = QStringLiteral("Autorizacion de Cotizaciones");
inline const QString kTituloDetalle = QStringLiteral("Desgloce del Pedido");
inline const QString kAutorizado = QStringLiteral("Autorizacion girada exitosamente");
inline const QString kDenegado = QStringLiteral("Denegacion girada exitosamente");
inline const QString kLeyendaCosto = QStringLiteral("Precios debajo del costo");
inline const QString kLeyendaMinimo = QStringLiteral("Precios debajo del minimo");
inline const QString kTituloNotas = QStringLiteral("Instrucciones del pedido:");
inline const QString kNoAplica = QStringLiteral("N/A");
inline const QColor kRojo{255, 0, 0};
inline const QColor kAzul{0, 0, 255};

// The queues' dates: "dd-MMM-yyyy", and with the time "dd-MMM-yyyy  HH:MM:SS AMPM" (two blanks).
QString Fecha(const QDateTime& f);
QString FechaHora(const QDateTime& f);

// A row of a queue, as it shows it; the credit queue fills the payment columns too.
struct FilaCola {
    QString serie;
    int numero = 0;
    QString fecha, cliente, vendedor, liberado;
    QString pago, banco, boleta, entrega;
    QString usuario;   // the quotation queue's
};
db::Statement ColaPrecios();    // xopGetPedidos 'E'
db::Statement ColaCredito();    // xopGetPedidos 'H'
std::vector<FilaCola> FilasCola(db::RecordSet& rs, bool credito);

// The header of the price view ('F') or of the credit view ('I'): ERROR 0 = refused (ERRDESC says why).
db::Statement Encabezado(const QString& selector, const QString& serie, int numero);
// The price view's lines: '10' where documents name presentations by barcode (Parametros EAN "S"), else 'G'.
db::Statement LineasPrecio(const QString& parametroEan, const QString& serie, int numero);
db::Statement LineasCredito(const QString& serie, int numero);   // 'J'
// 'F' / 'G' approve with the stamp the header answered; 'H' / 'I' refuse. ERROR 0 = done.
db::Statement Decidir(const QString& selector, const QString& serie, int numero, const QString& usuario, const QString& sello = QString());
// The customer's orders on their way to an invoice ('14').
db::Statement PendientesCliente(const QString& idCliente);

// A line of the price view, every amount in the order's currency.
struct LineaPrecio {
    QString codigo, articulo, presentacion;
    base::Decimal cantidad, precio, impuesto, final, minimo, costo;
};
LineaPrecio LeerLineaPrecio(const db::RecordSet& rs);
base::Decimal Descuento(const LineaPrecio& l);
// 100 × discount / system price to a whole number, halves to the even one; none for a price of 0.
std::optional<base::Decimal> PorcentajeDescuento(const LineaPrecio& l);
base::Decimal Ganancia(const LineaPrecio& l);
// Profit over the final price; none for a final price of 0.
std::optional<base::Decimal> Margen(const LineaPrecio& l);
// Red at or below cost, else blue below the minimum; invalid (the grid's own) otherwise.
QColor Color(const LineaPrecio& l);
// The 13 columns of the grid, as shown.
QStringList Textos(const LineaPrecio& l);

// The instructions window's key of an order: series and number, each trimmed, joined by "-".
QString ClaveNotas(const QString& serie, int numero);
// "[code] - [name]", the caption of the customer's pending orders.
QString TituloPendientes(const QString& idCliente, const QString& nombre);

// The actions of the queues and views.
// A queue's rows (price or credit; the quotations, '03'); nothing when the read failed, and the list
// stays as it was.
std::optional<std::vector<FilaCola>> LeerCola(shell::Llamadas& db, bool credito);
std::optional<std::vector<FilaCola>> LeerCotizaciones(shell::Llamadas& db);

// The header of a view as 'F' (prices) or 'I' (credit) answers it, with each view's own fields and
// the stamp a decision sends back.
struct CabeceraVista {
    QString idCliente, nombre, moneda, pago, precio;
    base::Decimal total;
    base::Decimal maxD;               // 'F'
    QString idMoneda;                 // 'I'
    base::Decimal limite, pendienteF; // 'I'
    QString sello;                    // MODIFICADO
};
// Nothing when the read failed; `cerrar` when the server has no such order (its text shown, the view
// closes).
struct LecturaVista {
    bool cerrar = false;
    CabeceraVista cabecera;
};
std::optional<LecturaVista> LeerVista(shell::Llamadas& db, const QString& selector, const QString& serie, int numero);
// The price view's lines, by Parametros EAN; nothing when the read failed.
std::optional<std::vector<LineaPrecio>> LeerLineasPrecio(shell::Llamadas& db, const QString& serie, int numero);
// A line of the credit view.
struct LineaCredito {
    QString codigo, articulo, presentacion;
    base::Decimal cantidad, precio, total;
};
std::optional<std::vector<LineaCredito>> LeerLineasCredito(shell::Llamadas& db, const QString& serie, int numero);

// The decisions, each after asking the right again (VM1 prices, VM2 credit; a refusal is told). True
// when the server took it and the view closes; its message has been shown either way.
bool AutorizarPrecios(shell::Llamadas& db, const QString& serie, int numero, const QString& usuario, const QString& sello);
bool RechazarPrecios(shell::Llamadas& db, const QString& serie, int numero, const QString& usuario);
bool DecidirCredito(shell::Llamadas& db, bool autoriza, const QString& serie, int numero, const QString& usuario, const QString& sello);

// A pending order of the customer, as its grid shows it.
struct Pendiente {
    QString pedido, fecha, moneda;
    base::Decimal valor;
    QString vendedor, usuario;
};
std::optional<std::vector<Pendiente>> LeerPendientes(shell::Llamadas& db, const QString& idCliente);

}  // namespace AutorizacionesLogica

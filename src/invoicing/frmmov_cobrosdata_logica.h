#pragma once
#include "base/decimal.h"
#include "db/statement.h"
#include "invoicing/creacionfactura.h"

#include <QString>
#include <functional>
#include <optional>

namespace shell {
class Llamadas;
}

// What the cash desk decides: its amounts, which way FACTURAR goes, and the statements it sends.
namespace frmMov_CobrosDataLogica {

inline const QString kTitulo = QStringLiteral("Detalle de Cobro");
inline const QString kPagosQuedan = QStringLiteral("Los pagos registrados quedan en el documento");

// The payment type the counter gives a card sale.
inline constexpr int kTipoPagoTarjeta = 6;

// Who opened the desk: the retail counter (fParam "POS") or, in installation 23, the invoicing run
// (fParam ""). Outside installation 23 the desk always works for the counter.
struct Origen {
    int instalacion = 0;
    QString fParam;

    bool delMostrador() const { return instalacion != 23 || !fParam.isEmpty(); }
    bool deFacturacion() const { return !delMostrador(); }
};

// What the document owes: the change when payments exceed its amount, else the balance.
struct Montos {
    base::Decimal valor, cobrado, saldo, cambio;
};
Montos Calcular(const base::Decimal& valor, const base::Decimal& cobrado);

// The card button is off for a counter sale not paid by card, except in installation 23.
bool TarjetaHabilitada(int instalacion, int tipoPagoMostrador);

// The first step of FACTURAR: a payment form while a balance remains, else the checks and the invoice.
enum class Paso { Efectivo, Tarjeta, Facturar };
Paso PrimerPaso(const Origen& o, const base::Decimal& saldo, int tipoPagoMostrador);

// The cash box check runs in installation 1 in Guatemala only.
bool ValidaCaja(int instalacion, const QString& pais);

db::Statement Montos08(const QString& serie, int numero);
db::Statement BorrarPagos(const QString& serie, int numero);
db::Statement ValidarCobro(const QString& serie, int numero);
db::Statement ValidarCajaGT(int idCaja);
// xopSetPedidos 'K'; for the counter with its box and document kind.
db::Statement Facturar(const QString& serie, int numero, const QString& usuario, const QString& corrida, const Origen& o,
                       const QString& idCaja, const QString& documento);
db::Statement Recibo(const QString& serie, int numero, const QString& usuario, int idCaja);

// ---- the desk's actions ----

// The counter asks a fiscal credit receipt ("C"); the desk issues one only where Parametros CCF is "S",
// otherwise an invoice ("F").
QString Documento(shell::Llamadas& db, bool creditoFiscal);

// What the document owes, as xopGetPedidos '08' answers it; nothing when it could not be read.
struct Cobro {
    QString fPago;        // the payment type's name, in capitals
    QString idTipoPago;
    Montos montos;
};
std::optional<Cobro> LeerCobro(shell::Llamadas& db, const QString& serie, int numero);

// F9: the payments taken are deleted (the answer is not read).
void BorrarCobros(shell::Llamadas& db, const QString& serie, int numero);

// FACTURAR's checks once nothing is owed: the counter's payments (xopValidaCobroCaja) and, in
// installation 1 in Guatemala, the cash box; a refusal has been shown and answers false.
bool RevisarFacturar(shell::Llamadas& db, const Origen& o, const QString& serie, int numero, int instalacion, const QString& pais,
                     int idCaja);

// The invoice made with the one invoice-creating call (`crear`), and for an order of the queue its
// receipt (whose failure has been shown and leaves the invoice standing). Nothing when it was not made
// (a refusal has been shown).
using Crear = std::function<CreacionFactura::Respuesta(const db::Statement&)>;
struct Factura {
    QString serie;
    int numero = 0;
};
std::optional<Factura> CrearFactura(shell::Llamadas& db, const Crear& crear, const QString& serie, int numero, const QString& usuario,
                                    const QString& corrida, const Origen& o, const QString& idCaja, const QString& documento);

}  // namespace frmMov_CobrosDataLogica

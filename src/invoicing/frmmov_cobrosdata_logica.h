#pragma once
#include "base/decimal.h"
#include "db/statement.h"

#include <QString>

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

}  // namespace frmMov_CobrosDataLogica

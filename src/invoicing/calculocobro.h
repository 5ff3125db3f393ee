#pragma once
// The payment forms' arithmetic, exact: an amount of the document's (sale) currency times the rate is
// the amount in the payment currency. Cents are rounded half to even.
#include "base/decimal.h"

namespace calculocobro {

// The balance in the payment currency: the sale balance converted, raised by a cent while it does not
// cover the balance due (compared exactly, so it never stops a cent short).
base::Decimal saldoEnMonedaCobro(const base::Decimal& saldoVenta, const base::Decimal& tasa);

// Cash handed over in the payment currency: what it is worth in the sale currency and the change in
// both. No change while the amount does not exceed the balance.
struct Efectivo {
    base::Decimal cobroV;
    base::Decimal cambioC;
    base::Decimal cambioV;
};
Efectivo efectivo(const base::Decimal& cobroC, const base::Decimal& saldoC, const base::Decimal& saldoV, const base::Decimal& tasa);

// An amount of the payment currency in the sale currency, to the cent.
base::Decimal aMonedaVenta(const base::Decimal& monto, const base::Decimal& tasa);

// A card balance split into the amount without tax and the tax (a percentage); no tax at 0.
struct Desglose {
    base::Decimal neto;
    base::Decimal impuesto;
};
Desglose desglose(const base::Decimal& saldo, const base::Decimal& porcentaje);

// A rate as the lists show it: its inverse when below 1, so it never reads below 1 ("##,##0.00000").
QString tasaMostrada(const base::Decimal& tasa);

}  // namespace calculocobro

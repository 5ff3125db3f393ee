/*
 * Converts balances and cash between the sale and payment currencies, splits the tax out of a card
 * balance and formats rates for display. Amounts in the payment currency come from multiplying by
 * the rate and amounts in the sale currency from dividing by it, so a rate that is not positive
 * gives zero.
 */
#include "invoicing/calculocobro.h"

namespace calculocobro {

using base::Decimal;
using base::Redondeo;

namespace {
const Decimal kCentavo = *Decimal::leer(u"0.01");
}

Decimal saldoEnMonedaCobro(const Decimal& saldoVenta, const Decimal& tasa)
{
    if (tasa.signo() <= 0) return Decimal(0).redondeado(2);
    // 10.01 at a rate of 0.125 is 1.25125 and rounds to 1.25, which falls short; the loop raises
    // it to 1.26. Rounding loses at most half a cent, so one step is enough.
    Decimal saldoC = (saldoVenta * tasa).redondeado(2, Redondeo::MitadPar);
    // saldoVenta > saldoC / tasa, without a division that could round.
    while (saldoVenta * tasa > saldoC)
        saldoC += kCentavo;
    return saldoC;
}

Decimal aMonedaVenta(const Decimal& monto, const Decimal& tasa)
{
    if (tasa.signo() <= 0) return Decimal(0).redondeado(2);
    return monto.dividido(tasa, 2, Redondeo::MitadPar);
}

Efectivo efectivo(const Decimal& cobroC, const Decimal& saldoC, const Decimal& saldoV, const Decimal& tasa)
{
    Efectivo e{aMonedaVenta(cobroC, tasa), Decimal(0).redondeado(2), Decimal(0).redondeado(2)};
    if (cobroC > saldoC) {
        e.cambioC = (cobroC - saldoC).redondeado(2, Redondeo::MitadPar);
        e.cambioV = (e.cobroV - saldoV).redondeado(2, Redondeo::MitadPar);
        // With a rate of zero cobroV is 0, and the subtraction would give a negative change.
        if (e.cambioV.signo() < 0) e.cambioV = Decimal(0).redondeado(2);
    }
    return e;
}

Desglose desglose(const Decimal& saldo, const Decimal& porcentaje)
{
    if (porcentaje.signo() <= 0) return {saldo.redondeado(2), Decimal(0).redondeado(2)};
    // Only neto is rounded to cents. 10.00 at 13% is divided by 1.13, giving 8.85, and the tax is
    // the remainder, 1.15, so both parts add up to the balance.
    const Decimal divisor = Decimal(1) + porcentaje.dividido(Decimal(100), Decimal::kEscalaMaxima - 2);
    const Decimal neto = saldo.dividido(divisor, 2, Redondeo::MitadPar);
    return {neto, (saldo - neto).redondeado(2)};
}

QString tasaMostrada(const Decimal& tasa)
{
    // A rate of 0.125 is shown as 8.00000; zero and negative rates are shown as they are.
    if (tasa.signo() > 0 && tasa < Decimal(1)) return Decimal(1).dividido(tasa, 5, Redondeo::MitadPar).conMiles(5);
    return tasa.conMiles(5);
}

}  // namespace calculocobro

/*
 * Turns database numbers and computed amounts into short plain text, and reads a number column as
 * an addend. Both writers end in sinCeros.
 */
#include "edocs/fel/numerosfel.h"

#include <algorithm>

namespace fel {

namespace {

QString sinCeros(QString t)
{
    // Only zeros after a point may go: "100" must stay, while "12.50" becomes "12.5" and "3.00"
    // becomes "3".
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
        if (t.endsWith(QLatin1Char('.')))
            t.chop(1);
    }
    return t == QLatin1String("-0") ? QStringLiteral("0") : t;
}

}  // namespace

QString TextoNumero(const QString& valor)
{
    const auto d = base::Decimal::leer(valor);
    return d ? sinCeros(d->texto()) : valor;
}

QString TextoSignificativo(const base::Decimal& d, int significativos)
{
    QString digitos = d.texto();
    digitos.remove(QLatin1Char('-'));
    const qsizetype punto = digitos.indexOf(QLatin1Char('.'));
    const QString entero = punto < 0 ? digitos : digitos.left(punto);
    int decimales = 0;
    if (entero != QLatin1String("0")) {
        // 123.456 with 5 significant digits leaves 5 - 3 = 2 decimals.
        decimales = significativos - int(entero.size());
    } else {
        // 0.000123: the zeros after the point are not significant.
        qsizetype ceros = 0;
        while (punto >= 0 && punto + 1 + ceros < digitos.size() && digitos[punto + 1 + ceros] == QLatin1Char('0'))
            ++ceros;
        // 0.000123 with 2 significant digits needs 2 + 3 = 5 decimals, 0.00012.
        decimales = significativos + int(ceros);
    }
    // An integer part longer than the limit gives a negative count; 0 keeps all its digits.
    decimales = std::max(decimales, 0);
    const base::Decimal r = decimales < d.escala() ? d.redondeado(decimales, base::Redondeo::MitadArriba) : d;
    return sinCeros(r.texto());
}

base::Decimal Sumando(const QString& valor)
{
    return base::Decimal::leer(valor).value_or(base::Decimal());
}

}  // namespace fel

/*
 * Implements an exact decimal as a 128-bit integer mantissa plus a count of digits after the
 * point, so 12.50 is held as 1250 with scale 2. Sums and comparisons first bring copies of both
 * operands to the same scale, and trailing zeros stay in the value until texto() drops them.
 */
#include "edocs/fel/decimal.h"

#include <algorithm>

namespace fel {

namespace {

// A signed 128-bit integer reaches about 1.7e38, so 38 digits of any value fit.
constexpr int kMaxDigitos = 38;
constexpr int kMaxEscala = 30;

__int128 potencia10(int n)
{
    __int128 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

}  // namespace

std::optional<Decimal> Decimal::leer(const QString& texto)
{
    const QString t = texto.trimmed();
    int i = 0;
    bool negativo = false;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
        negativo = t[i++] == QLatin1Char('-');
    __int128 m = 0;
    int escala = 0, digitos = 0;
    bool punto = false, alguno = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == QLatin1Char('.') && !punto) {
            punto = true;
            continue;
        }
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        alguno = true;
        // Leading zeros of the integer part do not use up the digit limit, but they do count as a
        // digit seen, so "0" is a number and "." is not. Zeros after the point are counted: "0.05"
        // gives mantissa 5 and scale 2.
        if (m == 0 && c == QLatin1Char('0') && !punto)
            continue;
        if (++digitos > kMaxDigitos || (punto && escala >= kMaxEscala))
            return std::nullopt;
        m = m * 10 + (c.unicode() - '0');
        if (punto)
            ++escala;
    }
    if (!alguno)
        return std::nullopt;
    return Decimal(negativo ? -m : m, escala);
}

void Decimal::alinear(Decimal& a, Decimal& b)
{
    const int e = std::max(a.escala_, b.escala_);
    // The operand with the smaller scale is multiplied up: 1.5 and 2.25 become 150 and 225, both
    // with scale 2.
    a.mantisa_ *= potencia10(e - a.escala_);
    b.mantisa_ *= potencia10(e - b.escala_);
    a.escala_ = b.escala_ = e;
}

Decimal Decimal::operator+(const Decimal& o) const
{
    Decimal a = *this, b = o;
    alinear(a, b);
    return Decimal(a.mantisa_ + b.mantisa_, a.escala_);
}

Decimal Decimal::operator-(const Decimal& o) const
{
    Decimal a = *this, b = o;
    alinear(a, b);
    return Decimal(a.mantisa_ - b.mantisa_, a.escala_);
}

bool Decimal::operator==(const Decimal& o) const
{
    Decimal a = *this, b = o;
    alinear(a, b);
    return a.mantisa_ == b.mantisa_;
}

QString Decimal::texto(int significativos) const
{
    const bool negativo = mantisa_ < 0;
    __int128 m = negativo ? -mantisa_ : mantisa_;
    int escala = escala_;
    QString digitos;
    for (__int128 v = m; v > 0; v /= 10)
        digitos.prepend(QChar(char('0' + int(v % 10))));
    if (significativos > 0 && digitos.size() > significativos) {
        // Digits are taken from the fraction alone, so 12345 with a limit of 3 stays 12345. With
        // the same limit 12.35 loses one digit: (1235 + 5) / 10 = 124, written "12.4".
        const int quitar = std::min<int>(int(digitos.size()) - significativos, escala);
        if (quitar > 0) {
            const __int128 p = potencia10(quitar);
            m = (m + p / 2) / p;
            escala -= quitar;
        }
    }
    while (escala > 0 && m % 10 == 0) {
        m /= 10;
        --escala;
    }
    QString t;
    for (__int128 v = m; v > 0; v /= 10)
        t.prepend(QChar(char('0' + int(v % 10))));
    // Pads so that a digit stands before the point: mantissa 5 with scale 2 becomes "005", then
    // "0.05". Zero has no digits at all and gets its single "0" here.
    if (t.size() <= escala)
        t = QString(escala - t.size() + 1, QLatin1Char('0')) + t;
    if (escala > 0)
        t.insert(t.size() - escala, QLatin1Char('.'));
    if (negativo && m != 0)
        t.prepend(QLatin1Char('-'));
    return t;
}

QString TextoNumero(const QString& valor)
{
    const auto d = Decimal::leer(valor);
    return d ? d->texto() : valor;
}

}  // namespace fel

/*
 * Does exact decimal arithmetic on a 128-bit integer m_ and a scale e_: 12.50 is 1250 with scale
 * 2. Sums and comparisons first bring both sides to the larger scale, products add the scales, and
 * an overflow in these steps throws instead of wrapping. Digits are dropped in dividirRedondeando,
 * reached from redondeado and from products whose scale passes kEscalaMaxima.
 */
#include "edocs/sv/decimal.h"

#include <stdexcept>
#include <string>

namespace sv {

namespace {

using Entero = __int128;

// 10^38 still fits a signed 128-bit integer (up to about 1.7 x 10^38); 10^39 does not.
constexpr int kDigitosMaximos = 38;

Entero potencia(int n)
{
    Entero p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

[[noreturn]] void desborde()
{
    throw std::overflow_error("El valor excede el rango de un decimal");
}

Entero multiplicar(Entero a, Entero b)
{
    Entero r;
    if (__builtin_mul_overflow(a, b, &r)) desborde();
    return r;
}

Entero sumar(Entero a, Entero b)
{
    Entero r;
    if (__builtin_add_overflow(a, b, &r)) desborde();
    return r;
}

Entero escalar(Entero m, int veces)
{
    // Checked first because potencia multiplies without an overflow check.
    if (veces > kDigitosMaximos) desborde();
    return multiplicar(m, potencia(veces));
}

// m / d with the rounding asked for; d > 0.
Entero dividirRedondeando(Entero m, Entero d, Redondeo r)
{
    // Division truncates toward zero, so q moves one step away from zero when the remainder is
    // over half of d. 25 / 10 leaves 5, a tie: MitadPar keeps the even 2, MitadArriba gives 3. 35
    // / 10 gives 4 either way.
    Entero q = m / d;
    const Entero resto = m % d;
    if (resto == 0) return q;
    const Entero doble = (resto < 0 ? -resto : resto) * 2;
    const bool arriba = doble > d || (doble == d && (r == Redondeo::MitadArriba || q % 2 != 0));
    if (arriba) q += m < 0 ? -1 : 1;
    return q;
}

}  // namespace

Decimal Decimal::ajustado(Entero m, int e)
{
    if (e <= kEscalaMaxima) return Decimal(m, e);
    return Decimal(dividirRedondeando(m, potencia(e - kEscalaMaxima), Redondeo::MitadPar), kEscalaMaxima);
}

std::optional<Decimal> Decimal::leer(QStringView texto)
{
    const QStringView t = texto.trimmed();
    qsizetype i = 0;
    bool negativo = false;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) negativo = t[i++] == QLatin1Char('-');
    Entero m = 0;
    int escala = 0, cifras = 0;
    bool punto = false, hayDigito = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            hayDigito = true;
            // Leading zeros do not count: "0.05" has one digit and scale 2.
            if (cifras > 0 || c != QLatin1Char('0')) ++cifras;
            // The 38th digit is refused, which keeps m below 10^37 and the next line within range.
            if (cifras >= kDigitosMaximos) return std::nullopt;
            m = m * 10 + (c.unicode() - '0');
            if (punto) ++escala;
        } else if (c == QLatin1Char('.') && !punto) {
            punto = true;
        } else {
            return std::nullopt;
        }
    }
    // "-" and "." have no digit; more than 20 decimals are refused, not rounded.
    if (!hayDigito || escala > kEscalaMaxima) return std::nullopt;
    return Decimal(negativo ? -m : m, escala);
}

Decimal Decimal::redondeado(int decimales, Redondeo r) const
{
    decimales = std::max(0, decimales);
    if (decimales >= e_) return Decimal(escalar(m_, decimales - e_), decimales);
    return Decimal(dividirRedondeando(m_, potencia(e_ - decimales), r), decimales);
}

QString Decimal::texto() const
{
    std::string s;
    Entero a = m_ < 0 ? -m_ : m_;
    do {
        s.insert(s.begin(), char('0' + int(a % 10)));
        a /= 10;
    } while (a > 0);
    // 5 with scale 2 is padded to "005" so that the point gets a digit before it: "0.05".
    if (int(s.size()) <= e_) s.insert(0, size_t(e_ - int(s.size()) + 1), '0');
    if (e_ > 0) s.insert(s.size() - size_t(e_), 1, '.');
    if (m_ < 0) s.insert(s.begin(), '-');
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

Decimal Decimal::operator-() const
{
    return Decimal(-m_, e_);
}

Decimal& Decimal::operator+=(const Decimal& o)
{
    const int e = std::max(e_, o.e_);
    // 1.5 + 0.25 is added as 150 + 25 at scale 2, giving 1.75. An overflow throws before m_ or e_
    // changes.
    m_ = sumar(escalar(m_, e - e_), escalar(o.m_, e - o.e_));
    e_ = e;
    return *this;
}

Decimal& Decimal::operator-=(const Decimal& o)
{
    return *this += -o;
}

Decimal& Decimal::operator*=(const Decimal& o)
{
    *this = ajustado(multiplicar(m_, o.m_), e_ + o.e_);
    return *this;
}

int Decimal::comparar(const Decimal& a, const Decimal& b)
{
    // At a common scale 1.5 and 1.50 are both 150, so they compare equal.
    const int e = std::max(a.e_, b.e_);
    const Entero x = escalar(a.m_, e - a.e_), y = escalar(b.m_, e - b.e_);
    return x < y ? -1 : (x > y ? 1 : 0);
}

}  // namespace sv

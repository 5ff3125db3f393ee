/*
 * Implements exact decimal arithmetic on a 128-bit integer m_ and a count of decimals e_, the
 * value being m_ / 10^e_. Text and doubles enter through one parser, and operations bring operands
 * to a common scale before working on the integers. Scaling, sums and products go through checked
 * helpers that throw on overflow instead of wrapping. Parsed values and products with too many
 * decimals are rounded half to even at kEscalaMaxima.
 */
#include "base/decimal.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace base {

namespace {

using Entero = __int128;

// 10^38 is the largest power of ten an __int128 holds.
constexpr int kDigitosMaximos = 38;

// Has no overflow check of its own: n must not exceed kDigitosMaximos. Zero or a negative n gives
// 1.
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
    // Tested before potencia runs, because the power itself would overflow. A zero m is refused
    // here too.
    if (veces > kDigitosMaximos) desborde();
    return multiplicar(m, potencia(veces));
}

// m / d with the rounding asked for; d > 0.
Entero dividirRedondeando(Entero m, Entero d, Redondeo r)
{
    Entero q = m / d;
    const Entero resto = m % d;
    if (resto == 0) return q;
    const Entero doble = (resto < 0 ? -resto : resto) * 2;
    // Division truncates toward zero, so q is corrected by one step away from zero when the
    // remainder is over half, or exactly half and the mode asks for it. 25 / 10 leaves q 2 and
    // doble 10, a tie: MitadPar keeps the even 2, MitadArriba gives 3, and -25 gives -3.
    const bool arriba = doble > d || (doble == d && (r == Redondeo::MitadArriba || q % 2 != 0));
    if (arriba) q += m < 0 ? -1 : 1;
    return q;
}

std::string digitos(Entero m)
{
    // Without this, zero would skip the loop and come out as an empty string.
    if (m == 0) return "0";
    std::string s;
    // The most negative value has no positive twin; every value here is far from it.
    Entero a = m < 0 ? -m : m;
    while (a > 0) {
        s.insert(s.begin(), char('0' + int(a % 10)));
        a /= 10;
    }
    return s;
}

// A QVariant holding a Decimal answers toString(), toInt(), toDouble() ... as one holding the double
// would (whole numbers rounded half away from zero), with the exact digits where text is asked.
[[maybe_unused]] const bool conversiones = [] {
    // Rounding comes first because entero() truncates: 2.5 becomes 3 and -2.5 becomes -3.
    auto entero = [](const Decimal& d) { return d.redondeado(0, Redondeo::MitadArriba).entero(); };
    QMetaType::registerConverter<Decimal, QString>(&Decimal::textoCorto);
    QMetaType::registerConverter<Decimal, double>(&Decimal::aDouble);
    QMetaType::registerConverter<Decimal, float>([](const Decimal& d) { return float(d.aDouble()); });
    QMetaType::registerConverter<Decimal, qlonglong>([entero](const Decimal& d) { return qlonglong(entero(d)); });
    QMetaType::registerConverter<Decimal, qulonglong>([entero](const Decimal& d) { return qulonglong(entero(d)); });
    QMetaType::registerConverter<Decimal, int>([entero](const Decimal& d) { return int(entero(d)); });
    QMetaType::registerConverter<Decimal, uint>([entero](const Decimal& d) { return uint(entero(d)); });
    QMetaType::registerConverter<Decimal, bool>([](const Decimal& d) { return !d.esCero(); });
    return true;
}();

}  // namespace

Decimal Decimal::ajustado(Entero m, int e)
{
    if (e <= kEscalaMaxima) return Decimal(m, e);
    return Decimal(dividirRedondeando(m, potencia(e - kEscalaMaxima), Redondeo::MitadPar), kEscalaMaxima);
}

std::optional<Decimal> Decimal::leer(QStringView texto)
{
    return analizar(texto, false);
}

// Reads an optional sign, digits with commas allowed before the point, and an optional exponent.
// Digits gather in m while escala counts those after the point: "1,234.50" gives m 123450 and
// escala 2. Bad text or too many digits returns nullopt rather than throwing.
std::optional<Decimal> Decimal::analizar(QStringView texto, bool redondear)
{
    const QString t = texto.trimmed().toString();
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
            // Leading zeros don't count toward the limit, so "000123" has three digits. At most 37
            // significant digits pass, which keeps m within range.
            if (cifras > 0 || c != QLatin1Char('0')) ++cifras;
            if (cifras >= kDigitosMaximos) return std::nullopt;
            m = m * 10 + (c.unicode() - '0');
            if (punto) ++escala;
        } else if (c == QLatin1Char(',') && !punto) {
            continue;
        } else if (c == QLatin1Char('.') && !punto) {
            punto = true;
        } else {
            break;
        }
    }
    if (!hayDigito) return std::nullopt;
    if (i < t.size()) {
        if (t[i] != QLatin1Char('e') && t[i] != QLatin1Char('E')) return std::nullopt;
        bool ok = false;
        const int exp = t.mid(i + 1).toInt(&ok);
        if (!ok || exp > kDigitosMaximos) return std::nullopt;
        // Far below the largest scale: nothing, when the caller rounds.
        if (exp < -(kEscalaMaxima + 2 * kDigitosMaximos)) {
            if (!redondear) return std::nullopt;
            return Decimal(Entero(0), kEscalaMaxima);
        }
        // The exponent only moves the scale: "1.5e3" has m 15 and escala 1 - 3 = -2, and the step
        // below turns that into m 1500 with scale 0.
        escala -= exp;
    }
    if (escala < 0) {
        if (cifras - escala >= kDigitosMaximos) return std::nullopt;
        m *= potencia(-escala);
        escala = 0;
    }
    // A value finer than the largest scale is refused, unless the caller rounds it (deDouble).
    if (escala > kEscalaMaxima && !redondear) return std::nullopt;
    // With at most 37 digits in m, a value this far below the last decimal kept must round to
    // zero. Returning here also keeps the power in ajustado within its limit.
    if (escala - kEscalaMaxima > kDigitosMaximos) return Decimal(Entero(0), kEscalaMaxima);
    return ajustado(negativo ? -m : m, escala);
}

Decimal Decimal::deDouble(double v)
{
    if (!std::isfinite(v)) throw std::invalid_argument("El valor no es un numero");
    char buf[64];
    // to_chars writes the shortest digits that read back as the same double, so 0.1 enters as 0.1
    // and not as its long binary expansion.
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    const auto d = analizar(QString::fromLatin1(buf, int(r.ptr - buf)), true);
    if (!d) desborde();
    return *d;
}

Decimal Decimal::redondeado(int decimales, Redondeo r) const
{
    decimales = std::max(0, decimales);
    // Widening is exact and keeps the added zeros: 1.5 at 3 decimals holds 1500. It can still
    // throw if the longer integer does not fit.
    if (decimales >= e_) return Decimal(escalar(m_, decimales - e_), decimales);
    return Decimal(dividirRedondeando(m_, potencia(e_ - decimales), r), decimales);
}

// Drops the fraction toward zero, so -2.7 gives -2; throws if the whole part does not fit a long
// long.
long long Decimal::entero() const
{
    const Entero w = m_ / potencia(e_);
    if (w > Entero(std::numeric_limits<long long>::max()) || w < Entero(std::numeric_limits<long long>::min())) desborde();
    return (long long)w;
}

Decimal Decimal::dividido(const Decimal& d, int decimales, Redondeo r) const
{
    if (d.m_ == 0) throw std::domain_error("Division entre cero");
    // this / d = (m / 10^e) / (dm / 10^de); scaled to `decimales`: m * 10^(decimales - e + de) / dm.
    const int veces = decimales - e_ + d.e_;
    Entero num = m_, den = d.m_;
    // Scaling the divisor when veces is negative avoids cutting digits before the single rounding.
    // 1 / 3 to 2 decimals has veces 2 and divides 100 by 3, giving 0.33; 1.2345 / 2 has veces -2
    // and divides 12345 by 200, giving 0.62.
    if (veces >= 0) num = escalar(num, veces);
    else den = escalar(den, -veces);
    // dividirRedondeando needs a positive divisor, so the sign moves to the numerator.
    if (den < 0) {
        num = -num;
        den = -den;
    }
    return Decimal(dividirRedondeando(num, den, r), decimales);
}

Decimal Decimal::normalizado() const
{
    Decimal d = *this;
    // Stops at scale 0, so 100 keeps its zeros and 0.00 ends as plain 0.
    while (d.e_ > 0 && d.m_ % 10 == 0) {
        d.m_ /= 10;
        --d.e_;
    }
    return d;
}

QString Decimal::texto() const
{
    std::string s = digitos(m_);
    if (e_ > 0) {
        // Pads so that a digit stands before the point: 5 with scale 2 becomes "005", then "0.05".
        // The sign is added last because digitos leaves it out.
        if (int(s.size()) <= e_) s.insert(0, std::string(e_ - s.size() + 1, '0'));
        s.insert(s.size() - e_, ".");
    }
    if (m_ < 0) s.insert(0, "-");
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

QString Decimal::conMiles(int decimales, Redondeo r) const
{
    // Rounding before grouping lets a carry reach the whole part: 999.995 to 2 decimals with
    // MitadArriba gives "1,000.00".
    const Decimal d = redondeado(decimales, r);
    std::string s = digitos(d.m_);
    if (d.e_ > 0 && int(s.size()) <= d.e_) s.insert(0, std::string(d.e_ - s.size() + 1, '0'));
    std::string entera = s.substr(0, s.size() - d.e_), fraccion = s.substr(s.size() - d.e_);
    for (int i = int(entera.size()) - 3; i > 0; i -= 3) entera.insert(size_t(i), ",");
    std::string out = (d.m_ < 0 ? "-" : "") + entera;
    if (!fraccion.empty()) out += "." + fraccion;
    return QString::fromLatin1(out.data(), qsizetype(out.size()));
}

QString Decimal::textoCorto() const
{
    return normalizado().texto();
}

double Decimal::aDouble() const
{
    // Parsing the exact digits rounds only once, to the nearest double; converting m_ and then
    // dividing could round twice.
    return texto().toDouble();
}

Decimal Decimal::operator-() const
{
    return Decimal(-m_, e_);
}

Decimal& Decimal::operator+=(const Decimal& o)
{
    const int e = std::max(e_, o.e_);
    // Both sides move to the finer scale: 1.5 + 0.25 adds 150 and 25 at scale 2. An overflow
    // throws before m_ or e_ changes.
    m_ = sumar(escalar(m_, e - e_), escalar(o.m_, e - o.e_));
    e_ = e;
    return *this;
}

Decimal& Decimal::operator-=(const Decimal& o)
{
    return *this += -o;
}

// Integers multiply and scales add: 1.25 * 0.5 is 625 at scale 3. The full product must fit before
// any rounding, or it throws.
Decimal& Decimal::operator*=(const Decimal& o)
{
    *this = ajustado(multiplicar(m_, o.m_), e_ + o.e_);
    return *this;
}

// Compares by value, so 1.50 equals 1.5. An overflow while aligning the scales is not an error
// here; it switches to the comparison by parts.
int Decimal::comparar(const Decimal& a, const Decimal& b)
{
    auto orden = [](Entero x, Entero y) { return x < y ? -1 : (x > y ? 1 : 0); };
    const int e = std::max(a.e_, b.e_);
    Entero x, y;
    if (!__builtin_mul_overflow(a.m_, potencia(e - a.e_), &x) && !__builtin_mul_overflow(b.m_, potencia(e - b.e_), &y))
        return orden(x, y);
    // Too far apart to share a scale: the whole parts decide, else the fractions, which always fit.
    const Entero pa = potencia(a.e_), pb = potencia(b.e_);
    // Remainders keep the sign of their number, so -0.5 still sorts below 0.5 though both whole
    // parts are 0.
    if (a.m_ / pa != b.m_ / pb) return orden(a.m_ / pa, b.m_ / pb);
    return orden((a.m_ % pa) * potencia(e - a.e_), (b.m_ % pb) * potencia(e - b.e_));
}

}  // namespace base

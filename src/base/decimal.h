#pragma once
#include <QMetaType>
#include <QString>
#include <QStringView>
#include <compare>
#include <optional>
#include <type_traits>

namespace base {

// How a value is cut to fewer decimals: halves to the even digit (amounts in words) or away from
// zero (printed formats).
enum class Redondeo { MitadPar, MitadArriba };

// An exact decimal number: an integer count of units of 10^-escala, as the database's numeric keeps
// it. Money, quantities and rates travel in it from the record set to the printed text without a
// binary fraction on the way. Sums keep the larger scale, products add the scales (up to kEscalaMaxima,
// beyond which they round halves to even). A result beyond the range throws std::overflow_error.
// A record set's numeric column hands it inside a QVariant (QVariant::fromValue); such a variant still
// converts to text, whole numbers, bool and double for a reader that asks it for one, but whatever
// sums, prints or exports an amount takes the Decimal out of it (value<base::Decimal>()).
class Decimal {
public:
    static constexpr int kEscalaMaxima = 20;

    constexpr Decimal() = default;
    // Any whole number, exactly.
    template <typename I, typename = std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>>
    constexpr Decimal(I v) : m_(v)
    {
    }

    // "1234.50", "-0.5", "1,234.50" (commas dropped), "1.5e-3"; blanks around are ignored. Nothing for
    // any other text (letters, two points, an empty text, a scale beyond kEscalaMaxima).
    static std::optional<Decimal> leer(QStringView texto);
    // A binary number by its shortest decimal form, the one it is written with: 0.1 is 0.1, not
    // 0.1000000000000000055. Only for values that arrive as double from outside (a typed number).
    static Decimal deDouble(double v);

    int escala() const { return e_; }
    int signo() const { return m_ < 0 ? -1 : (m_ > 0 ? 1 : 0); }
    bool esCero() const { return m_ == 0; }

    // To `decimales` places (fewer only: a larger count keeps the value and sets the scale).
    Decimal redondeado(int decimales, Redondeo r = Redondeo::MitadArriba) const;
    Decimal conEscala(int decimales, Redondeo r = Redondeo::MitadArriba) const { return redondeado(decimales, r); }
    // The whole part, cut towards zero.
    long long entero() const;
    // this / d rounded to `decimales` places; d = 0 throws std::domain_error.
    Decimal dividido(const Decimal& d, int decimales, Redondeo r = Redondeo::MitadArriba) const;

    // The same value at the smallest scale that holds it: 40.00 is 40, 1.50 is 1.5.
    Decimal normalizado() const;

    // Plain text with its scale and a point: "-1234.50", "0.125", "7".
    QString texto() const;
    // The same without the fraction's trailing zeros: "1234.5", "0.25", "7".
    QString textoCorto() const;
    // Grouped by thousands and rounded to `decimales` places, as "##,##0.00" writes it: "1,234.50".
    QString conMiles(int decimales = 2, Redondeo r = Redondeo::MitadArriba) const;
    // For what is not money (a width, a chart): the nearest double.
    double aDouble() const;

    Decimal operator-() const;
    Decimal& operator+=(const Decimal& o);
    Decimal& operator-=(const Decimal& o);
    Decimal& operator*=(const Decimal& o);
    friend Decimal operator+(Decimal a, const Decimal& b) { return a += b; }
    friend Decimal operator-(Decimal a, const Decimal& b) { return a -= b; }
    friend Decimal operator*(Decimal a, const Decimal& b) { return a *= b; }
    // 1.5 and 1.50 are equal.
    friend bool operator==(const Decimal& a, const Decimal& b) { return comparar(a, b) == 0; }
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) { return comparar(a, b) <=> 0; }

private:
    using Entero = __int128;
    constexpr Decimal(Entero m, int e) : m_(m), e_(e) {}
    static int comparar(const Decimal& a, const Decimal& b);
    static Decimal ajustado(Entero m, int e);  // cuts a scale beyond the maximum
    static std::optional<Decimal> analizar(QStringView texto, bool redondear);

    Entero m_ = 0;
    int e_ = 0;
};

}  // namespace base

Q_DECLARE_METATYPE(base::Decimal)

#pragma once
#include <QString>
#include <QStringView>
#include <compare>
#include <optional>

namespace sv {

// How a value is cut to fewer decimals: halves to the even digit, or away from zero.
enum class Redondeo { MitadPar, MitadArriba };

// An exact decimal number for the El Salvador document's amounts: an integer count of units of
// 10^-escala, as the database's numeric keeps it. Sums keep the larger scale, products add the scales
// (up to kEscalaMaxima). A result beyond the range throws std::overflow_error.
class Decimal {
public:
    static constexpr int kEscalaMaxima = 20;

    constexpr Decimal() = default;
    constexpr Decimal(int v) : m_(v) {}

    // "1234.50", "-0.5", "7"; blanks around are ignored. Nothing for any other text.
    static std::optional<Decimal> leer(QStringView texto);

    int escala() const { return e_; }
    int signo() const { return m_ < 0 ? -1 : (m_ > 0 ? 1 : 0); }
    bool esCero() const { return m_ == 0; }

    // To `decimales` places (fewer only: a larger count keeps the value and sets the scale).
    Decimal redondeado(int decimales, Redondeo r = Redondeo::MitadArriba) const;

    // Plain text with its scale and a point: "-1234.50", "0.125", "7".
    QString texto() const;

    Decimal operator-() const;
    Decimal& operator+=(const Decimal& o);
    Decimal& operator-=(const Decimal& o);
    Decimal& operator*=(const Decimal& o);
    friend Decimal operator+(Decimal a, const Decimal& b) { return a += b; }
    friend Decimal operator-(Decimal a, const Decimal& b) { return a -= b; }
    friend Decimal operator*(Decimal a, const Decimal& b) { return a *= b; }
    friend bool operator==(const Decimal& a, const Decimal& b) { return comparar(a, b) == 0; }
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) { return comparar(a, b) <=> 0; }

private:
    using Entero = __int128;
    constexpr Decimal(Entero m, int e) : m_(m), e_(e) {}
    static int comparar(const Decimal& a, const Decimal& b);
    static Decimal ajustado(Entero m, int e);

    Entero m_ = 0;
    int e_ = 0;
};

}  // namespace sv

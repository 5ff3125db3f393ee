#pragma once
#include <QString>
#include <optional>

namespace fel {

// An exact decimal for the sums the FEL documents write (tax and grand totals), read from the
// numbers the database answers as text. Up to 38 digits, 30 of them after the point.
class Decimal {
public:
    Decimal() = default;
    // "-12.50", "3", ".5"; nothing for anything else (blanks around are allowed).
    static std::optional<Decimal> leer(const QString& texto);

    Decimal operator+(const Decimal& o) const;
    Decimal operator-(const Decimal& o) const;
    Decimal& operator+=(const Decimal& o) { return *this = *this + o; }
    bool operator==(const Decimal& o) const;

    // With a point, no trailing zeros ("12.5", "0", "-3"); rounded half away from zero to at most
    // `significativos` significant digits when given (0 = all of them).
    QString texto(int significativos = 0) const;

private:
    Decimal(__int128 m, int e) : mantisa_(m), escala_(e) {}
    static void alinear(Decimal& a, Decimal& b);
    __int128 mantisa_ = 0;
    int escala_ = 0;   // digits after the point
};

// The number as the documents write a value of the database: without trailing zeros; a text that is
// not a number is written as it came.
QString TextoNumero(const QString& valor);

}  // namespace fel

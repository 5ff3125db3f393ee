/*
 * Turns an amount into Spanish words by splitting it into millions, thousands and units. The
 * MontoEnLetras overloads meet in the one taking a base::Decimal reference: the const ones pass a
 * copy, the double ones convert first. That one rounds, checks the range and joins groups of up to
 * three digits from LetrasCientos, which in turn builds on the hundreds, tens and units helpers.
 */
#include "base/letras.h"

#include <cmath>
#include <stdexcept>

namespace Funciones {

namespace {

constexpr long long kLimite = 2147483647;

// Whole part rounded down, as the words take it.
long long parteEntera(long long cents)
{
    // Division alone cuts towards zero; adding 99 rounds negatives down: -150 cents gives -(249 /
    // 100) = -2, and -100 gives -(199 / 100) = -1.
    return cents >= 0 ? cents / 100 : -((-cents + 99) / 100);
}

}  // namespace

QString MontoEnLetras(base::Decimal& total)
{
    const base::Decimal redondeado = total.redondeado(2, base::Redondeo::MitadPar);
    long long cents = 0;
    try {
        cents = (redondeado * 100).entero();
    } catch (const std::overflow_error&) {
        throw MontoFueraDeRango("El monto excede el limite de 2,147,483,647");
    }
    const long long n = parteEntera(cents);
    if (n > kLimite || n < -kLimite - 1)
        throw MontoFueraDeRango("El monto excede el limite de 2,147,483,647");
    total = redondeado;

    QString palabras;
    if (n <= 0) {
        palabras = QStringLiteral("CERO");
    } else {
        // 1,234,567 splits into m = 1 and resto = 234567, then t = 234 and u = 567. Within the
        // range m reaches 2147, so the millions need a thousands split of their own.
        const int m = int(n / 1000000);
        const int resto = int(n % 1000000);
        if (m > 0) {
            const int t = m / 1000, u = m % 1000;
            if (t > 0)
                palabras += LetrasCientos(t) + QStringLiteral(" MIL");
            if (t > 0 && u > 0)
                palabras += QLatin1Char(' ');
            if (u > 0)
                palabras += LetrasCientos(u);
            palabras += u > 1 ? QStringLiteral(" MILLONES") : QStringLiteral(" MILLON");
            // This blank is added even when resto is 0, so 1,000,000.00 gives "UN MILLON  CON
            // 00/100" with two blanks.
            palabras += QLatin1Char(' ');
        }
        if (resto > 0) {
            const int t = resto / 1000, u = resto % 1000;
            if (t > 0)
                palabras += LetrasCientos(t) + QStringLiteral(" MIL");
            if (t > 0 && u > 0)
                palabras += QLatin1Char(' ');
            if (u > 0)
                palabras += LetrasCientos(u);
        }
    }
    // Taken from the magnitude, so a negative amount keeps its cents: -1.25 gives "CERO CON
    // 25/100".
    const int centavos = int((cents < 0 ? -cents : cents) % 100);
    return palabras + QStringLiteral(" CON ") + QStringLiteral("%1").arg(centavos, 2, 10, QLatin1Char('0')) + QStringLiteral("/100");
}

QString MontoEnLetras(const base::Decimal& total)
{
    base::Decimal copia = total;
    return MontoEnLetras(copia);
}

QString MontoEnLetras(double& total)
{
    // Infinity and NaN are refused before the conversion; 1e10 is only a coarse bound, the exact
    // limit being tested in the Decimal overload.
    if (!std::isfinite(total) || std::fabs(total) >= 1e10)
        throw MontoFueraDeRango("El monto excede el limite de 2,147,483,647");
    base::Decimal exacto = base::Decimal::deDouble(total);
    const QString palabras = MontoEnLetras(exacto);
    total = exacto.aDouble();
    return palabras;
}

QString MontoEnLetras(const double& total)
{
    double copia = total;
    return MontoEnLetras(copia);
}

QString LetrasCientos(int n)
{
    const int c = n / 100, r = n % 100;
    QString s = LetrasCentenas(c);
    // A bare 100 is "CIEN", but 101 is "CIENTO UN".
    if (r > 0 && c == 1)
        s += QStringLiteral("TO");
    if (r > 0 && c > 0)
        s += QLatin1Char(' ');
    // 10 to 15 have words of their own; from 16 on the tens and units pieces are joined: 16 is
    // "DIECI" + "SEIS".
    if (r >= 10 && r <= 15)
        s += LetrasDiezAQuince(r);
    else if (r > 0)
        s += LetrasDecenasUnidades(r / 10, r % 10);
    return s;
}

QString LetrasCentenas(int c)
{
    static const char* const nombres[] = {"", "CIEN", "DOSCIENTOS", "TRESCIENTOS", "CUATROCIENTOS", "QUINIENTOS",
                                          "SEISCIENTOS", "SETECIENTOS", "OCHOCIENTOS", "NOVECIENTOS"};
    return c >= 0 && c <= 9 ? QString::fromLatin1(nombres[c]) : QString();
}

QString LetrasDecenasUnidades(int d, int u)
{
    return (d > 0 ? LetrasDecenas(d, u) : QString()) + LetrasUnidades(u);
}

QString LetrasDecenas(int d, int u)
{
    static const char* const decenas[] = {"", "", "", "TREINTA", "CUARENTA", "CINCUENTA", "SESENTA", "SETENTA", "OCHENTA", "NOVENTA"};
    QString s;
    if (d == 1)
        s = u > 0 ? QStringLiteral("DIECI") : QStringLiteral("DIEZ");
    else if (d == 2)
        s = u > 0 ? QStringLiteral("VEINTI") : QStringLiteral("VEINTE");
    else if (d >= 3 && d <= 9)
        s = QString::fromLatin1(decenas[d]);
    // Teens and twenties are written as one word, "VEINTIDOS"; from 30 on the units are joined,
    // "TREINTA Y DOS".
    if (d > 2 && u > 0)
        s += QStringLiteral(" Y ");
    return s;
}

QString LetrasUnidades(int u)
{
    static const char* const nombres[] = {"", "UN", "DOS", "TRES", "CUATRO", "CINCO", "SEIS", "SIETE", "OCHO", "NUEVE"};
    return u >= 0 && u <= 9 ? QString::fromLatin1(nombres[u]) : QString();
}

QString LetrasDiezAQuince(int n)
{
    static const char* const nombres[] = {"DIEZ", "ONCE", "DOCE", "TRECE", "CATORCE", "QUINCE"};
    return n >= 10 && n <= 15 ? QString::fromLatin1(nombres[n - 10]) : QString();
}

}  // namespace Funciones

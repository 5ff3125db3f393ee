#pragma once
#include "base/decimal.h"

#include <QString>
#include <stdexcept>

// Amounts in Spanish words for printed documents. The output is matched character by character by
// every layout (capitals, no accents, fixed blanks), so the rules below are exact on purpose.
namespace Funciones {

// The whole part of an amount does not fit the 32-bit range the words are built for.
class MontoFueraDeRango : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

// Rounds total to cents (halves to the even cent, so 0.125 gives 0.12 and 0.375 gives 0.38), stores
// the rounded value back in total and answers the whole part in words ("CERO" for 0 or less), " CON ",
// the two cent digits and "/100". A whole part beyond -2,147,483,648..2,147,483,647 throws
// MontoFueraDeRango and leaves total unchanged.
QString MontoEnLetras(base::Decimal& total);
QString MontoEnLetras(const base::Decimal& total);
// A typed number, taken on its decimal value as written (2.675 is a half); a value that is not a
// number throws MontoFueraDeRango too.
QString MontoEnLetras(double& total);
QString MontoEnLetras(const double& total);

// The pieces the words are built from.
QString LetrasCientos(int n);                     // 0..999
QString LetrasCentenas(int c);                    // 0..9, "" for 0
QString LetrasDecenasUnidades(int d, int u);      // words of 10*d + u
QString LetrasDecenas(int d, int u);              // tens word with its joiner
QString LetrasUnidades(int u);                    // "" for 0
QString LetrasDiezAQuince(int n);                 // 10..15

}  // namespace Funciones

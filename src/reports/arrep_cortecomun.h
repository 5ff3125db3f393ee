#pragma once
#include "print/report/report.h"

#include <QString>
#include <span>

// What the layouts of a commission cut share: their invoices by currency and series, one row each,
// shaded row by row, with the series and currency totals of the money columns.
namespace reports::cortecomun {

struct Columna {
    const char* titulo;
    const char* campo;
    double x, ancho;
    bool numero;
};

struct Diseno {
    double ancho;  // the printable width, in twips
    std::span<const Columna> columnas;
    QString titulo;
    bool horizontal = false;   // landscape letter
    bool primeraGris = false;  // the first row shaded grey, else white
    bool fondo = false;        // a transparent box behind every row (`shFondo`)
};

// The layout but for the lines of the report header under its title, which the caller adds to the
// section it answers; the money columns' texts are right aligned and summed.
print::report::Section& Disenar(print::report::Report& r, const Diseno& d);

}  // namespace reports::cortecomun

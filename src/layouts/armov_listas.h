#pragma once
#include "print/report/report.h"

#include <QFont>

#include <span>

// What the check list of an order and the pick list of an invoice declare the same way.
namespace layouts::listas {

QFont letra(int puntos = 8, bool negrita = false);

// A column of the lines: caption, result column, left edge and width; the quantity column is
// right-aligned with two decimals.
struct Columna {
    const char* titulo;
    const char* campo;
    double x, ancho;
    bool cantidad = false;
};

// A caption and the result column beside it on a header row.
struct Dato {
    const char* nombre;
    const char* titulo;
    const char* campo;
};

// The header rows from `y`, 250 apart: the caption at the left, its value ("f" + column) across to `ancho`.
void datos(print::report::Section& ph, double ancho, double y, std::span<const Dato> filas);
// The column captions ("t" + column) at `y`.
void titulos(print::report::Section& ph, double y, std::span<const Columna> columnas);
// The detail: the columns on one row 250 high.
void lineas(print::report::Section& d, std::span<const Columna> columnas);
// The closing total: a rule across `ancho`, the dispatch text, "TOTAL BULTOS" and the sum under the
// quantity column, and "NOTAS IMPORTANTES:".
void totalBultos(print::report::Section& rf, double ancho, const Columna& cantidad);

}  // namespace layouts::listas

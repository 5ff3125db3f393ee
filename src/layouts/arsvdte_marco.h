#pragma once
#include "print/report/report.h"

#include <QFont>
#include <QString>

// The pieces the six El Salvador designers share (arsvdte.h).
namespace layouts::svdte {

constexpr double kAncho = 10800;
// Where the frame ends and a designer's own header lines begin.
constexpr double kFinMarco = 3980;

QFont letra(double puntos = 7, bool negrita = false);

// The line that tells who the receiver is, which differs per designer: two captions and their columns.
struct Identidad {
    const char* titulo1;
    const char* campo1;
    const char* titulo2;
    const char* campo2;
};

// Page margins, the issuer block with logo and QR code, the title and `lTipoDoc`, the identification
// codes and the receiver block with its identity line.
void Marco(print::report::Report& r, const QString& tipoDoc, const Identidad& identidad);

// A caption and its column on one line of a header block.
void Dato(print::report::Section& s, const QString& titulo, const QString& campo, double x, double y, double anchoTitulo,
          double anchoCampo, const QString& formato = {});

// Column headings across the page header at `y`, `alto` high, and the line under them.
struct Columna {
    const char* titulo;
    const char* campo;   // "" for a heading without a value
    double x, ancho;
    const char* formato;
    bool derecha;
};
void Titulos(print::report::Section& ph, const Columna* columnas, int cuantas, double y, double alto);
// The bound columns of a detail line.
void Lineas(print::report::Section& d, const Columna* columnas, int cuantas, double alto);

// A totals column at the right of the page footer: one caption and value per row from `y`.
struct Total {
    const char* nombre;
    const char* titulo;
    const char* campo;   // "" for a caption without a value
    bool negrita;
};
double Totales(print::report::Section& pf, const Total* totales, int cuantas, double y);

// The lines of the documents that carry the receiver's tax credit (the voucher and its credit note):
// their headings at `y`, the page header ending under them, and the detail line.
void LineasCredito(print::report::Report& r, double y);
// Their page footer's amount in words and totals, `ultimo` (what is paid or credited) last; where the
// totals end.
double TotalesCredito(print::report::Section& pf, const Total& ultimo);

// "TOTAL EN LETRAS:" with `lLetras`, at the top left of the page footer.
void Letras(print::report::Section& pf, double ancho);
// Two boxes side by side ("RECIBO POR:" and "ENTREGADO POR:", or the withholding receipt's) with the
// signature, name and identity lines.
void Firmas(print::report::Section& pf, const char* izquierda, const char* derecha, double y);
// The print-trace lines and the copy legend at the bottom of the page footer, from `y`.
void Impresion(print::report::Section& pf, double y);

}  // namespace layouts::svdte

#pragma once
#include "print/report/report.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

// The pieces the members of the multi-branch invoice family share: fonts, headed cells, rounded boxes,
// the export headings and lines, and the footer of the export and second-company layouts.
namespace layouts::piezas {

inline const QColor kPlata{0xC0, 0xC0, 0xC0};
inline const QColor kGrisOscuro{0x40, 0x40, 0x40};
constexpr double kAncho = 10800;

QFont letra(double puntos, bool negrita = false, const char* familia = "Arial Narrow");
print::report::Control& texto(print::report::Section& s, const char* nombre, const QRectF& caja, const char* contenido, double puntos,
                              bool negrita = false);
print::report::Control& titulo(print::report::Section& s, const char* nombre, const QRectF& caja, const char* contenido);
print::report::Control& redondo(print::report::Section& s, const char* nombre, const QRectF& caja);

// The issuer block, the same on every member: logo, names, business, tax number, address, web (label
// `web`), telephones and e-mail (label `mail`).
void emisor(print::report::Section& ph, const char* logo, const char* web, const char* mail);
// The customer box and the clause box side by side from `y`; the clause label at `clausula`.
void cliente(print::report::Section& s, double y, double anchoCliente, const QRectF& clausula);
// The order row from `y`: its first heading over `primeraColumna`, the last column the "OTROS" one.
void filaPedido(print::report::Section& s, double y, const char* primerTitulo, const char* primeraColumna);
// "** SUJETO A PAGOS TRIMESTRALES **" and "** AGENTE RETENEDOR DE IVA, NO EFECTUAR RETENCION **" side by
// side at 3150, in labels named `sat1` and `sat2`.
void leyendas(print::report::Section& s, const char* sat1, const char* sat2);
// The silver band with the local headings, the headings `y` twips down the band.
void titulosLocales(print::report::Section& s, double banda, double alto, double y);
// The export headings on a 270-twip silver band at `banda`, the texts at `y`.
void titulosExportacion(print::report::Section& s, double banda, double y);
// One row per invoice line: quantity, code, article, price and amount.
void lineasLocales(print::report::Section& d);
// Two text lines per invoice line: batch, presentation, origin and supplier.
void lineasExportacion(print::report::Section& d);
// The total box from `y` (the amount in words cut into rows when `letrasEnRenglones`), the delivery box
// 540 below it and the instructions box 1080 below it, the instructions in `puntosInstrucciones`.
void totalYEntrega(print::report::Section& pf, double y, bool letrasEnRenglones, double puntosInstrucciones);
// The four signature boxes from `y` (the last one's label named `firma`) and, 990 below, the heading of
// the general conditions of sale with the first of them.
void firmas(print::report::Section& pf, double y, const char* firma);
// "CAE:" and the CAE at `y`.
void lineaCae(print::report::Section& pf, double y);
// The print trace with the "ORIGINAL" legend at `y`, the current print and the page count 180 below.
void traza(print::report::Section& pf, double y);
// The footer of the export and second-company layouts: the surcharge bar, total, delivery, instructions,
// signature boxes (the last named `firma`), the conditions, "PRODUCTO COMPRADO EN" and the company in
// `empresa`, the "CAE:" line when `cae` is set, and the print trace, legend and page count at `traza`.
void pieExportacion(print::report::Section& pf, const char* firma, const char* empresa, const QRectF& cajaEmpresa, bool cae, double traza);

}  // namespace layouts::piezas

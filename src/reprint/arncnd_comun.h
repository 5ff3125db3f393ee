#pragma once
#include "print/report/report.h"

#include <QString>

// What the note forms share: one half of the page built at a height, named with a suffix.
namespace reprint::arncnd {

inline constexpr double kMitad = 7245;   // each copy's height: the two fill the 14,490-twip detail

// Adds controls to one half: names get the suffix ("" upper, "2" lower) and boxes move down by `y`.
class Mitad {
public:
    Mitad(print::report::Section& s, double y, QString sufijo) : s_(s), y_(y), sufijo_(std::move(sufijo)) {}
    print::report::Control& add(print::report::Control c);
    // A caption and its value beside it: the caption bold, both in `puntos`.
    void par(const QString& nombreEtiqueta, const QString& etiqueta, const QString& nombreValor, double x, double y, double anchoEtiqueta,
             double anchoValor, double puntos = 7);
    const QString& sufijo() const { return sufijo_; }

private:
    print::report::Section& s_;
    double y_;
    QString sufijo_;
};

QFont letra(double puntos, bool negrita = false);

// The issuer's block at the top left: picture `LogCorp`, `RazonSocial`, `NombreComercial`, `Direccion` and
// the fixed telephone, web and mail lines; answers where the block on the right may start.
void emisor(Mitad& m, double ancho, double anchoLogo, double altoLogo, bool conNit);

// The copy legend at the foot of a half.
void leyenda(Mitad& m, double ancho, const QString& texto);

// The four signature boxes of the single-value forms.
void firmas(Mitad& m, double ancho, double y);

// The dashed cut between the two copies.
void corte(print::report::Section& s, double ancho);

}  // namespace reprint::arncnd

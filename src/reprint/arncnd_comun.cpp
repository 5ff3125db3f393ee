/*
 * Places the pieces that the note forms have in common: issuer block, copy legend, signature boxes
 * and cut line. Apart from the cut, they are added through a Mitad, so a single set of upper-half
 * coordinates serves both copies.
 */
#include "reprint/arncnd_comun.h"

#include "print/report/builders.h"

using namespace print::report;

namespace reprint::arncnd {

// Callers pass upper-half names and positions. In the lower half a tTotal at 4950 becomes tTotal2
// at 12195, which keeps names distinct within the section.
Control& Mitad::add(Control c)
{
    c.name += sufijo_;
    c.rect.translate(0, y_);
    // A text of several lines starts on the line of its caption.
    if (c.wordWrap) c.alignment = (c.alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop;
    return s_.add(std::move(c));
}

void Mitad::par(const QString& nombreEtiqueta, const QString& etiqueta, const QString& nombreValor, double x, double y,
                double anchoEtiqueta, double anchoValor, double puntos)
{
    add(label(nombreEtiqueta, {x, y, anchoEtiqueta, 200}, etiqueta).withFont(letra(puntos, true)));
    add(label(nombreValor, {x + anchoEtiqueta, y, anchoValor, 200}).withFont(letra(puntos)));
}

QFont letra(double puntos, bool negrita)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(puntos);
    f.setBold(negrita);
    return f;
}

void emisor(Mitad& m, double ancho, double anchoLogo, double altoLogo, bool conNit)
{
    const double x = anchoLogo + 120;
    // The text stops at ancho - 4100, leaving 200 twips before the forms' right-hand box at ancho
    // - 3900. With ancho 10940 and a 1500 logo, x is 1620 and w is 5220.
    const double w = ancho - 4000 - x - 100;
    m.add(picture(QStringLiteral("LogCorp"), {0, 0, anchoLogo, altoLogo}));
    m.add(label(QStringLiteral("RazonSocial"), {x, 0, w, 260}).withFont(letra(10, true)));
    m.add(label(QStringLiteral("NombreComercial"), {x, 260, w, 220}).withFont(letra(8, true)));
    m.add(label(QStringLiteral("Direccion"), {x, 480, w, 200}).withFont(letra(7)));
    double y = 680;
    if (conNit) {
        m.add(label(QStringLiteral("corpNit"), {x, y, w, 200}).withFont(letra(7, true)));
        y += 200;
    }
    m.add(label(QStringLiteral("lTelefonos"), {x, y, w, 180}).withFont(letra(6.5)));
    m.add(label(QStringLiteral("lWeb"), {x, y + 180, w, 180}).withFont(letra(6.5)));
    m.add(label(QStringLiteral("lMail"), {x, y + 360, w, 180}).withFont(letra(6.5)));
}

void leyenda(Mitad& m, double ancho, const QString& texto)
{
    m.add(label(QStringLiteral("lCopia"), {0, 6700, ancho, 300}, texto).withFont(letra(11, true)).centred());
}

// Four equal boxes span the whole width; each caption sits low in its box to leave room for
// writing above it.
void firmas(Mitad& m, double ancho, double y)
{
    static const char* const textos[] = {"RECIBÍ CONFORME", "NOMBRE Y DOC. IDENTIDAD", "LUGAR Y FECHA", "FIRMA"};
    const double w = ancho / 4;
    for (int i = 0; i < 4; ++i) {
        m.add(box(QStringLiteral("shFirma%1").arg(i + 1), {i * w, y, w, 820}, Qt::transparent, Qt::black, 10));
        m.add(label(QStringLiteral("lFirma%1").arg(i + 1), {i * w, y + 600, w, 200}, QString::fromUtf8(textos[i]))
                  .withFont(letra(6.5, true))
                  .centred());
    }
}

// Goes straight into the section, not through a Mitad, because it occurs once and needs no suffix.
// It lies at 7205, just above the lower half.
void corte(Section& s, double ancho)
{
    Control c = line(QStringLiteral("lCorte"), {0, kMitad - 40}, {ancho, kMitad - 40}, 8, Qt::gray);
    s.add(std::move(c));
}

}  // namespace reprint::arncnd

/*
 * Lays out the note that carries a single description and amount, twice on one page. Each
 * constructor sets its margins first and then passes the resulting print width and a logo size to
 * formulario, which draws the two copies and the cut between them. There are no line subreports
 * and no start handler: labels left without a text are filled from outside by name, with "2"
 * appended for the lower copy.
 */
#include "print/report/builders.h"
#include "reprint/arncnd.h"
#include "reprint/arncnd_comun.h"

using namespace print::report;

namespace reprint {

namespace {

using arncnd::letra;
using arncnd::Mitad;

const QColor kBanda(225, 225, 225);

// One copy of the single-value form, `ancho` twips wide.
void copia(Section& d, double y, const QString& sufijo, double ancho, double anchoLogo, double altoLogo, const QString& leyenda)
{
    Mitad m(d, y, sufijo);
    // This form shows the issuer's tax number, which pushes the contact lines down by 200. The
    // last of them ends at 1420, exactly where the grey band begins, so nothing more fits in the
    // block.
    arncnd::emisor(m, ancho, anchoLogo, altoLogo, true);

    const double xr = ancho - 3900;
    m.add(box(QStringLiteral("shDocumento"), {xr, 0, 3900, 1300}, Qt::transparent, Qt::black, 15, 90));
    m.add(label(QStringLiteral("lDTE"), {xr, 50, 3900, 200}, QString::fromUtf8("DOCUMENTO TRIBUTARIO ELECTRÓNICO")).withFont(letra(7, true)).centred());
    // Left without a text, as is lDocumentoTitulo below, so that the same form can be headed for
    // different kinds of note.
    m.add(label(QStringLiteral("lDocumentoTipo"), {xr, 260, 3900, 280}).withFont(letra(9.5, true)).centred());
    m.add(label(QStringLiteral("lAutorizacion"), {xr, 580, 3900, 180}, QString::fromUtf8("NÚMERO DE AUTORIZACIÓN:")).withFont(letra(6.5, true)).centred());
    m.add(label(QStringLiteral("Autorizacion"), {xr + 60, 760, 3780, 200}).withFont(letra(7)).centred());
    m.par(QStringLiteral("lSerie"), QStringLiteral("SERIE:"), QStringLiteral("Serie"), xr + 120, 1020, 600, 1200);
    m.par(QStringLiteral("lNumero"), QString::fromUtf8("NÚMERO:"), QStringLiteral("Numero"), xr + 1950, 1020, 750, 1150);

    // Splits the data block: the note and its invoice on the left 45%, the customer on the rest.
    const double xc = ancho * 0.45;
    m.add(box(QStringLiteral("shDatos"), {0, 1420, ancho, 230}, kBanda));
    m.add(label(QStringLiteral("lDocumentoTitulo"), {90, 1420, xc - 180, 230}).withFont(letra(7.5, true)));
    m.add(label(QStringLiteral("lDatosCliente"), {xc, 1420, ancho - xc, 230}, QStringLiteral("DATOS DEL CLIENTE")).withFont(letra(7.5, true)));
    // Both columns share six rows 210 apart. `vc` makes the left values stop 60 short of the
    // customer column: with ancho 10940, xc is 4923, vc is 3273 and the values end at 4863.
    const double r0 = 1720, h = 210, ec = 1500, vc = xc - ec - 150;
    m.par(QStringLiteral("lReferencia"), QStringLiteral("No. INTERNO:"), QStringLiteral("Referencia"), 90, r0, ec, vc);
    m.par(QStringLiteral("ltFecha"), QString::fromUtf8("FECHA DE EMISIÓN:"), QStringLiteral("tFecha"), 90, r0 + h, ec, vc);
    m.par(QStringLiteral("lfSerie"), QStringLiteral("Factura Serie:"), QStringLiteral("fSerie"), 90, r0 + 2 * h, ec, vc);
    m.par(QStringLiteral("lfNumero"), QString::fromUtf8("Número:"), QStringLiteral("fNumero"), 90, r0 + 3 * h, ec, vc);
    m.par(QStringLiteral("lfFecha"), QStringLiteral("Fecha:"), QStringLiteral("fFecha"), 90, r0 + 4 * h, ec, vc);
    m.par(QStringLiteral("lfCae"), QString::fromUtf8("Autorización:"), QStringLiteral("fCae"), 90, r0 + 5 * h, ec, vc);
    const double vr = ancho - xc - 1000;
    m.par(QStringLiteral("ltNombre"), QStringLiteral("Cliente:"), QStringLiteral("tNombre"), xc, r0, 1000, vr);
    m.par(QStringLiteral("ltNit"), QStringLiteral("Nit:"), QStringLiteral("tNit"), xc, r0 + h, 1000, vr);
    m.add(label(QStringLiteral("ltDireccion"), {xc, r0 + 2 * h, 1000, 200}, QString::fromUtf8("Dirección:")).withFont(letra(7, true)));
    // The address wraps over two rows, so the telephone continues at row offset 4 and the last
    // rows of both columns stay level.
    m.add(label(QStringLiteral("tDireccion"), {xc + 1000, r0 + 2 * h, vr, 2 * h}).withFont(letra(7)).wrapped());
    m.par(QStringLiteral("ltTelefono"), QString::fromUtf8("Teléfono:"), QStringLiteral("tTelefono"), xc, r0 + 4 * h, 1000, vr);
    m.par(QStringLiteral("lIdCliente"), QString::fromUtf8("Código:"), QStringLiteral("IdCliente"), xc, r0 + 5 * h, 1000, vr);

    // One description and one amount need no subreport, only two labels in a box that ends at
    // 4100. The description wraps within 660 twips and stops 220 short of the amount.
    const double yl = 3100;
    m.add(box(QStringLiteral("shLineas"), {0, yl, ancho, 1000}, Qt::transparent, Qt::black, 10));
    m.add(box(QStringLiteral("shTitulos"), {0, yl, ancho, 230}, kBanda));
    m.add(label(QStringLiteral("lDescripcion"), {90, yl, 3000, 230}, QString::fromUtf8("Descripción")).withFont(letra(7.5, true)));
    m.add(label(QStringLiteral("lValor"), {ancho - 2190, yl, 2100, 230}, QStringLiteral("Valor")).withFont(letra(7.5, true)).right());
    m.add(label(QStringLiteral("tDescripcion"), {90, yl + 290, ancho - 2500, 660}).withFont(letra(7.5)).wrapped());
    m.add(label(QStringLiteral("tValor"), {ancho - 2190, yl + 290, 2100, 220}).withFont(letra(7.5)).right());

    const double yt = 4200;
    m.add(label(QStringLiteral("lTotalLetras"), {0, yt, 1600, 200}, QStringLiteral("TOTAL EN LETRAS:")).withFont(letra(7, true)));
    m.add(label(QStringLiteral("tTotalLetras"), {1600, yt, ancho - 4500, 400}).withFont(letra(7)).wrapped());
    m.add(label(QStringLiteral("lTotal"), {ancho - 2800, yt, 700, 250}, QStringLiteral("TOTAL")).withFont(letra(8.5, true)));
    // Has the same left edge and width as tValor, so the total lines up under the amount.
    m.add(label(QStringLiteral("tTotal"), {ancho - 2190, yt, 2100, 250}).withFont(letra(8.5, true)).right());
    m.par(QStringLiteral("lHechoPor"), QStringLiteral("HECHO POR:"), QStringLiteral("tHechoPor"), 0, yt + 480, 1100, 2500);

    const double yq = 4950;
    m.add(picture(QStringLiteral("QRCode"), {0, yq, 720, 630}));
    m.par(QStringLiteral("lfCertificacion"), QString::fromUtf8("FECHA CERTIFICACIÓN:"), QStringLiteral("fCertificacion"), 820, yq + 60, 1750, 2600);
    m.add(label(QStringLiteral("lCertificador"), {820, yq + 300, ancho - 820, 200},
                QStringLiteral("DOCUMENTO CERTIFICADO POR UN CERTIFICADOR AUTORIZADO POR LA SUPERINTENDENCIA DE ADMINISTRACION TRIBUTARIA"))
              .withFont(letra(6)));
    // The boxes end at 6570, which leaves 130 twips before the legend at 6700.
    arncnd::firmas(m, ancho, 5750);
    arncnd::leyenda(m, ancho, leyenda);
    // The id belongs to the page and not to a copy, so the lower half gets no NumeroF2.
    if (sufijo.isEmpty()) m.add(label(QStringLiteral("NumeroF"), {0, 0, 10, 10}).hidden());
}

void formulario(Report& r, double ancho, double anchoLogo, double altoLogo)
{
    Section& d = r.detail();
    // Two halves of 7245 each; a change to kMitad must be carried over here.
    d.height = 14490;
    copia(d, 0, QString(), ancho, anchoLogo, altoLogo, QStringLiteral("ORIGINAL - CLIENTE"));
    arncnd::corte(d, ancho);
    copia(d, arncnd::kMitad, QStringLiteral("2"), ancho, anchoLogo, altoLogo, QStringLiteral("COPIA - ARCHIVO"));
    // Filled control by control: one pass of the detail prints the page.
    r.setRows({QStringLiteral("Pagina")}, {{1}});
}

}  // namespace

// The margins must be set before printWidth() is read, since `ancho` fixes the layout of both
// copies.
arNCNDJW::arNCNDJW() : Report(QStringLiteral("arNCNDJW"))
{
    page.left = page.top = page.right = page.bottom = 650;
    formulario(*this, page.printWidth(), 1500, 900);
}

// The logo keeps the 5:3 shape of the other form at a smaller size, so the issuer's text starts at
// 1220 instead of 1620. Side margins total 1080 against 1300, which gives 220 twips more width on
// the same paper.
arNCNDOstrel::arNCNDOstrel() : Report(QStringLiteral("arNCNDOstrel"))
{
    page.left = 720;
    page.top = page.right = page.bottom = 360;
    formulario(*this, page.printWidth(), 1100, 660);
}

}  // namespace reprint

/*
 * Lays out the note that lists its lines: two copies on one page, plus a small report that prints
 * a single line. formulario draws both copies through copia and registers a start handler. When
 * the report starts, that handler reads the note's id from NumeroF and gives each copy its own
 * line report, so NumeroF must be filled before then. The two form constructors choose the height
 * and the acceptor layout, and arNCNDKOLT also renames two controls of the lower copy.
 */
#include "db/statement.h"
#include "layouts/comun.h"
#include "print/report/builders.h"
#include "reprint/arncnd.h"
#include "reprint/arncnd_comun.h"

using namespace print::report;

namespace reprint {

namespace {

using arncnd::letra;
using arncnd::Mitad;

const QColor kBanda(225, 225, 225);

// Chooses between one rule for name and signature together and a separate rule for each.
enum class Aceptante { NombreYFirma, Separados };

// Draws one copy in upper-half coordinates; Mitad applies `y` and the suffix. Labels created
// without a text are the ones to be filled later by name, so renaming one breaks whoever fills it.
void copia(Section& d, double y, const QString& sufijo, double ancho, Aceptante aceptante, const QString& leyenda)
{
    Mitad m(d, y, sufijo);
    // Without the tax number line, the telephone, web and mail lines move up to start at 680.
    arncnd::emisor(m, ancho, 1500, 900, false);

    const double xr = ancho - 3900;
    m.add(box(QStringLiteral("shDocumento"), {xr, 0, 3900, 1300}, Qt::transparent, Qt::black, 15, 90));
    m.add(label(QStringLiteral("lDocumentoTipo"), {xr, 40, 3900, 260}, QStringLiteral("NOTA DE CREDITO/DEBITO/ABONO"))
              .withFont(letra(9.5, true))
              .centred());
    m.add(label(QStringLiteral("lProtesto"), {xr, 300, 3900, 180}, QStringLiteral("LIBRE DE PROTESTO")).withFont(letra(6.5, true)).centred());
    m.add(label(QStringLiteral("lDTE"), {xr, 480, 3900, 180}, QStringLiteral("DOCUMENTO TRIBUTARIO ELECTRONICO")).withFont(letra(6.5, true)).centred());
    m.add(label(QStringLiteral("lAutorizacion"), {xr + 60, 700, 1200, 200}, QStringLiteral("AUTORIZACION:")).withFont(letra(6.5, true)));
    m.add(label(QStringLiteral("Autorizacion"), {xr + 60, 880, 3780, 200}).withFont(letra(6.5)).centred());
    m.par(QStringLiteral("lSerie"), QStringLiteral("SERIE:"), QStringLiteral("Serie"), xr + 120, 1070, 600, 1200);
    m.par(QStringLiteral("lNumero"), QStringLiteral("NUMERO:"), QStringLiteral("Numero"), xr + 1950, 1070, 750, 1150);

    // Rows are 210 apart and start 60 below the box's top, so four rows fill its 900 exactly.
    const double yc = 1400, h = 210;
    m.add(box(QStringLiteral("shCliente"), {0, yc, ancho, 900}, Qt::transparent, Qt::black, 10));
    // The right column starts at 62% of the width and its values run to the edge: with ancho
    // 10940, xd is 6782.8 and vd is 2457.2.
    const double xd = ancho * 0.62, vd = ancho - xd - 1700;
    m.par(QStringLiteral("ltNombre"), QStringLiteral("CLIENTE:"), QStringLiteral("tNombre"), 90, yc + 60, 1300, xd - 1500);
    m.par(QStringLiteral("ltNit"), QStringLiteral("NIT:"), QStringLiteral("tNit"), 90, yc + 60 + h, 1300, xd - 1500);
    m.add(label(QStringLiteral("ltDireccion"), {90, yc + 60 + 2 * h, 1300, 200}, QString::fromUtf8("DIRECCIÓN:")).withFont(letra(7, true)));
    // Not built with par, whose values are a single row high: the address wraps over the third and
    // fourth rows.
    m.add(label(QStringLiteral("tDireccion"), {1390, yc + 60 + 2 * h, xd - 1500, 2 * h}).withFont(letra(7)).wrapped());
    m.par(QStringLiteral("ltFecha"), QString::fromUtf8("FECHA DE EMISIÓN:"), QStringLiteral("tFecha"), xd, yc + 60, 1700, vd);
    m.par(QStringLiteral("ltTelefono"), QString::fromUtf8("TELÉFONO (S):"), QStringLiteral("tTelefono"), xd, yc + 60 + h, 1700, vd);
    m.par(QStringLiteral("lReferencia"), QStringLiteral("REFERENCIA:"), QStringLiteral("Referencia"), xd, yc + 60 + 2 * h, 1700, vd);

    const double yl = 2400;
    m.add(box(QStringLiteral("shLineas"), {0, yl, ancho, 2450}, Qt::transparent, Qt::black, 10));
    m.add(box(QStringLiteral("shTitulos"), {0, yl, ancho, 380}, kBanda));
    const auto titulo = [&](const char* nombre, double x, double w, const QString& texto, bool derecha) {
        Control& c = m.add(label(QLatin1String(nombre), {x, yl, w, 380}, texto).withFont(letra(6.5, true)).wrapped());
        // Must follow the add: Mitad::add moves wrapped texts to the top of their box, and these
        // headings are to be centred vertically beside the two-line one.
        c.alignment = (derecha ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    };
    // The left edges of these headings follow the fields of arFacturaYKFelDetalle, shifted by the
    // 60 twips at which srDetalle starts: Cantidad is at 1340 there and at 1400 here. Move both
    // together.
    titulo("lFactura", 60, 1300, QStringLiteral("FACTURA No."), false);
    titulo("lCantidad", 1400, 900, QStringLiteral("CANTIDAD"), true);
    titulo("lDescripcionProducto", 2450, 4900, QString::fromUtf8("DESCRIPCIÓN DEL PRODUCTO"), false);
    titulo("lPrecio", 7450, 1500, QStringLiteral("PRECIO\nUNITARIO"), true);
    titulo("lTotalLinea", 9050, ancho - 9110, QStringLiteral("TOTAL"), true);
    // Only the slot is made here; the start handler supplies the report. Its 1950 twips hold
    // eleven whole lines of 165.
    m.add(subreport(QStringLiteral("srDetalle"), {60, yl + 430, ancho - 120, 1950}, nullptr));

    const double yt = 4950;
    m.add(label(QStringLiteral("lTotalLetras"), {0, yt, 1900, 200}, QStringLiteral("CANTIDAD EN LETRAS:")).withFont(letra(7, true)));
    m.add(label(QStringLiteral("tTotalLetras"), {1900, yt, ancho - 5000, 400}).withFont(letra(7)).wrapped());
    m.add(label(QStringLiteral("lTotalQ"), {ancho - 2900, yt, 900, 250}, QStringLiteral("TOTAL Q.")).withFont(letra(8.5, true)));
    m.add(label(QStringLiteral("tTotal"), {ancho - 2000, yt, 1940, 250}).withFont(letra(8.5, true)).right());
    m.par(QStringLiteral("lHechoPor"), QStringLiteral("DOCUMENTO HECHO POR:"), QStringLiteral("tHechoPor"), 0, yt + 450, 2000, 2000);
    const double xa = ancho * 0.45;
    if (aceptante == Aceptante::NombreYFirma) {
        m.add(label(QStringLiteral("lAceptante"), {xa, yt + 450, 3000, 200}, QStringLiteral("NOMBRE Y FIRMA DEL ACEPTANTE:")).withFont(letra(7, true)));
        m.add(line(QStringLiteral("lnAceptante"), {xa + 3000, yt + 640}, {ancho, yt + 640}, 8));
    } else {
        m.add(label(QStringLiteral("lNombreAceptante"), {xa, yt + 450, 2400, 200}, QStringLiteral("NOMBRE DEL ACEPTANTE:")).withFont(letra(7, true)));
        m.add(line(QStringLiteral("lnNombreAceptante"), {xa + 2400, yt + 640}, {ancho, yt + 640}, 8));
        m.add(label(QStringLiteral("lFirmaAceptante"), {xa, yt + 780, 2400, 200}, QStringLiteral("FIRMA DEL ACEPTANTE:")).withFont(letra(7, true)));
        m.add(line(QStringLiteral("lnFirmaAceptante"), {xa + 2400, yt + 970}, {ancho, yt + 970}, 8));
    }

    const double yq = 5700;
    m.add(picture(QStringLiteral("QRCode"), {0, yq, 720, 630}));
    m.par(QStringLiteral("lfCertificacion"), QStringLiteral("FECHA CERTIFICACION:"), QStringLiteral("fCertificacion"), 820, yq + 80, 1800, 2600);
    m.add(label(QStringLiteral("lCertificador"), {820, yq + 320, ancho - 820, 200},
                QStringLiteral("DOCUMENTO CERTIFICADO POR UN CERTIFICADOR AUTORIZADO POR LA SUPERINTENDENCIA DE ADMINISTRACION TRIBUTARIA"))
              .withFont(letra(6)));
    arncnd::leyenda(m, ancho, leyenda);
    m.add(label(QStringLiteral("SerieF"), {0, 0, 10, 10}).hidden());
    // One id serves both copies, so only the upper one carries it, and the start handler looks it
    // up without a suffix.
    if (sufijo.isEmpty()) m.add(label(QStringLiteral("NumeroF"), {0, 0, 10, 10}).hidden());
}

// Both halves, and the line subreports made anew at every start and bound to the note in `NumeroF`.
void formulario(Report& r, double alto, Aceptante aceptante)
{
    // Margins go first, because the print width read next determines the layout of both copies.
    r.page.left = r.page.top = r.page.right = r.page.bottom = 650;
    const double ancho = r.page.printWidth();
    Section& d = r.detail();
    // The lowest control is the lower copy's legend, which ends at 14245, so a height under two
    // full halves still holds everything. Keep `alto` above that figure.
    d.height = alto;
    copia(d, 0, QString(), ancho, aceptante, QStringLiteral("ORIGINAL - CLIENTE"));
    arncnd::corte(d, ancho);
    copia(d, arncnd::kMitad, QStringLiteral("2"), ancho, aceptante, QStringLiteral("COPIA - ARCHIVO"));
    // A single placeholder row makes the detail print once; its value is not shown by any control.
    r.setRows({QStringLiteral("Pagina")}, {{1}});
    // Binding waits for the start because the id is not known while the form is being constructed.
    r.onReportStart([](Report& rep) {
        bool ok = false;
        // A caption that is empty or not a number leaves `ok` false, and the statement is then
        // sent with id 0.
        const qint64 id = rep.control(QStringLiteral("NumeroF")).caption.toLongLong(&ok);
        for (const QString& nombre : {QStringLiteral("srDetalle"), QStringLiteral("srDetalle2")}) {
            // Each copy gets a report and a source of its own, so neither depends on how far the
            // other has read its rows.
            auto sub = std::make_shared<arFacturaYKFelDetalle>();
            sub->setSource(layouts::Fuente(
                db::Statement::opcion(QStringLiteral("xopGetFacturas2020"), QStringLiteral("04")).integer(QStringLiteral("IdNCR"), ok ? id : 0)));
            rep.control(nombre).subreport = std::move(sub);
        }
    });
}

}  // namespace

// The renaming has to come after formulario, which creates the controls. From then on tTotal2 and
// fCertificacion2 no longer exist under those names, while the names used by the start handler
// stay untouched.
arNCNDKOLT::arNCNDKOLT() : Report(QStringLiteral("arNCNDKOLT"))
{
    formulario(*this, 14400, Aceptante::NombreYFirma);
    control(QStringLiteral("tTotal2")).name = QStringLiteral("lTotal2");
    control(QStringLiteral("fCertificacion2")).name = QStringLiteral("Label52");
}

arNCNDSandrel::arNCNDSandrel() : Report(QStringLiteral("arNCNDSandrel"))
{
    formulario(*this, 14445, Aceptante::Separados);
}

// Has no margins, so field positions count from the corner of the subreport's box. The detail is
// exactly as high as its fields, which stacks the lines without gaps.
arFacturaYKFelDetalle::arFacturaYKFelDetalle() : Report(QStringLiteral("arFacturaYKFelDetalle"))
{
    page.left = page.top = page.right = page.bottom = 0;
    Section& d = detail();
    d.height = 165;
    const QFont f = arncnd::letra(7);
    d.add(field(QStringLiteral("Codigo"), {0, 0, 1300, 165}, QStringLiteral("Codigo")).withFont(f));
    d.add(field(QStringLiteral("Cantidad"), {1340, 0, 900, 165}, QStringLiteral("Cantidad"), QStringLiteral("#,##0.00")).withFont(f).right());
    d.add(field(QStringLiteral("Descripcion"), {2390, 0, 4900, 165}, QStringLiteral("Descripcion")).withFont(f));
    // Unit prices keep four decimals and totals two: 12.5 prints as 12.5000 here and as 12.50
    // under Total.
    d.add(field(QStringLiteral("Precio"), {7390, 0, 1500, 165}, QStringLiteral("Precio"), QStringLiteral("#,##0.0000")).withFont(f).right());
    d.add(field(QStringLiteral("Total"), {8990, 0, 1700, 165}, QStringLiteral("Total"), QStringLiteral("#,##0.00")).withFont(f).right());
}

}  // namespace reprint

/*
 * Builds the printable page of several electronic invoice designs: each constructor places labels,
 * boxes, pictures and fields by name and coordinates, and the changing values arrive later through
 * those names or through the columns of the report's source. The YK, GZ and JW layouts print their
 * detail once and hang the invoice lines in it as a subreport, made at report start from the
 * hidden SerieF, NumeroF and Signo captions, so these must be filled before the report runs. The
 * Ostrel and XOP layouts print one detail per source row instead, and Ostrel keeps a running total
 * in state shared by its event handlers. Renaming a control breaks the handlers that look it up by
 * text.
 */
#include "layouts/arfacturafel_compania.h"

#include "db/statement.h"
#include "layouts/comun.h"
#include "print/format.h"
#include "print/report/builders.h"

using namespace print::report;

namespace layouts {

namespace {

using T = QString;

// Point sizes are doubles and go through setPointSizeF because the layouts use fractions such as
// 5.5, 8.5 and 11.5, which the integer setter could not hold.
QFont letra(double puntos, bool negrita = false, const QString& familia = T("Arial Narrow"))
{
    QFont f(familia);
    f.setPointSizeF(puntos);
    f.setBold(negrita);
    return f;
}

// A text of the layout or a value the routine sets, in Arial Narrow.
Control& texto(Section& s, const QString& nombre, const QRectF& r, const QString& caption = {}, double puntos = 7, bool negrita = false,
               int alineacion = Qt::AlignLeft)
{
    // The font is fixed as the label is made, so a caller that wants another family chains
    // withFont on the returned reference, as the GZ Referencia does with Arial 10.
    Control& c = s.add(label(nombre, r, caption).withFont(letra(puntos, negrita)));
    // Clears the horizontal bits before setting the new ones, so the label's vertical alignment
    // survives and two horizontal flags never end up combined. Callers should therefore pass a
    // horizontal flag alone.
    c.alignment = (c.alignment & ~Qt::AlignHorizontal_Mask) | alineacion;
    return c;
}

// Shared by every layout built in the process and never reset, so the cell names differ from one
// report instance to the next. No code can count on finding a given cell by its name.
int celdas = 0;

// Adds an outlined cell with a transparent fill. The increment comes before the name is made, so
// the first cell is shCelda1 and no two cells of one report share a name.
void celda(Section& s, const QRectF& r)
{
    s.add(box(T("shCelda%1").arg(++celdas), r, Qt::transparent, Qt::black, 10));
}

// These labels carry data rather than print it: the start handlers read their captions to choose
// the invoice and to build the price format. A layout that uses lineasAlEmpezar must call this
// first, or the lookups by name have nothing to find.
void ocultos(Section& s)
{
    for (const char* n : {"SerieF", "NumeroF", "Signo"})
        s.add(label(QLatin1String(n), {0, 0, 10, 10}).hidden());
}

// The line subreport made anew at each start: the lines of the invoice in SerieF and NumeroF, prices
// with two decimals after the sign (`punto`: "Q." rather than "Q").
template <class Detalle>
void lineasAlEmpezar(Report& r, const QString& opcion, bool punto)
{
    // The handler takes copies of opcion and punto because it runs long after the constructor has
    // returned. The report comes in as rep, so the handler reads the captions as they stand at
    // that start and not as they were at construction.
    r.onReportStart([opcion, punto](Report& rep) {
        // Margins go back to 700 at each start, so a change made in a constructor alone, or
        // between construction and start, has no effect on the printed page.
        rep.page.left = rep.page.top = rep.page.right = rep.page.bottom = 700;
        auto sub = std::make_shared<Detalle>();
        // The series goes in as text and the number as an integer. QString::toInt gives 0 for an
        // empty or non-numeric caption, so an unfilled NumeroF asks for invoice number 0 instead
        // of stopping here.
        sub->setSource(Fuente(db::Statement::opcion(T("xopGetFacturas2020"), opcion)
                                  .text(T("Serie"), rep.control(T("SerieF")).caption)
                                  .integer(T("Numero"), rep.control(T("NumeroF")).caption.toInt())));
        // The sign is put in quotes so that the format takes it as literal text. With Signo "Q"
        // and punto true the result is "Q." ##,##0.00 with the quotes included; with punto false
        // it is "Q" ##,##0.00.
        const QString formato = T("\"") + rep.control(T("Signo")).caption + (punto ? T(".") : QString()) + T("\" ##,##0.00");
        // Overrides the formats given in the subreport's constructor, where fPrecio has four
        // decimals. Under this handler unit prices therefore print with two.
        sub->control(T("fPrecio")).outputFormat = formato;
        sub->control(T("fTotal")).outputFormat = formato;
        // Replaces the subreport of any earlier run, so a second start with other captions does
        // not show the previous invoice's lines. The srDetalle control must already exist, which
        // is why the constructors call bloqueLineas.
        rep.control(T("srDetalle")).subreport = std::move(sub);
    });
}

// The rules down the line block and the subreport at its top.
void bloqueLineas(Section& d, double alto, double largoInterior)
{
    // The x positions below are the edges of the heading cells in the page headers (1530, 2700,
    // 8100, 9450). Moving a column means changing the heading cells, these rules and the
    // subreport's fields together.
    d.height = alto;
    int k = 0;
    for (double x : {0.0, 1530.0, 2700.0, 8100.0, 9450.0, 10800.0}) {
        const bool exterior = x == 0 || x == 10800;
        // The two outer rules run the full height, while the inner ones stop at largoInterior and
        // never pass the block. YK gives 8130 and 9000, so its inner rules end at 8130; GZ and JW
        // pass the same value twice, so all six are equally long.
        d.add(line(T("lnColumna%1").arg(++k), {x, 0}, {x, exterior ? alto : std::min(largoInterior, alto)}, 10));
    }
    // The frame is inset 90 on each side (10800 - 2 * 90 = 10620), so a subreport field at x lands
    // at x + 90 of the page. It has no report until the start handler supplies one.
    d.add(subreport(T("srDetalle"), {90, 90, 10620, 270}, nullptr));
}

const T kAceptacion = T("EL COMPRADOR ACEPTA EXPRESAMENTE LOS ART\u00cdCULOS Y VALORES INCLUIDOS EN \u00c9STA FACTURA, AS\u00cd COMO LAS "
                        "CONDICIONES DE PAGO DESCRITAS Y SE COMPROMETE A PAGAR EL VALOR TOTAL DE LA MISMA DENTRO DE LOS T\u00c9RMINOS "
                        "INDICADOS; DE LO CONTRARIO RECONOCER\u00c1 A ");
const T kAceptacionFin = T(" UN INTER\u00c9S DEL 2% MENSUAL SOBRE EL SALDO NOMINAL HASTA SU TOTAL CANCELACI\u00d3N. ACEPTO Y RECONOZCO COMO "
                           "OBLIGATORIAS LAS CONDICIONES ESPECIFICADAS EN \u00c9STA FACTURA CAMBIARIA.");

// The certifier line, the certification date and the copy legend at `y` of the footer.
void certificacion(Section& f, double y)
{
    // The row is 180 high, so y + 180 must stay within the footer. YK and GZ pass 2160 in a footer
    // of 2340, which fits exactly; the JW design passes 4410 and ends at 4590.
    texto(f, T("Label34"), {0, y, 2520, 180}, T("CERTIFICADOR: "));
    texto(f, T("Label35"), {2520, y, 1440, 180}, T("FECHA CERTIFICACION:"));
    texto(f, T("fCertificacion"), {3960, y, 3960, 180});
    texto(f, T("lblOriginal"), {8190, y, 2520, 180}, {}, 7, true, Qt::AlignHCenter);
}

}  // namespace

// Delegates so that the domestic and export invoices share one body. The name and the flag are the
// whole difference between the two calls.
arFacturaYKFel::arFacturaYKFel() : arFacturaYKFel(T("arFacturaYKFel"), false) {}

// The flag changes the description heading, the acceptance row of the footer and the subreport
// class, and leaves every other control the same. Code that fills tIntcoterm must know that it
// exists in the export form alone.
arFacturaYKFel::arFacturaYKFel(const QString& nombre, bool exportacion) : Report(nombre)
{
    page.left = page.top = page.right = page.bottom = 700;
    Section& h = pageHeader();
    h.height = 3960;
    h.add(box(T("Shape1"), {0, 0, 10800, 1800}, Qt::transparent, Qt::black, 10));
    h.add(picture(T("Image1"), {90, 360, 3690, 990}));
    texto(h, T("RazonSocial"), {3870, 90, 3240, 450}, {}, 8.5, true).wrapped();
    texto(h, T("NombreComercial"), {3870, 450, 3240, 360}).wrapped();
    texto(h, T("Direccion"), {3870, 810, 3240, 360}).wrapped();
    texto(h, T("Telefonos"), {3870, 1170, 3240, 180});
    texto(h, T("Nit"), {3870, 1350, 3240, 180}, {}, 7, true);
    texto(h, T("Mail"), {3870, 1530, 3240, 180});
    texto(h, T("Label2"), {7380, 90, 3240, 180}, T("FACTURA ELECTRONICA CAMBIARIA"), 7, true, Qt::AlignHCenter);
    texto(h, T("Label3"), {7380, 270, 3240, 180}, T("LIBRE DE PROTESTO"), 7, true, Qt::AlignHCenter);
    texto(h, T("Label4"), {7380, 450, 3240, 180}, T("DOCUMENTO TRIBUTARIO ELECTRONICO"), 7, false, Qt::AlignHCenter);
    texto(h, T("Label5"), {7380, 720, 810, 180}, T("SERIE:"));
    texto(h, T("Serie"), {8370, 720, 2250, 180});
    texto(h, T("Label6"), {7380, 900, 810, 180}, T("NUMERO:"));
    texto(h, T("Numero"), {8370, 900, 2250, 180});
    texto(h, T("Label7"), {7380, 1080, 900, 180}, T("REFERENCIA:"));
    texto(h, T("Referencia"), {8370, 1080, 2250, 180});
    texto(h, T("Label1"), {7380, 1350, 3240, 180}, T("AUTORIZACION"), 7, false, Qt::AlignHCenter);
    texto(h, T("Autorizacion"), {7380, 1530, 3240, 180}, {}, 7, false, Qt::AlignHCenter);
    // One entry describes a printed pair, the title and the control that holds its value. The
    // position is that of the cell's corner, and ancho is the width of the value.
    struct Par {
        const char *etiqueta, *caption, *valor;
        double x, y, ancho;
    };
    const Par pares[] = {
        {"Label8", "CLIENTE:", "tNombre", 0, 1800, 5220},
        {"Label17", "NIT:", "tNit", 5400, 1800, 2520},
        {"Label16", "FECHA DE EMISI\u00d3N:", "tFecha", 8100, 1800, 2520},
        {"Label9", "DIRECCI\u00d3N:", "tDireccion", 0, 2340, 7920},
        {"Label14", "CONDICIONES DE PAGO:", "tTipoPago", 8100, 2340, 2520},
        {"Label10", "TEL\u00c9FONO:", "tTelefono", 0, 2880, 2520},
        {"Label11", "VENDEDOR:", "tVendedor", 2700, 2880, 2520},
        {"Label12", "ORDEN DE COMPRA:", "tOrden", 5400, 2880, 2520},
        {"Label13", "FECHA DE VENCIMIENTO:", "tVence", 8100, 2880, 2520},
    };
    for (const Par& p : pares) {
        // Names are plain ASCII and go through QLatin1String, but the captions hold accented
        // letters and need fromUtf8; read as Latin-1 they would print as wrong characters.
        texto(h, QLatin1String(p.etiqueta), {p.x, p.y, 2430, 180}, QString::fromUtf8(p.caption));
        // The value sits 90 in and 180 down, below its title. For tNombre that gives x from 90 to
        // 5310 inside the cell from 0 to 5400, and 180 + 360 fills the cell's height of 540, so a
        // long name has room to wrap.
        texto(h, QLatin1String(p.valor), {p.x + 90, p.y + 180, p.ancho, 360}).wrapped();
    }
    // These rectangles must follow the pairs above, since nothing ties a cell to its text. The
    // last three split the price heading: one cell of 2700 by 270 over two of 1350 by 270. The row
    // ends at 3420 + 540 = 3960, the header's height.
    for (const QRectF& r : {QRectF(0, 1800, 5400, 540), QRectF(5400, 1800, 2700, 540), QRectF(8100, 1800, 2700, 540),
                            QRectF(0, 2340, 8100, 540), QRectF(8100, 2340, 2700, 540), QRectF(0, 2880, 2700, 540),
                            QRectF(2700, 2880, 2700, 540), QRectF(5400, 2880, 2700, 540), QRectF(8100, 2880, 2700, 540),
                            QRectF(0, 3420, 1530, 540), QRectF(1530, 3420, 1170, 540), QRectF(2700, 3420, 5400, 540),
                            QRectF(8100, 3420, 2700, 270), QRectF(8100, 3690, 1350, 270), QRectF(9450, 3690, 1350, 270)})
        celda(h, r);
    texto(h, T("Label18"), {90, 3600, 1350, 180}, T("C\u00d3DIGO"), 7, false, Qt::AlignHCenter);
    texto(h, T("Label19"), {1620, 3600, 990, 180}, T("CANTIDAD"), 7, false, Qt::AlignHCenter);
    // The export heading also announces the country of origin, in step with the export subreport,
    // which reads DescripcionP where the domestic one reads Descripcion.
    texto(h, T("Label20"), {2790, 3600, 5220, 180},
          exportacion ? T("DESCRIPCI\u00d3N DEL PRODUCTO Y PA\u00cdS DE ORIGEN") : T("DESCRIPCI\u00d3N DEL PRODUCTO"), 7, false, Qt::AlignHCenter);
    texto(h, T("Label21"), {8190, 3470, 2520, 180}, T("PRECIO"), 7, false, Qt::AlignHCenter);
    texto(h, T("Label22"), {8190, 3740, 1170, 180}, T("UNITARIO"), 7, false, Qt::AlignHCenter);
    texto(h, T("Label23"), {9540, 3735, 1170, 180}, T("TOTAL"), 7, false, Qt::AlignHCenter);
    ocultos(h);

    Section& d = detail();
    // Header, detail and footer heights add up to 3960 + 8130 + 2340 = 14430; JW reaches the same
    // sum and GZ 14400. To keep that total, height given to one section has to be taken from
    // another.
    bloqueLineas(d, 8130, 9000);
    // Printed at a fixed place in the block, whatever the number of lines. Lines start at 90, so
    // if rows keep their height of 165, 46 of them (7590) fit above this note at 7830 and the next
    // would run into it.
    texto(d, T("Label33"), {90, 7830, 10530, 270}, T("** SUJETO A PAGOS TRIMESTRALES **"), 8.5, true, Qt::AlignHCenter);
    setRows({T("Pagina")}, {{1}});   // the detail prints once: the layout has no source of its own

    Section& f = pageFooter();
    f.height = 2340;
    for (const QRectF& r : {QRectF(0, 0, 8100, 540), QRectF(8100, 0, 1350, 540), QRectF(9450, 0, 1350, 540), QRectF(0, 540, 8100, 540),
                            QRectF(8100, 540, 2700, 540), QRectF(0, 1080, 8100, 540), QRectF(8100, 1080, 2700, 1080),
                            QRectF(0, 1620, 5400, 540), QRectF(5400, 1620, 2700, 540)})
        celda(f, r);
    texto(f, T("Label24"), {0, 0, 1440, 180}, T("CANTIDAD EN LETRAS:"));
    texto(f, T("tTotalLetras"), {90, 180, 7830, 180});
    texto(f, T("lTotalMoneda"), {8190, 180, 1170, 180}, {}, 7, false, Qt::AlignHCenter);
    texto(f, T("tTotal"), {9540, 180, 1170, 180}, {}, 7, false, Qt::AlignRight);
    texto(f, T("Label29"), {0, 540, 7740, 180}, T("\u00a1GRACIAS POR SU COMPRA!"), 7, true);
    texto(f, T("Label30"), {0, 720, 7740, 180}, T("NO SE ACEPTAN DEVOLUCIONES."), 7, true);
    texto(f, T("Label31"), {0, 900, 7740, 180},
          T("LA FACTURA MARCADA CREDITO NO SE CONSIDERA CANCELADA SIN SU RESPECTIVO RECIBO DE CAJA."), 7, true);
    texto(f, T("Label26"), {8100, 540, 1980, 180}, T("DOCUMENTO HECHO POR:"));
    texto(f, T("tHechoPor"), {8190, 810, 2430, 180}, {}, 7, false, Qt::AlignHCenter);
    texto(f, T("Label32"), {0, 1140, 8100, 450}, kAceptacion + kAceptacionFin, 5.5).wrapped();
    f.add(picture(T("QRCode"), {8730, 1170, 1350, 900}));
    // Label27 and Label28 exist in both forms with different texts, so lookups by those names work
    // either way. The export form gives the left cell to tIntcoterm and puts name and signature
    // together in the right one.
    if (exportacion) {
        texto(f, T("Label27"), {0, 1620, 2160, 180}, T("INTCOTERM"));
        texto(f, T("tIntcoterm"), {90, 1800, 5130, 270}, {}, 9, false, Qt::AlignHCenter);
        texto(f, T("Label28"), {5400, 1620, 2700, 180}, T("NOMBRE Y/O FIRMA DEL ACEPTANTE:"));
    } else {
        texto(f, T("Label27"), {0, 1620, 2160, 180}, T("NOMBRE DEL ACEPTANTE:"));
        texto(f, T("Label28"), {5400, 1620, 2160, 180}, T("FIRMA DEL ACEPTANTE:"));
    }
    certificacion(f, 2160);

    // The subreport type is a template argument, so the choice is made here once and not at each
    // start. Both forms ask for the lines with option 02 and print the sign without a dot.
    if (exportacion)
        lineasAlEmpezar<arFacturaYKFelDetalleExp>(*this, T("02"), false);
    else
        lineasAlEmpezar<arFacturaYKFelDetalle>(*this, T("02"), false);
}

arFacturaYKFelExp::arFacturaYKFelExp() : arFacturaYKFel(T("arFacturaYKFelExp"), true) {}

// The same data as YK in a different arrangement: most control names are shared, so one filling
// routine can serve both, but the seller and the author move around and Label texts do not always
// match by number.
arFacturaGZFel::arFacturaGZFel() : Report(T("arFacturaGZFel"))
{
    page.left = page.top = page.right = page.bottom = 700;
    Section& h = pageHeader();
    h.height = 4680;
    h.add(picture(T("Image1"), {3510, 90, 3690, 990}));
    // withFont replaces the whole font that texto had set, family and size included.
    texto(h, T("Referencia"), {8640, 540, 2160, 270}).withFont(QFont(T("Arial"), 10)).right();
    celda(h, {0, 1260, 5130, 1440});
    celda(h, {5670, 1260, 5130, 1440});
    texto(h, T("RazonSocial"), {90, 1350, 4950, 270}, {}, 8.5, true, Qt::AlignHCenter);
    texto(h, T("NombreComercial"), {90, 1620, 4950, 270}, {}, 7, false, Qt::AlignHCenter);
    texto(h, T("Direccion"), {90, 1890, 4950, 180}, {}, 7, false, Qt::AlignHCenter);
    texto(h, T("Telefonos"), {90, 2070, 4950, 180}, {}, 7, false, Qt::AlignHCenter);
    texto(h, T("Nit"), {90, 2250, 4950, 180}, {}, 7, true, Qt::AlignHCenter);
    texto(h, T("Mail"), {90, 2430, 4950, 180}, {}, 7, false, Qt::AlignHCenter);
    texto(h, T("Label2"), {5670, 1350, 5130, 180}, T("FACTURA ELECTRONICA CAMBIARIA"), 7, true, Qt::AlignHCenter);
    texto(h, T("Label3"), {5670, 1530, 5130, 180}, T("LIBRE DE PROTESTO"), 7, true, Qt::AlignHCenter);
    texto(h, T("Label4"), {5670, 1710, 5130, 180}, T("DOCUMENTO TRIBUTARIO ELECTRONICO"), 7, false, Qt::AlignHCenter);
    texto(h, T("Label5"), {6480, 1980, 1170, 180}, T("SERIE:"));
    texto(h, T("Serie"), {7650, 1980, 3060, 180});
    texto(h, T("Label6"), {6480, 2160, 1170, 180}, T("NUMERO:"));
    texto(h, T("Numero"), {7650, 2160, 3060, 180});
    texto(h, T("Label1"), {6480, 2340, 1170, 180}, T("AUTORIZACION:"));
    texto(h, T("Autorizacion"), {7650, 2340, 3060, 180});
    texto(h, T("Label16"), {0, 2940, 1620, 180}, T("FECHA DE EMISI\u00d3N:"));
    texto(h, T("tFecha"), {1620, 2940, 2700, 180});
    texto(h, T("Label13"), {5400, 2940, 1980, 180}, T("FECHA DE VENCIMIENTO:"));
    texto(h, T("tVence"), {7380, 2940, 2700, 180});
    celda(h, {0, 3150, 10800, 900});
    texto(h, T("Label8"), {90, 3240, 900, 180}, T("CLIENTE:"));
    texto(h, T("tNombre"), {990, 3240, 6300, 180});
    texto(h, T("Label17"), {7380, 3240, 540, 180}, T("NIT:"));
    texto(h, T("tNit"), {7920, 3240, 2790, 180});
    texto(h, T("Label9"), {90, 3510, 900, 180}, T("DIRECCI\u00d3N:"));
    texto(h, T("tDireccion"), {990, 3510, 9720, 180});
    texto(h, T("Label10"), {90, 3780, 1080, 180}, T("TEL\u00c9FONO (S):"));
    texto(h, T("tTelefono"), {1170, 3780, 2250, 180});
    texto(h, T("Label12"), {3510, 3780, 1350, 180}, T("ORDEN DE COMPRA:"));
    texto(h, T("tOrden"), {4860, 3780, 1890, 180});
    texto(h, T("Label14"), {6840, 3780, 1620, 180}, T("CONDICIONES DE PAGO:"));
    texto(h, T("tTipoPago"), {8460, 3780, 2250, 180});
    for (const QRectF& r : {QRectF(0, 4140, 1530, 540), QRectF(1530, 4140, 1170, 540), QRectF(2700, 4140, 5400, 540),
                            QRectF(8100, 4140, 1350, 540), QRectF(9450, 4140, 1350, 540)})
        celda(h, r);
    texto(h, T("Label18"), {0, 4320, 1530, 180}, T("ITEM"), 7, false, Qt::AlignHCenter);
    texto(h, T("Label19"), {1530, 4320, 1170, 180}, T("CANTIDAD"), 7, false, Qt::AlignHCenter);
    texto(h, T("Label20"), {2700, 4320, 5400, 180}, T("DESCRIPCI\u00d3N"), 7, false, Qt::AlignHCenter);
    texto(h, T("Label21"), {8100, 4200, 1350, 180}, T("PRECIO"), 7, false, Qt::AlignHCenter);
    texto(h, T("Label22"), {8100, 4410, 1350, 180}, T("UNITARIO"), 7, false, Qt::AlignHCenter);
    texto(h, T("Label23"), {9450, 4320, 1350, 180}, T("TOTAL"), 7, false, Qt::AlignHCenter);
    ocultos(h);

    Section& d = detail();
    // The ISR note sits at 7020, so with rows of 165 there is room for (7020 - 90) / 165 = 42
    // lines above it, four fewer than in YK.
    bloqueLineas(d, 7380, 7380);
    texto(d, T("Label33"), {180, 7020, 10440, 270}, T("** SUJETO A PAGO DIRECTO ISR **"), 8.5, true, Qt::AlignHCenter);
    setRows({T("Pagina")}, {{1}});

    Section& f = pageFooter();
    f.height = 2340;
    celda(f, {0, 0, 8100, 540});
    celda(f, {8100, 0, 1350, 540});
    celda(f, {9450, 0, 1350, 540});
    texto(f, T("Label24"), {0, 180, 1440, 180}, T("CANTIDAD EN LETRAS:"));
    texto(f, T("tTotalLetras"), {1440, 180, 6570, 180});
    texto(f, T("lTotalMoneda"), {8190, 180, 1170, 180}, {}, 7, false, Qt::AlignHCenter);
    texto(f, T("tTotal"), {9540, 180, 1170, 180}, {}, 7, false, Qt::AlignRight);
    texto(f, T("Label11"), {0, 850, 900, 180}, T("VENDEDOR:"));
    texto(f, T("tVendedor"), {900, 850, 3600, 180});
    texto(f, T("Label26"), {5400, 850, 1980, 180}, T("DOCUMENTO HECHO POR:"));
    texto(f, T("tHechoPor"), {7380, 850, 2430, 180});
    texto(f, T("Label31"), {0, 1170, 8100, 180},
          T("LA FACTURA MARCADA CREDITO NO SE CONSIDERA CANCELADA SIN SU RESPECTIVO RECIBO DE CAJA."), 7, true);
    texto(f, T("Label30"), {0, 1350, 8100, 180}, T("NO SE ACEPTAN DEVOLUCIONES EN PRODUCTO CORTADO O DA\u00d1ADO."), 7, true);
    texto(f, T("Label27"), {0, 1800, 2700, 180}, T("NOMBRE Y FIRMA DEL ACEPTANTE:"));
    f.add(picture(T("QRCode"), {8730, 1170, 1350, 900}));
    certificacion(f, 2160);

    // GZ shares YK's domestic subreport class, so a change to the columns or row height of
    // arFacturaYKFelDetalle shows in both invoices.
    lineasAlEmpezar<arFacturaYKFelDetalle>(*this, T("02"), false);
}

namespace {

// The JW design: blue bands, a data block on the right and the order row in the footer. `banda` is the
// bands' colour; Ostrel's own lines replace the subreport.
void disenoJW(Report& r, const QColor& banda, bool propias)
{
    // Fills the page header and footer and leaves the detail to the caller, which is where the two
    // users differ. Callers must run this before they look up or add to the footer controls.
    r.page.left = r.page.top = r.page.right = r.page.bottom = 700;
    Section& h = r.pageHeader();
    h.height = 4500;
    h.add(picture(T("Image1"), {90, 0, 4410, 990}));
    texto(h, T("RazonSocial"), {90, 990, 4410, 270}, {}, 10, true, Qt::AlignHCenter);
    texto(h, T("NombreComercial"), {90, 1260, 4410, 270}, {}, 7, false, Qt::AlignHCenter);
    texto(h, T("Direccion"), {90, 1530, 4410, 180}, {}, 7, false, Qt::AlignHCenter);
    texto(h, T("Telefonos"), {90, 1710, 4410, 180}, {}, 7, false, Qt::AlignHCenter);
    texto(h, T("Nit"), {90, 1890, 4410, 180}, {}, 7, true, Qt::AlignHCenter);
    // fore leaves the chain on the same control, whose font is then changed in place, so the
    // underline is added and the family and size from texto stay.
    texto(h, T("Mail"), {90, 2160, 4410, 180}, {}, 7, false, Qt::AlignHCenter).fore(Qt::blue).font.setUnderline(true);
    texto(h, T("Label36"), {90, 2430, 4410, 180}, {}, 7, false, Qt::AlignHCenter).fore(Qt::blue).font.setUnderline(true);
    texto(h, T("Label2"), {6570, 0, 4230, 270}, T("DOCUMENTO TRIBUTARIO ELECTR\u00d3NICO"), 8.5, false, Qt::AlignHCenter);
    texto(h, T("Label3"), {6570, 270, 4230, 270}, T("FACTURA ELECTR\u00d3NICA CAMBIARIA"), 8.5, true, Qt::AlignHCenter);
    texto(h, T("Label4"), {6570, 540, 4230, 270}, T("LIBRE DE PROTESTO"), 8.5, true, Qt::AlignHCenter);
    // The band's title is white in both designs, so banda has to be a dark colour for it to be
    // readable.
    h.add(box(T("shDatosFactura"), {6570, 810, 4230, 270}, banda));
    texto(h, T("Label5"), {6570, 810, 4230, 270}, T("DATOS DE FACTURA"), 8.5, true, Qt::AlignHCenter).fore(Qt::white);
    celda(h, {6570, 1080, 4230, 1620});
    texto(h, T("Label6"), {6660, 1080, 1440, 270}, T("SERIE:"), 7, true);
    texto(h, T("Serie"), {8100, 1080, 2610, 270});
    texto(h, T("Label7"), {6660, 1350, 1440, 270}, T("N\u00daMERO:"), 7, true);
    texto(h, T("Numero"), {8100, 1350, 2610, 270});
    texto(h, T("Label1"), {6660, 1620, 4050, 270}, T("N\u00daMERO DE AUTORIZACI\u00d3N:"), 7, true);
    texto(h, T("Autorizacion"), {6660, 1890, 4050, 270}, {}, 7, true, Qt::AlignHCenter);
    texto(h, T("Label16"), {6660, 2160, 1440, 270}, T("FECHA DE EMISI\u00d3N:"), 7, true);
    texto(h, T("tFecha"), {8100, 2160, 2610, 270});
    texto(h, T("Label17"), {6660, 2430, 1440, 270}, T("No. INTERNO:"), 7, true);
    texto(h, T("Referencia"), {8100, 2430, 2610, 270});
    h.add(box(T("shDatosCliente"), {0, 2790, 10800, 270}, banda));
    texto(h, T("Label8"), {0, 2790, 10800, 270}, T("DATOS DEL CLIENTE"), 8.5, true, Qt::AlignHCenter).fore(Qt::white);
    celda(h, {0, 3060, 10800, 990});
    texto(h, T("Label9"), {90, 3150, 900, 270}, T("Cliente:"), 7, true);
    texto(h, T("tNombre"), {990, 3150, 6300, 270});
    texto(h, T("Label10"), {7380, 3150, 900, 270}, T("C\u00f3digo:"), 7, true);
    texto(h, T("IdCliente"), {8280, 3150, 2430, 270});
    texto(h, T("Label11"), {90, 3420, 900, 270}, T("Direcci\u00f3n:"), 7, true);
    texto(h, T("tDireccion"), {990, 3420, 9720, 270});
    texto(h, T("Label12"), {90, 3690, 900, 270}, T("Tel\u00e9fono:"), 7, true);
    texto(h, T("tTelefono"), {990, 3690, 6300, 270});
    texto(h, T("Label13"), {7380, 3690, 900, 270}, T("Nit:"), 7, true);
    texto(h, T("tNit"), {8280, 3690, 2430, 270});
    for (const QRectF& c : {QRectF(0, 4140, 1530, 360), QRectF(1530, 4140, 1170, 360), QRectF(2700, 4140, 5400, 360),
                            QRectF(8100, 4140, 1350, 360), QRectF(9450, 4140, 1350, 360)})
        celda(h, c);
    texto(h, T("Label18"), {0, 4140, 1530, 360}, T("C\u00d3DIGO"), 8.5, true, Qt::AlignHCenter);
    texto(h, T("Label19"), {1530, 4140, 1170, 360}, T("CANTIDAD"), 8.5, true, Qt::AlignHCenter);
    texto(h, T("Label20"), {2700, 4140, 5400, 360}, T("DESCRIPCI\u00d3N"), 8.5, true, Qt::AlignHCenter);
    texto(h, T("Label21"), {8100, 4140, 1350, 360}, T("P. UNITARIO"), 8.5, true, Qt::AlignHCenter);
    texto(h, T("Label23"), {9450, 4140, 1350, 360}, T("TOTAL"), 8.5, true, Qt::AlignHCenter);
    ocultos(h);

    Section& f = r.pageFooter();
    // The certifier row ends at 4410 + 180 = 4590. Ostrel adds its page numbers at 4680, ending at
    // 4860, and so needs the taller footer.
    f.height = propias ? 4950 : 4635;
    celda(f, {0, 0, 8100, 540});
    celda(f, {8100, 0, 2700, 540});
    texto(f, T("lTotalLetras"), {90, 0, 1800, 270}, T("TOTAL EN LETRAS:"), 7, true);
    texto(f, T("tTotalLetras"), {90, 270, 7920, 270});
    texto(f, T("lTotalMoneda"), {8190, 180, 1170, 270}, T("TOTAL"), 9, true);
    if (!propias)
        texto(f, T("tTotal"), {9540, 180, 1170, 270}, {}, 9, true, Qt::AlignRight);
    celda(f, {0, 720, 10800, 540});
    // Seven edges make six columns: column k runs from xs[k] to xs[k + 1], so for k = 2 it starts
    // at 2880 and is 2610 wide. The titles and value names are matched by position, so a new
    // column needs an entry in all three arrays and a higher loop limit.
    const double xs[] = {0, 1440, 2880, 5490, 8100, 9450, 10800};
    const char* titulos[] = {"No. Pedido", "Vendedor", "Orden de Compra", "Condiciones de Pago", "Abonos / Monto", "Vencimiento"};
    const char* valores[] = {"tPedido", "tVendedor", "tOrden", "tTipoPago", "tAbonos", "tVence"};
    for (int k = 0; k < 6; ++k) {
        texto(f, T("lOrden%1").arg(k + 1), {xs[k], 720, xs[k + 1] - xs[k], 270}, QLatin1String(titulos[k]), 7, true, Qt::AlignHCenter);
        texto(f, QLatin1String(valores[k]), {xs[k], 990, xs[k + 1] - xs[k], 270}, {}, 7, false, Qt::AlignHCenter);
    }
    texto(f, T("Label24"), {0, 1440, 1440, 270}, T("OBSERVACIONES:"), 7, true);
    texto(f, T("tObservaciones"), {1440, 1440, 8100, 540}).wrapped();
    texto(f, T("Label26"), {9540, 1440, 1260, 270}, T("HECHO POR:"), 7, true);
    texto(f, T("tHechoPor"), {9540, 1710, 1260, 270});
    texto(f, T("Label29"), {0, 2250, 5490, 180}, T("PARA ACLARACIONES DE CUALQUIER TIPO, ES INDISPENSABLE PRESENTAR FACTURA."));
    texto(f, T("Label30"), {0, 2430, 5490, 180}, T("NO SE ACEPTAN DEVOLUCIONES."));
    texto(f, T("Label31"), {5580, 2160, 5220, 540},
          T("SE COBRAR\u00c1 POR GASTOS ADMINISTRATIVOS EN CHEQUES RECHAZADOS LA CANTIDAD DE Q.125.00. LA FACTURA AL CR\u00c9DITO NO SE "
            "CONSIDERA CANCELADA SIN SU CORRESPONDIENTE RECIBO DE CAJA."))
        .wrapped();
    texto(f, T("Label32"), {90, 2760, 10620, 540}, {}, 7, false, Qt::AlignHCenter).wrapped();
    for (const QRectF& c : {QRectF(0, 3330, 2700, 1080), QRectF(2700, 3330, 2700, 1080), QRectF(5400, 3330, 2700, 1080)})
        celda(f, c);
    texto(f, T("Label37"), {0, 3330, 2700, 270}, T("RECIB\u00cd CONFORME"), 7, true, Qt::AlignHCenter);
    texto(f, T("Label38"), {0, 4140, 2700, 270}, T("NOMBRE Y DOC. IDENTIDAD"), 7, false, Qt::AlignHCenter);
    texto(f, T("Label39"), {2700, 4140, 2700, 270}, T("LUGAR Y FECHA"), 7, false, Qt::AlignHCenter);
    texto(f, T("Label40"), {5400, 4140, 2700, 270}, T("FIRMA"), 7, false, Qt::AlignHCenter);
    f.add(picture(T("Image2"), {8190, 3420, 1440, 900}));
    f.add(picture(T("QRCode"), {9810, 3420, 900, 810}));
    certificacion(f, 4410);
}

}  // namespace

// Uses the JW frame with the common line block, so the total is an ordinary caption (tTotal) that
// must be filled from outside, not a sum made here.
arFacturaJWFel::arFacturaJWFel() : Report(T("arFacturaJWFel"))
{
    disenoJW(*this, QColor(48, 84, 150), false);
    Section& d = detail();
    bloqueLineas(d, 5295, 5295);
    texto(d, T("Label33"), {90, 4950, 10620, 270}, T("** SUJETO A PAGOS TRIMESTRALES ISR / AGENTE RETENEDOR DE IVA **"), 8.5, true,
          Qt::AlignHCenter);
    setRows({T("Pagina")}, {{1}});
    // With punto true the sign gets its dot, as in "Q." for a Signo of "Q". The lines come under
    // option 12 here, where YK and GZ use 02.
    lineasAlEmpezar<arFacturaJWFelDetalle>(*this, T("12"), true);
}

// The lines are the report's own rows, so its source must bring Codigo, Cantidad, Descripcion,
// Precio and Total. There is no srDetalle or tTotal control here, and lineasAlEmpezar would not
// work on this layout.
arFacturaOstrelCA::arFacturaOstrelCA() : Report(T("arFacturaOstrelCA"))
{
    disenoJW(*this, QColor(178, 20, 54), true);
    // Placed in the page header because the detail repeats for every line, and the note would
    // repeat with it.
    texto(pageHeader(), T("Label33"), {90, 2520, 6300, 270}, T("** SUJETO A PAGOS TRIMESTRALES **"), 8.5, true);
    Section& d = detail();
    d.height = 345;
    const QFont f = letra(8.5);
    d.add(field(T("Field1"), {90, 90, 1350, 180}, T("Codigo")).withFont(f));
    d.add(field(T("Field2"), {1710, 90, 990, 180}, T("Cantidad"), T("#,##0.00")).withFont(f).centred());
    d.add(field(T("Field3"), {2790, 90, 5220, 180}, T("Descripcion")).withFont(f));
    d.add(field(T("fPrecio"), {8190, 90, 1170, 180}, T("Precio")).withFont(f).right());
    d.add(field(T("fTotal"), {9540, 90, 1170, 180}, T("Total")).withFont(f).right());
    // This is the footer that disenoJW has already filled. fxTotal takes the very rectangle where
    // that function would have put tTotal, which is why the latter is skipped when propias is
    // true.
    Section& pie = pageFooter();
    // The lines printed so far, summed down the pages (set as each page closes).
    texto(pie, T("fxTotal"), {9540, 180, 1170, 270}, {}, 9, true, Qt::AlignRight);
    texto(pie, T("lPagina"), {9000, 4680, 540, 180}, T("PAGINA:"), 6);
    pie.add(print::report::pageNumber(T("fPagina"), {9540, 4680, 360, 180}).withFont(letra(6)));
    texto(pie, T("lDe"), {9900, 4680, 360, 180}, T("DE:"), 6);
    pie.add(print::report::pageCount(T("fPaginas"), {10260, 4680, 540, 180}).withFont(letra(6)));
    // Found by name, so this must come after disenoJW, whose call to certificacion adds the label.
    pie.control(T("lblOriginal")).hidden();

    // The handlers below need common memory between events. Each one captures the shared pointer
    // by value, so the state lives as long as the report keeps its handlers, well after the
    // constructor ends.
    struct Estado {
        bool gris = false;
        bool ultima = false;
        base::Decimal suma;     // every line laid out so far
        base::Decimal actual;   // the last of them, which a page break carries to the next page
        QString formato;
    };
    auto e = std::make_shared<Estado>();
    // Clears the state first: a second run of the same report would otherwise start with the
    // earlier sum and with ultima already true, and its first page would be titled as the last.
    onReportStart([e](Report& rep) {
        rep.page.left = rep.page.top = rep.page.right = rep.page.bottom = 700;
        *e = Estado{};
        e->formato = T("\"") + rep.control(T("Signo")).caption + T(".\" ##,##0.00");
        for (const char* n : {"fPrecio", "fTotal"})
            rep.control(QLatin1String(n)).outputFormat = e->formato;
    });
    // Shading flips before it is used, so the first line is grey and the second white, and the
    // pattern carries on across pages. The sum holds only if every line passes here once.
    d.onFormat([e](Report& rep) {
        e->gris = !e->gris;
        rep.detail().backColor = e->gris ? QColor(224, 224, 224) : QColor(Qt::white);
        // A total that cannot be read as a decimal counts as zero, so it leaves the sum unchanged
        // and does not stop the print.
        e->actual = base::Decimal::leer(print::text(rep.value(T("Total")))).value_or(base::Decimal());
        e->suma += e->actual;
    });
    // The report footer (nothing of its own to print) comes after the last line: the page it closes
    // is the last.
    reportFooter().visible = false;
    // Setting actual to zero lets the last footer print the whole sum. With lines of 100, 50 and
    // 25, leaving it at 25 would show 150 on the final page instead of 175.
    reportFooter().onFormat([e](Report&) {
        e->ultima = true;
        e->actual = base::Decimal();
    });
    // Amounts accumulate from the first page. If the line of 25 does not fit after 100 and 50,
    // suma is 175 and actual 25, so page one shows a SUB TOTAL of 150 and the last page a TOTAL of
    // 175. Caption and visibility are set both ways each time, since the controls are reused from
    // page to page.
    pie.onFormat([e](Report& rep) {
        // A page closed by a line that did not fit: that line belongs to the next page's sum.
        rep.control(T("fxTotal")).caption = print::format(e->suma - e->actual, e->formato);
        rep.control(T("lTotalMoneda")).caption = e->ultima ? T("TOTAL") : T("SUB TOTAL");
        rep.control(T("lTotalLetras")).visible = e->ultima;
        rep.control(T("tTotalLetras")).visible = e->ultima;
    });
}

// Works from bound fields rather than hidden captions. Header and footer fields read the same
// source as the lines, so each row must also carry the invoice's own data, such as SERIE, CAE,
// tCliente and Entrega. No start handler is set here, so these margins are not put back at start
// as in the other layouts.
arFacturaXOPFel::arFacturaXOPFel() : Report(T("arFacturaXOPFel"))
{
    page.left = 720;
    page.top = page.right = page.bottom = 360;
    const QColor plata(192, 192, 192);
    Section& h = pageHeader();
    h.height = 4770;
    h.add(picture(T("Image1"), {0, 0, 3780, 2070}));
    texto(h, T("lEmpresa"), {4320, 180, 3240, 270}, {}, 9, true);
    texto(h, T("lNit"), {4320, 450, 3240, 270}).withFont(QFont(T("Arial"), 10, QFont::Bold));
    texto(h, T("lDireccion1"), {4320, 720, 3240, 180});
    texto(h, T("lDireccion2"), {4320, 900, 3240, 180});
    texto(h, T("lWeb"), {4320, 1080, 3240, 180}).withFont(QFont(T("Arial"), 6)).fore(Qt::blue);
    texto(h, T("lMail"), {4320, 1260, 3240, 180}).withFont(QFont(T("Arial"), 6)).fore(Qt::blue);
    texto(h, T("Label1"), {7650, 0, 3150, 270}, T("FACTURA ELECTRONICA"), 11.5, true, Qt::AlignHCenter);
    texto(h, T("Label2"), {7650, 270, 3150, 180}, T("DOCUMENTO TRIBUTARIO ELECTRONICO"), 7, true, Qt::AlignHCenter);
    texto(h, T("Label3"), {7650, 630, 3150, 180}, T("SERIE"), 7, false, Qt::AlignHCenter);
    h.add(field(T("Serie"), {7650, 780, 3150, 180}, T("SERIE")).withFont(letra(7, true)).centred());
    texto(h, T("Label4"), {7650, 960, 3150, 180}, T("NUMERO"), 7, false, Qt::AlignHCenter);
    h.add(field(T("Numero"), {7650, 1140, 3150, 180}, T("NUMERO")).withFont(letra(7)).centred());
    texto(h, T("Label5"), {7650, 1350, 3150, 180}, T("AUTORIZACION"), 7, false, Qt::AlignHCenter);
    h.add(field(T("fCae"), {7650, 1530, 3150, 180}, T("CAE")).withFont(letra(7)).centred());
    // A plain label with no column behind it, like fVencimiento and lblTLetras further down: the
    // source cannot fill these, so their captions have to be set by name.
    texto(h, T("lblFecha"), {7200, 1890, 3600, 270}, {}, 7, true, Qt::AlignRight);
    h.add(box(T("shCliente"), {0, 2160, 10800, 1170}, Qt::transparent, Qt::black, 10, 120));
    h.add(field(T("fNit"), {90, 2250, 5400, 270}, T("tNit")).withFont(letra(7)));
    h.add(field(T("Field5"), {8640, 2250, 2070, 270}, T("IdCliente")).withFont(letra(7)).right());
    h.add(field(T("fCliente"), {90, 2520, 10620, 270}, T("tCliente")).withFont(letra(7)));
    h.add(field(T("Field3"), {90, 2790, 10620, 270}, T("tDireccion")).withFont(letra(7)));
    h.add(field(T("Field4"), {90, 3060, 10620, 270}, T("Telefono")).withFont(letra(7)));
    texto(h, T("Label6"), {0, 3420, 10800, 270}, T("** SUJETO A RETENCION DEFINITIVA **"), 7, true, Qt::AlignHCenter);
    h.add(box(T("shTitulos1"), {0, 3780, 10800, 270}, plata));
    texto(h, T("Label7"), {0, 3780, 3600, 270}, T("REFERENCIA"), 7, true, Qt::AlignHCenter);
    texto(h, T("Label8"), {3600, 3780, 3600, 270}, T("CONDICIONES DE PAGO"), 7, true, Qt::AlignHCenter);
    texto(h, T("Label9"), {7200, 3780, 3600, 270}, T("FECHA DE VENCIMIENTO"), 7, true, Qt::AlignHCenter);
    h.add(field(T("fReferencia"), {0, 4050, 3600, 270}, T("Referencia")).withFont(letra(7)).centred());
    h.add(field(T("fTipoPago"), {3600, 4050, 3600, 270}, T("TipoPago")).withFont(letra(7)).centred());
    texto(h, T("fVencimiento"), {7200, 4050, 3600, 270}, {}, 7, false, Qt::AlignHCenter);
    h.add(box(T("shTitulos2"), {0, 4500, 10800, 270}, plata));
    texto(h, T("Label10"), {0, 4500, 1080, 270}, T("CANTIDAD"), 7, true, Qt::AlignRight);
    texto(h, T("Label11"), {1440, 4500, 5580, 270}, T("DESCRIPCION"), 7, true);
    texto(h, T("Label12"), {7380, 4500, 1260, 270}, T("PRECIO UNITARIO"), 7, true, Qt::AlignRight);
    texto(h, T("Label13"), {9450, 4500, 1260, 270}, T("TOTAL"), 7, true, Qt::AlignRight);

    Section& d = detail();
    d.height = 165;
    const QFont f7 = letra(7);
    d.add(field(T("Field10"), {0, 0, 1080, 165}, T("CANTIDAD"), T("#,##0.00")).withFont(f7).right());
    d.add(field(T("Field11"), {1440, 0, 900, 165}, T("IdArticulo")).withFont(f7));
    d.add(field(T("Field12"), {2430, 0, 4590, 165}, T("Articulo")).withFont(f7));
    d.add(field(T("fPrecio"), {7380, 0, 1260, 165}, T("Precio")).withFont(f7).right());
    // The line amount is TLinea here; the column Total belongs to the fTotal field of the footer.
    // In the other layouts fTotal and Total are the amount of a single line, so code that touches
    // either name must know which layout it has.
    d.add(field(T("fTlinea"), {9450, 0, 1260, 165}, T("TLinea")).withFont(f7).right());

    Section& f = pageFooter();
    f.height = 3540;
    f.add(box(T("shTotal"), {0, 0, 10800, 450}, Qt::transparent, Qt::black, 10, 120));
    texto(f, T("Label14"), {90, 90, 720, 270}, T("TOTAL:"), 7, true);
    texto(f, T("lblTLetras"), {810, 90, 7560, 270});
    f.add(field(T("fTotal"), {8640, 90, 2070, 270}, T("Total")).withFont(letra(7, true)).right());
    texto(f, T("Label15"), {0, 540, 2160, 270}, T("DIRECCION DE ENTREGA:"), 7, true);
    f.add(field(T("Field17"), {2160, 540, 8640, 270}, T("Entrega")).withFont(f7));
    texto(f, T("Label16"), {0, 1080, 2160, 270}, T("INSTRUCCIONES:"), 7, true);
    f.add(field(T("Field16"), {2160, 1080, 8640, 540}, T("Instrucciones")).withFont(f7).wrapped());
    // Four boxes of 2700 cover the width of 10800, and the last one frames Image2 and QRCode. The
    // factor 2700.0 is a double on purpose: an int computed from k would be a narrowing conversion
    // inside the braces and would not compile.
    for (int k = 0; k < 4; ++k)
        f.add(box(T("shFirma%1").arg(k + 1), {k * 2700.0, 1800, 2700, 900}, Qt::transparent, Qt::black, 10, 120));
    texto(f, T("Label17"), {0, 1800, 2700, 270}, T("RECIBO CONFORME"), 6, true, Qt::AlignHCenter);
    texto(f, T("Label18"), {0, 2430, 2700, 270}, T("NOMBRE Y DOC. DE IDENTIDAD"), 6, false, Qt::AlignHCenter);
    texto(f, T("Label19"), {2700, 1800, 2700, 270}, T("LUGAR Y FECHA DE ACEPTACION"), 6, true, Qt::AlignHCenter);
    texto(f, T("Label20"), {2700, 2070, 2700, 270}, T("GUATEMALA"), 6, false, Qt::AlignHCenter);
    texto(f, T("Label21"), {5400, 1800, 2700, 270}, T("SELLO"), 6, true, Qt::AlignHCenter);
    texto(f, T("Label22"), {5400, 2430, 2700, 270}, T("FIRMA DE ACEPTADO"), 6, false, Qt::AlignHCenter);
    f.add(picture(T("Image2"), {8190, 1835, 1440, 810}));
    f.add(picture(T("QRCode"), {9810, 1835, 900, 810}));
    texto(f, T("Label34"), {0, 2700, 10800, 180}, T("CERTIFICADOR: "), 6, true);
    texto(f, T("Label35"), {0, 2880, 1800, 180}, T("FECHA CERTIFICACION:"), 6, true);
    texto(f, T("fCertificacion"), {1800, 2880, 3600, 180}, {}, 6);
    texto(f, T("Label23"), {0, 3150, 1800, 180}, T("IMPRESION INICIAL:"), 6, true);
    texto(f, T("lblOInicial"), {1800, 3150, 3600, 180}, {}, 6);
    texto(f, T("Label24"), {0, 3330, 1800, 180}, T("IMPRESION ACTUAL:"), 6, true);
    texto(f, T("lblOActual"), {1800, 3330, 3600, 180}, {}, 6);
    // Built with label directly because it takes its own large font and right alignment. It keeps
    // the name used by certificacion, so the copy legend can be set in the same way in every
    // layout.
    f.add(label(T("lblOriginal"), {7200, 3150, 3600, 360}).withFont(QFont(T("Arial Black"), 16)).right());
}

arFacturaYKFelDetalle::arFacturaYKFelDetalle() : arFacturaYKFelDetalle(T("arFacturaYKFelDetalle"), T("Descripcion"), 7, 165) {}

// descripcion is the name of the column that the third field reads, not a text to print. With it,
// the type size and the row height, the derived subreports vary the lines without repeating the
// columns.
arFacturaYKFelDetalle::arFacturaYKFelDetalle(const QString& nombre, const QString& descripcion, double puntos, double alto)
    : Report(nombre)
{
    // Margins are zero because the parent's srDetalle frame already sets the position. Field2 at
    // 1530 lands at 90 + 1530 = 1620 on the page, where the YK heading for the quantity begins.
    page.left = page.top = page.right = page.bottom = 0;
    Section& d = detail();
    d.height = alto;
    const QFont f = letra(puntos);
    d.add(field(T("Field1"), {0, 0, 1350, 180}, T("Codigo")).withFont(f));
    d.add(field(T("Field2"), {1530, 0, 990, 180}, T("Cantidad"), T("#,##0.00")).withFont(f).centred());
    d.add(field(T("Field3"), {2700, 0, 5220, 180}, descripcion).withFont(f));
    // The names fPrecio and fTotal are fixed by lineasAlEmpezar, which looks them up to set their
    // format. The formats given here apply only when that handler has not run.
    d.add(field(T("fPrecio"), {8100, 0, 1170, 180}, T("Precio"), T("#,##0.0000")).withFont(f).right());
    d.add(field(T("fTotal"), {9450, 0, 1170, 180}, T("Total"), T("#,##0.00")).withFont(f).right());
}

arFacturaYKFelDetalleExp::arFacturaYKFelDetalleExp() : arFacturaYKFelDetalle(T("arFacturaYKFelDetalleExp"), T("DescripcionP"), 7, 165) {}

// Larger type needs taller rows: at 210 each, 23 lines take 4830 and fit above the JW note, which
// leaves 4950 - 90 = 4860, while a 24th would overlap it.
arFacturaJWFelDetalle::arFacturaJWFelDetalle() : arFacturaYKFelDetalle(T("arFacturaJWFelDetalle"), T("Descripcion"), 8.5, 210) {}

}  // namespace layouts

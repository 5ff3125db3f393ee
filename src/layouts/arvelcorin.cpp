/*
 * Lays out one client company's invoice in four variants, local or export, each in the electronic
 * and in the earlier scheme. The four constructors do nothing but call velcorin with two flags, so
 * a change there reaches all of them. `fel` decides the identification block, the vertical shift
 * and the resolution line; `exportacion` decides the headings and detail line. Together they
 * choose the order column and a footer option.
 */
#include "layouts/armultilocal.h"
#include "layouts/multilocal_piezas.h"
#include "print/report/builders.h"

using namespace print::report;
using namespace layouts::piezas;

namespace layouts {

namespace {

// Used twice, directly while the layout is built and again as the report's start handler, so
// margins changed in between are set back to these.
void margenes(Report& r)
{
    r.page.left = 720;
    r.page.top = r.page.right = r.page.bottom = 360;
}

// The second client company's invoice. The earlier scheme moves everything from the company block to
// the order row 180 twips up, has no authorization, certifier or certification time, and prints the
// resolution line over the headings and "CAE:" in the footer.
void velcorin(Report& r, bool fel, bool exportacion)
{
    margenes(r);
    Section& ph = r.pageHeader();
    ph.height = exportacion ? 5160 : 5235;
    // The shift applies to the blocks from the company's name to the order row. The headings stay
    // at 4860 in both schemes, and the 180 gained makes room for the resolution line.
    const double dy = fel ? 0 : -180;

    // The .0 is needed: in a braced list, a conditional between two ints is not a constant, and
    // turning it into a double would be a narrowing error. CodigoSat starts where this label ends,
    // 90 + 2520 = 2610 or 90 + 2430 = 2520.
    ph.add(label("Label7", {90, 0, exportacion ? 2520.0 : 2430.0, 270}, "FACTURA ELECTRONICA").withFont(letra(11.5, true)).centred());
    ph.add(label("CodigoSat", {exportacion ? 2610.0 : 2520.0, 0, 1890, 270}, "CAMBIARIA").withFont(letra(11.5, true)));
    if (fel) {
        // The wider value ends at 1350 + 4860 = 6210, just before the logo at 6300.
        const double ancho = exportacion ? 4860 : 2700;
        texto(ph, "Label55", {90, 270, 4320, 180}, "DOCUMENTO TRIBUTARIO ELECTRONICO", 6);
        texto(ph, "Label36", {90, 450, 1260, 180}, "SERIE", 8.5, true);
        ph.add(label("txSerie", {1350, 450, ancho, 180}).withFont(letra(8.5, true)));
        texto(ph, "Label37", {90, 630, 1260, 180}, "NUMERO", 8.5, true);
        ph.add(label("txNumero", {1350, 630, ancho, 180}).withFont(letra(8.5, true)));
        texto(ph, "Label38", {90, 810, 1260, 180}, "AUTORIZACION:", 8.5, true);
        ph.add(label("txtAutorizacion", {1350, 810, 4860, 180}).withFont(letra(8.5, true)));
    } else {
        texto(ph, "Label36", {90, 360, 900, 180}, "SERIE", 8.5, true);
        ph.add(label("txSerie", {990, 360, 3420, 180}).withFont(letra(8.5, true)).centred());
        texto(ph, "Label37", {90, 540, 900, 180}, "NUMERO", 8.5, true);
        ph.add(label("txNumero", {990, 540, 3420, 180}).withFont(letra(8.5, true)).centred());
    }
    // The logo ends level with Line1 in both schemes: 1620, or 1620 - 180 = 1440.
    ph.add(picture("LogCorp", {6300, 0, 4500, fel ? 1620.0 : 1440.0}));

    ph.add(label("RazonSocial", {90, 1080 + dy, 8010, 270}).withFont(letra(12, true)));
    ph.add(label("NombreComercial", {90, 1350 + dy, 8010, 270}).withFont(letra(9, true)));
    ph.add(line("Line1", {0, 1620 + dy}, {kAncho, 1620 + dy}, 30));
    ph.add(label("tNit", {90, 1710 + dy, 5400, 180}).withFont(letra(6)));
    ph.add(label("Direccion1", {90, 1890 + dy, 5400, 180}).withFont(letra(6)));
    ph.add(label("Direccion2", {90, 2070 + dy, 5400, 180}).withFont(letra(6)));
    ph.add(label("Telefonos", {5580, 1710 + dy, 2610, 180}).withFont(letra(6)).hidden());
    ph.add(label("lblFecha", {7200, 2070 + dy, 3600, 270}).withFont(letra(8.5, true)).right());
    cliente(ph, 2340 + dy, 5850, {6030, 2520 + dy, 4680, 990});

    if (fel) {
        texto(ph, "Label9", {90, 3870, 3510, 270}, "** SUJETO A PAGOS TRIMESTRALES **", 8.5, true);
        ph.add(label("Label47", {3780, 3870, 3240, 270}).withFont(letra(6, true)).centred().wrapped());
        ph.add(label("txtFCert", {7110, 3870, 3690, 270}).withFont(letra(7, true)).right());
    } else {
        // The shift is already written into this position: 3870 - 180 = 3690.
        texto(ph, "Label9", {0, 3690, 4860, 270}, "** SUJETO A PAGOS TRIMESTRALES **", 8.5, true).centred();
    }
    // False just for the electronic local invoice, which shows REFERENCIA; the other three show
    // PED_ID.
    const bool pedido = exportacion || !fel;
    filaPedido(ph, 4230 + dy, pedido ? "PEDIDO" : "REFERENCIA", pedido ? "PED_ID" : "Referencia");
    // Fills 4590 to 4860, between the raised order row and the headings. With `fel` the order row
    // sits 180 lower, at 4230.
    if (!fel) ph.add(label("eRes", {0, 4590, kAncho, 270}).withFont(letra(6, true)));

    Section& d = r.detail();
    if (exportacion) {
        titulosExportacion(ph, 4860, 4905);
        lineasExportacion(d);
    } else {
        // The band ends at 4860 + 360 = 5220, 15 short of the header's 5235.
        ph.add(box("Shape4", {0, 4860, kAncho, 360}, kPlata));
        ph.add(label("Label15", {90, 4950, 990, 180}, "CANTIDAD").withFont(letra(8.5, true)).centred());
        ph.add(label("Label16", {2340, 4950, 5670, 180}, "DESCRIPCION").withFont(letra(8.5, true)));
        ph.add(label("Label17", {8010, 4950, 1350, 180}, "PRECIO UNITARIO").withFont(letra(8.5, true)).right());
        ph.add(label("Label18", {9360, 4950, 1350, 180}, "TOTAL").withFont(letra(8.5, true)).right());
        // Fields are 180 high, which leaves 15 between lines.
        d.height = 195;
        d.add(field("Field10", {0, 0, 1080, 180}, "CANTIDAD", "#,##0.00").withFont(letra(7)).centred());
        d.add(field("Field11", {1260, 0, 990, 180}, "IdArticulo").withFont(letra(7)).right());
        d.add(field("Field12", {2340, 0, 5670, 180}, "Articulo").withFont(letra(7)));
        // Price and total are narrower than their headings but share the right edge, 9360 and
        // 10710, so the figures line up with them. Neither has a format, unlike the quantity.
        d.add(field("fPrecio", {8100, 0, 1260, 180}, "Precio").withFont(letra(7)).right());
        d.add(field("fTlinea", {9450, 0, 1260, 180}, "TLinea").withFont(letra(7)).right());
    }

    Section& pf = r.pageFooter();
    pf.height = 4590;
    // Serves the local invoices too, despite its name. The flag is the same condition as `pedido`
    // above, so the two have to change together.
    pieExportacion(pf, "Label29", "Label35", {1440, 3720, 3720, 180}, exportacion || !fel, 4230);
    r.onReportStart(margenes);
}

}  // namespace

// The arguments are `fel` and then `exportacion`. Both are bool, so swapping them would compile
// and build another variant.
arVelcorinMultiLocalFEL::arVelcorinMultiLocalFEL() : Report(QStringLiteral("arVelcorinMultiLocalFEL"))
{
    velcorin(*this, true, false);
}

arVelcorinMultiLocal::arVelcorinMultiLocal() : Report(QStringLiteral("arVelcorinMultiLocal"))
{
    velcorin(*this, false, false);
}

arVelcorinExportFEL::arVelcorinExportFEL() : Report(QStringLiteral("arVelcorinExportFEL"))
{
    velcorin(*this, true, true);
}

arVelcorinExport::arVelcorinExport() : Report(QStringLiteral("arVelcorinExport"))
{
    velcorin(*this, false, true);
}

}  // namespace layouts

/*
 * Draws the shared blocks of the invoice layouts by adding labels, fields, boxes and lines to a
 * report section at fixed twip positions. Each piece takes its offset from the caller, who stacks
 * them so that they do not overlap; pieExportacion shows a full stack. Two kinds of control
 * result: fields bound to a column of the report's rows, and labels left empty for
 * LlenarMultiLocal to fill by name. Renaming a control here therefore breaks the filling without
 * any error.
 */
#include "layouts/multilocal_piezas.h"

#include "print/report/builders.h"

using namespace print::report;

namespace layouts::piezas {

namespace {

constexpr double kRadio = 120;

// Adjacent literals are joined, so the blank that ends the first piece is what separates "DEL"
// from "TIEMPO". firmas prints this condition and pieExportacion the two strings below, so a
// footer that calls firmas alone has only the first.
const char* const kCondicion1 =
    "1. EL VALOR DE ESTA FACTURA QUEDA SUJETO AL 1.5% DE RECARGO POR INTERES MENSUAL DEL SALDO TOTAL O PARCIAL QUE EXCEDA DEL "
    "TIEMPO ESTIPULADO.";
const char* const kCondiciones23 =
    "2. NO SE ACEPTAN DEVOLUCIONES DESPUES DE 72 HORAS DE RECIBIDA LA MERCANCIA. 3. LAS DEVOLUCIONES SE ACEPTAN UNICAMENTE EN "
    "PRODUCTO EN BUEN ESTADO Y SELLADO EN EMPAQUE ORIGINAL.";
const char* const kCondiciones45 =
    "4. LA MERCADERIA VIAJA POR CUENTA Y RIESGO DEL COMPRADOR. 5. CUALQUIER RECLAMO POR CALIDAD DEL PRODUCTO ADQUIRIDO, LA "
    "EMPRESA SE COMPROMETE UNICAMENTE A LA REPOSICION O AL COSTO";

}  // namespace

// The size is set as a fraction because the pieces use 8.5 and 5.5 points.
QFont letra(double puntos, bool negrita, const char* familia)
{
    QFont f{QLatin1String(familia)};
    f.setPointSizeF(puntos);
    f.setBold(negrita);
    return f;
}

// Returns the added control so that the caller can go on setting it, as leyendas does with
// centred().
Control& texto(Section& s, const char* nombre, const QRectF& caja, const char* contenido, double puntos, bool negrita)
{
    return s.add(label(QLatin1String(nombre), caja, QString::fromUtf8(contenido)).withFont(letra(puntos, negrita)));
}

Control& titulo(Section& s, const char* nombre, const QRectF& caja, const char* contenido)
{
    return s.add(label(QLatin1String(nombre), caja, QString::fromUtf8(contenido)).withFont(letra(8.5, true)).centred().back(kPlata));
}

// The fill is transparent, so the box gives an outline without covering what shares its area.
Control& redondo(Section& s, const char* nombre, const QRectF& caja)
{
    return s.add(box(QLatin1String(nombre), caja, Qt::transparent, Qt::black, 15, kRadio));
}

// The logo takes the first 1530 twips and the texts start at 1620, leaving a gap of 90. For the
// captions to be filled, `web` has to be lWeb or lblwww, `mail` lMail or lblemail, and `logo`
// LogCorp or Image1.
void emisor(Section& ph, const char* logo, const char* web, const char* mail)
{
    ph.add(picture(QLatin1String(logo), {0, 0, 1530, 1530}));
    ph.add(label("RazonSocial", {1620, 0, 6210, 270}).withFont(letra(12, true, "Times New Roman")));
    ph.add(label("NombreComercial", {1620, 270, 6210, 270}).withFont(letra(9, true, "Times New Roman")));
    ph.add(line("Line1", {1620, 540}, {7830, 540}, 30));
    ph.add(label("Label3", {1620, 540, 6210, 180}).withFont(letra(6)));
    ph.add(label("tNit", {1620, 840, 2580, 180}).withFont(letra(6, true)));
    ph.add(label("Direccion1", {1620, 990, 5400, 180}).withFont(letra(6)));
    ph.add(label("Direccion2", {1620, 1170, 2610, 180}).withFont(letra(6)));
    // Shares a row with Direccion2, which ends at 1620 + 2610 = 4230, 180 short of this label.
    ph.add(label(QLatin1String(web), {4410, 1170, 2610, 180}).withFont(letra(6)).fore(Qt::blue));
    ph.add(label("Telefonos", {1620, 1350, 2610, 180}).withFont(letra(6)));
    ph.add(label(QLatin1String(mail), {4410, 1350, 2610, 180}).withFont(letra(6)).fore(Qt::blue));
}

// The clause box is fixed at 5940 and ends at 5940 + 4860 = 10800, the full width, so anchoCliente
// has to stay at or below 5940 or the two boxes overlap.
void cliente(Section& s, double y, double anchoCliente, const QRectF& clausula)
{
    redondo(s, "Shape1", {0, y, anchoCliente, 1440});
    s.add(field("Field1", {120, y + 60, 2520, 240}, "tNit").withFont(letra(8.5)));
    // Placed from the right edge: with anchoCliente 5760 it starts at 4830 and ends at 5640, 120
    // inside the border.
    s.add(field("Field5", {anchoCliente - 930, y + 60, 810, 240}, "IdCliente").withFont(letra(8.5)).right());
    // The rows follow one another without gaps: 360 + 420 = 780 for the address, 780 + 360 = 1140
    // for the telephone, which ends 120 above the bottom of the box.
    s.add(field("Field2", {120, y + 360, anchoCliente - 240, 420}, "tCliente").withFont(letra(8.5)).wrapped());
    s.add(field("Field3", {120, y + 780, anchoCliente - 240, 360}, "tDireccion").withFont(letra(8.5)).wrapped());
    s.add(field("Field4", {120, y + 1140, anchoCliente - 240, 180}, "Telefono").withFont(letra(8.5)));
    redondo(s, "Shape2", {5940, y, 4860, 1440});
    s.add(label("lblProtesto", clausula).withFont(letra(7)).wrapped());
}

// Headings take the top 180 of the 540 and the values start at 270. Each value begins 90 after its
// column's edge and is 180 narrower than the column, so the vertical rules stay clear; moving a
// column means changing its heading, rule and field together.
void filaPedido(Section& s, double y, const char* primerTitulo, const char* primeraColumna)
{
    s.add(box("Shape3", {0, y, kAncho, 540}, Qt::transparent, Qt::black));
    titulo(s, "Label11", {0, y, 1440, 180}, primerTitulo);
    titulo(s, "Label12", {1440, y, 2880, 180}, "CONDICIONES DE PAGO");
    titulo(s, "Label13", {4320, y, 2880, 180}, "VENDEDOR");
    titulo(s, "lblOtros", {7200, y, 3600, 180}, "OTROS");
    s.add(line("Line2", {1440, y}, {1440, y + 540}));
    s.add(line("Line3", {4320, y}, {4320, y + 540}));
    s.add(line("Line4", {7200, y}, {7200, y + 540}));
    s.add(line("Line5", {0, y + 180}, {kAncho, y + 180}));
    s.add(field("Field7", {90, y + 270, 1260, 180}, QLatin1String(primeraColumna)).withFont(letra(7)));
    s.add(field("Field8", {1530, y + 270, 2700, 180}, "TIPOPAGO").withFont(letra(7)));
    s.add(field("Field9", {4410, y + 270, 2700, 180}, "VENDEDOR").withFont(letra(7)));
    // Created without a column: LlenarMultiLocal binds it to NIF and changes the heading above it,
    // both by name.
    s.add(field("fOtros", {7290, y + 270, 3420, 180}, {}).withFont(letra(7)));
}

// The two legends line up with the boxes of cliente; the second starts at the same 5940. The names
// passed decide which rules apply, since LlenarMultiLocal rewrites and hides these labels by name.
void leyendas(Section& s, const char* sat1, const char* sat2)
{
    texto(s, sat1, {0, 3150, 4860, 270}, "** SUJETO A PAGOS TRIMESTRALES **", 8.5, true).centred();
    texto(s, sat2, {5940, 3150, 4860, 270}, "** AGENTE RETENEDOR DE IVA, NO EFECTUAR RETENCION **", 8.5, true).centred();
}

// Both `banda` and `y` are measured from the top of the section: a band at 4770 with texts at 4815
// leaves 45 above them.
void titulosLocales(Section& s, double banda, double alto, double y)
{
    s.add(box("Shape4", {0, banda, kAncho, alto}, kPlata));
    s.add(label("Label15", {90, y, 990, 180}, "CANTIDAD").withFont(letra(8.5, true)).centred());
    s.add(label("Label16", {1440, y, 5670, 180}, "DESCRIPCION").withFont(letra(8.5, true)));
    s.add(label("Label17", {8010, y, 1350, 180}, "PRECIO UNITARIO").withFont(letra(8.5, true)).right());
    s.add(label("Label18", {9360, y, 1350, 180}, "TOTAL").withFont(letra(8.5, true)).right());
}

// Its columns serve lineasExportacion and have to move with it: the price heading ends at 8640 +
// 1080 = 9720, as the price field does.
void titulosExportacion(Section& s, double banda, double y)
{
    s.add(box("Shape4", {0, banda, kAncho, 270}, kPlata));
    s.add(label("Label15", {0, y, 720, 180}, "CANTIDAD").withFont(letra(7, true)).centred());
    s.add(label("Label14", {720, y, 540, 180}, "CODIGO").withFont(letra(7, true)));
    s.add(label("Label16", {1440, y, 3060, 180}, "DESCRIPCION - TIPO DE EMBALAJE / PROVEEDOR").withFont(letra(7, true)));
    s.add(label("Label39", {5670, y, 1260, 180}, "LOTE").withFont(letra(7, true)));
    s.add(label("Label41", {6930, y, 990, 180}, "PRESENTACION").withFont(letra(7, true)));
    s.add(label("Label52", {7920, y, 630, 180}, "ORIGEN").withFont(letra(7, true)));
    s.add(label("Label17", {8640, y, 1080, 180}, "PRECIO UNITARIO").withFont(letra(7, true)).right());
    s.add(label("Label18", {9720, y, 1080, 180}, "TOTAL").withFont(letra(7, true)).right());
}

void lineasLocales(Section& d)
{
    d.height = 195;
    d.add(field("Field10", {0, 0, 1080, 180}, "CANTIDAD", "#,##0.00").withFont(letra(7)).centred());
    d.add(field("Field11", {1260, 0, 810, 180}, "IdArticulo").withFont(letra(7)).right());
    d.add(field("Field12", {2160, 0, 5850, 180}, "Articulo").withFont(letra(7)));
    // No number format here: LlenarMultiLocal sets it on fPrecio and fTlinea with the document's
    // currency sign. The right edge, 8100 + 1260 = 9360, matches the heading's 8010 + 1350.
    d.add(field("fPrecio", {8100, 0, 1260, 180}, "Precio").withFont(letra(7)).right());
    d.add(field("fTlinea", {9450, 0, 1260, 180}, "TLinea").withFont(letra(7)).right());
}

void lineasExportacion(Section& d)
{
    d.height = 390;
    const QFont f = letra(5.5);
    d.add(field("Field10", {0, 0, 709, 175}, "CANTIDAD", "#,##0.00").withFont(f).centred());
    d.add(field("Field11", {709, 0, 567, 142}, "IdArticulo").withFont(f));
    d.add(field("Field12", {1417, 0, 4111, 200}, "Articulo").withFont(f));
    d.add(field("Field26", {1417, 200, 4111, 200}, "Proveedor").withFont(f));
    // Twice the height of its neighbours and wrapped, so a long batch text can use both lines of
    // the row.
    d.add(field("Field25", {5669, 0, 1276, 400}, "LOTE").withFont(f).wrapped());
    d.add(field("Field23", {6945, 0, 992, 200}, "MEDIDA").withFont(f).centred());
    d.add(field("Field24", {7937, 0, 709, 200}, "PAIS").withFont(f).centred());
    d.add(field("fPrecio", {8640, 0, 1080, 200}, "Precio").withFont(f).right());
    d.add(field("fTlinea", {9780, 0, 992, 200}, "TLinea").withFont(f).right());
}

// Takes 1710 twips from `y`: three boxes with gaps of 90, the last from y + 1080 and 630 high.
// What follows has to start below that.
void totalYEntrega(Section& pf, double y, bool letrasEnRenglones, double puntosInstrucciones)
{
    pf.add(box("Shape11", {0, y, kAncho, 450}, Qt::transparent, Qt::black));
    texto(pf, "Label21", {90, y + 90, 1170, 180}, "TOTAL:", 7, true);
    Control& letras = pf.add(label("lblTLetras", {1440, y + 90, 7020, 270}).withFont(letra(7, true)));
    if (letrasEnRenglones)
        letras.wrapped();
    // Separates words from figures: the words end at 1440 + 7020 = 8460, before this rule at 8640.
    pf.add(line("Line6", {8640, y}, {8640, y + 450}));
    pf.add(field("fTotal", {9450, y + 90, 1260, 180}, "Total").withFont(letra(7)).right());

    redondo(pf, "Shape5", {0, y + 540, kAncho, 450});
    texto(pf, "Label19", {90, y + 630, 1620, 180}, "DIRECCION DE ENTREGA:", 7, true);
    pf.add(field("Field17", {1800, y + 630, 8820, 270}, "Entrega").withFont(letra(7)));
    redondo(pf, "Shape6", {0, y + 1080, kAncho, 630});
    texto(pf, "Label20", {90, y + 1170, 1080, 180}, "INSTRUCCIONES:", 7, true);
    pf.add(field("Field16", {1260, y + 1170, 9360, 450}, "Instrucciones").withFont(letra(puntosInstrucciones)).wrapped());
}

// Four boxes of 2700 fill the 10800 width exactly. Labels start 90 inside their box and are 2520
// wide, which leaves 90 on the other side too.
void firmas(Section& pf, double y, const char* firma)
{
    redondo(pf, "Shape7", {0, y, 2700, 900});
    redondo(pf, "Shape8", {2700, y, 2700, 900});
    redondo(pf, "Shape9", {5400, y, 2700, 900});
    redondo(pf, "Shape10", {8100, y, 2700, 900});
    texto(pf, "Label23", {90, y, 2520, 270}, "RECIBO CONFORME", 6).centred();
    texto(pf, "Label24", {90, y + 630, 2520, 270}, "ACEPTADO LIBRE DE PROTESTO", 6).centred();
    texto(pf, "Label25", {2790, y, 2520, 270}, "LUGAR Y FECHA DE ACEPTACION", 6).centred();
    texto(pf, "Label26", {2790, y + 360, 2520, 270}, "GUATEMALA", 6);
    texto(pf, "Label27", {2790, y + 630, 2520, 270}, "SELLO", 6);
    texto(pf, "Label28", {5490, y + 630, 2520, 270}, "VALIDA POR EL AVAL", 6).centred();
    // Left empty: the options or textosPropios write the company name into it, so `firma` has to
    // be a name one of them uses.
    pf.add(label(QLatin1String(firma), {8190, y + 630, 2520, 270}).withFont(letra(6)).centred());

    texto(pf, "Label30", {0, y + 990, 2160, 180}, "CONDICIONES GENERALES DE LA VENTA:", 6, true);
    texto(pf, "Label31", {2160, y + 990, 8640, 180}, kCondicion1, 6);
}

void lineaCae(Section& pf, double y)
{
    texto(pf, "Label38", {0, y, 360, 180}, "CAE:", 6, true);
    // Bound to the invoice's rows, not to the header row, so the statement behind the layout has
    // to return a CAE column.
    pf.add(field("Field18", {360, y, 10440, 180}, "CAE").withFont(letra(6)));
}

void traza(Section& pf, double y)
{
    texto(pf, "Label40", {0, y, 1170, 180}, "IMPRESION INICIAL:", 6, true);
    pf.add(label("lblOInicial", {1170, y, 3150, 180}).withFont(letra(6, true)));
    // Twice the row height, so the large legend stands beside both print lines.
    pf.add(label("lblOriginal", {7200, y, 3600, 360}, "ORIGINAL").withFont(letra(16, false, "Arial Black")).right());
    texto(pf, "Label42", {0, y + 180, 1170, 180}, "IMPRESION ACTUAL:", 6, true);
    pf.add(label("lblOActual", {1170, y + 180, 3150, 180}).withFont(letra(6, true)));
    texto(pf, "Label43", {4770, y + 180, 540, 180}, "PAGINA:", 6);
    pf.add(pageNumber("Field21", {5310, y + 180, 450, 180}).withFont(letra(6)));
    texto(pf, "Label44", {5760, y + 180, 360, 180}, "DE:", 6);
    pf.add(pageCount("Field22", {6120, y + 180, 450, 180}).withFont(letra(6)));
}

// Stacks the footer from 0: the bar ends at 270, the boxes run from 360 to 2070, the signatures
// from 2160 to 3060, and the conditions with the company line end at 3870. The CAE line takes 3960
// to 4140, so yTraza should be at least 4140 when `cae` is set. `cajaEmpresa` belongs on the row
// at 3690, from 1440 on, where its heading ends.
void pieExportacion(Section& pf, const char* firma, const char* empresa, const QRectF& cajaEmpresa, bool cae, double yTraza)
{
    pf.add(box("Shape12", {0, 0, kAncho, 270}, kGrisOscuro));
    pf.add(label("txRecargo", {90, 40, 10620, 180}).withFont(letra(8.5, true)).centred().fore(Qt::white));

    totalYEntrega(pf, 360, true, 6);
    firmas(pf, 2160, firma);
    texto(pf, "Label32", {0, 3330, kAncho, 180}, kCondiciones23, 6);
    texto(pf, "Label33", {0, 3510, kAncho, 180}, kCondiciones45, 6);
    texto(pf, "Label34", {0, 3690, 1440, 180}, "PRODUCTO COMPRADO EN", 6);
    pf.add(label(QLatin1String(empresa), cajaEmpresa).withFont(letra(6, true)));

    if (cae)
        lineaCae(pf, 3960);
    traza(pf, yTraza);
}

}  // namespace layouts::piezas

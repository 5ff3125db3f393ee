/*
 * Declares the pick list of an invoice on upright letter paper, and fills, previews or prints it.
 * The constructor joins encabezado, the shared line fields, the common page footer and cierre,
 * which adds the receipt the customer signs. LlenarPickList attaches the invoice's query, and both
 * VerPickList and ImprimirPickListDirecto go through it before they run the report.
 */
#include "layouts/armov_picklist.h"

#include "layouts/armov_listas.h"
#include "layouts/comun.h"
#include "print/report/builders.h"
#include "print/report/output.h"

using namespace print::report;
using namespace layouts::listas;

namespace layouts {

namespace {

// Letter, upright, 360 twips from each side: 11,520 twips across.
constexpr double kAncho = 12240 - 2 * 360;

// The columns of the lines: caption, result column, left edge and width.
const Columna kColumnas[] = {
    {"CODIGO", "IDARTICULO", 0, 1100},           {"ARTICULO", "ARTICULO", 1200, 3600},
    {"PRESENTACION", "PRESENTACION", 4900, 1800}, {"LOTE", "NUMERO_LOTE", 6800, 1300},
    {"CANTIDAD", "CANTIDAD", 8200, 1100, true},   {"BODEGA", "BODEGA", 9500, kAncho - 9500},
};
// Picks the quantity by position, so a column inserted before it or a change of order means
// changing this index. Otherwise the total would stand under another column.
const Columna& kCantidad = kColumnas[4];

// The four data rows run from 1020 to 1990, the captions from 2280 to 2500, and the last rule at
// 2530 fits in the height of 2560.
void encabezado(Section& ph)
{
    ph.height = 2560;
    ph.add(picture("LogCorp", {0, 0, 1800, 800}));
    ph.add(label("NomCorp", {1950, 0, 6000, 300}).withFont(letra(11, true)));
    ph.add(label("lTitulo", {1950, 330, 6000, 340}, "CHECK LIST").withFont(letra(14, true)));
    ph.add(field("fFecha", {1950, 690, 3000, 220}, "FECHA", "dd-MMM-yyyy").withFont(letra()));
    ph.add(box("shDocumento", {8300, 0, kAncho - 8300, 900}, Qt::transparent, Qt::black));
    ph.add(label("lSerie", {8420, 120, 1150, 300}, "SERIE:").withFont(letra(10, true)));
    // The value ends at 11,400 (9570 + 1830), leaving the same 120 twips to the box's right edge
    // as the caption leaves at its left.
    ph.add(field("fSerie", {9570, 120, kAncho - 9690, 300}, "SERIE").withFont(letra(10, true)));
    ph.add(label("lNumero", {8420, 480, 1150, 300}, "NUMERO:").withFont(letra(10, true)));
    ph.add(field("fNumero", {9570, 480, kAncho - 9690, 300}, "NUMERO").withFont(letra(12, true)));

    const Dato filas[] = {{"lCliente", "CLIENTE:", "CLIENTE"},
                          {"lDireccion", "DIRECCION:", "ENTREGA"},
                          {"lVendedor", "VENDEDOR:", "VENDEDOR"},
                          {"lNotas", "NOTAS:", "INSTRUCCIONES"}};
    datos(ph, kAncho, 1020, filas);

    ph.add(line("linTitulos", {0, 2250}, {kAncho, 2250}, 10));
    // Uses the table the constructor passes to lineas, which keeps captions and values on the same
    // edges.
    titulos(ph, 2280, kColumnas);
    ph.add(line("linColumnas", {0, 2530}, {kAncho, 2530}, 10));
}

// The total, the dispatch text of the last line, and the receipt the customer fills in and signs.
void cierre(Section& rf)
{
    // The receipt box ends at 4000 (950 + 3050), so 100 twips remain below it. The height is a
    // plain number and must follow any change to the box.
    rf.height = 4100;
    totalBultos(rf, kAncho, kCantidad);

    // The receipt is placed relative to `top`, so it moves as a whole. It must start below 760,
    // where the controls of totalBultos end.
    const double top = 950, alto = 3050;
    rf.add(box("shRecibo", {0, top, kAncho, alto}, Qt::transparent, Qt::black, 15));
    rf.add(label("lEstimado", {150, top + 100, kAncho - 300, 460},
                 "ESTIMADO CLIENTE: COMPLETE LOS DATOS QUE A CONTINUACION SE LE SOLICITAN PARA PODER PRESTARLE UN MEJOR SERVICIO")
               .withFont(letra(8, true))
               .wrapped());
    // These come to 1750, 2300 and 3500. The gap above the signature rules is the room left for
    // signing and stamping.
    const double fila1 = top + 800, fila2 = top + 1350, firmas = top + 2550;
    rf.add(label("lFechaRecibo", {150, fila1, 800, 240}, "FECHA:").withFont(letra()));
    // Each blank to fill in starts where its caption's box ends (150 + 800 = 950 here) and lies
    // 230 below the caption's top, level with the foot of the text.
    rf.add(line("linFechaRecibo", {950, fila1 + 230}, {3500, fila1 + 230}, 10));
    rf.add(label("lHoraLlegada", {3800, fila1, 1800, 240}, "HORA DE LLEGADA:").withFont(letra()));
    rf.add(line("linHoraLlegada", {5600, fila1 + 230}, {7600, fila1 + 230}, 10));
    rf.add(label("lHoraSalida", {7900, fila1, 1500, 240}, "HORA DE SALIDA").withFont(letra()));
    rf.add(line("linHoraSalida", {9400, fila1 + 230}, {kAncho - 150, fila1 + 230}, 10));
    rf.add(label("lRecibe", {150, fila2, 2500, 240}, "NOMBRE DE QUIEN RECIBE:").withFont(letra()));
    rf.add(line("linRecibe", {2650, fila2 + 230}, {kAncho - 150, fila2 + 230}, 10));
    rf.add(line("linFirmaRecibe", {150, firmas}, {5500, firmas}, 10));
    // The caption is as wide as the rule above it, 5,350, so centring puts it under the middle of
    // the signature. The one for the delivery follows the same pattern, from 6000 to 11,370.
    rf.add(label("lFirmaRecibe", {150, firmas + 30, 5350, 240}, "FIRMA DE QUIEN RECIBE Y SELLO DE LA EMPRESA").withFont(letra()).centred());
    rf.add(line("linEntrega", {6000, firmas}, {kAncho - 150, firmas}, 10));
    rf.add(label("lEntrega", {6000, firmas + 30, kAncho - 6150, 240}, "NOMBRE Y FIRMA DE QUIEN ENTREGA:").withFont(letra()).centred());
}

}  // namespace

arMov_PickList::arMov_PickList() : Report(QStringLiteral("arMov_PickList"))
{
    page.top = page.bottom = 720;
    // These margins are the ones already taken off in kAncho, so both must change together.
    page.left = page.right = 360;
    encabezado(pageHeader());
    lineas(detail(), kColumnas);
    PiePagina(*this, kAncho);
    cierre(reportFooter());
}

// Attaches the 'X' query for this series and number and returns the report without running it. The
// instance is the layout's only one, so each call replaces the invoice of the call before.
std::shared_ptr<arMov_PickList> LlenarPickList(const QString& serie, int numero)
{
    auto r = Instance<arMov_PickList>();
    r->setSource(Fuente(db::Statement::opcion(QStringLiteral("xopGetFacturas"), QStringLiteral("X"))
                            .text(QStringLiteral("SERIE"), serie)
                            .integer(QStringLiteral("NUMERO"), numero)));
    LlenarComunes(*r);
    return r;
}

// Runs the report before showing it, so the preview has pages to present, and hands the window
// back to the caller.
PreviewWindow* VerPickList(const QString& serie, int numero)
{
    auto r = LlenarPickList(serie, numero);
    r->run();
    return r->show();
}

// Prints without a preview. The && stops at a failed run, so nothing goes to the printer then, and
// the result is true only when both the run and the printing succeed.
bool ImprimirPickListDirecto(const QString& serie, int numero)
{
    auto r = LlenarPickList(serie, numero);
    return r->run() && printPages(*r);
}

}  // namespace layouts

/*
 * Builds the exchange invoice in code, with positions in twips on upright letter paper. The
 * constructor sets the margins, lets emisor and cliente fill the page header, places the line
 * fields in the detail band and the total, clause and names in the report footer, and adds the
 * common page footer last. Fields are bound to result columns by name, while labels made without a
 * caption, such as lblFecha or lblTLetras, stay blank until a caption is set through the control's
 * name.
 */
#include "layouts/arfacturanorvesta.h"

#include "base/globales.h"
#include "layouts/comun.h"
#include "print/report/builders.h"

using namespace print::report;

namespace layouts {

namespace {

// Letter, upright, 720 twips from each side: 10,800 twips across.
constexpr double kAncho = 12240 - 2 * 720;

QFont letra(int puntos = 8, bool negrita = false)
{
    QFont f(QStringLiteral("Arial"), puntos);
    f.setBold(negrita);
    return f;
}

// Two blocks side by side: the issuer's text runs from 1750 to 7350 and the document box from 7500
// to the right edge. The company name, addresses and telephone are read from Sesion while the
// layout is being constructed. The section height is left to cliente.
void emisor(Section& ph)
{
    ph.add(picture("LogCorp", {0, 0, 1600, 900}));
    ph.add(label("NombreComercial", {1750, 0, 5600, 300}, Sesion::gNomCorp).withFont(letra(12, true)));
    ph.add(label("SucursalNombre", {1750, 300, 5600, 240}).withFont(letra(9, true)));
    ph.add(label("Direccion1", {1750, 540, 5600, 220}, Sesion::gDir1).withFont(letra()));
    ph.add(label("Direccion2", {1750, 760, 5600, 220}, Sesion::gDir2).withFont(letra()));
    ph.add(label("Telefonos", {1750, 980, 5600, 220}, Sesion::gTel).withFont(letra()));
    ph.add(label("Patente", {1750, 1200, 5600, 220}).withFont(letra(7)));

    // The box is 3,300 wide (10,800 - 7,500). What stands inside it starts at 7600 and ends at
    // 10,700, which keeps 100 twips clear of each side.
    ph.add(box("shDocumento", {7500, 0, kAncho - 7500, 1300}, Qt::transparent, Qt::black));
    ph.add(label("lblTitulo", {7600, 60, kAncho - 7700, 280}, "FACTURA CAMBIARIA").withFont(letra(11, true)).centred());
    ph.add(label("lSerie", {7600, 400, 1100, 260}, "SERIE:").withFont(letra(9, true)));
    ph.add(field("fSerie", {8700, 400, kAncho - 8800, 260}, "Serie").withFont(letra(9, true)));
    ph.add(label("lNumero", {7600, 680, 1100, 260}, "No.").withFont(letra(9, true)));
    ph.add(field("fNumero", {8700, 680, kAncho - 8800, 260}, "Numero").withFont(letra(11, true)));
    ph.add(label("lblOriginal", {7600, 980, kAncho - 7700, 260}, "ORIGINAL").withFont(letra(9, true)).centred());
}

// Starts at 1520, below the issuer block, whose last row ends at 1420. It also sets the header
// height from where its own last rule falls, so anything added lower down must raise that height
// too.
void cliente(Section& ph)
{
    ph.add(label("lblFecha", {0, 1520, 7300, 240}).withFont(letra(9)));
    const struct {
        const char* etiqueta;
        const char* titulo;
        const char* nombre;
        const char* campo;
    } datos[] = {{"lCliente", "CLIENTE:", "fNombre", "tNombre"},
                 {"lNit", "NIT:", "fNit", "tNit"},
                 {"lDireccion", "DIRECCION:", "fDireccion", "tDireccion"},
                 {"lCodigo", "CODIGO:", "fCliente", "IdCliente"}};
    // The four rows fall at 1820, 2050, 2280 and 2510, and the loop leaves y at 2740. The upper
    // rule is then at 2820, the captions at 2850, the lower rule at 3100, and the header is 3140
    // high.
    double y = 1820;
    for (const auto& d : datos) {
        ph.add(label(d.etiqueta, {0, y, 1200, 220}, d.titulo).withFont(letra(8, true)));
        ph.add(field(d.nombre, {1250, y, kAncho - 1250, 220}, d.campo).withFont(letra()));
        y += 230;
    }
    y += 80;
    ph.add(line("lnArriba", {0, y}, {kAncho, y}));
    // These edges repeat the ones of the detail fields and must change together with them.
    // DESCRIPCION spans 1300 to 6900 because it heads two fields, the description and the
    // presentation, which ends at the same 6900.
    const struct {
        const char* nombre;
        const char* titulo;
        double x, ancho;
        bool derecha;
    } columnas[] = {{"lCantidad", "CANTIDAD", 0, 1100, true},
                    {"lDescripcion", "DESCRIPCION", 1300, 5600, false},
                    {"lPrecio", "PRECIO", 7000, 1800, true},
                    {"lTotal", "TOTAL", 8900, kAncho - 8900, true}};
    for (const auto& c : columnas) {
        Control l = label(c.nombre, {c.x, y + 30, c.ancho, 220}, c.titulo).withFont(letra(8, true));
        ph.add(c.derecha ? l.right() : l);
    }
    y += 280;
    ph.add(line("lnAbajo", {0, y}, {kAncho, y}));
    ph.height = y + 40;
}

}  // namespace

arFacturaNorvesta::arFacturaNorvesta() : Report(QStringLiteral("arFacturaNorvesta"))
{
    page.top = page.bottom = 720;
    page.left = page.right = 720;

    Section& ph = pageHeader();
    emisor(ph);
    cliente(ph);

    Section& d = detail();
    d.height = 240;
    d.add(field("fCantidad", {0, 10, 1100, 220}, "Cantidad", "##,##0.00").withFont(letra()).right());
    d.add(field("fDescripcion", {1300, 10, 3900, 220}, "Descripcion").withFont(letra()));
    d.add(field("fPresentacion", {5250, 10, 1650, 220}, "Presentacion").withFont(letra()));
    // The unit price keeps four decimals and the line total two, so a price of 1.2345 prints in
    // full beside a total such as 12.35.
    d.add(field("fPrecio", {7000, 10, 1800, 220}, "Precio", "##,##0.0000").withFont(letra()).right());
    d.add(field("fTlinea", {8900, 10, kAncho - 8900, 220}, "Total", "##,##0.00").withFont(letra()).right());

    Section& rf = reportFooter();
    rf.add(line("lnTotal", {0, 40}, {kAncho, 40}));
    rf.add(label("lTotalT", {7000, 100, 1800, 260}, "TOTAL:").withFont(letra(9, true)).right());
    // Adds the Total column over the lines: 100.50 and 49.50 give 150.00. It has the edges of
    // fTlinea, so the figure stands right under the line totals.
    rf.add(sum("fTotal", {8900, 100, kAncho - 8900, 260}, "Total", "##,##0.00").withFont(letra(9, true)).right());
    // Shares its row with the total and ends at 6900, just before the TOTAL: caption at 7000.
    rf.add(label("lblTLetras", {0, 100, 6900, 260}).withFont(letra(8, true)));
    rf.add(label("lVence", {0, 440, 1500, 220}, "VENCE:").withFont(letra(8, true)));
    rf.add(label("lblVence", {1550, 440, 5400, 220}).withFont(letra()));
    // The clause wraps within 900 twips, from 720 to 1620. The row of names starts at 1700, so a
    // taller clause means moving that row and the footer height.
    rf.add(label("lblProtesto", {0, 720, kAncho, 900}).withFont(letra(7)).wrapped());
    rf.add(label("lOInicial", {0, 1700, 1500, 220}, "EMITIDA POR:").withFont(letra(7, true)));
    rf.add(label("lblOInicial", {1550, 1700, 4000, 220}).withFont(letra(7)));
    rf.add(label("lOActual", {5700, 1700, 1500, 220}, "IMPRESA POR:").withFont(letra(7, true)));
    rf.add(label("lblOActual", {7250, 1700, kAncho - 7250, 220}).withFont(letra(7)));
    rf.height = 2000;

    PiePagina(*this, kAncho);
}

}  // namespace layouts

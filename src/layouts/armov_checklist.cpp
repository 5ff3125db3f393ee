/*
 * Declares two check lists of an order, one upright and one landscape, and fills them. Both
 * constructors hand their width and column table to declarar, which lays out the header, the
 * lines, the alternating row colour and the closing total. The Llenar functions attach the order's
 * query to the layout and set the common data, leaving the run to the caller.
 */
#include "layouts/armov_checklist.h"

#include "layouts/armov_listas.h"
#include "layouts/comun.h"
#include "print/report/builders.h"

#include <algorithm>
#include <vector>

using namespace print::report;
using namespace layouts::listas;

namespace layouts {

namespace {

// Serves both as the row colour and as the value the toggle compares with, so the two cannot drift
// apart.
const QColor kGris(0xC0, 0xC0, 0xC0);

// The page header, the lines, the common footer and the closing total, across `ancho` twips.
void declarar(Report& r, double ancho, const std::vector<Columna>& columnas)
{
    r.page.top = r.page.bottom = 720;
    // The callers work out `ancho` as the paper width less these two margins (12,240 - 720 =
    // 11,520), so a change here must be made in both constructors too.
    r.page.left = r.page.right = 360;

    Section& ph = r.pageHeader();
    ph.height = 2910;
    ph.add(picture("LogCorp", {0, 0, 1800, 800}));
    ph.add(label("NomCorp", {1950, 0, 6000, 300}).withFont(letra(11, true)));
    // Ends 200 twips short of the document box: on the upright sheet it runs from 1950 to 8420 and
    // the box starts at 8620.
    ph.add(label("lAviso", {1950, 330, ancho - 1950 - 3100, 460},
                 "DOCUMENTO UNICAMENTE PARA VERIFICACION DE PRODUCTOS >>NO ES RESPALDO DE DESPACHO<<")
               .withFont(letra(10, true))
               .wrapped());
    ph.add(field("fFecha", {1950, 810, 3000, 220}, "FECHA", "dd-MMM-yyyy").withFont(letra()));
    const double marco = ancho - 2900;
    ph.add(box("shDocumento", {marco, 0, 2900, 1020}, Qt::transparent, Qt::black));
    const struct {
        const char* nombre;
        const char* titulo;
        const char* campo;
        int puntos;
    } documento[] = {{"lSerie", "SERIE:", "SERIE", 10}, {"lNumero", "NUMERO:", "NUMERO", 12}, {"lEstado", "ESTADO:", "ESTADO", 10}};
    // The rows fall at 80, 390 and 700, and the last one ends at 980, inside the box's 1020.
    double y = 80;
    for (const auto& d : documento) {
        ph.add(label(d.nombre, {marco + 120, y, 1150, 280}, d.titulo).withFont(letra(10, true)));
        // The column name is put in lower case, so these controls are called fserie, fnumero and
        // festado, unlike fFecha above.
        ph.add(field(QStringLiteral("f") + QString::fromLatin1(d.campo).toLower(), {marco + 1270, y, 1510, 280}, d.campo)
                   .withFont(letra(d.puntos, true)));
        y += 310;
    }

    const Dato filas[] = {{"lCliente", "CLIENTE:", "CLIENTE"},   {"lDireccion", "DIRECCION:", "ENTREGA"},
                          {"lVendedor", "VENDEDOR:", "VENDEDOR"}, {"lEntrega", "ENTREGA:", "TENTREGA"},
                          {"lTransporte", "TRANSPORTE:", "TRANS"}, {"lNotas", "NOTAS:", "INSTRUCCIONES"}};
    // Six rows from 1100, 250 apart, end at 2570, just above the rule at 2620. A seventh would
    // need the rules, the captions and the header height moved down.
    datos(ph, ancho, 1100, filas);
    ph.add(line("linTitulos", {0, 2620}, {ancho, 2620}, 10));
    titulos(ph, 2650, columnas);
    ph.add(line("linColumnas", {0, 2890}, {ancho, 2890}, 10));

    Section& d = r.detail();
    lineas(d, columnas);
    // The running colour starts grey and is switched before each row: white, grey, white...
    auto color = std::make_shared<QColor>(kGris);
    // Both handlers hold the same colour through the shared pointer, which keeps it alive after
    // this function returns. Setting it back to grey at each start makes a second run begin with a
    // white row again.
    r.onReportStart([color](Report&) { *color = kGris; });
    d.onFormat([color](Report& rep) {
        *color = *color == kGris ? QColor(Qt::white) : kGris;
        rep.detail().backColor = *color;
    });

    PiePagina(r, ancho);

    // At least one column must be marked as the quantity, because the iterator is dereferenced
    // without a test against end(). The first one marked decides where the total stands.
    const Columna& cantidad = *std::find_if(columnas.begin(), columnas.end(), [](const Columna& c) { return c.cantidad; });
    Section& rf = r.reportFooter();
    rf.height = 900;
    totalBultos(rf, ancho, cantidad);
}

db::Statement sentencia(const QString& serie, int numero)
{
    return db::Statement::opcion(QStringLiteral("xopGetPedidos"), QStringLiteral("S"))
        .text(QStringLiteral("SERIE"), serie)
        .integer(QStringLiteral("NUMERO"), numero);
}

}  // namespace

arMov_CheckList::arMov_CheckList() : Report(QStringLiteral("arMov_CheckList"))
{
    // Letter, upright: 11,520 twips across.
    const double ancho = 12240 - 2 * 360;
    declarar(*this, ancho,
             {{"CODIGO", "IDARTICULO", 0, 1100},
              {"ARTICULO", "ARTICULO", 1200, 4500},
              {"PRESENTACION", "PRESENTACION", 5800, 2200},
              {"CANTIDAD", "CANTIDAD", 8100, 1200, true},
              {"BODEGA", "BODEGA", 9500, ancho - 9500}});
}

arMov_CheckList23::arMov_CheckList23() : Report(QStringLiteral("arMov_CheckList23"))
{
    // Orientation is set here because declarar sets only the margins. The width below must belong
    // to the same orientation.
    page.landscape = true;
    // Letter, lying down: 15,120 twips across.
    const double ancho = 15840 - 2 * 360;
    declarar(*this, ancho,
             {{"CODIGO", "IDARTICULO", 0, 1100},
              {"ARTICULO", "ARTICULO", 1200, 4000},
              {"SKU", "IDPRESENTACION", 5300, 900},
              {"PRESENTACION", "PRESENTACION", 6300, 2000},
              {"PROVEEDOR", "PROVEEDOR", 8400, 2300},
              {"LOTE", "NUMERO_LOTE", 10800, 1300},
              {"CANTIDAD", "CANTIDAD", 12200, 1100, true},
              {"BODEGA", "BODEGA", 13500, ancho - 13500}});
}

// Returns the layout filled but not run. A later call for another order refills the same instance,
// so finish with one order before asking for the next.
std::shared_ptr<arMov_CheckList> LlenarCheckList(const QString& serie, int numero)
{
    auto r = Instance<arMov_CheckList>();
    r->setSource(Fuente(sentencia(serie, numero)));
    LlenarComunes(*r);
    return r;
}

// Takes the same steps and the same query as LlenarCheckList; only the layout differs, and its
// extra columns come from that one result.
std::shared_ptr<arMov_CheckList23> LlenarCheckList23(const QString& serie, int numero)
{
    auto r = Instance<arMov_CheckList23>();
    r->setSource(Fuente(sentencia(serie, numero)));
    LlenarComunes(*r);
    return r;
}

}  // namespace layouts

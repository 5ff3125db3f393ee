/*
 * Lays out a landscape report of sample requests and previews it for one customer. Data about the
 * request as a whole goes in the group header, its articles in the detail rows, and the cost
 * totals in the group and report footers. The preview takes the layout, attaches the customer's
 * statement, fills the common texts, sets its own captions, and then runs and shows the report.
 * Controls are found by name, so the names given here must match those the filling code asks for.
 */
#include "layouts/arrep_muestras.h"

#include "layouts/comun.h"
#include "print/report/builders.h"

using namespace print::report;

namespace layouts {

namespace {

QFont letra(int puntos = 7, bool negrita = false)
{
    QFont f(QStringLiteral("Arial"), puntos);
    f.setBold(negrita);
    return f;
}

}  // namespace

arRep_Muestras::arRep_Muestras() : Report(QStringLiteral("arRep_Muestras"))
{
    page.landscape = true;
    page.top = page.bottom = page.left = page.right = 720;
    const double ancho = page.printWidth();

    Section& rh = reportHeader();
    rh.height = 1560;
    rh.add(picture("LogCorp", {0, 0, 1440, 1440}));
    rh.add(label("NomCorp", {1600, 0, ancho - 1600, 340}).withFont(letra(12, true)));
    rh.add(label("lReporte", {1600, 380, ancho - 1600, 300}, "REPORTE DE MUESTRAS").withFont(letra(10, true)));
    rh.add(label("lRangos", {1600, 720, ancho - 1600, 260}).withFont(letra(9)));
    rh.add(label("lTipo", {1600, 1000, ancho - 1600, 260}).withFont(letra(9)));

    // Grouping on NUMERO lets the customer, the three stages and the column headings print once
    // per request instead of once per article.
    Section& gh = addGroup(QStringLiteral("ghMuestras"), QStringLiteral("gfMuestras"), QStringLiteral("NUMERO"));
    gh.height = 1500;
    gh.add(label("lClienteT", {0, 60, 800, 240}, "CLIENTE:").withFont(letra(8, true)));
    gh.add(field("fCodigo", {800, 60, 800, 240}, "CODIGO").withFont(letra(8, true)));
    gh.add(field("fNombre", {1650, 60, 6000, 240}, "NOMBRE").withFont(letra(8, true)));
    gh.add(label("lNumeroT", {11000, 60, 1200, 240}, "SOLICITUD No.").withFont(letra(8, true)).right());
    gh.add(field("fNumero", {12300, 60, ancho - 12300, 240}, "NUMERO").withFont(letra(8, true)));
    struct Bloque {
        const char* nombre;
        const char* titulo;
        const char* fecha;
        const char* usuario;
        const char* notas;
    };
    // One entry for each stage of a request. The date, user and notes entries are column names
    // that also name the controls: FECHA_SOLICITA feeds fFECHA_SOLICITA. Renaming a column here
    // therefore renames its control as well.
    const Bloque bloques[] = {{"Solicitud", "SOLICITUD", "FECHA_SOLICITA", "SOLICITA", "OBSERVACIONES"},
                              {"Autorizacion", "AUTORIZACION", "FECHA_AUTORIZA", "AUTORIZA", "NOTAS_AUTORIZA"},
                              {"Seguimiento", "SEGUIMIENTO", "FECHA_SEGUIMIENTO", "USUARIO_SEGUIMIENTO", "NOTAS_SEGUIMIENTO"}};
    // Each stage takes a third of the width, less a 100-twip gap. With a width of 13,680, the
    // blocks start at 0, 4,560 and 9,120, and their fields, set 800 in from the block's edge, are
    // 3,660 wide.
    const double anchoBloque = ancho / 3;
    for (int i = 0; i < 3; ++i) {
        const Bloque& b = bloques[i];
        const double x = i * anchoBloque;
        const QString n = QLatin1String(b.nombre);
        gh.add(label(QStringLiteral("l") + n, {x, 360, anchoBloque - 100, 220}, QLatin1String(b.titulo)).withFont(letra(8, true)));
        gh.add(label(QStringLiteral("lFecha") + n, {x, 590, 800, 200}, "FECHA:").withFont(letra(7, true)));
        gh.add(field(QStringLiteral("f") + QLatin1String(b.fecha), {x + 800, 590, anchoBloque - 900, 200}, QLatin1String(b.fecha),
                     "dd-MMM-yyyy HH:MM:SS ampm")
                   .withFont(letra()));
        gh.add(label(QStringLiteral("lUsuario") + n, {x, 800, 800, 200}, "USUARIO:").withFont(letra(7, true)));
        gh.add(field(QStringLiteral("f") + QLatin1String(b.usuario), {x + 800, 800, anchoBloque - 900, 200}, QLatin1String(b.usuario))
                   .withFont(letra()));
        gh.add(label(QStringLiteral("lNotas") + n, {x, 1010, 800, 200}, "NOTAS:").withFont(letra(7, true)));
        gh.add(field(QStringLiteral("f") + QLatin1String(b.notas), {x + 800, 1010, anchoBloque - 900, 200}, QLatin1String(b.notas))
                   .withFont(letra()));
    }
    struct Columna {
        const char* titulo;
        const char* campo;
        double x, ancho;
        const char* formato;
    };
    // Heading and detail field are both built from the same entry, so they stay aligned when a
    // column moves. The last column takes whatever width remains after 12,150.
    const Columna columnas[] = {{"CODIGO", "IDARTICULO", 0, 1200, ""},          {"ARTICULO", "ARTICULO", 1250, 5200, ""},
                                {"PRESENTACION", "PRESENTACION", 6500, 2400, ""}, {"CANTIDAD", "CANTIDAD", 8950, 1500, "#,##0.00"},
                                {"COSTO", "COSTO", 10500, 1600, "#,##0.00"},       {"TOTAL", "TOTAL", 12150, ancho - 12150, "#,##0.00"}};
    Section& d = detail();
    d.height = 230;
    for (const Columna& c : columnas) {
        // An empty format marks a text column, which stays left-aligned; a column with a format is
        // treated as a number, and its heading and values go to the right.
        const bool numero = *c.formato != 0;
        Control t = label(QStringLiteral("t") + QLatin1String(c.campo), {c.x, 1250, c.ancho, 220}, QLatin1String(c.titulo)).withFont(letra(7, true));
        gh.add(numero ? t.right() : t);
        Control f = field(QStringLiteral("f") + QLatin1String(c.campo), {c.x, 5, c.ancho, 220}, QLatin1String(c.campo), QLatin1String(c.formato))
                        .withFont(letra());
        d.add(numero ? f.right() : f);
    }
    gh.add(line("linTitulos", {0, 1480}, {ancho, 1480}, 10));

    Section& gf = groupFooter(0);
    gf.height = 360;
    gf.add(line("linGrupo", {12150, 30}, {ancho, 30}, 10));
    // This sum and the grand total below use the same column and format; what differs is the
    // section that holds them. Both start at 12,150 so that they fall under the TOTAL column.
    gf.add(sum("sTOTAL", {12150, 60, ancho - 12150, 240}, "TOTAL", "#,##0.00").withFont(letra(7, true)).right());

    Section& rf = reportFooter();
    rf.height = 420;
    rf.add(label("lGranTotal", {9500, 80, 2600, 260}, "GRAN TOTAL").withFont(letra(8, true)).right());
    rf.add(sum("sGranTotal", {12150, 80, ancho - 12150, 260}, "TOTAL", "#,##0.00").withFont(letra(8, true)).right());
    rf.add(line("linDoble1", {12150, 380}, {ancho, 380}, 10));

    PiePagina(*this, ancho);
}

// The procedure takes ranges, so one customer is asked for by giving the same code as both ends:
// C01 to C01. The dates from 1901 to 2099 are wide enough to leave the period effectively open.
db::Statement SentenciaMuestrasCliente(const QString& cliente)
{
    return db::Statement::procedure(QStringLiteral("xopGetMuestras"), QStringLiteral("OPCION"), QStringLiteral("L"))
        .text(QStringLiteral("FECHA_INICIAL"), QStringLiteral("01-JAN-1901"))
        .text(QStringLiteral("FECHA_FINAL"), QStringLiteral("31-DEC-2099"))
        .text(QStringLiteral("CLIENTE_INICIAL"), cliente)
        .text(QStringLiteral("CLIENTE_FINAL"), cliente);
}

void VistaMuestrasCliente(const QString& cliente)
{
    auto r = Instance<arRep_Muestras>();
    r->setSource(Fuente(SentenciaMuestrasCliente(cliente)));
    LlenarComunes(*r);
    // These captions are set after LlenarComunes so that they stand whatever that call writes.
    // lTipo is blanked explicitly so that no earlier text remains in it.
    r->control(QStringLiteral("lRangos")).caption = QStringLiteral("TODAS LAS MUESTRAS ENTREGADAS");
    r->control(QStringLiteral("lTipo")).caption = QString();
    // The report has to run before it is shown, as the run is what turns the rows into pages to
    // preview.
    r->run();
    r->show();
}

}  // namespace layouts

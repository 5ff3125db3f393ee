/*
 * Lays out a commission cut of the 2024 scheme and previews it. The constructor builds the
 * sections from kColumnas, which places the titles, the detail fields and the totals alike, so a
 * column moves in one place. VerComisiones2024 then takes the shared instance, gives it the rows
 * of the cut, fills the common controls, runs it and shows it. The row shading lives in the detail
 * section's own colour, set at the start of a run and flipped before each row.
 */
#include "reports/arrep_comisiones2024.h"

#include "layouts/comun.h"
#include "print/report/builders.h"
#include "reports/comisiones.h"

using namespace print::report;

namespace {

const QColor kGris(224, 224, 224);
const QString kDinero = QStringLiteral("#,##0.00");

struct Columna {
    const char* titulo;
    const char* campo;
    double x, ancho;
    const char* formato;
    bool numero;
};
// Portrait letter: 12,240 twips less two margins of 720.
constexpr double kAncho = 10800;
// Positions are in twips with 50 between columns, and the last one ends at 9250 + 1550 = 10800,
// which is kAncho; widening one means taking the room from another. `campo` is also the name of
// the detail control, and "t" plus it that of the title.
const Columna kColumnas[] = {
    {"TIPO", "TIPO", 0, 900, "", false},
    {"SERIE", "SERIE", 950, 700, "", false},
    {"NUMERO", "NUMERO", 1700, 800, "", false},
    {"FECHA", "FECHA", 2550, 1050, "dd-mmm-yyyy", false},
    {"CLIENTE", "CLIENTE", 3650, 3200, "", false},
    {"V/NETA", "VALOR", 6900, 1350, "#,##0.00", true},
    {"%", "PCOMISION", 8300, 900, "0.00%", true},
    {"BV DT 78/89", "COMISION", 9250, 1550, "#,##0.00", true},
};

// An unknown field answers the first column, so a misspelt name would put its total under TIPO
// with no error.
const Columna& columna(const char* campo)
{
    for (const Columna& c : kColumnas)
        if (qstrcmp(c.campo, campo) == 0) return c;
    return kColumnas[0];
}

}  // namespace

arRep_Comisiones2024::arRep_Comisiones2024() : Report(QStringLiteral("arRep_Comisiones2024"))
{
    // The instance is used again for the next cut and would still hold the colour of the last row
    // printed, so the shading is set at each start and not just once at construction.
    onReportStart([](Report& r) {
        r.page.left = r.page.right = r.page.top = r.page.bottom = 720;
        // The shading flips before each row from grey, so the first row is white.
        r.detail().backColor = kGris;
    });

    Section& rh = reportHeader();
    rh.height = 1700;
    rh.add(picture(QStringLiteral("LogCorp"), {0, 0, 1800, 700}));
    rh.add(label(QStringLiteral("NomCorp"), {1900, 0, kAncho - 1900, 320}).bold());
    rh.add(label(QStringLiteral("lTitulo"), {1900, 340, kAncho - 1900, 240},
                 QStringLiteral("BONIFICACION INCENTIVO VARIABLE SEGUN DTO. 78/89 MOD. 37/2001")).bold());
    const struct {
        const char *etiqueta, *titulo, *campo, *formato;
    } kCabecera[] = {
        {"lRangos", "NUMERO:", "CORTE_VENTAS", ""},
        {"lFechaCorte", "FECHA CORTE:", "FECHA_CORTE", "dd-mmm-yyyy"},
        {"lVendedor", "VENDEDOR:", "VENDEDOR", ""},
        {"lMoneda", "MONEDA:", "MONEDA", ""},
    };
    // The four lines fall at 620, 860, 1100 and 1340, and the last ends at 1560, within the
    // header's height of 1700. A fifth would end at 1800 and need a taller header.
    double y = 620;
    for (const auto& c : kCabecera) {
        rh.add(label(QLatin1String(c.etiqueta), {1900, y, 1300, 220}, QLatin1String(c.titulo)).bold());
        rh.add(field(QStringLiteral("f") + QLatin1String(c.campo), {3250, y, 6000, 220}, QLatin1String(c.campo), QLatin1String(c.formato)));
        y += 240;
    }

    Section& go = addGroup(QStringLiteral("ghOrden"), QStringLiteral("gfOrden"), QStringLiteral("Orden"));
    go.height = 320;
    for (const Columna& c : kColumnas) {
        Control t = label(QStringLiteral("t") + QLatin1String(c.campo), {c.x, 40, c.ancho, 220}, QLatin1String(c.titulo)).bold();
        go.add(c.numero ? t.right() : t);
    }
    go.add(line(QStringLiteral("linOrden"), {0, 300}, {kAncho, 300}, 10));

    Section& d = detail();
    d.height = 240;
    for (const Columna& c : kColumnas) {
        Control f = field(QLatin1String(c.campo), {c.x, 10, c.ancho, 220}, QLatin1String(c.campo), QLatin1String(c.formato));
        d.add(c.numero ? f.right() : f);
    }
    d.onBeforePrint([](Report& r) {
        Section& s = r.detail();
        // Whatever is not white turns white, so from the grey set at the start the rows go white,
        // grey, white.
        s.backColor = s.backColor == QColor(Qt::white) ? kGris : QColor(Qt::white);
    });

    Section& fo = groupFooter(0);
    fo.height = 320;
    for (const char* campo : {"VALOR", "COMISION"}) {
        const Columna& c = columna(campo);
        fo.add(sum(QStringLiteral("sOrden") + QLatin1String(campo), {c.x, 60, c.ancho, 220}, QLatin1String(campo), kDinero).right().bold());
    }

    Section& rf = reportFooter();
    rf.height = 400;
    rf.add(label(QStringLiteral("lTotal"), {0, 100, 900, 220}, QStringLiteral("TOTAL:")).bold());
    for (const char* campo : {"VALOR", "COMISION"}) {
        const Columna& c = columna(campo);
        // The same sums as in the group footer, but marked to run over the whole report instead of
        // one group.
        rf.add(sum(QStringLiteral("sTotal") + QLatin1String(campo), {c.x, 100, c.ancho, 220}, QLatin1String(campo), kDinero)
                   .right()
                   .bold()
                   .overReport());
    }

    layouts::PiePagina(*this, kAncho);
}

namespace reports {

PreviewWindow* VerComisiones2024(int corte)
{
    auto r = Instance<arRep_Comisiones2024>();
    r->setSource(layouts::Fuente(comisiones::reimprimirCorte2024(corte)));
    layouts::LlenarComunes(*r);
    r->run();
    return r->show();
}

}  // namespace reports

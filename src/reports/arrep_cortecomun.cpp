/*
 * Builds the layout that the commission cut reports have in common: a report header with logo and
 * title, a currency group holding a series group, the shaded detail rows and the totals of both
 * groups. Disenar is called once from a report's constructor with its width, columns and options,
 * and answers the report header for the caller's own lines. What it registers on the report runs
 * later: one handler at the start of a run, one before each row.
 */
#include "reports/arrep_cortecomun.h"

#include "layouts/comun.h"
#include "print/report/builders.h"

using namespace print::report;

namespace reports::cortecomun {

namespace {

const QColor kGris(224, 224, 224);
const QString kDinero = QStringLiteral("#,##0.00");
// The columns that get totals. Other numeric columns, such as a percentage or a unit price, are
// right aligned but not added up, as their sum would mean nothing.
const char* const kSumas[] = {"BRUTA", "DESCUENTO", "IVA", "NETA", "COMISION"};

// Falls back to the first column, so `columnas` must not be empty, and a layout lacking one of the
// kSumas fields would get that total under its first column.
const Columna& columna(std::span<const Columna> columnas, const char* campo)
{
    for (const Columna& c : columnas)
        if (qstrcmp(c.campo, campo) == 0) return c;
    return columnas.front();
}

// The prefix keeps the control names of the two footers apart: sSerieNETA and sMonedaNETA.
void sumas(Section& s, std::span<const Columna> columnas, const QString& prefijo, double y)
{
    for (const char* campo : kSumas) {
        const Columna& c = columna(columnas, campo);
        s.add(sum(prefijo + QLatin1String(campo), {c.x, y, c.ancho, 220}, QLatin1String(campo), kDinero).right().bold());
    }
}

}  // namespace

Section& Disenar(Report& r, const Diseno& d)
{
    const bool horizontal = d.horizontal;
    // The colour before the first flip, hence the opposite of the first row's: with primeraGris
    // false it is grey, and the first row comes out white.
    const QColor antes = d.primeraGris ? QColor(Qt::white) : kGris;
    if (horizontal) r.page.landscape = true;
    // The two values are captured by copy because the handler outlives `d`, which callers pass as
    // a temporary.
    r.onReportStart([horizontal, antes](Report& r) {
        r.page.left = r.page.right = r.page.top = r.page.bottom = 720;
        if (horizontal) r.page.landscape = true;
        // The shading flips before each row, so the first row is the other colour.
        r.detail().backColor = antes;
    });

    Section& rh = r.reportHeader();
    rh.height = 1500;
    rh.add(picture(QStringLiteral("LogCorp"), {0, 0, 1800, 700}));
    rh.add(label(QStringLiteral("NomCorp"), {1900, 0, d.ancho - 1900, 320}).bold());
    rh.add(label(QStringLiteral("lTitulo"), {1900, 340, d.ancho - 1900, 240}, d.titulo).bold());

    Section& gm = r.addGroup(QStringLiteral("ghMoneda"), QStringLiteral("gfMoneda"), QStringLiteral("MONEDA"));
    gm.height = 300;
    gm.add(label(QStringLiteral("lMoneda"), {0, 40, 900, 220}, QStringLiteral("MONEDA:")).bold());
    gm.add(field(QStringLiteral("fMoneda"), {950, 40, 1500, 220}, QStringLiteral("MONEDA")).bold());

    Section& gs = r.addGroup(QStringLiteral("ghSerie"), QStringLiteral("gfSerie"), QStringLiteral("SERIE"));
    gs.height = 600;
    gs.add(label(QStringLiteral("lSerie"), {0, 20, 900, 220}, QStringLiteral("SERIE:")).bold());
    gs.add(field(QStringLiteral("fSerie"), {950, 20, 1500, 220}, QStringLiteral("SERIE")).bold());
    for (const Columna& c : d.columnas) {
        Control t = label(QStringLiteral("t") + QLatin1String(c.campo), {c.x, 300, c.ancho, 220}, QLatin1String(c.titulo)).bold();
        gs.add(c.numero ? t.right() : t);
    }
    gs.add(line(QStringLiteral("linSerie"), {0, 560}, {d.ancho, 560}, 10));

    Section& det = r.detail();
    det.height = 240;
    if (d.fondo) det.add(box(QStringLiteral("shFondo"), {0, 0, d.ancho, 240}, Qt::transparent));
    for (const Columna& c : d.columnas) {
        // Numeric columns share the money format, so a quantity or a percentage also prints with
        // two decimals. The date format goes by the field's name, FECHA.
        const QString formato = c.numero ? kDinero : (qstrcmp(c.campo, "FECHA") == 0 ? QStringLiteral("dd-mmm-yyyy") : QString());
        Control f = field(QLatin1String(c.campo), {c.x, 10, c.ancho, 220}, QLatin1String(c.campo), formato);
        det.add(c.numero ? f.right() : f);
    }
    det.onBeforePrint([](Report& r) {
        Section& s = r.detail();
        s.backColor = s.backColor == QColor(Qt::white) ? kGris : QColor(Qt::white);
    });

    // Footers are numbered in the order the groups were added: 0 is the currency, 1 the series
    // inside it. Swapping the addGroup calls would swap these totals.
    Section& fs = r.groupFooter(1);
    fs.height = 360;
    fs.add(label(QStringLiteral("lTotalSerie"), {0, 60, 1300, 220}, QStringLiteral("TOTAL SERIE:")).bold());
    fs.add(field(QStringLiteral("fTotalSerie"), {1350, 60, 1500, 220}, QStringLiteral("SERIE")).bold());
    sumas(fs, d.columnas, QStringLiteral("sSerie"), 60);

    Section& fm = r.groupFooter(0);
    fm.height = 420;
    fm.add(label(QStringLiteral("lTotal"), {0, 100, 900, 220}, QStringLiteral("TOTAL:")).bold());
    fm.add(field(QStringLiteral("fTotalMoneda"), {950, 100, 1500, 220}, QStringLiteral("MONEDA")).bold());
    sumas(fm, d.columnas, QStringLiteral("sMoneda"), 100);

    layouts::PiePagina(r, d.ancho);
    return r.reportHeader();
}

}  // namespace reports::cortecomun

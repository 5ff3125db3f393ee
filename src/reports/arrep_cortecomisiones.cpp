#include "reports/arrep_cortecomisiones.h"

#include "layouts/comun.h"
#include "print/report/builders.h"

using namespace print::report;

namespace {

const QColor kGris(224, 224, 224);
const QString kDinero = QStringLiteral("#,##0.00");

struct Columna {
    const char* titulo;
    const char* campo;
    double x, ancho;
    bool numero;
};
// Portrait letter: 12,240 twips less two margins of 720.
constexpr double kAncho = 10800;
const Columna kColumnas[] = {
    {"NUMERO", "NUMERO", 0, 750, false},        {"FECHA", "FECHA", 800, 1050, false},
    {"CLIENTE", "CLIENTE", 1900, 2650, false},  {"V/BRUTA", "BRUTA", 4600, 1100, true},
    {"(-) DESC.", "DESCUENTO", 5750, 1000, true}, {"(-) IVA", "IVA", 6800, 1000, true},
    {"V/NETA", "NETA", 7850, 1100, true},       {"%", "PCOMISION", 9000, 600, true},
    {"BV DT 78/89", "COMISION", 9650, 1150, true},
};
const char* const kSumas[] = {"BRUTA", "DESCUENTO", "IVA", "NETA", "COMISION"};

const Columna& columna(const char* campo)
{
    for (const Columna& c : kColumnas)
        if (qstrcmp(c.campo, campo) == 0) return c;
    return kColumnas[0];
}

void sumas(Section& s, const QString& prefijo, double y)
{
    for (const char* campo : kSumas) {
        const Columna& c = columna(campo);
        s.add(sum(prefijo + QLatin1String(campo), {c.x, y, c.ancho, 220}, QLatin1String(campo), kDinero).right().bold());
    }
}

}  // namespace

arRep_CorteComisiones::arRep_CorteComisiones() : Report(QStringLiteral("arRep_CorteComisiones"))
{
    onReportStart([](Report& r) {
        r.page.left = r.page.right = r.page.top = r.page.bottom = 720;
        // The shading flips before each row from grey, so the first row is white.
        r.detail().backColor = kGris;
    });

    Section& rh = reportHeader();
    rh.height = 1500;
    rh.add(picture(QStringLiteral("LogCorp"), {0, 0, 1800, 700}));
    rh.add(label(QStringLiteral("NomCorp"), {1900, 0, kAncho - 1900, 320}).bold());
    rh.add(label(QStringLiteral("lTitulo"), {1900, 340, kAncho - 1900, 240},
                 QStringLiteral("BONIFICACION INCENTIVO VARIABLE SEGUN DTO. 78/89 MOD. 37/2001")).bold());
    rh.add(label(QStringLiteral("lRangos"), {1900, 620, 1000, 220}, QStringLiteral("NUMERO:")).bold());
    rh.add(field(QStringLiteral("fCorte"), {2950, 620, 1500, 220}, QStringLiteral("CORTE")));
    rh.add(label(QStringLiteral("lFechaCorte"), {1900, 860, kAncho - 1900, 220}, QStringLiteral("FECHA CORTE:")).bold());
    rh.add(label(QStringLiteral("lVendedor"), {1900, 1100, kAncho - 1900, 220}, QStringLiteral("VENDEDOR:")).bold());

    Section& gm = addGroup(QStringLiteral("ghMoneda"), QStringLiteral("gfMoneda"), QStringLiteral("MONEDA"));
    gm.height = 300;
    gm.add(label(QStringLiteral("lMoneda"), {0, 40, 900, 220}, QStringLiteral("MONEDA:")).bold());
    gm.add(field(QStringLiteral("fMoneda"), {950, 40, 1500, 220}, QStringLiteral("MONEDA")).bold());

    Section& gs = addGroup(QStringLiteral("ghSerie"), QStringLiteral("gfSerie"), QStringLiteral("SERIE"));
    gs.height = 600;
    gs.add(label(QStringLiteral("lSerie"), {0, 20, 900, 220}, QStringLiteral("SERIE:")).bold());
    gs.add(field(QStringLiteral("fSerie"), {950, 20, 1500, 220}, QStringLiteral("SERIE")).bold());
    for (const Columna& c : kColumnas) {
        Control t = label(QStringLiteral("t") + QLatin1String(c.campo), {c.x, 300, c.ancho, 220}, QLatin1String(c.titulo)).bold();
        gs.add(c.numero ? t.right() : t);
    }
    gs.add(line(QStringLiteral("linSerie"), {0, 560}, {kAncho, 560}, 10));

    Section& d = detail();
    d.height = 240;
    for (const Columna& c : kColumnas) {
        const QString formato = c.numero ? kDinero : (qstrcmp(c.campo, "FECHA") == 0 ? QStringLiteral("dd-mmm-yyyy") : QString());
        Control f = field(QLatin1String(c.campo), {c.x, 10, c.ancho, 220}, QLatin1String(c.campo), formato);
        d.add(c.numero ? f.right() : f);
    }
    d.onBeforePrint([](Report& r) {
        Section& s = r.detail();
        s.backColor = s.backColor == QColor(Qt::white) ? kGris : QColor(Qt::white);
    });

    Section& fs = groupFooter(1);
    fs.height = 360;
    fs.add(label(QStringLiteral("lTotalSerie"), {0, 60, 1300, 220}, QStringLiteral("TOTAL SERIE:")).bold());
    fs.add(field(QStringLiteral("fTotalSerie"), {1350, 60, 1500, 220}, QStringLiteral("SERIE")).bold());
    sumas(fs, QStringLiteral("sSerie"), 60);

    Section& fm = groupFooter(0);
    fm.height = 420;
    fm.add(label(QStringLiteral("lTotal"), {0, 100, 900, 220}, QStringLiteral("TOTAL:")).bold());
    fm.add(field(QStringLiteral("fTotalMoneda"), {950, 100, 1500, 220}, QStringLiteral("MONEDA")).bold());
    sumas(fm, QStringLiteral("sMoneda"), 100);

    layouts::PiePagina(*this, kAncho);
}

namespace reports {

PreviewWindow* VerCorteComisiones(const db::Statement& sentencia, const QString& fechaCorte, const QString& vendedor)
{
    auto r = Instance<arRep_CorteComisiones>();
    r->setSource(layouts::Fuente(sentencia));
    layouts::LlenarComunes(*r);
    r->control(QStringLiteral("lFechaCorte")).setText(fechaCorte);
    r->control(QStringLiteral("lVendedor")).setText(vendedor);
    r->run();
    return r->show();
}

}  // namespace reports

#include "reports/arrep_descuentoscomisiones.h"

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
    bool numero;
};
// Landscape letter: 15,840 twips less two margins of 720.
constexpr double kAncho = 14400;
const Columna kColumnas[] = {
    {"NUMERO", "NUMERO", 0, 900, false},          {"FECHA", "FECHA", 950, 1100, false},
    {"ARTICULO", "ARTICULO", 2100, 3300, false},  {"CANTIDAD", "CANTIDAD", 5450, 1000, true},
    {"PRECIO SIS", "PRECIO_SIS", 6500, 1050, true}, {"PRECIO FIN", "PRECIO_FIN", 7600, 1050, true},
    {"V/BRUTA", "BRUTA", 8700, 1100, true},       {"(-) DESC.", "DESCUENTO", 9850, 1100, true},
    {"(-) IVA", "IVA", 11000, 1050, true},        {"V/NETA", "NETA", 12100, 1100, true},
    {"BV DT 78/89", "COMISION", 13250, 1150, true},
};
const char* const kSumas[] = {"BRUTA", "DESCUENTO", "IVA", "NETA", "COMISION"};

const Columna& columna(const char* campo)
{
    for (const Columna& c : kColumnas)
        if (qstrcmp(c.campo, campo) == 0) return c;
    return kColumnas[0];
}

void sumas(Section& s, const QString& prefijo)
{
    for (const char* campo : kSumas) {
        const Columna& c = columna(campo);
        s.add(sum(prefijo + QLatin1String(campo), {c.x, 60, c.ancho, 220}, QLatin1String(campo), kDinero).right().bold());
    }
}

}  // namespace

arRep_DescuentosComisiones::arRep_DescuentosComisiones() : Report(QStringLiteral("arRep_DescuentosComisiones"))
{
    page.landscape = true;
    onReportStart([](Report& r) {
        r.page.left = r.page.right = r.page.top = r.page.bottom = 720;
        r.page.landscape = true;
        // The shading flips before each row from white, so the first row is grey.
        r.detail().backColor = Qt::white;
    });

    Section& rh = reportHeader();
    rh.height = 1500;
    rh.add(picture(QStringLiteral("LogCorp"), {0, 0, 1800, 700}));
    rh.add(label(QStringLiteral("NomCorp"), {1900, 0, kAncho - 1900, 320}).bold());
    rh.add(label(QStringLiteral("lTitulo"), {1900, 340, kAncho - 1900, 240},
                 QStringLiteral("DESCUENTOS A BONIFICACION INCENTIVO VARIABLE SEGUN DTO. 78/89 MOD. 37/2001")).bold());
    rh.add(label(QStringLiteral("lRangos"), {1900, 620, 1300, 220}, QStringLiteral("NUMERO:")).bold());
    rh.add(field(QStringLiteral("fCorte"), {3250, 620, 1500, 220}, QStringLiteral("CORTE")));
    rh.add(label(QStringLiteral("lFechaCorte"), {1900, 860, 1300, 220}, QStringLiteral("FECHA CORTE:")).bold());
    rh.add(field(QStringLiteral("fFechaCorte"), {3250, 860, 1500, 220}, QStringLiteral("FECHA_CORTE"), QStringLiteral("dd-mmm-yyyy")));
    rh.add(label(QStringLiteral("lVendedor"), {1900, 1100, 1300, 220}, QStringLiteral("VENDEDOR:")).bold());
    rh.add(field(QStringLiteral("fVendedor"), {3250, 1100, 6000, 220}, QStringLiteral("VENDEDOR")));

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
    d.add(box(QStringLiteral("shFondo"), {0, 0, kAncho, 240}, Qt::transparent));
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
    sumas(fs, QStringLiteral("sSerie"));

    Section& fm = groupFooter(0);
    fm.height = 420;
    fm.add(label(QStringLiteral("lTotal"), {0, 100, 900, 220}, QStringLiteral("TOTAL:")).bold());
    fm.add(field(QStringLiteral("fTotalMoneda"), {950, 100, 1500, 220}, QStringLiteral("MONEDA")).bold());
    for (const char* campo : kSumas) {
        const Columna& c = columna(campo);
        fm.add(sum(QStringLiteral("sMoneda") + QLatin1String(campo), {c.x, 100, c.ancho, 220}, QLatin1String(campo), kDinero).right().bold());
    }

    layouts::PiePagina(*this, kAncho);
}

namespace reports {

PreviewWindow* VerDescuentosComisiones(int corte)
{
    auto r = Instance<arRep_DescuentosComisiones>();
    r->setSource(layouts::Fuente(comisiones::descuentosCorte(corte)));
    layouts::LlenarComunes(*r);
    r->run();
    return r->show();
}

}  // namespace reports

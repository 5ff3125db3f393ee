/*
 * Previews the discounted lines of a commission cut on landscape letter. The constructor has
 * cortecomun::Disenar build the common layout, with the first row grey and a box behind the rows,
 * and adds the cut's number, date and seller to the report header. VerDescuentosComisiones feeds
 * the shared instance with the cut's discounts, runs it and shows it.
 */
#include "reports/arrep_descuentoscomisiones.h"

#include "layouts/comun.h"
#include "print/report/builders.h"
#include "reports/arrep_cortecomun.h"
#include "reports/comisiones.h"

using namespace print::report;
using reports::cortecomun::Columna;

namespace {

// Landscape letter: 15,840 twips less two margins of 720.
constexpr double kAncho = 14400;
// The last column ends at 13250 + 1150 = 14400, the printable width. CANTIDAD and the two prices
// are numeric but get no totals, as Disenar sums by its own list of fields.
const Columna kColumnas[] = {
    {"NUMERO", "NUMERO", 0, 900, false},          {"FECHA", "FECHA", 950, 1100, false},
    {"ARTICULO", "ARTICULO", 2100, 3300, false},  {"CANTIDAD", "CANTIDAD", 5450, 1000, true},
    {"PRECIO SIS", "PRECIO_SIS", 6500, 1050, true}, {"PRECIO FIN", "PRECIO_FIN", 7600, 1050, true},
    {"V/BRUTA", "BRUTA", 8700, 1100, true},       {"(-) DESC.", "DESCUENTO", 9850, 1100, true},
    {"(-) IVA", "IVA", 11000, 1050, true},        {"V/NETA", "NETA", 12100, 1100, true},
    {"BV DT 78/89", "COMISION", 13250, 1150, true},
};

}  // namespace

arRep_DescuentosComisiones::arRep_DescuentosComisiones() : Report(QStringLiteral("arRep_DescuentosComisiones"))
{
    // The shading flips before each row from white, so the first row is grey.
    Section& rh = reports::cortecomun::Disenar(
        *this, {kAncho, kColumnas, QStringLiteral("DESCUENTOS A BONIFICACION INCENTIVO VARIABLE SEGUN DTO. 78/89 MOD. 37/2001"), true, true, true});
    // These lines fall at 620, 860 and 1100 and end at 1320, within the 1500 that Disenar gives
    // the header.
    rh.add(label(QStringLiteral("lRangos"), {1900, 620, 1300, 220}, QStringLiteral("NUMERO:")).bold());
    rh.add(field(QStringLiteral("fCorte"), {3250, 620, 1500, 220}, QStringLiteral("CORTE")));
    rh.add(label(QStringLiteral("lFechaCorte"), {1900, 860, 1300, 220}, QStringLiteral("FECHA CORTE:")).bold());
    rh.add(field(QStringLiteral("fFechaCorte"), {3250, 860, 1500, 220}, QStringLiteral("FECHA_CORTE"), QStringLiteral("dd-mmm-yyyy")));
    rh.add(label(QStringLiteral("lVendedor"), {1900, 1100, 1300, 220}, QStringLiteral("VENDEDOR:")).bold());
    rh.add(field(QStringLiteral("fVendedor"), {3250, 1100, 6000, 220}, QStringLiteral("VENDEDOR")));
}

namespace reports {

PreviewWindow* VerDescuentosComisiones(int corte)
{
    auto r = Instance<arRep_DescuentosComisiones>();
    // The same statement that comisiones::HayDescuentos runs to tell whether there is anything to
    // preview. The date and seller are fields of its rows, so no text has to be set before the
    // run.
    r->setSource(layouts::Fuente(comisiones::descuentosCorte(corte)));
    layouts::LlenarComunes(*r);
    r->run();
    return r->show();
}

}  // namespace reports

/*
 * Previews a classic commission cut on portrait letter. The constructor leaves the common layout
 * to cortecomun::Disenar, handing it the columns, and adds the cut's number, date and seller lines
 * to the report header it gets back. VerCorteComisiones loads the statement's rows into the shared
 * instance, writes the date and seller texts, runs it and shows it.
 */
#include "reports/arrep_cortecomisiones.h"

#include "layouts/comun.h"
#include "print/report/builders.h"
#include "reports/arrep_cortecomun.h"

using namespace print::report;
using reports::cortecomun::Columna;

namespace {

// Portrait letter: 12,240 twips less two margins of 720.
constexpr double kAncho = 10800;
// The last column ends at 9650 + 1150 = 10800, the printable width. BRUTA, DESCUENTO, IVA, NETA
// and COMISION must stay, because Disenar looks them up by name for its totals.
const Columna kColumnas[] = {
    {"NUMERO", "NUMERO", 0, 750, false},        {"FECHA", "FECHA", 800, 1050, false},
    {"CLIENTE", "CLIENTE", 1900, 2650, false},  {"V/BRUTA", "BRUTA", 4600, 1100, true},
    {"(-) DESC.", "DESCUENTO", 5750, 1000, true}, {"(-) IVA", "IVA", 6800, 1000, true},
    {"V/NETA", "NETA", 7850, 1100, true},       {"%", "PCOMISION", 9000, 600, true},
    {"BV DT 78/89", "COMISION", 9650, 1150, true},
};

}  // namespace

arRep_CorteComisiones::arRep_CorteComisiones() : Report(QStringLiteral("arRep_CorteComisiones"))
{
    // The shading flips before each row from grey, so the first row is white.
    Section& rh = reports::cortecomun::Disenar(
        *this, {kAncho, kColumnas, QStringLiteral("BONIFICACION INCENTIVO VARIABLE SEGUN DTO. 78/89 MOD. 37/2001"), false, false, false});
    rh.add(label(QStringLiteral("lRangos"), {1900, 620, 1000, 220}, QStringLiteral("NUMERO:")).bold());
    rh.add(field(QStringLiteral("fCorte"), {2950, 620, 1500, 220}, QStringLiteral("CORTE")));
    rh.add(label(QStringLiteral("lFechaCorte"), {1900, 860, kAncho - 1900, 220}, QStringLiteral("FECHA CORTE:")).bold());
    rh.add(label(QStringLiteral("lVendedor"), {1900, 1100, kAncho - 1900, 220}, QStringLiteral("VENDEDOR:")).bold());
}

namespace reports {

PreviewWindow* VerCorteComisiones(const db::Statement& sentencia, const QString& fechaCorte, const QString& vendedor)
{
    auto r = Instance<arRep_CorteComisiones>();
    r->setSource(layouts::Fuente(sentencia));
    layouts::LlenarComunes(*r);
    // This replaces the whole label, caption included, so both texts must bring their own "FECHA
    // CORTE:" or "VENDEDOR:". They are set before the run on each call, since the shared instance
    // keeps those of the last one.
    r->control(QStringLiteral("lFechaCorte")).setText(fechaCorte);
    r->control(QStringLiteral("lVendedor")).setText(vendedor);
    r->run();
    return r->show();
}

}  // namespace reports

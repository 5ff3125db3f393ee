/*
 * Declares the list of a customer's returned cheques. One column table drives both the captions in
 * the page header and the fields in the detail, and the report footer closes with two sums. The
 * constructor only lays the report out: lCliente and NomCorp are created blank, and no source is
 * attached here.
 */
#include "layouts/arinfo_rechazados.h"

#include "layouts/comun.h"
#include "print/report/builders.h"

using namespace print::report;

namespace layouts {

namespace {

QFont letra(int puntos = 8, bool negrita = false)
{
    QFont f(QStringLiteral("Arial"), puntos);
    f.setBold(negrita);
    return f;
}

struct Columna {
    const char* titulo;
    const char* campo;
    double x, ancho;
    const char* formato;
};

// Columns stand 50 twips apart, and 100 before SALDO, which ends at 10,750. The footer repeats the
// edges of VALOR and SALDO as plain numbers, so moving either column means moving its total.
const Columna kColumnas[] = {
    {"BANCO", "BANCO", 0, 2600, ""},
    {"NUMERO", "NUMERO_CH", 2650, 1300, ""},
    {"FECHA DE RECHAZO", "FECHA_CR", 4000, 1350, "dd-MMM-yyyy"},
    {"F. COBRO RECHAZO", "FECHA", 5400, 1350, "dd-MMM-yyyy"},
    {"MONEDA", "MONEDA", 6800, 800, ""},
    {"VALOR", "VALOR", 7650, 1500, "#,##0.00"},
    {"SALDO", "SALDO", 9250, 1500, "#,##0.00"},
};

}  // namespace

arInfo_Rechazados::arInfo_Rechazados() : Report(QStringLiteral("arInfo_Rechazados"))
{
    page.top = page.bottom = page.left = page.right = 720;
    // The margins must be set before this line, because the print width is what they leave of the
    // paper.
    const double ancho = page.printWidth();

    Section& ph = pageHeader();
    ph.height = 1980;
    ph.add(picture("LogCorp", {0, 0, 1440, 1440}));
    ph.add(label("NomCorp", {1600, 0, ancho - 1600, 340}).withFont(letra(12, true)));
    ph.add(label("lTitulo", {1600, 400, ancho - 1600, 300}, "Historial de Cheques Rechazados").withFont(letra(10, true)));
    ph.add(label("lClienteT", {1600, 780, 800, 260}, "Cliente:").withFont(letra(9, true)));
    ph.add(label("lCliente", {2400, 780, ancho - 2400, 260}).withFont(letra(9)));
    Section& d = detail();
    d.height = 250;
    for (const Columna& c : kColumnas) {
        // Only the amounts have a format starting with '#', and they go right in both caption and
        // value. Dates and texts stay left.
        const bool numero = QByteArray(c.formato).startsWith('#');
        Control t = label(QStringLiteral("t") + QLatin1String(c.campo), {c.x, 1520, c.ancho, 400}, QLatin1String(c.titulo))
                        .withFont(letra(8, true))
                        .wrapped();
        ph.add(numero ? t.right() : t);
        Control f = field(QStringLiteral("f") + QLatin1String(c.campo), {c.x, 10, c.ancho, 230}, QLatin1String(c.campo), QLatin1String(c.formato))
                        .withFont(letra());
        d.add(numero ? f.right() : f);
    }
    // The captions may wrap down to 1920, so the rule at 1950 clears them and still fits in the
    // header's 1980.
    ph.add(line("linTitulos", {0, 1950}, {ancho, 1950}, 10));

    Section& rf = reportFooter();
    rf.height = 420;
    rf.add(line("linTotal", {7650, 40}, {ancho, 40}, 10));
    rf.add(label("lGranTotal", {5400, 100, 2150, 260}, "GRAN TOTAL:").withFont(letra(8, true)).right());
    // Stands under VALOR but adds VALOR_ABO, a column no detail field prints, so the source must
    // supply it. A cheque with VALOR 500.00 and VALOR_ABO 200.00 adds 200.00 here.
    rf.add(sum("sVALOR_ABO", {7650, 100, 1500, 260}, "VALOR_ABO", "#,##0.00").withFont(letra(8, true)).right());
    rf.add(sum("sSALDO", {9250, 100, 1500, 260}, "SALDO", "#,##0.00").withFont(letra(8, true)).right());

    PiePagina(*this, ancho);
}

}  // namespace layouts

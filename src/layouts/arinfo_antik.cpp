/*
 * Declares a landscape statement of receivables by age and runs it for one customer. The
 * constructor lays out a report header, a group per customer and its totals, with a single column
 * table driving captions, values and sums. SentenciaAntik builds the procedure call, LlenarAntik
 * attaches it to the layout and writes the captions, and VistaSaldoPorAntiguedad chains both with
 * the server's date before running and previewing the report.
 */
#include "layouts/arinfo_antik.h"

#include "base/fechas.h"

#include "layouts/comun.h"
#include "print/format.h"
#include "print/report/builders.h"
#include "shell/servidor.h"

using namespace print::report;

namespace layouts {

namespace {

QFont letra(int puntos = 7, bool negrita = false)
{
    QFont f(QStringLiteral("Arial"), puntos);
    f.setBold(negrita);
    return f;
}

// One entry yields a caption in the group header, a value in the detail and, with suma, a total in
// the group footer, all on the same edges. The format also decides the alignment: one that starts
// with '#' puts the column to the right.
struct Columna {
    const char* titulo;
    const char* campo;   // "" for the running balance
    double x, ancho;
    const char* formato;
    bool suma;           // summed in the customer's footer
};

// Left to right across 14,400 twips, after the transaction code and its description.
const Columna kColumnas[] = {
    {"NUMERO", "NUMERO", 2250, 1000, "", false},
    {"FECHA", "FECHA", 3300, 750, "dd-mmm-yy", false},
    {"VENCE", "VENCE", 4100, 750, "dd-mmm-yy", false},
    {"DD", "DD", 4900, 380, "", false},
    {"DE", "DE", 5330, 380, "", false},
    {"DV", "DV", 5760, 380, "", false},
    {"AUTORIZA", "AUTORIZA", 6190, 900, "#,##0.00", false},
    {"RETENCION", "POSTFE", 7140, 900, "#,##0.00", true},
    {"SALDO ACTUAL", "SALDO", 8090, 900, "#,##0.00", true},
    {"ACUMULADO", "", 9040, 950, "#,##0.00", false},
    {"SALDO VIGENTE", "A0", 10040, 850, "#,##0.00", true},
    {"A 30 DIAS", "A30", 10940, 800, "#,##0.00", true},
    {"A 60 DIAS", "A60", 11790, 800, "#,##0.00", true},
    {"A 90 DIAS", "A90", 12640, 800, "#,##0.00", true},
    {"A 120 DIAS O MAS", "A120", 13490, 910, "#,##0.00", true},
};

}  // namespace

arInfo_Antik::arInfo_Antik() : Report(QStringLiteral("arInfo_Antik"))
{
    page.landscape = true;
    page.top = page.bottom = page.left = page.right = 720;
    // Read only after the orientation and margins are set, since the width follows from them:
    // 15,840 - 2 * 720 gives the 14,400 twips the column table is laid out for.
    const double ancho = page.printWidth();

    Section& rh = reportHeader();
    rh.height = 1560;
    rh.add(picture("LogCorp", {0, 0, 1440, 1440}));
    rh.add(label("NomCorp", {1600, 0, ancho - 1600, 340}).withFont(letra(12, true)));
    rh.add(label("lReporte", {1600, 380, ancho - 1600, 300}, QString::fromUtf8("REPORTE DE SALDOS POR ANTIGÜEDAD")).withFont(letra(10, true)));
    rh.add(label("lRangos", {1600, 720, ancho - 1600, 260}).withFont(letra(9)));
    rh.add(label("lTipo", {1600, 1000, ancho - 1600, 260}).withFont(letra(9)));

    Section& gh = addGroup(QStringLiteral("ghCliente"), QStringLiteral("gfCliente"), QStringLiteral("CLIENTE"));
    // The column captions stand in this section, at 380 to 780, and not in a page header, so they
    // come with each customer's heading.
    gh.height = 820;
    gh.add(label("lCliente", {0, 40, 800, 240}, "CLIENTE:").withFont(letra(8, true)));
    gh.add(field("fCliente", {800, 40, 800, 240}, "CLIENTE").withFont(letra(8, true)));
    gh.add(field("fNombre", {1650, 40, 5200, 240}, "NOMBRE").withFont(letra(8, true)));
    gh.add(label("lDias", {7000, 40, 1300, 240}, "DIAS CREDITO:").withFont(letra(8, true)));
    gh.add(field("fDias", {8300, 40, 500, 240}, "DIAS").withFont(letra(8)));
    gh.add(label("lLimite", {9000, 40, 1800, 240}, "LIMITE DE CREDITO:").withFont(letra(8, true)));
    gh.add(field("fLimite", {10800, 40, 1300, 240}, "LIMITE", "#,##0.00").withFont(letra(8)).right());
    gh.add(label("tTransaccion", {0, 380, 2200, 400}, "TRANSACCION").withFont(letra(7, true)));
    Section& d = detail();
    d.height = 230;
    d.add(field("fTransaccion", {0, 5, 550, 220}, "CXC_TRANSACCION").withFont(letra()));
    d.add(field("fDescripcion", {550, 5, 1650, 220}, "DESCRIPCION").withFont(letra()));

    Section& gf = groupFooter(0);
    gf.height = 420;
    // Starts at 7140, the left edge of RETENCION, which is the first column with a sum. If an
    // earlier column gets one, this rule, the double rule and the TOTAL CLIENTE: caption must move
    // left.
    gf.add(line("linTotal", {7140, 30}, {ancho, 30}, 10));
    gf.add(label("lTotalCliente", {5400, 80, 1650, 240}, "TOTAL CLIENTE:").withFont(letra(7, true)).right());
    gf.add(line("linDoble1", {7140, 360}, {ancho, 360}, 10));
    gf.add(line("linDoble2", {7140, 400}, {ancho, 400}, 10));

    for (const Columna& c : kColumnas) {
        // Amounts are recognised by a format that starts with '#'. DD, DE and DV have no format
        // and are caught by their initial D, so a new column whose name starts with a capital D is
        // also right-aligned. NUMERO meets neither test and stays left, as do the dates, whose
        // format starts with 'd'.
        const bool numero = QByteArray(c.formato).startsWith('#') || QByteArray(c.campo).startsWith('D');
        // The running balance has no result column, so a fixed word stands in to name its controls
        // tACUMULADO and fACUMULADO.
        const QString campo = *c.campo ? QString::fromLatin1(c.campo) : QStringLiteral("ACUMULADO");
        Control t = label(QStringLiteral("t") + campo, {c.x, 380, c.ancho, 400}, QLatin1String(c.titulo))
                        .withFont(letra(7, true))
                        .wrapped();
        gh.add(numero ? t.right() : t);
        const QString nombre = QStringLiteral("f") + campo;
        // An entry with a column becomes a bound field; the empty one becomes a running sum of
        // SALDO. For a customer whose rows have 100.00, 50.00 and 25.00 it shows 100.00, 150.00
        // and 175.00.
        Control f = *c.campo ? field(nombre, {c.x, 5, c.ancho, 220}, QLatin1String(c.campo), QLatin1String(c.formato))
                             : summary(nombre, {c.x, 5, c.ancho, 220}, Summary::RunningSum, QStringLiteral("SALDO"), QLatin1String(c.formato));
        f.withFont(letra());
        d.add(numero ? f.right() : f);
        if (c.suma)
            gf.add(sum(QStringLiteral("s") + QLatin1String(c.campo), {c.x, 80, c.ancho, 240}, QLatin1String(c.campo), QLatin1String(c.formato))
                       .withFont(letra(7, true))
                       .right());
    }
    gh.add(line("linTitulos", {0, 800}, {ancho, 800}, 10));

    PiePagina(*this, ancho);
}

// The same customer is given as both ends of the range, which narrows it to that one. An invalid
// date turns into an empty FECHA text, so the caller must pass a valid one.
db::Statement SentenciaAntik(const QString& cliente, const QString& moneda, const QDate& fecha)
{
    return db::Statement::procedure(QStringLiteral("xopAntik"))
        .text(QStringLiteral("CLIENTE_INICIAL"), cliente)
        .text(QStringLiteral("CLIENTE_FINAL"), cliente)
        .text(QStringLiteral("MONEDA"), moneda)
        .text(QStringLiteral("IDREPORTE"), QStringLiteral("NA"))
        .text(QStringLiteral("REPORTE"), QStringLiteral("11"))
        .text(QStringLiteral("EXPORTA"), QStringLiteral("S"))
        .text(QStringLiteral("AUTOMATICO"), QStringLiteral("S"))
        .integer(QStringLiteral("JURIDICO"), 0)
        .text(QStringLiteral("FECHA"), fecha.toString(QStringLiteral("yyyy-MM-dd")));
}

// Only fills the report; running it is left to the caller. The layout has a single instance, so
// another call changes the source and captions of the report returned before. Both captions are
// written again on each call, and nothing of the former currency or date remains in them.
std::shared_ptr<arInfo_Antik> LlenarAntik(const db::Statement& sentencia, const QString& textoMoneda, const QDate& fecha)
{
    auto r = Instance<arInfo_Antik>();
    r->setSource(Fuente(sentencia));
    LlenarComunes(*r);
    r->control(QStringLiteral("lTipo")).caption = QStringLiteral("MONEDA: ") + textoMoneda;
    // The month in English, as every statement literal of the system writes it (05-MAR-2026).
    r->control(QStringLiteral("lRangos")).caption = QStringLiteral("AL: ") + Funciones::FormatearFechaSQL(fecha.toString(QStringLiteral("dd-MM-yyyy")));
    return r;
}

void VistaSaldoPorAntiguedad(const QString& cliente, const QString& moneda, const QString& textoMoneda)
{
    // The server's date is read once and serves both the query and the "AL:" caption, so the two
    // agree even if midnight passes in between.
    const QDate hoy = Funciones::FechaServidor().date();
    const auto r = LlenarAntik(SentenciaAntik(cliente, moneda, hoy), textoMoneda, hoy);
    r->run();
    r->show();
}

}  // namespace layouts

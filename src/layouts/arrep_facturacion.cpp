/*
 * Defines the family of invoicing reports: detailed and daily lists by series, a ranking by
 * seller, an electronic-response list and an authorization list, plus the lookup that turns a
 * layout's name into its instance. Most layouts are described by a list of `Columna`, from which
 * headings, detail fields and totals are generated at the same positions. `porSerie` assembles the
 * series reports from these pieces, and `sombreado` adds row shading afterwards. Margins have to
 * be set first, because widths are computed from the page. Colours and row counters live across
 * lines, so handlers reset them at the start of a run or group.
 */
#include "layouts/arrep_facturacion.h"

#include "layouts/comun.h"
#include "print/report/builders.h"
#include "print/report/excel.h"
#include "shell/conexion.h"
#include "ui/messages.h"

namespace layouts {

using namespace print::report;

namespace {

const QString kDinero = QStringLiteral("#,##0.00");
const QString kFecha = QStringLiteral("dd-mmm-yyyy");
const QColor kBlanco(0xFF, 0xFF, 0xFF);
const QColor kGrisClaro(0xE0, 0xE0, 0xE0);
const QColor kPlata(0xC0, 0xC0, 0xC0);

// One column drives its heading, its detail field and its totals, so a width changed here moves
// the three together. `campo` is both the source column and the tail of the control names: `l`
// heading, `t` detail, `g` group total, `s` report total.
struct Columna {
    const char* titulo;
    const char* campo;  // the result column
    double ancho;       // twips
    // An amount is right-aligned and printed with two decimals; this takes precedence over `fecha`
    // when choosing the format.
    bool monto = false;
    bool fecha = false;
    bool total = false;  // summed in the series' and the report's footers
};

Columna texto(const char* t, const char* c, double a) { return {t, c, a}; }
Columna fecha(const char* t, const char* c, double a) { return {t, c, a, false, true}; }
// Amounts are summed unless told otherwise. A column that is already cumulative passes false,
// since adding up running balances has no meaning.
Columna monto(const char* t, const char* c, double a = 1150, bool total = true) { return {t, c, a, true, false, total}; }

// Walks the columns from the left, adding up widths. After the loop `x` is the full table width,
// so the rule under the headings is exactly as long as the table.
void tituloColumnas(Section& s, const std::vector<Columna>& cols, double y)
{
    double x = 0;
    for (const auto& c : cols) {
        Control l = label(QStringLiteral("l") + QLatin1String(c.campo), {x, y, c.ancho, 220}, QLatin1String(c.titulo)).bold();
        if (c.monto) l.right();
        s.add(l);
        x += c.ancho;
    }
    s.add(line(QStringLiteral("linTitulos"), {0, y + 235}, {x, y + 235}, 10));
}

// The position advances for columns without a total too, which keeps each sum under its own
// column. `prefijo` keeps the group and report sums from sharing a control name, and `reporte`
// widens the sum to the whole run.
void totales(Section& s, const std::vector<Columna>& cols, const QString& prefijo, double y, bool reporte)
{
    double x = 0;
    for (const auto& c : cols) {
        if (c.total) {
            Control t = sum(prefijo + QLatin1String(c.campo), {x, y, c.ancho, 220}, QLatin1String(c.campo), kDinero).right().bold();
            if (reporte) t.overReport();
            s.add(t);
        }
        x += c.ancho;
    }
}

// Must receive the same list as `tituloColumnas`, since nothing else ties a value to its heading.
// The section height is not set here; the callers do it.
void detalle(Section& d, const std::vector<Columna>& cols)
{
    double x = 0;
    for (const auto& c : cols) {
        Control f = field(QStringLiteral("t") + QLatin1String(c.campo), {x, 10, c.ancho, 220}, QLatin1String(c.campo),
                          c.monto ? kDinero : c.fecha ? kFecha : QString());
        if (c.monto) f.right();
        d.add(f);
        x += c.ancho;
    }
}

// The series families: title block in the report header, a group per series with its titles and its
// "TOTAL SERIE", the common page footer and the "GRAN TOTAL".
void porSerie(Report& r, const std::vector<Columna>& cols, double maximo = 11520)
{
    // Eight inches at most, whatever the right margin leaves.
    const double ancho = std::min(r.page.printWidth(), maximo);
    // The titles go in the report header, so they belong to the start of the report and not to
    // each page.
    Section& rh = r.reportHeader();
    rh.height = 1250;
    BloqueTitulo(rh, ancho);

    // The column headings are part of the group header, so they appear again with each series. Its
    // names `ghSerie` and `gfSerie` are also used by the Excel options that hide sections.
    Section& gh = r.addGroup(QStringLiteral("ghSerie"), QStringLiteral("gfSerie"), QStringLiteral("SERIE"));
    gh.height = 620;
    gh.add(label("lSerie", {0, 60, 700, 220}, "SERIE:").bold());
    gh.add(field("tSerie", {720, 60, 1500, 220}, "SERIE").bold());
    tituloColumnas(gh, cols, 340);

    detalle(r.detail(), cols);
    r.detail().height = 240;

    Section& gf = r.groupFooter(0);
    gf.height = 420;
    gf.add(line("linSerie", {0, 30}, {ancho, 30}, 10));
    gf.add(label("lTotalSerie", {0, 80, 1100, 220}, "TOTAL SERIE").bold());
    gf.add(field("tSerieTotal", {1120, 80, 1200, 220}, "SERIE").bold());
    // The same column list as the detail, with the group scope; the report footer repeats it with
    // prefix `s` and the report scope.
    totales(gf, cols, QStringLiteral("g"), 80, false);

    PiePagina(r, ancho);

    Section& rf = r.reportFooter();
    rf.height = 420;
    rf.add(line("linGranTotal", {0, 30}, {ancho, 30}, 20));
    rf.add(label("lGranTotal", {0, 80, 1500, 220}, "GRAN TOTAL").bold());
    totales(rf, cols, QStringLiteral("s"), 80, true);
}

// The daily families: a shape behind each line, light grey in the layout and flipped before every
// line, so the report's first line is white and the colour runs on across series.
void sombreado(Report& r, double ancho)
{
    Section& d = r.detail();
    // Inserted first so that the shape lies behind the text. It copies the current detail height,
    // so `porSerie`, which sets 240, has to run before this function.
    d.controls.insert(d.controls.begin(), box(QStringLiteral("shBack"), {0, 0, ancho, d.height}, kGrisClaro));
    // The colour stays on the control after a run. Without this reset, a run that ended on a white
    // line would make the next one begin with grey.
    r.onReportStart([](Report& rep) { rep.control(QStringLiteral("shBack")).backColor = kGrisClaro; });
    d.onBeforePrint([](Report& rep) {
        Control& s = rep.control(QStringLiteral("shBack"));
        s.backColor = s.backColor == kGrisClaro ? kBlanco : kGrisClaro;
    });
}

// The order is left, top, right, bottom. Call it before reading `printWidth()`, which depends on
// these values.
void margenes(Report& r, double izq, double arr, double der, double aba, bool horizontal = false)
{
    r.page.left = izq;
    r.page.top = arr;
    r.page.right = der;
    r.page.bottom = aba;
    r.page.landscape = horizontal;
}

// Bundles the Excel settings shared by the layouts. `agregar` decides whether the tool is added,
// and `encabezadoUnaVez` whether the page header is exported once.
ExcelTool herramienta(bool agregar, bool encabezadoUnaVez, QStringList ocultar = {})
{
    ExcelTool t;
    t.addTool = agregar;
    t.pageHeaderOnce = encabezadoUnaVez;
    // With no list given, the options keep whatever `hide` holds initially.
    if (!ocultar.isEmpty()) t.hide << ocultar;
    t.onError = [](const QString& e) { Funciones::MostrarError(e); };
    return t;
}

// Leading columns shared by two detailed layouts; a change of width here shifts the later columns
// in both.
const std::vector<Columna> kCabeza{texto("NUMERO", "NUMERO", 800), fecha("FECHA", "FECHA", 1050), texto("CLIENTE", "CLIENTE", 2800)};
const std::vector<Columna> kPago{texto("FORMA DE PAGO", "PAGO", 1500), texto("DIAS", "DIAS", 500)};

// Joins column groups in the order given, which is the printing order from left to right. The
// columns are copied, so the shared lists stay unchanged.
std::vector<Columna> une(std::initializer_list<std::vector<Columna>> partes)
{
    std::vector<Columna> v;
    for (const auto& p : partes) v.insert(v.end(), p.begin(), p.end());
    return v;
}

}  // namespace

// The title block used by these reports and by the cost-of-sales summary. Logo, company name,
// range and type are left empty for the filler, which finds them by name. Text starts 100 twips
// right of the 1500-twip logo, and the last line ends at 1080, so a section needs at least that
// height.
void BloqueTitulo(Section& s, double ancho, const QString& reporte)
{
    s.add(picture(QStringLiteral("LogCorp"), {0, 0, 1500, 800}));
    s.add(label("NomCorp", {1600, 0, ancho - 1600, 320}).withFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold)));
    s.add(label("lReporte", {1600, 340, ancho - 1600, 260}, reporte).withFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold)));
    s.add(label("lRangos", {1600, 620, ancho - 1600, 220}));
    s.add(label("lTipo", {1600, 860, ancho - 1600, 220}).bold());
}

arRep_Facturacion::arRep_Facturacion() : Report(QStringLiteral("arRep_Facturacion"))
{
    // The narrow side margins are needed for the table: the columns before the amounts take 7750
    // twips, and three amounts of 1250 bring it to 11500, just inside the 11520 limit of
    // `porSerie`.
    margenes(*this, 300, 720, 150, 720);
    porSerie(*this, une({kCabeza, {texto("NIT", "NIT", 1100)}, kPago,
                         {monto("V/BRUTA", "VBRUTA", 1250), monto("IMPUESTO", "IMPUESTO", 1250), monto("V/NETA", "VNETA", 1250)}}));
    // The handlers are there, as in the other detailed layouts, but no tool reaches them.
    installExcelTool(*this, herramienta(false, true, {QStringLiteral("PageHeader"), QStringLiteral("ghSerie"), QStringLiteral("gfSerie")}));
}

// Splits each invoice into cash and credit amounts in place of value and tax, and puts the date
// before the number. The columns take 10900 of the 11370 twips left on letter paper.
arRep_FacturacionYK::arRep_FacturacionYK() : Report(QStringLiteral("arRep_FacturacionYK"))
{
    margenes(*this, 720, 720, 150, 720);
    porSerie(*this, {fecha("FECHA", "FECHA", 1050), texto("NUMERO", "NUMERO", 800), texto("CLIENTE", "CLIENTE", 3200),
                     texto("NIT", "NIT", 1200), texto("I/A", "ESTADO", 450), monto("CONTADO", "CONTADO", 1400),
                     monto("CREDITO", "CREDITO", 1400), monto("TOTAL", "TOTAL", 1400)});
    installExcelTool(*this, herramienta(false, true, {QStringLiteral("PageHeader"), QStringLiteral("ghSerie"), QStringLiteral("gfSerie")}));
}

arRep_FacturacionSV::arRep_FacturacionSV() : Report(QStringLiteral("arRep_FacturacionSV"))
{
    margenes(*this, 360, 720, 150, 720);
    // Without the NIT column there is room for the perception amount: 6650 + 1000 + 3750 = 11400
    // twips.
    porSerie(*this, une({kCabeza, kPago,
                         {monto("PERCEP.", "PERCEPCION", 1000), monto("V/BRUTA", "VBRUTA", 1250), monto("IMPUESTO", "IMPUESTO", 1250),
                          monto("V/NETA", "VNETA", 1250)}}));
    installExcelTool(*this, herramienta(true, true));
}

// Exempt and taxed sales stand in separate columns. No Excel tool is installed on this layout.
arRep_FacturacionHN::arRep_FacturacionHN() : Report(QStringLiteral("arRep_FacturacionHN"))
{
    margenes(*this, 360, 720, 150, 720);
    // The leading columns are written out because the customer is 2600 wide here, not the 2800 of
    // `kCabeza`.
    porSerie(*this, une({{texto("NUMERO", "NUMERO", 800), fecha("FECHA", "FECHA", 1050), texto("CLIENTE", "CLIENTE", 2600)}, kPago,
                         {monto("V/EXENTA", "EXENTA", 1150), monto("V/GRAVADA", "GRAVADA", 1150), monto("ISV", "ISV", 1150),
                          monto("V/BRUTA", "BRUTA", 1150)}}));
}

namespace {
// A daily row covers a range of invoices, from its first number to its last.
const std::vector<Columna> kDia{fecha("FECHA", "FECHA", 1500), texto("C. INICIAL", "INICIAL", 1300), texto("C. FINAL", "FINAL", 1300)};
// Limits rules and shading of the daily layouts to seven and a half inches.
constexpr double kAnchoDia = 10800;
}

arRep_Facturacion4::arRep_Facturacion4() : Report(QStringLiteral("arRep_Facturacion4"))
{
    // With no right margin, letter paper leaves 11520 twips, so the limit of 10800 decides the
    // width and `sombreado` can take it directly.
    margenes(*this, 720, 720, 0, 720);
    porSerie(*this, une({kDia, {monto("V/BRUTA", "VBRUTA", 1800), monto("IMPUESTO", "IMPUESTO", 1800), monto("V/NETA", "VNETA", 1800)}}), kAnchoDia);
    sombreado(*this, kAnchoDia);
    installExcelTool(*this, herramienta(true, false));
}

arRep_Facturacion4YK::arRep_Facturacion4YK() : Report(QStringLiteral("arRep_Facturacion4YK"))
{
    margenes(*this, 720, 720, 0, 720);
    porSerie(*this, une({kDia, {monto("CONTADO", "CONTADO", 1800), monto("CREDITO", "CREDITO", 1800), monto("TOTAL", "TOTAL", 1800)}}), kAnchoDia);
    // Comes after `porSerie`, because the shape takes its height from the finished detail section.
    sombreado(*this, kAnchoDia);
    installExcelTool(*this, herramienta(true, false));
}

arRep_Facturacion4SV::arRep_Facturacion4SV() : Report(QStringLiteral("arRep_Facturacion4SV"))
{
    margenes(*this, 670, 720, 670, 720);
    porSerie(*this, une({kDia, {monto("PERCEPCION", "PERCEPCION", 1400), monto("V/BRUTA", "VBRUTA", 1400),
                                monto("IMPUESTO", "IMPUESTO", 1400), monto("V/NETA", "VNETA", 1400)}}), kAnchoDia);
    // Repeats the minimum that `porSerie` applies, so the shading is as wide as the rules even if
    // the margins leave less than 10800.
    sombreado(*this, std::min(page.printWidth(), kAnchoDia));
}

arRep_Facturacion4HN::arRep_Facturacion4HN() : Report(QStringLiteral("arRep_Facturacion4HN"))
{
    margenes(*this, 670, 720, 670, 720);
    porSerie(*this, une({kDia, {monto("V/EXENTA", "EXENTA", 1400), monto("V/GRAVADA", "GRAVADA", 1400), monto("ISV", "ISV", 1400),
                                monto("V/BRUTA", "BRUTA", 1400)}}), kAnchoDia);
    // The same width rule as `porSerie`: 12240 minus two margins of 670 leaves 10900 on letter
    // paper, cut to 10800.
    sombreado(*this, std::min(page.printWidth(), kAnchoDia));
}

// A ranking of customers under each seller, with a running total and a row number that restart per
// seller. The detail is placed by hand because it mixes bound fields, a running sum and an unbound
// counter, so its offsets have to follow the widths in `cols`.
arRep_Facturacion5::arRep_Facturacion5() : Report(QStringLiteral("arRep_Facturacion5"))
{
    margenes(*this, 360, 720, 360, 720);
    const double ancho = page.printWidth();
    Section& ph = pageHeader();
    ph.height = 1250;
    BloqueTitulo(ph, ancho);

    // `ACUMULADO` is excluded from the totals; its last value within a seller already equals that
    // seller's sum of `Valor`.
    const std::vector<Columna> cols{texto("", "Corre", 500), texto("CLIENTE", "IdCliente", 1000), texto("", "Nombre", 3200),
                                    monto("V/BRUTA", "Valor", 1300), monto("ACUMULADO", "ACUMULADO", 1400, false),
                                    monto("IMPUESTO", "Iva", 1200), monto("V/NETA", "Total", 1300)};
    Section& gh = addGroup(QStringLiteral("ghVendedor"), QStringLiteral("gfVendedor"), QStringLiteral("IdVendedor"));
    gh.height = 620;
    gh.add(field("tIdVendedor", {0, 60, 800, 220}, "IdVendedor").bold());
    gh.add(field("tVendedor", {820, 60, 5000, 220}, "Vendedor").bold());
    tituloColumnas(gh, cols, 340);

    Section& d = detail();
    d.height = 240;
    // Added first so that it lies behind the text, and hidden until the format handler finds a
    // marked row.
    d.add(box("Fondo", {0, 0, ancho, 240}, kPlata).hidden());
    d.add(label("Corre", {0, 10, 450, 220}).right());
    double x = 500;
    d.add(field("IdCliente", {x, 10, 1000, 220}, "IdCliente"));
    // `x` moves on by the width of the previous column inside each call: 500, 1500, 4700, 6000,
    // 7400, 8600. Inserting a column means adjusting the step of the one after it.
    d.add(field("Nombre", {x += 1000, 10, 3200, 220}, "Nombre"));
    d.add(field("Valor", {x += 3200, 10, 1300, 220}, "Valor", kDinero).right());
    d.add(summary("ACUMULADO", {x += 1300, 10, 1400, 220}, Summary::RunningSum, "Valor", kDinero).overGroup(QStringLiteral("ghVendedor")).right());
    d.add(field("Iva", {x += 1400, 10, 1200, 220}, "Iva", kDinero).right());
    d.add(field("Total", {x += 1200, 10, 1300, 220}, "Total", kDinero).right());
    // Never printed; it brings the `MARCAR` column into the layout so that the handler can read it
    // as a caption.
    d.add(field("marcar", {0, 0, 100, 100}, "MARCAR").hidden());

    // The row number restarts with every seller: the counter is cleared at the run's start and at each
    // seller's footer.
    auto corre = std::make_shared<int>(0);
    onReportStart([corre](Report&) { *corre = 0; });
    // The shared pointer keeps the counter alive after the constructor returns, and the three
    // handlers work on the same number. Counting up before use makes the first row 1.
    d.onFormat([corre](Report& r) {
        r.control(QStringLiteral("Corre")).caption = QString::number(++*corre);
        r.control(QStringLiteral("Fondo")).visible = r.control(QStringLiteral("marcar")).caption == QStringLiteral("1");
    });

    Section& gf = groupFooter(0);
    gf.height = 400;
    gf.add(line("linVendedor", {0, 30}, {ancho, 30}, 10));
    // The blank columns are just spacers: 4700 is number, code and name together (500 + 1000 +
    // 3200), and 1400 skips the running total, which puts `Iva` at 7400 as in the detail.
    totales(gf, {texto("", "", 4700), monto("", "Valor", 1300), monto("", "", 1400, false), monto("", "Iva", 1200), monto("", "Total", 1300)},
            QStringLiteral("g"), 80, false);
    gf.onFormat([corre](Report&) { *corre = 0; });

    PiePagina(*this, ancho);
    Section& rf = reportFooter();
    rf.height = 420;
    rf.add(line("linGranTotal", {0, 30}, {ancho, 30}, 20));
    rf.add(label("lGranTotal", {0, 80, 1500, 220}, "GRAN TOTAL").bold());
    totales(rf, {texto("", "", 4700), monto("", "Valor", 1300), monto("", "", 1400, false), monto("", "Iva", 1200), monto("", "Total", 1300)},
            QStringLiteral("s"), 80, true);
}

arRep_Facturacion8::arRep_Facturacion8() : Report(QStringLiteral("arRep_Facturacion8"))
{
    margenes(*this, 360, 720, 360, 720);
    const double ancho = page.printWidth();
    // The response text takes whatever the four fixed columns (6200 twips) leave, for example 5320
    // of the 11520 on letter paper.
    const std::vector<Columna> cols{texto("SERIE", "SERIE", 900), texto("NUMERO", "NUMERO", 1000),
                                    texto("SERIE ELECTRONICA", "IDSERIESAT", 2000), texto("NUMERO ELECTRONICO", "IDSAT", 2300),
                                    texto("RESPUESTA", "DESCRIPCION", ancho - 6200)};
    Section& ph = pageHeader();
    ph.height = 1550;
    BloqueTitulo(ph, ancho);
    tituloColumnas(ph, cols, 1250);
    detalle(detail(), cols);
    detail().height = 240;
    // White at the start of the run, flipped before each line: the first line is silver.
    onReportStart([](Report& r) { r.detail().backColor = kBlanco; });
    // The section's own background is switched here, so no extra shape is needed behind the
    // fields.
    detail().onBeforePrint([](Report& r) {
        Section& s = r.detail();
        s.backColor = s.backColor == kBlanco ? kPlata : kBlanco;
    });
    PiePagina(*this, ancho);
}

// Lists invoices with their request and the warehouse and accounting authorizations, grouped by
// seller. It needs landscape: the number column and the twelve fields end at 15100 of the 15120
// twips that letter paper leaves.
arRep_Facturacion10::arRep_Facturacion10() : Report(QStringLiteral("arRep_Facturacion10"))
{
    margenes(*this, 360, 360, 360, 360, true);
    const double ancho = page.printWidth();
    Section& rh = reportHeader();
    rh.height = 1250;
    BloqueTitulo(rh, ancho);

    Section& gh = addGroup(QStringLiteral("ghVendedor"), QStringLiteral("gfVendedor"), QStringLiteral("Vendedor"));
    gh.height = 320;
    gh.add(field("tVendedorGrupo", {0, 60, 6000, 220}, "Vendedor").bold());
    groupFooter(0).height = 120;

    Section& d = detail();
    d.height = 240;
    d.add(label("lCuenta", {0, 10, 400, 220}).right());
    // Headings are blank because this list is used just for placing and formatting the detail
    // fields.
    const std::vector<Columna> cols{texto("", "Factura", 900), fecha("", "Fecha", 1000), texto("", "TNombre", 2700),
                                    texto("", "Vendedor", 1700), texto("", "Motivo", 1700), texto("", "Observaciones", 1400),
                                    texto("", "Usuario_Solicita", 800), fecha("", "Fecha_Solicita", 950),
                                    texto("", "Autoriza_Bodega", 800), fecha("", "Fecha_Bodega", 950),
                                    texto("", "Autoriza_Conta", 800), fecha("", "Fecha_Conta", 950)};
    double x = 450;
    for (const auto& c : cols) {
        // Detail controls bear the plain column name, without a prefix. The group's field is
        // called `tVendedorGrupo`, so it does not clash with the `Vendedor` column here.
        d.add(field(QLatin1String(c.campo), {x, 10, c.ancho, 220}, QLatin1String(c.campo), c.fecha ? kFecha : QString()));
        x += c.ancho;
    }
    auto cuenta = std::make_shared<int>(1);
    // The count goes back to 1 when a seller's header is formatted, before that seller's lines are
    // numbered.
    gh.onFormat([cuenta](Report&) { *cuenta = 1; });
    // Each line flips the section between white and light grey; the first line is white.
    onReportStart([](Report& r) { r.detail().backColor = kGrisClaro; });
    d.onBeforePrint([cuenta](Report& r) {
        Section& s = r.detail();
        s.backColor = s.backColor == kGrisClaro ? kBlanco : kGrisClaro;
        // The number is written first and raised afterwards, so the counter holds the next line's
        // number between calls.
        r.control(QStringLiteral("lCuenta")).caption = QString::number((*cuenta)++);
    });
    PiePagina(*this, ancho);
    // The tool exports like the other layouts.
    installExcelTool(*this, herramienta(true, false));
}

// Maps a layout name to its instance by exact, case-sensitive comparison. An unknown name gives
// nullptr, so the caller has to test the result. A new layout of this family can be reached by
// name once it has a line here.
std::shared_ptr<Report> DisenoFacturacion(const QString& n)
{
    if (n == QLatin1String("arRep_Facturacion")) return Instance<arRep_Facturacion>();
    if (n == QLatin1String("arRep_FacturacionYK")) return Instance<arRep_FacturacionYK>();
    if (n == QLatin1String("arRep_FacturacionSV")) return Instance<arRep_FacturacionSV>();
    if (n == QLatin1String("arRep_FacturacionHN")) return Instance<arRep_FacturacionHN>();
    if (n == QLatin1String("arRep_Facturacion4")) return Instance<arRep_Facturacion4>();
    if (n == QLatin1String("arRep_Facturacion4YK")) return Instance<arRep_Facturacion4YK>();
    if (n == QLatin1String("arRep_Facturacion4SV")) return Instance<arRep_Facturacion4SV>();
    if (n == QLatin1String("arRep_Facturacion4HN")) return Instance<arRep_Facturacion4HN>();
    if (n == QLatin1String("arRep_Facturacion5")) return Instance<arRep_Facturacion5>();
    if (n == QLatin1String("arRep_Facturacion8")) return Instance<arRep_Facturacion8>();
    if (n == QLatin1String("arRep_Facturacion10")) return Instance<arRep_Facturacion10>();
    return nullptr;
}

}  // namespace layouts

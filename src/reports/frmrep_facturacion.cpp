/*
 * Collects the filter of the invoicing report and sends it to a printed design, a workbook or
 * another window, depending on the report type chosen. Both buttons work from a plan: PlanImprimir
 * or PlanExportar turns the type and the session's installation into an action, and the switch
 * here only carries it out. The filter is read afresh through criterios() for each run, so
 * statements and headings reflect what the fields hold at that moment. Printed designs are shared
 * instances, which llenarDiseno must set up completely before it runs them.
 */
#include "reports/frmrep_facturacion.h"

#include "base/globales.h"
#include "layouts/arrep_costoventa02.h"
#include "layouts/arrep_facturacion.h"
#include "layouts/comun.h"
#include "platform/xlsx.h"
#include "shell/conexion.h"
#include "shell/frmbusquedas.h"
#include "shell/validaciones.h"
#include "ui/controles.h"
#include "ui/messages.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace frmRep_FacturacionLogica;
using print::report::Report;

// The order is fixed: cargar writes into the seller fields that construir creates.
frmRep_Facturacion::frmRep_Facturacion(const shell::ArgumentosVentana&)
{
    setObjectName(QStringLiteral("frmRep_Facturacion"));
    setWindowTitle(QStringLiteral("Reporte de Facturacion"));
    setAttribute(Qt::WA_DeleteOnClose);
    construir();
    cargar();
}

// Some controls are kept as members and others are found again by object name, such as fInicial
// and fFinal in criterios(). Renaming one of those here makes the lookup return null there.
void frmRep_Facturacion::construir()
{
    const QDate hoy = QDate::currentDate();
    // The default range runs from the first of the current month to today: opened on 17 March, it
    // offers 1 March to 17 March.
    auto* fInicial = crearFecha(QStringLiteral("fInicial"), QDate(hoy.year(), hoy.month(), 1));
    auto* fFinal = crearFecha(QStringLiteral("fFinal"), hoy);
    vInicial_ = ui::control<QLineEdit>(this, "vInicial");
    vFinal_ = ui::control<QLineEdit>(this, "vFinal");
    vInicialN_ = ui::control<QLabel>(this, "vInicialN");
    vFinalN_ = ui::control<QLabel>(this, "vFinalN");
    for (auto* n : {vInicialN_, vFinalN_}) {
        n->setFrameShape(QFrame::StyledPanel);
        n->setMinimumWidth(260);
    }
    registrarCodigo(vInicial_, vInicialN_, ui::Busqueda{&frmBusquedas::Mostrar, 5}, &ValidacionesDB::ValidarVendedor);
    registrarCodigo(vFinal_, vFinalN_, ui::Busqueda{&frmBusquedas::Mostrar, 6}, &ValidacionesDB::ValidarVendedor);
    auto* cbMoneda = crearMonedas();
    auto* cbTipo = crearTipos(Tipos());
    auto* cmdSeries = crearSeries();
    auto* cImprimir = ui::control<QPushButton>(this, "cImprimir", QStringLiteral("Imprimir"));
    auto* cExcel = ui::control<QPushButton>(this, "cExcel", QStringLiteral("Excel"));
    auto* cSalida = ui::control<QPushButton>(this, "cSalida", QStringLiteral("Salida"));
    for (auto* b : {cImprimir, cExcel, cSalida, cmdSeries}) b->setAutoDefault(false);
    // The grid and the progress controls must exist before the layouts below, which fetch them
    // through grilla() and by the names pbExp and lblExport.
    crearGrilla();
    crearAvance();
    auto* lAvance = new QLabel(QStringLiteral("Avance Export."), this);

    auto* g = new QGridLayout;
    int f = 0;
    // The row counter is captured by reference, so each call places its widgets and moves on to
    // the next row. The third column is filled only when a second widget is given.
    const auto fila = [&](const QString& texto, QWidget* a, QWidget* b = nullptr) {
        g->addWidget(new QLabel(texto, this), f, 0);
        g->addWidget(a, f, 1);
        if (b) g->addWidget(b, f, 2);
        ++f;
    };
    fila(QStringLiteral("FECHA INICIAL:"), fInicial);
    fila(QStringLiteral("FECHA FINAL:"), fFinal);
    fila(QStringLiteral("VENDEDOR INI.:"), vInicial_, vInicialN_);
    fila(QStringLiteral("VENDEDOR FIN.:"), vFinal_, vFinalN_);
    fila(QStringLiteral("MONEDA:"), cbMoneda);
    // The type list spans two columns, which the helper cannot do, so this row is placed and
    // counted by hand.
    g->addWidget(new QLabel(QStringLiteral("TIPO DE REPORTE:"), this), f, 0);
    g->addWidget(cbTipo, f, 1, 1, 2);
    ++f;
    g->addWidget(cmdSeries, f, 1);
    fInicial->setMaximumWidth(110);
    fFinal->setMaximumWidth(110);
    vInicial_->setMaximumWidth(110);
    vFinal_->setMaximumWidth(110);

    auto* avance = new QHBoxLayout;
    avance->addWidget(lAvance);
    avance->addWidget(findChild<QProgressBar*>(QStringLiteral("pbExp")), 1);
    avance->addWidget(findChild<QLabel*>(QStringLiteral("lblExport")));

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cImprimir);
    botones->addWidget(cExcel);
    botones->addWidget(cSalida);

    auto* v = new QVBoxLayout(this);
    v->addLayout(g);
    v->addLayout(avance);
    v->addWidget(grilla());
    v->addLayout(botones);

    connect(cImprimir, &QPushButton::clicked, this, &frmRep_Facturacion::Imprimir);
    connect(cExcel, &QPushButton::clicked, this, &frmRep_Facturacion::Excel);
    connect(cSalida, &QPushButton::clicked, this, &QWidget::close);
    moverFocoConTeclas();
}

// Proposes the seller range that the database answers as MINIMO and MAXIMO. If the read fails or
// has no row, both fields stay empty and the window still opens.
void frmRep_Facturacion::cargar()
{
    db::RecordSet rs;
    if (Funciones::Consultar(db::Statement::procedure(QStringLiteral("xopGetReportLimits"), QStringLiteral("OPCION"), QStringLiteral("C")), rs)
        && !rs.eof()) {
        vInicial_->setText(rs.field(QStringLiteral("MINIMO")).toString());
        vFinal_->setText(rs.field(QStringLiteral("MAXIMO")).toString());
        // The proposed codes go through the same check as typed ones, together with their name
        // labels. An empty limit is skipped.
        if (!vInicial_->text().isEmpty()) ValidacionesDB::ValidarVendedor(vInicial_, vInicialN_);
        if (!vFinal_->text().isEmpty()) ValidacionesDB::ValidarVendedor(vFinal_, vFinalN_);
    }
}

// Gathers the filter in one plain struct, so that the planning and statement functions need no
// access to the window. The dates stay as typed here; they are checked and converted later.
Criterios frmRep_Facturacion::criterios() const
{
    Criterios c;
    c.fechaInicial = findChild<QLineEdit*>(QStringLiteral("fInicial"))->text();
    c.fechaFinal = findChild<QLineEdit*>(QStringLiteral("fFinal"))->text();
    c.textoTipo = textoTipo();
    c.textoMoneda = textoMoneda();
    c.vInicial = vInicial_->text();
    c.vFinal = vFinal_->text();
    c.vInicialN = vInicialN_->text();
    c.series = series();
    c.instalacion = Sesion::gIdInstalacion;
    c.pais = Sesion::gIdAgencia;
    return c;
}

void frmRep_Facturacion::Imprimir()
{
    const Criterios c = criterios();
    // The check answers with a message and the name of the control at fault, which is then looked
    // up to receive the focus. Nothing is planned or run until the dates pass.
    if (const auto r = RevisarFechas(c)) {
        Funciones::MostrarError(r->mensaje);
        if (auto* w = findChild<QWidget*>(r->control)) w->setFocus();
        return;
    }
    const Plan plan = PlanImprimir(tipo(), c.instalacion, c.pais);
    switch (plan.accion) {
    case Accion::Nada: return;
    case Accion::DescuentosResumido: ExportarDescuentosResumido(); return;
    case Accion::DescuentosDetallado: ExportarDescuentosDetallado(); return;
    case Accion::DteXls: ExportarDteXls(); return;
    // This report has its own window, created by its registered name. It receives this window as
    // origin and the plan's tag, and is opened as a child only if it could be created.
    case Accion::Respaldo: {
        shell::ArgumentosVentana a;
        a.origen = this;
        a.tag = plan.tagRespaldo;
        if (QWidget* w = shell::CrearVentana(QStringLiteral("frmRep_FacturacionRespaldo"), a)) abrirHija(w);
        return;
    }
    case Accion::Diseno: llenarDiseno(plan, c); return;
    }
}

// Prepares a design and shows it: data source first, then the common parts and the heading, then
// what is particular to the design, and last the run. The changes to controls must come before
// run(), which produces the pages from them.
void frmRep_Facturacion::llenarDiseno(const Plan& plan, const Criterios& c)
{
    // The cost design has a class of its own and is fetched directly; other names go through
    // DisenoFacturacion. A null result ends the method without a preview.
    std::shared_ptr<Report> r = plan.diseno == QLatin1String("arRep_CostoVenta02")
                                    ? print::report::Instance<layouts::arRep_CostoVenta02>()
                                    : layouts::DisenoFacturacion(plan.diseno);
    if (!r) return;
    r->setSource(layouts::Fuente(Sentencia(plan.procedimiento, plan.selector, c, plan.conVendedores)));
    layouts::LlenarComunes(*r);
    // Both dates are dereferenced without a test, which relies on Imprimir having returned already
    // when RevisarFechas objected. A new caller must make the same check first.
    reports::llenarEncabezado(*r, reports::Encabezado{Subtitulo(tipo(), c), {}, *reports::fechaDeTexto(c.fechaInicial),
                                                      *reports::fechaDeTexto(c.fechaFinal)});
    if (plan.diseno == QLatin1String("arRep_CostoVenta02")) {
        r->control(QStringLiteral("lReporte")).caption = QStringLiteral("REPORTE DE FACTURACION");
        r->control(QStringLiteral("lTx")).caption = QStringLiteral("VENDEDOR");
        // The invoicing report never shows cost, profit or margin, whoever runs it.
        for (const char* n : {"lCosto", "lUtilidad", "lMargen", "tCosto", "tUtilidad", "tMargen", "fCosto", "fUtilidad", "fMargen"})
            r->control(QLatin1String(n)).visible = false;
    }
    // The single instance of arRep_Facturacion serves 01, 03, 05 and 06: every fill sets what 05 changes.
    if (plan.diseno == QLatin1String("arRep_Facturacion")) {
        // When recodificar is set, the date column carries a code instead: its title becomes
        // CODIGO and its date format is cleared, while the series, number, payment and days
        // columns are hidden. Each setting is written for both cases, because the values of the
        // previous fill would otherwise remain in the shared instance.
        const bool cod = plan.recodificar;
        for (const char* n : {"lSerie", "tSerie", "tSerieTotal", "lNUMERO", "tNUMERO", "lPAGO", "tPAGO", "lDIAS", "tDIAS"})
            r->control(QLatin1String(n)).visible = !cod;
        r->control(QStringLiteral("lTotalSerie")).caption = cod ? QStringLiteral("TOTAL") : QStringLiteral("TOTAL SERIE");
        r->control(QStringLiteral("lFECHA")).caption = cod ? QStringLiteral("CODIGO") : QStringLiteral("FECHA");
        r->control(QStringLiteral("tFECHA")).outputFormat = cod ? QString() : QStringLiteral("dd-mmm-yyyy");
    }
    // Stored before the run, so the member refers to this design even when run() fails and no
    // preview appears.
    ultimoDiseno_ = r;
    if (!r->run()) {
        // The statement's own message has been shown; no empty preview follows it.
        return;
    }
    r->show();
}

// Exports what the chosen type allows. Accion::Diseno means copying the grid to a workbook here,
// not printing, and actions without an export, such as Respaldo, end in the message of the default
// branch.
void frmRep_Facturacion::Excel()
{
    const PlanExcel p = PlanExportar(tipo(), Sesion::gIdInstalacion);
    switch (p.accion) {
    case Accion::Diseno: ExportarGrillaExcel(p.primeraColumna); return;
    case Accion::DescuentosResumido: ExportarDescuentosResumido(); return;
    case Accion::DescuentosDetallado: ExportarDescuentosDetallado(); return;
    case Accion::DteXls: ExportarDteXls(); return;
    default: Funciones::MostrarError(QStringLiteral("Not Implemented - Funcion no implementada")); return;
    }
}

bool frmRep_Facturacion::ExportarGrillaExcel(int primeraColumna)
{
    // The plan is made again because only the first column comes in as an argument; selector, text
    // columns and the treatment of the last column are taken from it. For a type whose plan is not
    // Diseno the method returns false before any query.
    const PlanExcel p = PlanExportar(tipo(), Sesion::gIdInstalacion);
    if (p.accion != Accion::Diseno) return false;
    const auto s = Sentencia(QStringLiteral("xopGetFacturas"), p.selector, criterios());
    return CopiarGrillaExcel(s, primeraColumna, p.sinUltima ? -2 : -1, p.columnasTexto);
}

namespace {

// Only a CREDITO of 1 counts as a credit sale; any other number is written as CONTADO.
QString tipoVenta(const db::RecordSet& rs)
{
    return rs.field(QStringLiteral("CREDITO")).toInt() == 1 ? QStringLiteral("CREDITO") : QStringLiteral("CONTADO");
}

}  // namespace

// One row per invoice, with the titles, the row writer and the formats handed to ExportarCeldas
// together. The three describe the same columns and have to be changed together.
bool frmRep_Facturacion::ExportarDescuentosResumido()
{
    reports::LibroCeldas l;
    l.titulos = {QStringLiteral("Serie"), QStringLiteral("Numero"), QStringLiteral("Fecha"), QStringLiteral("Nit"),
                 QStringLiteral("Cliente"), QStringLiteral("Tipo"), QStringLiteral("Total sin Descuento"),
                 QStringLiteral("Total Descuento"), QStringLiteral("Total con Descuento"), QStringLiteral("Porcentaje"),
                 QStringLiteral("Vendedor")};
    // The counter runs on through both loops, so cells land in the order of the titles: five
    // fields, the sale type worked out from CREDITO, then five more, which makes the eleven titles
    // above.
    l.fila = [](platform::Xlsx& x, int f, const db::RecordSet& rs) {
        int c = 0;
        for (const char* n : {"Serie", "Numero", "Fecha", "TNIT", "TNOMBRE"}) x.set(f, c++, rs.field(QLatin1String(n)).toVariant());
        x.setText(f, c++, tipoVenta(rs));
        for (const char* n : {"TotalSinDescuento", "TotalDescuento", "TotalConDescuento", "Porcentaje", "Vendedor"})
            x.set(f, c++, rs.field(QLatin1String(n)).toVariant());
    };
    // Formats go by column letter: C is the third title, Fecha, and G the seventh, Total sin
    // Descuento, where the amounts begin. Inserting a column means moving these letters.
    l.formatos = {{QStringLiteral("C:C"), QStringLiteral("[$-409]d/mmm/yy;@")}, {QStringLiteral("G:K"), QStringLiteral("#,##0.00_);(#,##0.00)")}};
    return ExportarCeldas(QStringLiteral("Descuentos Resumido por Factura"),
                          Sentencia(QStringLiteral("xopRepDescuentos"), QStringLiteral("02"), criterios()), l);
}

// The same export by article: seven article columns, Codigo to Precio Final, come between the sale
// type and the totals. It uses selector 01 of the same procedure, where the summary uses 02.
bool frmRep_Facturacion::ExportarDescuentosDetallado()
{
    reports::LibroCeldas l;
    l.titulos = {QStringLiteral("Serie"), QStringLiteral("Numero"), QStringLiteral("Fecha"), QStringLiteral("Nit"),
                 QStringLiteral("Cliente"), QStringLiteral("Tipo"), QStringLiteral("Codigo"), QStringLiteral("Articulo"),
                 QStringLiteral("Presentacion"), QStringLiteral("Cantidad"), QStringLiteral("PrecioLista"), QStringLiteral("Descuento"),
                 QStringLiteral("Precio Final"), QStringLiteral("Total sin Descuento"), QStringLiteral("Total Descuento"),
                 QStringLiteral("Total con Descuento"), QStringLiteral("Porcentaje"), QStringLiteral("Vendedor")};
    // Five fields, the sale type and twelve more fill the eighteen titles. A field added to one of
    // these loops needs its title in the same place.
    l.fila = [](platform::Xlsx& x, int f, const db::RecordSet& rs) {
        int c = 0;
        for (const char* n : {"Serie", "Numero", "Fecha", "TNIT", "TNOMBRE"}) x.set(f, c++, rs.field(QLatin1String(n)).toVariant());
        x.setText(f, c++, tipoVenta(rs));
        for (const char* n : {"Codigo", "Articulo", "Presentacion", "Cantidad", "PrecioLista", "Descuento", "PrecioFinal",
                              "TotalSinDescuento", "TotalDescuento", "TotalConDescuento", "Porcentaje", "Vendedor"})
            x.set(f, c++, rs.field(QLatin1String(n)).toVariant());
    };
    // The number format starts at J, the tenth title, Cantidad, since the article columns push the
    // figures further right than in the summary.
    l.formatos = {{QStringLiteral("C:C"), QStringLiteral("[$-409]d/mmm/yy;@")}, {QStringLiteral("J:R"), QStringLiteral("#,##0.00_);(#,##0.00)")}};
    return ExportarCeldas(QStringLiteral("Descuentos Detallado por Articulo "),
                          Sentencia(QStringLiteral("xopRepDescuentos"), QStringLiteral("01"), criterios()), l);
}

bool frmRep_Facturacion::ExportarDteXls()
{
    // Formats are keyed by column number: 6 shows a date with its time, and the loop, which
    // includes both ends, gives the five columns 14 to 18 two decimals. A change in the columns of
    // selector 53 would shift these positions.
    QHash<int, QString> formatos{{6, QStringLiteral("DD-MMM-YYYY HH:MM:SS")}};
    for (int c = 14; c <= 18; ++c) formatos.insert(c, QStringLiteral("##,##0.00"));
    return GuardarGrilla(QStringLiteral("Reporte de Facturacion"), Sentencia(QStringLiteral("xopGetFacturas"), QStringLiteral("53"), criterios()),
                         formatos);
}

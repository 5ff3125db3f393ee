/*
 * Builds invoice rows and a grouped report layout for tests, and counts how the report reads its
 * source. The rows come from plain arithmetic on the row index, so the same count gives the same
 * rows. The report holds a factory that makes a fresh FuenteContada for an opening, while all
 * openings add to the one Lecturas the caller passed. Rows have to arrive sorted by region and
 * then by seller, the order in which the groups are nested.
 */
#include "muestra.h"

#include "print/report/builders.h"

#include <QDate>

using namespace print::report;

namespace muestra {

namespace {

// The constructor counts the opening and next() counts the row, so repeated passes over the data
// show up in Lecturas. A null pointer turns the counting off; any other must outlive the source.
class FuenteContada : public DataSource {
public:
    FuenteContada(QVector<QVariantList> datos, Lecturas* l) : datos_(std::move(datos)), l_(l)
    {
        if (l_) ++l_->aperturas;
    }
    QStringList columns() const override { return columnas(); }
    bool next(QVariantList& row) override
    {
        // The closing call leaves row and the counters untouched, so filas is the number of rows
        // delivered.
        if (at_ >= datos_.size()) return false;
        row = datos_[at_++];
        if (l_) ++l_->filas;
        return true;
    }

private:
    QVector<QVariantList> datos_;
    Lecturas* l_;
    int at_ = 0;
};

const QColor kGris(0xE0, 0xE0, 0xE0);

// The sample's faces: every text in one, titles and totals in bold.
QFont letra(int puntos = 7, bool negrita = false)
{
    return QFont(QStringLiteral("DejaVu Sans"), puntos, negrita ? QFont::Bold : QFont::Normal);
}

}  // namespace

// The order is that of the values filas() appends, and the report's fields use these names, so the
// three have to change together.
QStringList columnas()
{
    return {QStringLiteral("REGION"), QStringLiteral("VENDEDOR"), QStringLiteral("NUMERO"), QStringLiteral("FECHA"),
            QStringLiteral("CLIENTE"), QStringLiteral("VALOR")};
}

QVector<QVariantList> filas(int cuantas)
{
    QVector<QVariantList> out;
    out.reserve(cuantas);
    const QDate inicio(2024, 3, 1);
    for (int i = 0; i < cuantas; ++i) {
        // Regions of 700 rows, sellers of 90 rows inside them, in the statement's order.
        const int region = i / 700;
        // 700 is not a multiple of 90: a full region has sellers V001 to V008, the last with 70
        // rows (630 to 699). The codes start again at V001 in the next region.
        const int vendedor = (i % 700) / 90;
        const qint64 centavos = 1000 + (i * 7919) % 250000;
        // Row i = 750 gives R02, V001, number 751, 23 March 2024, Cliente 116 and 1902.50: 750 *
        // 7919 leaves 189250 after the modulo, plus the base of 1000 cents.
        out.append({QStringLiteral("R%1").arg(region + 1, 2, 10, QLatin1Char('0')), QStringLiteral("V%1").arg(vendedor + 1, 3, 10, QLatin1Char('0')),
                    i + 1, inicio.addDays(i % 28), QStringLiteral("Cliente %1").arg(i % 317), double(centavos) / 100.0});
    }
    return out;
}

std::shared_ptr<Report> reporte(const QVector<QVariantList>& datos, Lecturas* lecturas)
{
    auto r = std::make_shared<Report>(QStringLiteral("arMuestra"));
    r->page.left = r->page.right = r->page.top = r->page.bottom = 720;
    // The lambda keeps its own copy of the rows but just the address of lecturas, so the counters
    // have to live as long as the report can be run.
    r->setSource([datos, lecturas] { return std::make_unique<FuenteContada>(datos, lecturas); });
    const QString importe = QStringLiteral("#,##0.00");
    const QFont normal = letra(), negrita = letra(7, true);

    Section& rh = r->reportHeader();
    rh.height = 900;
    rh.add(label("NomCorp", {0, 0, 10800, 300}, "Distribuidora de Prueba, S.A.").withFont(letra(12, true)));
    rh.add(label("lReporte", {0, 330, 10800, 250}, "REPORTE DE FACTURACION").withFont(negrita));
    rh.add(label("lRangos", {0, 600, 10800, 220}, "DE:  01-Mar-2024  A:  31-Mar-2024").withFont(normal));

    Section& ph = r->pageHeader();
    ph.height = 300;
    ph.add(label("tNumero", {0, 40, 1000, 220}, "NUMERO").withFont(negrita));
    ph.add(label("tFecha", {1100, 40, 1300, 220}, "FECHA").withFont(negrita));
    ph.add(label("tCliente", {2500, 40, 4000, 220}, "CLIENTE").withFont(negrita));
    ph.add(label("tValor", {9400, 40, 1300, 220}, "VALOR").withFont(negrita).right());
    ph.add(line("Line1", {0, 290}, {10800, 290}));

    Section& ghR = r->addGroup(QStringLiteral("ghRegion"), QStringLiteral("gfRegion"), QStringLiteral("REGION"));
    ghR.height = 300;
    ghR.add(label("lRegion", {0, 50, 900, 220}, "REGION:").withFont(negrita));
    ghR.add(field("fRegion", {900, 50, 1500, 220}, "REGION").withFont(negrita));
    Section& ghV = r->addGroup(QStringLiteral("ghVendedor"), QStringLiteral("gfVendedor"), QStringLiteral("VENDEDOR"));
    ghV.height = 260;
    ghV.add(label("lVendedor", {300, 30, 1100, 220}, "VENDEDOR:").withFont(normal));
    ghV.add(field("fVendedor", {1400, 30, 1500, 220}, "VENDEDOR").withFont(normal));

    Section& d = r->detail();
    d.height = 230;
    d.add(box("shBack", {0, 0, 10800, 230}, kGris));
    d.add(field("fNumero", {0, 5, 1000, 220}, "NUMERO").withFont(normal));
    d.add(field("fFecha", {1100, 5, 1300, 220}, "FECHA", "dd-mmm-yyyy").withFont(normal));
    d.add(field("fCliente", {2500, 5, 4000, 220}, "CLIENTE").withFont(normal));
    d.add(field("fValor", {9400, 5, 1300, 220}, "VALOR", importe).withFont(normal).right());
    // The shape is grey at the start of each run and flips before each row, so the first row is white.
    r->onReportStart([](Report& rep) { rep.control(QStringLiteral("shBack")).backColor = kGris; });
    // Three rows print white, grey, white and leave the control white; without the reset at report
    // start, a second run would then open in grey.
    d.onBeforePrint([](Report& rep) {
        Control& s = rep.control(QStringLiteral("shBack"));
        s.backColor = s.backColor == QColor(Qt::white) ? kGris : QColor(Qt::white);
    });

    // The index follows the order of the addGroup() calls: 1 is the inner VENDEDOR group, 0 the
    // outer REGION group.
    Section& gfV = r->groupFooter(1);
    gfV.height = 300;
    gfV.add(label("lTotalVendedor", {5000, 40, 2000, 220}, "TOTAL VENDEDOR").withFont(negrita));
    gfV.add(field("gfVendedorCodigo", {7000, 40, 1000, 220}, "VENDEDOR").withFont(negrita));
    gfV.add(sum("sVendedor", {9400, 40, 1300, 200}, "VALOR", importe).withFont(negrita).right());
    Section& gfR = r->groupFooter(0);
    gfR.height = 360;
    gfR.add(label("lTotalRegion", {5000, 60, 2000, 220}, "TOTAL REGION").withFont(negrita));
    gfR.add(field("gfRegionCodigo", {7000, 60, 1000, 220}, "REGION").withFont(negrita));
    gfR.add(sum("sRegion", {9400, 60, 1300, 200}, "VALOR", importe).withFont(negrita).right());

    Section& pf = r->pageFooter();
    pf.height = 300;
    pf.add(label("lUsuario", {0, 60, 2000, 220}, "sys").withFont(normal));
    pf.add(label("lPagina", {8000, 60, 700, 220}, "PAGINA:").withFont(normal));
    pf.add(pageNumber("fPagina", {8700, 60, 600, 220}).withFont(normal));
    pf.add(label("lDe", {9300, 60, 400, 220}, "DE:").withFont(normal));
    pf.add(pageCount("fPaginas", {9700, 60, 600, 220}).withFont(normal));

    Section& rf = r->reportFooter();
    rf.height = 400;
    rf.add(label("lGranTotal", {5000, 100, 2000, 220}, "GRAN TOTAL").withFont(negrita));
    // Same column and format as the group sums; overReport() is what sets this one apart as the
    // total of the whole report.
    rf.add(sum("sTotal", {9400, 100, 1300, 200}, "VALOR", importe).withFont(negrita).right().overReport());
    return r;
}

}  // namespace muestra

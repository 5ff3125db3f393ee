// A 1,000-page band report written to PDF in one run: layout (one read of the rows) plus painting.
// Reports pages per second and the size of the file.
#include "print/report/output.h"
#include "print/report/report.h"

#include <QDate>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace print::report;

namespace {

Control text(const QString& name, ControlKind kind, double x, double w, const QString& captionOrField, const QString& fmt = {},
             int align = Qt::AlignLeft)
{
    Control c;
    c.name = name;
    c.kind = kind;
    c.rect = QRectF(x, 5, w, 220);
    (kind == ControlKind::Label ? c.caption : c.dataField) = captionOrField;
    c.outputFormat = fmt;
    c.alignment = align | Qt::AlignVCenter;
    c.font = QFont(QStringLiteral("DejaVu Sans"), 7);
    return c;
}

std::shared_ptr<Report> layout(int rows)
{
    QVector<QVariantList> data;
    data.reserve(rows);
    const QDate start(2024, 1, 1);
    for (int i = 0; i < rows; ++i)
        data.append({QStringLiteral("S%1").arg(i / 2000), i + 1, start.addDays(i % 365), QStringLiteral("Cliente %1").arg(i % 977),
                     QStringLiteral("CF"), double(1000 + (i * 7919) % 250000) / 100.0});
    auto r = std::make_shared<Report>(QStringLiteral("arBench"));
    r->page.left = r->page.right = r->page.top = r->page.bottom = 720;
    r->setRows({QStringLiteral("SERIE"), QStringLiteral("NUMERO"), QStringLiteral("FECHA"), QStringLiteral("CLIENTE"), QStringLiteral("NIT"),
                QStringLiteral("VNETA")},
               data);
    r->reportHeader().height = 600;
    r->reportHeader().add(text(QStringLiteral("lReporte"), ControlKind::Label, 0, 6000, QStringLiteral("REPORTE DE FACTURACION")));
    Section& gh = r->addGroup(QStringLiteral("ghSerie"), QStringLiteral("gfSerie"), QStringLiteral("SERIE"));
    gh.height = 250;
    gh.add(text(QStringLiteral("lSerie"), ControlKind::Label, 0, 800, QStringLiteral("SERIE:")));
    gh.add(text(QStringLiteral("fSerie"), ControlKind::Field, 800, 1000, QStringLiteral("SERIE")));
    Section& d = r->detail();
    d.height = 230;
    Control back;
    back.name = QStringLiteral("shBack");
    back.kind = ControlKind::Rect;
    back.rect = QRectF(0, 0, 10800, 230);
    back.lineColor = Qt::transparent;
    back.backColor = QColor(0xE0, 0xE0, 0xE0);
    d.add(back);
    d.add(text(QStringLiteral("fNumero"), ControlKind::Field, 0, 900, QStringLiteral("NUMERO")));
    d.add(text(QStringLiteral("fFecha"), ControlKind::Field, 1000, 1300, QStringLiteral("FECHA"), QStringLiteral("dd-mmm-yyyy")));
    d.add(text(QStringLiteral("fCliente"), ControlKind::Field, 2400, 4000, QStringLiteral("CLIENTE")));
    d.add(text(QStringLiteral("fNit"), ControlKind::Field, 6500, 1200, QStringLiteral("NIT")));
    d.add(text(QStringLiteral("fVneta"), ControlKind::Field, 9300, 1400, QStringLiteral("VNETA"), QStringLiteral("#,##0.00"), Qt::AlignRight));
    d.onBeforePrint([](Report& rep) {
        Control& s = rep.control(QStringLiteral("shBack"));
        s.backColor = s.backColor == QColor(Qt::white) ? QColor(0xE0, 0xE0, 0xE0) : QColor(Qt::white);
    });
    Section& gf = r->groupFooter(0);
    gf.height = 250;
    Control sum = text(QStringLiteral("sVneta"), ControlKind::Summary, 9300, 1400, QStringLiteral("VNETA"), QStringLiteral("#,##0.00"),
                       Qt::AlignRight);
    gf.add(sum);
    r->pageFooter().height = 250;
    r->pageFooter().add(text(QStringLiteral("lPagina"), ControlKind::Label, 8000, 700, QStringLiteral("PAGINA:")));
    Control n = text(QStringLiteral("fPagina"), ControlKind::Summary, 8700, 500, {});
    n.summary = Summary::PageNumber;
    r->pageFooter().add(n);
    r->pageFooter().add(text(QStringLiteral("lDe"), ControlKind::Label, 9300, 400, QStringLiteral("DE:")));
    n.name = QStringLiteral("fPaginas");
    n.summary = Summary::PageCount;
    n.rect.moveLeft(9700);
    r->pageFooter().add(n);
    return r;
}

void BM_ReportPdf1000Pages(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("reporte.pdf"));
    // About 61 rows a page with the group bands: 1,000 pages.
    auto r = layout(61'000);
    int pages = 0;
    for (auto _ : state) {
        r->run();
        pages = r->pageCount();
        if (!exportPdf(r->pages(), path)) state.SkipWithError("PDF not written");
    }
    state.counters["pages"] = pages;
    state.counters["pages_per_s"] = benchmark::Counter(double(pages) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["pdf_MB"] = double(QFileInfo(path).size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_ReportPdf1000Pages)->Unit(benchmark::kMillisecond)->Iterations(2);

// The two halves apart: laying out the pages, and painting laid-out pages into the PDF.
void BM_LayoutOnly(benchmark::State& state)
{
    auto r = layout(61'000);
    for (auto _ : state) r->run();
    state.counters["pages_per_s"] = benchmark::Counter(double(r->pageCount()) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LayoutOnly)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_PdfOnly(benchmark::State& state)
{
    QTemporaryDir dir;
    auto r = layout(61'000);
    r->run();
    for (auto _ : state) exportPdf(r->pages(), dir.filePath(QStringLiteral("reporte.pdf")));
    state.counters["pages_per_s"] = benchmark::Counter(double(r->pageCount()) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PdfOnly)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

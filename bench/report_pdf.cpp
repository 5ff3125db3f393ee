// A 1,000-page band report written to PDF in one run (one read of the rows, then painting), beside the
// same pages drawn by hand with QPainter on a QPdfWriter: the reference for what the engine adds.
// Every figure is wall-clock time, so a loaded machine shows in it. BM_EngineOverRaw runs the engine
// and the hand loops in turns and prints the medians and their ratio; run it on a quiet machine.
// MV_BENCH_PDF_DIR=<folder> keeps the PDFs written, to look at or to compare renders between builds.
// BM_FacturacionPdf writes the invoicing report's detailed layout (arRep_Facturacion) over 100,000
// invoices: the layout the report's type 01 prints, whose goal is 300 pages/s or more.
#include "layouts/arrep_facturacion.h"
#include "print/devicefont.h"
#include "print/format.h"
#include "print/report/builders.h"
#include "print/report/output.h"
#include "print/units.h"

#include "comun.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QHash>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTextLayout>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>

using namespace print::report;
using banco::mediana;

namespace {

// About 61 rows a page with the group bands: 1,000 pages.
constexpr int kRows = 61'000;

const QColor kGrey(0xE0, 0xE0, 0xE0);

QFont face()
{
    return QFont(QStringLiteral("DejaVu Sans"), 7);
}

QVector<QVariantList> rows(int count)
{
    QVector<QVariantList> data;
    data.reserve(count);
    const QDate start(2024, 1, 1);
    for (int i = 0; i < count; ++i)
        data.append({QStringLiteral("S%1").arg(i / 2000), i + 1, start.addDays(i % 365), QStringLiteral("Cliente %1").arg(i % 977),
                     QStringLiteral("CF"), double(1000 + (i * 7919) % 250000) / 100.0});
    return data;
}

// Invoices by series: a title, a band per series with its sum, shaded rows, "PAGINA: n DE: m".
std::shared_ptr<Report> layout(const QVector<QVariantList>& data)
{
    auto r = std::make_shared<Report>(QStringLiteral("arBench"));
    r->page.left = r->page.right = r->page.top = r->page.bottom = 720;
    r->setRows({"SERIE", "NUMERO", "FECHA", "CLIENTE", "NIT", "VNETA"}, data);
    const QFont f = face();

    r->reportHeader().height = 600;
    r->reportHeader().add(label("lReporte", {0, 5, 6000, 220}, "REPORTE DE FACTURACION").withFont(f));
    Section& gh = r->addGroup(QStringLiteral("ghSerie"), QStringLiteral("gfSerie"), QStringLiteral("SERIE"));
    gh.height = 250;
    gh.add(label("lSerie", {0, 5, 800, 220}, "SERIE:").withFont(f));
    gh.add(field("fSerie", {800, 5, 1000, 220}, "SERIE").withFont(f));

    Section& d = r->detail();
    d.height = 230;
    d.add(box("shBack", {0, 0, 10800, 230}, kGrey));
    d.add(field("fNumero", {0, 5, 900, 220}, "NUMERO").withFont(f));
    d.add(field("fFecha", {1000, 5, 1300, 220}, "FECHA", "dd-mmm-yyyy").withFont(f));
    d.add(field("fCliente", {2400, 5, 4000, 220}, "CLIENTE").withFont(f));
    d.add(field("fNit", {6500, 5, 1200, 220}, "NIT").withFont(f));
    d.add(field("fVneta", {9300, 5, 1400, 220}, "VNETA", "#,##0.00").withFont(f).right());
    d.onBeforePrint([](Report& rep) {
        Control& s = rep.control(QStringLiteral("shBack"));
        s.backColor = s.backColor == QColor(Qt::white) ? kGrey : QColor(Qt::white);
    });

    Section& gf = r->groupFooter(0);
    gf.height = 250;
    gf.add(sum("sVneta", {9300, 5, 1400, 220}, "VNETA", "#,##0.00").withFont(f).right());

    Section& pf = r->pageFooter();
    pf.height = 250;
    pf.add(label("lPagina", {8000, 5, 700, 220}, "PAGINA:").withFont(f));
    pf.add(pageNumber("fPagina", {8700, 5, 500, 220}).withFont(f));
    pf.add(label("lDe", {9300, 5, 400, 220}, "DE:").withFont(f));
    pf.add(pageCount("fPaginas", {9700, 5, 500, 220}).withFont(f));
    return r;
}

// The same pages by hand. First the bands are placed (the count is on every page), then painted.
// `runs` chooses how the texts are drawn: each in its box with QPainter::drawText, or shaped once per
// distinct text and a band's texts drawn as one glyph run (the fastest hand loop found).
class RawWriter {
public:
    RawWriter(const QVector<QVariantList>& data, bool runs) : data_(data), runs_(runs) {}
    int pageCount() const { return int(pages_.size()); }

    void write(const QString& path)
    {
        place();
        QPdfWriter writer(path);
        writer.setResolution(int(print::kTwipsPerInch));
        writer.setCreator(QStringLiteral("Moravel Ventas"));
        writer.setPageLayout(QPageLayout(QPageSize(QSizeF(12240, 15840) / print::kTwipsPerMm, QPageSize::Millimeter, QString(),
                                                   QPageSize::ExactMatch),
                                         QPageLayout::Portrait, QMarginsF()));
        QPainter p(&writer);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        font_ = QFont(print::resolveFont(face()), &writer);
        p.setFont(font_);
        p_ = &p;
        shaped_.clear();
        bool white = false;
        double total = 0;
        const int count = int(pages_.size());
        for (int page = 0; page < count; ++page) {
            if (page > 0) writer.newPage();
            for (const Band& b : pages_[size_t(page)]) {
                const QVariantList& r = data_[b.row];
                switch (b.kind) {
                case Band::Title:
                    text(0, b.y, 6000, QStringLiteral("REPORTE DE FACTURACION"));
                    break;
                case Band::SeriesHeader:
                    total = 0;
                    text(0, b.y, 800, QStringLiteral("SERIE:"));
                    text(800, b.y, 1000, r[0].toString());
                    break;
                case Band::Row:
                    white = !white;
                    flush();
                    p.setPen(Qt::NoPen);
                    p.setBrush(white ? QColor(Qt::white) : kGrey);
                    p.drawRect(QRectF(720, b.y, 10800, 230));
                    p.setBrush(Qt::NoBrush);
                    p.setPen(Qt::black);
                    total += r[5].toDouble();
                    text(0, b.y, 900, print::text(r[1]), Qt::AlignLeft, false);
                    text(1000, b.y, 1300, print::format(r[2], QStringLiteral("dd-mmm-yyyy")));
                    text(2400, b.y, 4000, r[3].toString());
                    text(6500, b.y, 1200, r[4].toString());
                    text(9300, b.y, 1400, print::format(r[5], QStringLiteral("#,##0.00")), Qt::AlignRight, false);
                    break;
                case Band::SeriesFooter:
                    text(9300, b.y, 1400, print::format(total, QStringLiteral("#,##0.00")), Qt::AlignRight, false);
                    break;
                }
            }
            const double y = 15840 - 720 - 250;
            text(8000, y, 700, QStringLiteral("PAGINA:"));
            text(8700, y, 500, QString::number(page + 1));
            text(9300, y, 400, QStringLiteral("DE:"));
            text(9700, y, 500, QString::number(count));
            flush();
        }
    }

private:
    struct Band {
        enum Kind { Title, SeriesHeader, Row, SeriesFooter } kind;
        int row;
        double y;
    };
    struct Shaped {
        QList<quint32> glyphs;
        QList<QPointF> positions;  // from the box's left edge and the line's top
        double width = 0;
        double height = 0;
    };

    void place()
    {
        const double top = 720, limit = 15840 - 720 - 250;
        pages_.assign(1, {});
        double y = top;
        bool body = false;
        auto add = [&](Band::Kind kind, int row, double height) {
            if (y + height > limit && body) {
                pages_.emplace_back();
                y = top;
            }
            pages_.back().push_back({kind, row, y});
            y += height;
            body = body || kind != Band::Title;
        };
        add(Band::Title, 0, 600);
        for (int i = 0; i < data_.size(); ++i) {
            const bool first = i == 0 || data_[i][0] != data_[i - 1][0];
            if (i > 0 && first) add(Band::SeriesFooter, i - 1, 250);
            if (first) add(Band::SeriesHeader, i, 250);
            add(Band::Row, i, 230);
        }
        if (!data_.isEmpty()) add(Band::SeriesFooter, int(data_.size()) - 1, 250);
    }

    // A text in its box 5 twips under the band's top, 220 high, centred down it. Numbers that come once
    // are shaped and dropped; names, dates and captions are kept.
    void text(double x, double y, double width, const QString& t, int align = Qt::AlignLeft, bool keep = true)
    {
        const QRectF box(720 + x, y + 5, width, 220);
        if (!runs_) {
            p_->drawText(box, align | Qt::AlignVCenter, t);
            return;
        }
        Shaped once;
        auto it = shaped_.constFind(t);
        if (it == shaped_.constEnd() && keep) it = shaped_.insert(t, shape(t));
        const Shaped& s = it != shaped_.constEnd() ? *it : (once = shape(t));
        const QPointF at(align & Qt::AlignRight ? box.right() - s.width : box.left(), box.top() + (box.height() - s.height) / 2);
        glyphs_.append(s.glyphs);
        for (const QPointF& g : s.positions) positions_.append(g + at);
    }

    Shaped shape(const QString& t)
    {
        QTextLayout layout(t, font_);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(1e7);
        line.setPosition(QPointF(0, 0));
        layout.endLayout();
        Shaped s;
        s.width = line.horizontalAdvance();
        s.height = line.ascent() + line.descent();
        for (const QGlyphRun& run : line.glyphRuns()) {
            s.glyphs.append(run.glyphIndexes());
            s.positions.append(run.positions());
            face_ = run.rawFont();
        }
        return s;
    }

    void flush()
    {
        if (glyphs_.isEmpty()) return;
        QGlyphRun run;
        run.setRawFont(face_);
        run.setGlyphIndexes(glyphs_);
        run.setPositions(positions_);
        p_->setPen(Qt::black);
        p_->drawGlyphRun(QPointF(0, 0), run);
        glyphs_.resize(0);
        positions_.resize(0);
    }

    const QVector<QVariantList>& data_;
    bool runs_;
    std::vector<std::vector<Band>> pages_;
    QPainter* p_ = nullptr;
    QFont font_;
    QRawFont face_;
    QHash<QString, Shaped> shaped_;
    QList<quint32> glyphs_;
    QList<QPointF> positions_;
};

double seconds(const std::function<void()>& f)
{
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double megabytes(const QString& path)
{
    return double(QFileInfo(path).size()) / (1024.0 * 1024.0);
}

void keep(const QString& path, const QString& name)
{
    const QString dir = qEnvironmentVariable("MV_BENCH_PDF_DIR");
    if (dir.isEmpty()) return;
    QFile::remove(dir + u'/' + name);
    QFile::copy(path, dir + u'/' + name);
}

// The layout run and written to PDF once per iteration: its pages, pages per second (median) and the
// PDF's size; the PDF kept as `nombre`.
void runToPdf(benchmark::State& state, Report& r, const QString& nombre)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(nombre);
    std::vector<double> times;
    for (auto _ : state) {
        const double t = seconds([&] {
            r.run();
            if (!exportPdf(r.pages(), path)) state.SkipWithError("PDF not written");
        });
        state.SetIterationTime(t);
        times.push_back(t);
    }
    state.counters["pages"] = r.pageCount();
    state.counters["pages_per_s"] = r.pageCount() / mediana(times);
    state.counters["pdf_MB"] = megabytes(path);
    keep(path, nombre);
}

void BM_ReportPdf1000Pages(benchmark::State& state)
{
    auto r = layout(rows(kRows));
    runToPdf(state, *r, QStringLiteral("engine.pdf"));
}
BENCHMARK(BM_ReportPdf1000Pages)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// The hand loops alone: 0 draws each text in its box, 1 draws shaped runs.
void BM_RawPdf1000Pages(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("raw.pdf"));
    const auto data = rows(kRows);
    RawWriter raw(data, state.range(0) == 1);
    std::vector<double> times;
    for (auto _ : state) {
        const double t = seconds([&] { raw.write(path); });
        state.SetIterationTime(t);
        times.push_back(t);
    }
    state.counters["pages_per_s"] = raw.pageCount() / mediana(times);
    state.counters["pdf_MB"] = megabytes(path);
    keep(path, state.range(0) == 1 ? QStringLiteral("raw-runs.pdf") : QStringLiteral("raw-boxes.pdf"));
}
BENCHMARK(BM_RawPdf1000Pages)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3)->Arg(0)->Arg(1);

// The engine and both hand loops in turns, so a change in the machine's load falls on all three alike.
// engine_over_raw compares with the texts-in-boxes loop, engine_over_runs with the shaped-runs loop.
void BM_EngineOverRaw(benchmark::State& state)
{
    QTemporaryDir dir;
    const auto data = rows(kRows);
    auto r = layout(data);
    RawWriter boxes(data, false), runs(data, true);
    std::vector<double> engine, rawBoxes, rawRuns, overBoxes, overRuns;
    int pages = 0;
    for (auto _ : state) {
        const double e = seconds([&] {
            r->run();
            exportPdf(r->pages(), dir.filePath(QStringLiteral("reporte.pdf")));
        });
        pages = r->pageCount();
        const double b = seconds([&] { boxes.write(dir.filePath(QStringLiteral("boxes.pdf"))); });
        const double g = seconds([&] { runs.write(dir.filePath(QStringLiteral("runs.pdf"))); });
        state.SetIterationTime(e);
        engine.push_back(pages / e);
        rawBoxes.push_back(pages / b);
        rawRuns.push_back(pages / g);
        overBoxes.push_back(b / e);
        overRuns.push_back(g / e);
    }
    state.counters["engine_pages_per_s"] = mediana(engine);
    state.counters["raw_pages_per_s"] = mediana(rawBoxes);
    state.counters["runs_pages_per_s"] = mediana(rawRuns);
    state.counters["engine_over_raw"] = mediana(overBoxes);
    state.counters["engine_over_runs"] = mediana(overRuns);
}
BENCHMARK(BM_EngineOverRaw)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(7);

// The engine's two halves apart: laying out the pages, and painting laid-out pages into the PDF.
void BM_LayoutOnly(benchmark::State& state)
{
    auto r = layout(rows(kRows));
    std::vector<double> times;
    for (auto _ : state) {
        const double t = seconds([&] { r->run(); });
        state.SetIterationTime(t);
        times.push_back(t);
    }
    state.counters["pages_per_s"] = r->pageCount() / mediana(times);
}
BENCHMARK(BM_LayoutOnly)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_PdfOnly(benchmark::State& state)
{
    QTemporaryDir dir;
    auto r = layout(rows(kRows));
    r->run();
    std::vector<double> times;
    for (auto _ : state) {
        const double t = seconds([&] { exportPdf(r->pages(), dir.filePath(QStringLiteral("reporte.pdf"))); });
        state.SetIterationTime(t);
        times.push_back(t);
    }
    state.counters["pages_per_s"] = r->pageCount() / mediana(times);
}
BENCHMARK(BM_PdfOnly)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// 100,000 invoices as xopGetFacturas 'E' answers them (by series and number), in three series.
QVector<QVariantList> facturas(int count)
{
    QVector<QVariantList> data;
    data.reserve(count);
    const QDateTime start(QDate(2024, 1, 1), QTime(8, 0));
    const QDateTime printed(QDate(2026, 12, 17), QTime(10, 0));
    const QString series[] = {QStringLiteral("A"), QStringLiteral("FEL"), QStringLiteral("TK")};
    const QString pagos[] = {QStringLiteral("EFECTIVO"), QStringLiteral("CREDITO 15 DIAS"), QStringLiteral("CREDITO 30 DIAS")};
    for (int i = 0; i < count; ++i) {
        const int serie = i * 3 / count;
        const double neta = double(1000 + (i * 7919) % 2500000) / 100.0;
        const double bruta = double(qRound64(neta / 1.12 * 100)) / 100.0;
        data.append({series[serie], i + 1, start.addSecs(qint64(i) * 900), QStringLiteral("CLIENTE %1, S.A.").arg(i % 977),
                     QStringLiteral("%1-%2").arg(100000 + i % 977).arg(i % 10), pagos[i % 3], (i % 3) * 15, 0.0, bruta, neta - bruta, neta,
                     printed});
    }
    return data;
}

void BM_FacturacionPdf(benchmark::State& state)
{
    auto r = layouts::DisenoFacturacion(QStringLiteral("arRep_Facturacion"));
    r->setRows({"SERIE", "NUMERO", "FECHA", "CLIENTE", "NIT", "PAGO", "DIAS", "PERCEPCION", "VBRUTA", "IMPUESTO", "VNETA", "REPORTDATE"},
               facturas(100'000));
    r->control(QStringLiteral("NomCorp")).caption = QStringLiteral("DISTRIBUIDORA MORAVEL, S.A.");
    r->control(QStringLiteral("lTipo")).caption = QStringLiteral("01 - DETALLADO");
    runToPdf(state, *r, QStringLiteral("facturacion.pdf"));
}
BENCHMARK(BM_FacturacionPdf)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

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

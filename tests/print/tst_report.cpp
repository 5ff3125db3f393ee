/*
 * Drives print::report from rows to finished output. A test builds a Report, usually the muestra
 * sample or the small layout from pequeno, and calls run(), which lays the rows out as pages of
 * placed sections. The checks then read those pages directly, or what paint() draws from them into
 * a print::Recorder, or what the preview, printer, PDF, PNG and Excel paths make of them. Changes
 * to a layout, its data or a caption show only after another run(). The save dialog and the print
 * job factory are replaced through free functions, so they outlast a test unless cleanup() clears
 * them.
 */
#include "platform/printercontrol.h"
#include "print/job.h"
#include "print/recorder.h"
#include "print/targets.h"
#include "print/report/builders.h"
#include "print/report/excel.h"
#include "print/report/output.h"
#include "print/report/report.h"
#include "platform/xlsx.h"
#include "report/muestra.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace print::report;

namespace {

// The grey expected of every second detail band, compared both with the item's fill and with a
// pixel of the rendered image.
const QColor kGris(0xE0, 0xE0, 0xE0);

// Gives the first item of that name, or nullptr. Hidden controls leave no item behind, so nullptr
// is also how a test sees that a control did not print. The pointer leads into the section and
// lasts only as long as its items.
const Item* item(const RenderedSection& s, const QString& name)
{
    for (const auto& it : s.items)
        if (it.name == name) return &it;
    return nullptr;
}

// Every rendered section of a run, in order, with the page it fell on (1-based).
struct Placed {
    int page;
    // Not owned: it points into the Pages given to placed(), which must outlive the result.
    const RenderedSection* section;
};
std::vector<Placed> placed(const Pages& pages)
{
    std::vector<Placed> out;
    for (size_t p = 0; p < pages.pages.size(); ++p)
        for (const auto& s : pages.pages[p].sections) out.push_back({int(p) + 1, &s});
    return out;
}

// Flattens all pages into one list. A page break shows only as a PageFooter followed by the next
// PageHeader.
QStringList sectionNames(const Pages& pages)
{
    QStringList out;
    for (const auto& p : pages.pages)
        for (const auto& s : p.sections) out << s.name;
    return out;
}

// A small layout: one group on K, a detail with K and V, a footer sum, a report total.
std::shared_ptr<Report> pequeno(QStringList columns, QVector<QVariantList> rows)
{
    auto r = std::make_shared<Report>(QStringLiteral("arPequeno"));
    r->setRows(std::move(columns), std::move(rows));
    // addGroup returns the header section; the footer made with it is reached by index through
    // groupFooter(0). Fields find their data by column name, so callers may pass more columns than
    // K and V.
    Section& gh = r->addGroup(QStringLiteral("ghK"), QStringLiteral("gfK"), QStringLiteral("K"));
    gh.height = 200;
    gh.add(field("fK", {0, 0, 1000, 200}, "K"));
    r->detail().height = 200;
    r->detail().add(field("fV", {0, 0, 1000, 200}, "V"));
    r->groupFooter(0).height = 200;
    r->groupFooter(0).add(sum("sK", {0, 0, 1000, 200}, "V", "0.00"));
    r->reportFooter().height = 200;
    // The same kind of sum as in the group footer, but overReport() widens its range from one
    // group to all rows.
    r->reportFooter().add(sum("sTotal", {0, 0, 1000, 200}, "V", "0.00").overReport());
    return r;
}

}  // namespace

// The temporary directory belongs to the test object and is shared by its slots, so files written
// by one test may still be there in the next. Tests therefore use their own file names or compare
// listings taken before and after.
class tst_Report : public QObject {
    Q_OBJECT

    QTemporaryDir tmp;

private slots:
    // QtTest calls this after every test function, also when a QVERIFY has returned from it early.
    // That matters because the installed lambdas capture locals by reference, and one left in
    // place would refer to variables that are gone.
    void cleanup()
    {
        setSaveDialog({});
        print::setJobFactory({});
    }

    void sampleGroupFootersCarryTheirSums()
    {
        const auto datos = muestra::filas(5000);
        auto r = muestra::reporte(datos, nullptr);
        QVERIFY(r->run());

        // Expected sums in cents, so the check does not share the engine's arithmetic.
        QMap<QString, qint64> porVendedor, porRegion;
        qint64 total = 0;
        for (const auto& f : datos) {
            // Rounding happens on each row, after which the sums are integers. Adding 5000 doubles
            // instead could drift by fractions of a cent.
            const qint64 c = qRound64(f[5].toDouble() * 100);
            // Region and seller together form the key, because a seller code may recur under
            // another region and has a separate footer there.
            porVendedor[f[0].toString() + f[1].toString()] += c;
            porRegion[f[0].toString()] += c;
            total += c;
        }
        auto cents = [](const Item* it) { return qRound64(it->value.toDouble() * 100); };
        int vendedores = 0, regiones = 0;
        QString region;
        for (const auto& [page, s] : placed(r->pages())) {
            // A seller's footer shows only the seller code. The region is remembered from the last
            // region header, which precedes all the footers of its group.
            if (s->name == QStringLiteral("ghRegion")) region = item(*s, QStringLiteral("fRegion"))->text;
            if (s->name == QStringLiteral("gfVendedor")) {
                const QString v = item(*s, QStringLiteral("gfVendedorCodigo"))->text;
                QCOMPARE(cents(item(*s, QStringLiteral("sVendedor"))), porVendedor.value(region + v));
                ++vendedores;
            }
            if (s->name == QStringLiteral("gfRegion")) {
                QCOMPARE(item(*s, QStringLiteral("gfRegionCodigo"))->text, region);
                QCOMPARE(cents(item(*s, QStringLiteral("sRegion"))), porRegion.value(region));
                ++regiones;
            }
            if (s->name == QStringLiteral("ReportFooter")) {
                QCOMPARE(cents(item(*s, QStringLiteral("sTotal"))), total);
                // The text is checked apart from the value, with thousands separators and two
                // decimals: 123450 cents must read 1,234.50.
                QCOMPARE(item(*s, QStringLiteral("sTotal"))->text, QLocale(QLocale::English).toString(total / 100.0, 'f', 2));
            }
        }
        // Without these counts the loop would also pass if no footer had been rendered. They catch
        // a group split in two as well, since the footers would then outnumber the keys.
        QCOMPARE(vendedores, porVendedor.size());
        QCOMPARE(regiones, porRegion.size());
    }

    void samplePagesSayPageNOfM()
    {
        auto r = muestra::reporte(muestra::filas(5000), nullptr);
        QVERIFY(r->run());
        const int m = r->pageCount();
        // More than 50 pages means that numbers of one and two digits are both tried, and that the
        // total must reach pages laid out long before the last one.
        QVERIFY(m > 50);
        print::Recorder rec;
        QVERIFY(paint(r->pages(), rec));
        QCOMPARE(rec.pageCount(), m);
        // On each page: "PAGINA:" then its number, "DE:" then the count, in that order, in the footer.
        QVector<QStringList> porPagina(m + 1);
        // The recorder counts pages from 1, so the list has m + 1 entries and entry 0 stays empty.
        for (const auto& t : rec.texts()) porPagina[t.page] << t.text;
        for (int p = 1; p <= m; ++p) {
            const QStringList& t = porPagina[p];
            const int i = t.indexOf(QStringLiteral("PAGINA:"));
            // Requires three more texts after the label before they are read, and names the page
            // in the failure message.
            QVERIFY2(i >= 0 && i + 3 < t.size(), qPrintable(QString::number(p)));
            QCOMPARE(t[i + 1], QString::number(p));
            QCOMPARE(t[i + 2], QStringLiteral("DE:"));
            QCOMPARE(t[i + 3], QString::number(m));
        }
        // The report header only on the first page; the column titles on every page.
        QCOMPARE(porPagina[1].count(QStringLiteral("REPORTE DE FACTURACION")), 1);
        for (int p = 2; p <= m; ++p) QVERIFY(!porPagina[p].contains(QStringLiteral("REPORTE DE FACTURACION")));
        // Exactly one per page: zero would be a lost page header, two a repeated one.
        for (int p = 1; p <= m; ++p) QCOMPARE(porPagina[p].count(QStringLiteral("VALOR")), 1);
    }

    void sampleRowsAlternateWhiteAndGrey()
    {
        auto r = muestra::reporte(muestra::filas(5000), nullptr);
        // A second run starts white again: the layout resets its colour when the report starts.
        QVERIFY(r->run());
        QVERIFY(r->run());
        // Counts detail rows over the whole report and is not reset at a page or group, since the
        // colours must go on alternating across both.
        int n = 0;
        for (const auto& [page, s] : placed(r->pages())) {
            if (s->name != QStringLiteral("Detail")) continue;
            const Item* fondo = item(*s, QStringLiteral("shBack"));
            QVERIFY(fondo);
            // Across groups and pages alike: white, grey, white, ...
            QCOMPARE(fondo->fill, n % 2 == 0 ? QColor(Qt::white) : kGris);
            ++n;
        }
        QCOMPARE(n, 5000);
    }

    void sectionsStayAbovePageFooter()
    {
        auto r = muestra::reporte(muestra::filas(800), nullptr);
        QVERIFY(r->run());
        // The footer sits on the bottom margin whatever the rows above it fill. The landscape test
        // writes the same sum in numbers: 12,240 - 720 - 300 = 11,220 twips.
        const double footerTop = r->page.size().height() - r->page.bottom - r->pageFooter().height;
        for (const auto& p : r->pages().pages) {
            QCOMPARE(p.sections.back().name, QStringLiteral("PageFooter"));
            QCOMPARE(p.sections.back().top, footerTop);
            // The last section is the page footer, already checked above, so the loop stops one
            // short of it.
            for (size_t i = 0; i + 1 < p.sections.size(); ++i) {
                const auto& s = p.sections[i];
                // Tops and heights are doubles, and a small tolerance lets a section end right at
                // the footer.
                QVERIFY2(s.top + s.height <= footerTop + 0.001, qPrintable(s.name));
                // Each section starts where the one before it ends, so neither a gap nor an
                // overlap passes.
                if (i > 0) QCOMPARE(s.top, p.sections[i - 1].top + p.sections[i - 1].height);
            }
        }
    }

    void sourceIsReadOncePerRun()
    {
        // The sample source counts its openings and the rows it hands out here, which makes a
        // hidden second pass over the data visible.
        muestra::Lecturas l;
        auto r = muestra::reporte(muestra::filas(3000), &l);
        QVERIFY(r->run());
        QCOMPARE(l.aperturas, 1);
        QCOMPARE(l.filas, 3000);
        print::Recorder rec;
        paint(r->pages(), rec);
        // Painting works from the finished pages, total page count included, and must not open the
        // source again. Only the second run() does, taking the rows from 3000 to 6000.
        QCOMPARE(l.aperturas, 1);
        QVERIFY(r->run());
        QCOMPARE(l.aperturas, 2);
        QCOMPARE(l.filas, 6000);
    }

    void groupsBreakOnKeyChange_data()
    {
        QTest::addColumn<QVector<QVariantList>>("rows");
        QTest::addColumn<QStringList>("expected");
        // Every case ends with these two, even the one without rows, which has no group sections
        // at all.
        const QStringList rf{QStringLiteral("ReportFooter"), QStringLiteral("PageFooter")};
        QTest::newRow("no rows") << QVector<QVariantList>{} << rf;
        QTest::newRow("one row") << QVector<QVariantList>{{QStringLiteral("A"), 1.0}}
                                 << (QStringList{"ghK", "Detail", "gfK"} + rf);
        // A group breaks when the key differs from that of the row before it. A, B, A therefore
        // gives three groups; rows are neither sorted nor merged.
        QTest::newRow("unsorted keys start new groups")
            << QVector<QVariantList>{{QStringLiteral("A"), 1.0}, {QStringLiteral("B"), 2.0}, {QStringLiteral("A"), 3.0}}
            << (QStringList{"ghK", "Detail", "gfK", "ghK", "Detail", "gfK", "ghK", "Detail", "gfK"} + rf);
        // The null key and the empty string are different keys, so the first row stands alone. The
        // two empty strings are equal and share one group with two details.
        QTest::newRow("null differs from empty")
            << QVector<QVariantList>{{QVariant(), 1.0}, {QString(""), 2.0}, {QString(""), 3.0}}
            << (QStringList{"ghK", "Detail", "gfK", "ghK", "Detail", "Detail", "gfK"} + rf);
    }

    void groupsBreakOnKeyChange()
    {
        QFETCH(QVector<QVariantList>, rows);
        QFETCH(QStringList, expected);
        auto r = pequeno({QStringLiteral("K"), QStringLiteral("V")}, rows);
        QVERIFY(r->run());
        // The expected list holds one page header and one page footer, so the case must fit on a
        // single page.
        QCOMPARE(r->pageCount(), 1);
        QCOMPARE(sectionNames(r->pages()), QStringList({"ReportHeader", "PageHeader"}) + expected);
    }

    void outerGroupChangeRestartsInnerGroup()
    {
        // Same seller code under two regions: the seller group must close and open again.
        QVector<QVariantList> rows{{QStringLiteral("R1"), QStringLiteral("V1"), 1, QDate(2024, 3, 1), QStringLiteral("a"), 1.0},
                                   {QStringLiteral("R2"), QStringLiteral("V1"), 2, QDate(2024, 3, 1), QStringLiteral("b"), 2.0}};
        auto r = muestra::reporte(rows, nullptr);
        QVERIFY(r->run());
        // The headers of report and page are taken out so that the list shows the nesting alone:
        // inner footers close before outer ones, and outer headers open before inner ones.
        QStringList names = sectionNames(r->pages());
        names.removeAll(QStringLiteral("ReportHeader"));
        names.removeAll(QStringLiteral("PageHeader"));
        QCOMPARE(names, (QStringList{"ghRegion", "ghVendedor", "Detail", "gfVendedor", "gfRegion", "ghRegion", "ghVendedor", "Detail",
                                     "gfVendedor", "gfRegion", "ReportFooter", "PageFooter"}));
        QString sums;
        for (const auto& [p, s] : placed(r->pages()))
            if (const Item* it = item(*s, QStringLiteral("sVendedor"))) sums += it->text + u' ';
        // Had the seller group stayed open across the regions, there would be a single footer with
        // 3.00.
        QCOMPARE(sums, QStringLiteral("1.00 2.00 "));
    }

    // Data fields in a page header (an invoice's number over its lines) show the row that opens the
    // page, the first page's included.
    void pageHeaderShowsTheRowThatOpensItsPage()
    {
        QVector<QVariantList> rows;
        // Both columns carry the same number, so the header's text must be "F-" plus that of the
        // first detail on its page, with no need to know where the pages break.
        for (int i = 1; i <= 300; ++i) rows.append({QStringLiteral("F-%1").arg(i), i});
        auto r = std::make_shared<Report>(QStringLiteral("arLineas"));
        r->setRows({QStringLiteral("DOC"), QStringLiteral("N")}, rows);
        r->pageHeader().height = 300;
        r->pageHeader().add(field("fDoc", {0, 0, 2000, 250}, "DOC"));
        r->detail().height = 250;
        r->detail().add(field("fN", {0, 0, 1000, 250}, "N"));
        QVERIFY(r->run());
        // The first page alone would not prove much: the later pages are where a header could
        // still show the row that closed the page before.
        QVERIFY(r->pageCount() >= 3);
        for (const auto& p : r->pages().pages) {
            const Item *encabezado = nullptr, *primera = nullptr;
            for (const auto& s : p.sections) {
                if (s.name == QStringLiteral("PageHeader")) encabezado = item(s, QStringLiteral("fDoc"));
                // Keeps the first detail of the page; later ones are passed over once the pointer
                // is set.
                if (s.name == QStringLiteral("Detail") && !primera) primera = item(s, QStringLiteral("fN"));
            }
            QVERIFY(encabezado && primera);
            QCOMPARE(encabezado->text, QStringLiteral("F-") + primera->text);
        }
    }

    void emptyReportIsOnePageOfOne()
    {
        auto r = muestra::reporte({}, nullptr);
        QVERIFY(r->run());
        QCOMPARE(r->pageCount(), 1);
        print::Recorder rec;
        paint(r->pages(), rec);
        QVERIFY(rec.findText(QStringLiteral("GRAN TOTAL")));
        QCOMPARE(rec.findText(QStringLiteral("PAGINA:")).has_value(), true);
        const QStringList lines = rec.textLines();
        // The total of no rows prints as 0.00 and not as empty text.
        QVERIFY2(lines.contains(QStringLiteral("0.00")), qPrintable(lines.join(u'|')));
        const int i = lines.indexOf(QStringLiteral("PAGINA:"));
        QCOMPARE(lines.mid(i, 4), (QStringList{"PAGINA:", "1", "DE:", "1"}));
    }

    void eventsChangeWhatPrints()
    {
        // A seller-style layout: a running sum that restarts per group, a row number kept by the
        // layout's own counter, a marked-row shape and a section hidden from its Format event.
        auto r = pequeno({QStringLiteral("K"), QStringLiteral("V"), QStringLiteral("MARCAR")},
                         {{QStringLiteral("A"), 1.0, QStringLiteral("1")},
                          {QStringLiteral("A"), 2.0, QStringLiteral("0")},
                          {QStringLiteral("B"), 5.0, QStringLiteral("0")},
                          {QStringLiteral("B"), 7.0, QStringLiteral("1")}});
        r->detail().add(summary("fAcumulado", {2000, 0, 1000, 200}, Summary::RunningSum, "V", "0.00"));
        r->detail().add(label("Corre", {2000, 0, 1000, 200}));
        r->detail().add(field("marcar", {2000, 0, 1000, 200}, "MARCAR"));
        r->detail().add(box("Fondo", {0, 0, 5000, 200}, QColor(0xC0, 0xC0, 0xC0), Qt::black));
        // The lambdas each hold a copy of this pointer and so share one counter, which lives as
        // long as any of them does.
        auto contador = std::make_shared<int>(0);
        r->onReportStart([contador](Report&) { *contador = 0; });
        // The footer is formatted after the last row of its group, so clearing the counter here
        // makes the next group start at 1 again.
        r->groupFooter(0).onFormat([contador](Report& rep) {
            *contador = 0;
            // While the footer is formatted, K still has the value of the group that is closing.
            // The height set here must apply to this very footer, so both branches set it;
            // otherwise the 400 would stay for later groups.
            rep.groupFooter(0).height = rep.value(QStringLiteral("K")).toString() == QStringLiteral("B") ? 400 : 200;
        });
        r->detail().onFormat([contador](Report& rep) {
            rep.control(QStringLiteral("Corre")).caption = QString::number(++*contador);
            // The control's text already belongs to the current row when the event runs, so one
            // control can decide whether another prints.
            rep.control(QStringLiteral("Fondo")).visible = rep.control(QStringLiteral("marcar")).text() == QStringLiteral("1");
        });
        r->reportHeader().onFormat([](Report& rep) { rep.reportHeader().visible = false; });

        QVERIFY(r->run());
        QStringList acumulado, numeros, fondos;
        for (const auto& [p, s] : placed(r->pages())) {
            // Only group B adds up to 12.00 (5 + 7), so this picks out the footer whose height was
            // changed.
            if (s->name == QStringLiteral("gfK") && item(*s, QStringLiteral("sK"))->text == QStringLiteral("12.00"))
                QCOMPARE(s->height, 400.0);
            if (s->name != QStringLiteral("Detail")) continue;
            acumulado << item(*s, QStringLiteral("fAcumulado"))->text;
            numeros << item(*s, QStringLiteral("Corre"))->text;
            fondos << (item(*s, QStringLiteral("Fondo")) ? QStringLiteral("x") : QStringLiteral("-"));
        }
        // The running sum restarts with the group: A gives 1 and 1 + 2 = 3, then B gives 5 and 5 +
        // 7 = 12.
        QCOMPARE(acumulado, (QStringList{"1.00", "3.00", "5.00", "12.00"}));
        QCOMPARE(numeros, (QStringList{"1", "2", "1", "2"}));
        QCOMPARE(fondos, (QStringList{"x", "-", "-", "x"}));
        QVERIFY(!sectionNames(r->pages()).contains(QStringLiteral("ReportHeader")));
    }

    void landscapeAndWatermarkReachEveryPage()
    {
        auto r = muestra::reporte(muestra::filas(200), nullptr);
        // Set before run(), because the page size decides how many rows fit on a page.
        r->page.landscape = true;
        QImage sello(40, 40, QImage::Format_RGB32);
        sello.fill(Qt::red);
        r->watermark = sello;
        QVERIFY(r->run());
        // A landscape page is 12,240 twips high: fewer rows a page than portrait.
        for (const auto& p : r->pages().pages) QCOMPARE(p.sections.back().top, 12240.0 - 720 - 300);
        print::Recorder rec;
        paint(r->pages(), rec);
        QCOMPARE(rec.pageSize(), QSizeF(15840, 12240));
        QList<int> sellos;
        int pagina = 0;
        // Only the first item of each page is looked at, found by the change of page number. A
        // watermark drawn later would not be counted and the final comparison would fail.
        for (const auto& it : rec.items())
            if (it.page != pagina) {
                pagina = it.page;
                // The stamp is drawn first, under everything else on the page.
                if (it.kind == print::Recorder::Kind::Image && it.box == QRectF(0, 0, 15840, 12240)) sellos << pagina;
            }
        QCOMPARE(sellos.size(), r->pageCount());
        QVERIFY(r->pageCount() >= 5);
    }

    void codesDrawTheirRowsValue()
    {
        auto r = pequeno({QStringLiteral("K"), QStringLiteral("V")}, {{QStringLiteral("https://x.test/?id=1"), 1.0}, {QString(), 2.0}});
        // Leaves room for the QR control, which is 1440 twips high.
        r->detail().height = 1500;
        r->detail().add(qr("imgQR", {2000, 0, 1440, 1440}, "K"));
        r->detail().add(code39("bcNumero", {4000, 0, 3000, 500}, "V"));
        QVERIFY(r->run());
        print::Recorder rec;
        paint(r->pages(), rec);
        // Counts the drawn items other than text centred in an area, so it makes no difference
        // whether a code is made of rectangles, lines or an image. Using the centre lets an edge
        // lie on the border.
        auto inside = [&](const QRectF& area) {
            int n = 0;
            for (const auto& it : rec.items())
                if (it.kind != print::Recorder::Kind::Text && it.kind != print::Recorder::Kind::TextBox && area.contains(it.box.center())) ++n;
            return n;
        };
        double top1 = -1, top2 = -1;
        // The conditional picks a variable to assign: top1 while it is still negative, top2
        // afterwards. This works because the first page holds just two details.
        for (const auto& s : r->pages().pages[0].sections)
            if (s.name == QStringLiteral("Detail")) (top1 < 0 ? top1 : top2) = s.top;
        // The first row has a QR; the second row's empty value draws none, but its barcode prints.
        QVERIFY(inside(QRectF(1440 + 2000, top1, 1440, 1440)) > 0);
        QCOMPARE(inside(QRectF(1440 + 2000, top2, 1440, 1440)), 0);
        QVERIFY(inside(QRectF(1440 + 4000, top2, 3000, 500)) > 0);
    }

    void subreportRunsItsOwnCallPerInstance()
    {
        auto r = pequeno({QStringLiteral("K"), QStringLiteral("V")}, {{QStringLiteral("A"), 1.0}, {QStringLiteral("B"), 2.0}});
        auto sub = std::make_shared<Report>(QStringLiteral("srLineas"));
        auto aperturas = std::make_shared<int>(0);
        // The source is a factory, called each time the subreport runs. Two detail rows must
        // therefore bring the counter to 2.
        sub->setSource([aperturas] {
            ++*aperturas;
            return std::make_unique<MemorySource>(QStringList{QStringLiteral("L")},
                                                  QVector<QVariantList>{{QStringLiteral("uno")}, {QStringLiteral("dos")}, {QStringLiteral("tres")}});
        });
        sub->detail().height = 150;
        sub->detail().add(field("fL", {0, 0, 1000, 150}, "L"));
        // The control is only 100 twips high and starts 100 below the top of the section, while
        // its content needs 3 x 150 = 450. The section must grow from 200 to 550.
        r->detail().add(subreport("srLineas", {3000, 100, 4000, 100}, sub));

        QVERIFY(r->run());
        QCOMPARE(*aperturas, 2);
        const auto all = placed(r->pages());
        const RenderedSection* d = nullptr;
        for (const auto& [p, s] : all)
            if (s->name == QStringLiteral("Detail")) { d = s; break; }
        QVERIFY(d);
        // The section grew to hold three lines under the control's top.
        QCOMPARE(d->height, 100.0 + 3 * 150);
        QStringList lineas;
        for (const auto& it : d->items)
            if (it.name == QStringLiteral("fL")) {
                lineas << it.text;
                // The field lies at x = 0 within the subreport, so in the parent's section it
                // appears at the left edge of the control.
                QCOMPARE(it.rect.left(), 3000.0);
            }
        QCOMPARE(lineas, (QStringList{"uno", "dos", "tres"}));
    }

    // On a printer with unprintable margins (a PDF printer stands in for it) a band at x = 0 is at the
    // paper's edge, as on the preview and in the PDF, not moved in by the printer's margin.
    void printedBandsAreMeasuredFromThePaperEdge()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) QSKIP("pdftoppm is not installed");
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("reporte.pdf"));
        auto r = std::make_shared<Report>(QStringLiteral("arOrigen"));
        // With the layout's own margins at zero, any remaining offset can only come from the
        // printer.
        r->page.left = r->page.top = r->page.right = r->page.bottom = 0;
        r->setRows({QStringLiteral("K")}, {{1}});
        r->detail().height = 720;
        r->detail().add(box("shCaja", {0, 0, 1134, 567}, Qt::black, Qt::black));  // 2 x 1 cm
        QVERIFY(r->run());

        // Supplies a real printer surface instead of a recorder, since the offset in question
        // comes from QPrinter's margins: 20 mm left and 15 mm top here.
        print::setJobFactory([&](const print::JobRequest&) -> std::unique_ptr<print::Surface> {
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf);
            printer->setPageMargins(QMarginsF(20, 15, 10, 10), QPageLayout::Millimeter);
            return std::make_unique<print::PrinterSurface>(std::move(printer));
        });
        // The result is kept and checked only after the factory is cleared, so a failure does not
        // return with the factory still installed.
        const bool printed = printPages(*r);
        print::setJobFactory({});
        QVERIFY(printed);

        // At 72 dpi one pixel is one point. With -singlefile the image is named p.png, without a
        // page number.
        QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                                                        QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("p"))});
        const QImage page(dir.filePath(QStringLiteral("p.png")));
        QVERIFY(!page.isNull());
        // Grows into the rectangle around all dark pixels; a null QRect united with another gives
        // the other.
        QRect ink;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (qGray(page.pixel(x, y)) < 128) ink |= QRect(x, y, 1, 1);
        // 72 dpi: the 2 cm box is 57 points wide and starts at the corner, not 57 and 43 points in.
        QVERIFY2(ink.topLeft().manhattanLength() <= 2, qPrintable(QStringLiteral("ink at %1,%2").arg(ink.left()).arg(ink.top())));
        // 1134 twips are 56.7 points, drawn as about 57 pixels. The tolerance absorbs what
        // smoothing does at the edges.
        QVERIFY(std::abs(ink.width() - 57) <= 2);
    }

    void copiesReRunWithTheirLegend()
    {
        muestra::Lecturas l;
        auto r = muestra::reporte(muestra::filas(40), &l);
        r->pageFooter().add(label("lblOriginal", {3000, 60, 3000, 220}));
        // Holds shared ownership of each recorder, because the surface handed to the print code is
        // a unique_ptr that the test gives away.
        QList<std::shared_ptr<print::Recorder>> jobs;
        QStringList printers;
        print::setJobFactory([&](const print::JobRequest& req) {
            printers << req.printer;
            auto rec = std::make_shared<print::Recorder>();
            jobs << rec;
            // Hand out a forwarding surface so the test keeps what was printed.
            class Fwd : public print::Surface {
            public:
                // Shares the recorder with the jobs list, so what was drawn survives the
                // destruction of this wrapper.
                explicit Fwd(std::shared_ptr<print::Recorder> t) : t_(std::move(t)) {}
                QSizeF pageSize() const override { return t_->pageSize(); }
                void setPageSize(const QSizeF& s, bool l) override { t_->setPageSize(s, l); }
                void newPage() override { t_->newPage(); }
                int pageNumber() const override { return t_->pageNumber(); }
                void drawText(const QPointF& p, const QString& t, const QFont& f, const QColor& c) override { t_->drawText(p, t, f, c); }
                void drawTextBox(const QRectF& b, const QString& t, const QFont& f, int fl, const QColor& c) override
                {
                    t_->drawTextBox(b, t, f, fl, c);
                }
                void drawLine(const QPointF& a, const QPointF& b, double w, const QColor& c) override { t_->drawLine(a, b, w, c); }
                void drawRect(const QRectF& b, const QColor& o, const QColor& f, double w, double r) override { t_->drawRect(b, o, f, w, r); }
                void drawImage(const QRectF& b, const QImage& i) override { t_->drawImage(b, i); }
                QSizeF textSize(const QString& t, const QFont& f) const override { return t_->textSize(t, f); }
                bool finish() override { return t_->finish(); }

            private:
                std::shared_ptr<print::Recorder> t_;
            };
            return std::unique_ptr<print::Surface>(new Fwd(rec));
        });
        // Replaces the list of installed printers, so the lookup by name does not depend on the
        // machine that runs the test.
        PrinterControl::FijarFuenteImpresoras([] { return QStringList{QStringLiteral("Otra"), QStringLiteral("HP Facturas")}; });
        const QStringList legends{QStringLiteral("ORIGINAL"), QStringLiteral("COPIA #1"), QStringLiteral("COPIA #2")};
        for (const auto& legend : legends) {
            // The caption goes into the pages during run(), so each copy needs its legend set
            // first and then a run of its own. That is why the source is opened three times.
            r->control(QStringLiteral("lblOriginal")).caption = legend;
            QVERIFY(r->run());
            // The series' printer by its device name, as the setting writes it (blanks around it).
            QVERIFY(printPages(*r, QStringLiteral(" HP Facturas ")));
        }
        PrinterControl::FijarFuenteImpresoras({});
        QCOMPARE(printers, QStringList(3, QStringLiteral("HP Facturas")));
        QCOMPARE(l.aperturas, 3);
        QCOMPARE(jobs.size(), 3);

        // A source that fails half way: the short report is not printed.
        struct Rota : DataSource {
            // Counts the calls to next(). Calls one to five give a row; the sixth finds n at 5,
            // raises it to 6 and returns false, and from then on error() has a text. Only that
            // text tells a broken read from an ordinary end of data.
            int n = 0;
            QStringList columns() const override { return muestra::columnas(); }
            bool next(QVariantList& row) override
            {
                if (n++ >= 5) return false;
                row = muestra::filas(1).front();
                return true;
            }
            QString error() const override { return n > 5 ? QStringLiteral("conexión perdida") : QString(); }
        };
        r->setSource([] { return std::make_unique<Rota>(); });
        QVERIFY(!r->run());
        QCOMPARE(r->error(), QStringLiteral("conexión perdida"));
        // After a failed run() printing is refused before a job is requested, so the number of
        // jobs stays at three.
        QVERIFY(!printPages(*r));
        QCOMPARE(jobs.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QVERIFY(jobs[i]->finished());
            QVERIFY(jobs[i]->findText(legends[i]));
            // Each job carries its own legend and neither of the others, which a caption left over
            // from an earlier run would break.
            for (int j = 0; j < 3; ++j)
                if (j != i) QVERIFY(!jobs[i]->findText(legends[j]));
        }
    }

    void sampleRendersToPdfAndPng()
    {
        auto r = muestra::reporte(muestra::filas(5000), nullptr);
        QVERIFY(r->run());
        const QString pdf = tmp.filePath(QStringLiteral("muestra.pdf"));
        QVERIFY(exportPdf(r->pages(), pdf, QStringLiteral("Muestra")));
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // A PDF starts with these five bytes; the size check below rules out a file with little
        // more than a header.
        QCOMPARE(f.read(5), QByteArray("%PDF-"));
        QVERIFY(f.size() > 10000);

        const auto images = renderImages(r->pages(), 100, 0, 2);
        QCOMPARE(images.size(), 2);
        // At 100 dpi a portrait page of 12,240 x 15,840 twips, or 8.5 x 11 inches, is 850 x 1100
        // pixels.
        QCOMPARE(images[0].size(), QSize(850, 1100));
        // The second detail row's band is grey where no text is drawn.
        const auto& p0 = r->pages().pages[0];
        int detalles = 0;
        for (const auto& s : p0.sections)
            if (s.name == QStringLiteral("Detail") && ++detalles == 2) {
                // Twips become pixels by multiplying by 100 and dividing by 1440. The point is
                // 8000 twips right of the band's edge, about 555 pixels, and halfway down its
                // height.
                const QPoint px(int((s.left + 8000) * 100 / 1440), int((s.top + s.height / 2) * 100 / 1440));
                QCOMPARE(images[0].pixelColor(px), kGris);
            }
        // Kept beside the build for a person to look at.
        const QString dir = QStringLiteral(MV_BINARY_DIR "/muestras");
        QDir().mkpath(dir);
        images[0].save(dir + QStringLiteral("/reporte-muestra-1.png"));
        // QFile::copy does not overwrite, so a file from an earlier run has to go first.
        QFile::remove(dir + QStringLiteral("/reporte-muestra.pdf"));
        QFile::copy(pdf, dir + QStringLiteral("/reporte-muestra.pdf"));
    }

    void previewIsOnePerLayoutAndNavigates()
    {
        auto r = muestra::reporte(muestra::filas(400), nullptr);
        QVERIFY(r->run());
        PreviewWindow* w = r->show();
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->pageCount(), r->pageCount());
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("lPagina"))->text(), QStringLiteral("Página 1 de %1").arg(r->pageCount()));
        w->findChild<QAction*>(QStringLiteral("tUltima"))->trigger();
        // currentPage() counts from 0 while the label shown to the user counts from 1.
        QCOMPARE(w->currentPage(), r->pageCount() - 1);
        w->findChild<QAction*>(QStringLiteral("tAnterior"))->trigger();
        QCOMPARE(w->currentPage(), r->pageCount() - 2);
        // Taken at the initial zoom. Exactly double the size at 200% means that the window opens
        // at 100%.
        const QSize antes = w->findChild<QLabel*>(QStringLiteral("lImagenPagina"))->size();
        w->findChild<QComboBox*>(QStringLiteral("cbZoom"))->setCurrentText(QStringLiteral("200%"));
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("lImagenPagina"))->size(), antes * 2);

        // Filled again: the same window shows the new pages.
        r->setRows(muestra::columnas(), muestra::filas(10));
        QVERIFY(r->run());
        r->setPrintToolEnabled(false);
        QCOMPARE(r->show(), w);
        QCOMPARE(w->pageCount(), 1);
        // The window stood on a page near the end of the longer report. With a single page left it
        // has to return to the first.
        QCOMPARE(w->currentPage(), 0);
        QVERIFY(!w->tool(QStringLiteral("Imprimir"))->isEnabled());

        r->addTool(QStringLiteral("Excel"));
        // A tool added while the preview is open must appear in it at once, with no further
        // show().
        QVERIFY(w->tool(QStringLiteral("Excel")));
        w->setZoom(0.75);
        QCOMPARE(w->findChild<QComboBox*>(QStringLiteral("cbZoom"))->currentText(), QStringLiteral("75%"));
        // Handles pending events, so the window is up to date before it is grabbed as an image.
        QCoreApplication::processEvents();
        w->grab().save(QStringLiteral(MV_BINARY_DIR "/muestras/vista-previa.png"));
        w->close();
        QVERIFY(r->isClosed());
    }

    void instanceIsReusedUntilClosed()
    {
        // Local to this test, so no other code can have created the shared instance of this type
        // beforehand.
        struct arPrueba : Report {
            arPrueba() : Report(QStringLiteral("arPrueba")) {}
        };
        auto a = Instance<arPrueba>();
        QCOMPARE(Instance<arPrueba>().get(), a.get());
        a->run();
        a->show();
        a->close();
        QVERIFY(!a->preview());
        // The closed report is still held by a, so the new one cannot reuse its address and
        // comparing the pointers is conclusive.
        QVERIFY(Instance<arPrueba>().get() != a.get());
    }

    void excelToolCancelClosesAndWritesNothing()
    {
        auto r = muestra::reporte(muestra::filas(300), nullptr);
        installExcelTool(*r, ExcelTool{});
        QVERIFY(r->run());
        PreviewWindow* w = r->show();
        // Turns null when the window is destroyed, which the test must be able to notice without
        // touching a dead pointer.
        QPointer<PreviewWindow> guard(w);
        QVERIFY(w->tool(QStringLiteral("Excel")));
        int asked = 0;
        QString filter, proposed;
        // An empty optional stands for a cancelled dialog. Name and filter are stored so that the
        // proposal can be checked afterwards.
        setSaveDialog([&](const QString& name, const QString& f) -> std::optional<QString> {
            ++asked;
            proposed = name;
            filter = f;
            return std::nullopt;
        });
        const QStringList antes = QDir(tmp.path()).entryList(QDir::Files);
        w->tool(QStringLiteral("Excel"))->trigger();
        // Carries out deletions requested through deleteLater() now, rather than when control
        // returns to an event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(asked, 1);
        QCOMPARE(proposed, QStringLiteral("Reporte de Facturacion"));
        QCOMPARE(filter, QStringLiteral("Archivo de Excel (*.xlsx)"));
        QVERIFY(r->isClosed());
        QVERIFY(!guard || !guard->isVisible());
        QCOMPARE(QDir(tmp.path()).entryList(QDir::Files), antes);
    }

    void excelToolWritesTheRowsWithoutHiddenSections()
    {
        auto r = muestra::reporte(muestra::filas(300), nullptr);
        ExcelTool t;
        t.pageHeaderOnce = true;
        installExcelTool(*r, t);
        QVERIFY(r->run());
        // With several pages, a page header repeated on each would show up as more than one title
        // row.
        QVERIFY(r->pageCount() > 3);
        QVERIFY(r->show());
        const QString base = tmp.filePath(QStringLiteral("Reporte de Facturacion"));
        // Answers with a name that has no extension. The tool must add .xlsx and leave no file
        // under the bare name.
        setSaveDialog([&](const QString&, const QString&) -> std::optional<QString> { return base; });
        r->preview()->tool(QStringLiteral("Excel"))->trigger();
        QVERIFY(r->isClosed());
        QVERIFY(!QFile::exists(base));
        QString error;
        const auto rows = platform::readXlsx(base + QStringLiteral(".xlsx"), &error);
        QVERIFY2(!rows.isEmpty(), qPrintable(error));
        // Sheet columns follow the left edges of every band, so a row has gaps where other bands print.
        auto compact = [](QStringList row) {
            row.removeAll(QString());
            return row;
        };
        // Column titles once, at the top; no title block, page footers or grand total.
        QCOMPARE(compact(rows[0]), (QStringList{"NUMERO", "FECHA", "CLIENTE", "VALOR"}));
        // Looked up in the row with its gaps, because the compacted copy has other column
        // positions.
        const int valor = int(rows[0].indexOf(QStringLiteral("VALOR")));
        int titulos = 0, detalles = 0;
        for (const auto& row : rows) {
            titulos += row.count(QStringLiteral("VALOR"));
            QVERIFY(!row.contains(QStringLiteral("PAGINA:")));
            QVERIFY(!row.contains(QStringLiteral("GRAN TOTAL")));
            QVERIFY(!row.contains(QStringLiteral("REPORTE DE FACTURACION")));
            const QStringList c = compact(row);
            // A detail is recognised by four filled cells, the third being the client. Titles have
            // four as well, but CLIENTE in capitals does not match.
            if (c.size() == 4 && c[2].startsWith(QStringLiteral("Cliente"))) ++detalles;
        }
        QCOMPARE(titulos, 1);
        QCOMPARE(detalles, 300);
        // Amounts are numbers in the sheet, in the amount's column.
        const auto datos = muestra::filas(1);
        bool found = false;
        for (const auto& row : rows)
            if (row.value(0) == QStringLiteral("1")) {
                QCOMPARE(row.value(valor).toDouble(), datos[0][5].toDouble());
                found = true;
            }
        QVERIFY(found);
    }

    void extensionIsAddedOnce_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::newRow("bare") << "Reporte" << "Reporte.xlsx";
        QTest::newRow("typed") << "Reporte.xlsx" << "Reporte.xlsx";
        // The extension is recognised whatever its case and kept as typed.
        QTest::newRow("upper") << "R.XLSX" << "R.XLSX";
        // Only the requested extension counts, so .xls is treated as part of the name and .xlsx
        // follows it.
        QTest::newRow("old kind") << "R.xls" << "R.xls.xlsx";
    }

    void extensionIsAddedOnce()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        QCOMPARE(withExtension(chosen, QStringLiteral(".xlsx")), written);
    }
};

// The preview tests open widgets, so this program needs the QApplication that QTEST_MAIN creates.
QTEST_MAIN(tst_Report)
#include "tst_report.moc"

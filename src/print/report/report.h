#pragma once
#include "base/decimal.h"
#include "print/report/pages.h"
#include "print/report/preview.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace print {
class Surface;
}

namespace print::report {

class Report;

// The rows a run reads: forward only, once. A source that fails says so through error().
class DataSource {
public:
    virtual ~DataSource() = default;
    virtual QStringList columns() const = 0;
    // The next row into `row` (one value per column); false at the end or on failure.
    virtual bool next(QVariantList& row) = 0;
    virtual QString error() const { return {}; }
};

// Rows held in memory: for layouts filled by code, subreports and tests.
class MemorySource : public DataSource {
public:
    MemorySource(QStringList columns, QVector<QVariantList> rows) : columns_(std::move(columns)), rows_(std::move(rows)) {}
    QStringList columns() const override { return columns_; }
    bool next(QVariantList& row) override
    {
        if (at_ >= rows_.size()) return false;
        row = rows_[at_++];
        return true;
    }

private:
    QStringList columns_;
    QVector<QVariantList> rows_;
    int at_ = 0;
};

// Opens the source of one run (the data control's connection and statement).
using SourceFactory = std::function<std::unique_ptr<DataSource>()>;

enum class ControlKind { Label, Field, Summary, Line, Rect, Image, Custom, Subreport };
enum class Summary { Sum, Count, RunningSum, RunningCount, PageNumber, PageCount };
enum class Scope { Group, Report };
enum class SectionKind { ReportHeader, PageHeader, GroupHeader, Detail, GroupFooter, PageFooter, ReportFooter };

struct Control {
    QString name;
    ControlKind kind = ControlKind::Label;
    // Twips inside the section. A line runs from the top-left to the bottom-right corner of this box.
    QRectF rect;
    QString caption;       // a label's caption; a field's text after binding (events may change it)
    QString dataField;     // the result column of a field or summary
    QString outputFormat;  // "#,##0.00", "dd-mmm-yyyy", ...
    Summary summary = Summary::Sum;
    Scope scope = Scope::Group;
    QString summaryGroup;  // the group header's name; empty: the group the section belongs to
    QFont font = QFont(QStringLiteral("Arial"), 8);
    QColor foreColor = Qt::black;
    QColor backColor = Qt::transparent;
    int alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool wordWrap = false;
    QColor lineColor = Qt::black;  // lines and shape outlines; transparent draws none
    double lineWidth = 15;
    double radius = 0;             // a rounded rectangle
    QImage picture;
    bool visible = true;
    // Custom controls (QR, barcodes) draw themselves from their text inside their box.
    std::function<void(Surface&, const QRectF& box, const QString& text)> draw;
    // A subreport: its own layout, laid out in full under this control for every instance of the section.
    std::shared_ptr<Report> subreport;

    // Set by the run: the row's raw value behind a field or summary (numbers go to workbooks as numbers;
    // a sum is the base::Decimal it added up to, at the smallest scale that holds it).
    QVariant value;
    base::Decimal accumulator;     // a sum, exact
    qint64 counter = 0;
    // The result column of `dataField` in the current run, found once (-1: not in the result).
    QString boundField;
    int boundColumn = -1;
    int boundRun = 0;

    QString text() const { return caption; }
    void setText(const QString& t) { caption = t; }

    // Touches for the builders of builders.h: field("fValor", box, "VALOR", "#,##0.00").right().bold().
    Control& right() { return align(Qt::AlignRight); }
    Control& centred() { return align(Qt::AlignHCenter); }
    Control& bold(bool on = true)
    {
        font.setBold(on);
        return *this;
    }
    Control& withFont(const QFont& f)
    {
        font = f;
        return *this;
    }
    Control& fore(const QColor& c)
    {
        foreColor = c;
        return *this;
    }
    Control& back(const QColor& c)
    {
        backColor = c;
        return *this;
    }
    Control& wrapped()
    {
        wordWrap = true;
        return *this;
    }
    Control& hidden()
    {
        visible = false;
        return *this;
    }
    // A summary over the whole report, or over the named group (its header's name).
    Control& overReport()
    {
        scope = Scope::Report;
        return *this;
    }
    Control& overGroup(const QString& header)
    {
        scope = Scope::Group;
        summaryGroup = header;
        return *this;
    }

private:
    Control& align(int horizontal)
    {
        alignment = (alignment & ~Qt::AlignHorizontal_Mask) | horizontal;
        return *this;
    }
};

using SectionHook = std::function<void(Report&)>;

struct Section {
    QString name;
    SectionKind kind = SectionKind::Detail;
    double height = 0;
    bool visible = true;
    QColor backColor = Qt::transparent;
    QString groupColumn;  // group headers: a new group starts whenever this column's value changes
    std::vector<Control> controls;
    std::vector<SectionHook> formatHooks;
    std::vector<SectionHook> beforePrintHooks;

    Control& add(Control c);
    Control* find(const QString& name);
    Control& control(const QString& name);
    void onFormat(SectionHook h) { formatHooks.push_back(std::move(h)); }
    void onBeforePrint(SectionHook h) { beforePrintHooks.push_back(std::move(h)); }
};

struct PageSettings {
    QSizeF paper{12240, 15840};  // letter
    bool landscape = false;
    double left = 1440, top = 1440, right = 1440, bottom = 1440;
    QSizeF size() const { return landscape ? paper.transposed() : paper; }
    double printWidth() const { return size().width() - left - right; }
};

// A band report: sections in layout order, filled from one data source per run, laid out into pages
// that are kept and painted afterwards, so "page n of m" needs no second read of the source.
class Report : public std::enable_shared_from_this<Report> {
public:
    explicit Report(QString name = {});
    virtual ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    const QString& name() const { return name_; }

    Section& reportHeader() { return sections_[0]; }
    Section& pageHeader() { return sections_[1]; }
    Section& detail() { return sections_[2]; }
    Section& pageFooter() { return sections_[3]; }
    Section& reportFooter() { return sections_[4]; }
    // Adds a group inside the groups added before; answers its header (the footer is `footerName`).
    Section& addGroup(const QString& headerName, const QString& footerName, const QString& column);
    Section& groupHeader(int level) { return groups_[size_t(level)].header; }
    Section& groupFooter(int level) { return groups_[size_t(level)].footer; }
    int groupCount() const { return int(groups_.size()); }
    Section* findSection(const QString& name);
    Section& section(const QString& name);
    // Every section in layout order.
    std::vector<Section*> sections();
    Control* findControl(const QString& name);
    // A control by name in any section; a missing name is a programming error and throws.
    Control& control(const QString& name);

    PageSettings page;
    QImage watermark;  // laid under every page

    void setSource(SourceFactory factory) { source_ = std::move(factory); }
    // A source of fixed rows, read afresh each run.
    void setRows(QStringList columns, QVector<QVariantList> rows);

    // Events.
    void onReportStart(std::function<void(Report&)> h) { reportStart_.push_back(std::move(h)); }
    void onPageStart(std::function<void(Report&, int page)> h) { pageStart_.push_back(std::move(h)); }
    void onReportEnd(std::function<void(Report&)> h) { reportEnd_.push_back(std::move(h)); }
    void onToolbarClick(std::function<void(Report&, const QString& tool)> h) { toolbarClick_.push_back(std::move(h)); }
    void onClosed(std::function<void(Report&)> h) { closed_.push_back(std::move(h)); }

    // The current row while a run is going (group footers see the last row of their group).
    QVariant value(const QString& column) const;
    bool hasColumn(const QString& column) const;
    const QStringList& columns() const { return columns_; }
    // The page being laid out.
    int pageNumber() const { return pageNo_; }

    // Reads the source once and lays out every page, raising the events. False when the source failed
    // (error() says why); the pages then hold what was laid out before the failure.
    bool run();
    const QString& error() const { return error_; }
    const Pages& pages() const { return pages_; }
    int pageCount() const { return int(pages_.pages.size()); }

    // The preview's extra tools (captions); ReportStart handlers add them.
    void addTool(const QString& caption);
    const QStringList& tools() const { return tools_; }
    bool printToolEnabled() const { return printTool_; }
    void setPrintToolEnabled(bool on);
    // Asked at every print from the preview (its tool, its shortcut): false prints nothing. A disabled
    // print tool prints nothing either.
    void setPrintCheck(std::function<bool()> check) { printCheck_ = std::move(check); }
    bool mayPrint() const { return printTool_ && (!printCheck_ || printCheck_()); }
    void toolbarClick(const QString& caption);

    // Opens (or refreshes) this layout's single preview window; not modal.
    PreviewWindow* show();
    PreviewWindow* preview() const { return preview_.data(); }
    // Closes the preview and ends this instance: Instance<> hands out a fresh layout next time.
    void close();
    bool isClosed() const { return closed_flag_; }

private:
    struct Group {
        Section header;
        Section footer;
    };
    struct Layout;

    void renderSection(Section& s, Layout& l);
    RenderedSection snapshot(Section& s, const QVariantList* row);
    void bind(Section& s, const QVariantList* row);
    void fire(std::vector<SectionHook>& hooks);
    template <class F>
    void forEachSection(F&& f);
    int columnOf(Control& c);
    Section* groupOf(Section& s, const Control& c);
    void resetGroup(Section& header);
    void accumulate(const QVariantList& row);
    void startPage(Layout& l);
    void finishPage(Layout& l);
    void bodyPlace(Section& s, Layout& l);

    QString name_;
    std::deque<Section> sections_;  // report header, page header, detail, page footer, report footer
    std::deque<Group> groups_;
    SourceFactory source_;
    std::vector<std::function<void(Report&)>> reportStart_, reportEnd_, closed_;
    std::vector<std::function<void(Report&, int)>> pageStart_;
    std::vector<std::function<void(Report&, const QString&)>> toolbarClick_;
    QStringList tools_;
    bool printTool_ = true;
    std::function<bool()> printCheck_;
    QPointer<PreviewWindow> preview_;
    bool closed_flag_ = false;
    bool flat_ = false;  // a subreport lays out on one endless page

    // Run state.
    int run_ = 0;  // counts runs, so a control knows its column was found in this one
    QStringList columns_;
    QVariantList row_;
    bool haveRow_ = false;
    int pageNo_ = 0;
    Pages pages_;
    QString error_;
};

// One instance per layout: filling it again reuses it (and its open preview) until it is closed.
template <class T>
std::shared_ptr<T> Instance()
{
    static std::shared_ptr<T> instance;
    if (!instance || instance->isClosed()) instance = std::make_shared<T>();
    return instance;
}

}  // namespace print::report

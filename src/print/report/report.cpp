/*
 * Fills a band layout from a forward-only row source and records it as finished pages, which the
 * preview paints later. A run walks the rows once: each row closes the groups whose key changed,
 * opens their successors, feeds the summaries and places a detail band. Every placed section goes
 * through the same path of binding values, firing hooks and copying the result into the page, so
 * hooks can alter what is about to be copied but nothing already placed. Controls, the current row
 * and the page number are shared mutable state, and the order of these steps decides which row a
 * band sees.
 */
#include "print/report/report.h"

#include "print/report/preview.h"

#include <cmath>
#include <stdexcept>

namespace print::report {

// The returned reference points into a vector, so it holds only until the next add to this
// section; finish setting up one control before adding another.
Control& Section::add(Control c)
{
    controls.push_back(std::move(c));
    return controls.back();
}

Control* Section::find(const QString& n)
{
    for (auto& c : controls)
        if (c.name.compare(n, Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

// Throws when the name is missing, where find() answers null; both ignore case and take the first
// match.
Control& Section::control(const QString& n)
{
    if (auto* c = find(n)) return *c;
    throw std::logic_error(("no control " + n + " in section " + name).toStdString());
}

namespace {

Section makeSection(const QString& name, SectionKind kind, double height = 0)
{
    Section s;
    s.name = name;
    s.kind = kind;
    s.height = height;
    return s;
}

// Sums are kept exact. A numeric column arrives as the Decimal it is; a double given by a layout's code
// counts as its shortest form, the value it was written with; a text that is no number adds nothing.
base::Decimal toNumber(const QVariant& v)
{
    if (v.isNull()) return {};
    if (v.metaType() == QMetaType::fromType<base::Decimal>()) return v.value<base::Decimal>();
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Short:
        return base::Decimal(v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float: {
        // A NaN or an infinity counts as zero, so one such value cannot swallow the whole total.
        const double d = v.value<double>();
        return std::isfinite(d) ? base::Decimal::deDouble(d) : base::Decimal();
    }
    default:
        return base::Decimal::leer(v.toString()).value_or(base::Decimal());
    }
}

// Group keys compare as text; Null is a value of its own.
bool sameKey(const QVariant& a, const QVariant& b)
{
    // A null variant converts to empty text, so without this test a null key and an empty string
    // would fall into one group. Beyond that only the text counts: the number 1 and the text "1"
    // are the same key.
    if (a.isNull() != b.isNull()) return false;
    return a.toString() == b.toString();
}

}  // namespace

// The state of the page being filled, handed through renderSection, startPage and finishPage for
// the length of one run. bodyOnPage turns true once a section other than the report header is
// placed, and only then may an overflow open a new page.
struct Report::Layout {
    double y = 0;        // next free position on the page
    double limit = 0;    // where the page footer begins
    bool bodyOnPage = false;
    Page page;
};

Report::Report(QString name) : name_(std::move(name))
{
    // The order of these five is fixed: reportHeader(), pageHeader(), detail() and the other
    // accessors reach them by index.
    sections_.push_back(makeSection(QStringLiteral("ReportHeader"), SectionKind::ReportHeader));
    sections_.push_back(makeSection(QStringLiteral("PageHeader"), SectionKind::PageHeader));
    sections_.push_back(makeSection(QStringLiteral("Detail"), SectionKind::Detail));
    sections_.push_back(makeSection(QStringLiteral("PageFooter"), SectionKind::PageFooter));
    sections_.push_back(makeSection(QStringLiteral("ReportFooter"), SectionKind::ReportFooter));
}

Report::~Report()
{
    // preview_ is a QPointer, so it reads null if the window was destroyed first.
    if (preview_) preview_->detach();
}

Section& Report::addGroup(const QString& headerName, const QString& footerName, const QString& column)
{
    Group g{makeSection(headerName, SectionKind::GroupHeader), makeSection(footerName, SectionKind::GroupFooter)};
    g.header.groupColumn = column;
    g.footer.groupColumn = column;
    // groups_ is a deque, so appending leaves references to earlier headers and footers valid, and
    // groupOf can identify a group by its header's address.
    groups_.push_back(std::move(g));
    return groups_.back().header;
}

std::vector<Section*> Report::sections()
{
    std::vector<Section*> out{&sections_[0], &sections_[1]};
    for (auto& g : groups_) out.push_back(&g.header);
    out.push_back(&sections_[2]);
    // Footers run backwards because groups nest: with groups A and B the order is header A, header
    // B, detail, footer B, footer A. forEachSection repeats this order and must change together
    // with it.
    for (auto it = groups_.rbegin(); it != groups_.rend(); ++it) out.push_back(&it->footer);
    out.push_back(&sections_[3]);
    out.push_back(&sections_[4]);
    return out;
}

Section* Report::findSection(const QString& n)
{
    for (auto* s : sections())
        if (s->name.compare(n, Qt::CaseInsensitive) == 0) return s;
    return nullptr;
}

Section& Report::section(const QString& n)
{
    if (auto* s = findSection(n)) return *s;
    throw std::logic_error(("no section " + n + " in report " + name_).toStdString());
}

Control* Report::findControl(const QString& n)
{
    for (auto* s : sections())
        if (auto* c = s->find(n)) return c;
    return nullptr;
}

Control& Report::control(const QString& n)
{
    if (auto* c = findControl(n)) return *c;
    throw std::logic_error(("no control " + n + " in report " + name_).toStdString());
}

void Report::setRows(QStringList columns, QVector<QVariantList> rows)
{
    // The lambda keeps its own copy of the rows and builds a new MemorySource for each run, so a
    // second run starts again at the first row.
    source_ = [columns, rows] { return std::make_unique<MemorySource>(columns, rows); };
}

QVariant Report::value(const QString& column) const
{
    // Outside a row, as in a report start handler, every column reads as null; so does an unknown
    // column or one beyond the end of a short row.
    if (!haveRow_) return {};
    for (int i = 0; i < columns_.size(); ++i)
        if (columns_[i].compare(column, Qt::CaseInsensitive) == 0) return i < row_.size() ? row_[i] : QVariant();
    return {};
}

bool Report::hasColumn(const QString& column) const
{
    return columns_.contains(column, Qt::CaseInsensitive);
}

// Every section in layout order, without building a list: the run visits them for every row.
template <class F>
void Report::forEachSection(F&& f)
{
    f(sections_[0]);
    f(sections_[1]);
    for (auto& g : groups_) f(g.header);
    f(sections_[2]);
    for (auto it = groups_.rbegin(); it != groups_.rend(); ++it) f(it->footer);
    f(sections_[3]);
    f(sections_[4]);
}

int Report::columnOf(Control& c)
{
    // An event may point a field at another column half way; the name decides, not the first look.
    if (c.boundRun != run_ || c.boundField != c.dataField) {
        // The lookup is redone when the run or the field name changes, otherwise the cached index
        // is returned. A miss is cached too, as -1, so an absent column is not searched again for
        // every row.
        c.boundRun = run_;
        c.boundField = c.dataField;
        c.boundColumn = -1;
        for (int i = 0; i < columns_.size(); ++i)
            if (columns_[i].compare(c.dataField, Qt::CaseInsensitive) == 0) {
                c.boundColumn = i;
                break;
            }
    }
    return c.boundColumn;
}

void Report::fire(std::vector<SectionHook>& hooks)
{
    for (auto& h : hooks) h(*this);
}

// Finds the group whose start resets a summary, named by its header. Null means that no group
// resets it, so it adds up over the whole run; this covers report scope, an unknown summaryGroup,
// and page or report sections that name no group.
Section* Report::groupOf(Section& s, const Control& c)
{
    if (c.scope == Scope::Report) return nullptr;
    if (!c.summaryGroup.isEmpty()) {
        for (auto& g : groups_)
            if (g.header.name.compare(c.summaryGroup, Qt::CaseInsensitive) == 0) return &g.header;
        return nullptr;
    }
    for (auto& g : groups_)
        if (&g.header == &s || &g.footer == &s) return &g.header;
    // A detail or page section sums over the innermost group; with no group, over the report.
    if (s.kind == SectionKind::Detail && !groups_.empty()) return &groups_.back().header;
    return nullptr;
}

void Report::resetGroup(Section& header)
{
    // Summaries of a group may sit in any section, not just its own bands, so all sections are
    // searched.
    forEachSection([&](Section& s) {
        for (auto& c : s.controls)
            if (c.kind == ControlKind::Summary && groupOf(s, c) == &header) {
                c.accumulator = {};
                c.counter = 0;
            }
    });
}

void Report::accumulate(const QVariantList& row)
{
    forEachSection([&](Section& s) {
        for (auto& c : s.controls) {
            if (c.kind != ControlKind::Summary) continue;
            if (c.summary == Summary::PageNumber || c.summary == Summary::PageCount) continue;
            // Counts rows, not values: a null or missing field still adds one.
            ++c.counter;
            if (!c.dataField.isEmpty()) {
                const int i = columnOf(c);
                if (i >= 0) c.accumulator += toNumber(row.value(i));
            }
        }
    });
}

// Loads the current row and totals into the controls before the hooks run. Fields and summaries
// get their caption rewritten each time, so a hook's change to it lasts for one instance, while a
// label's caption is left alone and keeps the change for later instances.
void Report::bind(Section& s, const QVariantList* row)
{
    for (auto& c : s.controls) {
        if (c.kind == ControlKind::Field || (c.kind == ControlKind::Custom && !c.dataField.isEmpty())) {
            const int i = row ? columnOf(c) : -1;
            c.value = i >= 0 && i < row->size() ? row->at(i) : QVariant();
            c.caption = format(c.value, c.outputFormat);
        } else if (c.kind == ControlKind::Summary) {
            switch (c.summary) {
            case Summary::Sum:
            case Summary::RunningSum:
                c.value = QVariant::fromValue(c.accumulator.normalizado());
                break;
            case Summary::Count:
            case Summary::RunningCount:
                c.value = c.counter;
                break;
            case Summary::PageNumber:
                c.value = pageNo_;
                break;
            case Summary::PageCount:
                // The total is unknown until the last page is laid out, so the caption stays blank
                // here and snapshot() marks the item as PageCount.
                c.value = QVariant();
                break;
            }
            c.caption = c.summary == Summary::PageCount ? QString() : format(c.value, c.outputFormat);
        }
    }
}

// Copies the section's present look into independent items. The same Section is bound again for
// the next row, so a page must not refer back to its controls.
RenderedSection Report::snapshot(Section& s, const QVariantList*)
{
    RenderedSection r;
    r.name = s.name;
    r.kind = s.kind;
    r.height = s.height;
    r.back = s.backColor;
    r.left = page.left;
    r.width = page.printWidth();
    r.items.reserve(s.controls.size());
    for (auto& c : s.controls) {
        if (!c.visible) continue;
        Item it;
        it.name = c.name;
        it.rect = c.rect;
        switch (c.kind) {
        case ControlKind::Label:
        case ControlKind::Field:
        case ControlKind::Summary:
            // The background goes in as a separate rectangle ahead of the text, so that the text
            // is painted over it.
            if (c.backColor.alpha() != 0) {
                Item back;
                back.kind = Item::Kind::Rect;
                back.rect = c.rect;
                back.color = Qt::transparent;
                back.fill = c.backColor;
                r.items.push_back(back);
            }
            it.kind = Item::Kind::Text;
            it.text = c.caption;
            it.font = c.font;
            it.color = c.foreColor;
            it.flags = c.alignment | (c.wordWrap ? Qt::TextWordWrap : 0);
            it.format = c.outputFormat;
            if (c.kind != ControlKind::Label) it.value = c.value;
            if (c.kind == ControlKind::Summary && c.summary == Summary::PageNumber) it.special = Item::Special::PageNumber;
            if (c.kind == ControlKind::Summary && c.summary == Summary::PageCount) it.special = Item::Special::PageCount;
            break;
        case ControlKind::Line:
            it.kind = Item::Kind::Line;
            it.color = c.lineColor;
            it.width = c.lineWidth;
            break;
        case ControlKind::Rect:
            it.kind = Item::Kind::Rect;
            it.color = c.lineColor;
            it.fill = c.backColor;
            it.width = c.lineWidth;
            it.radius = c.radius;
            break;
        case ControlKind::Image:
            if (c.picture.isNull()) continue;
            it.kind = Item::Kind::Image;
            it.image = c.picture;
            break;
        case ControlKind::Custom:
            if (!c.draw) continue;
            it.kind = Item::Kind::Custom;
            it.text = c.caption;
            it.draw = c.draw;
            break;
        case ControlKind::Subreport: {
            if (!c.subreport) continue;
            Report& sub = *c.subreport;
            // A flat run has no page breaks, report header, page header or page footer, so its
            // group bands, details and report footer all land on one page. The subreport runs
            // again for each instance of the section, and its first error is kept unless this
            // report already has one.
            sub.flat_ = true;
            sub.page = page;
            sub.page.left = sub.page.top = 0;
            if (!sub.run() && error_.isEmpty()) error_ = sub.error();
            // Tracks the lowest edge reached, in this section's coordinates. With the control at
            // top 300 and an inner section at top 500 with height 240, bottom becomes 1040, and a
            // section 600 high grows to 1040.
            double bottom = c.rect.top();
            if (!sub.pages_.pages.empty()) {
                for (const auto& rs : sub.pages_.pages.front().sections) {
                    if (rs.back.alpha() != 0) {
                        Item back;
                        back.kind = Item::Kind::Rect;
                        back.rect = QRectF(c.rect.left(), c.rect.top() + rs.top, c.rect.width(), rs.height);
                        back.color = Qt::transparent;
                        back.fill = rs.back;
                        r.items.push_back(back);
                    }
                    for (auto sit : rs.items) {
                        sit.rect.translate(c.rect.left(), c.rect.top() + rs.top);
                        r.items.push_back(std::move(sit));
                    }
                    bottom = std::max(bottom, c.rect.top() + rs.top + rs.height);
                }
            }
            // The section grows to hold the whole subreport.
            r.height = std::max(r.height, bottom);
            continue;
        }
        }
        r.items.push_back(std::move(it));
    }
    return r;
}

void Report::startPage(Layout& l)
{
    // The number rises before the page start handlers run, so pageNumber() already names the new
    // page. The page size and margins are read after them, so a handler can still change both.
    ++pageNo_;
    l.page = Page{};
    l.bodyOnPage = false;
    for (auto& h : pageStart_) h(*this, pageNo_);
    const QSizeF size = page.size();
    l.y = flat_ ? 0 : page.top;
    if (flat_) {
        l.limit = 1e300;
        return;
    }
    Section& footer = pageFooter();
    // On a page 15840 high with a bottom margin of 1440 and a visible footer of 400, body sections
    // must end by 14000.
    l.limit = size.height() - page.bottom - (footer.visible ? footer.height : 0);
    // This calls back into renderSection, which cannot open another page from here because
    // bodyOnPage is still false.
    if (pageNo_ == 1) renderSection(reportHeader(), l);
    Section& header = pageHeader();
    bind(header, haveRow_ ? &row_ : nullptr);
    fire(header.formatHooks);
    if (header.visible) {
        RenderedSection r = snapshot(header, nullptr);
        r.top = l.y;
        l.y += r.height;
        l.page.sections.push_back(std::move(r));
    }
}

void Report::finishPage(Layout& l)
{
    if (!flat_) {
        Section& footer = pageFooter();
        bind(footer, haveRow_ ? &row_ : nullptr);
        fire(footer.formatHooks);
        if (footer.visible) {
            RenderedSection r = snapshot(footer, nullptr);
            // The footer is placed upwards from the bottom margin, wherever the body ended.
            r.top = page.size().height() - page.bottom - r.height;
            l.page.sections.push_back(std::move(r));
        }
    }
    pages_.pages.push_back(std::move(l.page));
    l.page = Page{};
}

// Places a body section (report header, group bands, detail, report footer), opening a new page first
// when it does not fit above the page footer.
void Report::renderSection(Section& s, Layout& l)
{
    bind(s, haveRow_ ? &row_ : nullptr);
    fire(s.formatHooks);
    fire(s.beforePrintHooks);
    // Tested after the hooks, so a hook can hide or show the section for this instance; hooks fire
    // for hidden sections too.
    if (!s.visible) return;
    RenderedSection r = snapshot(s, nullptr);
    // A section taller than a whole page is placed on a fresh page and runs past the limit;
    // without the bodyOnPage test it would ask for new pages without end. The snapshot is taken
    // before the break, so page hooks fired in between do not alter it.
    if (l.y + r.height > l.limit && l.bodyOnPage) {
        finishPage(l);
        startPage(l);
    }
    r.top = l.y;
    l.y += r.height;
    if (s.kind != SectionKind::ReportHeader) l.bodyOnPage = true;
    l.page.sections.push_back(std::move(r));
}

bool Report::run()
{
    pages_ = Pages{};
    pages_.paper = page.size();
    pages_.landscape = page.landscape;
    error_.clear();
    columns_.clear();
    row_.clear();
    haveRow_ = false;
    pageNo_ = 0;
    // Makes every column index cached by columnOf stale, since the new source may order its
    // columns differently.
    ++run_;
    forEachSection([](Section& s) {
        for (auto& c : s.controls) {
            c.accumulator = {};
            c.counter = 0;
        }
    });

    // Start handlers may set the paper, watermark, source or groups, so all of these are read
    // after they return.
    for (auto& h : reportStart_) h(*this);
    pages_.paper = page.size();
    pages_.landscape = page.landscape;
    pages_.watermark = watermark;

    std::unique_ptr<DataSource> src = source_ ? source_() : nullptr;
    if (src) columns_ = src->columns();

    Layout l;
    QVariantList next;
    bool have = src && src->next(next);
    // A page header shows the row that opens its page: the first page's, the first row.
    if (have) {
        // Must precede startPage, which binds the report header and page header of the first page
        // to this row.
        row_ = next;
        haveRow_ = true;
    }
    startPage(l);
    QVariantList prev;
    bool first = true;
    const int ng = int(groups_.size());
    // A group column missing from the result keeps -1 and compares as null on every row, so that
    // group opens once and spans the whole run.
    std::vector<int> keyIndex(size_t(ng), -1);
    for (int g = 0; g < ng; ++g)
        for (int i = 0; i < columns_.size(); ++i)
            if (columns_[i].compare(groups_[size_t(g)].header.groupColumn, Qt::CaseInsensitive) == 0) keyIndex[size_t(g)] = i;

    for (; have; have = src->next(next)) {
        // The outermost group whose key changed; it and all groups inside it restart. With three
        // groups and a change in group 1, footers 2 and 1 are placed, then headers 1 and 2, while
        // group 0 continues. The first row gives 0 and opens every group; no change gives ng and
        // skips both loops.
        int changed = first ? 0 : ng;
        if (!first)
            for (int g = 0; g < ng; ++g) {
                const int k = keyIndex[size_t(g)];
                if (!sameKey(k >= 0 ? prev.value(k) : QVariant(), k >= 0 ? next.value(k) : QVariant())) {
                    changed = g;
                    break;
                }
            }
        // Footers of the groups that end see the last row of their group.
        for (int g = ng - 1; g >= changed && !first; --g) renderSection(groups_[size_t(g)].footer, l);
        row_ = next;
        haveRow_ = true;
        for (int g = changed; g < ng; ++g) {
            resetGroup(groups_[size_t(g)].header);
            renderSection(groups_[size_t(g)].header, l);
        }
        // Runs after the resets and before the detail, so a sum in the detail band includes its
        // own row: values 10 and 5 in one group print 10, then 15.
        accumulate(row_);
        renderSection(detail(), l);
        prev = row_;
        first = false;
    }
    // next() answers false both at the end and on failure, so only error() tells them apart. The
    // closing footers are still laid out after a failure.
    if (src && !src->error().isEmpty()) error_ = src->error();
    // With no rows no group was opened, so none is closed; the report footer and one page are
    // still produced.
    if (!first)
        for (int g = ng - 1; g >= 0; --g) renderSection(groups_[size_t(g)].footer, l);
    renderSection(reportFooter(), l);
    finishPage(l);

    for (auto& h : reportEnd_) h(*this);
    return error_.isEmpty();
}

void Report::addTool(const QString& caption)
{
    if (!tools_.contains(caption)) tools_.append(caption);
    if (preview_) preview_->refresh();
}

void Report::setPrintToolEnabled(bool on)
{
    printTool_ = on;
    if (preview_) preview_->refresh();
}

void Report::toolbarClick(const QString& caption)
{
    // A handler may register another one and reallocate the vector, so the loop runs over a copy;
    // the new handler takes part from the next click.
    auto hooks = toolbarClick_;
    for (auto& h : hooks) h(*this, caption);
}

PreviewWindow* Report::show()
{
    // A closed layout does not reopen. shared_from_this() also requires the report to be owned by
    // a shared_ptr. The window shows the pages of the last run; nothing is run here.
    if (closed_flag_) return nullptr;
    if (!preview_) preview_ = new PreviewWindow(shared_from_this());
    preview_->refresh();
    preview_->show();
    preview_->raise();
    return preview_;
}

void Report::close()
{
    if (closed_flag_) return;
    // Set before anything else, because closing the window closes its layout in turn; the nested
    // call returns at once and the closed handlers fire a single time.
    closed_flag_ = true;
    if (preview_) {
        PreviewWindow* p = preview_;
        // The pointer is dropped before the window is told to detach and close, so preview()
        // already answers null during both calls.
        preview_.clear();
        p->detach();
        p->close();
    }
    auto hooks = closed_;
    for (auto& h : hooks) h(*this);
}

}  // namespace print::report

#include "print/targets.h"

#include "platform/printercontrol.h"
#include "print/devicefont.h"
#include "print/units.h"

#include <QFile>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QSet>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintEngine>
#include <QPdfWriter>
#include <QPrinter>
#include <QRawFont>
#include <QTextLayout>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

namespace print {
namespace {

QPageSize pageSizeOf(const QSizeF& twips)
{
    return QPageSize(QSizeF(twips.width() / kTwipsPerMm, twips.height() / kTwipsPerMm), QPageSize::Millimeter,
                     QString(), QPageSize::ExactMatch);
}

QSizeF portrait(const QSizeF& s)
{
    return s.width() > s.height() ? s.transposed() : s;
}

// A landscape page is described upright and turned; any other page exactly as it is drawn.
QPageLayout layoutOf(const QSizeF& page, bool landscape)
{
    if (landscape)
        return QPageLayout(pageSizeOf(portrait(page)), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0));
    return QPageLayout(pageSizeOf(page), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

}  // namespace

struct Figures;

// Laying a text out is most of the cost of painting a report: a text box of a given size, font and
// flags is laid out once per document and its glyphs drawn again wherever the same box comes back
// (labels, dates, names, the same amounts). The layout follows QPainter's own for a text box, so a
// cached box draws exactly as QPainter::drawText(rect, flags, text) would.
struct PainterSurface::Font {
    QFont request;
    QFont device;         // resolved and bound to the device's resolution
    double ascent = 0;    // twips
    double leading = 0;   // device units
    // Figures and their punctuation placed by adding up advances, when the font shapes them so.
    mutable std::shared_ptr<const Figures> figures;
    mutable bool figuresTried = false;
};

// Amounts, numbers and dates are most of the texts drawn only once. In a font that neither kerns nor
// joins these characters, shaping one is adding up its glyphs' advances: that is checked once per font
// against the shaper (every pair, each glyph and its position), and the shaper stays for any other font.
struct Figures {
    static constexpr char16_t kFirst = u'%';
    static constexpr char16_t kLast = u':';
    static constexpr std::u16string_view kChars = u"0123456789.,-+/:%()";
    QRawFont face;
    double ascent = 0;  // the line's, device units
    double height = 0;  // ascent and descent
    std::array<quint32, kLast - kFirst + 1> glyph{};
    std::array<double, kLast - kFirst + 1> advance{};

    static bool covers(const QString& text)
    {
        for (QChar c : text) {
            const char16_t u = c.unicode();
            if (u < kFirst || u > kLast || kChars.find(u) == std::u16string_view::npos)
                return false;
        }
        return !text.isEmpty();
    }
};

struct PainterSurface::TextCache {
    struct Key {
        int font;
        int flags;
        double width;
        double height;
        QString text;
        bool operator==(const Key& o) const
        {
            return font == o.font && flags == o.flags && width == o.width && height == o.height && text == o.text;
        }
    };
    friend size_t qHash(const Key& k, size_t seed = 0) noexcept
    {
        return qHashMulti(seed, k.text, k.font, k.flags, k.width, k.height);
    }
    struct Block {
        std::unique_ptr<QTextLayout> layout;  // laid out, its glyphs kept
        std::vector<QPointF> lines;           // where each line is drawn, from the box's corner
        bool clip = false;
        // For targets that draw texts together: every glyph of the block from the box's corner, when
        // the whole block is in one face with no decoration, left to right.
        bool joinable = false;
        QRawFont face;
        QList<quint32> glyphs;
        QList<QPointF> positions;
        double width = 0;  // of the widest line, device units
    };
    using Blocks = QHash<Key, std::shared_ptr<Block>>;

    // Two generations: when the newer fills up it becomes the older and the oldest goes, so a text that
    // keeps coming back (a label, a customer's name) stays while one-off numbers pass through.
    static constexpr qsizetype kGeneration = 4096;
    static constexpr size_t kMaxFonts = 64;
    static constexpr qsizetype kSeen = 65536;

    static Block layOut(const QString& text, int flags, const QSizeF& box, const QFont& font, double leading,
                        Qt::LayoutDirection direction, bool glyphs);
    static void keepGlyphs(Block& block);
    static std::shared_ptr<const Figures> figuresOf(const QFont& font);
    static Block placeFigures(const Figures& figures, const QString& text, int flags, const QSizeF& box);
    const Block* find(const Key& key);
    const Block& add(Key key, Block block);
    bool seenBefore(const Key& key)
    {
        if (seen.size() >= kSeen)
            seen.clear();
        const size_t h = qHash(key);
        if (seen.contains(h))
            return true;
        seen.insert(h);
        return false;
    }
    void clear()
    {
        recent.clear();
        older.clear();
        seen.clear();
    }

    QPaintDevice* device = nullptr;
    std::vector<Font> fonts;
    int lastFont = -1;
    int painterFont = -1;  // the font last given to the painter
    Blocks recent;
    Blocks older;
    QSet<size_t> seen;  // hashes of the texts laid out once
};

const PainterSurface::TextCache::Block* PainterSurface::TextCache::find(const Key& key)
{
    if (auto it = recent.constFind(key); it != recent.constEnd())
        return it->get();
    const std::shared_ptr<Block> old = older.take(key);
    if (!old)
        return nullptr;
    return &add(key, std::move(*old));
}

const PainterSurface::TextCache::Block& PainterSurface::TextCache::add(Key key, Block block)
{
    if (recent.size() >= kGeneration) {
        older = std::move(recent);
        recent = Blocks();
    }
    auto shared = std::make_shared<Block>(std::move(block));
    recent.insert(std::move(key), shared);
    return *shared;
}

namespace {

// Flags whose layout is done here; anything else (justified, tab stops, mnemonics) goes to QPainter.
constexpr int kLaidOutFlags = Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignAbsolute | Qt::AlignVertical_Mask |
                              Qt::TextSingleLine | Qt::TextDontClip | Qt::TextWordWrap | Qt::TextWrapAnywhere |
                              Qt::TextIncludeTrailingSpaces;

bool laidOutHere(const QString& text, int flags, Qt::LayoutDirection direction)
{
    // U+009C separates length variants of one text.
    return (flags & ~kLaidOutFlags) == 0 && direction != Qt::RightToLeft && !text.contains(QChar(0x9C));
}

}  // namespace

// Device units throughout: lines one under the other from the box's top, each aligned on its own,
// the block placed vertically as a whole, and clipped to the box only when it does not fit.
PainterSurface::TextCache::Block PainterSurface::TextCache::layOut(const QString& text, int flags, const QSizeF& box,
                                                                   const QFont& font, double leading, Qt::LayoutDirection direction,
                                                                   bool glyphs)
{
    const bool singleLine = flags & Qt::TextSingleLine;
    const bool wrap = flags & (Qt::TextWordWrap | Qt::TextWrapAnywhere);
    const bool dontClip = flags & Qt::TextDontClip;
    QString s = text;
    for (QChar& ch : s) {
        if (ch == u'\r' || (singleLine && ch == u'\n') || ch == u'\t')
            ch = u' ';
        else if (ch == u'\n')
            ch = QChar::LineSeparator;
    }

    Block block;
    block.layout = std::make_unique<QTextLayout>(s, font);
    QTextLayout& layout = *block.layout;
    layout.setCacheEnabled(true);
    QTextOption option;
    // The painter's direction: left to right, or taken from the text itself.
    option.setTextDirection(direction);
    option.setAlignment(Qt::AlignLeft);
    if (flags & Qt::TextWrapAnywhere)
        option.setWrapMode(QTextOption::WrapAnywhere);
    layout.setTextOption(option);

    const double lineWidth = wrap ? std::max(0.0, box.width()) : double(0x01000000);
    double height = -leading;
    double width = 0;
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(lineWidth);
        height += leading;
        height = std::ceil(height);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        width = std::max(width, line.naturalTextWidth());
        if (!dontClip && height >= box.height())
            break;
    }
    layout.endLayout();

    double yoff = 0;
    if (flags & Qt::AlignBottom)
        yoff = box.height() - height;
    else if (flags & Qt::AlignVCenter)
        yoff = (box.height() - height) / 2;
    double xoff = 0;
    if (flags & Qt::AlignRight)
        xoff = box.width() - width;
    else if (flags & Qt::AlignHCenter)
        xoff = (box.width() - width) / 2;

    block.clip = !dontClip && !QRectF(QPointF(0, 0), box).contains(QRectF(xoff, yoff, width, height));
    for (int i = 0; i < layout.lineCount(); ++i) {
        const double advance = layout.lineAt(i).horizontalAdvance();
        double x = 0;
        if (flags & Qt::AlignRight)
            x = box.width() - advance;
        else if (flags & Qt::AlignHCenter)
            x = (box.width() - advance) / 2;
        block.lines.emplace_back(x, yoff);
    }
    if (glyphs)
        keepGlyphs(block);
    return block;
}

// A line's glyph runs are placed from the layout's origin, as QTextLine::draw places the line.
void PainterSurface::TextCache::keepGlyphs(Block& block)
{
    block.joinable = !block.clip;
    for (int i = 0; block.joinable && i < block.layout->lineCount(); ++i) {
        const QList<QGlyphRun> runs = block.layout->lineAt(i).glyphRuns();
        for (const QGlyphRun& run : runs) {
            if (run.overline() || run.underline() || run.strikeOut() || run.isRightToLeft() ||
                (block.face.isValid() && !(run.rawFont() == block.face))) {
                block.joinable = false;
                break;
            }
            block.face = run.rawFont();
            const QList<QPointF> at = run.positions();
            block.glyphs.append(run.glyphIndexes());
            for (const QPointF& p : at)
                block.positions.append(p + block.lines[size_t(i)]);
        }
    }
    if (!block.joinable) {
        block.glyphs.clear();
        block.positions.clear();
    }
}

namespace {

// One line laid out as drawTextBox lays it out, with nothing in the way of its glyphs.
struct ShapedLine {
    QRawFont face;
    QList<quint32> glyphs;
    QList<QPointF> positions;
    double advance = 0;
    double ascent = 0;
    double height = 0;
    bool plain = true;  // one face, left to right, no decoration
};

ShapedLine shapeLine(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(double(0x01000000));
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    ShapedLine out;
    out.advance = line.horizontalAdvance();
    out.ascent = line.ascent();
    out.height = line.ascent() + line.descent();
    out.plain = layout.lineCount() == 1;
    for (const QGlyphRun& run : line.glyphRuns()) {
        if (run.overline() || run.underline() || run.strikeOut() || run.isRightToLeft() ||
            (out.face.isValid() && !(run.rawFont() == out.face)))
            out.plain = false;
        out.face = run.rawFont();
        out.glyphs.append(run.glyphIndexes());
        out.positions.append(run.positions());
    }
    return out;
}

}  // namespace

std::shared_ptr<const Figures> PainterSurface::TextCache::figuresOf(const QFont& font)
{
    auto f = std::make_shared<Figures>();
    QString pairs;
    for (char16_t a : Figures::kChars) {
        const ShapedLine one = shapeLine(QString(QChar(a)), font);
        if (!one.plain || one.glyphs.size() != 1 || !one.face.isValid() || (f->face.isValid() && !(one.face == f->face)))
            return nullptr;
        f->face = one.face;
        f->ascent = one.ascent;
        f->height = one.height;
        const size_t i = a - Figures::kFirst;
        f->glyph[i] = one.glyphs[0];
        f->advance[i] = one.advance;
        for (char16_t b : Figures::kChars) {
            pairs += QChar(a);
            pairs += QChar(b);
        }
    }
    const ShapedLine all = shapeLine(pairs, font);
    if (!all.plain || !(all.face == f->face) || all.glyphs.size() != pairs.size() || all.height != f->height)
        return nullptr;
    double x = 0;
    for (qsizetype k = 0; k < pairs.size(); ++k) {
        const size_t i = pairs[k].unicode() - Figures::kFirst;
        if (all.glyphs[k] != f->glyph[i] || all.positions[k] != QPointF(x, f->ascent))
            return nullptr;
        x += f->advance[i];
    }
    if (all.advance != x)
        return nullptr;
    return f;
}

// The block layOut would make for a one-line text of figures, with its glyphs and no layout.
PainterSurface::TextCache::Block PainterSurface::TextCache::placeFigures(const Figures& figures, const QString& text,
                                                                         int flags, const QSizeF& box)
{
    Block block;
    block.glyphs.reserve(text.size());
    block.positions.reserve(text.size());
    double width = 0;
    for (QChar c : text) {
        const size_t i = c.unicode() - Figures::kFirst;
        block.glyphs.append(figures.glyph[i]);
        block.positions.append(QPointF(width, figures.ascent));
        width += figures.advance[i];
    }
    const double height = figures.height;
    double yoff = 0;
    if (flags & Qt::AlignBottom)
        yoff = box.height() - height;
    else if (flags & Qt::AlignVCenter)
        yoff = (box.height() - height) / 2;
    double x = 0;
    if (flags & Qt::AlignRight)
        x = box.width() - width;
    else if (flags & Qt::AlignHCenter)
        x = (box.width() - width) / 2;
    block.clip = !(flags & Qt::TextDontClip) && !QRectF(QPointF(0, 0), box).contains(QRectF(x, yoff, width, height));
    block.lines.emplace_back(x, yoff);
    block.width = width;
    block.joinable = !block.clip;
    block.face = figures.face;
    for (QPointF& p : block.positions)
        p += block.lines[0];
    return block;
}

// Texts of one colour and face that follow each other go to the device as one run: a PDF then writes
// one text object where it wrote one per field, with every glyph where it was.
struct PainterSurface::TextRun {
    QRawFont face;
    QColor color;
    QList<quint32> glyphs;
    QList<QPointF> positions;
};

PainterSurface::PainterSurface(const QSizeF& pageTwips) : page_(pageTwips), text_(std::make_unique<TextCache>()) {}

PainterSurface::~PainterSurface() = default;

void PainterSurface::setPageSize(const QSizeF& twips, bool landscape)
{
    landscape_ = landscape;
    page_ = landscape && twips.width() < twips.height() ? twips.transposed() : twips;
}

bool PainterSurface::ensureStarted()
{
    if (started_)
        return !failed_;
    started_ = true;
    QPaintDevice* device = beginDevice();
    if (!device || !painter_.begin(device)) {
        failed_ = true;
        return false;
    }
    text_->device = device;
    scale_ = device->logicalDpiX() / kTwipsPerInch;
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setRenderHint(QPainter::TextAntialiasing);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform);
    // Only a PDF (a file, or a printer's job) gains: it writes a text object per call.
    if (painter_.paintEngine() && painter_.paintEngine()->type() == QPaintEngine::Pdf)
        run_ = std::make_unique<TextRun>();
    return true;
}

void PainterSurface::flushText()
{
    if (!run_ || run_->glyphs.isEmpty())
        return;
    QGlyphRun glyphs;
    glyphs.setRawFont(run_->face);
    glyphs.setGlyphIndexes(run_->glyphs);
    glyphs.setPositions(run_->positions);
    painter_.setPen(run_->color);
    painter_.drawGlyphRun(QPointF(0, 0), glyphs);
    run_->glyphs.resize(0);
    run_->positions.resize(0);
}

void PainterSurface::newPage()
{
    if (!ensureStarted())
        return;
    flushText();
    if (!nextDevicePage())
        failed_ = true;
    // A target may start its painter again for the page, with its state back to the defaults.
    text_->painterFont = -1;
    ++pageNumber_;
}

const PainterSurface::Font& PainterSurface::fontFor(const QFont& font)
{
    TextCache& c = *text_;
    if (c.lastFont >= 0 && c.fonts[size_t(c.lastFont)].request == font)
        return c.fonts[size_t(c.lastFont)];
    for (size_t i = 0; i < c.fonts.size(); ++i) {
        if (c.fonts[i].request == font) {
            c.lastFont = int(i);
            return c.fonts[i];
        }
    }
    if (c.fonts.size() >= TextCache::kMaxFonts) {
        // Blocks name their font by position: they go with it.
        c.fonts.clear();
        c.clear();
        c.painterFont = -1;
    }
    Font f;
    f.request = font;
    f.device = QFont(resolveFont(font), c.device);
    f.ascent = measure(QString(), font).ascent;
    f.leading = QFontMetricsF(f.device).leading();
    c.fonts.push_back(f);
    c.lastFont = int(c.fonts.size() - 1);
    return c.fonts.back();
}

void PainterSurface::usePainterFont(const Font& font)
{
    const int index = int(&font - text_->fonts.data());
    if (text_->painterFont == index)
        return;
    painter_.setFont(font.device);
    text_->painterFont = index;
}

void PainterSurface::drawText(const QPointF& topLeft, const QString& text, const QFont& font, const QColor& color)
{
    if (!ensureStarted() || text.isEmpty())
        return;
    flushText();
    const Font& f = fontFor(font);
    usePainterFont(f);
    painter_.setPen(color);
    painter_.drawText(dev(QPointF(topLeft.x(), topLeft.y() + f.ascent)), text);
}

void PainterSurface::drawTextBox(const QRectF& box, const QString& text, const QFont& font, int flags, const QColor& color)
{
    if (!ensureStarted())
        return;
    const Font& f = fontFor(font);
    const QRectF r = dev(box);
    if (!laidOutHere(text, flags, painter_.layoutDirection())) {
        flushText();
        painter_.setPen(color);
        usePainterFont(f);
        painter_.drawText(r, flags, text);
        return;
    }
    if (text.isEmpty())
        return;

    TextCache& c = *text_;
    TextCache::Key key{int(&f - c.fonts.data()), flags, box.width(), box.height(), text};
    const TextCache::Block* b = c.find(key);
    TextCache::Block once;
    if (!b && run_ && Figures::covers(text)) {
        if (!f.figuresTried) {
            f.figuresTried = true;
            f.figures = TextCache::figuresOf(f.device);
        }
        // A text that would wrap or be clipped is laid out the long way.
        if (f.figures) {
            once = TextCache::placeFigures(*f.figures, text, flags, r.size());
            const bool wrap = flags & (Qt::TextWordWrap | Qt::TextWrapAnywhere);
            if (once.joinable && !(wrap && once.width >= r.width()))
                b = &once;
        }
    }
    if (!b) {
        once = TextCache::layOut(text, flags, r.size(), f.device, f.leading, painter_.layoutDirection(), run_ != nullptr);
        // Kept from its second time on: one-off texts (document numbers, amounts) never fill the cache.
        b = c.seenBefore(key) ? &c.add(key, std::move(once)) : &once;
    }
    if (run_ && b->joinable) {
        if (!run_->glyphs.isEmpty() && (run_->color != color || !(run_->face == b->face)))
            flushText();
        run_->face = b->face;
        run_->color = color;
        run_->glyphs.append(b->glyphs);
        const QPointF corner = r.topLeft();
        for (const QPointF& p : b->positions)
            run_->positions.append(p + corner);
        return;
    }
    flushText();
    painter_.setPen(color);
    if (b->clip) {
        painter_.save();
        painter_.setClipRect(r, Qt::IntersectClip);
    }
    for (size_t i = 0; i < b->lines.size(); ++i)
        b->layout->lineAt(int(i)).draw(&painter_, r.topLeft() + b->lines[i]);
    if (b->clip)
        painter_.restore();
}

void PainterSurface::drawLine(const QPointF& from, const QPointF& to, double widthTwips, const QColor& color)
{
    if (!ensureStarted())
        return;
    flushText();
    QPen pen(color);
    pen.setWidthF(widthTwips * scale_);
    pen.setCapStyle(Qt::FlatCap);
    painter_.setPen(pen);
    painter_.drawLine(dev(from), dev(to));
}

void PainterSurface::drawRect(const QRectF& box, const QColor& outline, const QColor& fill, double widthTwips, double radiusTwips)
{
    if (!ensureStarted())
        return;
    flushText();
    if (outline.alpha() == 0 || widthTwips <= 0) {
        painter_.setPen(Qt::NoPen);
    } else {
        QPen pen(outline);
        pen.setWidthF(widthTwips * scale_);
        pen.setJoinStyle(Qt::MiterJoin);
        painter_.setPen(pen);
    }
    painter_.setBrush(fill.alpha() == 0 ? QBrush(Qt::NoBrush) : QBrush(fill));
    if (radiusTwips > 0)
        painter_.drawRoundedRect(dev(box), radiusTwips * scale_, radiusTwips * scale_);
    else
        painter_.drawRect(dev(box));
    painter_.setBrush(Qt::NoBrush);
}

void PainterSurface::drawImage(const QRectF& box, const QImage& image)
{
    if (!ensureStarted() || image.isNull())
        return;
    flushText();
    painter_.drawImage(dev(box), image);
}

QSizeF PainterSurface::textSize(const QString& text, const QFont& font) const
{
    const TextMetrics m = measure(text, font);
    return QSizeF(m.width, m.height);
}

bool PainterSurface::finish()
{
    if (finished_)
        return !failed_;
    // A document with nothing drawn still has its one page.
    ensureStarted();
    flushText();
    finished_ = true;
    if (painter_.isActive() && !painter_.end())
        failed_ = true;
    if (!endDevice())
        failed_ = true;
    return !failed_;
}

void PainterSurface::abort()
{
    if (finished_)
        return;
    finished_ = true;
    failed_ = true;
    if (started_)
        abortDevice();
    if (painter_.isActive())
        painter_.end();
    endDevice();
}

// ---- PDF ----

PdfSurface::PdfSurface(const QString& path, const QSizeF& pageTwips, const QString& title)
    : PainterSurface(pageTwips), path_(path), writer_(std::make_unique<QPdfWriter>(path))
{
    writer_->setResolution(int(kTwipsPerInch));
    writer_->setCreator(QStringLiteral("Moravel Ventas"));
    if (!title.isEmpty())
        writer_->setTitle(title);
}

PdfSurface::~PdfSurface()
{
    // A document its owner never finished is dropped, not sent half done.
    abort();
}

QPaintDevice* PdfSurface::beginDevice()
{
    if (!writer_->setPageLayout(layoutOf(page_, landscape_)))
        return nullptr;
    return writer_.get();
}

bool PdfSurface::nextDevicePage()
{
    writer_->setPageLayout(layoutOf(page_, landscape_));
    return writer_->newPage();
}

bool PdfSurface::endDevice()
{
    // The writer closes its file when it goes; a dropped document leaves no file behind.
    writer_.reset();
    if (aborted_)
        QFile::remove(path_);
    return true;
}

void PdfSurface::abortDevice()
{
    aborted_ = true;
}

// ---- image ----

ImageSurface::ImageSurface(const QSizeF& pageTwips, double dpi) : PainterSurface(pageTwips), dpi_(dpi) {}

ImageSurface::~ImageSurface()
{
    // A document its owner never finished is dropped, not sent half done.
    abort();
}

QImage* ImageSurface::newImage()
{
    const double px = dpi_ / kTwipsPerInch;
    QImage img(std::max(1, int(std::lround(page_.width() * px))), std::max(1, int(std::lround(page_.height() * px))),
               QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    const int dpm = int(std::lround(dpi_ / 0.0254));
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    pages_.append(img);
    return &pages_.last();
}

QPaintDevice* ImageSurface::beginDevice()
{
    return newImage();
}

bool ImageSurface::nextDevicePage()
{
    painter_.end();
    return painter_.begin(newImage());
}

bool ImageSurface::endDevice()
{
    if (aborted_)
        pages_.clear();
    return true;
}

bool ImageSurface::save(const QString& base) const
{
    bool ok = true;
    for (int i = 0; i < pages_.size(); ++i) {
        const QString name = pages_.size() == 1 ? base + QStringLiteral(".png") : QStringLiteral("%1-%2.png").arg(base).arg(i + 1);
        ok = pages_.at(i).save(name) && ok;
    }
    return ok;
}

// ---- printer ----

PrinterSurface::PrinterSurface(const QString& deviceName, const QString& title)
    : PainterSurface(QSizeF()), name_(deviceName), title_(title)
{
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setPrinterName(name_);
    printer_->setFullPage(false);
    if (!title_.isEmpty())
        printer_->setDocName(title_);
    if (const auto papel = PrinterControl::PapelPersonalizado(name_)) {
        page_ = QSizeF(papel->anchoDecimasMm / 10.0 * kTwipsPerMm, papel->largoDecimasMm / 10.0 * kTwipsPerMm);
        printer_->setPageSize(pageSizeOf(page_));
        pageSet_ = true;
    }
    usePrintableSize();
}

PrinterSurface::PrinterSurface(std::unique_ptr<QPrinter> printer)
    : PainterSurface(QSizeF()), name_(printer->printerName()), title_(printer->docName()), printer_(std::move(printer))
{
    printer_->setFullPage(false);
    usePrintableSize();
}

// Until a layout sets its page, the page is what the printer can reach from the chosen corner.
void PrinterSurface::usePrintableSize()
{
    if (pageSet_)
        return;
    const QPageLayout layout = printer_->pageLayout();
    const QRectF area = origin() == Origin::Paper ? layout.fullRect(QPageLayout::Point) : layout.paintRect(QPageLayout::Point);
    page_ = QSizeF(points(area.width()), points(area.height()));
}

void PrinterSurface::setOrigin(Origin origin)
{
    PainterSurface::setOrigin(origin);
    // Full page: the device's (0, 0) is the paper's corner and the margins are the layout's business.
    printer_->setFullPage(origin == Origin::Paper);
    usePrintableSize();
}

PrinterSurface::~PrinterSurface()
{
    // A document its owner never finished is dropped, not sent half done.
    abort();
}

QPaintDevice* PrinterSurface::beginDevice()
{
    if (!printer_->isValid())
        return nullptr;
    if (!page_.isEmpty()) {
        if (pageSet_ || landscape_) {
            const QPageLayout layout = layoutOf(page_, landscape_);
            printer_->setPageSize(layout.pageSize());
            printer_->setPageOrientation(layout.orientation());
        }
    }
    return printer_.get();
}

void PrinterSurface::abortDevice()
{
    printer_->abort();
}

bool PrinterSurface::nextDevicePage()
{
    return printer_->newPage();
}

}  // namespace print

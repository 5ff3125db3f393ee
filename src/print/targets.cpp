#include "print/targets.h"

#include "platform/printercontrol.h"
#include "print/devicefont.h"
#include "print/units.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>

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

PainterSurface::PainterSurface(const QSizeF& pageTwips) : page_(pageTwips) {}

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
    scale_ = device->logicalDpiX() / kTwipsPerInch;
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setRenderHint(QPainter::TextAntialiasing);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform);
    return true;
}

void PainterSurface::newPage()
{
    if (!ensureStarted())
        return;
    if (!nextDevicePage())
        failed_ = true;
    ++pageNumber_;
}

void PainterSurface::drawText(const QPointF& topLeft, const QString& text, const QFont& font, const QColor& color)
{
    if (!ensureStarted() || text.isEmpty())
        return;
    const TextMetrics m = measure(text, font);
    painter_.setFont(resolveFont(font));
    painter_.setPen(color);
    painter_.drawText(dev(QPointF(topLeft.x(), topLeft.y() + m.ascent)), text);
}

void PainterSurface::drawTextBox(const QRectF& box, const QString& text, const QFont& font, int flags, const QColor& color)
{
    if (!ensureStarted())
        return;
    painter_.setFont(resolveFont(font));
    painter_.setPen(color);
    painter_.drawText(dev(box), flags, text);
}

void PainterSurface::drawLine(const QPointF& from, const QPointF& to, double widthTwips, const QColor& color)
{
    if (!ensureStarted())
        return;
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
    if (!pageSet_) {
        const QRectF area = printer_->pageLayout().paintRect(QPageLayout::Point);
        page_ = QSizeF(points(area.width()), points(area.height()));
    }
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

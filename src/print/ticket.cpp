/*
 * Lays out a receipt as a column of lines on a surface it owns. Printing measures the text in the
 * current font, draws it at the current position, then returns x to the left margin and moves y
 * down by the measured height; pictures move it by their side. Centring and wrapping both end in
 * that same print step. Finishing and aborting share one flag, so whichever comes first closes the
 * ticket, and later prints and pictures do nothing.
 */
#include "print/ticket.h"

#include "print/devicefont.h"
#include "print/format.h"
#include "print/job.h"

#include <exception>

namespace print {

Ticket::Ticket(std::unique_ptr<Surface> surface) : surface_(std::move(surface))
{
    // A receipt printer starts in its standard font.
    font_ = print::font(QStringLiteral("FontA11"), 10);
}

Ticket::~Ticket()
{
    abort();
}

void Ticket::abort()
{
    if (finished_)
        return;
    finished_ = true;
    surface_->abort();
}

std::unique_ptr<Ticket> Ticket::open(const QString& title)
{
    auto surface = openJob(currentPrinterJob(title, true));
    if (!surface)
        return nullptr;
    return std::make_unique<Ticket>(std::move(surface));
}

void Ticket::setFont(const QString& name)
{
    // pointSizeF() is -1 for a font sized in pixels, so 10 points stands in for it.
    const QFont old = font_;
    font_ = print::font(name, old.pointSizeF() > 0 ? old.pointSizeF() : 10, old.bold(), old.italic());
}

void Ticket::setFontSize(double points)
{
    font_.setPointSizeF(points);
}

void Ticket::setBold(bool bold)
{
    font_.setBold(bold);
}

void Ticket::print(const QString& text)
{
    if (finished_)
        return;
    // An empty text is measured as a blank, so an empty line still advances the ticket by the
    // font's height.
    const TextMetrics m = measure(text.isEmpty() ? QStringLiteral(" ") : text, font_);
    surface_->drawText(QPointF(x_, y_), text, font_);
    x_ = 0;
    y_ += m.height;
}

void Ticket::print(const QVariant& value)
{
    print(printable(value));
}

double Ticket::width() const
{
    return surface_->pageSize().width();
}

double Ticket::textWidth(const QString& text) const
{
    return measure(text, font_).width;
}

void Ticket::centered(const QString& text)
{
    setX(std::max(0.0, (width() - textWidth(text)) / 2));
    print(text);
}

void Ticket::picture(const QImage& image, double side)
{
    if (finished_)
        return;
    surface_->drawImage(QRectF(std::max(0.0, (width() - side) / 2), y_, side, side), image);
    x_ = 0;
    y_ += side;
}

void Ticket::wrapped(const QString& text, int width)
{
    for (const QString& line : wrapLines(text, width))
        print(line);
}

void Ticket::centeredWrapped(const QString& text, int width)
{
    for (const QString& line : wrapLines(text, width))
        centered(line);
}

void Ticket::step(const std::function<void()>& body)
{
    if (!onError_) {
        body();
        return;
    }
    try {
        body();
    } catch (const std::exception& e) {
        onError_(QString::fromUtf8(e.what()));
    }
}

bool Ticket::finish()
{
    if (finished_)
        return true;
    // Set before sending, so the destructor's abort() does nothing afterwards, even when the
    // surface reports a failure.
    finished_ = true;
    return surface_->finish();
}

QStringList wrapLines(const QString& text, int width)
{
    QStringList out;
    if (width <= 0) {
        out << text;
        return out;
    }
    QString rest = text;
    while (rest.size() > width) {
        // With width 8, "CAFE MOLIDO FINO" gives "CAFE ", "MOLIDO " and "FINO": the blank found at
        // 4 makes the cut 5, the one at 6 makes it 7.
        const QString head = rest.left(width);
        const qsizetype blank = head.lastIndexOf(QLatin1Char(' '));
        // No blank to cut at: cut at the width, so the text still gets shorter.
        const qsizetype cut = blank >= 0 ? blank + 1 : width;
        out << rest.left(cut);
        rest = rest.mid(cut);
    }
    out << rest;
    return out;
}

QString centerText(const QString& text, int width)
{
    const qsizetype pad = (width - text.size()) / 2;
    return pad > 0 ? QString(pad, QLatin1Char(' ')) + text : text;
}

}  // namespace print

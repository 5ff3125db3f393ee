/*
 * Keeps each drawing call as an Item stamped with the current page, in call order, so that the
 * output can be searched, measured or drawn again elsewhere. The draw methods fill the fields
 * their kind uses and append to items_; the queries walk that list from the front, and replay()
 * turns it back into calls on another Surface. The page counter ties them together: newPage()
 * raises it, the draw methods copy it into their items, and replay() rebuilds the page breaks from
 * those copies.
 */
#include "print/recorder.h"

#include "print/devicefont.h"
#include "print/units.h"


namespace print {

Recorder::Recorder(const QSizeF& pageTwips) : page_(pageTwips) {}

void Recorder::setPageSize(const QSizeF& twips, bool landscape)
{
    // Landscape only turns an upright size: 12240 x 15840 becomes 15840 x 12240, while a size
    // already wider than high stays as given.
    page_ = landscape && twips.width() < twips.height() ? twips.transposed() : twips;
}

void Recorder::drawText(const QPointF& topLeft, const QString& text, const QFont& font, const QColor& color)
{
    Item it;
    it.kind = Kind::Text;
    it.page = pageNumber_;
    it.pos = topLeft;
    // The caller gives only a point, so the extent is measured now; bottom() relies on it. Text at
    // y 100 that measures 200 high ends at 300.
    it.box = QRectF(topLeft, textSize(text, font));
    it.text = text;
    it.font = font;
    it.color = color;
    items_.append(it);
}

void Recorder::drawTextBox(const QRectF& box, const QString& text, const QFont& font, int flags, const QColor& color)
{
    Item it;
    it.kind = Kind::TextBox;
    it.page = pageNumber_;
    it.pos = box.topLeft();
    it.box = box;
    it.text = text;
    it.font = font;
    it.color = color;
    it.flags = flags;
    items_.append(it);
}

void Recorder::drawLine(const QPointF& from, const QPointF& to, double widthTwips, const QColor& color)
{
    Item it;
    it.kind = Kind::Line;
    it.page = pageNumber_;
    it.pos = from;
    it.to = to;
    // Normalized so that a line drawn upwards still has its lower end as the bottom; pos and to
    // keep the direction for replay().
    it.box = QRectF(from, to).normalized();
    it.width = widthTwips;
    it.color = color;
    items_.append(it);
}

void Recorder::drawRect(const QRectF& box, const QColor& outline, const QColor& fill, double widthTwips, double radiusTwips)
{
    Item it;
    it.kind = Kind::Rect;
    it.page = pageNumber_;
    it.pos = box.topLeft();
    it.box = box;
    it.color = outline;
    it.fill = fill;
    it.width = widthTwips;
    it.radius = radiusTwips;
    items_.append(it);
}

void Recorder::drawImage(const QRectF& box, const QImage& image)
{
    Item it;
    it.kind = Kind::Image;
    it.page = pageNumber_;
    it.pos = box.topLeft();
    it.box = box;
    it.image = image;
    items_.append(it);
}

QSizeF Recorder::textSize(const QString& text, const QFont& font) const
{
    const TextMetrics m = measure(text, font);
    return QSizeF(m.width, m.height);
}

bool Recorder::finish()
{
    finished_ = true;
    return true;
}

QList<Recorder::Item> Recorder::texts() const
{
    QList<Item> out;
    for (const Item& it : items_)
        if (it.kind == Kind::Text || it.kind == Kind::TextBox)
            out.append(it);
    return out;
}

QStringList Recorder::textLines() const
{
    QStringList out;
    for (const Item& it : items_)
        if (it.kind == Kind::Text || it.kind == Kind::TextBox)
            out.append(it.text);
    return out;
}

std::optional<Recorder::Item> Recorder::findText(const QString& text) const
{
    for (const Item& it : items_)
        if ((it.kind == Kind::Text || it.kind == Kind::TextBox) && it.text == text)
            return it;
    return std::nullopt;
}

std::optional<Recorder::Item> Recorder::findTextStartingWith(const QString& prefix) const
{
    for (const Item& it : items_)
        if ((it.kind == Kind::Text || it.kind == Kind::TextBox) && it.text.startsWith(prefix))
            return it;
    return std::nullopt;
}

double Recorder::bottom() const
{
    // Pages are not told apart: items ending at 900 on page 1 and at 400 on page 2 give 900.
    // Without items the answer is 0.
    double b = 0;
    for (const Item& it : items_)
        b = std::max(b, it.box.bottom());
    return b;
}

void Recorder::replay(Surface& target, const QPointF& offset) const
{
    int page = 1;
    for (const Item& it : items_) {
        // A loop, not a single step, so that blank pages between two items survive: items on pages
        // 1 and 3 call newPage() twice. The page size and finish() are left to the caller.
        while (page < it.page) {
            target.newPage();
            ++page;
        }
        switch (it.kind) {
        case Kind::Text:
            target.drawText(it.pos + offset, it.text, it.font, it.color);
            break;
        case Kind::TextBox:
            target.drawTextBox(it.box.translated(offset), it.text, it.font, it.flags, it.color);
            break;
        case Kind::Line:
            target.drawLine(it.pos + offset, it.to + offset, it.width, it.color);
            break;
        case Kind::Rect:
            target.drawRect(it.box.translated(offset), it.color, it.fill, it.width, it.radius);
            break;
        case Kind::Image:
            target.drawImage(it.box.translated(offset), it.image);
            break;
        }
    }
}

void Recorder::clear()
{
    // The page size is kept; only what was recorded and the run's state start over.
    items_.clear();
    pageNumber_ = 1;
    finished_ = false;
    aborted_ = false;
}

}  // namespace print

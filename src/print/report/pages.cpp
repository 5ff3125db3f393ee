/*
 * Paints the positioned items of a finished run on any Surface, page by page and section by
 * section. Item rectangles are relative to their section and are moved by its origin just before
 * drawing. Page numbers are resolved here through itemText(), once the total is known.
 */
#include "print/report/pages.h"

#include "print/report/format.h"
#include "print/report/report.h"
#include "print/surface.h"

namespace print::report {

QString itemText(const Item& item, int number, int count)
{
    switch (item.special) {
    case Item::Special::PageNumber:
        return format(number, item.format);
    case Item::Special::PageCount:
        return format(count, item.format);
    case Item::Special::None:
        break;
    }
    return item.text;
}

bool paint(const Pages& pages, Surface& surface, int from, int to, bool finish)
{
    const int count = int(pages.pages.size());
    // A range past the end is cut to the pages there are. An empty range paints nothing but still
    // sets the page size and may finish the surface.
    if (to < 0 || to > count) to = count;
    surface.setPageSize(pages.paper, pages.landscape);
    bool firstPage = true;
    for (int p = std::max(0, from); p < to; ++p) {
        // The surface already has a current page, so two pages need one newPage().
        if (!firstPage) surface.newPage();
        firstPage = false;
        // Drawn first, so that everything else on the page lies over it.
        if (!pages.watermark.isNull()) surface.drawImage(QRectF(QPointF(0, 0), pages.paper), pages.watermark);
        for (const auto& s : pages.pages[size_t(p)].sections) {
            if (s.back.alpha() != 0)
                surface.drawRect(QRectF(s.left, s.top, s.width, s.height), Qt::transparent, s.back, 0);
            const QPointF origin(s.left, s.top);
            for (const auto& it : s.items) {
                const QRectF box = it.rect.translated(origin);
                switch (it.kind) {
                case Item::Kind::Text: {
                    // Numbers refer to the whole report, not to the range: painting [2, 4) of 10
                    // pages shows 3 and 4 of 10.
                    const QString text = itemText(it, p + 1, count);
                    if (!text.isEmpty()) surface.drawTextBox(box, text, it.font, it.flags, it.color);
                    break;
                }
                case Item::Kind::Line:
                    surface.drawLine(box.topLeft(), box.bottomRight(), it.width, it.color);
                    break;
                case Item::Kind::Rect:
                    surface.drawRect(box, it.color, it.fill, it.width, it.radius);
                    break;
                case Item::Kind::Image:
                    surface.drawImage(box, it.image);
                    break;
                case Item::Kind::Custom:
                    if (it.draw) it.draw(surface, box, it.text);
                    break;
                }
            }
        }
    }
    return finish ? surface.finish() : true;
}

}  // namespace print::report

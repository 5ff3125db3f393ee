/*
 * Builds the controls of a layout as plain values: make() sets the name, kind and rectangle, and
 * each builder adds the properties its kind needs. The summaries are built on field(), and the
 * symbols are Custom controls that carry their own drawing function. Nothing is drawn or
 * registered here; the caller adds the returned control to a section.
 */
#include "print/report/builders.h"

#include "print/codes.h"

namespace print::report {

namespace {

Control make(const QString& name, ControlKind kind, const QRectF& rect)
{
    Control c;
    c.name = name;
    c.kind = kind;
    c.rect = rect;
    return c;
}

}  // namespace

Control label(const QString& name, const QRectF& box, const QString& caption)
{
    Control c = make(name, ControlKind::Label, box);
    c.caption = caption;
    return c;
}

Control field(const QString& name, const QRectF& box, const QString& column, const QString& format)
{
    Control c = make(name, ControlKind::Field, box);
    c.dataField = column;
    c.outputFormat = format;
    return c;
}

Control summary(const QString& name, const QRectF& box, Summary kind, const QString& column, const QString& format)
{
    // Built as a field to get the column and format, then turned into a summary by replacing the
    // kind.
    Control c = field(name, box, column, format);
    c.kind = ControlKind::Summary;
    c.summary = kind;
    return c;
}

Control sum(const QString& name, const QRectF& box, const QString& column, const QString& format)
{
    return summary(name, box, Summary::Sum, column, format);
}

Control pageNumber(const QString& name, const QRectF& box, const QString& format)
{
    // No column: the number comes from the page, not from the data.
    return summary(name, box, Summary::PageNumber, {}, format);
}

Control pageCount(const QString& name, const QRectF& box, const QString& format)
{
    return summary(name, box, Summary::PageCount, {}, format);
}

Control line(const QString& name, const QPointF& from, const QPointF& to, double width, const QColor& color)
{
    // The two corners are kept as given, so a line from (0, 100) to (200, 0) has a height of -100
    // and its bottom right is still the end point. Normalizing here would flip its slope.
    Control c = make(name, ControlKind::Line, QRectF(from, to));
    c.lineWidth = width;
    c.lineColor = color;
    return c;
}

Control box(const QString& name, const QRectF& rect, const QColor& fill, const QColor& outline, double width, double radius)
{
    Control c = make(name, ControlKind::Rect, rect);
    c.backColor = fill;
    c.lineColor = outline;
    c.lineWidth = width;
    c.radius = radius;
    return c;
}

Control picture(const QString& name, const QRectF& rect, const QImage& image)
{
    Control c = make(name, ControlKind::Image, rect);
    c.picture = image;
    return c;
}

Control qr(const QString& name, const QRectF& rect, const QString& column)
{
    Control c = make(name, ControlKind::Custom, rect);
    c.dataField = column;
    c.draw = [](Surface& s, const QRectF& b, const QString& text) {
        // An empty value leaves the box blank. The function captures nothing, so copies of the
        // control can share it freely.
        if (!text.isEmpty()) drawQr(s, b, text);
    };
    return c;
}

Control code39(const QString& name, const QRectF& rect, const QString& column)
{
    Control c = make(name, ControlKind::Custom, rect);
    c.dataField = column;
    c.draw = [](Surface& s, const QRectF& b, const QString& text) {
        if (!text.isEmpty()) drawCode39(s, b, text);
    };
    return c;
}

Control subreport(const QString& name, const QRectF& rect, std::shared_ptr<Report> layout)
{
    Control c = make(name, ControlKind::Subreport, rect);
    // The control holds a share of the layout, which therefore lives at least as long as the
    // control.
    c.subreport = std::move(layout);
    return c;
}

}  // namespace print::report

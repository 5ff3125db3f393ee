#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

namespace print {
class Surface;
}

namespace print::report {

enum class SectionKind;

// What a run leaves behind: every page as positioned items, in twips from the paper's top-left corner.
struct Item {
    enum class Kind { Text, Line, Rect, Image, Custom };
    enum class Special { None, PageNumber, PageCount };
    Kind kind = Kind::Text;
    QString name;  // the control's
    QRectF rect;
    QString text;
    QFont font;
    QColor color = Qt::black;
    QColor fill = Qt::transparent;
    int flags = 0;
    double width = 15;
    double radius = 0;
    QImage image;
    // Page numbers are known only when the run is over; they are written when the page is painted.
    Special special = Special::None;
    QString format;
    QVariant value;  // the raw value behind a field, for workbooks
    std::function<void(Surface&, const QRectF&, const QString&)> draw;
};

struct RenderedSection {
    QString name;
    SectionKind kind;
    double top = 0;
    double height = 0;
    double left = 0;
    double width = 0;
    QColor back = Qt::transparent;
    std::vector<Item> items;
};

struct Page {
    std::vector<RenderedSection> sections;
};

struct Pages {
    QSizeF paper;
    bool landscape = false;
    QImage watermark;
    std::vector<Page> pages;
};

// The text an item shows on page `number` of `count`.
QString itemText(const Item& item, int number, int count);

// Paints pages [from, to) (0-based; to < 0 means the last) on a surface, starting with its current page.
// Answers the surface's finish() when `finish` is set.
bool paint(const Pages& pages, Surface& surface, int from = 0, int to = -1, bool finish = true);

// Writes a value in a layout's output format. Numbers, dates and text go through the print formatter.
QString format(const QVariant& value, const QString& outputFormat);

}  // namespace print::report

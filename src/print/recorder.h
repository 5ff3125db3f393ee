#pragma once
#include "print/surface.h"

#include <QList>
#include <optional>

namespace print {

// A target that draws nothing and keeps everything: what, where, in which font and on which page.
// Tests read it; a roll target replays it onto a real one once the length is known.
class Recorder : public Surface {
public:
    enum class Kind { Text, TextBox, Line, Rect, Image };

    struct Item {
        Kind kind = Kind::Text;
        int page = 1;
        QPointF pos;      // text: top-left of the first character; line: start
        QPointF to;       // line: end
        QRectF box;       // box, rectangle, picture; for a text its measured extent
        QString text;
        QFont font;
        QColor color;
        QColor fill;
        int flags = 0;
        double width = 0;
        double radius = 0;
        QImage image;
    };

    explicit Recorder(const QSizeF& pageTwips = QSizeF(12240, 15840));

    QSizeF pageSize() const override { return page_; }
    void setPageSize(const QSizeF& twips, bool landscape = false) override;
    void newPage() override { ++pageNumber_; }
    int pageNumber() const override { return pageNumber_; }

    void drawText(const QPointF& topLeft, const QString& text, const QFont& font, const QColor& color = Qt::black) override;
    void drawTextBox(const QRectF& box, const QString& text, const QFont& font, int flags,
                     const QColor& color = Qt::black) override;
    void drawLine(const QPointF& from, const QPointF& to, double widthTwips = 15, const QColor& color = Qt::black) override;
    void drawRect(const QRectF& box, const QColor& outline, const QColor& fill = Qt::transparent, double widthTwips = 15,
                  double radiusTwips = 0) override;
    void drawImage(const QRectF& box, const QImage& image) override;
    QSizeF textSize(const QString& text, const QFont& font) const override;
    bool finish() override;
    void abort() override { aborted_ = true; }

    const QList<Item>& items() const { return items_; }
    // Every text item (plain and boxed) in drawing order.
    QList<Item> texts() const;
    QStringList textLines() const;
    // The first text item equal to `text`, if any.
    std::optional<Item> findText(const QString& text) const;
    // The first text item that starts with `prefix`.
    std::optional<Item> findTextStartingWith(const QString& prefix) const;
    bool finished() const { return finished_; }
    bool aborted() const { return aborted_; }
    int pageCount() const { return pageNumber_; }
    // The lowest point anything reaches (twips from the top of its page).
    double bottom() const;

    // Draws everything again, page by page, on another target, moved by `offset`.
    void replay(Surface& target, const QPointF& offset = QPointF()) const;
    void clear();

private:
    QSizeF page_;
    int pageNumber_ = 1;
    bool finished_ = false;
    bool aborted_ = false;
    QList<Item> items_;
};

}  // namespace print

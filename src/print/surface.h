#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace print {

// Every length on a surface is in twips (1,440 per inch, 567 per centimetre); layouts convert their
// own units once, through print/units.h. A text position is the top-left corner of its first character.
//
// One drawing interface, several targets: a printer chosen by name, a PDF file, an image, and a
// recorder that keeps every item with its position, font and page for tests.
class Surface {
public:
    // Where (0, 0) is on a printer's page. Pre-printed forms and tickets are measured from the corner
    // of the area the printer can print (their FX/FY offsets calibrate it); band reports from the
    // paper's edge, as they are laid out. Targets without unprintable margins (PDF, image) have one
    // corner for both.
    enum class Origin { PrintableArea, Paper };

    virtual ~Surface() = default;

    // Chosen before the first thing is drawn.
    virtual void setOrigin(Origin origin) { origin_ = origin; }
    Origin origin() const { return origin_; }

    // The page's printable size; a roll (receipt) target grows with what is drawn.
    virtual QSizeF pageSize() const = 0;
    virtual void setPageSize(const QSizeF& twips, bool landscape = false) = 0;
    // Starts the next page (the first page needs no call).
    virtual void newPage() = 0;
    virtual int pageNumber() const = 0;

    virtual void drawText(const QPointF& topLeft, const QString& text, const QFont& font,
                          const QColor& color = Qt::black) = 0;
    // Text inside a box, aligned and optionally word-wrapped (Qt::AlignmentFlag | Qt::TextWordWrap).
    virtual void drawTextBox(const QRectF& box, const QString& text, const QFont& font, int flags,
                             const QColor& color = Qt::black) = 0;
    virtual void drawLine(const QPointF& from, const QPointF& to, double widthTwips = 15,
                          const QColor& color = Qt::black) = 0;
    // A box outline and/or fill; radius > 0 rounds its corners.
    virtual void drawRect(const QRectF& box, const QColor& outline, const QColor& fill = Qt::transparent,
                          double widthTwips = 15, double radiusTwips = 0) = 0;
    virtual void drawImage(const QRectF& box, const QImage& image) = 0;

    // Size of a text in twips in the given font, as this target would lay it out.
    virtual QSizeF textSize(const QString& text, const QFont& font) const = 0;
    // Ends the document (the printer prints, the PDF is closed). Answers false on failure.
    virtual bool finish() = 0;
    // Drops a document that failed half way: nothing more is drawn and nothing is sent.
    virtual void abort() {}

private:
    Origin origin_ = Origin::PrintableArea;
};

}  // namespace print

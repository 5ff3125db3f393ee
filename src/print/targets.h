#pragma once
#include "print/surface.h"

#include <QList>
#include <QPainter>
#include <memory>

class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;

namespace print {

// The drawing shared by the targets that paint (a document is sent by finish(); one destroyed
// unfinished is dropped): twips become device units here, fonts are resolved
// here, and a text's top-left corner becomes its baseline (y + ascent) here.
class PainterSurface : public Surface {
public:
    ~PainterSurface() override;

    QSizeF pageSize() const override { return page_; }
    void setPageSize(const QSizeF& twips, bool landscape = false) override;
    void newPage() override;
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
    void abort() override;

protected:
    explicit PainterSurface(const QSizeF& pageTwips);
    // Makes the device ready for the first page and answers it (nullptr on failure).
    virtual QPaintDevice* beginDevice() = 0;
    // Moves the device to a fresh page of the current size.
    virtual bool nextDevicePage() = 0;
    // Closes the document once the painter has ended.
    virtual bool endDevice() { return true; }
    // Drops the document before the painter ends (the printer's job is cancelled, a file removed).
    virtual void abortDevice() {}

    QPainter painter_;
    QSizeF page_;
    bool landscape_ = false;

private:
    struct TextCache;
    struct Font;
    struct TextRun;
    bool ensureStarted();
    // Draws the texts gathered so far; every other drawing and the page's end come after it.
    void flushText();
    QPointF dev(const QPointF& p) const { return p * scale_; }
    QRectF dev(const QRectF& r) const { return QRectF(r.topLeft() * scale_, r.size() * scale_); }
    // The font as this device draws it, resolved once per document.
    const Font& fontFor(const QFont& font);
    void usePainterFont(const Font& font);

    std::unique_ptr<TextCache> text_;
    std::unique_ptr<TextRun> run_;
    int pageNumber_ = 1;
    bool started_ = false;
    bool failed_ = false;
    bool finished_ = false;
    double scale_ = 1.0;  // device units per twip
};

// A PDF file, through Qt's PDF writer, at 1,440 dots per inch (one device unit per twip).
class PdfSurface : public PainterSurface {
public:
    explicit PdfSurface(const QString& path, const QSizeF& pageTwips = QSizeF(12240, 15840), const QString& title = QString());
    ~PdfSurface() override;

protected:
    QPaintDevice* beginDevice() override;
    bool nextDevicePage() override;
    bool endDevice() override;
    void abortDevice() override;

private:
    QString path_;
    bool aborted_ = false;
    std::unique_ptr<QPdfWriter> writer_;
};

// Pictures of the pages, white, at `dpi` dots per inch.
class ImageSurface : public PainterSurface {
public:
    explicit ImageSurface(const QSizeF& pageTwips = QSizeF(12240, 15840), double dpi = 150);
    ~ImageSurface() override;

    const QList<QImage>& pages() const { return pages_; }
    // Writes page N as <base>-N.png (or <base>.png for a one-page document).
    bool save(const QString& base) const;

protected:
    QPaintDevice* beginDevice() override;
    bool nextDevicePage() override;
    void abortDevice() override { aborted_ = true; }
    bool endDevice() override;

private:
    QImage* newImage();
    bool aborted_ = false;
    double dpi_;
    QList<QImage> pages_;
};

// An installed printer by device name. A custom paper set with PrinterControl::FijarLargoPapel for
// that printer applies when the document starts; positions are measured from the printable area
// unless the document asks for the paper's edge (setOrigin).
class PrinterSurface : public PainterSurface {
public:
    explicit PrinterSurface(const QString& deviceName, const QString& title = QString());
    // A printer already set up (a printer dialog's choice, a PDF printer with its own margins).
    explicit PrinterSurface(std::unique_ptr<QPrinter> printer);
    ~PrinterSurface() override;

    QString deviceName() const { return name_; }
    void setOrigin(Origin origin) override;
    void setPageSize(const QSizeF& twips, bool landscape = false) override
    {
        PainterSurface::setPageSize(twips, landscape);
        pageSet_ = true;
    }

protected:
    QPaintDevice* beginDevice() override;
    bool nextDevicePage() override;
    void abortDevice() override;

private:
    void usePrintableSize();

    QString name_;
    QString title_;
    bool pageSet_ = false;
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace print

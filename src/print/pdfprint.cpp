/*
 * Prints pages of a PDF by rendering each to an image and drawing it over a whole page of a print
 * job. OpenFile must succeed first; without a document PageCount and PrintRange return 0.
 */
#include "print/pdfprint.h"

#include "platform/printercontrol.h"
#include "print/job.h"
#include "print/units.h"

#include <poppler-qt6.h>

namespace print {

namespace {

// Fine enough for text on a laser printer, small enough to send page by page.
constexpr double kDpi = 200;

}  // namespace

// Defined here, where Poppler::Document is complete, because the header only declares it and
// unique_ptr must be able to delete it.
PdfPrint::PdfPrint() = default;
PdfPrint::~PdfPrint() = default;

bool PdfPrint::OpenFile(const QString& path)
{
    doc_ = Poppler::Document::load(path);
    if (!doc_ || doc_->isLocked()) {
        doc_.reset();
        return false;
    }
    doc_->setRenderHint(Poppler::Document::Antialiasing, true);
    doc_->setRenderHint(Poppler::Document::TextAntialiasing, true);
    return true;
}

QString PdfPrint::DefaultPrinterName()
{
    return PrinterControl::ImpresoraActual();
}

int PdfPrint::PageCount() const
{
    return doc_ ? doc_->numPages() : 0;
}

int PdfPrint::PrintRange(const QString& printer, int from, int to, const QString& title)
{
    // Checked before openJob, so a bad range starts no document.
    if (!doc_ || from < 1 || to > PageCount() || from > to)
        return 0;
    JobRequest request;
    request.printer = printer;
    request.title = title;
    auto job = openJob(request);
    if (!job)
        return 0;
    job->setOrigin(Surface::Origin::Paper);
    for (int n = from; n <= to; ++n) {
        // Poppler counts pages from 0, callers from 1.
        std::unique_ptr<Poppler::Page> page = doc_->page(n - 1);
        if (!page) {
            job->abort();
            return 0;
        }
        const QSizeF size = page->pageSizeF() * kTwipsPerPoint;  // points to twips
        const QImage image = page->renderToImage(kDpi, kDpi);
        if (image.isNull()) {
            job->abort();
            return 0;
        }
        // The size is set before newPage so that the new page takes it. The first page needs no
        // newPage.
        job->setPageSize(size, size.width() > size.height());
        if (n > from)
            job->newPage();
        job->drawImage(QRectF(QPointF(0, 0), job->pageSize()), image);
    }
    return job->finish() ? 1 : 0;
}

}  // namespace print

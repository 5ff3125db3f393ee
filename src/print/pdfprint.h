#pragma once
#include <QString>
#include <memory>

namespace Poppler {
class Document;
}

namespace print {

// A PDF file printed as it is: each page is rendered (poppler) and sent, as a picture the size of the
// page, to a printer job (or wherever jobs go: MV_PRINT_PDF_DIR, a test's capture). The four
// operations of the component the post-invoice documents print through.
class PdfPrint {
public:
    PdfPrint();
    ~PdfPrint();
    PdfPrint(const PdfPrint&) = delete;
    PdfPrint& operator=(const PdfPrint&) = delete;

    // Opens a file without a password; false when it is not a PDF this can read.
    bool OpenFile(const QString& path);
    // The printer documents go to when no layout chose one.
    static QString DefaultPrinterName();
    int PageCount() const;
    // Pages `from` to `to` (from 1) on the named printer, for this job only; 1 when printed.
    int PrintRange(const QString& printer, int from, int to, const QString& title = QString());

private:
    std::unique_ptr<Poppler::Document> doc_;
};

}  // namespace print

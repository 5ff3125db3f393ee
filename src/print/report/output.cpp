#include "print/report/output.h"

#include "platform/printercontrol.h"
#include "print/job.h"
#include "print/report/report.h"
#include "print/targets.h"

namespace print::report {

bool printPages(const Report& report, const QString& deviceName)
{
    // A run whose source failed half way would print a short report as if it were whole.
    if (!report.error().isEmpty() || report.pageCount() == 0) return false;
    if (!deviceName.trimmed().isEmpty()) PrinterControl::ElegirImpresora(deviceName);
    auto job = openJob(currentPrinterJob(report.name()));
    if (!job) return false;
    // Bands are placed from the paper's edge; on a printer with margins they would move by them.
    job->setOrigin(Surface::Origin::Paper);
    return paint(report.pages(), *job);
}

bool exportPdf(const Pages& pages, const QString& path, const QString& title)
{
    PdfSurface pdf(path, pages.paper, title);
    return paint(pages, pdf);
}

QList<QImage> renderImages(const Pages& pages, double dpi, int from, int to)
{
    ImageSurface images(pages.paper, dpi);
    paint(pages, images, from, to);
    return images.pages();
}

}  // namespace print::report

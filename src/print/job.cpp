/*
 * Decides where a document is drawn and opens the surface for it. openJob asks an installed
 * factory first, then looks for a PDF folder in the environment, and otherwise opens the printer.
 * Receipts get the same target wrapped as a roll.
 */
#include "print/job.h"

#include "platform/printercontrol.h"
#include "print/roll.h"
#include "print/targets.h"
#include "print/units.h"

#include <QDateTime>
#include <QDir>
#include <QRegularExpression>
#include <atomic>

namespace print {
namespace {

// Empty until setJobFactory fills it; installing an empty function brings the default targets
// back.
JobFactory& factory()
{
    static JobFactory f;
    return f;
}

QString pdfName(const QString& folder, const QString& title)
{
    // Keeps names apart when one process writes several documents with the same title in the same
    // second.
    static std::atomic<int> counter{0};
    QString base = title.isEmpty() ? QStringLiteral("documento") : title;
    // The title may carry a series typed by a user; it never chooses the folder.
    base.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]+")), QStringLiteral("_"));
    return QDir(folder).filePath(QStringLiteral("%1-%2-%3.pdf")
                                     .arg(base)
                                     .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss")))
                                     .arg(++counter));
}

}  // namespace

QSizeF paperOf(const QString& printer, const QSizeF& otherwise)
{
    // The custom paper comes in tenths of a millimetre, hence the division by 10.
    if (const auto papel = PrinterControl::PapelPersonalizado(printer))
        return QSizeF(papel->anchoDecimasMm * kTwipsPerMm / 10.0, papel->largoDecimasMm * kTwipsPerMm / 10.0);
    return otherwise;
}

JobRequest currentPrinterJob(const QString& title, bool roll)
{
    JobRequest r;
    r.printer = PrinterControl::ImpresoraActual();
    r.title = title;
    r.roll = roll;
    return r;
}

void setJobFactory(JobFactory f)
{
    factory() = std::move(f);
}

std::unique_ptr<Surface> makeRoll(std::unique_ptr<Surface> target, bool targetHasMargins)
{
    // A target with margins of its own gets none from the roll, or the two would add up.
    return std::make_unique<RollSurface>(std::move(target), mm(kRollWidthMm), targetHasMargins ? 0.0 : mm(kRollMarginMm));
}

std::unique_ptr<Surface> openJob(const JobRequest& request)
{
    // The factory receives the whole request and its surface is returned unwrapped, so honouring
    // roll is left to it.
    if (factory())
        return factory()(request);
    const QString folder = qEnvironmentVariable("MV_PRINT_PDF_DIR");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        auto pdf = std::make_unique<PdfSurface>(pdfName(folder, request.title), paperOf(request.printer), request.title);
        if (request.roll)
            return makeRoll(std::move(pdf), false);
        return pdf;
    }
    auto printer = std::make_unique<PrinterSurface>(request.printer, request.title);
    if (request.roll)
        return makeRoll(std::move(printer), true);
    return printer;
}

}  // namespace print

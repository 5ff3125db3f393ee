#pragma once
#include "print/surface.h"

#include <QSizeF>
#include <QString>
#include <functional>
#include <memory>

namespace print {

// What a layout asks for when it starts a document. The printer is the application's current printer
// unless the layout says otherwise; its custom paper (PrinterControl::FijarLargoPapel) comes with it.
struct JobRequest {
    QString printer;
    QString title;
    bool roll = false;   // a receipt roll: 80 mm wide, as long as its lines
};

// The page of a printer's custom paper (PrinterControl::FijarLargoPapel), else `otherwise`.
QSizeF paperOf(const QString& printer, const QSizeF& otherwise = QSizeF(12240, 15840));

JobRequest currentPrinterJob(const QString& title = QString(), bool roll = false);

// Where documents go. By default to the named printer; when the environment names a folder in
// MV_PRINT_PDF_DIR (workstations without a printer, the demo), to a PDF file there instead.
// Tests install their own (a recorder they keep a pointer to).
using JobFactory = std::function<std::unique_ptr<Surface>(const JobRequest&)>;
void setJobFactory(JobFactory factory);
std::unique_ptr<Surface> openJob(const JobRequest& request);

// The roll receipts print on.
inline constexpr double kRollWidthMm = 80.0;
inline constexpr double kRollMarginMm = 4.0;

// Wraps a target as a receipt roll (the ticket flow's page).
std::unique_ptr<Surface> makeRoll(std::unique_ptr<Surface> target, bool targetHasMargins);

}  // namespace print

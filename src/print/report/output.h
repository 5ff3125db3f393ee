#pragma once
#include <QImage>
#include <QList>
#include <QString>

namespace print::report {

class Report;
struct Pages;

// Prints the rendered pages without a dialog: on the printer named by its device name when one is given
// and installed (it then stays current), else on the current printer. False when the job failed, and
// nothing is printed when the last run failed or did not happen.
bool printPages(const Report& report, const QString& deviceName = QString());

// Writes the rendered pages as a PDF file.
bool exportPdf(const Pages& pages, const QString& path, const QString& title = QString());

// Pictures of pages [from, to) at `dpi`.
QList<QImage> renderImages(const Pages& pages, double dpi, int from = 0, int to = -1);

}  // namespace print::report

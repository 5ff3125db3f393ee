#pragma once
#include <QString>
#include <QVariant>
#include <functional>

namespace print::report {

// The layouts' output formats are written by the print formatter; a program may put another in place.
using Formatter = std::function<QString(const QVariant& value, const QString& outputFormat)>;
void setFormatter(Formatter f);

}  // namespace print::report

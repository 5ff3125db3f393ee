#include "print/report/format.h"

#include "print/format.h"
#include "print/report/pages.h"

namespace print::report {

namespace {

// A field without a format shows its value as it comes.
QString standard(const QVariant& v, const QString& f)
{
    return f.isEmpty() ? print::text(v) : print::format(v, f);
}

Formatter& current()
{
    static Formatter f = standard;
    return f;
}

}  // namespace

void setFormatter(Formatter f)
{
    current() = f ? std::move(f) : Formatter(standard);
}

QString format(const QVariant& value, const QString& outputFormat)
{
    return current()(value, outputFormat);
}

}  // namespace print::report

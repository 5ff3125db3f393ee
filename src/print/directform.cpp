/*
 * Prints positioned text on one document at a time, shifted by the window's offsets. Settings are
 * read first, because opening a job uses whichever printer prepare has made current. Text then
 * goes to the open surface in the current font, until finish sends the document or abort drops it.
 * Both release the surface, so the same form can open another document while its offsets stay.
 */
#include "print/directform.h"

#include "base/ini.h"
#include "base/texto.h"
#include "platform/printercontrol.h"
#include "print/devicefont.h"
#include "print/format.h"
#include "print/job.h"
#include "print/units.h"

namespace print {
namespace {

QString setting(const QString& ini, const QString& section, const QString& key)
{
    return Funciones::LeerIni(ini, section, key, QString());
}

}  // namespace

// Offsets and printer have separate section names because Scheme::B splits them: for a series "X"
// it takes FX and FY from [FAC] but PRNFACTURAS from [X].
FormSettings readFormSettings(const QString& ini, Scheme scheme, const QString& serie)
{
    const QString fac = QStringLiteral("FAC");
    QString offsets = fac;
    QString printer = fac;
    switch (scheme) {
    case Scheme::A:
        break;
    case Scheme::B:
        printer = serie;
        break;
    case Scheme::C:
        offsets = printer = serie;
        break;
    case Scheme::Counter:
        offsets = printer = QStringLiteral("POS");
        break;
    }
    FormSettings s;
    s.fx = Funciones::ANumero(setting(ini, offsets, QStringLiteral("FX")));
    s.fy = Funciones::ANumero(setting(ini, offsets, QStringLiteral("FY")));
    s.printer = setting(ini, printer, QStringLiteral("PRNFACTURAS"));
    return s;
}

FormSettings DirectForm::prepare(const QString& ini, Scheme scheme, const QString& serie)
{
    const FormSettings s = readFormSettings(ini, scheme, serie);
    FX = s.fx;
    FY = s.fy;
    // No match (or no name) is not reported: the current printer prints.
    PrinterControl::ElegirImpresora(s.printer);
    return s;
}

bool DirectForm::open(double largo, const QString& title)
{
    // The paper length is set before the job is made from the current printer. Zero or less leaves
    // the paper as it is.
    if (largo > 0)
        PrinterControl::FijarLargoPapel(nullptr, largo);
    auto surface = openJob(currentPrinterJob(title));
    if (!surface)
        return false;
    open(std::move(surface));
    return true;
}

void DirectForm::open(std::unique_ptr<Surface> surface)
{
    // A document still open is dropped before the new surface takes its place.
    abort();
    surface_ = std::move(surface);
    font_ = print::font(font_.family().isEmpty() ? QStringLiteral("Draft 20cpi") : font_.family(), 10, false, false);
    // The empty line that opens the page: nothing to see, but the page is started.
    surface_->drawText(QPointF(0, 0), QString(), font_);
}

void DirectForm::setFont(const QString& name, double pointSize, bool bold, bool italic)
{
    // Affects later text; the surface receives the font with each drawText call.
    font_ = print::font(name, pointSize, bold, italic);
}

void DirectForm::ImprimirTexto(double x, double y, const QVariant& valor)
{
    ImprimirTexto(x, y, printable(valor));
}

void DirectForm::ImprimirTexto(double x, double y, const QString& valor)
{
    // Without an open document the text is silently skipped.
    if (!surface_)
        return;
    // Single precision, as the printer's current position holds it.
    const float cx = float(x + FX);
    const float cy = float(y + FY);
    surface_->drawText(QPointF(cm(cx), cm(cy)), valor, font_);
}

DirectForm::~DirectForm()
{
    abort();
}

void DirectForm::abort()
{
    if (!surface_)
        return;
    surface_->abort();
    surface_.reset();
}

bool DirectForm::finish()
{
    if (!surface_)
        return false;
    // The surface is released whether or not this succeeds, so a later abort or the destructor
    // finds nothing to drop.
    const bool ok = surface_->finish();
    surface_.reset();
    return ok;
}

}  // namespace print

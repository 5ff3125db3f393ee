#pragma once
#include "print/surface.h"

#include <QFont>
#include <QString>
#include <QVariant>
#include <memory>

namespace print {

// Where a direct layout reads its offsets and its printer in Vexa.ini. Each layout states one:
// A: FX, FY and PRNFACTURAS from [FAC]; B: FX and FY from [FAC], PRNFACTURAS from the series' section;
// C: all three from the series' section; Counter: all three from [POS].
enum class Scheme { A, B, C, Counter };

struct FormSettings {
    double fx = 0;
    double fy = 0;
    QString printer;
};

// Reads the three values from the workstation settings file `ini` (the session's Vexa.ini); offsets
// through Funciones::ANumero, so "" is 0 and "0,5" is 5.
FormSettings readFormSettings(const QString& ini, Scheme scheme, const QString& serie);

// The positioned print routine of a window that prints on pre-printed paper (the invoicing form, the
// cash desk, re-invoicing, the reprint chooser, the counter). It owns that window's two offsets, in
// centimetres, which keep their values between documents until the next layout sets them.
class DirectForm {
public:
    double FX = 0;
    double FY = 0;
    // "S" when the invoice being printed breaks its lines down into base units.
    QString Desglozar;

    // Reads the settings from `ini` by the layout's scheme, keeps the offsets and makes the named
    // printer current (when one matches).
    FormSettings prepare(const QString& ini, Scheme scheme, const QString& serie);

    // Sets the current printer's paper to `largo` inches (when largo > 0), starts the document on it
    // and opens the page with one empty line, neither bold nor italic.
    bool open(double largo, const QString& title = QString());
    // The same on a surface the caller made.
    void open(std::unique_ptr<Surface> surface);

    void setFont(const QString& name, double pointSize = 10, bool bold = false, bool italic = false);
    const QFont& font() const { return font_; }

    // Writes valor with its top-left corner at x + FX, y + FY centimetres in the current font.
    // The offsets are added once, here, never by the layout. Numbers without a format carry their
    // sign blank and a trailing blank; Null writes nothing.
    void ImprimirTexto(double x, double y, const QVariant& valor);
    void ImprimirTexto(double x, double y, const QString& valor);
    void ImprimirTexto(double x, double y, const char* valor) { ImprimirTexto(x, y, QString::fromUtf8(valor)); }

    // Ends the document (one page). False when the target failed.
    bool finish();
    // Drops a document that failed half way, so no partial invoice reaches the paper.
    void abort();
    // A document left open is dropped, never sent half done.
    ~DirectForm();
    DirectForm() = default;
    DirectForm(const DirectForm&) = delete;
    DirectForm& operator=(const DirectForm&) = delete;
    bool isOpen() const { return bool(surface_); }
    Surface* surface() const { return surface_.get(); }

private:
    std::unique_ptr<Surface> surface_;
    QFont font_;
};

}  // namespace print

#pragma once
#include "print/surface.h"

#include <QFont>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

namespace print {

// A receipt ticket printed line by line: each print() is one ticket line at the left margin (or at
// the position set just before), in the current device font and weight; the position then moves to
// the start of the next line. No positions, no paper setup: the roll grows with its lines.
class Ticket {
public:
    explicit Ticket(std::unique_ptr<Surface> surface);
    // A ticket never finished (its layout failed) is dropped, not sent half done.
    ~Ticket();
    Ticket(const Ticket&) = delete;
    Ticket& operator=(const Ticket&) = delete;

    // A ticket on the application's current printer, on a receipt roll.
    static std::unique_ptr<Ticket> open(const QString& title = QString());

    void setFont(const QString& name);       // the printer font by name; size and weight stay
    void setFontSize(double points);
    void setBold(bool bold);
    bool bold() const { return font_.bold(); }
    const QFont& font() const { return font_; }

    void print(const QString& text);
    void print(const QVariant& value);       // numbers as a print statement writes them
    void blank() { print(QStringLiteral(" ")); }
    // The next print() starts at x twips from the left margin (the printer's CurrentX).
    void setX(double twips) { x_ = twips; }

    // The line centred by its printed width in the current font.
    void centered(const QString& text);
    // A picture `side` twips square, centred, on lines of its own.
    void picture(const QImage& image, double side);
    // Cut at the last blank within `width` characters, one ticket line per piece.
    void wrapped(const QString& text, int width);
    void centeredWrapped(const QString& text, int width);

    // Printable width and the current line's top, in twips.
    double width() const;
    double y() const { return y_; }
    double textWidth(const QString& text) const;

    // A guarded step, as most ticket layouts run each line: a failure (a missing column, a Null where
    // text was expected, a database error) is handed to the error handler with its description and
    // the ticket goes on with the next step, so it is always ended. Without a handler the failure
    // goes to the caller.
    void setErrorHandler(std::function<void(const QString& description)> handler) { onError_ = std::move(handler); }
    void step(const std::function<void()>& body);

    // Ends the document and sends it. False when the target failed.
    bool finish();
    void abort();
    Surface& surface() { return *surface_; }

private:
    std::unique_ptr<Surface> surface_;
    QFont font_;
    double x_ = 0;
    double y_ = 0;
    bool finished_ = false;
    std::function<void(const QString&)> onError_;
};

// The wrapping rule of tickets: a text of at most `width` characters is one line; a longer one is cut
// after the last blank among its first `width` characters (the blank stays on the line), and the rest
// goes on the same way. Where those characters hold no blank the cut falls at `width`.
QStringList wrapLines(const QString& text, int width);

// The text preceded by Int((width - length) / 2) blanks; a text as long as the width or longer is
// returned as it is.
QString centerText(const QString& text, int width);

}  // namespace print

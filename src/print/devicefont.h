#pragma once
#include <QFont>
#include <QString>
#include <optional>

// Printer-resident fonts are chosen by name ("Draft 20cpi", "FontA11"); here each becomes an installed
// fixed-pitch font whose advance gives the same characters per inch, so a column that is right-aligned
// by padding keeps its last digit at the same place on every row, and a form filled here lines up with
// the one the dot-matrix or receipt printer would print.
namespace print {

struct DeviceFont {
    QString family;          // the installed face that stands in for it
    double pitchTwips = 0;   // advance of one character
    double heightPoints = 0; // cell height; 0 = the size the layout asked for
};

// The printer font of that name, if it is one ("FontB11[255]" and "FontB11" are the same font).
std::optional<DeviceFont> deviceFont(const QString& name);

// The font a target really draws with: printer fonts mapped as above, the usual office faces mapped
// to the metric-compatible faces installed with the program, anything else unchanged.
QFont resolveFont(const QFont& font);

// Extent of a text in twips as the resolved font lays it out, measured at 1,440 dots per inch without
// hinting, so every target agrees.
struct TextMetrics {
    double width = 0;
    double height = 0;  // ascent + descent
    double ascent = 0;
};
TextMetrics measure(const QString& text, const QFont& font);

// A font as layouts name it: family (or printer font name), size in points, weight.
QFont font(const QString& name, double pointSize = 10, bool bold = false, bool italic = false);

}  // namespace print

#pragma once
#include <QPointF>
#include <QSizeF>

// Layout units to surface twips, converted here and nowhere else.
namespace print {

inline constexpr double kTwipsPerInch = 1440.0;
inline constexpr double kTwipsPerCm = 567.0;
inline constexpr double kTwipsPerMm = kTwipsPerCm / 10.0;
inline constexpr double kTwipsPerPoint = 20.0;

constexpr double cm(double v) { return v * kTwipsPerCm; }
constexpr double mm(double v) { return v * kTwipsPerMm; }
constexpr double inches(double v) { return v * kTwipsPerInch; }
constexpr double points(double v) { return v * kTwipsPerPoint; }

constexpr double toCm(double twips) { return twips / kTwipsPerCm; }
constexpr double toInches(double twips) { return twips / kTwipsPerInch; }
constexpr double toPoints(double twips) { return twips / kTwipsPerPoint; }

inline QPointF cmPoint(double x, double y) { return {cm(x), cm(y)}; }
inline QSizeF cmSize(double w, double h) { return {cm(w), cm(h)}; }
inline QSizeF inchSize(double w, double h) { return {inches(w), inches(h)}; }

// Width of one character of a fixed-pitch font of `cpi` characters per inch.
constexpr double pitch(double cpi) { return kTwipsPerInch / cpi; }
// Width of one character when `charsPerLine` characters fill `widthTwips` (receipt printers).
constexpr double charWidth(double widthTwips, int charsPerLine) { return widthTwips / charsPerLine; }

}  // namespace print

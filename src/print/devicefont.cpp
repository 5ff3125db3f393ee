/*
 * Turns printer font names and common office faces into installed fonts, and measures text with
 * them. A name goes through deviceFont first; when that finds no printer font, resolveFont looks
 * in the table of office faces and otherwise hands the font back as it came. For a printer font,
 * the cell's width and height become a point size, a stretch and a letter spacing, using face
 * proportions that are measured once and cached. measure resolves the font itself, so callers pass
 * the name the layout uses.
 */
#include "print/devicefont.h"

#include "print/units.h"

#include <QFontMetricsF>
#include <QHash>
#include <QRegularExpression>
#include <cmath>

namespace print {
namespace {

// Receipt printers at 203 dpi on an 80 mm roll: font A is 12 x 24 dots (48 characters across the
// 72 mm printable width), font B 9 x 17 dots (64 characters).
constexpr double kDot = kTwipsPerInch / 203.0;

const QString kDraftFace = QStringLiteral("Liberation Mono");
const QString kSansFace = QStringLiteral("DejaVu Sans Mono");
const QString kReceiptFace = QStringLiteral("DejaVu Sans Mono");

QString withoutCharset(const QString& name)
{
    // "FontB11[255]": the bracket names the character set, not another font.
    const qsizetype bracket = name.indexOf(QLatin1Char('['));
    // Blanks at the ends go too, because the anchored patterns in deviceFont would not match a
    // name that still had them.
    return (bracket >= 0 ? name.left(bracket) : name).trimmed();
}

// Advance of one character per unit of em, measured once per face.
double advancePerEm(const QString& family)
{
    static QHash<QString, double> cache;
    const auto it = cache.constFind(family);
    if (it != cache.constEnd())
        return *it;
    QFont f(family);
    // At 1000 pixels per em the advance reads as thousandths: 602 pixels gives a ratio of 0.602,
    // with little lost to pixel rounding.
    f.setPixelSize(1000);
    const double ratio = QFontMetricsF(f).horizontalAdvance(QLatin1Char('0')) / 1000.0;
    // The fallback keeps the ratio above zero, since resolveFont divides by a width made from it.
    cache.insert(family, ratio > 0 ? ratio : 0.6);
    return cache.value(family);
}

// Ascent plus descent per unit of em.
double heightPerEm(const QString& family)
{
    static QHash<QString, double> cache;
    const auto it = cache.constFind(family);
    if (it != cache.constEnd())
        return *it;
    QFont f(family);
    f.setPixelSize(1000);
    const double ratio = QFontMetricsF(f).height() / 1000.0;
    cache.insert(family, ratio > 0 ? ratio : 1.15);
    return cache.value(family);
}

// Keys are lower case, as resolveFont lowers the family before looking it up. No replacement face
// is itself a key, so resolving an already mapped font leaves it unchanged.
const QHash<QString, QString>& officeFaces()
{
    static const QHash<QString, QString> faces{
        {QStringLiteral("arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("helvetica"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("ms sans serif"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("tahoma"), QStringLiteral("DejaVu Sans")},
        {QStringLiteral("verdana"), QStringLiteral("DejaVu Sans")},
        {QStringLiteral("arial narrow"), QStringLiteral("Liberation Sans Narrow")},
        {QStringLiteral("times new roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("courier new"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("courier"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("consolas"), QStringLiteral("DejaVu Sans Mono")},
        {QStringLiteral("lucida console"), QStringLiteral("DejaVu Sans Mono")},
    };
    return faces;
}

}  // namespace

std::optional<DeviceFont> deviceFont(const QString& name)
{
    const QString plain = withoutCharset(name);

    static const QRegularExpression pitchFont(QStringLiteral("^(Draft|Roman|Sans Serif|Courier)\\s+(\\d+(?:\\.\\d+)?)\\s*cpi$"),
                                              QRegularExpression::CaseInsensitiveOption);
    const auto m = pitchFont.match(plain);
    if (m.hasMatch()) {
        const double cpi = m.captured(2).toDouble();
        // The pattern accepts "Draft 0cpi", which has no usable character width; it is treated as
        // an ordinary font name.
        if (cpi <= 0)
            return std::nullopt;
        const bool sans = m.captured(1).compare(QStringLiteral("Sans Serif"), Qt::CaseInsensitive) == 0;
        return DeviceFont{sans ? kSansFace : kDraftFace, pitch(cpi), 0};
    }

    // FontA11 .. FontB22: the digits are the width and height magnification.
    static const QRegularExpression receiptFont(QStringLiteral("^Font([AB])([1-8])([1-8])$"), QRegularExpression::CaseInsensitiveOption);
    const auto r = receiptFont.match(plain);
    if (r.hasMatch()) {
        const bool a = r.captured(1).compare(QStringLiteral("A"), Qt::CaseInsensitive) == 0;
        const int w = r.captured(2).toInt();
        const int h = r.captured(3).toInt();
        // For FontA21 at 1,440 twips per inch a dot is about 7.09 twips, so the cell is 12 x 7.09
        // x 2 = 170 twips wide and 24 x 7.09 = 170 twips high, about 8.5 points.
        const double cellW = (a ? 12 : 9) * kDot * w;
        const double cellH = (a ? 24 : 17) * kDot * h;
        return DeviceFont{kReceiptFace, cellW, toPoints(cellH)};
    }
    return std::nullopt;
}

QFont resolveFont(const QFont& font)
{
    const auto device = deviceFont(font.family());
    if (!device) {
        const auto face = officeFaces().constFind(font.family().trimmed().toLower());
        if (face == officeFaces().constEnd())
            return font;
        QFont mapped(font);
        mapped.setFamilies({*face});
        return mapped;
    }

    QFont mapped(font);
    mapped.setFamilies({device->family});
    mapped.setStyleHint(QFont::TypeWriter);
    mapped.setFixedPitch(true);
    mapped.setKerning(false);
    double size = font.pointSizeF() > 0 ? font.pointSizeF() : 10.0;
    // A receipt font's height comes from its name, so the requested size is ignored: a cell of 8.5
    // points in a face 1.15 em high needs about 7.4 points.
    if (device->heightPoints > 0)
        size = device->heightPoints / heightPerEm(device->family);
    mapped.setPointSizeF(size);
    // Stretch gives the glyphs the printer's proportions; the spacing then makes the advance exact.
    const double natural = advancePerEm(device->family) * points(size);
    // Stretch is a whole percentage, so it leaves a small error. With a natural advance of 120
    // twips and a pitch of 84.7, it rounds 70.6 to 71, giving 85.2 twips; a spacing of about 99.4
    // percent then brings the advance back to 84.7.
    const int stretch = std::clamp(int(std::lround(100.0 * device->pitchTwips / natural)), 1, 4000);
    mapped.setStretch(stretch);
    mapped.setLetterSpacing(QFont::PercentageSpacing, 100.0 * device->pitchTwips / (natural * stretch / 100.0));
    return mapped;
}

TextMetrics measure(const QString& text, const QFont& font)
{
    QFont f = resolveFont(font);
    f.setHintingPreference(QFont::PreferNoHinting);
    const double dpi = QFontMetricsF(f).fontDpi();
    // A size given in pixels is taken at the usual 96 pixels per inch.
    const double size = f.pointSizeF() > 0 ? f.pointSizeF() : f.pixelSize() > 0 ? f.pixelSize() * 0.75 : 10.0;
    // Scaled so that one pixel of the metrics is one twip: at 96 dpi, 10 points become 150, which
    // is 200 pixels, and 10 points are 200 twips.
    f.setPointSizeF(size * kTwipsPerInch / dpi);
    const QFontMetricsF fm(f);
    return TextMetrics{fm.horizontalAdvance(text), fm.height(), fm.ascent()};
}

// The name is stored as given, so a printer font name stays readable in family() until resolveFont
// maps it.
QFont font(const QString& name, double pointSize, bool bold, bool italic)
{
    QFont f(name);
    f.setFamilies({name});
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

}  // namespace print

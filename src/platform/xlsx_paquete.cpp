/*
 * Gets the parts of a workbook out of its zip under the size cap and turns their XML into tables
 * where sheets and cell formats are looked up. entry inflates a part whole and throws at the cap;
 * PartStream hands it over piece by piece and only remembers the overrun, so its user calls
 * refuse() after parsing. sheets joins the workbook's list to the relationships by id. readStyles
 * fills lists whose positions are the ids used in the file, which Styles::isDate follows from cell
 * format to number format.
 */
#include "platform/xlsx_paquete.h"

#include "platform/xlsx.h"

#include <QXmlStreamReader>
#include <quazip.h>
#include <quazipfile.h>

#include <algorithm>

namespace platform::paquete {

namespace {

constexpr qint64 kMB = 1024 * 1024;

// The 56 colours of the standard palette, index 1 first.
constexpr unsigned kPalette[56] = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x800000, 0x008000, 0x000080,
    0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080, 0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080,
    0x0066CC, 0xCCCCFF, 0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF, 0x00CCFF,
    0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99, 0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00,
    0xFF9900, 0xFF6600, 0x666699, 0x969696, 0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399,
    0x333333};

// The colour of a <fgColor> or <color>: indexed, or ARGB ("FF99CC00"); theme colours are not resolved.
QColor colorOf(const QXmlStreamAttributes& a)
{
    // Indexed colours 0 to 7 repeat 8 to 15: both 2 and 10 give palette index 3, red. Indexed 64
    // lands on 57, outside the palette, and gives an invalid colour.
    if (a.hasAttribute(QStringLiteral("indexed"))) {
        const int i = a.value(QStringLiteral("indexed")).toInt();
        if (i >= 0 && i < 8) return paletteColor(i + 1);
        return paletteColor(i - kIndexedOffset);
    }
    if (a.hasAttribute(QStringLiteral("rgb"))) {
        const QString rgb = a.value(QStringLiteral("rgb")).toString();
        bool ok = false;
        const uint v = rgb.right(6).toUInt(&ok, 16);
        if (ok && rgb.size() >= 6) return QColor::fromRgb(QRgb(v | 0xFF000000u));
    }
    return {};
}

}  // namespace

QString megas(qint64 bytes)
{
    return QString::number(bytes / kMB);
}

QByteArray entry(QuaZip& zip, const QString& name, const QString& path)
{
    if (!zip.setCurrentFile(name)) return {};
    QuaZipFile f(&zip);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const qint64 limit = xlsxPartLimit();
    QByteArray out;
    char buffer[64 * 1024];
    for (;;) {
        const qint64 n = f.read(buffer, sizeof buffer);
        if (n <= 0) break;
        // Checked before the append, so the buffer does not outgrow the cap; a part of exactly the
        // cap passes.
        if (out.size() + n > limit)
            throw Refused{QStringLiteral("El archivo %1 no se puede leer: una de sus partes pasa de %2 MB al descomprimirse")
                              .arg(path, megas(limit))};
        out.append(buffer, n);
    }
    return out;
}

PartStream::PartStream(QuaZip& zip, const QString& name, const QString& path)
    : path_(path), limit_(xlsxPartLimit())
{
    if (!zip.setCurrentFile(name)) return;
    file_ = std::make_unique<QuaZipFile>(&zip);
    if (file_->open(QIODevice::ReadOnly)) open(QIODevice::ReadOnly);
}

// Defined here because deleting file_ needs the whole QuaZipFile type, which the header only
// declares.
PartStream::~PartStream() = default;

void PartStream::refuse() const
{
    if (over_)
        throw Refused{QStringLiteral("El archivo %1 no se puede leer: una de sus partes pasa de %2 MB al descomprimirse")
                          .arg(path_, megas(limit_))};
}

qint64 PartStream::readData(char* data, qint64 maxSize)
{
    if (ended_ || maxSize <= 0) return 0;
    const qint64 n = file_->read(data, maxSize);
    if (n <= 0) {
        ended_ = true;
        return 0;
    }
    read_ += n;
    if (read_ > limit_) {
        // What was read stays unread: the reader sees the document cut here.
        ended_ = over_ = true;
        return 0;
    }
    return n;
}

QString resolvePart(const QString& source, const QString& target)
{
    if (target.startsWith(u'/')) return target.mid(1);
    QString folder = source.left(source.lastIndexOf(u'/') + 1);
    QStringList parts = (folder + target).split(u'/');
    QStringList out;
    for (const QString& p : parts) {
        // At the root there is nothing to drop, so a path cannot climb out of the package. From
        // "xl/workbook.xml", "../media/a.xml" gives "media/a.xml".
        if (p == u"..") {
            if (!out.isEmpty()) out.removeLast();
        } else if (p != u"." && !p.isEmpty()) {
            out << p;
        }
    }
    return out.join(u'/');
}

QVector<SheetRef> sheets(QuaZip& zip, const QString& path)
{
    QVector<SheetRef> out;
    QVector<QString> ids;
    QXmlStreamReader w(entry(zip, QStringLiteral("xl/workbook.xml"), path));
    while (!w.atEnd()) {
        w.readNext();
        if (w.isStartElement() && w.name() == u"sheet") {
            QString id;
            // Matched by its local name, because the prefix of the relationship id is up to the
            // file; sheetId is another name and does not match.
            for (const auto& a : w.attributes())
                if (a.name() == u"id") id = a.value().toString();
            out.append({w.attributes().value(QStringLiteral("name")).toString(), QString()});
            ids.append(id);
        }
    }
    QHash<QString, QString> targets;
    QXmlStreamReader r(entry(zip, QStringLiteral("xl/_rels/workbook.xml.rels"), path));
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == u"Relationship")
            targets.insert(r.attributes().value(QStringLiteral("Id")).toString(), r.attributes().value(QStringLiteral("Target")).toString());
    }
    // A sheet without a usable relationship is looked for by position: the third one at
    // xl/worksheets/sheet3.xml.
    for (int i = 0; i < out.size(); ++i) {
        const QString t = targets.value(ids[i]);
        out[i].part = t.isEmpty() ? QStringLiteral("xl/worksheets/sheet%1.xml").arg(i + 1)
                                  : resolvePart(QStringLiteral("xl/workbook.xml"), t);
    }
    // A hand-made package without a workbook part still has its first sheet.
    if (out.isEmpty()) out.append({QStringLiteral("Hoja1"), QStringLiteral("xl/worksheets/sheet1.xml")});
    return out;
}

bool isDateFormat(const QString& code)
{
    // What is left of the format once quotes, escapes and brackets are gone: "[h]:mm" gives "h:mm"
    // and is a time, while a quoted "dia" before a 0 leaves just "0".
    QString plain;
    bool quoted = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == u'"') {
            quoted = !quoted;
        } else if (quoted) {
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            ++i;  // the next character is a literal or a padding
        } else if (c == u'[') {
            // Colours and conditions are skipped; elapsed hours, minutes and seconds count.
            const qsizetype end = code.indexOf(u']', i);
            const QString inside = code.mid(i + 1, end < 0 ? -1 : end - i - 1).toLower();
            if (inside == u"h" || inside == u"hh" || inside == u"m" || inside == u"mm" || inside == u"s" || inside == u"ss")
                plain += u'h';
            i = end < 0 ? code.size() : end;
        } else {
            plain += c.toLower();
        }
        if (c == u';') break;  // the positive section decides
    }
    if (plain.contains(QStringLiteral("general"))) return false;
    return std::any_of(plain.begin(), plain.end(), [](QChar c) { return c == u'd' || c == u'm' || c == u'y' || c == u'h' || c == u's'; });
}

bool Styles::isDate(int xf) const
{
    if (xf < 0 || xf >= xfNumFmt.size()) return false;
    const int id = xfNumFmt[xf];
    // Built-in formats need no code in the file, so the date and time ones are known by id; 14 is
    // accepted here, while 164 is judged by its code.
    if ((id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) || (id >= 50 && id <= 58)) return true;
    const auto it = numFmts.constFind(id);
    return it != numFmts.constEnd() && isDateFormat(*it);
}

Styles readStyles(const QByteArray& xml)
{
    Styles s;
    QXmlStreamReader x(xml);
    // xf and fill also occur in other sections of the styles (cellStyleXfs, dxfs). Cells count
    // positions in cellXfs and fills alone, so an entry from elsewhere would shift the ids after
    // it.
    enum { None, Fills, CellXfs } in = None;
    bool inFill = false;
    int fillIndex = 0;
    QColor fillColor;
    bool solid = false;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            const auto n = x.name();
            if (n == u"numFmt") {
                s.numFmts.insert(x.attributes().value(QStringLiteral("numFmtId")).toInt(), x.attributes().value(QStringLiteral("formatCode")).toString());
            } else if (n == u"fills") {
                in = Fills;
            } else if (n == u"cellXfs") {
                in = CellXfs;
            } else if (in == Fills && n == u"fill") {
                // Reset per fill, so one without a pattern does not inherit the colour before it.
                inFill = true;
                fillIndex = 0;
                fillColor = QColor();
                solid = false;
            } else if (in == Fills && inFill && n == u"patternFill") {
                const auto t = x.attributes().value(QStringLiteral("patternType"));
                // Decided before the colour is met, since patternFill encloses fgColor; the colour
                // is ignored when the pattern is none or gray125.
                solid = !t.isEmpty() && t != u"none" && t != u"gray125";
            } else if (in == Fills && inFill && n == u"fgColor" && solid) {
                fillColor = colorOf(x.attributes());
                fillIndex = paletteIndex(fillColor);
            } else if (in == CellXfs && n == u"xf") {
                // Both lists grow together, a missing attribute as 0, so position n is cell format
                // n in each.
                s.xfNumFmt.append(x.attributes().value(QStringLiteral("numFmtId")).toInt());
                s.xfFill.append(x.attributes().value(QStringLiteral("fillId")).toInt());
            }
        } else if (x.isEndElement()) {
            const auto n = x.name();
            if (n == u"fills" || n == u"cellXfs") {
                in = None;
            } else if (in == Fills && n == u"fill") {
                // Appended at the end tag, once per fill even when it has no colour, so the
                // position is the fillId.
                s.fillIndex.append(fillIndex);
                s.fillColor.append(fillColor);
                inFill = false;
            }
        }
    }
    return s;
}

QColor paletteColor(int colorIndex)
{
    if (colorIndex < 1 || colorIndex > 56) return {};
    return QColor::fromRgb(QRgb(kPalette[colorIndex - 1] | 0xFF000000u));
}

int paletteIndex(const QColor& color)
{
    // An invalid colour reads as black, which would match index 1.
    if (!color.isValid()) return 0;
    const unsigned rgb = color.rgb() & 0xFFFFFFu;
    // The palette repeats some colours and the first wins: 0x000080 gives 11, not 25.
    for (int i = 0; i < 56; ++i)
        if (kPalette[i] == rgb) return i + 1;
    return 0;
}

qint64 wholeNumber(QStringView text, qint64 max)
{
    if (text.isEmpty()) return -1;
    qint64 n = 0;
    for (QChar ch : text) {
        if (ch < u'0' || ch > u'9') return -1;
        // Held at max + 1, so a long run of digits cannot overflow and still reads as too large.
        n = std::min(n * 10 + (ch.unicode() - u'0'), max + 1);
    }
    return n;
}

int columnOf(QStringView ref, const QString& path)
{
    qint64 c = 0;
    qsizetype i = 0;
    for (; i < ref.size() && ref[i] >= u'A' && ref[i] <= u'Z'; ++i) {
        // Letters count in base 26 from A = 1: AA is 26 + 1 = 27, returned as 26; XFD is 16384,
        // the last.
        c = c * 26 + (ref[i].unicode() - u'A' + 1);
        if (c > kMaxColumns)
            throw Refused{QStringLiteral("El archivo %1 no se puede leer: la celda %2 esta despues de la ultima columna (XFD)")
                              .arg(path, ref.left(20).toString())};
    }
    // A letter and a row from 1 up are both needed: "7", "C" and "C0" are refused, and so is a
    // lower-case "c7".
    if (i == 0 || wholeNumber(ref.mid(i), kMaxRows) < 1)
        throw Refused{QStringLiteral("El archivo %1 no se puede leer: la referencia de celda \"%2\" no es valida")
                          .arg(path, ref.left(20).toString())};
    return int(c - 1);
}

}  // namespace platform::paquete

/*
 * Collects cells, bold ranges and column settings in ordered maps and turns them into an .xlsx
 * package in save(). The setters only record; widths, styles and cell kinds are worked out when
 * saving, so they may be called in any order before it. save() builds the sheet first, because
 * that pass discovers the styles that the styles part then lists, and afterwards zips the parts
 * into a temporary file that takes the target's place.
 */
#include "platform/xlsx.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QXmlStreamReader>
#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>
#include <QRegularExpression>
#include <QXmlStreamWriter>

#include <algorithm>
#include <atomic>

namespace platform {

QString Xlsx::columnName(int column)
{
    QString s;
    // Letters count from 1 with no zero digit, hence the c - 1 at each step. Column 27 starts as
    // 28: 27 % 26 gives B, then c becomes 1 and gives A, so the name is "AB". A negative column
    // gives an empty name.
    for (int c = column + 1; c > 0; c = (c - 1) / 26) s.prepend(QChar(u'A' + (c - 1) % 26));
    return s;
}

void Xlsx::set(int row, int column, const QVariant& value)
{
    // Negative places are ignored, which save() relies on when it uses -1 for "no row open".
    if (row < 0 || column < 0) return;
    // A second value for the same place replaces the first. An invalid value still makes a cell,
    // and it counts in rowCount() and columnCount().
    cells_[{row, column}] = value;
}

QVariant Xlsx::value(int row, int column) const
{
    auto it = cells_.find({row, column});
    return it == cells_.end() ? QVariant() : it->second;
}

void Xlsx::bold(int row, int first, int last)
{
    // A row holds one bold range, so a later call replaces the earlier one instead of adding to
    // it.
    boldRows_[row] = {first, last};
}

void Xlsx::columnFormat(int first, int last, const QString& numberFormat)
{
    // The format is looked up cell by cell in save(), so a column without cells writes nothing for
    // it. With first greater than last nothing is recorded.
    for (int c = first; c <= last; ++c) columnFormats_[c] = numberFormat;
}

void Xlsx::hideColumns(int first, int last)
{
    for (int c = first; c <= last; ++c) hidden_[c] = true;
}

void Xlsx::autoFit(int first, int last)
{
    // Only marks the columns; save() measures them, so cells set after this call count as well.
    for (int c = first; c <= last; ++c) autoFit_[c] = true;
}

int Xlsx::rowCount() const
{
    // Keys sort by row first, so the last key has the highest row. Cells in rows 0 and 4 alone
    // give 5, gaps included.
    return cells_.empty() ? 0 : cells_.rbegin()->first.first + 1;
}

int Xlsx::columnCount() const
{
    int n = 0;
    // The map is not sorted by column across rows, so every cell is looked at.
    for (const auto& [k, v] : cells_) n = std::max(n, k.second + 1);
    return n;
}

namespace {

bool isDecimal(const QVariant& v)
{
    // Decimal is a registered type of its own and has no constant for the switch in isNumber.
    return v.metaType() == QMetaType::fromType<base::Decimal>();
}

bool isNumber(const QVariant& v)
{
    if (isDecimal(v)) return true;
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::Long:
        return true;
    // Booleans fall here too, so save() writes them as the text "true" or "false".
    default:
        return false;
    }
}

// Days since 1899-12-30, as the spreadsheet counts them.
double serial(const QDateTime& dt)
{
    // Starting on 30 December allows for the 29 February 1900 that spreadsheets count, so dates
    // from 1 March 1900 on agree with theirs. 2024-01-01 at noon gives 45292.5.
    static const QDate base(1899, 12, 30);
    return double(base.daysTo(dt.date())) + dt.time().msecsSinceStartOfDay() / 86400000.0;
}

// XML 1.0 has no place for most control characters.
QString clean(const QString& s)
{
    QString out;
    out.reserve(s.size());
    // The characters are dropped, not replaced: "A", a code 1 and "B" become "AB". Tabs and line
    // breaks stay.
    for (QChar c : s)
        if (c.unicode() >= 0x20 || c == u'\t' || c == u'\n' || c == u'\r') out.append(c);
    return out;
}

const char* const kMain = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
// Serves both as the namespace behind the r prefix and as the start of the relationship types
// built below.
const char* const kRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const char* const kPkgRel = "http://schemas.openxmlformats.org/package/2006/relationships";

bool writeEntry(QuaZip& zip, const QString& name, const QByteArray& data)
{
    QuaZipFile f(&zip);
    if (!f.open(QIODevice::WriteOnly, QuaZipNewInfo(name))) return false;
    const bool ok = f.write(data) == data.size();
    f.close();
    // Closing the entry can fail as well, so the zip error is read after close().
    return ok && f.getZipError() == 0;
}

}  // namespace

// The workbook is written as its XML parts zipped together. (The C workbook library cannot share a
// process with the zip library the reader uses: both export the same zip function names.)
bool Xlsx::save(const QString& path, const QString& sheetName)
{
    error_.clear();
    // Written beside the target under another name and moved over it at the end, so a failure
    // leaves no half-written workbook.
    const QString temp = path + QStringLiteral(".part");
    // Clears what an interrupted save may have left under this name.
    QFile::remove(temp);

    // Styles: one per (bold, number format) pair in use; 0 is the plain cell.
    QList<QString> customFormats;
    // A style's position in this list is the number its cells carry in the s attribute, so entries
    // are only appended, never moved.
    QList<std::pair<bool, QString>> styles{{false, QString()}};
    auto styleFor = [&](bool isBold, const QString& fmt) {
        const int i = styles.indexOf(std::pair<bool, QString>{isBold, fmt});
        if (i >= 0) return i;
        styles.append({isBold, fmt});
        // The empty format and "@" use built-in numbers and need no definition of their own.
        if (!fmt.isEmpty() && fmt != QStringLiteral("@") && !customFormats.contains(fmt)) customFormats.append(fmt);
        return int(styles.size()) - 1;
    };

    QByteArray sheet;
    std::map<int, int> widths;
    {
        QXmlStreamWriter x(&sheet);
        x.writeStartDocument(QStringLiteral("1.0"), true);
        x.writeStartElement(QStringLiteral("worksheet"));
        x.writeDefaultNamespace(QString::fromLatin1(kMain));
        x.writeNamespace(QString::fromLatin1(kRel), QStringLiteral("r"));
        // Column widths must come before the data; measure first.
        for (const auto& [key, v] : cells_) {
            const int c = key.second;
            if (!autoFit_.count(c)) continue;
            int len = int(v.toString().size());
            // Numbers are measured as shown with thousands and two decimals, plus one for room:
            // the double 1234.5 reads "1,234.50", 8 characters, and counts as 9.
            if (isDecimal(v)) len = int(v.value<base::Decimal>().conMiles(2).size()) + 1;
            else if (isNumber(v)) len = int(QLocale(QLocale::English).toString(v.toDouble(), 'f', 2).size()) + 1;
            // Eleven is the length of "dd-mmm-yyyy", the format a date gets by default.
            if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime) len = 11;
            widths[c] = std::max(widths[c], len);
        }
        // Joins measured and hidden columns so that each gets one col element, in ascending order,
        // even when it is both.
        std::map<int, bool> columnas;
        for (const auto& [c, w] : widths) columnas[c] = true;
        for (const auto& [c, h] : hidden_) columnas[c] = true;
        if (!columnas.empty()) {
            x.writeStartElement(QStringLiteral("cols"));
            for (const auto& [c, uso] : columnas) {
                x.writeEmptyElement(QStringLiteral("col"));
                x.writeAttribute(QStringLiteral("min"), QString::number(c + 1));
                x.writeAttribute(QStringLiteral("max"), QString::number(c + 1));
                const auto w = widths.find(c);
                // Nine characters give 9 x 1.1 + 2 = 11.90; from 90 characters on the cap of 100
                // applies. A hidden column that was not measured gets 9.14.
                x.writeAttribute(QStringLiteral("width"), QString::number(w == widths.end() ? 9.14 : std::min(100.0, w->second * 1.1 + 2), 'f', 2));
                if (w != widths.end()) x.writeAttribute(QStringLiteral("customWidth"), QStringLiteral("1"));
                if (hidden_.count(c)) x.writeAttribute(QStringLiteral("hidden"), QStringLiteral("1"));
            }
            x.writeEndElement();
        }
        x.writeStartElement(QStringLiteral("sheetData"));
        int openRow = -1;
        for (const auto& [key, v] : cells_) {
            const auto [r, c] = key;
            // The map yields cells row by row and left to right, the order the sheet format
            // expects, so a change of row number is enough to close one row and open the next.
            if (r != openRow) {
                if (openRow >= 0) x.writeEndElement();
                x.writeStartElement(QStringLiteral("row"));
                x.writeAttribute(QStringLiteral("r"), QString::number(r + 1));
                openRow = r;
            }
            auto b = boldRows_.find(r);
            const bool isBold = b != boldRows_.end() && c >= b->second.first && c <= b->second.second;
            auto cf = columnFormats_.find(c);
            QString fmt = cf == columnFormats_.end() ? QString() : cf->second;
            // The text format wins over the value's kind: numbers and dates in such a column are
            // written as strings.
            const bool asText = fmt == QStringLiteral("@");
            const bool isDate = !asText && (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime);
            // Without a date format the cell would show its bare serial number. A format given for
            // the column is kept.
            if (isDate && fmt.isEmpty()) fmt = QStringLiteral("dd-mmm-yyyy");
            // Asked for before the value is looked at, so an empty cell keeps its bold and format
            // too.
            const int style = styleFor(isBold, fmt);
            x.writeStartElement(QStringLiteral("c"));
            x.writeAttribute(QStringLiteral("r"), columnName(c) + QString::number(r + 1));
            if (style) x.writeAttribute(QStringLiteral("s"), QString::number(style));
            // A null or invalid value leaves a cell with its style and no content; the text branch
            // would write an empty string instead.
            if (v.isNull() || !v.isValid()) {
            } else if (isDecimal(v) && !asText) {
                // Exact amounts are written with every digit they have.
                x.writeTextElement(QStringLiteral("v"), v.value<base::Decimal>().texto());
            } else if (isNumber(v) && !asText) {
                // The shortest digits that read back as the same double: 0.1 is written "0.1".
                x.writeTextElement(QStringLiteral("v"), QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest));
            } else if (isDate) {
                // A plain date becomes midnight, so its serial is a whole number.
                const QDateTime dt = v.typeId() == QMetaType::QDate ? v.toDate().startOfDay() : v.toDateTime();
                x.writeTextElement(QStringLiteral("v"), QString::number(serial(dt), 'g', QLocale::FloatingPointShortest));
            } else {
                // The text sits inside the cell itself, so the package needs no shared strings
                // part. The attribute has to be written before the child elements.
                x.writeAttribute(QStringLiteral("t"), QStringLiteral("inlineStr"));
                x.writeStartElement(QStringLiteral("is"));
                x.writeStartElement(QStringLiteral("t"));
                const QString text = clean(isDecimal(v) ? v.value<base::Decimal>().texto() : v.toString());
                // Readers may drop blanks at either end of the text unless this attribute is
                // there.
                if (text != text.trimmed()) x.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
                x.writeCharacters(text);
                x.writeEndElement();
                x.writeEndElement();
            }
            x.writeEndElement();
        }
        if (openRow >= 0) x.writeEndElement();
        x.writeEndElement();
        x.writeEndElement();
        x.writeEndDocument();
    }

    // Must follow the sheet, whose cells have filled styles and customFormats by now.
    QByteArray stylesXml;
    {
        QXmlStreamWriter x(&stylesXml);
        x.writeStartDocument(QStringLiteral("1.0"), true);
        x.writeStartElement(QStringLiteral("styleSheet"));
        x.writeDefaultNamespace(QString::fromLatin1(kMain));
        if (!customFormats.isEmpty()) {
            x.writeStartElement(QStringLiteral("numFmts"));
            x.writeAttribute(QStringLiteral("count"), QString::number(customFormats.size()));
            for (int i = 0; i < customFormats.size(); ++i) {
                x.writeEmptyElement(QStringLiteral("numFmt"));
                // Numbers below 164 are kept for built-in formats, so the first custom one is 164
                // and the second 165.
                x.writeAttribute(QStringLiteral("numFmtId"), QString::number(164 + i));
                x.writeAttribute(QStringLiteral("formatCode"), customFormats[i]);
            }
            x.writeEndElement();
        }
        x.writeStartElement(QStringLiteral("fonts"));
        x.writeAttribute(QStringLiteral("count"), QStringLiteral("2"));
        // The order matters: font 0 is plain and font 1 bold, as the fontId values below expect.
        for (bool bold : {false, true}) {
            x.writeStartElement(QStringLiteral("font"));
            if (bold) x.writeEmptyElement(QStringLiteral("b"));
            x.writeEmptyElement(QStringLiteral("sz"));
            x.writeAttribute(QStringLiteral("val"), QStringLiteral("11"));
            x.writeEmptyElement(QStringLiteral("name"));
            x.writeAttribute(QStringLiteral("val"), QStringLiteral("Calibri"));
            x.writeEndElement();
        }
        x.writeEndElement();
        x.writeStartElement(QStringLiteral("fills"));
        x.writeAttribute(QStringLiteral("count"), QStringLiteral("2"));
        // Spreadsheets reserve the first two fills for these patterns, so both are listed although
        // cells use only the first.
        for (const char* pattern : {"none", "gray125"}) {
            x.writeStartElement(QStringLiteral("fill"));
            x.writeEmptyElement(QStringLiteral("patternFill"));
            x.writeAttribute(QStringLiteral("patternType"), QString::fromLatin1(pattern));
            x.writeEndElement();
        }
        x.writeEndElement();
        x.writeStartElement(QStringLiteral("borders"));
        x.writeAttribute(QStringLiteral("count"), QStringLiteral("1"));
        x.writeStartElement(QStringLiteral("border"));
        for (const char* side : {"left", "right", "top", "bottom", "diagonal"}) x.writeEmptyElement(QString::fromLatin1(side));
        x.writeEndElement();
        x.writeEndElement();
        // The base entry that every xfId="0" below points to.
        x.writeStartElement(QStringLiteral("cellStyleXfs"));
        x.writeAttribute(QStringLiteral("count"), QStringLiteral("1"));
        x.writeEmptyElement(QStringLiteral("xf"));
        for (const char* a : {"numFmtId", "fontId", "fillId", "borderId"}) x.writeAttribute(QString::fromLatin1(a), QStringLiteral("0"));
        x.writeEndElement();
        x.writeStartElement(QStringLiteral("cellXfs"));
        x.writeAttribute(QStringLiteral("count"), QString::number(styles.size()));
        // Written in list order, so that the n-th xf is the one cells name with s="n".
        for (const auto& [isBold, fmt] : styles) {
            // 0 is the general format and 49 the built-in text format; the others repeat the
            // numbering used in numFmts.
            const int id = fmt.isEmpty() ? 0 : fmt == QStringLiteral("@") ? 49 : 164 + int(customFormats.indexOf(fmt));
            x.writeEmptyElement(QStringLiteral("xf"));
            x.writeAttribute(QStringLiteral("numFmtId"), QString::number(id));
            x.writeAttribute(QStringLiteral("fontId"), isBold ? QStringLiteral("1") : QStringLiteral("0"));
            x.writeAttribute(QStringLiteral("fillId"), QStringLiteral("0"));
            x.writeAttribute(QStringLiteral("borderId"), QStringLiteral("0"));
            x.writeAttribute(QStringLiteral("xfId"), QStringLiteral("0"));
            if (id) x.writeAttribute(QStringLiteral("applyNumberFormat"), QStringLiteral("1"));
            if (isBold) x.writeAttribute(QStringLiteral("applyFont"), QStringLiteral("1"));
        }
        x.writeEndElement();
        x.writeStartElement(QStringLiteral("cellStyles"));
        x.writeAttribute(QStringLiteral("count"), QStringLiteral("1"));
        x.writeEmptyElement(QStringLiteral("cellStyle"));
        x.writeAttribute(QStringLiteral("name"), QStringLiteral("Normal"));
        x.writeAttribute(QStringLiteral("xfId"), QStringLiteral("0"));
        x.writeAttribute(QStringLiteral("builtinId"), QStringLiteral("0"));
        x.writeEndElement();
        x.writeEndElement();
        x.writeEndDocument();
    }

    QByteArray workbook;
    {
        QXmlStreamWriter x(&workbook);
        x.writeStartDocument(QStringLiteral("1.0"), true);
        x.writeStartElement(QStringLiteral("workbook"));
        x.writeDefaultNamespace(QString::fromLatin1(kMain));
        x.writeNamespace(QString::fromLatin1(kRel), QStringLiteral("r"));
        x.writeStartElement(QStringLiteral("sheets"));
        x.writeEmptyElement(QStringLiteral("sheet"));
        // Sheet names stop at 31 characters and refuse a few signs.
        QString name = sheetName;
        // The signs go before the cut to 31, so they take no room in it: "Ventas 05/2024" becomes
        // "Ventas 052024". A name left empty becomes "Hoja1".
        name.remove(QRegularExpression(QStringLiteral("[\\[\\]:*?/\\\\]")));
        x.writeAttribute(QStringLiteral("name"), clean(name.left(31)).isEmpty() ? QStringLiteral("Hoja1") : clean(name.left(31)));
        x.writeAttribute(QStringLiteral("sheetId"), QStringLiteral("1"));
        // This rId1 has to match the worksheet's Id in workbookRels.
        x.writeAttribute(QString::fromLatin1(kRel), QStringLiteral("id"), QStringLiteral("rId1"));
        x.writeEndElement();
        x.writeEndElement();
        x.writeEndDocument();
    }

    // Names the type of each part by its path; a part added to the zip needs its type here or a
    // fitting default.
    const QByteArray contentTypes =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
        "<Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
        "<Override PartName=\"/xl/styles.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
        "</Types>";
    // The entry point of the package: a reader finds the workbook through this relationship.
    const QByteArray rootRels = QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<Relationships xmlns=\"") + kPkgRel +
                                "\"><Relationship Id=\"rId1\" Type=\"" + kRel + "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>";
    const QByteArray workbookRels = QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<Relationships xmlns=\"") +
                                    kPkgRel + "\"><Relationship Id=\"rId1\" Type=\"" + kRel +
                                    "/worksheet\" Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId2\" Type=\"" + kRel +
                                    "/styles\" Target=\"styles.xml\"/></Relationships>";

    bool ok;
    {
        QuaZip zip(temp);
        ok = zip.open(QuaZip::mdCreate);
        // Each step runs only if those before it succeeded, so the first failure skips the
        // remaining parts.
        ok = ok && writeEntry(zip, QStringLiteral("[Content_Types].xml"), contentTypes);
        ok = ok && writeEntry(zip, QStringLiteral("_rels/.rels"), rootRels);
        ok = ok && writeEntry(zip, QStringLiteral("xl/workbook.xml"), workbook);
        ok = ok && writeEntry(zip, QStringLiteral("xl/_rels/workbook.xml.rels"), workbookRels);
        ok = ok && writeEntry(zip, QStringLiteral("xl/styles.xml"), stylesXml);
        ok = ok && writeEntry(zip, QStringLiteral("xl/worksheets/sheet1.xml"), sheet);
        // Closing writes the zip's directory and can fail too, so the error is checked again
        // before the old file is touched.
        if (zip.isOpen()) zip.close();
        ok = ok && zip.getZipError() == 0;
    }
    if (ok) {
        // QFile::rename does not overwrite, so the old workbook must go first. This is reached
        // only with a complete new one.
        QFile::remove(path);
        ok = QFile::rename(temp, path);
    }
    if (!ok) {
        QFile::remove(temp);
        error_ = QStringLiteral("No se pudo escribir el archivo ") + path;
    }
    return ok;
}

}  // namespace platform

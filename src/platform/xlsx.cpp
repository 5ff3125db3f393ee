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
    for (int c = column + 1; c > 0; c = (c - 1) / 26) s.prepend(QChar(u'A' + (c - 1) % 26));
    return s;
}

void Xlsx::set(int row, int column, const QVariant& value)
{
    if (row < 0 || column < 0) return;
    cells_[{row, column}] = value;
}

QVariant Xlsx::value(int row, int column) const
{
    auto it = cells_.find({row, column});
    return it == cells_.end() ? QVariant() : it->second;
}

void Xlsx::bold(int row, int first, int last)
{
    boldRows_[row] = {first, last};
}

void Xlsx::columnFormat(int first, int last, const QString& numberFormat)
{
    for (int c = first; c <= last; ++c) columnFormats_[c] = numberFormat;
}

void Xlsx::autoFit(int first, int last)
{
    for (int c = first; c <= last; ++c) autoFit_[c] = true;
}

int Xlsx::rowCount() const
{
    return cells_.empty() ? 0 : cells_.rbegin()->first.first + 1;
}

int Xlsx::columnCount() const
{
    int n = 0;
    for (const auto& [k, v] : cells_) n = std::max(n, k.second + 1);
    return n;
}

namespace {

bool isNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::Long:
        return true;
    default:
        return false;
    }
}

// Days since 1899-12-30, as the spreadsheet counts them.
double serial(const QDateTime& dt)
{
    static const QDate base(1899, 12, 30);
    return double(base.daysTo(dt.date())) + dt.time().msecsSinceStartOfDay() / 86400000.0;
}

// XML 1.0 has no place for most control characters.
QString clean(const QString& s)
{
    QString out;
    out.reserve(s.size());
    for (QChar c : s)
        if (c.unicode() >= 0x20 || c == u'\t' || c == u'\n' || c == u'\r') out.append(c);
    return out;
}

const char* const kMain = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
const char* const kRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const char* const kPkgRel = "http://schemas.openxmlformats.org/package/2006/relationships";

bool writeEntry(QuaZip& zip, const QString& name, const QByteArray& data)
{
    QuaZipFile f(&zip);
    if (!f.open(QIODevice::WriteOnly, QuaZipNewInfo(name))) return false;
    const bool ok = f.write(data) == data.size();
    f.close();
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
    QFile::remove(temp);

    // Styles: one per (bold, number format) pair in use; 0 is the plain cell.
    QList<QString> customFormats;
    QList<std::pair<bool, QString>> styles{{false, QString()}};
    auto styleFor = [&](bool isBold, const QString& fmt) {
        const int i = styles.indexOf(std::pair<bool, QString>{isBold, fmt});
        if (i >= 0) return i;
        styles.append({isBold, fmt});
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
            if (isNumber(v)) len = int(QLocale(QLocale::English).toString(v.toDouble(), 'f', 2).size()) + 1;
            if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime) len = 11;
            widths[c] = std::max(widths[c], len);
        }
        if (!widths.empty()) {
            x.writeStartElement(QStringLiteral("cols"));
            for (const auto& [c, w] : widths) {
                x.writeEmptyElement(QStringLiteral("col"));
                x.writeAttribute(QStringLiteral("min"), QString::number(c + 1));
                x.writeAttribute(QStringLiteral("max"), QString::number(c + 1));
                x.writeAttribute(QStringLiteral("width"), QString::number(std::min(100.0, w * 1.1 + 2), 'f', 2));
                x.writeAttribute(QStringLiteral("customWidth"), QStringLiteral("1"));
            }
            x.writeEndElement();
        }
        x.writeStartElement(QStringLiteral("sheetData"));
        int openRow = -1;
        for (const auto& [key, v] : cells_) {
            const auto [r, c] = key;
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
            const bool asText = fmt == QStringLiteral("@");
            const bool isDate = !asText && (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime);
            if (isDate && fmt.isEmpty()) fmt = QStringLiteral("dd-mmm-yyyy");
            const int style = styleFor(isBold, fmt);
            x.writeStartElement(QStringLiteral("c"));
            x.writeAttribute(QStringLiteral("r"), columnName(c) + QString::number(r + 1));
            if (style) x.writeAttribute(QStringLiteral("s"), QString::number(style));
            if (v.isNull() || !v.isValid()) {
            } else if (isNumber(v) && !asText) {
                x.writeTextElement(QStringLiteral("v"), QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest));
            } else if (isDate) {
                const QDateTime dt = v.typeId() == QMetaType::QDate ? v.toDate().startOfDay() : v.toDateTime();
                x.writeTextElement(QStringLiteral("v"), QString::number(serial(dt), 'g', QLocale::FloatingPointShortest));
            } else {
                x.writeAttribute(QStringLiteral("t"), QStringLiteral("inlineStr"));
                x.writeStartElement(QStringLiteral("is"));
                x.writeStartElement(QStringLiteral("t"));
                const QString text = clean(v.toString());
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
                x.writeAttribute(QStringLiteral("numFmtId"), QString::number(164 + i));
                x.writeAttribute(QStringLiteral("formatCode"), customFormats[i]);
            }
            x.writeEndElement();
        }
        x.writeStartElement(QStringLiteral("fonts"));
        x.writeAttribute(QStringLiteral("count"), QStringLiteral("2"));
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
        x.writeStartElement(QStringLiteral("cellStyleXfs"));
        x.writeAttribute(QStringLiteral("count"), QStringLiteral("1"));
        x.writeEmptyElement(QStringLiteral("xf"));
        for (const char* a : {"numFmtId", "fontId", "fillId", "borderId"}) x.writeAttribute(QString::fromLatin1(a), QStringLiteral("0"));
        x.writeEndElement();
        x.writeStartElement(QStringLiteral("cellXfs"));
        x.writeAttribute(QStringLiteral("count"), QString::number(styles.size()));
        for (const auto& [isBold, fmt] : styles) {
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
        name.remove(QRegularExpression(QStringLiteral("[\\[\\]:*?/\\\\]")));
        x.writeAttribute(QStringLiteral("name"), clean(name.left(31)).isEmpty() ? QStringLiteral("Hoja1") : clean(name.left(31)));
        x.writeAttribute(QStringLiteral("sheetId"), QStringLiteral("1"));
        x.writeAttribute(QString::fromLatin1(kRel), QStringLiteral("id"), QStringLiteral("rId1"));
        x.writeEndElement();
        x.writeEndElement();
        x.writeEndDocument();
    }

    const QByteArray contentTypes =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
        "<Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
        "<Override PartName=\"/xl/styles.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
        "</Types>";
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
        ok = ok && writeEntry(zip, QStringLiteral("[Content_Types].xml"), contentTypes);
        ok = ok && writeEntry(zip, QStringLiteral("_rels/.rels"), rootRels);
        ok = ok && writeEntry(zip, QStringLiteral("xl/workbook.xml"), workbook);
        ok = ok && writeEntry(zip, QStringLiteral("xl/_rels/workbook.xml.rels"), workbookRels);
        ok = ok && writeEntry(zip, QStringLiteral("xl/styles.xml"), stylesXml);
        ok = ok && writeEntry(zip, QStringLiteral("xl/worksheets/sheet1.xml"), sheet);
        if (zip.isOpen()) zip.close();
        ok = ok && zip.getZipError() == 0;
    }
    if (ok) {
        QFile::remove(path);
        ok = QFile::rename(temp, path);
    }
    if (!ok) {
        QFile::remove(temp);
        error_ = QStringLiteral("No se pudo escribir el archivo ") + path;
    }
    return ok;
}

namespace {

constexpr qint64 kMaxRows = 1048576;
constexpr qint64 kMaxColumns = 16384;
constexpr qint64 kMB = 1024 * 1024;

std::atomic<qint64> partLimit{200 * kMB};

// Why a workbook was refused; its text is what the import shows.
struct Refused {
    QString text;
};

QString megas(qint64 bytes)
{
    return QString::number(bytes / kMB);
}

// One part of the package, inflated; refused when it grows past the cap, whatever its header says.
QByteArray entry(QuaZip& zip, const QString& name, const QString& path)
{
    if (!zip.setCurrentFile(name)) return {};
    QuaZipFile f(&zip);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const qint64 limit = partLimit;
    QByteArray out;
    char buffer[64 * 1024];
    for (;;) {
        const qint64 n = f.read(buffer, sizeof buffer);
        if (n <= 0) break;
        if (out.size() + n > limit)
            throw Refused{QStringLiteral("El archivo %1 no se puede leer: una de sus partes pasa de %2 MB al descomprimirse")
                              .arg(path, megas(limit))};
        out.append(buffer, n);
    }
    return out;
}

// A whole number as the sheet writes it: -1 when it is not one, max + 1 for anything beyond max.
qint64 wholeNumber(QStringView text, qint64 max)
{
    if (text.isEmpty()) return -1;
    qint64 n = 0;
    for (QChar ch : text) {
        if (ch < u'0' || ch > u'9') return -1;
        n = std::min(n * 10 + (ch.unicode() - u'0'), max + 1);
    }
    return n;
}

// "C7" -> 2 (0-based column). Only the capitals A-Z name a column, and none lies beyond "XFD".
int columnOf(QStringView ref, const QString& path)
{
    qint64 c = 0;
    qsizetype i = 0;
    for (; i < ref.size() && ref[i] >= u'A' && ref[i] <= u'Z'; ++i) {
        c = c * 26 + (ref[i].unicode() - u'A' + 1);
        if (c > kMaxColumns)
            throw Refused{QStringLiteral("El archivo %1 no se puede leer: la celda %2 esta despues de la ultima columna (XFD)")
                              .arg(path, ref.left(20).toString())};
    }
    if (i == 0 || wholeNumber(ref.mid(i), kMaxRows) < 1)
        throw Refused{QStringLiteral("El archivo %1 no se puede leer: la referencia de celda \"%2\" no es valida")
                          .arg(path, ref.left(20).toString())};
    return int(c - 1);
}

QVector<QStringList> readSheet(QuaZip& zip, const QString& path)
{
    QVector<QStringList> rows;
    QStringList shared;
    {
        QXmlStreamReader x(entry(zip, QStringLiteral("xl/sharedStrings.xml"), path));
        QString current;
        bool inSi = false;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == u"si") {
                inSi = true;
                current.clear();
            } else if (x.isStartElement() && x.name() == u"t" && inSi) {
                current += x.readElementText();
            } else if (x.isEndElement() && x.name() == u"si") {
                shared.append(current);
                inSi = false;
            }
        }
    }
    // The first sheet of the workbook, through its relationship.
    QString target = QStringLiteral("worksheets/sheet1.xml");
    {
        QString rid;
        QXmlStreamReader w(entry(zip, QStringLiteral("xl/workbook.xml"), path));
        while (!w.atEnd() && rid.isEmpty()) {
            w.readNext();
            if (w.isStartElement() && w.name() == u"sheet")
                for (const auto& a : w.attributes())
                    if (a.name() == u"id") rid = a.value().toString();
        }
        QXmlStreamReader r(entry(zip, QStringLiteral("xl/_rels/workbook.xml.rels"), path));
        while (!r.atEnd() && !rid.isEmpty()) {
            r.readNext();
            if (r.isStartElement() && r.name() == u"Relationship" && r.attributes().value(QStringLiteral("Id")) == rid) {
                target = r.attributes().value(QStringLiteral("Target")).toString();
                break;
            }
        }
        if (target.startsWith(u'/')) target = target.mid(1);
        else target = QStringLiteral("xl/") + target;
    }
    const QByteArray sheet = entry(zip, target, path);
    if (sheet.isEmpty()) throw Refused{QStringLiteral("El archivo no tiene hojas: ") + path};

    // What the rows take in memory stays under the same cap as the parts.
    const qint64 limit = partLimit;
    qint64 size = 0;
    auto grow = [&](qint64 bytes) {
        size += bytes;
        if (size > limit)
            throw Refused{QStringLiteral("El archivo %1 no se puede leer: su hoja pasa de %2 MB").arg(path, megas(limit))};
    };

    QXmlStreamReader s(sheet);
    int row = -1, col = -1;
    while (!s.atEnd()) {
        s.readNext();
        if (s.isStartElement() && s.name() == u"row") {
            // A row without its number follows the one before it.
            const auto r = s.attributes().value(QStringLiteral("r"));
            const qint64 n = r.isNull() ? row + 2 : wholeNumber(r, kMaxRows);
            if (n < 1)
                throw Refused{QStringLiteral("El archivo %1 no se puede leer: el numero de fila \"%2\" no es valido").arg(path, r.left(20).toString())};
            if (n > kMaxRows)
                throw Refused{QStringLiteral("El archivo %1 no se puede leer: tiene filas despues de la ultima (1,048,576)").arg(path)};
            row = int(n - 1);
            col = -1;
            if (rows.size() <= row) {
                grow((row + 1 - rows.size()) * qint64(sizeof(QStringList)));
                rows.resize(row + 1);
            }
        } else if (s.isStartElement() && s.name() == u"c") {
            if (row < 0) {
                row = 0;
                grow(qint64(sizeof(QStringList)));
                rows.resize(1);
            }
            // A cell without its reference follows the one before it in its row.
            const auto ref = s.attributes().value(QStringLiteral("r"));
            col = ref.isNull() ? col + 1 : columnOf(ref, path);
            if (col >= kMaxColumns)
                throw Refused{QStringLiteral("El archivo %1 no se puede leer: tiene celdas despues de la ultima columna (XFD)").arg(path)};
            const QString type = s.attributes().value(QStringLiteral("t")).toString();
            QString text;
            while (!(s.isEndElement() && s.name() == u"c") && !s.atEnd()) {
                s.readNext();
                if (s.isStartElement() && (s.name() == u"v" || s.name() == u"t")) text += s.readElementText();
            }
            if (type == u"s") text = shared.value(text.toInt());
            QStringList& r = rows[row];
            if (r.size() <= col) {
                grow((col + 1 - r.size()) * qint64(sizeof(QString)));
                while (r.size() <= col) r.append(QString());
            }
            grow(text.size() * qint64(sizeof(QChar)));
            r[col] = text;
        }
    }
    if (s.hasError())
        throw Refused{QStringLiteral("El archivo %1 no se puede leer: su hoja esta danada (%2)").arg(path, s.errorString())};
    return rows;
}

}  // namespace

void setXlsxPartLimit(qint64 bytes)
{
    partLimit = bytes > 0 ? bytes : 200 * kMB;
}

qint64 xlsxPartLimit()
{
    return partLimit;
}

QVector<QStringList> readXlsx(const QString& path, QString* error)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdUnzip)) {
        if (error) *error = QStringLiteral("No se pudo abrir el archivo ") + path;
        return {};
    }
    try {
        return readSheet(zip, path);
    } catch (const Refused& r) {
        if (error) *error = r.text;
        return {};
    }
}

}  // namespace platform

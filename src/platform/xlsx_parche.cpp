/*
 * Changes fills and values in an existing workbook and copies its other cells as they are written.
 * open holds the parts in memory; fill and setValue only record what is wanted, by sheet, row and
 * column; saveAs does the work. It streams each changed sheet through a SheetRewriter, while one
 * StyleEditor collects the new cell formats of all sheets, so the styles are written out after the
 * last sheet. The zip is built in memory before the target file is touched. A failed save keeps
 * the recorded changes; a good one clears them and continues from the written state.
 */
#include "base/escriturasegura.h"
#include "platform/xlsx.h"
#include "platform/xlsx_paquete.h"

#include <QBuffer>
#include <QDate>
#include <QDomDocument>
#include <QHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <map>
#include <set>

namespace platform {

using namespace paquete;

namespace {

// A cell may get a fill, a value or both. rewrite is separate from value because an invalid value
// is a request too: it empties the cell.
struct Change {
    int fill = 0;          // palette index; 0 = the fill stays
    bool rewrite = false;  // the value is replaced by `value`
    QVariant value;
};
using RowChanges = std::map<int, Change>;
using SheetChanges = std::map<int, RowChanges>;

// Names arrive with their prefix, since neither the stream nor the DOM here resolves namespaces:
// "x:row" gives "row".
QStringView localName(QStringView qualified)
{
    const qsizetype i = qualified.indexOf(u':');
    return i < 0 ? qualified : qualified.mid(i + 1);
}

// The colon stays on, so "x:" + "row" is a name ready to write; without a prefix the result is
// empty.
QString prefixOf(QStringView qualified)
{
    const qsizetype i = qualified.indexOf(u':');
    return i < 0 ? QString() : qualified.left(i + 1).toString();
}

bool isNumber(const QVariant& v)
{
    // A boolean is not in the list and is therefore written as text.
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::Long:
        return true;
    default:
        return false;
    }
}

// The figure a number, a date or an exact decimal is stored with; "" when the value is no number.
QString figure(const QVariant& v)
{
    // Tested first, since an exact decimal must not pass through a double and lose digits.
    if (v.metaType() == QMetaType::fromType<base::Decimal>()) return v.value<base::Decimal>().texto();
    // 17 significant digits bring back the same double when the file is read.
    if (isNumber(v)) return QString::number(v.toDouble(), 'g', 17);
    if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime) {
        const QDateTime dt = v.typeId() == QMetaType::QDate ? v.toDate().startOfDay() : v.toDateTime();
        // Days since 1899-12-30 plus the time as a fraction of a day, the inverse of
        // XlsxCell::date(): 2023-03-15 12:00 gives 45000.5.
        const double serial = double(QDate(1899, 12, 30).daysTo(dt.date())) + dt.time().msecsSinceStartOfDay() / 86400000.0;
        return QString::number(serial, 'g', 15);
    }
    return {};
}

// The cell formats of the workbook, extended with the fills the patch asks for.
class StyleEditor {
public:
    bool load(const QByteArray& xml, QString* error)
    {
        if (!doc_.setContent(xml)) {
            *error = QStringLiteral("los estilos del libro estan danados");
            return false;
        }
        const QDomElement root = doc_.documentElement();
        prefix_ = prefixOf(root.tagName());
        fills_ = child(root, QStringLiteral("fills"));
        xfs_ = child(root, QStringLiteral("cellXfs"));
        if (fills_.isNull() || xfs_.isNull()) {
            *error = QStringLiteral("el libro no tiene formatos de celda");
            return false;
        }
        return true;
    }

    // A cell format like `xf` with a solid fill of the palette's `colorIndex`.
    int withFill(int xf, int colorIndex)
    {
        // The colour takes the low 8 bits, enough for 1 to 56: format 5 with colour 3 is 5 * 256 +
        // 3 = 1283.
        const qint64 key = (qint64(xf) << 8) | colorIndex;
        if (const auto it = xfCache_.constFind(key); it != xfCache_.constEnd()) return *it;
        const int fill = fillFor(colorIndex);
        const QDomNodeList all = elements(xfs_, QStringLiteral("xf"));
        QDomElement base = xf >= 0 && xf < all.size() ? all.at(xf).toElement() : QDomElement();
        QDomElement nuevo;
        if (base.isNull()) {
            nuevo = doc_.createElement(prefix_ + QStringLiteral("xf"));
            for (const char* a : {"numFmtId", "fontId", "borderId", "xfId"}) nuevo.setAttribute(QLatin1String(a), QStringLiteral("0"));
        } else {
            // A deep copy keeps the font, border, number format and alignment.
            nuevo = base.cloneNode(true).toElement();
        }
        nuevo.setAttribute(QStringLiteral("fillId"), QString::number(fill));
        nuevo.setAttribute(QStringLiteral("applyFill"), QStringLiteral("1"));
        // Formats are appended and existing ones left alone, because other cells may share them
        // and refer to them by position. The cache makes each pair of format and colour once per
        // editor.
        xfs_.appendChild(nuevo);
        // The new format is the last one: with 12 before it, its id is 12 and the count becomes
        // 13.
        const int id = elements(xfs_, QStringLiteral("xf")).size() - 1;
        xfs_.setAttribute(QStringLiteral("count"), QString::number(id + 1));
        xfCache_.insert(key, id);
        changed_ = true;
        return id;
    }

    bool changed() const { return changed_; }
    QByteArray bytes() const { return doc_.toByteArray(-1); }

private:
    QDomElement child(const QDomElement& parent, const QString& local) const
    {
        for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            if (localName(e.tagName()) == local) return e;
        return {};
    }

    QDomNodeList elements(const QDomElement& parent, const QString& local) const
    {
        return parent.elementsByTagName(prefix_ + local);
    }

    int fillFor(int colorIndex)
    {
        // Formats that differ in all but the colour share one fill.
        if (const auto it = fillCache_.constFind(colorIndex); it != fillCache_.constEnd()) return *it;
        QDomElement fill = doc_.createElement(prefix_ + QStringLiteral("fill"));
        QDomElement pattern = doc_.createElement(prefix_ + QStringLiteral("patternFill"));
        pattern.setAttribute(QStringLiteral("patternType"), QStringLiteral("solid"));
        QDomElement fg = doc_.createElement(prefix_ + QStringLiteral("fgColor"));
        // Palette index 3 is written as 10, which the reader turns back into 3.
        fg.setAttribute(QStringLiteral("indexed"), QString::number(colorIndex + kIndexedOffset));
        QDomElement bg = doc_.createElement(prefix_ + QStringLiteral("bgColor"));
        bg.setAttribute(QStringLiteral("indexed"), QStringLiteral("64"));
        pattern.appendChild(fg);
        pattern.appendChild(bg);
        fill.appendChild(pattern);
        fills_.appendChild(fill);
        const int id = elements(fills_, QStringLiteral("fill")).size() - 1;
        fills_.setAttribute(QStringLiteral("count"), QString::number(id + 1));
        fillCache_.insert(colorIndex, id);
        return id;
    }

    QDomDocument doc_;
    QString prefix_;
    // Handles to nodes of doc_: what is appended to them is what bytes() writes.
    QDomElement fills_, xfs_;
    QHash<qint64, int> xfCache_;
    QHash<int, int> fillCache_;
    bool changed_ = false;
};

// Copies a sheet token by token, as written, and changes only the cells asked for: their format (a
// fill) or their value; cells and rows that do not exist yet are added in their places.
class SheetRewriter {
public:
    // pending_ is a copy and is used up as the sheet goes by, so the recorded changes survive a
    // failed save. A rewriter serves one sheet; the styles are shared.
    SheetRewriter(const SheetChanges& changes, StyleEditor& styles) : pending_(changes), styles_(styles) {}

    // Merges two ordered sequences, the sheet's rows and cells and the pending changes. It relies
    // on the sheet listing both in ascending order: before an existing row or cell is copied, the
    // changes that belong ahead of it are written.
    bool run(const QByteArray& xml, QByteArray& out, QString* error)
    {
        QXmlStreamReader r(xml);
        // Off, so that prefixes and xmlns declarations come as plain names and attributes and are
        // copied as they stand.
        r.setNamespaceProcessing(false);
        QXmlStreamWriter w(&out);
        // Levels tell the sheet's own rows and cells from elements of the same name elsewhere:
        // with sheetData at depth 2, rows are at 3 and cells at 4.
        int depth = 0, sheetDataDepth = -1;
        bool inRow = false;
        int row = -1, lastCol = -1;
        while (!r.atEnd()) {
            const auto token = r.readNext();
            switch (token) {
            case QXmlStreamReader::StartDocument:
                w.writeStartDocument(r.documentVersion().isEmpty() ? QStringLiteral("1.0") : r.documentVersion().toString(),
                                     r.isStandaloneDocument());
                break;
            case QXmlStreamReader::StartElement: {
                ++depth;
                const QStringView name = r.name();
                const QStringView local = localName(name);
                // Column formats come before the cells and are needed later for cells that do not
                // exist yet.
                if (local == u"col" && sheetDataDepth < 0) rememberColumn(r.attributes());
                if (local == u"sheetData" && sheetDataDepth < 0) {
                    sheetDataDepth = depth;
                    prefix_ = prefixOf(name);
                    copyStart(r, w);
                } else if (local == u"row" && depth == sheetDataDepth + 1) {
                    const auto ref = r.attributes().value(QStringLiteral("r"));
                    // A text that is not a number gives -1 - 1 = -2 and "0" gives -1; both are
                    // refused below.
                    row = ref.isNull() ? row + 1 : int(wholeNumber(ref, kMaxRows)) - 1;
                    if (row < 0) {
                        *error = QStringLiteral("el numero de fila \"%1\" no es valido").arg(ref.left(20).toString());
                        return false;
                    }
                    // Comes before this row's state is set, because the added rows use rowChanges_
                    // and rowStyle_ too.
                    addRowsBefore(w, row);
                    rowChanges_ = takeRow(row);
                    rowStyle_ = r.attributes().value(QStringLiteral("customFormat")) == u"1"
                                    ? r.attributes().value(QStringLiteral("s")).toInt()
                                    : -1;
                    lastCol = -1;
                    inRow = true;
                    copyStart(r, w);
                } else if (local == u"c" && inRow && depth == sheetDataDepth + 2) {
                    const auto ref = r.attributes().value(QStringLiteral("r"));
                    const int col = ref.isNull() ? lastCol + 1 : columnFromRef(ref);
                    if (col < 0) {
                        *error = QStringLiteral("la referencia de celda \"%1\" no es valida").arg(ref.left(20).toString());
                        return false;
                    }
                    lastCol = col;
                    // Changes to the left go first: with new cells in A and B, a copied C comes
                    // after them.
                    addCellsBefore(w, row, col);
                    const auto it = rowChanges_.find(col);
                    if (it == rowChanges_.end()) {
                        // An untouched cell: its content and end tag are copied by the other
                        // branches as they come.
                        copyStart(r, w);
                        break;
                    }
                    const Change change = it->second;
                    rowChanges_.erase(it);
                    const QXmlStreamAttributes attrs = r.attributes();
                    const int xf = attrs.hasAttribute(QStringLiteral("s")) ? attrs.value(QStringLiteral("s")).toInt() : 0;
                    // The fill is added to the cell's own format, so its font and number format
                    // stay.
                    const int style = change.fill ? styles_.withFill(xf, change.fill) : xf;
                    if (!change.rewrite) {
                        w.writeStartElement(name.toString());
                        for (const auto& a : attrs)
                            if (a.qualifiedName() != u"s") w.writeAttribute(a.qualifiedName().toString(), a.value().toString());
                        if (style) w.writeAttribute(QStringLiteral("s"), QString::number(style));
                        break;
                    }
                    // The old value, and any formula, make way for the new one.
                    while (!r.atEnd() && !(r.isEndElement() && localName(r.name()) == u"c")) {
                        r.readNext();
                        if (r.isStartElement() && localName(r.name()) == u"f") formulaGone = true;
                    }
                    // The loop above used up the end tag, so the end branch will not count it
                    // down.
                    --depth;
                    writeCell(w, row, col, style, change.value, &attrs);
                    break;
                } else {
                    copyStart(r, w);
                }
                break;
            }
            case QXmlStreamReader::EndElement: {
                const QStringView local = localName(r.name());
                if (local == u"row" && inRow && depth == sheetDataDepth + 1) {
                    // INT_MAX takes what is left: cells right of the last one, inside the row that
                    // is about to close. A row written as an empty element also passes here, so it
                    // can get cells.
                    addCellsBefore(w, row, INT_MAX);
                    inRow = false;
                } else if (local == u"sheetData" && depth == sheetDataDepth) {
                    addRowsBefore(w, INT_MAX);
                }
                w.writeEndElement();
                --depth;
                break;
            }
            case QXmlStreamReader::Characters:
                if (r.isCDATA())
                    w.writeCDATA(r.text().toString());
                else
                    w.writeCharacters(r.text().toString());
                break;
            case QXmlStreamReader::Comment:
                w.writeComment(r.text().toString());
                break;
            case QXmlStreamReader::ProcessingInstruction:
                w.writeProcessingInstruction(r.processingInstructionTarget().toString(), r.processingInstructionData().toString());
                break;
            case QXmlStreamReader::DTD:
                w.writeDTD(r.text().toString());
                break;
            case QXmlStreamReader::EntityReference:
                w.writeEntityReference(r.name().toString());
                break;
            default:
                break;
            }
        }
        // An error ends the loop just as the end of the sheet does, so it is asked for afterwards;
        // the caller drops the partial output.
        if (r.hasError()) {
            *error = QStringLiteral("su hoja esta danada (%1)").arg(r.errorString());
            return false;
        }
        w.writeEndDocument();
        return true;
    }

    bool formulaGone = false;

private:
    // Answers -1 where columnOf throws, because saveAs does not catch Refused. The row digits are
    // not looked at; the enclosing row decides.
    static int columnFromRef(QStringView ref)
    {
        qint64 c = 0;
        qsizetype i = 0;
        for (; i < ref.size() && ref[i] >= u'A' && ref[i] <= u'Z'; ++i) {
            c = c * 26 + (ref[i].unicode() - u'A' + 1);
            if (c > kMaxColumns) return -1;
        }
        return i == 0 ? -1 : int(c - 1);
    }

    static void copyStart(const QXmlStreamReader& r, QXmlStreamWriter& w)
    {
        w.writeStartElement(r.name().toString());
        for (const auto& a : r.attributes()) w.writeAttribute(a.qualifiedName().toString(), a.value().toString());
    }

    void rememberColumn(const QXmlStreamAttributes& a)
    {
        if (!a.hasAttribute(QStringLiteral("style"))) return;
        const int style = a.value(QStringLiteral("style")).toInt();
        const int first = a.value(QStringLiteral("min")).toInt(), last = a.value(QStringLiteral("max")).toInt();
        // Columns in the file count from 1 and a range is inclusive: min 2 and max 4 set keys 1, 2
        // and 3. The bounds keep a wild max from running past the last column.
        for (int c = std::max(1, first); c <= std::min(last, int(kMaxColumns)) && c - first < 16384; ++c) columnStyle_[c - 1] = style;
    }

    // Taking a row removes it from pending_, so it is not written a second time as a new row.
    RowChanges takeRow(int row)
    {
        RowChanges out;
        if (const auto it = pending_.find(row); it != pending_.end()) {
            out = std::move(it->second);
            pending_.erase(it);
        }
        return out;
    }

    // A new cell's format before its fill: its row's, else its column's, else the plain one.
    int baseStyle(int col) const
    {
        if (rowStyle_ >= 0) return rowStyle_;
        const auto it = columnStyle_.find(col);
        return it == columnStyle_.end() ? 0 : it->second;
    }

    // Writes the waiting cells strictly left of col; a change at col itself stays for the caller
    // to apply to the existing cell.
    void addCellsBefore(QXmlStreamWriter& w, int row, int col)
    {
        while (!rowChanges_.empty() && rowChanges_.begin()->first < col) {
            // A copy, because the entry is erased on the next line.
            const auto [c, change] = *rowChanges_.begin();
            rowChanges_.erase(rowChanges_.begin());
            const int base = baseStyle(c);
            const int style = change.fill ? styles_.withFill(base, change.fill) : base;
            writeCell(w, row, c, style, change.rewrite ? change.value : QVariant(), nullptr);
        }
    }

    void addRowsBefore(QXmlStreamWriter& w, int row)
    {
        while (!pending_.empty() && pending_.begin()->first < row) {
            const int r = pending_.begin()->first;
            rowChanges_ = takeRow(r);
            rowStyle_ = -1;
            w.writeStartElement(prefix_ + QStringLiteral("row"));
            w.writeAttribute(QStringLiteral("r"), QString::number(r + 1));
            addCellsBefore(w, r, INT_MAX);
            w.writeEndElement();
        }
    }

    void writeCell(QXmlStreamWriter& w, int row, int col, int style, const QVariant& value, const QXmlStreamAttributes* old)
    {
        w.writeStartElement(prefix_ + QStringLiteral("c"));
        w.writeAttribute(QStringLiteral("r"), Xlsx::columnName(col) + QString::number(row + 1));
        if (old)
            for (const auto& a : *old) {
                const auto n = a.qualifiedName();
                // The position, format and type are set anew, and cm and vm point to metadata of
                // the old content. Other attributes stay.
                if (n != u"r" && n != u"s" && n != u"t" && n != u"cm" && n != u"vm") w.writeAttribute(n.toString(), a.value().toString());
            }
        if (style) w.writeAttribute(QStringLiteral("s"), QString::number(style));
        const QString number = figure(value);
        if (!number.isEmpty()) {
            w.writeTextElement(prefix_ + QStringLiteral("v"), number);
        } else if (value.isValid() && !value.isNull()) {
            // Text goes inside the cell, so the shared strings need no change.
            w.writeAttribute(QStringLiteral("t"), QStringLiteral("inlineStr"));
            w.writeStartElement(prefix_ + QStringLiteral("is"));
            w.writeStartElement(prefix_ + QStringLiteral("t"));
            const QString text = value.toString();
            // Without it, spaces at the ends may be lost on reading.
            if (text != text.trimmed()) w.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
            w.writeCharacters(text);
            w.writeEndElement();
            w.writeEndElement();
        }
        w.writeEndElement();
    }

    SheetChanges pending_;
    StyleEditor& styles_;
    RowChanges rowChanges_;
    int rowStyle_ = -1;
    std::map<int, int> columnStyle_;
    QString prefix_;
};

// Takes a part out of the package's lists (the content types and a relationships part).
QByteArray withoutReference(const QByteArray& xml, const QString& element, const QString& attribute, const QString& endsWith)
{
    QDomDocument doc;
    if (!doc.setContent(xml)) return xml;
    const QDomElement root = doc.documentElement();
    // Collected first: removing an element during the walk would lose its next sibling.
    QList<QDomElement> gone;
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        if (localName(e.tagName()) == element && e.attribute(attribute).endsWith(endsWith)) gone << e;
    if (gone.isEmpty()) return xml;
    for (auto& e : gone) root.toElement().removeChild(e);
    return doc.toByteArray(-1);
}

}  // namespace

// A sheet's index in sheets is also its key in changes and the sheet argument of the public
// methods.
struct XlsxPatch::Impl {
    QString path;
    QString error;
    struct Part {
        QString name;
        QByteArray data;
    };
    QVector<Part> parts;
    QVector<SheetRef> sheets;
    std::map<int, SheetChanges> changes;

    int find(const QString& name) const
    {
        for (int i = 0; i < parts.size(); ++i)
            if (parts[i].name == name) return i;
        return -1;
    }

    Change* at(int sheet, int row, int column)
    {
        if (sheet < 0 || sheet >= sheets.size() || row < 0 || row >= kMaxRows || column < 0 || column >= kMaxColumns) return nullptr;
        // Creates the entry when there is none; a fill and a value for the same cell meet in one
        // Change.
        return &changes[sheet][row][column];
    }
};

XlsxPatch::XlsxPatch() : d_(std::make_unique<Impl>()) {}
XlsxPatch::~XlsxPatch() = default;

bool XlsxPatch::open(const QString& path)
{
    // Starts afresh: an earlier workbook and its unsaved changes are dropped.
    d_ = std::make_unique<Impl>();
    d_->path = path;
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdUnzip)) {
        d_->error = QStringLiteral("No se pudo abrir el archivo ") + path;
        return false;
    }
    try {
        const QStringList names = zip.getFileNameList();
        for (const QString& name : names) {
            if (name.endsWith(u'/')) continue;
            d_->parts.append({name, entry(zip, name, path)});
        }
        d_->sheets = sheets(zip, path);
    } catch (const Refused& r) {
        d_->error = r.text;
        // saveAs takes an empty list as a sign that nothing was opened and repeats the error.
        d_->parts.clear();
        return false;
    }
    // saveAs looks the sheets up without checking, so a missing one is refused here.
    for (const auto& s : d_->sheets)
        if (d_->find(s.part) < 0) {
            d_->error = QStringLiteral("El archivo %1 no se puede leer: le falta la hoja %2").arg(path, s.name);
            d_->parts.clear();
            return false;
        }
    return true;
}

int XlsxPatch::sheetCount() const
{
    return int(d_->sheets.size());
}

void XlsxPatch::fill(int sheet, int row, int column, int colorIndex)
{
    // 0 means no change in a Change, so a fill cannot be removed this way.
    if (colorIndex < 1 || colorIndex > 56) return;
    if (Change* c = d_->at(sheet, row, column)) c->fill = colorIndex;
}

void XlsxPatch::fillRange(int sheet, int row, int firstColumn, int lastColumn, int colorIndex)
{
    for (int c = firstColumn; c <= lastColumn; ++c) fill(sheet, row, c, colorIndex);
}

void XlsxPatch::setValue(int sheet, int row, int column, const QVariant& value)
{
    if (Change* c = d_->at(sheet, row, column)) {
        c->rewrite = true;
        c->value = value;
    }
}

const QString& XlsxPatch::error() const
{
    return d_->error;
}

bool XlsxPatch::save()
{
    return saveAs(d_->path);
}

bool XlsxPatch::saveAs(const QString& path)
{
    auto fail = [&](const QString& why) {
        d_->error = QStringLiteral("No se pudo escribir el archivo %1: %2").arg(path, why);
        return false;
    };
    if (d_->parts.isEmpty()) return fail(d_->error.isEmpty() ? QStringLiteral("no se abrio") : d_->error);
    // Work goes on in a copy, so a failure halfway leaves the opened parts as they were.
    QVector<Impl::Part> parts = d_->parts;
    bool formulaGone = false;
    if (!d_->changes.empty()) {
        const int stylesAt = d_->find(QStringLiteral("xl/styles.xml"));
        if (stylesAt < 0) return fail(QStringLiteral("el libro no tiene formatos de celda"));
        StyleEditor styles;
        QString why;
        if (!styles.load(parts[stylesAt].data, &why)) return fail(why);
        for (const auto& [sheet, changes] : d_->changes) {
            const int at = d_->find(d_->sheets[sheet].part);
            SheetRewriter rewriter(changes, styles);
            QByteArray out;
            if (!rewriter.run(parts[at].data, out, &why)) return fail(why);
            parts[at].data = out;
            formulaGone = formulaGone || rewriter.formulaGone;
        }
        // After the last sheet, because each one may add formats.
        if (styles.changed()) parts[stylesAt].data = styles.bytes();
    }
    // A formula replaced by a value leaves the calculation chain naming it: the program rebuilds it.
    if (formulaGone) {
        // The position found in d_->parts holds for the copy too, as nothing has been removed from
        // it yet.
        const int chain = d_->find(QStringLiteral("xl/calcChain.xml"));
        if (chain >= 0) {
            parts.remove(chain);
            for (auto& p : parts) {
                // The lists must forget the part as well, or the package would name one that is
                // not there.
                if (p.name == u"[Content_Types].xml")
                    p.data = withoutReference(p.data, QStringLiteral("Override"), QStringLiteral("PartName"), QStringLiteral("/calcChain.xml"));
                else if (p.name == u"xl/_rels/workbook.xml.rels")
                    p.data = withoutReference(p.data, QStringLiteral("Relationship"), QStringLiteral("Target"), QStringLiteral("calcChain.xml"));
            }
        }
    }

    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    {
        QuaZip zip(&buffer);
        if (!zip.open(QuaZip::mdCreate)) return fail(QStringLiteral("no se pudo comprimir"));
        for (const auto& p : parts) {
            QuaZipFile f(&zip);
            if (!f.open(QIODevice::WriteOnly, QuaZipNewInfo(p.name)) || f.write(p.data) != p.data.size()) return fail(QStringLiteral("no se pudo comprimir"));
            f.close();
            // Closing finishes the compression of the part, so an error may show only now.
            if (f.getZipError() != 0) return fail(QStringLiteral("no se pudo comprimir"));
        }
        // Closing writes the zip's directory, without which the buffer is not a complete archive.
        zip.close();
        if (zip.getZipError() != 0) return fail(QStringLiteral("no se pudo comprimir"));
    }
    base::EscrituraSegura out(path);
    if (!out.abrir() || !out.escribir(buffer.data()) || !out.confirmar()) return fail(out.descripcion());
    // From here on the written file is the opened one: save() goes to the new path, and the
    // changes are cleared so as not to be applied twice.
    d_->parts = parts;
    d_->path = path;
    d_->changes.clear();
    d_->error.clear();
    return true;
}

QColor xlsxPaletteColor(int colorIndex)
{
    return paletteColor(colorIndex);
}

}  // namespace platform

/*
 * Reads one sheet of an .xlsx package into rows of typed cells and reports a failure as a text for
 * the user. The public functions open the zip and catch Refused, which the helpers throw from any
 * depth. readSheet loads the sheet list, the shared strings and the styles before it streams the
 * sheet, because cells are resolved against them as they arrive. The size cap is process-wide and
 * bounds both the inflated parts and the rows kept in memory. Cells keep their stored text;
 * number() and date() interpret it when asked.
 */
#include "platform/xlsx.h"
#include "platform/xlsx_paquete.h"

#include <QDate>
#include <QXmlStreamReader>
#include <quazip.h>

#include <atomic>

namespace platform {

using namespace paquete;

namespace {

// Atomic because one thread may set it while another reads a workbook. A reader copies it when it
// starts, so a new cap counts from the next part on.
std::atomic<qint64> partLimit{200 * 1024 * 1024};

QStringList sharedStrings(QuaZip& zip, const QString& path)
{
    QStringList shared;
    PartStream part(zip, QStringLiteral("xl/sharedStrings.xml"), path);
    if (!part.found()) return shared;
    QXmlStreamReader x(&part);
    QString current;
    bool inSi = false;
    int phonetic = 0;  // the reading aids under a text are not part of it
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == u"si") {
            inSi = true;
            current.clear();
        } else if (x.isStartElement() && x.name() == u"rPh") {
            ++phonetic;
        } else if (x.isEndElement() && x.name() == u"rPh") {
            --phonetic;
        } else if (x.isStartElement() && x.name() == u"t" && inSi && !phonetic) {
            // A text may be split in runs: "Ab" and "c" in two t elements join as "Abc".
            current += x.readElementText();
        } else if (x.isEndElement() && x.name() == u"si") {
            // An empty text is appended too, since cells refer to a text by its position.
            shared.append(current);
            inSi = false;
        }
    }
    part.refuse();
    return shared;
}

XlsxSheet readSheet(QuaZip& zip, const QString& path, int index)
{
    const QVector<SheetRef> refs = sheets(zip, path);
    if (index < 0 || index >= refs.size())
        throw Refused{QStringLiteral("El archivo %1 no tiene la hoja %2").arg(path).arg(index + 1)};
    // Both finish with the zip before the sheet opens: it has one current entry at a time.
    const QStringList shared = sharedStrings(zip, path);
    const Styles styles = readStyles(entry(zip, QStringLiteral("xl/styles.xml"), path));
    // Read as it inflates: the rows are what the sheet leaves in memory, under the cap below.
    PartStream data(zip, refs[index].part, path);
    if (!data.found()) throw Refused{QStringLiteral("El archivo no tiene hojas: ") + path};

    XlsxSheet sheet;
    sheet.name = refs[index].name;
    auto& rows = sheet.rows;
    // What the rows take in memory stays under the same cap as the parts.
    const qint64 limit = xlsxPartLimit();
    qint64 size = 0;
    // Called before each resize, so a row number far down is refused before its empty rows are
    // allocated.
    auto grow = [&](qint64 bytes) {
        size += bytes;
        if (size > limit) throw Refused{QStringLiteral("El archivo %1 no se puede leer: su hoja pasa de %2 MB").arg(path, megas(limit))};
    };

    QXmlStreamReader s(&data);
    int row = -1, col = -1;
    while (!s.atEnd()) {
        s.readNext();
        if (s.isStartElement() && s.name() == u"row") {
            // A row without its number follows the one before it.
            const auto r = s.attributes().value(QStringLiteral("r"));
            // row counts from 0 and the file from 1: after row 3 (row = 2) an unnumbered row is 2
            // + 2 = 4.
            const qint64 n = r.isNull() ? row + 2 : wholeNumber(r, kMaxRows);
            if (n < 1)
                throw Refused{QStringLiteral("El archivo %1 no se puede leer: el numero de fila \"%2\" no es valido").arg(path, r.left(20).toString())};
            if (n > kMaxRows)
                throw Refused{QStringLiteral("El archivo %1 no se puede leer: tiene filas despues de la ultima (1,048,576)").arg(path)};
            row = int(n - 1);
            col = -1;
            // Rows that were skipped stay empty; a number seen before goes back to its row, where
            // new cells overwrite those in the same columns.
            if (rows.size() <= row) {
                grow((row + 1 - rows.size()) * qint64(sizeof(QVector<XlsxCell>)));
                rows.resize(row + 1);
            }
        } else if (s.isStartElement() && s.name() == u"c") {
            if (row < 0) {
                row = 0;
                grow(qint64(sizeof(QVector<XlsxCell>)));
                rows.resize(1);
            }
            // A cell without its reference follows the one before it in its row.
            const auto attrs = s.attributes();
            const auto ref = attrs.value(QStringLiteral("r"));
            // Only the letters of the reference place the cell; its row is that of the enclosing
            // element.
            col = ref.isNull() ? col + 1 : columnOf(ref, path);
            if (col >= kMaxColumns)
                throw Refused{QStringLiteral("El archivo %1 no se puede leer: tiene celdas despues de la ultima columna (XFD)").arg(path)};
            const QString type = attrs.value(QStringLiteral("t")).toString();
            const int xf = attrs.hasAttribute(QStringLiteral("s")) ? attrs.value(QStringLiteral("s")).toInt() : 0;
            XlsxCell cell;
            bool hasValue = false;
            // readElementText stops at the end of v, t or f, so this loop goes on to the end of
            // the cell itself.
            while (!(s.isEndElement() && s.name() == u"c") && !s.atEnd()) {
                s.readNext();
                if (!s.isStartElement()) continue;
                if (s.name() == u"v" || s.name() == u"t") {
                    cell.text += s.readElementText();
                    hasValue = true;
                } else if (s.name() == u"f") {
                    cell.hasFormula = true;
                    cell.formula = s.readElementText();
                }
            }
            if (type == u"s") {
                // An index past the list gives an empty text rather than a failure.
                cell.text = shared.value(cell.text.toInt());
                cell.kind = XlsxCell::Kind::Text;
            } else if (type == u"inlineStr" || type == u"str") {
                cell.kind = XlsxCell::Kind::Text;
            } else if (type == u"b") {
                cell.kind = XlsxCell::Kind::Boolean;
            } else if (type == u"e") {
                cell.kind = XlsxCell::Kind::Error;
            } else if (type == u"d") {
                cell.kind = XlsxCell::Kind::Date;
            } else if (hasValue && !cell.text.isEmpty()) {
                // Nothing but the format tells a date from a number: 45000 is a date under format
                // 14 and a number under format 0.
                cell.kind = styles.isDate(xf) ? XlsxCell::Kind::Date : XlsxCell::Kind::Number;
            }
            // A formula stored without a result must not pass for an empty cell.
            if (cell.kind == XlsxCell::Kind::Empty && cell.hasFormula) cell.kind = XlsxCell::Kind::Text;
            const int fill = styles.fillOf(xf);
            if (fill >= 0 && fill < styles.fillIndex.size()) {
                cell.fillIndex = styles.fillIndex[fill];
                cell.fillColor = styles.fillColor[fill];
            }
            auto& r = rows[row];
            if (r.size() <= col) {
                grow((col + 1 - r.size()) * qint64(sizeof(XlsxCell)));
                r.resize(col + 1);
            }
            // Counted before the move, which takes the strings out of the cell.
            grow((cell.text.size() + cell.formula.size()) * qint64(sizeof(QChar)));
            r[col] = std::move(cell);
        }
    }
    // The cap is asked about before the XML error: a document cut by the cap also ends in an XML
    // error, and the cap is the real reason.
    data.refuse();
    if (s.hasError())
        throw Refused{QStringLiteral("El archivo %1 no se puede leer: su hoja esta danada (%2)").arg(path, s.errorString())};
    return sheet;
}

}  // namespace

std::optional<base::Decimal> XlsxCell::number() const
{
    // A date stored as a serial gives that serial; an empty cell, a boolean or an error gives
    // none.
    switch (kind) {
    case Kind::Number:
    case Kind::Date:
    case Kind::Text:
        return base::Decimal::leer(text);
    default:
        return std::nullopt;
    }
}

QDateTime XlsxCell::date() const
{
    if (kind != Kind::Date) return {};
    // An ISO text (t="d"), else days from 1899-12-30 with the time as the fraction.
    const QDateTime iso = QDateTime::fromString(text, Qt::ISODate);
    if (iso.isValid()) return iso;
    const auto d = base::Decimal::leer(text);
    if (!d) return {};
    const qint64 days = d->entero();
    const base::Decimal fraction = *d - base::Decimal(days);
    // Worked in decimals and rounded to the millisecond: 45000.5 becomes 2023-03-15 12:00, half a
    // day being 43200000 ms.
    const qint64 ms = (fraction * base::Decimal(86400000)).redondeado(0).entero();
    return QDateTime(QDate(1899, 12, 30).addDays(days), QTime(0, 0)).addMSecs(ms);
}

const XlsxCell& XlsxSheet::cell(int row, int column) const
{
    // One shared cell, so the reference stays valid after the call. Rows differ in length, hence
    // the check against this row's own size.
    static const XlsxCell empty;
    if (row < 0 || row >= rows.size() || column < 0 || column >= rows[row].size()) return empty;
    return rows[row][column];
}

void setXlsxPartLimit(qint64 bytes)
{
    partLimit = bytes > 0 ? bytes : 200 * 1024 * 1024;
}

qint64 xlsxPartLimit()
{
    return partLimit;
}

QStringList xlsxSheetNames(const QString& path, QString* error)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdUnzip)) {
        if (error) *error = QStringLiteral("No se pudo abrir el archivo ") + path;
        return {};
    }
    try {
        QStringList names;
        for (const auto& s : sheets(zip, path)) names << s.name;
        return names;
    } catch (const Refused& r) {
        if (error) *error = r.text;
        return {};
    }
}

std::optional<XlsxSheet> readXlsxSheet(const QString& path, int index, QString* error)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdUnzip)) {
        if (error) *error = QStringLiteral("No se pudo abrir el archivo ") + path;
        return std::nullopt;
    }
    try {
        return readSheet(zip, path, index);
    } catch (const Refused& r) {
        if (error) *error = r.text;
        return std::nullopt;
    }
}

QVector<QStringList> readXlsx(const QString& path, QString* error)
{
    // Dates come out as stored, such as "45000", and rows keep their own lengths. A failure and a
    // sheet without rows both give an empty list; error tells them apart.
    const auto sheet = readXlsxSheet(path, 0, error);
    if (!sheet) return {};
    QVector<QStringList> rows;
    rows.reserve(sheet->rows.size());
    for (const auto& r : sheet->rows) {
        QStringList texts;
        texts.reserve(r.size());
        for (const auto& c : r) texts << c.text;
        rows << texts;
    }
    return rows;
}

}  // namespace platform

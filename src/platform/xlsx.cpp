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
#include <xlsxwriter.h>

#include <algorithm>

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

lxw_datetime toLxw(const QDateTime& dt)
{
    const QDate d = dt.date();
    const QTime t = dt.time();
    return lxw_datetime{d.year(), d.month(), d.day(), t.hour(), t.minute(), double(t.second()) + t.msec() / 1000.0};
}

}  // namespace

bool Xlsx::save(const QString& path, const QString& sheetName)
{
    error_.clear();
    // Written beside the target under another name and moved over it at the end, so a failure
    // leaves no half-written workbook.
    const QString temp = path + QStringLiteral(".part");
    QFile::remove(temp);
    lxw_workbook* wb = workbook_new(QFile::encodeName(temp).constData());
    if (!wb) {
        error_ = QStringLiteral("No se pudo crear el archivo ") + path;
        return false;
    }
    lxw_worksheet* ws = workbook_add_worksheet(wb, sheetName.toUtf8().constData());

    QHash<QString, lxw_format*> formats;
    auto formatFor = [&](bool isBold, const QString& numberFormat) -> lxw_format* {
        if (!isBold && numberFormat.isEmpty()) return nullptr;
        const QString key = (isBold ? QStringLiteral("b|") : QStringLiteral("|")) + numberFormat;
        auto it = formats.find(key);
        if (it != formats.end()) return *it;
        lxw_format* f = workbook_add_format(wb);
        if (isBold) format_set_bold(f);
        if (!numberFormat.isEmpty()) format_set_num_format(f, numberFormat.toUtf8().constData());
        formats.insert(key, f);
        return f;
    };

    std::map<int, int> widths;
    for (const auto& [key, v] : cells_) {
        const auto [r, c] = key;
        auto b = boldRows_.find(r);
        const bool isBold = b != boldRows_.end() && c >= b->second.first && c <= b->second.second;
        auto cf = columnFormats_.find(c);
        const QString numberFormat = cf == columnFormats_.end() ? QString() : cf->second;
        lxw_format* f = formatFor(isBold, numberFormat);
        QString shown;
        if (v.isNull() || !v.isValid()) {
            if (f) worksheet_write_blank(ws, lxw_row_t(r), lxw_col_t(c), f);
        } else if (isNumber(v) && numberFormat != QStringLiteral("@")) {
            worksheet_write_number(ws, lxw_row_t(r), lxw_col_t(c), v.toDouble(), f);
            shown = QLocale(QLocale::C).toString(v.toDouble(), 'f', 2);
        } else if ((v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime) && numberFormat != QStringLiteral("@")) {
            lxw_datetime dt = toLxw(v.typeId() == QMetaType::QDate ? v.toDate().startOfDay() : v.toDateTime());
            lxw_format* df = f ? f : formatFor(false, QStringLiteral("dd-mmm-yyyy"));
            worksheet_write_datetime(ws, lxw_row_t(r), lxw_col_t(c), &dt, df);
            shown = QStringLiteral("dd-mmm-yyyy");
        } else {
            shown = v.toString();
            worksheet_write_string(ws, lxw_row_t(r), lxw_col_t(c), shown.toUtf8().constData(), f);
        }
        if (autoFit_.count(c)) widths[c] = std::max(widths[c], int(shown.size()));
    }
    for (const auto& [c, w] : widths)
        worksheet_set_column(ws, lxw_col_t(c), lxw_col_t(c), std::min(100.0, w * 1.1 + 2), nullptr);

    const lxw_error rc = workbook_close(wb);
    if (rc != LXW_NO_ERROR) {
        QFile::remove(temp);
        error_ = QStringLiteral("No se pudo escribir el archivo ") + path + QStringLiteral(": ") + QString::fromUtf8(lxw_strerror(rc));
        return false;
    }
    QFile::remove(path);
    if (!QFile::rename(temp, path)) {
        QFile::remove(temp);
        error_ = QStringLiteral("No se pudo escribir el archivo ") + path;
        return false;
    }
    return true;
}

namespace {

QByteArray entry(QuaZip& zip, const QString& name)
{
    if (!zip.setCurrentFile(name)) return {};
    QuaZipFile f(&zip);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// "C7" -> 2 (0-based column).
int columnOf(QStringView ref)
{
    int c = 0;
    for (QChar ch : ref) {
        if (!ch.isLetter()) break;
        c = c * 26 + (ch.toUpper().unicode() - u'A' + 1);
    }
    return c - 1;
}

}  // namespace

QVector<QStringList> readXlsx(const QString& path, QString* error)
{
    QVector<QStringList> rows;
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdUnzip)) {
        if (error) *error = QStringLiteral("No se pudo abrir el archivo ") + path;
        return rows;
    }
    QStringList shared;
    {
        QXmlStreamReader x(entry(zip, QStringLiteral("xl/sharedStrings.xml")));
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
        QXmlStreamReader w(entry(zip, QStringLiteral("xl/workbook.xml")));
        while (!w.atEnd() && rid.isEmpty()) {
            w.readNext();
            if (w.isStartElement() && w.name() == u"sheet")
                for (const auto& a : w.attributes())
                    if (a.name() == u"id") rid = a.value().toString();
        }
        QXmlStreamReader r(entry(zip, QStringLiteral("xl/_rels/workbook.xml.rels")));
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
    const QByteArray sheet = entry(zip, target);
    if (sheet.isEmpty()) {
        if (error) *error = QStringLiteral("El archivo no tiene hojas: ") + path;
        return rows;
    }
    QXmlStreamReader s(sheet);
    int row = -1;
    while (!s.atEnd()) {
        s.readNext();
        if (s.isStartElement() && s.name() == u"row") {
            row = s.attributes().value(QStringLiteral("r")).toInt() - 1;
            while (rows.size() <= row) rows.append(QStringList());
        } else if (s.isStartElement() && s.name() == u"c" && row >= 0) {
            const int col = columnOf(s.attributes().value(QStringLiteral("r")));
            const QString type = s.attributes().value(QStringLiteral("t")).toString();
            QString text;
            while (!(s.isEndElement() && s.name() == u"c") && !s.atEnd()) {
                s.readNext();
                if (s.isStartElement() && (s.name() == u"v" || s.name() == u"t")) text += s.readElementText();
            }
            if (type == u"s") text = shared.value(text.toInt());
            QStringList& r = rows[row];
            while (r.size() <= col) r.append(QString());
            r[col] = text;
        }
    }
    return rows;
}

}  // namespace platform

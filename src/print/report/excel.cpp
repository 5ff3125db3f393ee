/*
 * Turns the rendered pages of a report into a workbook and adds the preview tool that starts it. A
 * click on the tool marks the report as exported and runs it again; the end of that run asks for a
 * file name, passes the pages through pagesToSheet() and closes the report. The file dialogs go
 * through replaceable functions held in local statics, and the Qt dialogs are used while those are
 * empty.
 */
#include "print/report/excel.h"

#include "base/decimal.h"
#include "platform/xlsx.h"
#include "print/report/report.h"

#include <QFileDialog>
#include <QRegularExpression>

#include <cmath>
#include <map>
#include <set>

namespace print::report {

namespace {

SaveDialog& saveDialog()
{
    static SaveDialog d;
    return d;
}

OpenDialog& openDialog()
{
    static OpenDialog d;
    return d;
}

bool isNumber(const QVariant& v)
{
    // Decimal is a custom type without a constant of its own in QMetaType, so it is compared
    // before the switch.
    if (v.metaType() == QMetaType::fromType<base::Decimal>()) return true;
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::Long:
        return true;
    default:
        return false;
    }
}

// A layout's number format that a spreadsheet reads the same way ("#,##0.00", "0.00%"); others none.
QString sheetFormat(const QString& outputFormat)
{
    // The whole format must consist of these characters: "#,##0.00" passes, while "dd-mmm-yyyy"
    // and an empty format give none.
    static const QRegularExpression plainNumber(QStringLiteral("^[#0,.%]+$"));
    return plainNumber.match(outputFormat).hasMatch() ? outputFormat : QString();
}

// Left edges closer than this share a sheet column.
constexpr double kColumnSnap = 30;

}  // namespace

void setSaveDialog(SaveDialog dialog)
{
    saveDialog() = std::move(dialog);
}

std::optional<QString> askSaveFile(const QString& proposedName, const QString& filter)
{
    // The replacement's answer is passed on as it is; only the Qt dialog's empty name is turned
    // into "nothing".
    if (saveDialog()) return saveDialog()(proposedName, filter);
    const QString f = QFileDialog::getSaveFileName(nullptr, QStringLiteral("Guardar como"), proposedName, filter);
    if (f.isEmpty()) return std::nullopt;
    return f;
}

void setOpenDialog(OpenDialog dialog)
{
    openDialog() = std::move(dialog);
}

std::optional<QString> askOpenFile(const QString& filter)
{
    if (openDialog()) return openDialog()(filter);
    const QString f = QFileDialog::getOpenFileName(nullptr, QStringLiteral("Abrir"), QString(), filter);
    if (f.isEmpty()) return std::nullopt;
    return f;
}

QString withExtension(const QString& name, const QString& extension)
{
    // Case is ignored, so "Ventas.XLSX" stays as it is and "Ventas" becomes "Ventas.xlsx".
    return name.endsWith(extension, Qt::CaseInsensitive) ? name : name + extension;
}

void pagesToSheet(const Pages& pages, platform::Xlsx& sheet)
{
    // Columns first: every distinct left edge of a text, across the whole report.
    std::set<long> lefts;
    // Edges are rounded to steps of 30 twips, counted from the paper's edge: 100 and 104 both give
    // 3 and share a column, 160 gives 5.
    for (const auto& p : pages.pages)
        for (const auto& s : p.sections)
            for (const auto& it : s.items)
                if (it.kind == Item::Kind::Text) lefts.insert(std::lround((s.left + it.rect.left()) / kColumnSnap));
    std::map<long, int> column;
    // The set is sorted, so the size of the map so far is the column's rank from the left: steps
    // 3, 40 and 313 become columns 0, 1 and 2.
    for (long l : lefts) column.emplace(l, int(column.size()));

    const int count = int(pages.pages.size());
    int row = 0;
    for (int p = 0; p < count; ++p)
        for (const auto& s : pages.pages[size_t(p)].sections) {
            // Texts of one section whose tops round to the same step form a line, and the map
            // yields the lines from top to bottom. The row counter runs on across sections and
            // pages.
            std::map<long, std::vector<const Item*>> lines;
            for (const auto& it : s.items)
                if (it.kind == Item::Kind::Text) lines[std::lround(it.rect.top() / kColumnSnap)].push_back(&it);
            for (const auto& [top, items] : lines) {
                bool wrote = false;
                for (const Item* it : items) {
                    // Must be the same rounding as in the first pass; another key would make the
                    // map insert column 0.
                    const int c = column[std::lround((s.left + it->rect.left()) / kColumnSnap)];
                    const QString text = itemText(*it, p + 1, count);
                    // Skipped before the row counts as written, so a line of empty texts leaves no
                    // blank row.
                    if (text.isEmpty()) continue;
                    // Page numbers and counts go out as the text itemText() writes for this page.
                    if (it->special == Item::Special::None && isNumber(it->value)) {
                        // As the value itself: an amount is a Decimal, and the workbook writes its every digit.
                        sheet.set(row, c, it->value);
                        const QString f = sheetFormat(it->format);
                        if (!f.isEmpty()) sheet.columnFormat(c, c, f);
                    } else {
                        sheet.set(row, c, text);
                    }
                    wrote = true;
                }
                if (wrote) ++row;
            }
        }
    if (!column.empty()) sheet.autoFit(0, int(column.size()) - 1);
}

bool exportXlsx(const Pages& pages, const QString& path, QString* error)
{
    platform::Xlsx sheet;
    pagesToSheet(pages, sheet);
    if (sheet.save(path)) return true;
    if (error) *error = sheet.error();
    return false;
}

void installExcelTool(Report& report, ExcelTool tool)
{
    // A layout may bring its own flag; otherwise a hidden label is added to carry it from the
    // click into the next run.
    if (!report.findControl(QStringLiteral("Exported"))) {
        Control flag;
        flag.name = QStringLiteral("Exported");
        flag.caption = QStringLiteral("0");
        flag.visible = false;
        report.reportFooter().add(flag);
    }
    auto exported = [](Report& r) { return r.control(QStringLiteral("Exported")).caption == QStringLiteral("1"); };

    if (tool.addTool) report.onReportStart([](Report& r) { r.addTool(QStringLiteral("Excel")); });
    // The handlers hold copies of the tool, since they are called after this function has
    // returned.
    report.onToolbarClick([tool](Report& r, const QString& caption) {
        if (caption != QStringLiteral("Excel")) return;
        for (const auto& name : tool.hide)
            if (auto* s = r.findSection(name)) s->visible = false;
        // Set before run(), because the page start and report end handlers read it during that
        // run.
        r.control(QStringLiteral("Exported")).caption = QStringLiteral("1");
        r.run();
        // The report end handler closes the report after an export, and a closed report must not
        // be shown again.
        if (!r.isClosed()) r.show();
    });
    if (tool.pageHeaderOnce)
        report.onPageStart([exported](Report& r, int page) {
            if (exported(r) && page > 1) r.pageHeader().visible = false;
        });
    report.onReportEnd([tool, exported](Report& r) {
        // An ordinary run for the preview ends here, without a dialog.
        if (!exported(r)) return;
        const auto name = askSaveFile(tool.proposedName, QStringLiteral("Archivo de Excel (*.xlsx)"));
        if (name && !name->trimmed().isEmpty()) {
            QString error;
            if (!exportXlsx(r.pages(), withExtension(*name, QStringLiteral(".xlsx")), &error) && tool.onError)
                tool.onError(error);
        }
        r.close();
    });
}

}  // namespace print::report

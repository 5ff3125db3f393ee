#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace platform {
class Xlsx;
}

namespace print::report {

class Report;
struct Pages;

// The save dialog ("Guardar como"): the chosen file, or nothing when cancelled.
using SaveDialog = std::function<std::optional<QString>(const QString& proposedName, const QString& filter)>;
// Replaces the dialog (tests); an empty function restores it.
void setSaveDialog(SaveDialog dialog);
std::optional<QString> askSaveFile(const QString& proposedName, const QString& filter);
// The open dialog ("Abrir"), the same way: the chosen file, or nothing when cancelled.
using OpenDialog = std::function<std::optional<QString>(const QString& filter)>;
void setOpenDialog(OpenDialog dialog);
std::optional<QString> askOpenFile(const QString& filter);
// The chosen name with `extension` (".xlsx") added unless it already ends so.
QString withExtension(const QString& name, const QString& extension);

// The rendered rows of a run as a sheet: one sheet row per line of text in a section, one sheet column
// per distinct left edge; numbers stay numbers.
void pagesToSheet(const Pages& pages, platform::Xlsx& sheet);
bool exportXlsx(const Pages& pages, const QString& path, QString* error = nullptr);

// The preview's "Excel" tool: a click hides the sections a spreadsheet does not want, sets the layout's
// `Exported` label to "1" and runs again; the end of that run asks for a file and writes the workbook,
// then closes the report. Cancelling the dialog, or a failure, closes the report and writes nothing.
struct ExcelTool {
    QString proposedName = QStringLiteral("Reporte de Facturacion");
    QStringList hide{QStringLiteral("ReportHeader"), QStringLiteral("PageFooter"), QStringLiteral("ReportFooter")};
    // Layouts with a PageStart handler: the page header (column titles) only at the top of the sheet.
    bool pageHeaderOnce = false;
    // The tool is added at report start; layouts that carry the handlers but never add the tool say false.
    bool addTool = true;
    // Told of a failure while writing (the layouts pass Funciones::MostrarError).
    std::function<void(const QString&)> onError;
};
void installExcelTool(Report& report, ExcelTool tool);

}  // namespace print::report

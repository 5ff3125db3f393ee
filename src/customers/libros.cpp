/*
 * Moves tables between grids and workbooks: one function writes a model's headings and rows to an
 * .xlsx file and opens it, the other reads the first sheet of a file the user picks. Both show
 * their own error boxes, so a caller that gets an empty path or no sheet need not report it again.
 */
#include "customers/libros.h"

#include "platform/abrir.h"
#include "platform/xlsx.h"
#include "print/report/excel.h"
#include "ui/messages.h"
#include "ui/modelofilas.h"

#include <QDateTime>
#include <QDir>
#include <QStandardPaths>
#include <QAbstractItemModel>

namespace customers {

QString AbrirComoLibro(const QAbstractItemModel* modelo, int primeraColumna, const QString& prefijo)
{
    platform::Xlsx libro;
    // With 8 model columns and primeraColumna 2 this is 6, and sheet column 0 takes model column
    // 2. At zero or below the loop is skipped and the workbook is saved without cells.
    const int columnas = modelo->columnCount() - primeraColumna;
    for (int c = 0; c < columnas; ++c) {
        libro.setText(0, c, modelo->headerData(primeraColumna + c, Qt::Horizontal).toString());
        for (int r = 0; r < modelo->rowCount(); ++r) {
            const QModelIndex i = modelo->index(r, primeraColumna + c);
            const QVariant v = modelo->data(i, ui::ModeloFilas<int>::kRolValor);
            libro.set(r + 1, c, v.isValid() ? v : modelo->data(i, Qt::DisplayRole));
        }
    }
    if (columnas > 0) {
        libro.bold(0, 0, columnas - 1);
        libro.autoFit(0, columnas - 1);
    }
    // The user's own cache folder: the spreadsheet program shows the workbook and the user saves it
    // where he likes.
    const QString carpeta = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/moravel-ventas/libros");
    QDir().mkpath(carpeta);
    // Milliseconds keep quick successive exports apart. The two-argument arg fills both places in
    // one pass, so a "%2" inside the prefix stays as it is.
    const QString archivo = QDir(carpeta).filePath(
        QStringLiteral("%1-%2.xlsx").arg(prefijo, QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"))));
    if (!libro.save(archivo)) {
        Funciones::MostrarError(libro.error());
        return {};
    }
    if (!platform::AbrirArchivo(archivo)) {
        Funciones::MostrarError(QStringLiteral("No se pudo abrir el libro ") + archivo);
        return {};
    }
    return archivo;
}

std::optional<platform::XlsxSheet> LeerLibroElegido()
{
    const auto falla = [](const QString& texto) { Funciones::Mensaje(texto, QStringLiteral("Error"), ui::Icon::Critical); };
    const auto archivo = print::report::askOpenFile(QStringLiteral("Excel Workbook (*.xlsx)"));
    // A blank path counts as a cancelled choice too.
    if (!archivo || archivo->trimmed().isEmpty()) {
        falla(QString::fromUtf8("Se seleccionó Cancelar."));
        return std::nullopt;
    }
    QString error;
    auto hoja = platform::readXlsxSheet(*archivo, 0, &error);
    if (!hoja) falla(error);
    return hoja;
}

}  // namespace customers

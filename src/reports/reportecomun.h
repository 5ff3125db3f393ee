#pragma once
#include "db/recordset.h"
#include "db/statement.h"
#include "print/report/report.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace platform {
class Xlsx;
}

// What every report window shares apart from its controls: the header texts, the statement as a
// layout's data source and the three ways a result becomes a workbook.
namespace reports {

// "DE:  01-Mar-2024  A:  31-Mar-2024".
QString textoRangos(const QDate& inicial, const QDate& final);
// The report type of a "01 - DETALLADO" row: its first two characters.
QString codigoTipo(const QString& filaTipo);
// The currency of a `cbMoneda` row: its first five characters, without their blanks when asked.
QString codigoMoneda(const QString& filaMoneda, bool recortar);
// A masked "dd-MM-yyyy" box's date; nothing when the text is not a real date.
std::optional<QDate> fechaDeTexto(const QString& texto);

// The common header and footer controls of a layout, each set only when the layout has it.
struct Encabezado {
    QString tipo;        // lTipo
    QString reporte;     // lReporte, when the window retitles the layout
    QDate inicial, final;  // lRangos, when both are valid
};
void llenarEncabezado(print::report::Report& reporte, const Encabezado& e);

// A statement as a layout's source (`dcRepo`): run once per run of the layout, rows read forward.
// A failed statement has already been shown to the user by the connection pattern; the run then
// has no rows and reports the failure through Report::error().
print::report::SourceFactory fuente(const db::Statement& sentencia, const QString& cursor = QStringLiteral("S"));

// The result columns and rows of a record set as values (Null kept as an invalid value).
struct Tabla {
    QStringList columnas;
    QVector<QVariantList> filas;
};
Tabla tablaDe(db::RecordSet& rs);

// Grid copy: the grid's row 0 holds the column names; grid column 0 is the grid's fixed column, so
// column c of the grid is result column c - 1. Columns [primera, ultima] (ultima -1: the last, -2 the one
// before it, ...) go to
// the sheet from "A1"; the listed sheet columns ("A", "F") keep their cells as text.
void grillaALibro(const Tabla& t, int primera, int ultima, const QStringList& columnasTexto, platform::Xlsx& libro);

// Cell by cell: titles in row 1 and one row per result row from row 2, written by `fila` (which gets
// the sheet row and the record set on its row), `avance` called after each row with rows written and
// total. Then the title row bold, columns fitted, and the formats given ("C:C" -> "[$-409]d/mmm/yy;@").
struct LibroCeldas {
    QStringList titulos;
    std::function<void(platform::Xlsx& libro, int filaHoja, const db::RecordSet& rs)> fila;
    QList<std::pair<QString, QString>> formatos;  // column range ("G:K") and number format
};
void celdasALibro(const LibroCeldas& l, db::RecordSet& rs, platform::Xlsx& libro,
                  const std::function<void(int escritas, int total)>& avance = {});
// "1,234 de 5,000" (each as "##,##0").
QString textoAvance(int escritas, int total);

// A column range "G:K" as 0-based first and last columns.
std::pair<int, int> rangoColumnas(const QString& rango);

}  // namespace reports

#pragma once
#include <QColor>
#include <QStringList>
#include <QTableWidget>
#include <QVariant>

namespace platform {
class Xlsx;
}

namespace ui {

// The grid of the price and article windows: one fixed heading row and one fixed, empty first column,
// counted as the system counts them: row 0 is the heading row and data rows start at 1; column 0 is
// the fixed column and data columns start at 1. A cell shows a text and may keep the value behind it
// (a number stays a number when the grid becomes a workbook); rows and cells carry their own text
// colours. Read-only: a window edits through its own boxes.
class Grilla : public QTableWidget {
    Q_OBJECT
public:
    explicit Grilla(QWidget* parent = nullptr);

    // The headings of the data columns 1, 2, ...; the grid is emptied to its heading row.
    void setEncabezados(const QStringList& titulos);
    // Rows with the heading row (1 when the grid has no data), columns with the fixed one.
    int filas() const { return rowCount() + 1; }
    int columnas() const { return columnCount() + 1; }
    int filasDatos() const { return rowCount(); }
    // Empties the grid to its heading row.
    void vaciar();
    // Adds a data row with these texts from column 1; answers its number (from 1).
    int agregarFila(const QStringList& textos = {});

    // Row 0 gives the headings, column 0 an empty text.
    QString texto(int fila, int col) const;
    void setTexto(int fila, int col, const QString& texto);
    // The value behind a cell (its text when none was given).
    QVariant valor(int fila, int col) const;
    void setValor(int fila, int col, const QVariant& valor, const QString& texto);

    // Text colours; an invalid colour gives the cell back the grid's own.
    void setColorTexto(int fila, int col, const QColor& color);
    QColor colorTexto(int fila, int col) const;
    // Columns [desde, hasta] of a row (hasta < 0: to the last).
    void setColorFila(int fila, const QColor& color, int desde = 1, int hasta = -1);

    void setColumnaOculta(int col, bool oculta);
    bool columnaOculta(int col) const;
    void setAlineacion(int col, Qt::Alignment alineacion);
    // Widths fitted to what the columns show, headings included.
    void ajustarColumnas();

    // The current data row, 0 when there is none: a button or key acting on "the selected row" does
    // nothing then.
    int filaActual() const;
    bool hayFilaActual() const { return filaActual() > 0; }
    int columnaActual() const;
    void seleccionar(int fila, int col = 1);

    // The grid as a sheet from "A1": the heading row, then the data rows; the fixed column only when
    // asked (as column A, empty). Values are written as kept, so numbers stay numbers.
    void aLibro(platform::Xlsx& libro, bool conColumnaFija = false) const;

signals:
    // Enter or a double-click on a data row.
    void filaElegida(int fila);
    // Esc in the grid.
    void escape();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    QTableWidgetItem* celda(int fila, int col) const;
    QTableWidgetItem* celdaParaEscribir(int fila, int col);
    QList<Qt::Alignment> alineaciones_;
};

}  // namespace ui

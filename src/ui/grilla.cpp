/*
 * Wraps QTableWidget so that callers count rows and columns from 1, with row 0 standing for the
 * headings. Cells have no item until something is written to them: writers go through
 * celdaParaEscribir, which creates the item, and readers through celda, which may answer nullptr.
 * The shown text is the item's own, and the value behind it sits under Qt::UserRole, where valor
 * and aLibro look first. setEncabezados comes before rows are added, because it fixes the column
 * count and empties the grid.
 */
#include "ui/grilla.h"

#include "platform/xlsx.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace ui {

Grilla::Grilla(QWidget* parent) : QTableWidget(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    verticalHeader()->setDefaultSectionSize(20);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The fixed first column: narrow and empty, as the system's grids have it.
    verticalHeader()->setFixedWidth(14);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Qt reports the row from 0; filaElegida carries it from 1.
    connect(this, &QTableWidget::cellDoubleClicked, this, [this](int r, int) { emit filaElegida(r + 1); });
}

void Grilla::setEncabezados(const QStringList& titulos)
{
    // The old rows go first, so no cell keeps the alignment of an earlier set of columns.
    vaciar();
    setColumnCount(int(titulos.size()));
    setHorizontalHeaderLabels(titulos);
    // One entry for each column: setAlineacion indexes this list after checking only against
    // columnCount().
    alineaciones_ = QList<Qt::Alignment>(titulos.size(), Qt::AlignLeft | Qt::AlignVCenter);
}

// Columns, headings and alignments stay; only the data rows and their items go.
void Grilla::vaciar()
{
    setRowCount(0);
}

int Grilla::agregarFila(const QStringList& textos)
{
    const int r = rowCount();
    insertRow(r);
    // An empty header item keeps Qt from showing the row number in the fixed column.
    setVerticalHeaderItem(r, new QTableWidgetItem(QString()));
    // Texts beyond the last column are dropped; with fewer texts than columns, the remaining cells
    // stay without an item.
    for (int c = 0; c < textos.size() && c < columnCount(); ++c) setTexto(r + 1, c + 1, textos[c]);
    return r + 1;
}

// nullptr means either a position outside the data (row 0 and column 0 included) or a cell never
// written, so callers check it.
QTableWidgetItem* Grilla::celda(int fila, int col) const
{
    if (fila < 1 || fila > rowCount() || col < 1 || col > columnCount()) return nullptr;
    return item(fila - 1, col - 1);
}

QTableWidgetItem* Grilla::celdaParaEscribir(int fila, int col)
{
    if (fila < 1 || fila > rowCount() || col < 1 || col > columnCount()) return nullptr;
    QTableWidgetItem* it = item(fila - 1, col - 1);
    if (!it) {
        it = new QTableWidgetItem;
        // A new item takes its column's alignment here, since setAlineacion reaches only the items
        // that exist when it runs.
        it->setTextAlignment(alineaciones_.value(col - 1, Qt::AlignLeft | Qt::AlignVCenter));
        setItem(fila - 1, col - 1, it);
    }
    return it;
}

QString Grilla::texto(int fila, int col) const
{
    if (fila == 0) {
        const QTableWidgetItem* h = col >= 1 && col <= columnCount() ? horizontalHeaderItem(col - 1) : nullptr;
        return h ? h->text() : QString();
    }
    const QTableWidgetItem* it = celda(fila, col);
    return it ? it->text() : QString();
}

void Grilla::setTexto(int fila, int col, const QString& texto)
{
    if (QTableWidgetItem* it = celdaParaEscribir(fila, col)) {
        it->setText(texto);
        // Drops any value kept earlier, so that valor follows the new text. After setValor(2, 3,
        // 1250.5, "1.250,50"), setTexto(2, 3, "x") makes valor(2, 3) answer "x".
        it->setData(Qt::UserRole, QVariant());
    }
}

QVariant Grilla::valor(int fila, int col) const
{
    const QTableWidgetItem* it = celda(fila, col);
    if (!it) return {};
    const QVariant v = it->data(Qt::UserRole);
    return v.isValid() ? v : QVariant(it->text());
}

void Grilla::setValor(int fila, int col, const QVariant& valor, const QString& texto)
{
    if (QTableWidgetItem* it = celdaParaEscribir(fila, col)) {
        it->setText(texto);
        it->setData(Qt::UserRole, valor);
    }
}

void Grilla::setColorTexto(int fila, int col, const QColor& color)
{
    // An empty QBrush has style NoBrush, which colorTexto reads back as an invalid colour.
    // Colouring a cell that was never written creates its item.
    if (QTableWidgetItem* it = celdaParaEscribir(fila, col)) it->setForeground(color.isValid() ? QBrush(color) : QBrush());
}

QColor Grilla::colorTexto(int fila, int col) const
{
    const QTableWidgetItem* it = celda(fila, col);
    if (!it || it->foreground().style() == Qt::NoBrush) return {};
    return it->foreground().color();
}

void Grilla::setColorFila(int fila, const QColor& color, int desde, int hasta)
{
    // With 5 columns, hasta = -1 or 9 becomes 5, and desde = 0 starts at 1. If desde is beyond
    // hasta, nothing is coloured.
    if (hasta < 0 || hasta > columnCount()) hasta = columnCount();
    for (int c = std::max(1, desde); c <= hasta; ++c) setColorTexto(fila, c, color);
}

void Grilla::setColumnaOculta(int col, bool oculta)
{
    if (col >= 1 && col <= columnCount()) setColumnHidden(col - 1, oculta);
}

bool Grilla::columnaOculta(int col) const
{
    return col >= 1 && col <= columnCount() && isColumnHidden(col - 1);
}

void Grilla::setAlineacion(int col, Qt::Alignment alineacion)
{
    if (col < 1 || col > columnCount()) return;
    alineaciones_[col - 1] = alineacion | Qt::AlignVCenter;
    // Cells already written are changed here; later ones read the stored alignment when they are
    // created.
    for (int r = 0; r < rowCount(); ++r)
        if (QTableWidgetItem* it = item(r, col - 1)) it->setTextAlignment(alineaciones_[col - 1]);
}

void Grilla::ajustarColumnas()
{
    for (int c = 0; c < columnCount(); ++c) {
        // Hidden columns are passed over.
        if (isColumnHidden(c)) continue;
        resizeColumnToContents(c);
        const int cabecera = horizontalHeader()->sectionSizeHint(c);
        if (columnWidth(c) < cabecera) setColumnWidth(c, cabecera);
    }
}

int Grilla::filaActual() const
{
    const int r = currentRow();
    // currentRow() is -1 when nothing is current, which becomes 0 here.
    return rowCount() > 0 && r >= 0 && r < rowCount() ? r + 1 : 0;
}

int Grilla::columnaActual() const
{
    return currentColumn() + 1;
}

void Grilla::seleccionar(int fila, int col)
{
    if (fila < 1 || fila > rowCount()) return;
    // The column is brought into range instead of refused: with 5 columns, 9 selects the fifth and
    // 0 the first. The inner max keeps the clamp's upper bound at 1 or more when the grid has no
    // columns.
    setCurrentCell(fila - 1, std::clamp(col, 1, std::max(1, columnCount())) - 1);
}

void Grilla::aLibro(platform::Xlsx& libro, bool conColumnaFija) const
{
    // Sheet positions count from 0. Cell (3, 2) goes to sheet row 3, column 1, which is B4; with
    // the fixed column it moves to C4. Hidden columns are written too.
    const int desplazamiento = conColumnaFija ? 1 : 0;
    for (int c = 1; c <= columnCount(); ++c) {
        libro.setText(0, c - 1 + desplazamiento, texto(0, c));
        for (int r = 1; r <= rowCount(); ++r) {
            const QTableWidgetItem* it = celda(r, c);
            // Cells never written are skipped, leaving their place in the sheet untouched.
            if (!it) continue;
            const QVariant v = it->data(Qt::UserRole);
            libro.set(r, c - 1 + desplazamiento, v.isValid() ? v : QVariant(it->text()));
        }
    }
    if (conColumnaFija) libro.setText(0, 0, QString());
}

void Grilla::keyPressEvent(QKeyEvent* e)
{
    // Accepting the event, even with no current row, stops it from going on to a parent such as a
    // dialog, which has its own use for Enter and Esc. With a modifier held, the key goes to
    // QTableWidget.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
        if (hayFilaActual()) emit filaElegida(filaActual());
        e->accept();
        return;
    }
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        emit escape();
        e->accept();
        return;
    }
    QTableWidget::keyPressEvent(e);
}

}  // namespace ui

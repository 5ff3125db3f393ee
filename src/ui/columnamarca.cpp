#include "ui/columnamarca.h"

#include <QTableWidget>

namespace ui {

namespace {
// The tick as last set or reported, so a change of the cell's other data is not taken for a tick.
constexpr int kRolAnterior = Qt::UserRole + 0x4d41;
}

ColumnaMarca::ColumnaMarca(QTableWidget* grid, int columna) : QObject(grid), grid_(grid), columna_(columna)
{
    // The boxes toggle through the delegate whatever the triggers, so only they change.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(grid, &QTableWidget::itemChanged, this, &ColumnaMarca::alCambiar);
}

void ColumnaMarca::poner(int fila, bool marcada)
{
    poniendo_ = true;
    QTableWidgetItem* item = grid_->item(fila, columna_);
    if (!item) {
        item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        grid_->setItem(fila, columna_, item);
    }
    item->setCheckState(marcada ? Qt::Checked : Qt::Unchecked);
    item->setData(kRolAnterior, marcada);
    poniendo_ = false;
}

bool ColumnaMarca::marcada(int fila) const
{
    const QTableWidgetItem* item = grid_->item(fila, columna_);
    return item && item->checkState() == Qt::Checked;
}

void ColumnaMarca::alCambiar(QTableWidgetItem* item)
{
    if (poniendo_ || !item || item->column() != columna_) return;
    const bool ahora = item->checkState() == Qt::Checked;
    if (item->data(kRolAnterior).toBool() == ahora) return;
    poniendo_ = true;
    item->setData(kRolAnterior, ahora);
    poniendo_ = false;
    emit cambiada(item->row(), ahora);
}

}  // namespace ui

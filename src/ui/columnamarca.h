#pragma once
#include <QObject>

class QTableWidget;
class QTableWidgetItem;

namespace ui {

// The tick-box column of a grid: in each row the one cell the user may change (a click on its box, or
// Space on it); no other cell of the grid opens an editor. Every change the user makes is reported at
// once through `cambiada`; a tick the window sets while it fills the grid, or puts back after a
// refusal, is not reported.
class ColumnaMarca : public QObject {
    Q_OBJECT
public:
    ColumnaMarca(QTableWidget* grid, int columna = 0);

    // Row `fila`'s tick, made when the row has none yet; set silently.
    void poner(int fila, bool marcada);
    bool marcada(int fila) const;
    int columna() const { return columna_; }

signals:
    void cambiada(int fila, bool marcada);

private:
    void alCambiar(QTableWidgetItem* item);

    QTableWidget* grid_;
    int columna_;
    bool poniendo_ = false;
};

}  // namespace ui

#pragma once

class QTreeWidget;

namespace ui {

// A list sorted by its column headers: a click on a header sorts by that column, ascending; a click on
// the header already sorted reverses the order. The list starts sorted by `columna`, ascending.
void OrdenarPorEncabezado(QTreeWidget* lista, int columna = 0);
// Sorts the list again as its headers last said (after its rows were filled again).
void AplicarOrden(QTreeWidget* lista);

}  // namespace ui

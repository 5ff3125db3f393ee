#pragma once

class QAbstractItemView;
class QWidget;

namespace Funciones {

// Sizes every visible column, from the first, to the wider of its contents and its header, then
// repaints the list. Columns hidden by the window stay hidden.
void AjustarColumnas(QAbstractItemView* lista);
// The hand pointer over a clickable label or link while the mouse is on it.
void CursorEnlace(QWidget* control);

}  // namespace Funciones

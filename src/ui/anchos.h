#pragma once
#include <QString>

class QTreeView;

namespace Funciones {

// Column widths of a list per user, in Grids.Ini (section "<user>-<name>", key = the column's tag,
// value = twips). A column's tag is its header's Qt::UserRole data, else its number.
// The first column holds a hidden key: it is saved and restored at width 0.
void GuardarAnchos(QTreeView* lista, const QString& nombre);
void RestaurarAnchos(QTreeView* lista, const QString& nombre);

// Screen pixels <-> twips at the widget's resolution (1,440 twips per inch).
int PixelesATwips(const QTreeView* w, int pixeles);
int TwipsAPixeles(const QTreeView* w, int twips);

}  // namespace Funciones

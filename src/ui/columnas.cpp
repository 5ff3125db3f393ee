/*
 * Fits the visible columns of a tree or table to their contents and sets the hand pointer on
 * clickable controls.
 */
#include "ui/columnas.h"

#include <QHeaderView>
#include <QTableView>
#include <QTreeView>

namespace Funciones {

void AjustarColumnas(QAbstractItemView* lista)
{
    if (!lista || !lista->model())
        return;
    // Tree and table widgets pass these casts too, being subclasses of the views; a list of
    // another kind is only repainted.
    const int columnas = lista->model()->columnCount(lista->rootIndex());
    if (auto* arbol = qobject_cast<QTreeView*>(lista)) {
        for (int c = 0; c < columnas; ++c)
            if (!arbol->isColumnHidden(c))
                arbol->resizeColumnToContents(c);
    } else if (auto* tabla = qobject_cast<QTableView*>(lista)) {
        for (int c = 0; c < columnas; ++c)
            if (!tabla->isColumnHidden(c))
                tabla->resizeColumnToContents(c);
    }
    lista->viewport()->update();
}

void CursorEnlace(QWidget* control)
{
    if (control)
        control->setCursor(Qt::PointingHandCursor);
}

}  // namespace Funciones

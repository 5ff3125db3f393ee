/*
 * Sorts a QTreeWidget on header clicks and remembers the column and direction as dynamic
 * properties of the list itself. Clicks, the first sort and AplicarOrden all end in ordenar, which
 * stores the order, moves the header's arrow and sorts. OrdenarPorEncabezado is called once for a
 * list, since each call connects another click handler.
 */
#include "ui/ordenlista.h"

#include <QHeaderView>
#include <QTreeWidget>

namespace ui {

namespace {

const char* const kColumna = "mvOrdenColumna";
const char* const kOrden = "mvOrden";

void ordenar(QTreeWidget* lista, int columna, Qt::SortOrder orden)
{
    lista->setProperty(kColumna, columna);
    lista->setProperty(kOrden, int(orden));
    lista->header()->setSortIndicator(columna, orden);
    lista->sortItems(columna, orden);
}

}  // namespace

void OrdenarPorEncabezado(QTreeWidget* lista, int columna)
{
    QHeaderView* h = lista->header();
    // With Qt's own sorting off, rows added later stay where they are put until AplicarOrden runs.
    lista->setSortingEnabled(false);
    h->setSectionsClickable(true);
    h->setSortIndicatorShown(true);
    // The order is kept here, not read back from the header, which may flip its own indicator on a click.
    QObject::connect(h, &QHeaderView::sectionClicked, lista, [lista](int seccion) {
        const bool misma = lista->property(kColumna).toInt() == seccion;
        const auto actual = Qt::SortOrder(lista->property(kOrden).toInt());
        // Clicks on columns 2, 2, 2, 0 give ascending, descending, ascending, then ascending on 0,
        // if the list was sorted by another column before.
        ordenar(lista, seccion, misma && actual == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder);
    });
    ordenar(lista, columna, Qt::AscendingOrder);
}

void AplicarOrden(QTreeWidget* lista)
{
    // A list never set up has no stored column and is left as it is.
    if (!lista->property(kColumna).isValid()) return;
    ordenar(lista, lista->property(kColumna).toInt(), Qt::SortOrder(lista->property(kOrden).toInt()));
}

}  // namespace ui

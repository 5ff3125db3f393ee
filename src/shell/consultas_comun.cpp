/*
 * Gives the look-up windows their shared keyboard behaviour through one event filter class that
 * passes key presses to a lambda. The two key functions only differ in the lambda they install,
 * and a control may carry several filters.
 */
#include "shell/consultas_comun.h"

#include "ui/consulta.h"
#include "ui/teclas.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>

namespace consultas {

void Teclas::instalar(QWidget* control, Manejador manejador)
{
    // The filter is a child of the control, so Qt deletes both together and nobody has to keep the
    // pointer.
    control->installEventFilter(new Teclas(control, std::move(manejador)));
}

bool Teclas::eventFilter(QObject* o, QEvent* e)
{
    // A true answer stops the key here; false lets the control handle it as usual.
    if (e->type() == QEvent::KeyPress) return manejador_(static_cast<QKeyEvent*>(e));
    return QObject::eventFilter(o, e);
}

void prepararBusqueda(QLineEdit* caja, int maximo, bool mayusculas)
{
    caja->setMaxLength(maximo);
    ui::SeleccionarAlEntrar(caja);
    if (mayusculas) ui::FiltrarMayusculas(caja);
}

void teclasDeBusqueda(QLineEdit* caja, QWidget* ventana, QAbstractItemView* lista, bool aunVacia)
{
    Teclas::instalar(caja, [ventana, lista, aunVacia](QKeyEvent* k) {
        if (k->key() == Qt::Key_Escape) {
            ventana->close();
            return true;
        }
        if (k->key() != Qt::Key_Down) return false;
        const bool hayFilas = lista->model()->rowCount() > 0;
        if (!hayFilas && !aunVacia) return false;
        lista->setFocus();
        // A row that is already current is kept, so coming back to the list does not lose the
        // user's place.
        if (hayFilas && !lista->currentIndex().isValid()) lista->setCurrentIndex(lista->model()->index(0, 0));
        return true;
    });
}

void teclasDeLista(QWidget* lista, std::function<void()> elegir, std::function<void()> alEsc)
{
    Teclas::instalar(lista, [elegir = std::move(elegir), alEsc = std::move(alEsc)](QKeyEvent* k) {
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            elegir();
            return true;
        }
        if (k->key() == Qt::Key_Escape) {
            alEsc();
            return true;
        }
        return false;
    });
}

}  // namespace consultas

#pragma once
#include <QObject>
#include <functional>

class QAbstractItemView;
class QKeyEvent;
class QLineEdit;
class QWidget;

// What the shared look-up windows have in common: the keys of their search boxes and lists.
namespace consultas {

// Routes the key presses of a control to a handler; the handler answers whether it took the key.
class Teclas : public QObject {
public:
    using Manejador = std::function<bool(QKeyEvent*)>;
    static void instalar(QWidget* control, Manejador manejador);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    Teclas(QObject* parent, Manejador m) : QObject(parent), manejador_(std::move(m)) {}
    Manejador manejador_;
};

// A search box: its whole text is selected when it gets the focus; with `mayusculas` typed letters
// become capitals.
void prepararBusqueda(QLineEdit* caja, int maximo, bool mayusculas);

// The keys of a search box above its list: Esc closes `ventana`; Down takes the focus to `lista`, on
// its first row when none is current, only while the list has rows unless `aunVacia`.
void teclasDeBusqueda(QLineEdit* caja, QWidget* ventana, QAbstractItemView* lista, bool aunVacia = false);
// The keys of a list to choose from: Enter (either one) runs `elegir`, Esc runs `alEsc`.
void teclasDeLista(QWidget* lista, std::function<void()> elegir, std::function<void()> alEsc);

}  // namespace consultas

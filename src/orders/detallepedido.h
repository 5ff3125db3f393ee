#pragma once
#include <QString>
#include <QStyle>

class QGridLayout;
class QLabel;
class QPushButton;
class QWidget;
namespace db {
class RecordSet;
}

// The parts the price and credit views of an order share.
namespace detallepedido {

// A caption beside a value label named `nombre`, in a grid of label pairs.
QLabel* etiqueta(QWidget* padre, const char* nombre);
// A button of the view's bottom row, named `nombre`, that never takes Enter for itself.
QPushButton* boton(QWidget* vista, const char* nombre, const QString& texto, QStyle::StandardPixmap icono);
// The queue's selected entry, else the values the view opened with.
bool claveDeCola(const QWidget* cola, const QString& serie, int numero, QString& s, int& n);
// Asks the right again before a decision; false (after the refusal) when the user lost it.
bool conPermiso(const QString& opcion);
// Opens the customer information window, the view staying enabled.
void abrirInfo(QWidget* origen, const QString& idCliente, const QString& nombre);

// The order's header both views show: customer, payment, price type, currency and total, as caption
// and value pairs in a grid the view adds its own pairs to.
struct Cabecera {
    QGridLayout* datos = nullptr;
    QLabel* Cliente = nullptr;
    QLabel* Nombre = nullptr;
    QLabel* Pago = nullptr;
    QLabel* Precio = nullptr;
    QLabel* Moneda = nullptr;
    QLabel* Total = nullptr;

    explicit Cabecera(QWidget* vista);
    void par(int fila, int col, const QString& titulo, QLabel* valor);
    // The header read with `selector` into the labels, `rs` left on it for the view's own fields; false
    // when it could not be read, or when the server has no such order (said, and the view closed).
    bool leer(QWidget* vista, const QString& selector, const QString& serie, int numero, db::RecordSet& rs);
};

}  // namespace detallepedido

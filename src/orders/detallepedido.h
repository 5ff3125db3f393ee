#pragma once
#include <QString>
#include <QStyle>

class QGridLayout;
class QLabel;
class QPushButton;
class QWidget;
namespace AutorizacionesLogica {
struct CabeceraVista;
}

// The parts the price and credit views of an order share.
namespace detallepedido {

// A caption beside a value label named `nombre`, in a grid of label pairs.
QLabel* etiqueta(QWidget* padre, const char* nombre);
// A button of the view's bottom row, named `nombre`, that never takes Enter for itself.
QPushButton* boton(QWidget* vista, const char* nombre, const QString& texto, QStyle::StandardPixmap icono);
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
    // The header a view read, into the labels.
    void mostrar(const AutorizacionesLogica::CabeceraVista& c);
};

}  // namespace detallepedido

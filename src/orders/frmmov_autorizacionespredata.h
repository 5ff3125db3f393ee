#pragma once
#include "shell/registro.h"
#include "ui/ventana.h"

#include <QPointer>

class QLabel;
class QLineEdit;
namespace ui {
class Grilla;
}

// "Desgloce del Pedido" of the price queue: the order's lines against system price, minimum and cost
// (red at or under cost, blue under the minimum), approved with 'F' or refused with 'H'. Re-reads the
// order on every activation; the order is the queue's selected entry, read at each statement. Closes
// after a decision the server accepted; a refusal is shown and the view stays.
class frmMov_AutorizacionesPreData : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmMov_AutorizacionesPreData(const shell::ArgumentosVentana& argumentos = {});

    void Cargar();
    void Autorizar();
    void Rechazar();
    void Info();

protected:
    void showEvent(QShowEvent* event) override;
    void alReactivar() override;

private:
    // The queue's selected entry (the opening values when the queue is gone).
    bool clave(QString& serie, int& numero) const;

    QPointer<QWidget> cola_;
    QString serie_;
    int numero_ = 0;
    QString sello_;
    QLabel* Cliente_ = nullptr;
    QLabel* Nombre_ = nullptr;
    QLabel* Pago_ = nullptr;
    QLabel* Precio_ = nullptr;
    QLabel* Moneda_ = nullptr;
    QLabel* Total_ = nullptr;
    QLabel* MaxD_ = nullptr;
    ui::Grilla* vsData_ = nullptr;
};

// The parts the price and credit views share.
namespace detallepedido {
// A caption beside a value label named `nombre`, in a grid of label pairs.
QLabel* etiqueta(QWidget* padre, const char* nombre);
// The queue's selected entry, else the values the view opened with.
bool claveDeCola(const QWidget* cola, const QString& serie, int numero, QString& s, int& n);
// Asks the right again before a decision; false (after the refusal) when the user lost it.
bool conPermiso(const QString& opcion);
// Opens the customer information window, the view staying enabled.
void abrirInfo(QWidget* origen, const QString& idCliente, const QString& nombre);
}  // namespace detallepedido

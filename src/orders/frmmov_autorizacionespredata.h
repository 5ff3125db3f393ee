#pragma once
#include "orders/detallepedido.h"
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
    detallepedido::Cabecera cab_;
    QLabel* MaxD_ = nullptr;
    ui::Grilla* vsData_ = nullptr;
};

#pragma once
#include "orders/detallepedido.h"
#include "ui/ventana.h"

class QLabel;
class QLineEdit;
namespace ui {
class Grilla;
}

// "Desgloce del Pedido" of the price queue: the order's lines against system price, minimum and cost
// (red at or under cost, blue under the minimum), approved with 'F' or refused with 'H'. Re-reads the
// order on every activation. Closes
// after a decision the server accepted; a refusal is shown and the view stays.
class frmMov_AutorizacionesPreData : public ui::Ventana {
    Q_OBJECT
public:
    struct Apertura {
        QString serie{};
        int numero = 0;
    };
    static frmMov_AutorizacionesPreData* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmMov_AutorizacionesPreData(const Apertura& apertura);

    void Cargar();
    void Autorizar();
    void Rechazar();
    void Info();

protected:
    void alAbrir() override { Cargar(); }
    void alReactivar() override { Cargar(); }

private:
    Apertura apertura_;
    QString sello_;
    detallepedido::Cabecera cab_;
    QLabel* MaxD_ = nullptr;
    ui::Grilla* vsData_ = nullptr;
};

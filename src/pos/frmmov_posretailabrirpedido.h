#pragma once
#include "pos/frmmov_posretail_logica.h"
#include "ui/ventana.h"
#include "ui/ventanalista.h"

// "Abrir Pedido" (F9 on the retail counter): the held orders of the counter's series above, the lines
// of the selected one below. Enter or a double-click on an order hands its number to the counter
// (elegido) and closes; Esc closes without a choice.
class frmMov_POSRetailAbrirPedido : public ui::Ventana {
    Q_OBJECT
public:
    struct Apertura {
        QString serie;   // the counter's series
    };
    static frmMov_POSRetailAbrirPedido* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmMov_POSRetailAbrirPedido(const Apertura& apertura);

    void CargarPedidos();
    void CargarLineas();
    // The selected order to the counter; nothing without one.
    void Elegir();

signals:
    void elegido(int numero);

protected:
    void alAbrir() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Apertura apertura_;
    ui::Lista<frmMov_POSRetailLogica::PedidoAbierto, ui::VistaTabla> vsPE_;
    ui::Lista<frmMov_POSRetailLogica::LineaAbierta, ui::VistaTabla> vsPD_;
};

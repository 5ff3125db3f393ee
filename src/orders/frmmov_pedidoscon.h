#pragma once
#include "orders/frmmov_pedidoscon_logica.h"
#include "shell/registro.h"
#include "ui/ventana.h"
#include "ui/ventanalista.h"

class QLineEdit;
class QPushButton;

// "Listado de Pedidos": the user's orders (the back orders with Tag "B", menu VM28), the entry to
// order work: new order through the series choice, change, delete, check list, pre-invoicing and the
// mass load. Refilled on every return to it. What it decides is in frmMov_PedidosConLogica.
class frmMov_PedidosCon : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmMov_PedidosCon(const shell::ArgumentosVentana& argumentos = {});

    void CargarPedidos();
    // '11' for an order: true when it may be changed; a refusal is shown and the list refilled.
    bool PedidoModificable(const QString& serie, int numero);

    void Agregar();
    void Modificar();
    void Eliminar();
    void CheckList();
    void PreFacturar();
    void CargaMasiva();

    // The selected row, or nullptr on an empty list.
    const frmMov_PedidosConLogica::Pedido* seleccionado() const;

protected:
    void alAbrir() override;
    void alReactivar() override { activar(); }

private:
    void construir();
    void activar();

    QLineEdit* cConsulta_ = nullptr;
    ui::Lista<frmMov_PedidosConLogica::Pedido> lvData_;
    QPushButton* cCargaMasiva_ = nullptr;
};

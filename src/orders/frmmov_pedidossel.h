#pragma once
#include "orders/frmmov_pedidoscon_logica.h"
#include "ui/ventana.h"
#include "ui/ventanalista.h"

#include <QPointer>

// "Seleccion de Serie": the user's order series. Enter or a double click starts an order in the
// chosen one (its number is taken at once) and opens the order form for it, with the list that opened
// this window as the form's opener and the list's kind ("" or "B") as the order's kind. The list stays
// enabled while a series is chosen.
class frmMov_PedidosSel : public ui::Ventana {
    Q_OBJECT
public:
    struct Apertura {
        QString tipo{};
    };
    static frmMov_PedidosSel* Abrir(QWidget* origen, const Apertura& apertura);
    frmMov_PedidosSel(QWidget* lista, const Apertura& apertura);

    void CargarSeries();
    // Starts an order in the selected series; nothing on an empty list.
    void Elegir();

protected:
    void alAbrir() override;

private:
    QPointer<QWidget> lista_;
    ui::Lista<frmMov_PedidosConLogica::SeriePedido> lvData_;
};

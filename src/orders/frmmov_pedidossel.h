#pragma once
#include "shell/registro.h"
#include "ui/ventana.h"

#include <QPointer>

class QTreeWidget;

// "Seleccion de Serie": the user's order series. Enter or a double click starts an order in the
// chosen one (its number is taken at once) and opens the order form for it, with the list that opened
// this window as the form's opener and this window's Tag ("" or "B") as the order's kind.
class frmMov_PedidosSel : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmMov_PedidosSel(const shell::ArgumentosVentana& argumentos = {});

    void CargarSeries();
    // Starts an order in the selected series; nothing on an empty list.
    void Elegir();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPointer<QWidget> lista_;
    QTreeWidget* lvData_ = nullptr;
    bool mostrada_ = false;
};

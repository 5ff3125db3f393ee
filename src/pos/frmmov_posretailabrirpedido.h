#pragma once
#include "shell/registro.h"
#include "ui/ventana.h"

#include <QPointer>

class QTableWidget;
class frmMov_POSRetail;

// "Abrir Pedido" (F9 on the retail counter): the held orders of the counter's series above, the lines
// of the selected one below. Enter or a double-click on an order makes the counter take it over
// (frmMov_POSRetail::AbrirPedido) and closes; Esc closes without a choice.
class frmMov_POSRetailAbrirPedido : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmMov_POSRetailAbrirPedido(const shell::ArgumentosVentana& argumentos = {});

    void CargarPedidos();
    void CargarLineas();
    // The selected order to the counter; nothing without one.
    void Elegir();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointer<frmMov_POSRetail> mostrador_;
    bool cargada_ = false;
    QTableWidget* vsPE_ = nullptr;
    QTableWidget* vsPD_ = nullptr;
};

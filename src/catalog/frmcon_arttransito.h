#pragma once
#include "shell/registro.h"
#include "ui/ventana.h"

namespace ui {
class Grilla;
}

// The purchase-order lines of one presentation (its key in the Tag) on their way; the caller sets the
// caption. Read again on every activation; Esc closes it.
class frmCon_ArtTransito : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCon_ArtTransito(const shell::ArgumentosVentana& argumentos = {});
    void Cargar();

protected:
    void alReactivar() override { Cargar(); }
    void showEvent(QShowEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    ui::Grilla* vsTransito_;
};

// "Historial de Costo y Precio": the cost history ("Costo") and the general list's price history
// ("Venta") of one presentation (its key in the Tag), read again on every activation.
class frmCon_ArtCostoVenta : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCon_ArtCostoVenta(const shell::ArgumentosVentana& argumentos = {});
    void Cargar();

protected:
    void alReactivar() override { Cargar(); }
    void showEvent(QShowEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    ui::Grilla* vsCosto_;
    ui::Grilla* vsVenta_;
};

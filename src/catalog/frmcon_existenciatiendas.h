#pragma once
#include "shell/registro.h"
#include "ui/ventana.h"

namespace ui {
class Grilla;
}

// "Existencia en tiendas": what each store holds of one presentation (its key in the Tag), read again
// on every activation. Only reads; Esc closes it and its opener comes back.
class frmCon_ExistenciaTiendas : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCon_ExistenciaTiendas(const shell::ArgumentosVentana& argumentos = {});

    void Cargar();

protected:
    void alReactivar() override { Cargar(); }
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    ui::Grilla* vsData_;
};

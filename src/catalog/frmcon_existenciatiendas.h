#pragma once
#include "ui/ventana.h"

namespace ui {
class Grilla;
}

// "Existencia en tiendas": what each store holds of one presentation, read again on every return. Only
// reads; Esc closes it and its opener comes back.
class frmCon_ExistenciaTiendas : public ui::Ventana {
    Q_OBJECT
public:
    struct Apertura {
        QString idPresentacion;
        QString titulo = {};   // the caption the opener gives ("Existencia en tiendas" when none)
    };
    static frmCon_ExistenciaTiendas* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmCon_ExistenciaTiendas(const Apertura& apertura);

    void Cargar();

protected:
    void alAbrir() override;
    void alReactivar() override { Cargar(); }
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    Apertura apertura_;
    ui::Grilla* vsData_;
};

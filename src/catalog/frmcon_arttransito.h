#pragma once
#include "ui/ventana.h"

namespace ui {
class Grilla;
}

// The purchase-order lines of one presentation on their way. Read again on every return; Esc closes it.
class frmCon_ArtTransito : public ui::Ventana {
    Q_OBJECT
public:
    struct Apertura {
        QString idPresentacion;
        QString titulo = QStringLiteral("Transitos de: ");
    };
    static frmCon_ArtTransito* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmCon_ArtTransito(const Apertura& apertura);
    void Cargar();

protected:
    void alAbrir() override { Cargar(); }
    void alReactivar() override { Cargar(); }
    void keyPressEvent(QKeyEvent* evento) override;

private:
    Apertura apertura_;
    ui::Grilla* vsTransito_;
};

// "Historial de Costo y Precio": the cost history ("Costo") and the general list's price history
// ("Venta") of one presentation, read again on every return.
class frmCon_ArtCostoVenta : public ui::Ventana {
    Q_OBJECT
public:
    struct Apertura {
        QString idPresentacion;
        QString articulo;
    };
    static frmCon_ArtCostoVenta* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmCon_ArtCostoVenta(const Apertura& apertura);
    void Cargar();

protected:
    void alAbrir() override { Cargar(); }
    void alReactivar() override { Cargar(); }
    void keyPressEvent(QKeyEvent* evento) override;

private:
    Apertura apertura_;
    ui::Grilla* vsCosto_;
    ui::Grilla* vsVenta_;
};

#pragma once
#include "ui/ventana.h"

namespace ui {
class Grilla;
}

// "Tabla de Medicion de Metas": every band of the goal tables, read-only. It stands beside the window
// that shows it, which stays enabled meanwhile; Esc in the grid closes it.
class frmCat_VendedoresTablas : public ui::Ventana {
    Q_OBJECT
public:
    struct Apertura {};
    static frmCat_VendedoresTablas* Abrir(QWidget* origen, const Apertura& apertura);
    frmCat_VendedoresTablas();

    // The bands, ordered by table and start of the band.
    void Llenar();

private:
    ui::Grilla* vsData_ = nullptr;
};

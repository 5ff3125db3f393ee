#pragma once
#include "db/statement.h"
#include "shell/registro.h"
#include "ui/ventana.h"

namespace ui {
class Grilla;
}

// "Tabla de Medicion de Metas": every band of the goal tables, read-only. It re-enables nothing when it
// closes: the windows that show it stay enabled meanwhile.
class frmCat_VendedoresTablas : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_VendedoresTablas(const shell::ArgumentosVentana& argumentos = {});

    // The bands, ordered by table and start of the band.
    static db::Statement Sentencia();
    void Llenar();

private:
    ui::Grilla* vsData_ = nullptr;
};

#pragma once
#include "catalog/frmcon_historicoprecio_logica.h"
#include "shell/registro.h"
#include "ui/ventana.h"

namespace ui {
class CajaFecha;
class Grilla;
}

// "Consulta de Precios Modificados" (VO6): the price changes recorded between two dates. Only reads.
class frmCon_HistoricoPrecio : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCon_HistoricoPrecio(const shell::ArgumentosVentana& argumentos = {});
    void Consultar();

private:
    ui::CajaFecha* fInicial_;
    ui::CajaFecha* fFinal_;
    ui::Grilla* vsData_;
};

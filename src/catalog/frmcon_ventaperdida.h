#pragma once
#include "catalog/frmcon_ventaperdida_logica.h"
#include "shell/registro.h"
#include "ui/ventana.h"
#include "ui/ventanalista.h"

#include <QHash>

class QComboBox;

namespace ui {
class CajaFecha;
}

// "Consulta de Venta Perdida" (VO7): the lost sales of a store, or of every store, between two dates,
// and their copy to a new workbook the spreadsheet program opens.
class frmCon_VentaPerdida : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCon_VentaPerdida(const shell::ArgumentosVentana& argumentos = {});

    void Filtrar();
    void Exportar();
    // Where the last export was written.
    QString ultimoLibro() const { return ultimoLibro_; }

protected:
    void alAbrir() override;

private:
    QComboBox* agencia_;
    ui::CajaFecha* fechaInicial_;
    ui::CajaFecha* fechaFinal_;
    ui::Lista<frmCon_VentaPerdidaLogica::Fila, ui::VistaTabla> vsData_;
    QString ultimoLibro_;
};

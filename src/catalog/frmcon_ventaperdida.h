#pragma once
#include "shell/registro.h"
#include "ui/ventana.h"

class QComboBox;
class QTableWidget;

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
    void showEvent(QShowEvent* event) override;

private:
    QComboBox* agencia_;
    ui::CajaFecha* fechaInicial_;
    ui::CajaFecha* fechaFinal_;
    QTableWidget* vsData_;
    QString ultimoLibro_;
    bool abierta_ = false;
};

#pragma once
#include "pos/frmadm_pos_logica.h"
#include "shell/registro.h"
#include "ui/ventana.h"

#include <vector>

class QComboBox;
class QLineEdit;
class QTreeWidget;

// "Configuracion de POS": this workstation's counter settings in [POS] of Vexa.ini — the order series,
// the order and invoice printers with their offsets, the warehouses the counter sells from and the
// counter type. Opened from the menu (VA0); the only writer of the section.
class frmAdm_POS : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmAdm_POS(const shell::ArgumentosVentana& argumentos = {});

public slots:
    void Grabar();

protected:
    void alAbrir() override { cargar(); }

private:
    void construir();
    void cargar();

    QLineEdit* Pedido_ = nullptr;
    QComboBox* prnPedidos_ = nullptr;
    QComboBox* prnFacturas_ = nullptr;
    QLineEdit* PX_ = nullptr;
    QLineEdit* PY_ = nullptr;
    QLineEdit* FX_ = nullptr;
    QLineEdit* FY_ = nullptr;
    QComboBox* TipoPOS_ = nullptr;
    // A tick list: its rows are the warehouses below, in order.
    QTreeWidget* lvData_ = nullptr;
    std::vector<frmAdm_POSLogica::Bodega> listadas_;
    QString bodegas_;
};

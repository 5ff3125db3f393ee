#pragma once
#include "shell/registro.h"
#include "ui/ventana.h"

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
    void showEvent(QShowEvent* event) override;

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
    QTreeWidget* lvData_ = nullptr;
    QString bodegas_;
    bool cargada_ = false;
};

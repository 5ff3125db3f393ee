#pragma once
#include "invoicing/frmadm_facturacion_logica.h"
#include "shell/registro.h"
#include "ui/ventana.h"
#include "ui/ventanalista.h"

class QComboBox;
class QLineEdit;

// "Configuracion de Facturacion": this workstation's invoicing settings in Vexa.ini — per invoice
// series its printer (per user when Parametros EN-RDP is "S") and print offsets, and the cash box and
// receipt printer. Opened from the menu (VA1).
class frmAdm_Facturacion : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmAdm_Facturacion(const shell::ArgumentosVentana& argumentos = {});

public slots:
    void CargarSerie();
    void Grabar();

protected:
    void alAbrir() override { cargar(); }

private:
    void construir();
    void cargar();

    ui::Lista<frmAdm_FacturacionLogica::Serie> lvData_;
    QComboBox* prnFacturas_ = nullptr;
    QLineEdit* FX_ = nullptr;
    QLineEdit* FY_ = nullptr;
    QComboBox* IdCaja_ = nullptr;
    QComboBox* prnRecibos_ = nullptr;
    QString cajaTag_ = QStringLiteral("0");
    bool enRdp_ = false;
};

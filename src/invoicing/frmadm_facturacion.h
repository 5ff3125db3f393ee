#pragma once
#include "shell/registro.h"
#include "ui/modelofilas.h"
#include "ui/ventana.h"

class QComboBox;
class QLineEdit;
class QTreeView;

// "Configuracion de Facturacion": this workstation's invoicing settings in Vexa.ini — per invoice
// series its printer (per user when Parametros EN-RDP is "S") and print offsets, and the cash box and
// receipt printer. Opened from the menu (VA1).
class frmAdm_Facturacion : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmAdm_Facturacion(const shell::ArgumentosVentana& argumentos = {});

    struct Serie {
        QString serie;
        QString descripcion;
    };

public slots:
    void CargarSerie();
    void Grabar();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void construir();
    void cargar();
    const Serie* seleccionada() const;

    QTreeView* lvData_ = nullptr;
    ui::ModeloFilas<Serie>* series_ = nullptr;
    QComboBox* prnFacturas_ = nullptr;
    QLineEdit* FX_ = nullptr;
    QLineEdit* FY_ = nullptr;
    QComboBox* IdCaja_ = nullptr;
    QComboBox* prnRecibos_ = nullptr;
    QString cajaTag_ = QStringLiteral("0");
    bool enRdp_ = false;
    bool cargada_ = false;
};

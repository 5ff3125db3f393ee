#pragma once
#include "customers/frminfo.h"

class QDateEdit;
class QLabel;
class QLineEdit;
namespace ui {
class Grilla;
}

// "Compras Recientes": the customer's purchased lines in a date range, as a list with its total, or
// as a grid when the company works with SAP codes (Parametros SAP "S", outside installation 23).
class frmInfo_ComprasRecientes : public PanelInfo {
    Q_OBJECT
public:
    frmInfo_ComprasRecientes(const QString& idCliente, int tCliente);
    bool modoGrilla() const { return grilla_; }

public slots:
    void Consultar();

private:
    void Instrucciones(int fila);

    bool grilla_ = false;
    QDateEdit* fDel_ = nullptr;
    QDateEdit* fAl_ = nullptr;
    QLineEdit* Filtro_ = nullptr;
    ui::Lista<customers::info::Compra> lvData_;
    ui::Grilla* vsData_ = nullptr;
    QLabel* lTotal_ = nullptr;
};

// "Facturas": the customer's invoices in a date range with their delivery; a double-click opens the
// invoice's detail (the reprint subsystem's frmCon_FacturasData).
class frmInfo_Facturas : public PanelInfo {
    Q_OBJECT
public:
    frmInfo_Facturas(const QString& idCliente, int tCliente);

public slots:
    void Consultar();
    void VerFactura();

private:
    QDateEdit* fDel_ = nullptr;
    QDateEdit* fAl_ = nullptr;
    ui::Lista<customers::info::Factura> lvData_;
    QLabel* lTotal_ = nullptr;
};

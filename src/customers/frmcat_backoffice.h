#pragma once
#include "customers/comun.h"
#include "shell/registro.h"
#include "ui/ventana.h"

class QTableWidget;

// "Back Office Ventas" (menu VC18): the users sellers are attached to. A user becomes one through the
// user picker, whose back-office grant travels with this window's request only.
class frmCat_BackOfficeCon : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_BackOfficeCon(const shell::ArgumentosVentana& argumentos = {});

public slots:
    // Reloads the grid; the user picker calls it after a grant.
    void getBO();
    void Nuevo();
    void Eliminar();
    void Vendedores();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QTableWidget* vsData_ = nullptr;
    bool abierta_ = false;
};

// The sellers of one back-office user (its id in the Tag; the opener sets the caption
// "Vendedores de: [id] [name]"). Sellers are added through the seller look-up.
class frmCat_BackOfficeVendedores : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_BackOfficeVendedores(const shell::ArgumentosVentana& argumentos = {});

public slots:
    void Llenar();
    void Nuevo();
    void Eliminar();

protected:
    void showEvent(QShowEvent* event) override;
    void alReactivar() override { Llenar(); }

private:
    QTableWidget* vsData_ = nullptr;
};

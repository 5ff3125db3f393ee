#pragma once
#include "customers/frmcat_backoffice_logica.h"
#include "shell/registro.h"
#include "ui/ventana.h"
#include "ui/ventanalista.h"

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
    void alAbrir() override { getBO(); }

private:
    ui::Lista<frmCat_BackOfficeLogica::Fila, ui::VistaTabla> vsData_;
};

// The sellers of one back-office user, under the caption "Vendedores de: [id] [name]". Sellers are
// added through the seller look-up; the list is read again on each return.
class frmCat_BackOfficeVendedores : public ui::Ventana {
    Q_OBJECT
public:
    struct Apertura {
        QString idBo;
        QString nombre;
    };
    static frmCat_BackOfficeVendedores* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmCat_BackOfficeVendedores(const Apertura& apertura);

public slots:
    void Llenar();
    void Nuevo();
    void Eliminar();

protected:
    void alAbrir() override { Llenar(); }
    void alReactivar() override { Llenar(); }

private:
    Apertura apertura_;
    ui::Lista<frmCat_BackOfficeLogica::Fila, ui::VistaTabla> vsData_;
};

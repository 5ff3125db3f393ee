#pragma once
#include "customers/frmcat_clientesdireccioneslist_logica.h"
#include "ui/ventana.h"
#include "ui/ventanalista.h"

// The addresses of one customer, the principal one included, with their toolbar; its caption is the
// customer's code, " - " and the name. It lists again at every return to it.
class frmCat_ClientesDireccionesList : public ui::Ventana {
    Q_OBJECT
public:
    struct Apertura {
        QString idCliente;
        QString nombre;
    };
    static frmCat_ClientesDireccionesList* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmCat_ClientesDireccionesList(const Apertura& apertura);

public slots:
    void Nueva();
    void Modificar();
    void Eliminar();
    void Llenar();

protected:
    void alAbrir() override { Llenar(); }
    void alReactivar() override { Llenar(); }

private:
    ui::Lista<frmCat_ClientesDireccionesListLogica::FilaDireccion, ui::VistaTabla> vsData_;
};

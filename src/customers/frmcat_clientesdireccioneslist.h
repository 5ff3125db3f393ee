#pragma once
#include "shell/registro.h"
#include "ui/ventana.h"

class QTableWidget;

// The addresses of one customer, the principal one included, with their toolbar. Opened through the
// registry with shell::ArgumentosVentana{opener, false, customer code (the Tag), {{"Nombre", name}}};
// its caption is the code, " - " and the name. It lists again at every return to it.
class frmCat_ClientesDireccionesList : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_ClientesDireccionesList(const shell::ArgumentosVentana& argumentos = {});

public slots:
    void Nueva();
    void Modificar();
    void Eliminar();
    void Llenar();

protected:
    void showEvent(QShowEvent* event) override;
    void alReactivar() override;

private:
    QTableWidget* vsData_ = nullptr;
    bool abierta_ = false;
};

#pragma once
#include "shell/registro.h"
#include "ui/ventana.h"

class QTreeWidget;

// "Integracion de Reservas": who holds reserved stock of one presentation. Opened with the
// presentation id as its Tag and the heading "Producto"; the opener stays disabled until it closes.
// Esc closes it.
class frmCon_Reservas : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCon_Reservas(const shell::ArgumentosVentana& argumentos = {});

    void Cargar();

protected:
    void showEvent(QShowEvent* event) override;
    void alReactivar() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTreeWidget* lvData_ = nullptr;
};

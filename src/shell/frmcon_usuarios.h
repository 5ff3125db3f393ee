#pragma once
#include "ui/consulta.h"

class QLabel;
class QTableWidget;

// The user picker: lists the candidate users and grants the chosen one with the statement it was
// handed, completed with that user. `IdTag` "C" marks a back-office opener.
class frmCon_Usuarios : public ui::VentanaConsulta {
    Q_OBJECT
public:
    explicit frmCon_Usuarios(ui::ProtocoloPermisos protocolo);
    // Opened by the permission editor, or by the back-office catalog (the request carries darAccesoBO).
    static frmCon_Usuarios* Mostrar(ui::ProtocoloPermisos protocolo);

    void Elegir();

protected:
    void activar() override;

private:
    ui::ProtocoloPermisos p_;
    QTableWidget* vsData_;
    QLabel* idTag_;
};

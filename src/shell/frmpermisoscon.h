#pragma once
#include "ui/consulta.h"

class QLabel;
class QTreeWidget;

// The permission editor: lists the users an object grants access to and revokes them, working only
// from the statements its opener hands over; new grants go through the user picker.
class frmPermisosCon : public ui::VentanaConsulta {
    Q_OBJECT
public:
    explicit frmPermisosCon(ui::ProtocoloPermisos protocolo);
    static frmPermisosCon* Mostrar(ui::ProtocoloPermisos protocolo);

    void Nuevo();
    void Eliminar();

protected:
    void activar() override;

private:
    ui::ProtocoloPermisos p_;
    QTreeWidget* lvData_;
};

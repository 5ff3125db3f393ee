#pragma once
#include "shell/conexiones.h"
#include "ui/ventana.h"

#include <QPointer>

class QCheckBox;
class QLineEdit;
class QPushButton;
class frmCat_Conexiones;

// One connection of the editor ("Detalle de Conexion"), new (fila -1) or an existing row.
class frmCat_ConexionesData : public ui::Ventana {
    Q_OBJECT
public:
    frmCat_ConexionesData(frmCat_Conexiones* editor, int fila, int correlativo, const shell::Conexion& datos);

    // "Grabar": true when the row was handed to the editor (the window then closes).
    bool Grabar();

    QLineEdit* Correlativo;
    QLineEdit* Descripcion;
    QLineEdit* Servidor;
    QLineEdit* WS1;
    QLineEdit* WS2;
    QCheckBox* WebService;
    QPushButton* cGrabar;
    QPushButton* cSalir;

private:
    QPointer<frmCat_Conexiones> editor_;
    int fila_;
    shell::Conexion original_;
};

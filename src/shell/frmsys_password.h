#pragma once
#include "ui/ventana.h"

class QLineEdit;
class QPushButton;

// "Cambiar Clave": the logged-in user's password change. While the database asks for a new password
// (gCambiarClave), leaving without a successful change ends the program.
class frmSys_Password : public ui::Ventana {
    Q_OBJECT
public:
    // With abrirMenuAlTerminar, a successful change opens the main menu (the forced change at login).
    explicit frmSys_Password(bool abrirMenuAlTerminar = false, QWidget* parent = nullptr);

    QLineEdit* cAnterior;
    QLineEdit* cActual;
    QLineEdit* cActual2;
    QPushButton* btActualizar;
    QPushButton* btRegresar;

public slots:
    void Grabar();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool abrirMenu_;
    bool cambiada_ = false;
};

namespace shell {

// Opens the password window from `origen` (the menu), which stays disabled until it closes.
void AbrirCambioClave(QWidget* origen);

}  // namespace shell

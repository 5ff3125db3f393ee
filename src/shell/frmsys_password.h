#pragma once
#include "shell/registro.h"
#include "ui/ventana.h"

class QLineEdit;

// "Cambiar Clave": the logged-in user's password change. While the database asks for a new password
// (gCambiarClave), leaving without a successful change ends the program. Opened through the registry:
// from the menu with the menu as its opener, which comes back when it closes; without an opener (the
// login's forced change) a successful change opens the main menu.
//
// The skeleton of a window: the decisions live in frmSys_PasswordLogica, this class builds and names
// its controls (ui::control) and wires them to that logic.
class frmSys_Password : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmSys_Password(const shell::ArgumentosVentana& argumentos = {});

public slots:
    void Grabar();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void construir();

    QLineEdit* cAnterior_ = nullptr;
    QLineEdit* cActual_ = nullptr;
    QLineEdit* cActual2_ = nullptr;
    bool abrirMenu_;
    bool cambiada_ = false;
};

namespace shell {

// Opens the password window from `origen` (the menu), which stays disabled until it closes.
void AbrirCambioClave(QWidget* origen);

}  // namespace shell

#pragma once
#include "shell/conexiones.h"
#include "ui/ventana.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The login window: the connection list of Vexa.ini, the user's check against the chosen
// connection's database, the session load and the main menu.
class fLogin : public ui::Ventana {
    Q_OBJECT
public:
    explicit fLogin(QWidget* parent = nullptr);

    // Fills the connection list from Vexa.ini and selects the first row.
    void CargarConexiones();
    // "Ingresar": the boxes' checks, then the login. True when the user got in.
    bool Entrar();
    // The login proper, on the chosen row. True when the user got in (the menu is then shown and
    // this window closes).
    bool Ingresar();

    // The connection of the list's current row (empty when the list has none).
    shell::Conexion conexionActual() const;

    QLabel* Modulo;
    QLineEdit* tUsuario;
    QLineEdit* tClave;
    QComboBox* IdConexion;
    QPushButton* cLogIn;
    QPushButton* cEmpresas;
    QPushButton* cSalir;

protected:
    void showEvent(QShowEvent* event) override;
    void alReactivar() override;

private:
    void ingresoAutomatico();
    void administrarEmpresas();
    bool automaticoHecho_ = false;
};

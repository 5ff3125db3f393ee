#pragma once
#include "customers/comun.h"
#include "shell/registro.h"
#include "ui/ventana.h"

class QLineEdit;
class QTableWidget;

// The contacts of one customer. Opened through the registry with
//   shell::ArgumentosVentana{opener, false, customer code (the Tag), {{"Nombre", name}}};
// its caption is "Contactos: [code] [name]". It lists again at every return to it.
class frmCat_ClientesContactosCon : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_ClientesContactosCon(const shell::ArgumentosVentana& argumentos = {});

public slots:
    void Nuevo();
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

// "Informacion de Contacto": creates or changes one contact. Opened through the registry with
//   shell::ArgumentosVentana{opener, nuevo, contact number (the Tag; "" when new), {{"IdCliente", code}}}.
// Nothing is checked before sending: the server's refusal is shown and the window keeps the values.
class frmCat_ClientesContactosData : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_ClientesContactosData(const shell::ArgumentosVentana& argumentos = {});

public slots:
    void Grabar();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool nuevo_;
    QString idCliente_;
    bool abierta_ = false;
    QLineEdit* Nombre_ = nullptr;
    QLineEdit* Puesto_ = nullptr;
    QLineEdit* eMail_ = nullptr;
    QLineEdit* Telefono_ = nullptr;
    customers::Auditoria auditoria_;
};

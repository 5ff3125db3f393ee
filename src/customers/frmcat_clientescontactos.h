#pragma once
#include "customers/frmcat_clientescontactos_logica.h"
#include "ui/ventanadatos.h"
#include "ui/ventanalista.h"

class QLineEdit;

// The contacts of one customer (its code is the Tag), under the caption "Contactos: [code] [name]". It
// lists again at every return to it.
class frmCat_ClientesContactosCon : public ui::Ventana {
    Q_OBJECT
public:
    struct Apertura {
        QString idCliente;
        QString nombre;
    };
    static frmCat_ClientesContactosCon* Abrir(QWidget* origen, const Apertura& apertura, bool deshabilitar = true);
    explicit frmCat_ClientesContactosCon(const Apertura& apertura);

public slots:
    void Nuevo();
    void Modificar();
    void Eliminar();
    void Llenar();

protected:
    void alAbrir() override { Llenar(); }
    void alReactivar() override { Llenar(); }

private:
    ui::Lista<frmCat_ClientesContactosLogica::Contacto, ui::VistaTabla> vsData_;
};

// "Informacion de Contacto": creates or changes one contact (its number is the Tag; "" when new).
// Nothing is checked before sending: the server's refusal is shown and the window keeps the values.
class frmCat_ClientesContactosData : public ui::VentanaDatos {
    Q_OBJECT
public:
    struct Apertura {
        bool nuevo = false;
        qint64 idContacto = 0;
        QString idCliente;
    };
    static frmCat_ClientesContactosData* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmCat_ClientesContactosData(const Apertura& apertura);

public slots:
    void Grabar();

protected:
    void alAbrir() override;
    void alGrabar() override { Grabar(); }

private:
    Apertura apertura_;
    QLineEdit* Nombre_ = nullptr;
    QLineEdit* Puesto_ = nullptr;
    QLineEdit* eMail_ = nullptr;
    QLineEdit* Telefono_ = nullptr;
    ui::Auditoria* auditoria_ = nullptr;
};

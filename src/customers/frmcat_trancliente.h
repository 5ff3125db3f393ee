#pragma once
#include "customers/frmcat_trancliente_logica.h"
#include "shell/registro.h"
#include "ui/ventanadatos.h"
#include "ui/ventanalista.h"

class QLineEdit;

// "Transporte Externo": the external transport firms (menu VC11). It lists when it opens and again
// after each save of its data window. There is no delete: "Eliminar" is shown disabled.
class frmCat_TranClienteCon : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_TranClienteCon(const shell::ArgumentosVentana& argumentos = {});

public slots:
    void Nuevo();
    void Modificar();
    void Llenar();

protected:
    void alAbrir() override { Llenar(); }

private:
    void abrirDatos(bool nuevo, qint64 id);
    ui::Lista<frmCat_TranClienteLogica::Transporte, ui::VistaTabla> vsData_;
};

// Creates or changes one transport firm; the database gives a new firm its code. A save the server
// accepts emits grabado and closes.
class frmCat_TranClienteData : public ui::VentanaDatos {
    Q_OBJECT
public:
    struct Apertura {
        bool nuevo = false;
        qint64 idTran = 0;
    };
    static frmCat_TranClienteData* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmCat_TranClienteData(const Apertura& apertura);

public slots:
    void Grabar();

protected:
    void alAbrir() override;
    void alGrabar() override { Grabar(); }

private:
    Apertura apertura_;
    QLineEdit* IdTran_ = nullptr;
    QLineEdit* Nombre_ = nullptr;
    QLineEdit* Direccion_ = nullptr;
    QLineEdit* Telefono_ = nullptr;
    QLineEdit* Contacto_ = nullptr;
    ui::Auditoria* auditoria_ = nullptr;
};

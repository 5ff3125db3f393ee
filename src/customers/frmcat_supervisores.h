#pragma once
#include "customers/frmcat_supervisores_logica.h"
#include "shell/registro.h"
#include "ui/ventana.h"
#include "ui/ventanalista.h"

class QLineEdit;

// The supervisors (menu VC1). Each return to the window lists them again: all of them until a search
// is made here, then that search again.
class frmCat_SupervisoresCon : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_SupervisoresCon(const shell::ArgumentosVentana& argumentos = {});

public slots:
    void Buscar();
    void Agregar();
    void Vendedores();
    void Eliminar();

protected:
    void alAbrir() override { llenar(); }
    void alReactivar() override { llenar(); }

private:
    void llenar();
    bool buscado_ = false;
    QLineEdit* tConsulta_ = nullptr;
    ui::Lista<frmCat_SupervisoresLogica::Vendedor> lvData_;
};

// The seller picker: mode 0 makes the chosen seller a supervisor, mode 1 gives it to `idSupervisor`.
class frmCat_SupervisoresNew : public ui::Ventana {
    Q_OBJECT
public:
    struct Apertura {
        int modo = 0;
        QString idSupervisor;
    };
    static frmCat_SupervisoresNew* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmCat_SupervisoresNew(const Apertura& apertura);

public slots:
    void Buscar();
    void Elegir();

private:
    Apertura apertura_;
    QLineEdit* Consulta_ = nullptr;
    ui::Lista<frmCat_SupervisoresLogica::Vendedor> lvData_;
};

// The sellers of one supervisor; it lists them again on each return.
class frmCat_SupervisoresVendedores : public ui::Ventana {
    Q_OBJECT
public:
    struct Apertura {
        QString idSupervisor;
        QString nombre;
    };
    static frmCat_SupervisoresVendedores* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmCat_SupervisoresVendedores(const Apertura& apertura);

public slots:
    void Agregar();
    void Eliminar();

protected:
    void alAbrir() override { llenar(); }
    void alReactivar() override { llenar(); }

private:
    void llenar();
    Apertura apertura_;
    ui::Lista<frmCat_SupervisoresLogica::Vendedor> lvData_;
};

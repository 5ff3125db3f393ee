#pragma once
#include "shell/registro.h"
#include "ui/ventana.h"

class QLabel;
class QLineEdit;
class QTreeWidget;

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
    void showEvent(QShowEvent* event) override;
    void alReactivar() override { llenar(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void llenar();
    bool buscado_ = false;
    bool abierta_ = false;
    QLineEdit* tConsulta_ = nullptr;
    QTreeWidget* lvData_ = nullptr;
};

// The seller picker. Opened with ArgumentosVentana{opener, false, supervisor code, {{"gModoSelector", 0 | 1}}}:
// mode 0 makes the chosen seller a supervisor, mode 1 gives it to the supervisor of the Tag.
class frmCat_SupervisoresNew : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_SupervisoresNew(const shell::ArgumentosVentana& argumentos = {});

public slots:
    void Buscar();
    void Elegir();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int modo_;
    QLineEdit* Consulta_ = nullptr;
    QTreeWidget* lvData_ = nullptr;
};

// The sellers of one supervisor. Opened with ArgumentosVentana{list, false, supervisor code,
// {{"Nombre", supervisor name}}}; it lists them again on each return.
class frmCat_SupervisoresVendedores : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_SupervisoresVendedores(const shell::ArgumentosVentana& argumentos = {});

public slots:
    void Agregar();
    void Eliminar();

protected:
    void showEvent(QShowEvent* event) override;
    void alReactivar() override { llenar(); }

private:
    void llenar();
    bool abierta_ = false;
    QTreeWidget* lvData_ = nullptr;
};

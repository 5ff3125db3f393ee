#pragma once
#include "customers/comun.h"
#include "shell/registro.h"
#include "ui/ventana.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// "Definicion de POS": the point-of-sale definitions (menu VC17). It lists when it first shows and again
// after its own delete and after each save of the definition window.
class frmCat_POSCon : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_POSCon(const shell::ArgumentosVentana& argumentos = {});

public slots:
    void GetPos();
    void Nuevo();
    void Modificar();
    void Eliminar();
    void Equipos();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void abrirDatos(bool nuevo, const QString& idPos);
    QTableWidget* vsData_ = nullptr;
    bool abierta_ = false;
};

// "Definicion POS": creates or changes one definition. Opened through the registry with
//   shell::ArgumentosVentana{list, nuevo, "", {{"IdPos", id}}};
// the id stands in the caption of the label IdPOS. A save the server accepts emits grabado and closes.
class frmCat_POSData : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_POSData(const shell::ArgumentosVentana& argumentos = {});

public slots:
    void Grabar();

signals:
    void grabado();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void alCambiarTipo(const QString& tipo);
    bool nuevo_;
    bool abierta_ = false;
    QLabel* IdPOS_ = nullptr;
    QLineEdit* Descripcion_ = nullptr;
    QComboBox* Tipo_ = nullptr;
    QLineEdit* Aumento_ = nullptr;
    QCheckBox* Estado_ = nullptr;
    QCheckBox* Negativos_ = nullptr;
    customers::Auditoria auditoria_;
};

// "Equipos [<definition>]": the terminals of the definition in the Tag; re-read on every activation.
class frmCat_PosEquiposCON : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_PosEquiposCON(const shell::ArgumentosVentana& argumentos = {});

public slots:
    void getEquiposPOS();
    void Nuevo();
    void Modificar();
    void Eliminar();

protected:
    void showEvent(QShowEvent* event) override;
    void alReactivar() override { getEquiposPOS(); }

private:
    void abrirDatos(bool nuevo, const QString& idEquipo);
    QTableWidget* vsData_ = nullptr;
};

// "Equipos []": creates or changes one terminal of the definition in the Tag; to change, the computer
// name comes in the value "IdEquipo" and cannot be changed.
class frmCat_POSEquiposData : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_POSEquiposData(const shell::ArgumentosVentana& argumentos = {});

public slots:
    void Grabar();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool nuevo_;
    bool abierta_ = false;
    QLineEdit* IdEquipo_ = nullptr;
    QPushButton* eqBuscar_ = nullptr;
    QComboBox* Caja_ = nullptr;
    QCheckBox* Estado_ = nullptr;
    customers::Auditoria auditoria_;
};

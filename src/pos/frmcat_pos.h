#pragma once
#include "pos/frmcat_pos_logica.h"
#include "shell/registro.h"
#include "ui/ventana.h"
#include "ui/ventanadatos.h"
#include "ui/ventanalista.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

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
    void alAbrir() override { GetPos(); }

private:
    void abrirDatos(bool nuevo, qint64 idPos);
    ui::Lista<frmCat_POSLogica::PuntoVenta, ui::VistaTabla> vsData_;
};

// "Definicion POS": creates or changes one definition; the id stands in the caption of the label IdPOS.
// A save the server accepts is announced (grabado, the id) and closes.
class frmCat_POSData : public ui::VentanaDatos {
    Q_OBJECT
public:
    struct Apertura {
        bool nueva = true;
        qint64 idPos = 0;   // the definition changed
    };
    static frmCat_POSData* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmCat_POSData(const Apertura& apertura);

public slots:
    void Grabar();

protected:
    void alAbrir() override;
    void alGrabar() override { Grabar(); }
    void showEvent(QShowEvent* event) override;

private:
    void alCambiarTipo(const QString& tipo);
    Apertura apertura_;
    QLabel* IdPOS_ = nullptr;
    QLineEdit* Descripcion_ = nullptr;
    QComboBox* Tipo_ = nullptr;
    QLineEdit* Aumento_ = nullptr;
    QCheckBox* Estado_ = nullptr;
    QCheckBox* Negativos_ = nullptr;
    ui::Auditoria* auditoria_ = nullptr;
};

// "Equipos [<definition>]": the terminals of a definition (its id is the Tag); re-read on every
// activation.
class frmCat_PosEquiposCON : public ui::Ventana {
    Q_OBJECT
public:
    struct Apertura {
        qint64 idPos = 0;
        QString descripcion;   // the definition's, in the caption
    };
    static frmCat_PosEquiposCON* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmCat_PosEquiposCON(const Apertura& apertura);

public slots:
    void getEquiposPOS();
    void Nuevo();
    void Modificar();
    void Eliminar();

protected:
    void alAbrir() override { getEquiposPOS(); }
    void alReactivar() override { getEquiposPOS(); }

private:
    void abrirDatos(bool nuevo, const QString& idEquipo);
    Apertura apertura_;
    ui::Lista<frmCat_POSLogica::Terminal, ui::VistaTabla> vsData_;
};

// "Equipos []": creates or changes one terminal of a definition (its id is the Tag); to change, the
// computer name is the terminal's key and cannot be changed.
class frmCat_POSEquiposData : public ui::VentanaDatos {
    Q_OBJECT
public:
    struct Apertura {
        bool nuevo = true;
        qint64 idPos = 0;
        QString idEquipo;   // the terminal changed
    };
    static frmCat_POSEquiposData* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmCat_POSEquiposData(const Apertura& apertura);

public slots:
    void Grabar();

protected:
    void alAbrir() override;
    void alGrabar() override { Grabar(); }

private:
    Apertura apertura_;
    QLineEdit* IdEquipo_ = nullptr;
    QPushButton* eqBuscar_ = nullptr;
    QComboBox* Caja_ = nullptr;
    QCheckBox* Estado_ = nullptr;
    ui::Auditoria* auditoria_ = nullptr;
};

#pragma once
#include "customers/frmcat_agencias_logica.h"
#include "shell/registro.h"
#include "ui/ventanadatos.h"
#include "ui/ventanalista.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

// "Catalogo de Tiendas/Agencias" (menu VC16): the agencies, and the doors to their form, their
// warehouses and series, their minimums and maximums, and the staff-position and region catalogs.
class frmCat_AgenciasCon : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_AgenciasCon(const shell::ArgumentosVentana& argumentos = {});

public slots:
    // Reloads the grid; the agency form's save calls it.
    void GetVentasAgencias();
    void Nuevo();
    void Modificar();
    void Eliminar();
    void Asignar(const QString& tipo);
    void MaxMin();

protected:
    void alAbrir() override { GetVentasAgencias(); }

private:
    void abrirDatos(bool nuevo, qint64 idAgencia);
    ui::Lista<agencias::FilaAgencia, ui::VistaTabla> vsData_;
};

// "Agencias/Tiendas": creates or changes one agency. A save the server accepts emits grabado and closes.
class frmCat_AgenciasData : public ui::VentanaDatos {
    Q_OBJECT
public:
    struct Apertura {
        bool nuevo = false;
        qint64 idAgencia = 0;
    };
    static frmCat_AgenciasData* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmCat_AgenciasData(const Apertura& apertura);

public slots:
    void Grabar();
    void VerificarMapa();

protected:
    void alAbrir() override;
    void alGrabar() override { Grabar(); }

private:
    Apertura apertura_;
    QLabel* IdAgencia_ = nullptr;
    QLineEdit* Nombre_ = nullptr;
    QLineEdit* Direccion_ = nullptr;
    QLineEdit* Telefonos_ = nullptr;
    QLineEdit* Inicial_ = nullptr;
    QLineEdit* Latitud_ = nullptr;
    QLineEdit* Longitud_ = nullptr;
    QCheckBox* chkEstado_ = nullptr;
    QCheckBox* chkWeb_ = nullptr;
    QComboBox* IdEncargado_ = nullptr;
    QComboBox* IdRegion_ = nullptr;
    ui::Auditoria* auditoria_ = nullptr;
};

// "Marque los pertenecientes a esta Sucursal": the warehouses ("B") or invoice series ("S") of an
// agency, each tick written at once; a refused tick goes back. Read again on each return.
class frmCat_AgenciasSB : public ui::Ventana {
    Q_OBJECT
public:
    struct Apertura {
        qint64 idAgencia = 0;
        QString tipo;   // "B" or "S"
    };
    static frmCat_AgenciasSB* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmCat_AgenciasSB(const Apertura& apertura);

public slots:
    void Llenar();

protected:
    void alAbrir() override { Llenar(); }
    void alReactivar() override { Llenar(); }

private:
    bool marcar(int fila, bool marcado);
    Apertura apertura_;
    ui::Lista<agencias::Asignable> lvData_;
};

#pragma once
#include "customers/comun.h"
#include "shell/registro.h"
#include "ui/ventana.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;

// "Catalogo de Tiendas/Agencias" (menu VC16): the agencies, and the doors to their form, their
// warehouses and series, their minimums and maximums, and the staff-position and region catalogs.
class frmCat_AgenciasCon : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_AgenciasCon(const shell::ArgumentosVentana& argumentos = {});

public slots:
    // Reloads the grid; the agency form calls it after a save.
    void GetVentasAgencias();
    void Nuevo();
    void Modificar();
    void Eliminar();
    void Asignar(const QString& tipo);
    void MaxMin();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void abrir(const QString& ventana, const shell::ArgumentosVentana& a, const QString& titulo = QString());
    QTableWidget* vsData_ = nullptr;
    bool abierta_ = false;
};

// "Agencias/Tiendas": creates or changes one agency. Opened through the registry with
//   shell::ArgumentosVentana{catalog, nuevo, {}, {{"IdAgencia", number}}}.
// A save the server accepts emits grabado and closes.
class frmCat_AgenciasData : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_AgenciasData(const shell::ArgumentosVentana& argumentos = {});

public slots:
    void Grabar();
    void VerificarMapa();

signals:
    void grabado();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void cargar();
    bool nuevo_;
    bool abierta_ = false;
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
    customers::Auditoria auditoria_;
};

// "Marque los pertenecientes a esta Sucursal": the warehouses ("B") or invoice series ("S") of an
// agency, each tick written at once. The agency is the window's Tag and the kind the Tag of lvData.
class frmCat_AgenciasSB : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_AgenciasSB(const shell::ArgumentosVentana& argumentos = {});

public slots:
    void Llenar();

protected:
    void showEvent(QShowEvent* event) override;
    void alReactivar() override { Llenar(); }

private:
    void marcar(QTreeWidgetItem* item);
    QTreeWidget* lvData_ = nullptr;
    bool llenando_ = false;
};

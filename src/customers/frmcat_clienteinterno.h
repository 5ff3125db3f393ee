#pragma once
#include "customers/comun.h"
#include "customers/frmcat_clienteinterno_logica.h"
#include "shell/registro.h"
#include "ui/ventana.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

// "Cliente Interno" (menu VC22): customers priced by margins.
class frmCat_ClienteInternoCon : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_ClienteInternoCon(const shell::ArgumentosVentana& argumentos = {});

public slots:
    void Llenar();
    void Nuevo();
    void Modificar();
    void Productos();
    void Log();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void abrirDatos(bool nuevo, const QString& idCliente);
    QTableWidget* vsData_ = nullptr;
    bool abierta_ = false;
};

// One internal customer: {list, nuevo, {}, {{"IdCliente", code}}}. A new one's customer is chosen with
// F1 or a double-click on IdCliente. A change is logged with the sentences of what changed since the
// window opened. A save the server accepts emits grabado and closes.
class frmCat_ClienteInternoData : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_ClienteInternoData(const shell::ArgumentosVentana& argumentos = {});

public slots:
    void Grabar();
    void BuscarCliente();

signals:
    void grabado();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool nuevo_;
    bool abierta_ = false;
    clienteinterno::Guardado guardado_;
    QLineEdit* IdCliente_ = nullptr;
    QLineEdit* Cliente_ = nullptr;
    QLineEdit* Margen_ = nullptr;
    QCheckBox* chkEstado_ = nullptr;
    QComboBox* SoloLista_ = nullptr;
    customers::Auditoria auditoria_;
};

// "Listado de Productos": an internal customer's presentations with their margins, kept one by one
// or through a workbook template. {list, false, {}, {{"IdCliente", code}, {"Cliente", name}}}.
class frmCat_ClienteInternoDet : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_ClienteInternoDet(const shell::ArgumentosVentana& argumentos = {});

public slots:
    void Llenar();
    void Agregar();
    void Eliminar();
    void Exportar();
    void Importar();

protected:
    void showEvent(QShowEvent* event) override;
    void alReactivar() override { Llenar(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* IdCliente_ = nullptr;
    QLineEdit* Consulta_ = nullptr;
    QTableWidget* vsData_ = nullptr;
};

#pragma once
#include "customers/frmcat_clienteinterno_logica.h"
#include "shell/registro.h"
#include "ui/ventanadatos.h"
#include "ui/ventanalista.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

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
    void alAbrir() override { Llenar(); }

private:
    void abrirDatos(bool nuevo, const QString& idCliente);
    ui::Lista<clienteinterno::Fila, ui::VistaTabla> vsData_;
};

// One internal customer. A new one's customer is chosen with F1 or a double-click on IdCliente. A
// change is logged with the sentences of what changed since the window opened. A save the server
// accepts emits grabado and closes.
class frmCat_ClienteInternoData : public ui::VentanaDatos {
    Q_OBJECT
public:
    struct Apertura {
        bool nuevo = false;
        QString idCliente;
    };
    static frmCat_ClienteInternoData* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmCat_ClienteInternoData(const Apertura& apertura);

public slots:
    void Grabar();
    void BuscarCliente();

protected:
    void alAbrir() override;
    void alGrabar() override { Grabar(); }

private:
    bool nuevo_;
    clienteinterno::Guardado guardado_;
    QLineEdit* IdCliente_ = nullptr;
    QLineEdit* Cliente_ = nullptr;
    QLineEdit* Margen_ = nullptr;
    QCheckBox* chkEstado_ = nullptr;
    QComboBox* SoloLista_ = nullptr;
    ui::Auditoria* auditoria_ = nullptr;
};

// "Listado de Productos": an internal customer's presentations with their margins, kept one by one
// or through a workbook template.
class frmCat_ClienteInternoDet : public ui::Ventana {
    Q_OBJECT
public:
    struct Apertura {
        QString idCliente;
        QString cliente;
    };
    static frmCat_ClienteInternoDet* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmCat_ClienteInternoDet(const Apertura& apertura);

public slots:
    void Llenar();
    void Agregar();
    void Eliminar();
    void Exportar();
    void Importar();

protected:
    void showEvent(QShowEvent* event) override;
    void alReactivar() override { Llenar(); }

private:
    QString idCliente_;
    QLineEdit* Consulta_ = nullptr;
    ui::Lista<clienteinterno::Producto, ui::VistaTabla> vsData_;
};

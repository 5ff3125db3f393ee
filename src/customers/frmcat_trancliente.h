#pragma once
#include "customers/comun.h"
#include "shell/registro.h"
#include "ui/ventana.h"

class QLineEdit;
class QTableWidget;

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
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void abrirDatos(bool nuevo, const QString& id);
    QTableWidget* vsData_ = nullptr;
    bool abierta_ = false;
};

// Creates or changes one transport firm. Opened through the registry with
//   shell::ArgumentosVentana{list, nuevo, {}, {{"IdTran", code}}};
// the database gives a new firm its code. A save the server accepts emits grabado and closes.
class frmCat_TranClienteData : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_TranClienteData(const shell::ArgumentosVentana& argumentos = {});

public slots:
    void Grabar();

signals:
    void grabado();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool nuevo_;
    bool abierta_ = false;
    QLineEdit* IdTran_ = nullptr;
    QLineEdit* Nombre_ = nullptr;
    QLineEdit* Direccion_ = nullptr;
    QLineEdit* Telefono_ = nullptr;
    QLineEdit* Contacto_ = nullptr;
    customers::Auditoria auditoria_;
};

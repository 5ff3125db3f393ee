#pragma once
#include "customers/comun.h"
#include "shell/registro.h"
#include "ui/ventana.h"

class QLineEdit;
class QTableWidget;

// The list of sales channels (Tag "C", menu VC12) or market segments (Tag "S", VC13); the menu gives
// its caption. It lists when it first shows and again after each save of its data window.
class frmCat_SegCanCon : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_SegCanCon(const shell::ArgumentosVentana& argumentos = {});

public slots:
    void Nuevo();
    void Modificar();
    void Eliminar();
    void Llenar();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void abrirDatos(bool nuevo, qint64 id);
    QTableWidget* vsData_ = nullptr;
    bool abierta_ = false;
};

// Creates or changes one channel or segment. Opened through the registry with
//   shell::ArgumentosVentana{list, nuevo, "C" | "S", {{"Id", key}, {"Caption", the list's caption}}};
// the key also stands in the Tag of `Codigo`. A save the server accepts emits grabado and closes.
class frmCat_SegCanDat : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_SegCanDat(const shell::ArgumentosVentana& argumentos = {});

public slots:
    void Grabar();

signals:
    void grabado();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool nuevo_;
    bool abierta_ = false;
    QLineEdit* Codigo_ = nullptr;
    QLineEdit* Descripcion_ = nullptr;
    customers::Auditoria auditoria_;
};

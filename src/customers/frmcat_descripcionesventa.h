#pragma once
#include "customers/comun.h"
#include "shell/registro.h"
#include "ui/ventana.h"

class QCheckBox;
class QLineEdit;
class QTableWidget;

// "Grupos de Descripciones de Venta" (menu VC14): groups of customers. System groups are listed but
// not opened for change.
class frmCat_DescripcionesVentaCon : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_DescripcionesVentaCon(const shell::ArgumentosVentana& argumentos = {});

    // A description as the list shows it: every word's first letter in capitals, the rest small.
    static QString NombrePropio(const QString& texto);

public slots:
    // Reloads the grid with the search box's text; the record window calls it after a save.
    void GetDataDV();
    void Nuevo();
    void Modificar();
    void Clientes();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* Consulta_ = nullptr;
    QTableWidget* vsData_ = nullptr;
    bool abierta_ = false;
};

// One group: {list, nuevo, {}, {{"IdGrupoDescripcion", number}}}. A save the server accepts emits
// grabado and closes.
class frmCat_DescripcionesVentaData : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_DescripcionesVentaData(const shell::ArgumentosVentana& argumentos = {});

public slots:
    void Grabar();

signals:
    void grabado();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool nuevo_;
    bool abierta_ = false;
    QLineEdit* IdGrupoDescripcion_ = nullptr;
    QLineEdit* Descripcion_ = nullptr;
    QCheckBox* chkEstado_ = nullptr;
    customers::Auditoria auditoria_;
};

// The customers of one group (its number in the Tag; the opener sets the caption "GRUPO: " + name).
class frmCat_DescripcionesVentaCli : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_DescripcionesVentaCli(const shell::ArgumentosVentana& argumentos = {});

public slots:
    // Reloads the grid; the customer look-up calls it after adding a customer.
    void getDataDVCte();
    void Nuevo();
    void Eliminar();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QTableWidget* vsData_ = nullptr;
    bool abierta_ = false;
};

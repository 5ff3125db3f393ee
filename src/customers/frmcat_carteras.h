#pragma once
#include "customers/frmcat_carteras_logica.h"
#include "shell/registro.h"
#include "ui/ventana.h"
#include "ui/ventanalista.h"

class QLineEdit;

// Portfolio administration (menu VC15): customers with their seller by filter, ticked rows moved to
// another seller in one step, the list exported to a workbook, and each customer's additional sellers.
class frmCat_CarterasCon : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_CarterasCon(const shell::ArgumentosVentana& argumentos = {});

    // Fills the grid with the customers the filter names ("" = all) and sizes its columns.
    void getCarterasVendedores(const QString& cliente, const QString& idVendedor, const QString& nit);
    // Moves every ticked row, top to bottom, to the seller; a row the server refuses keeps its seller
    // and the refusals are told at the end. Rows stay ticked.
    void Reasignar(const QString& idVendedor, const QString& vendedor);

public slots:
    void Filtrar();
    void MarcarTodos(bool marcar);
    void ReAsignar();
    void Exportar();
    void Adicionales();

private:
    ui::Lista<frmCat_CarterasLogica::FilaCartera, ui::VistaTabla> vsData_;
};

// The seller-code boxes of the filter and re-assignment windows: F1 or a double-click looks the seller
// up; leaving the box checks the code and fills the name.
class VentanaCodigoVendedor : public ui::Ventana {
    Q_OBJECT
public:
    // The code of the box, checked; false (after the message, focus kept in the box) when no seller has it.
    bool ValidarCodigo();

protected:
    void prepararCodigo(QLineEdit* idVendedor, QLineEdit* vendedor, bool validarVacio);
    // Leaving the code box for another control of this window checks the code.
    bool eventFilter(QObject* watched, QEvent* event) override;
    QLineEdit* IdVendedor_ = nullptr;
    QLineEdit* Vendedor_ = nullptr;

private:
    bool validarVacio_ = false;
    bool validando_ = false;
};

// The portfolio filter: customer name, NIT and seller code, each blank for all. The list stays
// enabled while it is open.
class frmCat_CarterasFiltro : public VentanaCodigoVendedor {
    Q_OBJECT
public:
    struct Apertura {};
    static frmCat_CarterasFiltro* Abrir(QWidget* origen, const Apertura& apertura);
    frmCat_CarterasFiltro();

public slots:
    void Filtrar();

signals:
    void filtrar(const QString& cliente, const QString& idVendedor, const QString& nit);

private:
    QLineEdit* Cliente_ = nullptr;
    QLineEdit* Nit_ = nullptr;
};

// The new seller of the ticked customers.
class frmCat_CarterasReAsignar : public VentanaCodigoVendedor {
    Q_OBJECT
public:
    struct Apertura {};
    static frmCat_CarterasReAsignar* Abrir(QWidget* origen, const Apertura& apertura);
    frmCat_CarterasReAsignar();

public slots:
    void Asignar();

signals:
    void asignar(const QString& idVendedor, const QString& vendedor);
};

// A customer's additional sellers; it lists them again on each return.
class frmCat_CarterasVA : public ui::Ventana {
    Q_OBJECT
public:
    struct Apertura {
        QString idCliente;
        QString cliente;
    };
    static frmCat_CarterasVA* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmCat_CarterasVA(const Apertura& apertura);

public slots:
    void Nuevo();
    void Eliminar();

protected:
    void alAbrir() override { llenar(); }
    void alReactivar() override { llenar(); }

private:
    void llenar();
    Apertura apertura_;
    ui::Lista<frmCat_CarterasLogica::Adicional, ui::VistaTabla> vsData_;
};

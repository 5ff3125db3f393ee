#pragma once
#include "customers/frmcat_descripcionesventa_logica.h"
#include "shell/registro.h"
#include "ui/ventanadatos.h"
#include "ui/ventanalista.h"

class QCheckBox;
class QLineEdit;

// "Grupos de Descripciones de Venta" (menu VC14): groups of customers. System groups are listed but
// not opened for change.
class frmCat_DescripcionesVentaCon : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_DescripcionesVentaCon(const shell::ArgumentosVentana& argumentos = {});

    // A description as the list shows it: every word's first letter in capitals, the rest small.
    static QString NombrePropio(const QString& texto) { return frmCat_DescripcionesVentaLogica::NombrePropio(texto); }

public slots:
    // Reloads the grid with the search box's text; the record window's save calls it.
    void GetDataDV();
    void Nuevo();
    void Modificar();
    void Clientes();

protected:
    void alAbrir() override;

private:
    void abrirDatos(bool nuevo, qint64 id);
    QLineEdit* Consulta_ = nullptr;
    ui::Lista<frmCat_DescripcionesVentaLogica::FilaGrupo, ui::VistaTabla> vsData_;
};

// One group. A save the server accepts emits grabado and closes.
class frmCat_DescripcionesVentaData : public ui::VentanaDatos {
    Q_OBJECT
public:
    struct Apertura {
        bool nuevo = false;
        qint64 idGrupo = 0;
    };
    static frmCat_DescripcionesVentaData* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmCat_DescripcionesVentaData(const Apertura& apertura);

public slots:
    void Grabar();

protected:
    void alAbrir() override;
    void alGrabar() override { Grabar(); }

private:
    Apertura apertura_;
    QLineEdit* IdGrupoDescripcion_ = nullptr;
    QLineEdit* Descripcion_ = nullptr;
    QCheckBox* chkEstado_ = nullptr;
    ui::Auditoria* auditoria_ = nullptr;
};

// The customers of one group, under the caption "GRUPO: " + its name.
class frmCat_DescripcionesVentaCli : public ui::Ventana {
    Q_OBJECT
public:
    struct Apertura {
        qint64 idGrupo = 0;
        QString grupo;   // the name as the list shows it
    };
    static frmCat_DescripcionesVentaCli* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmCat_DescripcionesVentaCli(const Apertura& apertura);

public slots:
    // Reloads the grid; the customer look-up's choice calls it.
    void getDataDVCte();
    void Nuevo();
    void Eliminar();

protected:
    void alAbrir() override { getDataDVCte(); }

private:
    Apertura apertura_;
    ui::Lista<frmCat_DescripcionesVentaLogica::Cliente, ui::VistaTabla> vsData_;
};

#pragma once
#include "customers/frmcat_clasificaciones_logica.h"
#include "shell/registro.h"
#include "ui/ventanadatos.h"
#include "ui/ventanalista.h"

class QLabel;
class QLineEdit;

// "Clasificaciones de Negocios" (menu VC3): classifications tie a set of articles and a set of customers.
// The list is read again on each return.
class frmCat_ClasificacionesCon : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_ClasificacionesCon(const shell::ArgumentosVentana& argumentos = {});

public slots:
    void Llenar();
    void Agregar();
    void Consultar();
    void Articulos();
    void Clientes();
    void Eliminar();

protected:
    void alAbrir() override { Llenar(); }
    void alReactivar() override { Llenar(); }

private:
    ui::Lista<frmCat_ClasificacionesLogica::Clasificacion> lvData_;
};

// One classification.
class frmCat_ClasificacionesData : public ui::VentanaDatos {
    Q_OBJECT
public:
    struct Apertura {
        bool nuevo = false;
        qint64 idClasificacion = 0;
    };
    static frmCat_ClasificacionesData* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmCat_ClasificacionesData(const Apertura& apertura);

public slots:
    void Grabar();

protected:
    void alAbrir() override;

private:
    Apertura apertura_;
    QLineEdit* IDClasificacion_ = nullptr;
    QLineEdit* Descripcion_ = nullptr;
};

// The articles ("Articulos en Clasificacion") or customers ("Clientes en Clasificacion") of one
// classification. The articles list stays empty until the first search and repeats it on every
// return; the customers list loads on every return with whatever the search box holds.
class ClasificacionMiembros : public ui::Ventana {
    Q_OBJECT
public:
    struct Apertura {
        qint64 idClasificacion = 0;
        QString descripcion;
    };
    ClasificacionMiembros(bool articulos, const Apertura& apertura);

public slots:
    void Buscar();
    void Agregar();
    void Eliminar();

protected:
    void showEvent(QShowEvent* event) override;
    void alReactivar() override;

private:
    bool articulos_;
    bool buscado_ = false;
    Apertura apertura_;
    QLineEdit* cConsulta_ = nullptr;
    ui::Lista<frmCat_ClasificacionesLogica::Miembro> lista_;
    QLabel* IDClasificacion_ = nullptr;
};

class frmCat_ClasificacionesArt : public ClasificacionMiembros {
    Q_OBJECT
public:
    static frmCat_ClasificacionesArt* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmCat_ClasificacionesArt(const Apertura& a) : ClasificacionMiembros(true, a) {}
};

class frmCat_ClasificacionesCli : public ClasificacionMiembros {
    Q_OBJECT
public:
    static frmCat_ClasificacionesCli* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmCat_ClasificacionesCli(const Apertura& a) : ClasificacionMiembros(false, a) {}
};

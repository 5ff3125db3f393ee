/*
 * Declares the list and form windows of two catalogs, with the shared behaviour in two base
 * classes and the differences in small derived ones. Each derived class hands its Catalogo to the
 * base and has its own Apertura with the data needed to open it. When a list needs its form it
 * goes through the virtual abrirDatos, and the derived list opens the matching form and returns it
 * as a CatalogoData.
 */
#pragma once
#include "customers/frmcat_agencias_logica.h"
#include "shell/registro.h"
#include "ui/ventanadatos.h"
#include "ui/ventanalista.h"

class QComboBox;
class QLineEdit;

// The staff-position and region catalogs the agency catalog opens. Both pairs of windows work alike;
// a Catalogo says which calls, names and messages each uses.
namespace agencias {

// Needed because CatalogoCon returns a pointer to this class before it is defined.
class CatalogoData;

// Abstract: a catalog needs a derived list that supplies abrirDatos. That call cannot be made from
// this constructor, since the derived part does not exist yet.
class CatalogoCon : public ui::Ventana {
    Q_OBJECT
public:
    explicit CatalogoCon(const Catalogo& c);

public slots:
    void Llenar();
    void Nuevo();
    void Modificar();
    void Eliminar();

protected:
    void alAbrir() override { Llenar(); }
    // The catalog's own data window, opened over this list.
    virtual CatalogoData* abrirDatos(bool nuevo, qint64 codigo) = 0;

private:
    void abrir(bool nuevo, qint64 codigo);
    // A reference and not a copy, so the Catalogo must live longer than the window.
    const Catalogo& c_;
    ui::Lista<FilaCatalogo, ui::VistaTabla> vsData_;
};

class CatalogoData : public ui::VentanaDatos {
    Q_OBJECT
public:
    CatalogoData(const Catalogo& c, bool nuevo, qint64 codigo);

public slots:
    void Grabar();

protected:
    void alAbrir() override;
    void alGrabar() override { Grabar(); }

private:
    const Catalogo& c_;
    bool nuevo_;
    qint64 id_;
    QLineEdit* codigo_ = nullptr;
    QLineEdit* nombre_ = nullptr;
    QComboBox* combo_ = nullptr;
    ui::Auditoria* auditoria_ = nullptr;
};

}  // namespace agencias

// One staff position.
class frmCat_AgenciasPlazasData : public agencias::CatalogoData {
    Q_OBJECT
public:
    // The defaults describe an existing record with code 0, so a caller sets `nuevo` for an insert
    // or the code for an edit.
    struct Apertura {
        bool nuevo = false;
        qint64 idPlazaAgencia = 0;
    };
    static frmCat_AgenciasPlazasData* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmCat_AgenciasPlazasData(const Apertura& a) : CatalogoData(agencias::Plazas(), a.nuevo, a.idPlazaAgencia) {}
};

// One region.
class frmCat_AgenciasRegionesData : public agencias::CatalogoData {
    Q_OBJECT
public:
    struct Apertura {
        bool nuevo = false;
        qint64 idRegion = 0;
    };
    static frmCat_AgenciasRegionesData* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmCat_AgenciasRegionesData(const Apertura& a) : CatalogoData(agencias::Regiones(), a.nuevo, a.idRegion) {}
};

// "Asignacion de Colaboradores y Plazas": the staff positions.
class frmCat_AgenciasPlazasCon : public agencias::CatalogoCon {
    Q_OBJECT
public:
    // Empty because the list needs no data to open; it keeps Abrir in the same form as in the
    // other windows.
    struct Apertura {};
    static frmCat_AgenciasPlazasCon* Abrir(QWidget* origen, const Apertura& apertura);
    frmCat_AgenciasPlazasCon() : CatalogoCon(agencias::Plazas()) {}

protected:
    // Returning the form as its base requires the complete class, which is why the form classes
    // are defined above the lists.
    agencias::CatalogoData* abrirDatos(bool nuevo, qint64 codigo) override
    {
        // Designated initializers must follow the order of the fields in Apertura, `nuevo` first.
        return frmCat_AgenciasPlazasData::Abrir(this, {.nuevo = nuevo, .idPlazaAgencia = codigo});
    }
};

// "Regiones": the regions and their supervising positions.
class frmCat_AgenciasRegionesCon : public agencias::CatalogoCon {
    Q_OBJECT
public:
    struct Apertura {};
    static frmCat_AgenciasRegionesCon* Abrir(QWidget* origen, const Apertura& apertura);
    frmCat_AgenciasRegionesCon() : CatalogoCon(agencias::Regiones()) {}

protected:
    // The generic code becomes `idRegion` here, so the base list never needs to know which catalog
    // it serves.
    agencias::CatalogoData* abrirDatos(bool nuevo, qint64 codigo) override
    {
        return frmCat_AgenciasRegionesData::Abrir(this, {.nuevo = nuevo, .idRegion = codigo});
    }
};

#pragma once
#include "customers/comun.h"
#include "shell/registro.h"
#include "ui/ventana.h"

class QComboBox;
class QLineEdit;
class QTableWidget;

// The staff-position and region catalogs the agency catalog opens. Both pairs of windows work alike;
// a Catalogo says which calls, names and messages each uses.
namespace agencias {

struct Catalogo {
    const char* lista;            // window names
    const char* datos;
    QString titulo;
    const char* getLista;         // xopGetVentasAgencias selectors
    const char* getUno;
    const char* getCombo;         // "" for the fixed position types
    const char* setNuevo;         // xopSetVentasAgencias selectors
    const char* setCambio;
    const char* setBorrar;
    const char* codigo;           // key column and parameter, and the data window's code box
    const char* caja;             // the name box, the one-record column that fills it
    const char* parametroNombre;
    const char* combo;            // the combo, and the parameter it sends
    const char* parametroCombo;
    const char* columnaCombo;     // one-record columns: the combo's code and its text
    const char* columnaComboTexto;
    QStringList titulos;          // list grid: hidden code, name, combo's text
    QStringList campos;
    QString reglaNombre;
    QString reglaCombo;
    QString preguntaBorrar;
};
const Catalogo& Plazas();
const Catalogo& Regiones();

// The three fixed position types: {number, name}.
QList<QPair<int, QString>> TiposPlaza();

class CatalogoCon : public ui::Ventana {
    Q_OBJECT
public:
    CatalogoCon(const Catalogo& c, const shell::ArgumentosVentana& a);

public slots:
    void Llenar();
    void Nuevo();
    void Modificar();
    void Eliminar();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void abrirDatos(bool nuevo, const QString& codigo);
    const Catalogo& c_;
    QTableWidget* vsData_ = nullptr;
    bool abierta_ = false;
};

class CatalogoData : public ui::Ventana {
    Q_OBJECT
public:
    CatalogoData(const Catalogo& c, const shell::ArgumentosVentana& a);

public slots:
    void Grabar();

signals:
    void grabado();

protected:
    void showEvent(QShowEvent* event) override;

private:
    const Catalogo& c_;
    bool nuevo_;
    bool abierta_ = false;
    QLineEdit* codigo_ = nullptr;
    QLineEdit* nombre_ = nullptr;
    QComboBox* combo_ = nullptr;
    customers::Auditoria auditoria_;
};

}  // namespace agencias

// "Asignacion de Colaboradores y Plazas": the staff positions.
class frmCat_AgenciasPlazasCon : public agencias::CatalogoCon {
    Q_OBJECT
public:
    explicit frmCat_AgenciasPlazasCon(const shell::ArgumentosVentana& a = {}) : CatalogoCon(agencias::Plazas(), a) {}
};
// One staff position: {list, nuevo, {}, {{"IdPlazaAgencia", number}}}.
class frmCat_AgenciasPlazasData : public agencias::CatalogoData {
    Q_OBJECT
public:
    explicit frmCat_AgenciasPlazasData(const shell::ArgumentosVentana& a = {}) : CatalogoData(agencias::Plazas(), a) {}
};
// "Regiones": the regions and their supervising positions.
class frmCat_AgenciasRegionesCon : public agencias::CatalogoCon {
    Q_OBJECT
public:
    explicit frmCat_AgenciasRegionesCon(const shell::ArgumentosVentana& a = {}) : CatalogoCon(agencias::Regiones(), a) {}
};
// One region: {list, nuevo, {}, {{"IdRegion", number}}}.
class frmCat_AgenciasRegionesData : public agencias::CatalogoData {
    Q_OBJECT
public:
    explicit frmCat_AgenciasRegionesData(const shell::ArgumentosVentana& a = {}) : CatalogoData(agencias::Regiones(), a) {}
};

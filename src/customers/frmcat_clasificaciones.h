#pragma once
#include "shell/registro.h"
#include "ui/ventana.h"

class QLabel;
class QLineEdit;
class QTreeWidget;

// "Clasificaciones de Negocios" (menu VC3): classifications tie a set of articles and a set of customers.
class frmCat_ClasificacionesCon : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_ClasificacionesCon(const shell::ArgumentosVentana& argumentos = {});

public slots:
    void Llenar();
    void Agregar();
    void Consultar();
    void Miembros(const QString& ventana);
    void Eliminar();

protected:
    void showEvent(QShowEvent* event) override;
    void alReactivar() override { Llenar(); }

private:
    QTreeWidget* lvData_ = nullptr;
};

// One classification: {list, nuevo, {}, {{"IDClasificacion", number}}}.
class frmCat_ClasificacionesData : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_ClasificacionesData(const shell::ArgumentosVentana& argumentos = {});

public slots:
    void Grabar();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool nuevo_;
    bool abierta_ = false;
    QLineEdit* IDClasificacion_ = nullptr;
    QLineEdit* Descripcion_ = nullptr;
};

// The articles ("Articulos en Clasificacion") or customers ("Clientes en Clasificacion") of one
// classification: {list, false, {}, {{"IDClasificacion", number}, {"Descripcion", text}}}. The
// articles list stays empty until the first search and repeats it on every return; the customers list
// loads on every activation with whatever the search box holds.
class ClasificacionMiembros : public ui::Ventana {
    Q_OBJECT
public:
    ClasificacionMiembros(bool articulos, const shell::ArgumentosVentana& argumentos);

public slots:
    void Buscar();
    void Agregar();
    void Eliminar();

protected:
    void showEvent(QShowEvent* event) override;
    void alReactivar() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool articulos_;
    bool buscado_ = false;
    QLineEdit* cConsulta_ = nullptr;
    QTreeWidget* lista_ = nullptr;
    QLabel* IDClasificacion_ = nullptr;
};

class frmCat_ClasificacionesArt : public ClasificacionMiembros {
    Q_OBJECT
public:
    explicit frmCat_ClasificacionesArt(const shell::ArgumentosVentana& a = {}) : ClasificacionMiembros(true, a) {}
};

class frmCat_ClasificacionesCli : public ClasificacionMiembros {
    Q_OBJECT
public:
    explicit frmCat_ClasificacionesCli(const shell::ArgumentosVentana& a = {}) : ClasificacionMiembros(false, a) {}
};

#pragma once
#include "catalog/frmcat_listasprecioszonas_logica.h"
#include "ui/ventana.h"
#include "ui/ventanadatos.h"

class QCheckBox;
class QLineEdit;
class QToolBar;

namespace ui {
class ColumnaMarca;
class Grilla;
}  // namespace ui

// "Regiones Geograficas para Precios": the price regions, read when the window opens and after each
// save of the region form.
class frmCat_ListasPreciosZonasCon : public ui::Ventana {
    Q_OBJECT
public:
    static frmCat_ListasPreciosZonasCon* Abrir(QWidget* origen);
    frmCat_ListasPreciosZonasCon();

    void getListasPreciosZonas();
    // A toolbar button by its key ("N", "M", "E", "F", "SE", "S").
    void Toolbar1_ButtonClick(const QString& clave);

    static constexpr int kColIdZona = 1, kColNombre = 3;

protected:
    void alAbrir() override { getListasPreciosZonas(); }

private:
    // The selected region's row, or 0.
    int seleccionada() const;

    ui::Grilla* vsData_ = nullptr;
};

// The region form: a new region or the one named. A save announces the region (`grabado`).
class frmCat_ListasPreciosZonasData : public ui::VentanaDatos {
    Q_OBJECT
public:
    struct Apertura {
        bool nuevo = true;
        qint64 idZona = 0;
    };
    static frmCat_ListasPreciosZonasData* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmCat_ListasPreciosZonasData(const Apertura& apertura);

    void Grabar();

protected:
    void alAbrir() override;
    void alReactivar() override;

private:
    void cargar();

    bool nuevo_;
    qint64 idZona_ = 0;
    QLineEdit* CodigoZona_ = nullptr;
    QLineEdit* NombreZona_ = nullptr;
    QLineEdit* Descripcion_ = nullptr;
    QCheckBox* Estado_ = nullptr;
    ui::Auditoria* auditoria_ = nullptr;
};

// What a region's detail windows and pickers are opened with: the region and the caption.
struct DetalleRegion {
    qint64 idZona = 0;
    QString titulo;
};

// A region's family increments. Re-read on every return.
class frmCat_ListasPreciosZonasFamiliasCon : public ui::Ventana {
    Q_OBJECT
public:
    using Apertura = DetalleRegion;
    static frmCat_ListasPreciosZonasFamiliasCon* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmCat_ListasPreciosZonasFamiliasCon(const Apertura& apertura);

    void GetData();
    // A toolbar button by its key ("N", "M", "E", "S").
    void Toolbar1_ButtonClick(const QString& clave);
    // The increment box on a data row.
    void CambiarIncremento(int fila);

    static constexpr int kColIdTabla = 1, kColIncremento = 4, kColUsuario = 5, kColFecha = 6;

protected:
    void alAbrir() override { GetData(); }
    void alReactivar() override { GetData(); }

private:
    qint64 idZona_;
    ui::Grilla* vsData_ = nullptr;
};

// A region's order series. Re-read on every return.
class frmCat_ListasPreciosZonasPedidosCon : public ui::Ventana {
    Q_OBJECT
public:
    using Apertura = DetalleRegion;
    static frmCat_ListasPreciosZonasPedidosCon* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmCat_ListasPreciosZonasPedidosCon(const Apertura& apertura);

    void GetData();
    // A toolbar button by its key ("N", "E", "S").
    void Toolbar1_ButtonClick(const QString& clave);

    static constexpr int kColIdTabla = 1, kColSerie = 2;

protected:
    void alAbrir() override { GetData(); }
    void alReactivar() override { GetData(); }

private:
    qint64 idZona_;
    ui::Grilla* vsData_ = nullptr;
};

// The pickers of a region's families and order series: a search, a tick on each row, and "Agregar"
// adding every ticked row to the region, then closing.
class frmCat_ListasPreciosZonasAdd : public ui::Ventana {
    Q_OBJECT
public:
    using Apertura = DetalleRegion;
    void Buscar();
    // "Marcar Todas" (true) and "Desmarcar Todas" (false).
    void Marcar(bool marcada);
    void Agregar();

protected:
    frmCat_ListasPreciosZonasAdd(const Apertura& apertura, bool familias);

private:
    bool familias_;
    qint64 idZona_;
    QLineEdit* Consulta_ = nullptr;
    QLineEdit* Incremento_ = nullptr;
    ui::Grilla* vsData_ = nullptr;
    ui::ColumnaMarca* marca_ = nullptr;
};

class frmCat_ListasPreciosZonasFamiliasAdd : public frmCat_ListasPreciosZonasAdd {
    Q_OBJECT
public:
    static frmCat_ListasPreciosZonasFamiliasAdd* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmCat_ListasPreciosZonasFamiliasAdd(const Apertura& apertura) : frmCat_ListasPreciosZonasAdd(apertura, true) {}
};

class frmCat_ListasPreciosZonasPedidosAdd : public frmCat_ListasPreciosZonasAdd {
    Q_OBJECT
public:
    static frmCat_ListasPreciosZonasPedidosAdd* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmCat_ListasPreciosZonasPedidosAdd(const Apertura& apertura) : frmCat_ListasPreciosZonasAdd(apertura, false) {}
};

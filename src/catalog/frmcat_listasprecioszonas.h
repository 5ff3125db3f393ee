#pragma once
#include "shell/registro.h"
#include "ui/ventana.h"

#include <QPointer>

class QCheckBox;
class QLineEdit;
class QToolBar;

namespace catalog {
class PanelAuditoria;
}
namespace ui {
class ColumnaMarca;
class Grilla;
}  // namespace ui

// "Regiones Geograficas para Precios": the price regions, read when the window opens and after each
// save of the region form.
class frmCat_ListasPreciosZonasCon : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_ListasPreciosZonasCon(const shell::ArgumentosVentana& argumentos = {});

    void getListasPreciosZonas();
    // A toolbar button by its key ("N", "M", "E", "F", "SE", "S").
    void Toolbar1_ButtonClick(const QString& clave);

    static constexpr int kColIdZona = 1, kColNombre = 3;

protected:
    void showEvent(QShowEvent* e) override;

private:
    // The selected region's row, or 0.
    int seleccionada() const;
    void abrirDetalle(const char* ventana, const QString& caption);

    bool mostrada_ = false;
    ui::Grilla* vsData_ = nullptr;
};

// The region form: a new region (ArgumentosVentana::nuevo) or the one in "IdZona". A save reloads the
// region list that opened it.
class frmCat_ListasPreciosZonasData : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_ListasPreciosZonasData(const shell::ArgumentosVentana& argumentos = {});

    void Grabar();

protected:
    void alReactivar() override;
    void showEvent(QShowEvent* e) override;

private:
    void cargar();

    QPointer<QWidget> lista_;
    bool nuevo_, mostrada_ = false;
    qint64 idZona_ = 0;
    QLineEdit* CodigoZona_ = nullptr;
    QLineEdit* NombreZona_ = nullptr;
    QLineEdit* Descripcion_ = nullptr;
    QCheckBox* Estado_ = nullptr;
    catalog::PanelAuditoria* auditoria_ = nullptr;
};

// A region's family increments; the region's number is the Tag. Re-read on every activation.
class frmCat_ListasPreciosZonasFamiliasCon : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_ListasPreciosZonasFamiliasCon(const shell::ArgumentosVentana& argumentos = {});

    void GetData();
    // A toolbar button by its key ("N", "M", "E", "S").
    void Toolbar1_ButtonClick(const QString& clave);
    // The increment box on a data row.
    void CambiarIncremento(int fila);

    static constexpr int kColIdTabla = 1, kColIncremento = 4, kColUsuario = 5, kColFecha = 6;

protected:
    void alReactivar() override { GetData(); }
    void showEvent(QShowEvent* e) override;

private:
    bool mostrada_ = false;
    ui::Grilla* vsData_ = nullptr;
};

// A region's order series; the region's number is the Tag. Re-read on every activation.
class frmCat_ListasPreciosZonasPedidosCon : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_ListasPreciosZonasPedidosCon(const shell::ArgumentosVentana& argumentos = {});

    void GetData();
    // A toolbar button by its key ("N", "E", "S").
    void Toolbar1_ButtonClick(const QString& clave);

    static constexpr int kColIdTabla = 1, kColSerie = 2;

protected:
    void alReactivar() override { GetData(); }
    void showEvent(QShowEvent* e) override;

private:
    bool mostrada_ = false;
    ui::Grilla* vsData_ = nullptr;
};

// The pickers of a region's families and order series: a search, a tick on each row, and "Agregar"
// adding every ticked row to the region in the Tag, then closing.
class frmCat_ListasPreciosZonasAdd : public ui::Ventana {
    Q_OBJECT
public:
    void Buscar();
    // "Marcar Todas" (true) and "Desmarcar Todas" (false).
    void Marcar(bool marcada);
    void Agregar();

protected:
    frmCat_ListasPreciosZonasAdd(const shell::ArgumentosVentana& argumentos, bool familias);

private:
    bool familias_;
    QLineEdit* Consulta_ = nullptr;
    QLineEdit* Incremento_ = nullptr;
    ui::Grilla* vsData_ = nullptr;
    ui::ColumnaMarca* marca_ = nullptr;
};

class frmCat_ListasPreciosZonasFamiliasAdd : public frmCat_ListasPreciosZonasAdd {
    Q_OBJECT
public:
    explicit frmCat_ListasPreciosZonasFamiliasAdd(const shell::ArgumentosVentana& argumentos = {})
        : frmCat_ListasPreciosZonasAdd(argumentos, true)
    {
    }
};

class frmCat_ListasPreciosZonasPedidosAdd : public frmCat_ListasPreciosZonasAdd {
    Q_OBJECT
public:
    explicit frmCat_ListasPreciosZonasPedidosAdd(const shell::ArgumentosVentana& argumentos = {})
        : frmCat_ListasPreciosZonasAdd(argumentos, false)
    {
    }
};

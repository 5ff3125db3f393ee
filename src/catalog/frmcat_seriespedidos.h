#pragma once
#include "catalog/frmcat_seriespedidos_logica.h"
#include "shell/registro.h"
#include "ui/ventana.h"
#include "ui/ventanalista.h"

class QAction;
class QLineEdit;

// "Series Pedidos" (VC10): the order series, their editor, the users allowed to invoice each and the
// warehouses each may sell from. In single-series mode (SFUnica "S") no series is created here; no
// selector deletes one, so "Eliminar" stays disabled.
class frmCat_SeriesPedidos : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_SeriesPedidos(const shell::ArgumentosVentana& argumentos = {});

    // Reloads the grid with the current filter (and after the editor saved).
    void GetSeriesPed();
    // The toolbar's keys: "N", "M", "E", "U", "B", "S".
    void Accion(const QString& clave);

protected:
    void alAbrir() override;

private:
    void abrirEditor(bool nuevo, const QString& serie);

    QLineEdit* consulta_;
    QAction* nuevo_ = nullptr;
    QAction* eliminar_ = nullptr;
    ui::Lista<frmCat_SeriesPedidosLogica::Serie, ui::VistaTabla> vsData_;
};

// "Bodegas de las que puede Vender": the warehouses of an order series, each tick stored at once; a tick
// the server refuses goes back. Every return to it reloads the list.
class frmCat_SeriesPedidosBodegas : public ui::Ventana {
    Q_OBJECT
public:
    struct Apertura {
        QString serie;
        QString descripcion;
    };
    static frmCat_SeriesPedidosBodegas* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmCat_SeriesPedidosBodegas(const Apertura& apertura);
    void Llenar();

protected:
    void alAbrir() override { Llenar(); }
    void alReactivar() override { Llenar(); }

private:
    Apertura apertura_;
    ui::Lista<frmCat_SeriesPedidosLogica::Bodega, ui::VistaTabla> vsData_;
};

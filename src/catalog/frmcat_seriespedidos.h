#pragma once
#include "shell/registro.h"
#include "ui/ventana.h"

class QLabel;
class QLineEdit;
class QTableWidget;

namespace ui {
class ColumnaMarca;
}

// "Series Pedidos" (VC10): the order series, their editor, the users allowed to invoice each and the
// warehouses each may sell from. In single-series mode (SFUnica "S") no series is created here; no
// selector deletes one, so "Eliminar" stays disabled.
class frmCat_SeriesPedidos : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_SeriesPedidos(const shell::ArgumentosVentana& argumentos = {});

    // Reloads the grid with the current filter (the editor calls it after a save).
    void GetSeriesPed();
    // The toolbar's keys: "N", "M", "E", "U", "B", "S".
    void Accion(const QString& clave);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString celda(int columna) const;

    QLineEdit* consulta_;
    QTableWidget* vsData_;
    bool abierta_ = false;
};

// "Bodegas de las que puede Vender": the warehouses of an order series (its Tag), each tick stored at
// once; a tick the server refuses goes back. Every return to it reloads the list.
class frmCat_SeriesPedidosBodegas : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_SeriesPedidosBodegas(const shell::ArgumentosVentana& argumentos = {});
    void Llenar();

protected:
    void showEvent(QShowEvent* event) override;
    void alReactivar() override { Llenar(); }

private:
    void alMarcar(int fila, bool marcada);

    QString serie_;
    QTableWidget* vsData_;
    ui::ColumnaMarca* marca_;
    bool abierta_ = false;
};

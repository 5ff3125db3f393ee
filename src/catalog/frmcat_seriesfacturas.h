#pragma once
#include "shell/registro.h"
#include "ui/ventana.h"

class QLineEdit;
class QTableWidget;

// "Series Facturas" (VC9): the invoice series, their editor, the users allowed on each and, in Honduras
// self-printer mode, their resolutions. No selector deletes a series, so "Eliminar" stays disabled.
class frmCat_SeriesFacturas : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_SeriesFacturas(const shell::ArgumentosVentana& argumentos = {});

    // Reloads the grid with the current filter (the editor calls it after a save).
    void GetSeriesFac();
    // The toolbar's keys: "N", "M", "E", "R", "Us", "S".
    void Accion(const QString& clave);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void abrirEditor(bool nuevo);
    // The series and description of the current row; empty when the grid has none.
    QString serieActual() const;
    QString descripcionActual() const;

    QLineEdit* consulta_;
    QTableWidget* vsData_;
    bool abierta_ = false;
};

#pragma once
#include "catalog/frmcat_seriesfacturas_logica.h"
#include "shell/registro.h"
#include "ui/ventana.h"
#include "ui/ventanalista.h"

class QLineEdit;

// "Series Facturas" (VC9): the invoice series, their editor, the users allowed on each and, in Honduras
// self-printer mode, their resolutions. No selector deletes a series, so "Eliminar" stays disabled.
class frmCat_SeriesFacturas : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_SeriesFacturas(const shell::ArgumentosVentana& argumentos = {});

    // Reloads the grid with the current filter (and after the editor saved).
    void GetSeriesFac();
    // The toolbar's keys: "N", "M", "E", "R", "Us", "S".
    void Accion(const QString& clave);

protected:
    void alAbrir() override { GetSeriesFac(); }

private:
    void abrirEditor(bool nuevo);

    QLineEdit* consulta_;
    ui::Lista<frmCat_SeriesFacturasLogica::Serie, ui::VistaTabla> vsData_;
};

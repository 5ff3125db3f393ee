#pragma once
#include "catalog/frmcat_seriesfacturasresoluciones_logica.h"
#include "shell/registro.h"
#include "ui/ventana.h"

#include <QPointer>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace catalog {
class PanelAuditoria;
}
namespace ui {
class CajaFecha;
}

// The Honduras resolutions of an invoice series, opened by the series list with the series as Tag and
// the document kind as the value "Tipo". Every return to it reloads the grid.
class frmCat_SeriesFacturasResolucionesCon : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_SeriesFacturasResolucionesCon(const shell::ArgumentosVentana& argumentos = {});

    void Llenar();
    // The toolbar's keys: "N", "M", "E", "S".
    void Accion(const QString& clave);

protected:
    void showEvent(QShowEvent* event) override;
    void alReactivar() override { Llenar(); }

private:
    void abrirEditor(std::optional<qint64> id);
    std::optional<qint64> idActual() const;

    QLabel* serie_;
    QLabel* tipo_;
    QTableWidget* vsData_;
    bool abierta_ = false;
};

// One resolution: new (`nuevo`) or the one whose id is the Tag; "Serie" and "Tipo" come as values.
// A resolution the server no longer lets change (Modifica "N") opens with "Grabar" disabled.
class frmCat_SeriesFacturasResolucionesData : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_SeriesFacturasResolucionesData(const shell::ArgumentosVentana& argumentos = {});

public slots:
    void Grabar();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void cargar();
    frmCat_SeriesFacturasResolucionesLogica::Valores valores() const;

    QPointer<QWidget> origen_;
    std::optional<qint64> id_;
    bool abierta_ = false;
    QLabel *serie_, *tipo_;
    QLineEdit *inicial_, *final_, *alarma1_, *alarma2_, *establecimiento_, *pEmision_, *codigoDoc_, *cai_;
    ui::CajaFecha *fechaInicial_, *fechaFinal_;
    QRadioButton *activa_, *inactiva_;
    QPushButton* grabar_;
    catalog::PanelAuditoria* auditoria_;
};

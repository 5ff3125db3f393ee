#pragma once
#include "catalog/frmcat_seriesfacturasresoluciones_logica.h"
#include "ui/ventana.h"
#include "ui/ventanadatos.h"
#include "ui/ventanalista.h"

#include <QHash>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ui {
class CajaFecha;
}

// The Honduras resolutions of an invoice series and document kind. Every return to it reloads the grid.
class frmCat_SeriesFacturasResolucionesCon : public ui::Ventana {
    Q_OBJECT
public:
    struct Apertura {
        QString serie;
        QString tipo = QStringLiteral("F");
    };
    static frmCat_SeriesFacturasResolucionesCon* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmCat_SeriesFacturasResolucionesCon(const Apertura& apertura);

    void Llenar();
    // The toolbar's keys: "N", "M", "E", "S".
    void Accion(const QString& clave);

protected:
    void alAbrir() override { Llenar(); }
    void alReactivar() override { Llenar(); }

private:
    void abrirEditor(std::optional<qint64> id);

    Apertura apertura_;
    ui::Lista<frmCat_SeriesFacturasResolucionesLogica::Resolucion, ui::VistaTabla> vsData_;
};

// One resolution: new (no id) or the one named. A resolution the server no longer lets change
// (Modifica "N") opens with "Grabar" disabled. A save announces the resolution's id (`grabado`).
class frmCat_SeriesFacturasResolucionesData : public ui::VentanaDatos {
    Q_OBJECT
public:
    struct Apertura {
        std::optional<qint64> id;
        QString serie;
        QString tipo = QStringLiteral("F");
    };
    static frmCat_SeriesFacturasResolucionesData* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmCat_SeriesFacturasResolucionesData(const Apertura& apertura);

public slots:
    void Grabar();

protected:
    void alAbrir() override;

private:
    void cargar();
    frmCat_SeriesFacturasResolucionesLogica::Valores valores() const;

    Apertura apertura_;
    QHash<QString, QWidget*> campos_;
    QLineEdit *inicial_, *final_, *alarma1_, *alarma2_, *establecimiento_, *pEmision_, *codigoDoc_, *cai_;
    ui::CajaFecha *fechaInicial_, *fechaFinal_;
    QRadioButton *activa_, *inactiva_;
    QPushButton* grabar_;
    ui::Auditoria* auditoria_;
};

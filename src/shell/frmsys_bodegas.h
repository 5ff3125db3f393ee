#pragma once
#include "ui/consulta.h"

class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

// Ticks the warehouses of a report. Every tick is saved on the server at once under the report id;
// whether all or only active warehouses are listed is remembered per login in Vexa.ini.
class frmSys_Bodegas : public ui::VentanaConsulta {
    Q_OBJECT
public:
    frmSys_Bodegas(ui::ProtocoloConsulta protocolo, const QString& idReporte);
    static frmSys_Bodegas* Mostrar(ui::ProtocoloConsulta protocolo, const QString& idReporte);

    // "Marcar Todas" (1), "Desmarcar Todas" (0), "Marcar Activas" ("A"), "Marcar Inactivas" ("I").
    void Marcar(const QString& como);
    void Llenar();

protected:
    void activar() override;

private:
    void alCambiarMarca(QTreeWidgetItem* item);
    void alElegirOpcion(bool activas);

    ui::ProtocoloConsulta p_;
    QRadioButton* opTodas_;
    QRadioButton* opActivas_;
    QTreeWidget* lvData_;
    bool llenando_ = false;
};

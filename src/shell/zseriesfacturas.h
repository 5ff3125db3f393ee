#pragma once
#include "ui/consulta.h"

class QTableWidget;
class QToolBar;

// Ticks the invoice series of a report; "Aceptar" hands them back in the Tag of the request's
// selection button (the report window's `cmdSeries`), "Salir" leaves that Tag as it was.
class zSeriesFacturas : public ui::VentanaConsulta {
    Q_OBJECT
public:
    explicit zSeriesFacturas(ui::ProtocoloConsulta protocolo);
    static zSeriesFacturas* Mostrar(ui::ProtocoloConsulta protocolo);

    void Accion(const QString& clave);   // "Ok", "Mt", "Dt", "S"
    QString Seleccion() const;

protected:
    void activar() override;

private:
    ui::ProtocoloConsulta p_;
    QTableWidget* vsData_;
    QToolBar* toolbar_;
    bool llena_ = false;
};

#pragma once
#include "db/recordset.h"
#include "shell/registro.h"
#include "ui/ventana.h"

class QLabel;
class QLineEdit;
class QTreeWidget;

// "Consulta de Factura": one invoice read-only (customer, seller, order, users, the order's approvals,
// lines and total), read again every time the user comes back to it; "Imprimir" reprints a certified
// FEL invoice. Opened with the values "Serie" and "Numero" (the number as text, separators allowed).
class frmCon_FacturasData : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCon_FacturasData(const shell::ArgumentosVentana& argumentos = {});

public slots:
    void Limpiar();
    void CargarFactura();
    void cImprimir_Click();

protected:
    void showEvent(QShowEvent* evento) override;
    void alReactivar() override;

private:
    void construir();
    int numero() const;

    QLineEdit* Serie_ = nullptr;
    QLineEdit* Numero_ = nullptr;
    QTreeWidget* lvData_ = nullptr;
    QLabel* Total_ = nullptr;
    bool mostrada_ = false;
};

// What the view shows, apart from it: a date and time, or "N/A" for a missing approval.
namespace frmCon_FacturasDataLogica {
QString FechaHora(const db::Field& f);
QString Aprobacion(const db::Field& f, bool fecha);
}  // namespace frmCon_FacturasDataLogica

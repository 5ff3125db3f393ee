#pragma once
#include "invoicing/frmmov_facturassinfirma_logica.h"
#include "ui/ventana.h"
#include "ui/ventanalista.h"

// "Facturas sin firma electronica - Doble click en factura para generar firma": the logged-in user's
// invoices left without their electronic signature. A double-click on one (or "Re Imprimir" on the
// current one) certifies or registers it with the scheme in force and, when that succeeds, prints it
// through the invoicing dispatcher; the list is read again after every retry. Opened from the
// invoicing window's "FEL" button, which stays disabled until it closes.
class frmMov_FacturasSinFirma : public ui::Ventana {
    Q_OBJECT
public:
    // It lists the session user's invoices: nothing to hand over.
    struct Apertura {};
    static frmMov_FacturasSinFirma* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmMov_FacturasSinFirma(const Apertura& apertura = {});

    // What a retry calls; the window starts with the program's own (tests put recorders here).
    static frmMov_FacturasSinFirmaLogica::Servicios& servicios();

public slots:
    void CargarFacturas();
    // The retry of the current row; nothing without one.
    void Reintentar();

private:
    void construir();
    void reintentarFila(int fila);

    ui::Lista<frmMov_FacturasSinFirmaLogica::Fila, ui::VistaTabla> vsData_;
};

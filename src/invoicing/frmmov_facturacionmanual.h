#pragma once
#include "shell/registro.h"
#include "ui/ventana.h"

#include <QPointer>

class QLabel;
class QLineEdit;

namespace ui {
class CajaFecha;
}

// "Facturacion Manual": the invoice of one order written on a pre-numbered paper form, recorded under
// the number and date typed. Opened by the invoicing run (SeriePed, NumeroPed) for an order whose series
// is numbered by hand; it prints nothing, always closes after "Facturar" and reloads its opener's queue.
class frmMov_FacturacionManual : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmMov_FacturacionManual(const shell::ArgumentosVentana& argumentos = {});

public slots:
    void Facturar();

private:
    void construir();

    QPointer<QWidget> origen_;
    QString serie_;
    int numero_ = 0;
    QLineEdit* Numero_ = nullptr;
    ui::CajaFecha* Fecha_ = nullptr;
};

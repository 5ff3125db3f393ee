#pragma once
#include "ui/ventana.h"

class QLabel;
class QLineEdit;

namespace ui {
class CajaFecha;
}

// "Facturacion Manual": the invoice of one order written on a pre-numbered paper form, recorded under
// the number and date typed. Opened by the invoicing run for an order whose series is numbered by hand;
// it prints nothing, and after "Facturar", made or refused, it tells its opener (atendido) and closes.
class frmMov_FacturacionManual : public ui::Ventana {
    Q_OBJECT
public:
    struct Apertura {
        QString serie;   // the order (SeriePed, NumeroPed)
        int numero = 0;
    };
    static frmMov_FacturacionManual* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmMov_FacturacionManual(const Apertura& apertura);

signals:
    // "Facturar" sent the order: the queue reads itself again (a refused order waits in it).
    void atendido();

public slots:
    void Facturar();

private:
    void construir();

    QString serie_;
    int numero_ = 0;
    QLineEdit* Numero_ = nullptr;
    ui::CajaFecha* Fecha_ = nullptr;
};

#pragma once
#include "invoicing/frmmov_cobrosbase.h"

class QLineEdit;

// "Cobro con Tarjeta de Credito": a credit or debit card payment in the sale currency, with its
// authorization and the balance split into amount without tax and tax. No card number is asked for,
// shown or kept. Closes itself once nothing is owed. Opened by the cash desk with its document.
class frmMov_CobrosTC : public frmMov_CobrosBase {
    Q_OBJECT
public:
    static frmMov_CobrosTC* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmMov_CobrosTC(const Apertura& apertura);

public slots:
    void CargarSaldos();
    void Aplicar();

protected:
    void Activar() override;

private:
    void construir();

    base::Decimal saldo_;
    QLineEdit* saldo_box_ = nullptr;
    QLineEdit* Valor_ = nullptr;
    QLineEdit* TCAutorizacion_ = nullptr;
    QLabel* lblBruto_ = nullptr;
    QLabel* lblNeto_ = nullptr;
    QLabel* lblImpuesto_ = nullptr;
};

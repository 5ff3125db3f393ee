#pragma once
#include "invoicing/frmmov_cobrosbase.h"

class QComboBox;
class QLineEdit;

// "Cheque": a cheque of a bank in any currency with a rate, never above the balance, with its
// authorization. Closes itself once nothing is owed. Opened by the cash desk with its document.
class frmMov_CobrosChe : public frmMov_CobrosBase {
    Q_OBJECT
public:
    static frmMov_CobrosChe* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmMov_CobrosChe(const Apertura& apertura);

public slots:
    void CargarSaldos();
    void Aplicar();

protected:
    void Cargar() override;
    void Activar() override;

private:
    void construir();
    bool cargar();
    void salirDeValor();

    QComboBox* cbBanco_ = nullptr;
    QLineEdit* Numero_Ch_ = nullptr;
    QLineEdit* Valor_ = nullptr;
    QLineEdit* Autorizacion_ = nullptr;
};

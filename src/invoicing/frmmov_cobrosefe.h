#pragma once
#include "invoicing/frmmov_cobrosbase.h"

class QLineEdit;

// "Efectivo": cash in any currency with a rate, with the change in both currencies. Closes itself once
// nothing is owed. Opened by the cash desk with its document.
class frmMov_CobrosEfe : public frmMov_CobrosBase {
    Q_OBJECT
public:
    static frmMov_CobrosEfe* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmMov_CobrosEfe(const Apertura& apertura);

public slots:
    void CargarSaldos();
    void CalcularCobro();
    void Aplicar();

protected:
    void Cargar() override;
    void Activar() override;

private:
    void construir();
    bool cargar();

    QLineEdit* CobroC_ = nullptr;
    QLabel* CobroV_ = nullptr;
    QLabel* CambioC_ = nullptr;
    QLabel* CambioV_ = nullptr;
};

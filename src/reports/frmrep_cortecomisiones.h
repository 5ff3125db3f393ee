#pragma once
#include "reports/ventanareporte.h"
#include "shell/registro.h"

class QLabel;
class QLineEdit;

// Makes a commission cut of a seller's paid invoices up to a date, in one currency, and previews it
// under the scheme the settings name (classic, or 2024 when `Comisiones2024` exists). Opened from the
// menu or from the list of cuts; it stays open for another cut.
class frmRep_CorteComisiones : public reports::VentanaReporte {
    Q_OBJECT
public:
    // From the list of cuts, which it re-enables when it closes; from the menu it takes its arguments.
    static frmRep_CorteComisiones* Abrir(QWidget* origen);
    explicit frmRep_CorteComisiones(const shell::ArgumentosVentana& argumentos = {});
    void Imprimir();

    // The confirmation's title and its centred lines.
    static QString TituloConfirmacion();
    static QString TextoConfirmacion();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLineEdit* Fecha_ = nullptr;
    QLineEdit* IdVendedor_ = nullptr;
    QLabel* Nombre_ = nullptr;
    bool abrirMenu_ = true;
};

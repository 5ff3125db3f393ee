#pragma once
#include "reports/ventanareporte.h"

class QComboBox;
class QLineEdit;

namespace ui {
class CajaFecha;
class Grilla;
}

// "Control de Cortes de Comisiones": the cuts made between two dates, of one type, for one seller or
// all; a selected cut is reprinted, deleted or its discounts shown, and "Nuevo" opens the cut window.
// Opened only from the commissions desk, which it re-enables when it closes.
class frmMov_CortesComixCon : public reports::VentanaReporte {
    Q_OBJECT
public:
    static frmMov_CortesComixCon* Abrir(QWidget* origen);
    frmMov_CortesComixCon();

    // Reloads the grid from the filter boxes as they stand.
    void GetVentasCortes();
    void AplicarFiltro();
    void Nuevo();
    void Eliminar();
    void Imprimir();
    void Descuentos();

    // The filter's refusal, in the order the boxes are checked; nothing when it may run.
    static std::optional<QString> RevisarFiltro(const std::optional<QDate>& inicial, const std::optional<QDate>& final_);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int corteSeleccionado() const;
    QComboBox* Tipo_ = nullptr;
    ui::CajaFecha* fInicial_ = nullptr;
    ui::CajaFecha* fFinal_ = nullptr;
    QLineEdit* IdVendedor_ = nullptr;
    QLineEdit* Vendedor_ = nullptr;
    ui::Grilla* vsData_ = nullptr;
};

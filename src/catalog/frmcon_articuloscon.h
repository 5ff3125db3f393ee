#pragma once
#include "catalog/frmcon_articuloscon_logica.h"
#include "catalog/frmcon_artinfo.h"
#include "shell/registro.h"
#include "ui/ventana.h"

#include <vector>

class QLabel;
class QLineEdit;

namespace ui {
class Grilla;
}

// "Consulta de Productos (Precios y Existencias)" (VO0 when ConVer is "2"): presentations with their
// sale price, and the stock per warehouse the user may sell from; the same follow-up windows as the
// price and stock query plus the cost and price history (F5, right "X12"). Writes nothing.
class frmCon_ArticulosCon : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCon_ArticulosCon(const shell::ArgumentosVentana& argumentos = {});

    void Buscar();
    void CargarExistencias();
    void VerReservas();
    void VerCostoVenta();
    void VerUsos();
    void VerFotos();
    void VerDocumentosArticulo();
    void VerTransito();
    void MostrarAyuda();
    void OcultarAyuda();
    frmCon_ArtInfo* ayuda() const { return ayuda_->panel(); }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void alAbrir() override;

private:
    // The presentation of the current row; nullptr without one.
    const frmCon_ArticulosConLogica::Presentacion* actual() const;

    QLineEdit* Consulta_;
    ui::Grilla* vsArticulos_;
    ui::Grilla* vsData_;
    QLabel* lTransito_;
    QLabel* lblTransito_;
    AyudaArticulos* ayuda_;
    std::vector<frmCon_ArticulosConLogica::Presentacion> presentaciones_;
};

#pragma once
#include "catalog/frmcon_articulospreciosexistencias_logica.h"
#include "catalog/frmcon_artinfo.h"
#include "shell/registro.h"
#include "ui/ventana.h"

#include <vector>

class QLabel;
class QLineEdit;

namespace ui {
class Grilla;
}

// "Consulta de Precios y Existencias" (VO0 unless ConVer is "2"): a presentation's prices per region,
// stock per warehouse and batch with their totals and its quantity in transit, read again on every
// row change; keys and double-clicks open the windows about the chosen presentation. Writes nothing.
class frmCon_ArticulosPreciosExistencias : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCon_ArticulosPreciosExistencias(const shell::ArgumentosVentana& argumentos = {});

    void Buscar(frmCon_ArticulosPreciosExistenciasLogica::Busqueda tecla);
    // Prices, stock and transit of the current presentation.
    void CargarDetalle();
    void VerReservas();
    void VerUsos();
    void VerFotos();
    void VerDocumentosArticulo();
    void VerTransito();
    // The documents of the batch of a stock row (1 = first data row); a total row opens nothing.
    void VerDocumentosLote(int fila);
    void MostrarAyuda();
    void OcultarAyuda();
    frmCon_ArtInfo* ayuda() const { return ayuda_->panel(); }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void alAbrir() override;

private:
    // The presentation of the current row; nullptr without one.
    const frmCon_ArticulosPreciosExistenciasLogica::Presentacion* actual() const;

    QLineEdit* Consulta_;
    ui::Grilla* vsArticulos_;
    ui::Grilla* vsPrecios_;
    ui::Grilla* vsData_;
    QLabel* lTransito_;
    AyudaArticulos* ayuda_;
    std::vector<frmCon_ArticulosPreciosExistenciasLogica::Presentacion> presentaciones_;
    // The stock rows as shown, totals included.
    std::vector<frmCon_ArticulosPreciosExistenciasLogica::FilaExistencia> existencias_;
};

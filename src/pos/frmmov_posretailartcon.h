#pragma once
#include "pos/frmmov_posretailartdata_logica.h"
#include "ui/ventana.h"

#include <QVariantMap>
#include <vector>

class QLabel;
class QLineEdit;
namespace ui {
class Grilla;
}

// "Consulta de Articulos": the retail counter's article search, opened by the counter (disabled while
// it is open) with its sale. A stock row's Enter opens the line entry, which writes the line into that
// sale and brings the focus back here for the next article.
class frmMov_POSRetailArtCon : public ui::Ventana {
    Q_OBJECT
public:
    struct Apertura {
        frmMov_POSRetailLogica::Venta venta;
    };
    static frmMov_POSRetailArtCon* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmMov_POSRetailArtCon(const Apertura& apertura);

    // 'Enter' ("08") or 'F5' ("09", only articles with stock).
    void BuscarArticulos(const QString& opcion);
    void CargarExistencias();
    void VerImagenes();
    void VerUsos();
    void RegistrarVentaPerdida();
    void VerReservas();
    void VerExistenciaTiendas();
    void AbrirLinea();

protected:
    void alReactivar() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // The current article row; nullptr when there is none.
    const frmMov_POSRetailArtDataLogica::ArticuloBuscado* articulo() const;
    void abrir(const QString& ventana, const QVariantMap& valores, const QString& tag, const QString& caption, bool deshabilitar);

    Apertura apertura_;
    // The rows the grids show, in their order: a grid's row n is the (n-1)th here.
    std::vector<frmMov_POSRetailArtDataLogica::ArticuloBuscado> articulos_;
    std::vector<frmMov_POSRetailArtDataLogica::Existencia> existencias_;
    QLineEdit* Consulta_ = nullptr;
    ui::Grilla* vsArticulos_ = nullptr;
    ui::Grilla* vsData_ = nullptr;
    QLabel* lDisponible_ = nullptr;
};

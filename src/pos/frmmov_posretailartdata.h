#pragma once
#include "pos/frmmov_posretailartdata_logica.h"
#include "ui/ventana.h"
#include "ui/ventanalista.h"

class QLineEdit;

// "Ingrese cantidad y precio": one line of the retail counter's sale. Opened by the article search with
// the chosen presentation and stock row and the sale it writes into. The candidates are read again at
// every activation; a saved line closes it and the search takes the focus.
class frmMov_POSRetailArtData : public ui::Ventana {
    Q_OBJECT
public:
    struct Apertura {
        frmMov_POSRetailLogica::Venta venta;
        frmMov_POSRetailArtDataLogica::Origen origen;
        QString descripcion, presentacion, lote, bodega;
        QString disponible;   // as the search shows it
    };
    static frmMov_POSRetailArtData* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmMov_POSRetailArtData(const Apertura& apertura);

    void CargarPrecios();
    // True when the line was stored (and the window closes).
    bool GrabarLinea();

protected:
    void alAbrir() override;
    void alReactivar() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void tomarPrecio();
    void cerrarLuego();

    Apertura apertura_;
    QString moneda_;
    ui::Lista<frmMov_POSRetailArtDataLogica::Candidato> lvPrecios_;
    QLineEdit* Cantidad_ = nullptr;
    QLineEdit* Precio_ = nullptr;
    bool mostrada_ = false;
    bool cerrando_ = false;
};

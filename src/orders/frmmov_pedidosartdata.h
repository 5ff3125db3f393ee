#pragma once
#include "orders/frmmov_pedidosartdata_logica.h"
#include "ui/ventana.h"
#include "ui/ventanalista.h"

#include <optional>

class QLabel;
class QLineEdit;

// "Ingrese cantidad a operar": one line of an order, opened by the article search with the chosen
// presentation and stock row and the order the line goes to. The price candidates are re-read at every
// activation; Enter in Precio sends the line, which the database prices and checks again. A saved
// line closes this dialog and tells its opener (`grabado`).
class frmMov_PedidosArtData : public ui::Ventana {
    Q_OBJECT
public:
    struct Apertura {
        frmMov_PedidosArtDataLogica::Pedido pedido{};
        QString idPresentacion{}, idArticulo{}, descripcion{}, presentacion{};   // the article
        QString idBodega{}, bodega{}, idLote{}, lote{}, disponible{};            // the stock row, as its list shows it
        QString tipo{};                                                          // the order's kind (a back order's line has no stock row)
        QString duaVal{}, idDua{}, lineaDua{};                                   // customs-document mode
    };
    static frmMov_PedidosArtData* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmMov_PedidosArtData(const Apertura& apertura);

    void CargarPrecios();
    void TomarCandidato();
    void AplicarDescuento();
    // True when the line was stored (and the dialog closes).
    bool GrabarLinea();

signals:
    // The database stored the line (the presentation's id).
    void grabado(const QString& clave);

protected:
    void alAbrir() override;
    void alReactivar() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void volverABusqueda();

    frmMov_PedidosArtDataLogica::Pedido pedido_;
    frmMov_PedidosArtDataLogica::Origen origen_;
    std::optional<base::Decimal> maxD_;
    ui::Lista<frmMov_PedidosArtDataLogica::Candidato> lvPrecios_;
    QLineEdit* Cantidad_ = nullptr;
    QLineEdit* Descuento_ = nullptr;
    QLabel* lblDescuento_ = nullptr;
    QLineEdit* Precio_ = nullptr;
    bool cerrando_ = false;
};

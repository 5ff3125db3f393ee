#pragma once
#include "orders/frmmov_pedidosartdata_logica.h"
#include "shell/registro.h"
#include "ui/ventana.h"

#include <QList>
#include <QPointer>
#include <optional>

class QLabel;
class QLineEdit;
class QTreeWidget;
class frmMov_PedidosData;

// "Ingrese cantidad a operar": one line of the order open in the order form. Opened by the article
// search with the values of the chosen presentation and stock row ("IdPresentacion", "IdArticulo",
// "Descripcion", "Presentacion", "IdBodega", "BODEGA", "IdLote", "Lote", "Disponible", "Param1", and in
// customs-document mode "DuaVal", "IdDua", "LineaDua") and "Pedido", the order form. The price
// candidates are re-read at every activation; Enter in Precio sends the line, which the database
// prices and checks again. A saved line closes this dialog and the search.
class frmMov_PedidosArtData : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmMov_PedidosArtData(const shell::ArgumentosVentana& argumentos = {});

    void CargarPrecios();
    void TomarCandidato();
    void AplicarDescuento();
    // True when the line was stored (and the dialog closes).
    bool GrabarLinea();

protected:
    void showEvent(QShowEvent* event) override;
    void alReactivar() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    frmMov_PedidosArtDataLogica::Pedido pedido() const;
    void volverABusqueda();

    QPointer<QWidget> busqueda_;
    QPointer<frmMov_PedidosData> pedido_;
    frmMov_PedidosArtDataLogica::Origen origen_;
    QList<frmMov_PedidosArtDataLogica::Candidato> candidatos_;
    std::optional<base::Decimal> maxD_;
    QTreeWidget* lvPrecios_ = nullptr;
    QLineEdit* Cantidad_ = nullptr;
    QLineEdit* Descuento_ = nullptr;
    QLabel* lblDescuento_ = nullptr;
    QLineEdit* Precio_ = nullptr;
    bool mostrada_ = false;
    bool cerrando_ = false;
};

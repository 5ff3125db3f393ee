#pragma once
#include "orders/frmmov_pedidosartcon2_logica.h"
#include "orders/frmmov_pedidosartdata.h"
#include "ui/ventana.h"
#include "ui/ventanalista.h"

class QLabel;
class QLineEdit;

// "Agregar articulo al pedido": the article search of an order line, opened by the order form's Insert
// over the disabled form. Enter on a stock row (or on an article of a back order) opens the line
// dialog; a line saved there closes this search too.
class frmMov_PedidosArtCon2 : public ui::Ventana {
    Q_OBJECT
public:
    struct Apertura {
        QString tipo{};                                // the order's kind, "B" for a back order
        frmMov_PedidosArtDataLogica::Pedido pedido{};  // the order the line goes to
    };
    static frmMov_PedidosArtCon2* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmMov_PedidosArtCon2(const Apertura& apertura);

    void BuscarArticulos(QChar modo);
    void CargarExistencias();
    void RegistrarVentaPerdida();
    void AbrirLineaSinLote();
    void VerUsosArticulo();
    void VerReservas();
    void AbrirLinea();

protected:
    void alAbrir() override;
    void alReactivar() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void activar();
    bool sinLote() const;
    // The line dialog for the chosen article and the stock row `a` states; a line saved there closes
    // this search too.
    void abrirDialogo(frmMov_PedidosArtData::Apertura a);

    Apertura apertura_;
    QLineEdit* Consulta_ = nullptr;
    ui::Lista<frmMov_PedidosArtCon2Logica::Articulo, ui::VistaTabla> vsArticulos_;
    ui::Lista<frmMov_PedidosArtCon2Logica::Existencia, ui::VistaTabla> vsData_;
    QLabel* Label1_ = nullptr;
    QLabel* Label4_ = nullptr;
    QLabel* lDisponible_ = nullptr;
};

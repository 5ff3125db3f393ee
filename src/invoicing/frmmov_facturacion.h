#pragma once
#include "invoicing/corrida.h"
#include "invoicing/frmmov_facturacion_logica.h"
#include "shell/registro.h"
#include "ui/ventana.h"
#include "ui/ventanalista.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTimer;

namespace ui {
class ColumnaMarca;
}

// "Facturacion de Pedidos": the queue of authorized orders with the selected order's lines and
// instructions, refreshed every 30 seconds until an order is ticked; the invoicing run of the ticked
// orders, release, batch change (F10), the batch's documents, reprint and the companion documents.
// The cash desk and manual numbering tell it when they are done with the order they were handed, and
// it reads its queue again. Opened from the menu (VM3).
class frmMov_Facturacion : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmMov_Facturacion(const shell::ArgumentosVentana& argumentos = {});

    // The GFACE layouts register a document with the certifier only while this is true; a reprint
    // clears it for the length of its print.
    bool EnEmision = false;

    // Reloads the queue as the timer does, leaving the timer as it is (after the cash desk or manual
    // numbering made an invoice).
    void GetPedidosFromCobro();
    // Prints an invoice through the print dispatch (the unsigned-invoice list calls it).
    void reImprimirFactura(const QString& serie, int numero);

    // Where the run prints, certifies and asks for the permission; tests set recorders here.
    void setServiciosCorrida(const CorridaFacturacion::Servicios& servicios) { servicios_ = servicios; }
    bool corriendo() const { return corriendo_; }

public slots:
    void CargarPedidos();
    void CargarProductos();
    void Facturar();
    void Liberar();
    void Actualizar();
    void MarcarTodos();
    void Reimprimir();
    void CambiarLote();
    void DocumentosLote();

protected:
    void alAbrir() override;
    void alReactivar() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void construir();
    void cargar();
    const frmMov_FacturacionLogica::PedidoCola* seleccionado() const;
    std::vector<CorridaFacturacion::Pedido> marcados() const;
    void entregar(const CorridaFacturacion::Resultado& r);
    void alMarcar(int fila, bool marcada);

    QTableWidget* lvData_ = nullptr;
    ui::ColumnaMarca* marca_ = nullptr;
    // Made where the form is laid out, so the focus chain runs as the form reads.
    std::unique_ptr<ui::Lista<frmMov_FacturacionLogica::LineaPedido>> lvProductos_;
    QLabel* lNotas_ = nullptr;
    // The developer buttons, and the hints installation 23 hides.
    QList<QWidget*> desarrollo_;
    QLabel* lblCertis_ = nullptr;
    QLabel* lblLotes_ = nullptr;
    QComboBox* cbMoneda_ = nullptr;
    QCheckBox* chkCerts_ = nullptr;
    QCheckBox* chkOC_ = nullptr;
    QLineEdit* Serie_ = nullptr;
    QLineEdit* Numero_ = nullptr;
    QTimer* tTiempo_ = nullptr;
    std::vector<frmMov_FacturacionLogica::PedidoCola> cola_;
    CorridaFacturacion::Servicios servicios_;
    bool corriendo_ = false;
};

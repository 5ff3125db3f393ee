#pragma once
#include "base/decimal.h"
#include "orders/frmmov_pedidosartdata_logica.h"
#include "orders/frmmov_pedidosdata_logica.h"
#include "ui/ventana.h"
#include "ui/ventanalista.h"

#include <QDate>
#include <QPointer>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace ui {
class CajaFecha;
}

// "Pedidos": the order form, its header and the frame of its tabs (the lines tab is filled by the
// lines' own code). Opened by the series choice for a new order (its number already taken) or by the
// order list for one of the user's orders; the opener (the list) stays disabled until it closes. What
// the header does lies in frmMov_PedidosDataLogica: the window reads its boxes into a Formulario, runs
// the action and shows what it answers. The database checks the save again.
class frmMov_PedidosData : public ui::Ventana {
    Q_OBJECT
public:
    struct Apertura {
        QString serie{};
        int numero = 0;
        bool nuevo = false;   // a new order: the form starts empty and the first save creates it
        QString tipo{};       // the order's kind: "" or "B" (back order)
    };
    static frmMov_PedidosData* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmMov_PedidosData(const Apertura& apertura);
    ~frmMov_PedidosData() override;

    // The header save (frmMov_PedidosDataLogica::GrabaEnc). True when the database took it; every
    // refusal has been shown and the form keeps what it held.
    bool GrabaEnc();

    void NuevoPedido();
    // False when the database refused to open the order: its text has been shown and the form closes.
    bool CargarEncabezado();
    void HabilitarEncabezado(bool habilitar);
    void LlenarTiposPrecio();
    void CargarMonedasSerie();
    void CargarTiposEntrega();
    void MostrarTipoEntrega();
    void GetDirEntrega();
    bool EsClienteIntercompania();
    // The customer and seller checks run when their boxes are left and by the save.
    bool ValidarCliente();
    bool ValidarVendedor();
    // Fills `combo` with every currency ('07'), the first chosen.
    void GetMonedasPC(QComboBox* combo);
    // The lines and totals of the lines tab, from the server.
    void CargarLineas();
    // Double click on a line (installation 23): the line opens in the article form.
    void ModificarLinea();

    bool nuevo() const { return nuevo_; }
    QString serie() const;
    int numero() const;
    QString idCliente() const;
    base::Decimal impuesto() const;
    QString codigoMoneda() const;
    QString letraTipoPrecio() const;
    QString codigoPago() const;
    QString param1() const;
    // The order as the line forms take it.
    frmMov_PedidosArtDataLogica::Pedido pedido() const;

protected:
    void alAbrir() override;
    void alReactivar() override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    static QList<ui::ColumnaFila<frmMov_PedidosArtDataLogica::LineaPedido>> columnasLineas();
    void construir();
    QWidget* construirCliente();
    QWidget* construirEntrega();
    QWidget* construirAdicionales();
    QWidget* construirProductos();
    // The keys of the lines tab; true when the key was theirs.
    bool teclaLineas(QObject* objeto, int tecla);
    void agregarLinea();
    void borrarLinea();
    void cargar();
    void activar();
    frmMov_PedidosDataLogica::Formulario formulario() const;
    frmMov_PedidosDataLogica::Entorno entorno() const;
    // Shows what a customer check answered; true when the customer is valid.
    bool mostrar(const frmMov_PedidosDataLogica::ValidacionCliente& v);
    void mostrar(const frmMov_PedidosDataLogica::RevisionVendedor& v);
    // The control a refusal points the user to.
    QWidget* campo(frmMov_PedidosDataLogica::Foco foco) const;
    void limpiarCliente();
    void mostrarTiposPrecio(const QStringList& tipos);
    void mostrarIntercompania(bool mostrar);
    void irATab(int tab, QWidget* foco = nullptr);
    void alCambiarTab(int tab);
    void alSalir(QObject* caja);
    void buscarCliente();
    void buscarVendedor();
    void nuevoCliente();
    void verInfo();
    void alMarcarDetalla(bool marcado);
    void vigilarCambios();
    bool noProgramada() const;

    // Header strip and hidden labels.
    QLineEdit* Serie_ = nullptr;
    QLineEdit* Numero_ = nullptr;
    QLineEdit* Fecha_ = nullptr;
    QLineEdit* Hora_ = nullptr;
    QLabel* Param1_ = nullptr;
    QLabel* MaxLineas_ = nullptr;
    QTabWidget* TabPed_ = nullptr;
    // Tab 0.
    QLineEdit* IdCliente_ = nullptr;
    QPushButton* cNuevoCliente_ = nullptr;
    QPushButton* cInfo_ = nullptr;
    QLineEdit* Nit_ = nullptr;
    QLineEdit* Nombre_ = nullptr;
    QLineEdit* Direccion_ = nullptr;
    QLineEdit* clEstado_ = nullptr;
    QLineEdit* clLimite_ = nullptr;
    QLineEdit* clDisponible_ = nullptr;
    QLineEdit* Dias_ = nullptr;
    QLineEdit* IdVendedor_ = nullptr;
    QLineEdit* NombreVendedor_ = nullptr;
    QComboBox* cbMoneda_ = nullptr;
    QComboBox* cbPago_ = nullptr;
    QComboBox* cbTipoPrecio_ = nullptr;
    QLineEdit* PImpuesto_ = nullptr;
    QLabel* lPImpuesto_ = nullptr;
    QLineEdit* TasaRef_ = nullptr;
    QLabel* lTasaRef_ = nullptr;
    QLineEdit* Banco_ = nullptr;
    QLineEdit* Boleta_ = nullptr;
    QCheckBox* chkDetalla_ = nullptr;
    QCheckBox* tPrensa_ = nullptr;
    QLabel* lBodegaIC_ = nullptr;
    QComboBox* IdBodegaIC_ = nullptr;
    // Tab 1.
    QPushButton* cxImportar_ = nullptr;
    QPushButton* cxCargarPlantilla_ = nullptr;
    ui::Lista<frmMov_PedidosArtDataLogica::LineaPedido> lvData_;
    QLineEdit* Lineas_ = nullptr;
    QLineEdit* SubTotal_ = nullptr;
    QLineEdit* Impuestos_ = nullptr;
    QLineEdit* Total_ = nullptr;
    QList<QLabel*> KeyMenu_;
    // Tab 2.
    QComboBox* IdEntrega_ = nullptr;
    QLabel* lTransporte_ = nullptr;
    QComboBox* IdTransporte_ = nullptr;
    QLineEdit* idTran_ = nullptr;
    QLabel* lDireccionEntrega_ = nullptr;
    QComboBox* IdDireccion_ = nullptr;
    QLineEdit* Entrega_ = nullptr;
    QPushButton* cEntregaNew_ = nullptr;
    QPushButton* cEntregaEdit_ = nullptr;
    QDateEdit* Fecha_Entrega_ = nullptr;
    QLineEdit* Instrucciones_ = nullptr;
    // Tab 3.
    QLineEdit* OCCliente_ = nullptr;
    QLineEdit* TextoA01_ = nullptr;
    QLineEdit* TextoA02_ = nullptr;
    QComboBox* Intcoterm_ = nullptr;
    QLabel* lVencimiento_ = nullptr;
    ui::CajaFecha* fVencimiento_ = nullptr;

    QPointer<QWidget> info_;
    bool nuevo_ = false;
    bool pendienteNuevo_ = false;     // the form's Tag "N": the first activation clears it for a new order
    bool cerrando_ = false;
    bool saltarActivacion_ = false;   // returning from the seller look-up keeps what was typed
    bool cambiado_ = false;           // the user changed the header since it was read or saved
    int tabAnterior_ = 0;
    QDate fechaPedido_;
    QString clienteValidado_;         // the customer the last validation found
    base::Decimal tasaG_ = 1;
    QString bodegaICCodigo_, bodegaICTexto_;
};

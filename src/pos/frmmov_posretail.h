#pragma once
#include "pos/frmmov_posretail_cierre.h"
#include "pos/frmmov_posretail_logica.h"
#include "shell/registro.h"
#include "ui/ventana.h"
#include "ui/ventanalista.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

// "Punto de Venta (RETAIL P.O.S.)": the retail counter of a workstation the database knows as a
// terminal. The sale (series, number, lock code) comes from the terminal read; every line change goes
// to the database under the lock code and the list is read back. The article search and line entry
// and the cash desk are handed the sale (venta()) when they open; the desk's invoice clears the
// counter (Limpiar) and its close brings the focus back to the list.
class frmMov_POSRetail : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmMov_POSRetail(const shell::ArgumentosVentana& argumentos = {});

public slots:
    // Prepares the counter for a new sale; the sale is registered at the next activation.
    void Limpiar();

public:
    void CargarLineas();
    void CalcularPercepcion();
    void LeerBarra();
    void AgregarProducto();
    void CambiarCantidad();
    void BorrarLinea();
    void CambiarFormaPago();
    // Seller check of a reopened order: true when IdVendedor names a seller.
    bool RevisarVendedor();
    // The customer block checked and saved: true when it passed and the server took it.
    bool GrabarCliente();
    // The sale closed on the server under the close button's code: true when closed.
    bool CerrarPedido();
    // Takes over a held order of the counter's series under a new lock code from the server; a
    // refusal leaves the counter on its sale and its code.
    void AbrirPedido(int numero);
    // "Facturar": the sale to the cash desk. "Guardar para Recogen": the sale kept for pick-up.
    void cImprimir_Click();
    void cGrabar_Click();

    QString serie() const;
    int numero() const;
    QString lockCode() const;
    // The payment type's Tag: "6" card, "1" cash.
    QString tipoPago() const;
    frmMov_POSRetailLogica::Venta venta() const;
    int idCaja() const { return idCaja_; }
    int limiteLineas() const { return limiteLineas_; }

protected:
    void alAbrir() override;
    void closeEvent(QCloseEvent* event) override;
    void alReactivar() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void construir();
    void aplicarVisibilidad();
    void abrirCaja();
    void activar();
    void ponerPago(const frmMov_POSRetailLogica::Pago& pago);
    void cerrarLuego();
    void ElegirCliente();
    void BuscarActividad();
    void BuscarMunicipio();
    void ClienteNuevo(bool marcado);
    bool limiteAlcanzado();
    void abrirPedidos();
    frmMov_POSRetailCierre::Cliente cliente() const;
    void mostrarTomado(int numero, const frmMov_POSRetailCierre::Tomado& t);
    // The certifier's word on the receptor's document; false stops the close (the user was told why).
    bool revisarReceptor();

    frmMov_POSRetailCierre::Ajustes ajustes_;
    // "F" or "G": the button that closes the sale.
    QString boton_;
    bool primeraActivacion_ = true;
    bool cerrar_ = false;
    bool cerrado_ = false;
    int limiteLineas_ = 0;
    int idCaja_ = 0;
    qint64 clienteAnterior_ = 0;

    QLineEdit* Serie_ = nullptr;
    QLineEdit* Numero_ = nullptr;
    QLineEdit* Fecha_ = nullptr;
    QLineEdit* Hora_ = nullptr;
    QLineEdit* IdVendedor_ = nullptr;
    QLineEdit* Vendedor_ = nullptr;
    QLabel* lockCode_ = nullptr;
    QLabel* Lineas_ = nullptr;
    QLabel* Items_ = nullptr;
    QLabel* Total_ = nullptr;
    QLabel* fPago_ = nullptr;
    QLabel* SubTotal_ = nullptr;
    QLabel* IVA_ = nullptr;
    QLabel* Percepcion_ = nullptr;
    QList<QWidget*> soloCcf_;
    QTabWidget* TabMain_ = nullptr;
    QLineEdit* Barra_ = nullptr;
    QLineEdit* bCantidad_ = nullptr;
    // Made where the form is laid out, so the focus chain runs as the form reads.
    std::unique_ptr<ui::Lista<frmMov_POSRetailLogica::Linea>> lvData_;
    QLineEdit* tCliente_ = nullptr;
    QCheckBox* chkNuevo_ = nullptr;
    QLineEdit* tNombre_ = nullptr;
    QLineEdit* tDireccion_ = nullptr;
    QLabel* lblNit_ = nullptr;
    QLineEdit* tNit_ = nullptr;
    QLineEdit* tRazon_ = nullptr;
    QLineEdit* tTelefono_ = nullptr;
    QLineEdit* tEmail_ = nullptr;
    QLabel* lblDocumento_ = nullptr;
    QComboBox* FEIdTipoDocumento_ = nullptr;
    QLabel* lblNumeroDocumento_ = nullptr;
    QLineEdit* FENumeroDocumento_ = nullptr;
    QLineEdit* PostalCode_ = nullptr;
    QLineEdit* Municipio_ = nullptr;
    QLineEdit* IdActividad_ = nullptr;
    QCheckBox* chkPerceptor_ = nullptr;
    QRadioButton* opFCF_ = nullptr;
    QRadioButton* opCCF_ = nullptr;
    QPushButton* cGrabar_ = nullptr;
    QPushButton* cImprimir_ = nullptr;
};

#pragma once
#include "base/decimal.h"
#include "invoicing/frmmov_cobrosdata_logica.h"
#include "shell/registro.h"
#include "ui/ventana.h"

#include <QPointer>
#include <functional>

class QLabel;
class QPushButton;
class QStatusBar;
class QToolBar;

// "Detalle de Cobro", the cash desk: what a document owes, the payment forms (F10 cash, F11 cheque,
// F12 card), F9 to delete the payments taken, and FACTURAR once nothing is owed, which makes the invoice,
// prints it and closes. Opened by the retail counter (AbrirDesdeMostrador) and, in installation 23, by
// the invoicing run with the values Serie, Numero, fParam ("POS" or "") and FDocumento ("F" or "C"), and
// the cash box as its Tag.
//
// From the counter it reads the Tag of the counter's label `fPago` (its payment type), and on closing
// calls the counter's slot `Limpiar` when the invoice was made and focuses its list `lvData`.
class frmMov_CobrosData : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmMov_CobrosData(const shell::ArgumentosVentana& argumentos = {});

    // The counter's "Facturar": the desk for the counter order S-N at the terminal's cash box;
    // `creditoFiscal` asks for a fiscal credit receipt, honoured when Parametros "CCF" is "S".
    static frmMov_CobrosData* AbrirDesdeMostrador(QWidget* mostrador, const QString& serie, int numero, const QString& idCaja,
                                                  bool creditoFiscal = false);

    // False at load, true once the invoice exists.
    bool Facturado = false;

    // Prints the invoice the desk made, through the print seam below.
    void ImprimirFactura(const QString& serie, int numero);
    // What prints it, with the desk's amounts as they were shown. Empty: the desk's print dispatch
    // (ImpresionCaja). Tests put a recorder here.
    using Impresion = std::function<void(const QString& serie, int numero, const base::Decimal& valor, const base::Decimal& cobrado,
                                         const base::Decimal& cambio)>;
    static Impresion& impresion();

public slots:
    void CargarCobro();
    void LimpiarCobros();
    void CobrarEfectivo();
    void CobrarCheque();
    void CobrarTarjeta();
    void Facturar();

protected:
    void alReactivar() override;
    void showEvent(QShowEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void construir();
    void abrirPago(const char* ventana);
    frmMov_CobrosDataLogica::Origen origen() const;
    int tipoPagoMostrador() const;

    QPointer<QWidget> opener_;
    bool cargada_ = false;
    frmMov_CobrosDataLogica::Montos montos_;
    QLabel* Serie_ = nullptr;
    QLabel* Numero_ = nullptr;
    QLabel* fPago_ = nullptr;
    QLabel* Valor_ = nullptr;
    QLabel* Cobrado_ = nullptr;
    QLabel* Saldo_ = nullptr;
    QLabel* Cambio_ = nullptr;
    QLabel* fParam_ = nullptr;
    QLabel* FDocumento_ = nullptr;
    QToolBar* Toolbar1_ = nullptr;
    QPushButton* cFacturar_ = nullptr;
    QStatusBar* estado_ = nullptr;
};

#pragma once
#include "base/decimal.h"
#include "invoicing/frmmov_cobrosdata_logica.h"
#include "ui/ventana.h"

#include <functional>

class QLabel;
class QPushButton;
class QStatusBar;
class QToolBar;

// "Detalle de Cobro", the cash desk: what a document owes, the payment forms (F10 cash, F11 cheque,
// F12 card), F9 to delete the payments taken, and FACTURAR once nothing is owed, which makes the invoice,
// prints it, tells its opener (facturado) and closes. Opened by the retail counter and, in installation
// 23, by the invoicing run.
class frmMov_CobrosData : public ui::Ventana {
    Q_OBJECT
public:
    struct Apertura {
        QString serie;
        int numero = 0;
        QString idCaja;                         // the cash box, the window's Tag
        QString fParam;                         // "POS" from the counter, "" from the invoicing run
        QString documento = QStringLiteral("F");  // FDocumento: "F" invoice, "C" fiscal credit receipt
        // The counter asks a fiscal credit receipt: "C" where Parametros CCF is "S", else "F".
        bool creditoFiscal = false;
        int tipoPago = 0;                       // the counter's payment type ("6" card); 0 from the run
    };
    static frmMov_CobrosData* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmMov_CobrosData(const Apertura& apertura);

    // False at load, true once the invoice exists.
    bool Facturado = false;

    // Prints the invoice the desk made, through the print seam below.
    void ImprimirFactura(const QString& serie, int numero);
    // What prints it, with the desk's amounts as they were shown. Empty: the desk's print dispatch
    // (ImpresionCaja). Tests put a recorder here.
    using Impresion = std::function<void(const QString& serie, int numero, const base::Decimal& valor, const base::Decimal& cobrado,
                                         const base::Decimal& cambio)>;
    static Impresion& impresion();

signals:
    // The invoice was made and printed; the desk closes next.
    void facturado(const QString& serie, int numero);

public slots:
    void CargarCobro();
    void LimpiarCobros();
    void CobrarEfectivo();
    void CobrarCheque();
    void CobrarTarjeta();
    void Facturar();

protected:
    void alAbrir() override { CargarCobro(); }
    void alReactivar() override { CargarCobro(); }
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void construir();
    frmMov_CobrosDataLogica::Origen origen() const;

    Apertura apertura_;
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

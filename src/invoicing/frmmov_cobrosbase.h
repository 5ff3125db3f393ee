#pragma once
#include "base/decimal.h"
#include "db/recordset.h"
#include "invoicing/frmmov_cobros_logica.h"
#include "ui/ventana.h"
#include "ui/ventanalista.h"

#include <QHash>
#include <QStringList>
#include <memory>
#include <optional>

class QComboBox;
class QGridLayout;
class QLabel;
class QLayout;
class QLineEdit;

// What the cash desk's payment forms share: the desk's document, the list of payments taken, a reload
// on every activation, Enter and Esc taken by the form (Enter next field, Esc previous), and for cash and
// cheque the currency list with its rate and the two balances. Each form opens from the desk with the
// desk's document: `Abrir(desk, apertura)`.
class frmMov_CobrosBase : public ui::Ventana {
    Q_OBJECT
public:
    // The desk's document: series, number and who opened the desk ("POS" or "").
    using Apertura = CobrosLogica::Documento;
    frmMov_CobrosBase(const Apertura& apertura, CobrosLogica::Forma forma);
    ~frmMov_CobrosBase() override;

    const base::Decimal& TasaCambio() const { return tasa_; }

protected:
    // The form's load, at its first showing, before the first activation.
    virtual void Cargar() {}
    // Every activation: the first showing and each return to the form.
    virtual void Activar() = 0;
    void alAbrir() override;
    void alReactivar() override { Activar(); }

    // The list of payments: its columns (amounts right-aligned, their headers too).
    QWidget* nuevaLista(QList<ui::ColumnaFila<CobrosLogica::Pago>> columnas);
    // Reads the payments taken in this form again.
    void cargarLista();
    // Closes once the current event is done (a form may find nothing owed while it opens).
    void cerrarLuego();
    // Shows a refusal of "Aplicar" and puts the focus where it says (one of the form's campos_).
    void rechazar(const CobrosLogica::Rechazo& r);
    // Sends a payment; a refusal has been shown when it answers false.
    bool grabar(const db::Statement& st);
    // The cash box this form sends with a payment.
    std::optional<int> caja() const;
    // Enter and Esc for every control built; call once the form is built.
    void teclas();

    // Cash and cheque: the currency list, filled with the first currency chosen.
    void construirMonedas();
    void cargarMonedas();
    // xopGetTasas '01' for the chosen currency; a refusal is shown and closes the form (false).
    bool CargarTasa();
    // The balance in the sale currency and, converted, in the payment currency; false when unread.
    bool leerSaldos();
    QString moneda() const;
    // Cash and cheque: the form's grid with its first five rows, the currency to choose, the headings
    // "Moneda Venta" and "Moneda Cobro", both currencies and both balances ("Saldo:").
    QGridLayout* rejillaMonedas();
    // The form's body: a notice when there is one, `campos`, `aplicar` at the right under them, then the
    // list of payments.
    void armarCuerpo(QLayout* campos, QWidget* aplicar, QWidget* aviso = nullptr);

    CobrosLogica::Documento doc_;
    CobrosLogica::Forma forma_;
    std::unique_ptr<ui::Lista<CobrosLogica::Pago>> lvData_;
    // The controls a refusal may send the focus to, by their names.
    QHash<QString, QWidget*> campos_;
    QComboBox* IdMoneda_ = nullptr;
    QLabel* MonV_ = nullptr;
    QLabel* MonC_ = nullptr;
    QLabel* SaldoV_ = nullptr;
    QLabel* SaldoC_ = nullptr;
    base::Decimal tasa_ = 1;
    base::Decimal saldoV_, saldoC_;
    bool cerrando_ = false;

};

namespace cobros {
QString monto(const base::Decimal& d);
// An amount column of a payment list.
ui::ColumnaFila<CobrosLogica::Pago> columnaMonto(const QString& titulo, base::Decimal CobrosLogica::Pago::*campo);
// A label that shows an amount: framed, right-aligned.
QLabel* etiquetaMonto(QWidget* padre, const char* nombre);
// An amount box: digits and one ".", its text selected on focus, right-aligned.
QLineEdit* cajaMonto(QWidget* padre, const char* nombre);
}  // namespace cobros

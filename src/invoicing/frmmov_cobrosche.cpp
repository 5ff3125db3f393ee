/*
 * Takes a cheque in a chosen currency and records it against the document. Cargar fills the
 * currency and bank lists once; each activation then reads the rate, the balance and the payments
 * taken, and offers the balance as the amount. The amount typed is in the payment currency:
 * Aplicar checks it against the balance in that currency and converts it just before sending.
 * After a payment the same load runs again, and the form closes itself when the balance is no
 * longer above zero.
 */
#include "invoicing/frmmov_cobrosche.h"

#include "base/texto.h"
#include "invoicing/calculocobro.h"
#include "print/format.h"
#include "shell/combosdb.h"
#include "ui/controles.h"
#include "ui/teclas.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using base::Decimal;
using namespace CobrosLogica;

frmMov_CobrosChe* frmMov_CobrosChe::Abrir(QWidget* origen, const Apertura& apertura)
{
    auto* w = new frmMov_CobrosChe(apertura);
    ui::abrirHija(origen, w);
    return w;
}

frmMov_CobrosChe::frmMov_CobrosChe(const Apertura& a) : frmMov_CobrosBase(a, Forma::Cheque)
{
    setObjectName(QStringLiteral("frmMov_CobrosChe"));
    setWindowTitle(kTituloCheque);
    construir();
}

// The order matters: the currency controls come before the grid that places them, the list before
// armarCuerpo, and teclas after the fields it has to serve.
void frmMov_CobrosChe::construir()
{
    construirMonedas();
    cbBanco_ = ui::control<QComboBox>(this, "cbBanco");
    Numero_Ch_ = ui::control<QLineEdit>(this, "Numero_Ch");
    Numero_Ch_->setMaxLength(20);
    ui::SeleccionarAlEntrar(Numero_Ch_);
    Valor_ = cobros::cajaMonto(this, "Valor");
    Autorizacion_ = ui::control<QLineEdit>(this, "Autorizacion");
    Autorizacion_->setMaxLength(18);
    ui::FiltrarSoloDigitos(Autorizacion_);
    auto* cAplicar = ui::control<QPushButton>(this, "cAplicar", QStringLiteral("Aplicar"));
    cAplicar->setAutoDefault(false);
    const Qt::Alignment derecha = Qt::AlignRight;
    const ui::ColumnaFila<Pago> tasa{.titulo = QStringLiteral("Tasa"),
                                     .texto = [](const Pago& p) { return calculocobro::tasaMostrada(p.tasa); },
                                     .alineacion = derecha,
                                     .alineacionTitulo = derecha};
    nuevaLista({{QStringLiteral("IDTabla"), [](const Pago& p) { return p.idTabla; }},
                {QStringLiteral("Banco"), [](const Pago& p) { return p.banco; }},
                {QStringLiteral("Numero"), [](const Pago& p) { return p.numeroCh; }},
                {QStringLiteral("Moneda"), [](const Pago& p) { return p.moneda; }},
                tasa,
                cobros::columnaMonto(QStringLiteral("Cobro"), &Pago::pago),
                cobros::columnaMonto(QStringLiteral("Valor"), &Pago::total)});
    // These keys have to match the control names that RevisarCheque returns, or a refusal could
    // not find where to put the focus.
    campos_.insert(QStringLiteral("Numero_Ch"), Numero_Ch_);
    campos_.insert(QStringLiteral("Valor"), Valor_);
    campos_.insert(QStringLiteral("Autorizacion"), Autorizacion_);

    QGridLayout* g = rejillaMonedas();
    g->addWidget(new QLabel(QStringLiteral("Banco:"), this), 5, 0);
    g->addWidget(cbBanco_, 5, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Numero Cheque:"), this), 6, 0);
    g->addWidget(Numero_Ch_, 6, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Valor:"), this), 7, 0);
    g->addWidget(Valor_, 7, 2);
    g->addWidget(new QLabel(QStringLiteral("Autorización:"), this), 8, 0);
    g->addWidget(Autorizacion_, 8, 1, 1, 2);
    g->setColumnStretch(0, 1);
    armarCuerpo(g, cAplicar);
    resize(560, 480);

    teclas();
    connect(Valor_, &QLineEdit::editingFinished, this, &frmMov_CobrosChe::salirDeValor);
    connect(cAplicar, &QPushButton::clicked, this, &frmMov_CobrosChe::Aplicar);
    // Another currency converts the balance again, so the amount and its check follow the currency.
    connect(IdMoneda_, &QComboBox::activated, this, [this] {
        // The base connected its own handler earlier, in construirMonedas, and Qt runs slots in
        // connection order, so the new rate is already stored here. If that rate was refused the
        // form is closing and the balance is not read.
        if (!cerrando_) CargarSaldos();
    });
}

void frmMov_CobrosChe::Cargar()
{
    cargarMonedas();
    // The bank's name serves as both text and code, in line with Aplicar, which sends the text
    // shown.
    Funciones::LlenarCombo(cbBanco_, QStringLiteral("NOMBRE"), QStringLiteral("NOMBRE"), Bancos());
    if (cbBanco_->count() > 0) cbBanco_->setCurrentIndex(0);
}

// The rate goes first because the balance is converted with it. True means that the rate was read;
// a balance that could not be read is not reported here.
bool frmMov_CobrosChe::cargar()
{
    if (!CargarTasa()) return false;
    CargarSaldos();
    return true;
}

void frmMov_CobrosChe::Activar()
{
    if (cerrando_) return;
    // The balance is tested only after a successful rate read, so a failed call does not close the
    // form on the strength of an old or initial balance.
    if (cargar() && saldoC_.signo() <= 0) cerrarLuego();
}

void frmMov_CobrosChe::CargarSaldos()
{
    if (leerSaldos()) {
        // The limit has to equal the amount offered. A converted balance of 66.6667 is shown as
        // 66.67; left unrounded, it would make RevisarCheque refuse the form's own default as too
        // high.
        saldoC_ = saldoC_.redondeado(2);
        SaldoC_->setText(print::format(saldoC_, QStringLiteral("##,##0.00000")));
        // The default is the balance in the payment currency: the sale currency's would fall short.
        Valor_->setText(cobros::monto(saldoC_));
    }
    // The payments are listed again even when the balance could not be read.
    cargarLista();
}

void frmMov_CobrosChe::salirDeValor()
{
    Decimal valor = Funciones::ADecimal(Valor_->text());
    // An amount of zero stands for the whole balance, so leaving the field with 0 brings the
    // default back. A negative amount is kept, and RevisarCheque refuses it.
    if (valor.signo() == 0) valor = saldoC_;
    Valor_->setText(cobros::monto(valor));
}

void frmMov_CobrosChe::Aplicar()
{
    // Read from the field and not from a stored value, so the amount checked and sent is the one
    // on screen.
    const Decimal valor = Funciones::ADecimal(Valor_->text());
    if (const auto r = RevisarCheque(Numero_Ch_->text(), valor, saldoC_, Autorizacion_->text())) {
        rechazar(*r);
        return;
    }
    // From here on the amount is in the sale currency, as the statement's VALOR and PAGO require;
    // the check above needed it unconverted.
    const Decimal enVenta = calculocobro::aMonedaVenta(valor, tasa_);
    if (!grabar(Cheque(doc_, caja(), cbBanco_->currentText(), Numero_Ch_->text(), ui::tag(IdMoneda_), tasa_, enVenta,
                       Autorizacion_->text(), saldoV_))) {
        // Refused: what was typed stays; the balances are read again without touching the amount.
        const QString tecleado = Valor_->text();
        // cargar overwrites the amount with the balance, which is why the typed text was saved
        // above. If the new reading shows nothing owed, the form closes and the text is not
        // restored.
        if (cargar() && saldoC_.signo() <= 0) {
            cerrarLuego();
            return;
        }
        Valor_->setText(tecleado);
        return;
    }
    // Ready for another cheque. A balance of 100.00 less a cheque of 60.00 offers 40.00 next; a
    // cheque for the full 100.00 makes Activar close the form.
    IdMoneda_->setFocus();
    Activar();
}

/*
 * Takes a cash payment in a chosen currency, converts it at that currency's rate and records it on
 * the document. The rate and the balances are members shared by the steps, so they have to be read
 * before an amount is converted or applied. A recorded payment goes back through Activar, which
 * rereads them, clears the amounts and closes the form once nothing is owed. A refused one rereads
 * them too but keeps the amount typed.
 */
#include "invoicing/frmmov_cobrosefe.h"

#include "base/globales.h"
#include "base/texto.h"
#include "invoicing/calculocobro.h"
#include "ui/controles.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using base::Decimal;
using namespace CobrosLogica;

frmMov_CobrosEfe::frmMov_CobrosEfe(const shell::ArgumentosVentana& a) : frmMov_CobrosBase(a, Forma::Efectivo)
{
    setObjectName(QStringLiteral("frmMov_CobrosEfe"));
    setWindowTitle(kTituloEfectivo);
    construir();
}

void frmMov_CobrosEfe::construir()
{
    construirMonedas();
    CobroC_ = cobros::cajaMonto(this, "CobroC");
    CobroV_ = cobros::etiquetaMonto(this, "CobroV");
    CambioC_ = cobros::etiquetaMonto(this, "CambioC");
    CambioV_ = cobros::etiquetaMonto(this, "CambioV");
    auto* cAplicar = ui::control<QPushButton>(this, "cAplicar", QStringLiteral("Aplicar"));
    // Keeps Qt from making this a dialog's automatic default button, where Enter in an amount box
    // could record a payment.
    cAplicar->setAutoDefault(false);
    nuevaLista({QStringLiteral("IDTabla"), QStringLiteral("Moneda"), QStringLiteral("Cobro"), QStringLiteral("Tasa"), QStringLiteral("Valor")}, 2);

    QGridLayout* g = rejillaMonedas();
    g->addWidget(new QLabel(QStringLiteral("Cobro:"), this), 5, 0);
    g->addWidget(CobroV_, 5, 1);
    g->addWidget(CobroC_, 5, 2);
    g->addWidget(new QLabel(QStringLiteral("Cambio:"), this), 6, 0);
    g->addWidget(CambioV_, 6, 1);
    g->addWidget(CambioC_, 6, 2);
    g->setColumnStretch(0, 1);
    armarCuerpo(g, cAplicar);
    resize(460, 420);

    teclas();
    connect(CobroC_, &QLineEdit::editingFinished, this, &frmMov_CobrosEfe::CalcularCobro);
    connect(cAplicar, &QPushButton::clicked, this, &frmMov_CobrosEfe::Aplicar);
    // The rate of the new currency (read by the list's own handler) converts the balances again.
    connect(IdMoneda_, &QComboBox::activated, this, [this] {
        // Qt emits activated only for a choice made by the user and runs slots in the order they
        // were connected, so the handler that reads the rate has to be connected before this one.
        if (cerrando_) return;
        CargarSaldos();
        CalcularCobro();
    });
}

void frmMov_CobrosEfe::Cargar()
{
    cargarMonedas();
}

// Not the same as Cargar, which fills the currencies. The rate comes first, and without it the
// balances are not read; the result tells only whether the rate was read.
bool frmMov_CobrosEfe::cargar()
{
    if (!CargarTasa()) return false;
    CargarSaldos();
    return true;
}

void frmMov_CobrosEfe::Activar()
{
    if (cerrando_) return;
    const bool leida = cargar();
    const QString cero = cobros::monto(Decimal(0));
    for (QLabel* l : {CobroV_, CambioV_, CambioC_}) l->setText(cero);
    CobroC_->setText(cero);
    // Without a rate the balances were not reread, so an old or initial zero must not close the
    // form.
    if (leida && saldoC_.signo() <= 0) cerrarLuego();
}

void frmMov_CobrosEfe::CargarSaldos()
{
    if (leerSaldos()) SaldoC_->setText(cobros::monto(saldoC_));
    cargarLista([](const db::RecordSet& rs) {
        // The five values follow the column order given to nuevaLista in construir.
        return QStringList{rs.text(QStringLiteral("IDTABLA")), rs.text(QStringLiteral("IDMONEDA")),
                           cobros::monto(rs.field(QStringLiteral("PAGO")).toDecimal()),
                           calculocobro::tasaMostrada(rs.field(QStringLiteral("TASA")).toDecimal()),
                           cobros::monto(rs.field(QStringLiteral("TOTAL")).toDecimal())};
    });
}

void frmMov_CobrosEfe::CalcularCobro()
{
    const Decimal cobroC = Funciones::ADecimal(CobroC_->text()).redondeado(2);
    const calculocobro::Efectivo e = calculocobro::efectivo(cobroC, saldoC_, saldoV_, tasa_);
    CobroV_->setText(cobros::monto(e.cobroV));
    CambioC_->setText(cobros::monto(e.cambioC));
    CambioV_->setText(cobros::monto(e.cambioV));
    // The typed amount is written back rounded to two decimals, so the box shows the figure that
    // was converted. setText does not emit editingFinished, so this does not call the method
    // again.
    CobroC_->setText(cobros::monto(cobroC));
}

void frmMov_CobrosEfe::Aplicar()
{
    const Decimal cobroC = Funciones::ADecimal(CobroC_->text()).redondeado(2);
    if (const auto r = RevisarEfectivo(cobroC)) {
        rechazar(*r);
        return;
    }
    CalcularCobro();
    // Worked out from the same amount, balances and rate as CalcularCobro just used, so what is
    // recorded matches the labels.
    const calculocobro::Efectivo e = calculocobro::efectivo(cobroC, saldoC_, saldoV_, tasa_);
    if (!grabar(CobrosLogica::Efectivo(doc_, caja(), ui::tag(IdMoneda_), tasa_, saldoV_, e.cobroV, e.cambioV, Sesion::gIdUsuario))) {
        // Refused (another desk paid meanwhile, a rate changed): what was typed stays, the balances are read again.
        if (!cargar()) return;
        // Activar would set the typed amount to zero, so it is not used here; the amount is
        // converted again with the rate and balances just read.
        if (saldoC_.signo() <= 0)
            cerrarLuego();
        else
            CalcularCobro();
        return;
    }
    IdMoneda_->setFocus();
    Activar();
}

/*
 * Takes an invoice number and date for one order and asks CreacionFactura to create the invoice.
 * The constructor reads the order's series and number from the window arguments and construir
 * shows them above the two input fields. Facturar then checks the input, sends the order, has the
 * invoicing window read its orders again and closes. Input that fails the check keeps the form
 * open, while an order that was sent closes it whatever the answer.
 */
#include "invoicing/frmmov_facturacionmanual.h"

#include "base/globales.h"
#include "invoicing/creacionfactura.h"
#include "invoicing/frmmov_facturacion.h"
#include "invoicing/frmmov_facturacionmanual_logica.h"
#include "ui/cajafecha.h"
#include "ui/controles.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using namespace frmMov_FacturacionManualLogica;

// The series and number are set before construir runs, because it copies them into the labels. An
// argument that is absent becomes an empty series or number 0.
frmMov_FacturacionManual::frmMov_FacturacionManual(const shell::ArgumentosVentana& argumentos)
    : origen_(argumentos.origen),
      serie_(argumentos.valores.value(QStringLiteral("SeriePed")).toString()),
      numero_(argumentos.valores.value(QStringLiteral("NumeroPed")).toInt())
{
    setObjectName(QStringLiteral("frmMov_FacturacionManual"));
    setWindowTitle(kTitulo);
    setAttribute(Qt::WA_DeleteOnClose);
    construir();
}

void frmMov_FacturacionManual::construir()
{
    auto* SeriePed = ui::control<QLabel>(this, "SeriePed", serie_);
    auto* NumeroPed = ui::control<QLabel>(this, "NumeroPed", QString::number(numero_));
    for (QLabel* l : {SeriePed, NumeroPed}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        l->setFrameShape(QFrame::StyledPanel);
        l->setMinimumWidth(70);
    }
    Numero_ = ui::control<QLineEdit>(this, "Numero");
    // The limit counts characters, commas included: "1,234,567" takes nine of the ten. Ten digits
    // still fit the qint64 that NumeroDe returns.
    Numero_->setMaxLength(10);
    ui::SeleccionarAlEntrar(Numero_);
    Fecha_ = ui::control<ui::CajaFecha>(this, "Fecha");
    auto* cFacturar = ui::control<QPushButton>(this, "cFacturar", QStringLiteral("Facturar"));
    cFacturar->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    auto* cSalida = ui::control<QPushButton>(this, "cSalida", QStringLiteral("Salida"));
    cSalida->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    // In a dialog, Enter in a field clicks an auto-default button. Switching that off keeps Enter
    // in Numero from sending the order before the date is filled in.
    cFacturar->setAutoDefault(false);
    cSalida->setAutoDefault(false);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("PEDIDO:"), this), 0, 0);
    auto* pedido = new QHBoxLayout;
    pedido->addWidget(SeriePed);
    pedido->addWidget(NumeroPed);
    pedido->addStretch();
    grid->addLayout(pedido, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Numero:"), this), 1, 0);
    grid->addWidget(Numero_, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Fecha:"), this), 2, 0);
    grid->addWidget(Fecha_, 2, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cFacturar);
    botones->addWidget(cSalida);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(grid);
    raiz->addSpacing(8);
    raiz->addLayout(botones);
    // Computed after the layouts are in place, since the hint comes from them. Each dimension
    // takes the larger value: a hint of 300 x 180 gives 340 x 180.
    setFixedSize(sizeHint().expandedTo(QSize(340, 160)));

    ui::EnterAvanza(this);
    connect(cFacturar, &QPushButton::clicked, this, &frmMov_FacturacionManual::Facturar);
    connect(cSalida, &QPushButton::clicked, this, &QWidget::close);
}

// The opener is reached through origen_, and qobject_cast gives null for a missing window or one
// of another class, so the refresh is then skipped and the form still closes.
void frmMov_FacturacionManual::Facturar()
{
    const Revision r = Revisar(Fecha_->fecha(), Numero_->text());
    if (!r.envio) {
        Funciones::MostrarError(r.aviso);
        return;
    }
    // The run identifier from NuevaCorrida is made only after the input passed, one for each order
    // sent.
    const CreacionFactura::Respuesta k = CreacionFactura::Crear(CreacionFactura::Sentencia(
        serie_, numero_, Sesion::gIdUsuario, CreacionFactura::NuevaCorrida(), CreacionFactura::NumeroManual{r.envio->numero, r.envio->fecha}));
    // Only Rechazada brings a message; the other states go straight on to the refresh and the
    // close.
    if (k.estado == CreacionFactura::Respuesta::Estado::Rechazada) Funciones::Mensaje(k.descripcion, QStringLiteral("ERROR"));
    // Made or not, the form is done with this order: a refused one waits in the queue to be ticked again.
    if (auto* f = qobject_cast<frmMov_Facturacion*>(origen_.data())) f->GetPedidosFromCobro();
    close();
}

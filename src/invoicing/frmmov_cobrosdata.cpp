/*
 * Runs the cash desk for one document: it shows the value, the amount paid, the balance and the
 * change, opens the payment forms and creates the invoice. The document's key and origin are kept
 * in labels, some of them hidden, and the methods read them back from there. CargarCobro refreshes
 * the amounts on the first showing and on every return from a payment form, and Facturar relies on
 * them to choose its next step and to print. Closing gives control back to the window that opened
 * the desk, and tells the counter to clear itself if an invoice was made.
 */
#include "invoicing/frmmov_cobrosdata.h"

#include "base/ini.h"
#include "base/globales.h"
#include "base/texto.h"
#include "db/respuesta.h"
#include "invoicing/creacionfactura.h"
#include "invoicing/frmmov_facturacion.h"
#include "invoicing/impresioncaja.h"
#include "print/format.h"
#include "shell/conexion.h"
#include "shell/sesion.h"
#include "ui/controles.h"
#include "ui/messages.h"

#include <QAction>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

using namespace frmMov_CobrosDataLogica;
using base::Decimal;

namespace {

QString monto(const Decimal& d)
{
    return print::format(d, QStringLiteral("##,##0.00"));
}

}  // namespace

// The controls must be built before the arguments are stored, as the labels are where the document
// lives. fParam has to be set before the card button is decided, because tipoPagoMostrador depends
// on the origin.
frmMov_CobrosData::frmMov_CobrosData(const shell::ArgumentosVentana& a) : opener_(a.origen)
{
    setObjectName(QStringLiteral("frmMov_CobrosData"));
    setWindowTitle(kTitulo);
    setAttribute(Qt::WA_DeleteOnClose);
    construir();
    // The tag holds the cash box identifier; Facturar reads it for the box check, the invoice and
    // the receipt.
    setTag(a.tag);
    Serie_->setText(a.valores.value(QStringLiteral("Serie")).toString());
    Numero_->setText(a.valores.value(QStringLiteral("Numero")).toString());
    fParam_->setText(a.valores.value(QStringLiteral("fParam")).toString());
    const QString documento = a.valores.value(QStringLiteral("FDocumento")).toString();
    FDocumento_->setText(documento.isEmpty() ? QStringLiteral("F") : documento);

    Facturado = false;
    // Position 3 is the F12 card button in the table of construir, so moving the rows there
    // changes which button this turns off.
    if (!TarjetaHabilitada(Sesion::gIdInstalacion, tipoPagoMostrador()))
        Toolbar1_->actions().at(3)->setEnabled(false);
}

// Opens the desk with origin "POS", which makes Facturar validate the payments first and makes
// closeEvent clear the counter after an invoice. Returns null when the window could not be
// created.
frmMov_CobrosData* frmMov_CobrosData::AbrirDesdeMostrador(QWidget* mostrador, const QString& serie, int numero, const QString& idCaja,
                                                        bool creditoFiscal)
{
    shell::ArgumentosVentana a{mostrador};
    a.tag = idCaja;
    // The document type becomes "C" only if the caller asks for it and the CCF parameter is "S";
    // in the other cases it is "F". The parameter is not read when the caller did not ask.
    const bool ccf = creditoFiscal && Funciones::LeerParametro(QStringLiteral("CCF")) == QLatin1String("S");
    a.valores = {{QStringLiteral("Serie"), serie},
                 {QStringLiteral("Numero"), numero},
                 {QStringLiteral("fParam"), QStringLiteral("POS")},
                 {QStringLiteral("FDocumento"), ccf ? QStringLiteral("C") : QStringLiteral("F")}};
    // The window is created by its registered name, and the cast gives null for a missing window
    // or one of another class.
    auto* w = qobject_cast<frmMov_CobrosData*>(shell::CrearVentana(QStringLiteral("frmMov_CobrosData"), a));
    if (w) ui::abrirHija(mostrador, w);
    return w;
}

void frmMov_CobrosData::construir()
{
    Toolbar1_ = ui::control<QToolBar>(this, "Toolbar1");
    Toolbar1_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The order of the rows is part of the contract: the buttons are later reached by position, 3
    // for the card, 4 for the deposit and 5 for the exit.
    const struct {
        const char* texto;
        const char* tip;
        void (frmMov_CobrosData::*accion)();
    } botones[] = {
        {"F9", "Limpiar datos de cobro y cobrar denuevo", &frmMov_CobrosData::LimpiarCobros},
        {"F10", "Operar pagos en efectivo", &frmMov_CobrosData::CobrarEfectivo},
        {"F11", "Operar pago con Cheque", &frmMov_CobrosData::CobrarCheque},
        {"F12", "Operar cobro con Tarjeta de Credito/Debito", &frmMov_CobrosData::CobrarTarjeta},
        {"F8", "Deposito", nullptr},
        {"ESC", "Salir a la seleccion de documento", nullptr},
    };
    for (const auto& b : botones) {
        QAction* a = Toolbar1_->addAction(QLatin1String(b.texto));
        a->setObjectName(QLatin1String(b.texto));
        a->setToolTip(QLatin1String(b.tip));
        // Rows without an action are not connected here; the exit is connected to close below.
        if (b.accion) connect(a, &QAction::triggered, this, b.accion);
    }
    // Nothing serves a deposit here: the button is shown, and off.
    Toolbar1_->actions().at(4)->setEnabled(false);
    connect(Toolbar1_->actions().at(5), &QAction::triggered, this, &QWidget::close);

    QFont fuerte = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fuerte.setPointSize(fuerte.pointSize() + 6);
    fuerte.setBold(true);

    Serie_ = ui::control<QLabel>(this, "Serie");
    Numero_ = ui::control<QLabel>(this, "Numero");
    fPago_ = ui::control<QLabel>(this, "fPago");
    for (QLabel* l : {Serie_, Numero_, fPago_}) {
        l->setFrameShape(QFrame::StyledPanel);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    Serie_->setMinimumWidth(60);
    Numero_->setMinimumWidth(80);
    fParam_ = ui::control<QLabel>(this, "fParam");
    FDocumento_ = ui::control<QLabel>(this, "FDocumento", QStringLiteral("F"));
    fParam_->hide();
    FDocumento_->hide();

    auto* documento = new QHBoxLayout;
    documento->addWidget(new QLabel(QStringLiteral("Documento:"), this));
    documento->addWidget(Serie_);
    documento->addWidget(Numero_);
    documento->addSpacing(12);
    documento->addWidget(fPago_, 1);

    auto* montos = new QGridLayout;
    montos->setHorizontalSpacing(16);
    // Adds one caption and amount pair at row f and returns the amount label, which the caller
    // keeps so that CargarCobro can fill it. The object name is passed separately from the
    // caption.
    auto fila = [&](int f, const QString& caption, const char* nombre) {
        auto* c = new QLabel(caption, this);
        c->setFont(fuerte);
        auto* v = ui::control<QLabel>(this, nombre, monto(Decimal(0)));
        v->setFont(fuerte);
        v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        v->setFrameShape(QFrame::StyledPanel);
        v->setMinimumWidth(220);
        montos->addWidget(c, f, 0);
        montos->addWidget(v, f, 1);
        return v;
    };
    Valor_ = fila(0, QStringLiteral("Valor...:"), "Valor");
    Cobrado_ = fila(1, QStringLiteral("Cobrado.:"), "Cobrado");
    Saldo_ = fila(2, QStringLiteral("Saldo...:"), "Saldo");
    Cambio_ = fila(3, QStringLiteral("Cambio..:"), "Cambio");

    cFacturar_ = ui::control<QPushButton>(this, "cFacturar", QStringLiteral("FACTURAR"));
    cFacturar_->setAutoDefault(false);
    cFacturar_->setMinimumHeight(40);
    QFont fb = cFacturar_->font();
    fb.setBold(true);
    fb.setPointSize(fb.pointSize() + 2);
    cFacturar_->setFont(fb);
    connect(cFacturar_, &QPushButton::clicked, this, &frmMov_CobrosData::Facturar);

    estado_ = ui::control<QStatusBar>(this, "StatusBar1");
    estado_->setSizeGripEnabled(false);

    auto* cuerpo = new QVBoxLayout;
    cuerpo->setContentsMargins(12, 8, 12, 8);
    cuerpo->addLayout(documento);
    cuerpo->addSpacing(8);
    cuerpo->addLayout(montos);
    cuerpo->addSpacing(8);
    cuerpo->addWidget(cFacturar_);
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);
    raiz->addWidget(Toolbar1_);
    raiz->addLayout(cuerpo, 1);
    raiz->addWidget(estado_);
    // Fixed at the size the contents ask for, but never narrower than 440 pixels.
    setFixedSize(sizeHint().expandedTo(QSize(440, 0)));
}

Origen frmMov_CobrosData::origen() const
{
    return {Sesion::gIdInstalacion, fParam_->text()};
}

// Reads the payment type from the tag of the counter's own fPago control, not from the desk's
// label of the same name. Any other origin, a closed opener, a missing control or a tag that is
// not a number gives 0.
int frmMov_CobrosData::tipoPagoMostrador() const
{
    if (!origen().delMostrador() || !opener_) return 0;
    const QWidget* fPago = opener_->findChild<QWidget*>(QStringLiteral("fPago"));
    return fPago ? ui::tag(fPago).trimmed().toInt() : 0;
}

void frmMov_CobrosData::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    // The desk can be shown again after being hidden; later refreshes come through alReactivar
    // instead.
    if (cargada_) return;
    cargada_ = true;
    CargarCobro();
}

// The payment forms write to the server and do not hand their result back, so the desk learns of a
// payment by reading the amounts again.
void frmMov_CobrosData::alReactivar()
{
    CargarCobro();
}

void frmMov_CobrosData::CargarCobro()
{
    db::RecordSet rs;
    // A failed read or an empty answer leaves the previous amounts on screen and in montos_.
    if (!Funciones::Consultar(Montos08(Serie_->text(), Numero_->text().toInt()), rs) || rs.eof()) return;
    fPago_->setText(rs.text(QStringLiteral("fPago")).toUpper());
    ui::setTag(fPago_, rs.text(QStringLiteral("IdTipoPago")));
    // The four amounts are stored together because Facturar and the printing use them later
    // without asking the server again.
    montos_ = Calcular(rs.field(QStringLiteral("VALOR")).toDecimal(), rs.field(QStringLiteral("COBRADO")).toDecimal());
    Valor_->setText(monto(montos_.valor));
    Cobrado_->setText(monto(montos_.cobrado));
    Saldo_->setText(monto(montos_.saldo));
    Cambio_->setText(monto(montos_.cambio));
    // Closing keeps the payments on the server; they count again when the document comes back here.
    if (montos_.cobrado.signo() > 0)
        estado_->showMessage(kPagosQuedan);
    else
        estado_->clearMessage();
}

void frmMov_CobrosData::LimpiarCobros()
{
    db::RecordSet rs;
    // The result is not looked at: the reload that follows shows whatever payments the server
    // still holds, whether or not the deletion worked.
    Funciones::Consultar(BorrarPagos(Serie_->text(), Numero_->text().toInt()), rs);
    CargarCobro();
}

// Hands the document and its origin to the payment form; the origin takes part in deciding whether
// a cash box is sent with a payment. If the window cannot be created, nothing opens.
void frmMov_CobrosData::abrirPago(const char* ventana)
{
    shell::ArgumentosVentana a{this};
    a.valores = {{QStringLiteral("Serie"), Serie_->text()},
                 {QStringLiteral("Numero"), Numero_->text().toInt()},
                 {QStringLiteral("fParam"), fParam_->text()}};
    if (QWidget* w = shell::CrearVentana(QLatin1String(ventana), a)) abrirHija(w);
}

void frmMov_CobrosData::CobrarEfectivo()
{
    abrirPago("frmMov_CobrosEfe");
}

void frmMov_CobrosData::CobrarCheque()
{
    abrirPago("frmMov_CobrosChe");
}

void frmMov_CobrosData::CobrarTarjeta()
{
    abrirPago("frmMov_CobrosTC");
}

// Each press makes one attempt: settle the payment if something is pending, validate, create the
// invoice, print and close. An early return leaves the desk open, so the user can pay or correct
// and press again.
void frmMov_CobrosData::Facturar()
{
    const Origen o = origen();
    const QString serie = Serie_->text();
    const int numero = Numero_->text().toInt();
    // Opening a payment form ends this attempt; the invoice waits for another press, after the
    // amounts have been read again.
    switch (PrimerPaso(o, montos_.saldo, tipoPagoMostrador())) {
    case Paso::Efectivo: CobrarEfectivo(); return;
    case Paso::Tarjeta: CobrarTarjeta(); return;
    case Paso::Facturar: break;
    }
    db::RecordSet rs;
    // Counter documents have their payments validated by the server first. An empty text means
    // accepted; any other text is shown and stops the invoice.
    if (o.delMostrador()) {
        if (!Funciones::Consultar(ValidarCobro(serie, numero), rs)) return;
        if (const QString e = db::leerRespuesta(rs).texto; !e.isEmpty()) {
            Funciones::MostrarError(e);
            return;
        }
    }
    if (ValidaCaja(Sesion::gIdInstalacion, Sesion::gIdAgencia)) {
        // A tag that is not a number becomes box 0 here, and the server's answer decides whether
        // that box is accepted.
        if (!Funciones::Consultar(ValidarCajaGT(tag().trimmed().toInt()), rs)) return;
        if (const QString e = db::leerRespuesta(rs).texto; !e.isEmpty()) {
            Funciones::MostrarError(e);
            return;
        }
    }

    // Disabled before the call so that a second click cannot start another invoice while this one
    // is being created. The failure branch turns the button on again; after success the desk
    // closes.
    cFacturar_->setEnabled(false);
    const CreacionFactura::Respuesta k = CreacionFactura::Crear(
        frmMov_CobrosDataLogica::Facturar(serie, numero, Sesion::gIdUsuario, CreacionFactura::NuevaCorrida(), o, tag().trimmed(),
                                          FDocumento_->text()));
    if (k.estado != CreacionFactura::Respuesta::Estado::Creada) {
        // Only a refusal brings a description to show; the other failures just give the button
        // back.
        if (k.estado == CreacionFactura::Respuesta::Estado::Rechazada) Funciones::MostrarError(k.descripcion);
        cFacturar_->setEnabled(true);
        return;
    }

    if (o.deFacturacion()) {
        // The receipt's keys are not printed here; a failure has been shown and the invoice stands.
        db::RecordSet recibo;
        Funciones::Consultar(Recibo(serie, numero, Sesion::gIdUsuario, tag().trimmed().toInt()), recibo);
    }
    // Has to be set before close, because closeEvent uses it to decide whether the counter is
    // cleared.
    Facturado = true;
    // k carries the series and number of the new invoice, which are not those of the document
    // being paid.
    ImprimirFactura(k.serie, k.numero);
    // An invoice from the invoicing queue refreshes that window's list of orders; the cast skips
    // the call when the opener is gone or is another kind of window.
    if (o.deFacturacion())
        if (auto* f = qobject_cast<frmMov_Facturacion*>(opener_.data())) f->GetPedidosFromCobro();
    close();
}

// One replaceable print function shared by every desk, returned by reference so that it can be
// assigned. While it is empty, ImprimirFactura uses the normal printing.
frmMov_CobrosData::Impresion& frmMov_CobrosData::impresion()
{
    static Impresion i;
    return i;
}

void frmMov_CobrosData::ImprimirFactura(const QString& serie, int numero)
{
    if (const Impresion& i = impresion()) {
        i(serie, numero, montos_.valor, montos_.cobrado, montos_.cambio);
        return;
    }
    // The desk closes after its print whatever the layout asks, so the dispatch's answer is not needed.
    ImpresionCaja::ImprimirFactura(serie, numero, montos_.valor, montos_.cobrado, montos_.cambio);
}

void frmMov_CobrosData::keyReleaseEvent(QKeyEvent* event)
{
    // A key held down repeats its events, and without this test F9 could delete and F10 open again
    // and again. Combinations with Shift, Ctrl or Alt go to the base class; the keypad flag is let
    // through.
    if (event->isAutoRepeat() || event->modifiers() & ~Qt::KeypadModifier) {
        ui::Ventana::keyReleaseEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_F9: LimpiarCobros(); break;
    case Qt::Key_F10: CobrarEfectivo(); break;
    case Qt::Key_F11: CobrarCheque(); break;
    // The card form opens by its key even when its button is off.
    case Qt::Key_F12: CobrarTarjeta(); break;
    case Qt::Key_Escape: close(); break;
    // Returns before accept, so that keys the desk does not use keep their normal handling.
    default: ui::Ventana::keyReleaseEvent(event); return;
    }
    event->accept();
}

void frmMov_CobrosData::closeEvent(QCloseEvent* event)
{
    ui::Ventana::closeEvent(event);
    // The base class may have refused the close, and then the desk stays open and the opener must
    // remain as it is. The opener may also have been destroyed in the meantime.
    if (!event->isAccepted() || !opener_) return;
    // Enabled before it is activated, because a disabled widget cannot take the focus.
    opener_->setEnabled(true);
    if (origen().delMostrador()) {
        // Called by name, so Limpiar must be a slot or invokable method of the opener. It runs at
        // once, before the focus moves; without an invoice the counter keeps its document.
        if (Facturado) QMetaObject::invokeMethod(opener_.data(), "Limpiar", Qt::DirectConnection);
        opener_->activateWindow();
        // Puts the cashier back on the counter's list; a counter without a control of that name is
        // just activated.
        if (QWidget* lista = opener_->findChild<QWidget*>(QStringLiteral("lvData"))) lista->setFocus();
    } else {
        opener_->activateWindow();
        opener_->setFocus();
    }
}

#include "invoicing/frmmov_cobrosdata.h"

#include "base/globales.h"
#include "invoicing/creacionfactura.h"
#include "invoicing/frmmov_cobrosche.h"
#include "invoicing/frmmov_cobrosefe.h"
#include "invoicing/frmmov_cobrostc.h"
#include "invoicing/impresioncaja.h"
#include "print/format.h"
#include "shell/llamadas.h"
#include "ui/controles.h"
#include "ui/messages.h"
#include "ui/ventanalista.h"

#include <QAction>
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

frmMov_CobrosData* frmMov_CobrosData::Abrir(QWidget* origen, const Apertura& apertura)
{
    Apertura a = apertura;
    if (a.creditoFiscal) a.documento = Documento(shell::Llamadas::Reales(), true);
    auto* w = new frmMov_CobrosData(a);
    ui::abrirHija(origen, w);
    return w;
}

frmMov_CobrosData::frmMov_CobrosData(const Apertura& a) : apertura_(a)
{
    setObjectName(QStringLiteral("frmMov_CobrosData"));
    setWindowTitle(kTitulo);
    setAttribute(Qt::WA_DeleteOnClose);
    construir();
    setTag(a.idCaja);
    Serie_->setText(a.serie);
    Numero_->setText(QString::number(a.numero));
    fParam_->setText(a.fParam);
    FDocumento_->setText(a.documento.isEmpty() ? QStringLiteral("F") : a.documento);

    Facturado = false;
    const int tipoPago = origen().delMostrador() ? apertura_.tipoPago : 0;
    if (!TarjetaHabilitada(Sesion::gIdInstalacion, tipoPago)) ui::accionDe(Toolbar1_, QStringLiteral("F12"))->setEnabled(false);
}

void frmMov_CobrosData::construir()
{
    const auto accion = [](const char* clave, const char* ayuda, std::function<void()> ejecutar) {
        return ui::Accion{.clave = QLatin1String(clave), .texto = QLatin1String(clave), .ayuda = QLatin1String(ayuda), .ejecutar = ejecutar};
    };
    Toolbar1_ = ui::barraAcciones(this, "Toolbar1",
                                  {accion("F9", "Limpiar datos de cobro y cobrar denuevo", [this] { LimpiarCobros(); }),
                                   accion("F10", "Operar pagos en efectivo", [this] { CobrarEfectivo(); }),
                                   accion("F11", "Operar pago con Cheque", [this] { CobrarCheque(); }),
                                   accion("F12", "Operar cobro con Tarjeta de Credito/Debito", [this] { CobrarTarjeta(); }),
                                   accion("F8", "Deposito", {}),
                                   accion("ESC", "Salir a la seleccion de documento", [this] { close(); })});
    // Nothing serves a deposit here: the button is shown, and off.
    ui::accionDe(Toolbar1_, QStringLiteral("F8"))->setEnabled(false);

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
    setFixedSize(sizeHint().expandedTo(QSize(440, 0)));
}

Origen frmMov_CobrosData::origen() const
{
    return {Sesion::gIdInstalacion, fParam_->text()};
}

void frmMov_CobrosData::CargarCobro()
{
    const std::optional<Cobro> c = LeerCobro(shell::Llamadas::Reales(), Serie_->text(), Numero_->text().toInt());
    if (!c) return;
    fPago_->setText(c->fPago);
    ui::setTag(fPago_, c->idTipoPago);
    montos_ = c->montos;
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
    BorrarCobros(shell::Llamadas::Reales(), Serie_->text(), Numero_->text().toInt());
    CargarCobro();
}

void frmMov_CobrosData::CobrarEfectivo()
{
    frmMov_CobrosEfe::Abrir(this, {Serie_->text(), Numero_->text().toInt(), fParam_->text()});
}

void frmMov_CobrosData::CobrarCheque()
{
    frmMov_CobrosChe::Abrir(this, {Serie_->text(), Numero_->text().toInt(), fParam_->text()});
}

void frmMov_CobrosData::CobrarTarjeta()
{
    frmMov_CobrosTC::Abrir(this, {Serie_->text(), Numero_->text().toInt(), fParam_->text()});
}

void frmMov_CobrosData::Facturar()
{
    const Origen o = origen();
    const QString serie = Serie_->text();
    const int numero = Numero_->text().toInt();
    const int tipoPago = o.delMostrador() ? apertura_.tipoPago : 0;
    switch (PrimerPaso(o, montos_.saldo, tipoPago)) {
    case Paso::Efectivo: CobrarEfectivo(); return;
    case Paso::Tarjeta: CobrarTarjeta(); return;
    case Paso::Facturar: break;
    }
    shell::Llamadas& db = shell::Llamadas::Reales();
    const QString caja = tag().trimmed();
    if (!RevisarFacturar(db, o, serie, numero, Sesion::gIdInstalacion, Sesion::gIdAgencia, caja.toInt())) return;

    cFacturar_->setEnabled(false);
    const std::optional<Factura> f = CrearFactura(db, CreacionFactura::Crear, serie, numero, Sesion::gIdUsuario,
                                                  CreacionFactura::NuevaCorrida(), o, caja, FDocumento_->text());
    if (!f) {
        cFacturar_->setEnabled(true);
        return;
    }
    Facturado = true;
    ImprimirFactura(f->serie, f->numero);
    emit facturado(f->serie, f->numero);
    close();
}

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
    default: ui::Ventana::keyReleaseEvent(event); return;
    }
    event->accept();
}

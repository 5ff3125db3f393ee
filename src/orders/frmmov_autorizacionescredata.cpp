#include "orders/frmmov_autorizacionescredata.h"

#include "base/globales.h"
#include "layouts/arinfo_antik.h"
#include "print/format.h"
#include "reports/ventanas.h"
#include "shell/llamadas.h"
#include "ui/controles.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using namespace AutorizacionesLogica;
using namespace detallepedido;

namespace {

const QString kMonto = QStringLiteral("##,##0.00");

QString monto(const base::Decimal& d) { return print::format(d, kMonto); }

QList<ui::ColumnaFila<LineaCredito>> columnasLineas()
{
    using L = LineaCredito;
    const auto texto = [](const char* titulo, QString L::*campo) {
        return ui::ColumnaFila<L>{QLatin1String(titulo), [campo](const L& l) { return l.*campo; }};
    };
    const auto numero = [](const char* titulo, base::Decimal L::*campo) {
        return ui::ColumnaFila<L>{.titulo = QLatin1String(titulo),
                                  .texto = [campo](const L& l) { return monto(l.*campo); },
                                  .alineacion = Qt::AlignRight,
                                  .alineacionTitulo = Qt::AlignRight};
    };
    return {texto("Codigo", &L::codigo), texto("Articulo", &L::articulo), texto("Presentacion", &L::presentacion),
            numero("Cantidad", &L::cantidad), numero("Precio", &L::precio), numero("Total", &L::total)};
}

QList<ui::ColumnaFila<Pendiente>> columnasPendientes()
{
    using P = Pendiente;
    const auto texto = [](const char* titulo, QString P::*campo) {
        return ui::ColumnaFila<P>{QLatin1String(titulo), [campo](const P& p) { return p.*campo; }};
    };
    return {texto("Pedido", &P::pedido), texto("Fecha", &P::fecha), texto("Moneda", &P::moneda),
            {.titulo = QStringLiteral("Valor"), .texto = [](const P& p) { return monto(p.valor); }, .alineacion = Qt::AlignRight},
            texto("Vendedor", &P::vendedor), texto("Usuario", &P::usuario)};
}

}  // namespace

frmMov_AutorizacionesCreData* frmMov_AutorizacionesCreData::Abrir(QWidget* origen, const Apertura& apertura)
{
    auto* w = new frmMov_AutorizacionesCreData(apertura);
    ui::abrirHija(origen, w);
    return w;
}

frmMov_AutorizacionesCreData::frmMov_AutorizacionesCreData(const Apertura& a)
    : apertura_(a), cab_(this), lvData_(this, "lvData", columnasLineas())
{
    setObjectName(QStringLiteral("frmMov_AutorizacionesCreData"));
    setWindowTitle(kTituloDetalle);
    setAttribute(Qt::WA_DeleteOnClose);

    LIMITE_ = etiqueta(this, "LIMITE");
    PendienteF_ = etiqueta(this, "PendienteF");
    PendienteF_->setCursor(Qt::PointingHandCursor);
    PendienteF_->setStyleSheet(QStringLiteral("color: rgb(0, 0, 192);"));
    PendienteF_->installEventFilter(this);
    cab_.par(2, 2, QStringLiteral("LIMITE:"), LIMITE_);
    cab_.par(3, 2, QStringLiteral("SALDO PENDIENTE DE FACTURAR:"), PendienteF_);
    cab_.datos->addWidget(new QLabel(QStringLiteral("<- Doble click para ver detalle."), this), 3, 4);
    cab_.datos->setColumnStretch(1, 1);
    cab_.datos->setColumnStretch(4, 1);


    auto* saldo = boton(this, "cSaldo", QStringLiteral("Saldo"), QStyle::SP_FileDialogContentsView);
    auto* notas = boton(this, "Instrucciones", QStringLiteral("Notas"), QStyle::SP_FileDialogDetailedView);
    notas->setToolTip(QStringLiteral("Ver y Modificar Instrucciones del Pedido"));
    auto* autorizar = boton(this, "btAutorizar", QStringLiteral("Autorizar"), QStyle::SP_DialogApplyButton);
    auto* rechazar = boton(this, "btRechazar", QStringLiteral("Rechazar"), QStyle::SP_DialogCancelButton);
    auto* regresar = boton(this, "btRegresar", QStringLiteral("Salida"), QStyle::SP_DialogCloseButton);
    auto* info = boton(this, "cInfo", QStringLiteral("Info"), QStyle::SP_MessageBoxInformation);
    info->setToolTip(QStringLiteral("Zentiq Info"));
    connect(saldo, &QPushButton::clicked, this, &frmMov_AutorizacionesCreData::Saldo);
    connect(notas, &QPushButton::clicked, this, &frmMov_AutorizacionesCreData::Notas);
    connect(autorizar, &QPushButton::clicked, this, &frmMov_AutorizacionesCreData::Autorizar);
    connect(rechazar, &QPushButton::clicked, this, &frmMov_AutorizacionesCreData::Rechazar);
    connect(regresar, &QPushButton::clicked, this, &QWidget::close);
    connect(info, &QPushButton::clicked, this, &frmMov_AutorizacionesCreData::Info);

    auto* botones = new QHBoxLayout;
    for (QPushButton* b : {info, saldo, notas}) botones->addWidget(b);
    botones->addStretch();
    for (QPushButton* b : {autorizar, rechazar, regresar}) botones->addWidget(b);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(cab_.datos);
    raiz->addWidget(lvData_.vista(), 1);
    raiz->addLayout(botones);
    resize(900, 480);
}

void frmMov_AutorizacionesCreData::Cargar()
{
    if (apertura_.serie.isEmpty()) return;
    const auto l = LeerVista(shell::Llamadas::Reales(), QStringLiteral("I"), apertura_.serie, apertura_.numero);
    if (!l) return;
    if (l->cerrar) {
        close();
        return;
    }
    const CabeceraVista& c = l->cabecera;
    cab_.mostrar(c);
    ui::setTag(cab_.Moneda, c.idMoneda);
    LIMITE_->setText(monto(c.limite));
    PendienteF_->setText(monto(c.pendienteF));
    sello_ = c.sello;

    lvData_.modelo()->reemplazar({});
    auto lineas = LeerLineasCredito(shell::Llamadas::Reales(), apertura_.serie, apertura_.numero);
    if (!lineas) return;
    lvData_.modelo()->reemplazar(std::move(*lineas));
    lvData_.vista()->ajustarColumnas();
}

void frmMov_AutorizacionesCreData::decidir(bool autoriza)
{
    if (apertura_.serie.isEmpty()) return;
    if (DecidirCredito(shell::Llamadas::Reales(), autoriza, apertura_.serie, apertura_.numero, Sesion::gIdUsuario, sello_)) close();
}

void frmMov_AutorizacionesCreData::Autorizar() { decidir(true); }

void frmMov_AutorizacionesCreData::Rechazar() { decidir(false); }

void frmMov_AutorizacionesCreData::Saldo()
{
    if (cab_.Cliente->text().isEmpty()) return;
    layouts::VistaSaldoPorAntiguedad(cab_.Cliente->text(), ui::tag(cab_.Moneda).trimmed(), cab_.Moneda->text());
}

void frmMov_AutorizacionesCreData::Notas()
{
    if (apertura_.serie.isEmpty()) return;
    frmCon_Notas::Abrir(this, {.clave = ClaveNotas(apertura_.serie, apertura_.numero), .titulo = kTituloNotas});
}

void frmMov_AutorizacionesCreData::Pendientes()
{
    if (cab_.Cliente->text().isEmpty()) return;
    frmMov_AutorizacionesCrePed::Abrir(this, {.idCliente = cab_.Cliente->text(),
                                              .titulo = TituloPendientes(cab_.Cliente->text(), cab_.Nombre->text())});
}

void frmMov_AutorizacionesCreData::Info() { abrirInfo(this, cab_.Cliente->text(), cab_.Nombre->text()); }

bool frmMov_AutorizacionesCreData::eventFilter(QObject* o, QEvent* e)
{
    if (o == PendienteF_ && (e->type() == QEvent::MouseButtonRelease || e->type() == QEvent::MouseButtonDblClick)
        && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        Pendientes();
        return true;
    }
    return ui::Ventana::eventFilter(o, e);
}

frmMov_AutorizacionesCrePed* frmMov_AutorizacionesCrePed::Abrir(QWidget* origen, const Apertura& apertura)
{
    auto* w = new frmMov_AutorizacionesCrePed(apertura);
    ui::abrirHija(origen, w);
    return w;
}

frmMov_AutorizacionesCrePed::frmMov_AutorizacionesCrePed(const Apertura& a) : vsData_(this, "vsData", columnasPendientes(), true)
{
    setObjectName(QStringLiteral("frmMov_AutorizacionesCrePed"));
    setWindowTitle(a.titulo);
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.idCliente);
    connect(vsData_.vista(), &ui::VistaTabla::escape, this, &QWidget::close);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(vsData_.vista());
    resize(640, 320);
}

void frmMov_AutorizacionesCrePed::Cargar()
{
    vsData_.mostrar({});
    auto filas = LeerPendientes(shell::Llamadas::Reales(), tag());
    if (!filas) return;
    vsData_.mostrar(std::move(*filas));
    vsData_.vista()->ajustarColumnas();
}

void frmMov_AutorizacionesCrePed::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    ui::Ventana::keyPressEvent(e);
}

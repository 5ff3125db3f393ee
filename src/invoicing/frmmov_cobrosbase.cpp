#include "invoicing/frmmov_cobrosbase.h"

#include "base/globales.h"
#include "invoicing/calculocobro.h"
#include "print/format.h"
#include "shell/combosdb.h"
#include "shell/llamadas.h"
#include "ui/columnas.h"
#include "ui/combos.h"
#include "ui/controles.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

using base::Decimal;

namespace cobros {

QString monto(const Decimal& d)
{
    return print::format(d, QStringLiteral("##,##0.00"));
}

QLabel* etiquetaMonto(QWidget* padre, const char* nombre)
{
    auto* l = ui::control<QLabel>(padre, nombre, monto(Decimal(0)));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameShape(QFrame::StyledPanel);
    l->setMinimumWidth(120);
    return l;
}

QLineEdit* cajaMonto(QWidget* padre, const char* nombre)
{
    auto* c = ui::control<QLineEdit>(padre, nombre, monto(Decimal(0)));
    c->setAlignment(Qt::AlignRight);
    c->setMaxLength(15);
    ui::FiltrarNumero(c);
    ui::SeleccionarAlEntrar(c);
    return c;
}

ui::ColumnaFila<CobrosLogica::Pago> columnaMonto(const QString& titulo, base::Decimal CobrosLogica::Pago::*campo)
{
    const Qt::Alignment derecha = Qt::AlignRight;
    return {.titulo = titulo,
            .texto = [campo](const CobrosLogica::Pago& p) { return monto(p.*campo); },
            .alineacion = derecha,
            .alineacionTitulo = derecha};
}

}  // namespace cobros

namespace {

// Esc in the currency list closes the form; installed after the form's own Enter/Esc rule, so it
// sees the key first.
class EscCierra : public QObject {
public:
    EscCierra(QComboBox* lista, QWidget* ventana) : QObject(lista), ventana_(ventana) { lista->installEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(e)->key() != Qt::Key_Escape) return false;
        auto* cb = static_cast<QComboBox*>(o);
        if (cb->view() && cb->view()->isVisible()) return false;
        ventana_->close();
        return true;
    }

private:
    QWidget* ventana_;
};

}  // namespace

frmMov_CobrosBase::frmMov_CobrosBase(const Apertura& a, CobrosLogica::Forma forma) : doc_(a), forma_(forma)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

frmMov_CobrosBase::~frmMov_CobrosBase() = default;

void frmMov_CobrosBase::alAbrir()
{
    Cargar();
    Activar();
}

void frmMov_CobrosBase::cerrarLuego()
{
    if (cerrando_) return;
    cerrando_ = true;
    QTimer::singleShot(0, this, &QWidget::close);
}

QGridLayout* frmMov_CobrosBase::rejillaMonedas()
{
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(12);
    g->addWidget(new QLabel(QStringLiteral("Seleccione Moneda en que recibira el Pago:"), this), 0, 0, 1, 3);
    g->addWidget(IdMoneda_, 1, 0, 1, 3);
    auto* venta = new QLabel(QStringLiteral("Moneda Venta"), this);
    auto* cobro = new QLabel(QStringLiteral("Moneda Cobro"), this);
    venta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cobro->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->addWidget(venta, 2, 1);
    g->addWidget(cobro, 2, 2);
    g->addWidget(MonV_, 3, 1);
    g->addWidget(MonC_, 3, 2);
    g->addWidget(new QLabel(QStringLiteral("Saldo:"), this), 4, 0);
    g->addWidget(SaldoV_, 4, 1);
    g->addWidget(SaldoC_, 4, 2);
    return g;
}

void frmMov_CobrosBase::armarCuerpo(QLayout* campos, QWidget* aplicar, QWidget* aviso)
{
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(aplicar);
    auto* raiz = new QVBoxLayout(this);
    if (aviso) raiz->addWidget(aviso);
    raiz->addLayout(campos);
    raiz->addLayout(botones);
    raiz->addWidget(lvData_->vista(), 1);
}

QWidget* frmMov_CobrosBase::nuevaLista(QList<ui::ColumnaFila<CobrosLogica::Pago>> columnas)
{
    lvData_ = std::make_unique<ui::Lista<CobrosLogica::Pago>>(this, "lvData", std::move(columnas));
    ui::VistaLista* v = lvData_->vista();
    v->setAlternatingRowColors(true);
    v->setFocusPolicy(Qt::NoFocus);
    return v;
}

void frmMov_CobrosBase::cargarLista()
{
    // The payments are only shown: none of them becomes current.
    lvData_->modelo()->reemplazar({});
    auto pagos = CobrosLogica::LeerPagos(shell::Llamadas::Reales(), forma_, doc_);
    if (!pagos) return;
    lvData_->modelo()->reemplazar(std::move(*pagos));
    Funciones::AjustarColumnas(lvData_->vista());
}

void frmMov_CobrosBase::rechazar(const CobrosLogica::Rechazo& r)
{
    Funciones::Mensaje(r.texto, r.titulo);
    if (QWidget* w = campos_.value(r.foco)) w->setFocus();
}

bool frmMov_CobrosBase::grabar(const db::Statement& st)
{
    return CobrosLogica::Aplicar(shell::Llamadas::Reales(), st);
}

std::optional<int> frmMov_CobrosBase::caja() const
{
    return CobrosLogica::CajaDelPago(forma_, Sesion::gIdInstalacion, doc_.fParam, Sesion::gRutaIni);
}

void frmMov_CobrosBase::teclas()
{
    ui::EnterAvanza(this);
    if (IdMoneda_) new EscCierra(IdMoneda_, this);
}

void frmMov_CobrosBase::construirMonedas()
{
    IdMoneda_ = ui::control<QComboBox>(this, "IdMoneda");
    IdMoneda_->setMinimumWidth(220);
    MonV_ = ui::control<QLabel>(this, "MonV");
    MonC_ = ui::control<QLabel>(this, "MonC");
    for (QLabel* l : {MonV_, MonC_}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    SaldoV_ = cobros::etiquetaMonto(this, "SaldoV");
    SaldoC_ = cobros::etiquetaMonto(this, "SaldoC");
    connect(IdMoneda_, &QComboBox::activated, this, [this] {
        ui::setTag(IdMoneda_, moneda());
        CargarTasa();
    });
}

void frmMov_CobrosBase::cargarMonedas()
{
    Funciones::LlenarCombo(IdMoneda_, QStringLiteral("Descripcion"), QStringLiteral("IdMoneda"), CobrosLogica::Monedas());
    if (IdMoneda_->count() > 0) IdMoneda_->setCurrentIndex(0);
    ui::setTag(IdMoneda_, moneda());
}

QString frmMov_CobrosBase::moneda() const
{
    return Funciones::CodigoCombo(IdMoneda_);
}

bool frmMov_CobrosBase::CargarTasa()
{
    const CobrosLogica::TasaLeida t = CobrosLogica::LeerTasa(shell::Llamadas::Reales(), ui::tag(IdMoneda_), doc_);
    if (t.estado == CobrosLogica::TasaLeida::Estado::Rechazada) cerrarLuego();
    if (t.estado != CobrosLogica::TasaLeida::Estado::Leida) return false;
    tasa_ = t.tasa;
    MonV_->setText(t.monedaV);
    MonC_->setText(ui::tag(IdMoneda_));
    return true;
}

bool frmMov_CobrosBase::leerSaldos()
{
    const std::optional<CobrosLogica::SaldoLeido> s = CobrosLogica::LeerSaldo(shell::Llamadas::Reales(), forma_, doc_);
    if (!s) return false;
    saldoV_ = s->saldoV;
    saldoC_ = calculocobro::saldoEnMonedaCobro(saldoV_, tasa_);
    SaldoV_->setText(cobros::monto(saldoV_));
    return true;
}

/*
 * Holds what the payment forms have in common: the currency and balance controls, the reads of
 * rate, balance and payments for one document, and the sending of a payment. The document and the
 * form of payment are fixed at construction and select the balance and payment statements. The
 * first showing runs Cargar and then Activar, which the derived form fills in. CargarTasa has to
 * succeed before leerSaldos, since the balance in the payment currency is worked out with the rate
 * it stores. The currency in use is kept in the tag of the currency list, and the rate is asked
 * for by that tag.
 */
#include "invoicing/frmmov_cobrosbase.h"

#include "base/globales.h"
#include "db/respuesta.h"
#include "invoicing/calculocobro.h"
#include "print/format.h"
#include "shell/combosdb.h"
#include "shell/conexion.h"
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
#include <QTreeWidget>
#include <QVBoxLayout>

using base::Decimal;

namespace cobros {

// Gives amounts one look, with thousands separated and two decimals: 1234.5 becomes 1,234.50 and
// zero becomes 0.00.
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
    // The limit counts separators and decimals too: 999,999,999.99 already takes 14 of the 15
    // characters.
    c->setMaxLength(15);
    ui::FiltrarNumero(c);
    ui::SeleccionarAlEntrar(c);
    return c;
}

}  // namespace cobros

namespace {

// Esc in the currency list closes the form; installed after the form's own Enter/Esc rule, so it
// sees the key first.
class EscCierra : public QObject {
public:
    // The list is the filter's parent, so the filter is destroyed with it and nobody has to keep
    // the pointer.
    EscCierra(QComboBox* lista, QWidget* ventana) : QObject(lista), ventana_(ventana) { lista->installEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Returning false lets the event go on to the list and to the other filters; the cast is
        // valid only after the type has been checked.
        if (e->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(e)->key() != Qt::Key_Escape) return false;
        auto* cb = static_cast<QComboBox*>(o);
        // While the drop-down is open, Esc belongs to it and must close just the drop-down, not
        // the form.
        if (cb->view() && cb->view()->isVisible()) return false;
        ventana_->close();
        // Stops the key here, so that the form's own Esc rule does not also act on a form that is
        // closing.
        return true;
    }

private:
    QWidget* ventana_;
};

}  // namespace

// Stores the document and nothing more; the controls are built by the derived constructor. A value
// missing from the arguments becomes an empty text or number 0.
frmMov_CobrosBase::frmMov_CobrosBase(const shell::ArgumentosVentana& a, CobrosLogica::Forma forma)
    : doc_{a.valores.value(QStringLiteral("Serie")).toString(), a.valores.value(QStringLiteral("Numero")).toInt(),
           a.valores.value(QStringLiteral("fParam")).toString()},
      forma_(forma)
{
    // The form deletes itself after closing, so whoever opened it must neither delete it nor keep
    // a plain pointer to it.
    setAttribute(Qt::WA_DeleteOnClose);
}

void frmMov_CobrosBase::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    // A window can receive this event more than once. The flag is raised before loading, so a
    // showing that arrives while a message is up does not load again.
    if (mostrada_) return;
    mostrada_ = true;
    Cargar();
    Activar();
}

void frmMov_CobrosBase::cerrarLuego()
{
    // cerrando_ prevents a second timer and also tells derived forms to stop loading while the
    // close is pending.
    if (cerrando_) return;
    cerrando_ = true;
    // The zero timer waits until control is back in the event loop, so the form is not closed
    // inside its own showEvent. With the form as context, the timer does nothing if the form is
    // gone first.
    QTimer::singleShot(0, this, &QWidget::close);
}

// Needs construirMonedas to have run, as it places the controls made there. Rows 0 to 4 and
// columns 0 to 2 are used, so a derived form adds its own fields from row 5.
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

// The list must already exist, so nuevaLista comes first. It is the widget with a stretch factor
// and takes the height left over when the form grows.
void frmMov_CobrosBase::armarCuerpo(QLayout* campos, QWidget* aplicar, QWidget* aviso)
{
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(aplicar);
    auto* raiz = new QVBoxLayout(this);
    if (aviso) raiz->addWidget(aviso);
    raiz->addLayout(campos);
    raiz->addLayout(botones);
    raiz->addWidget(lvData_, 1);
}

// Columns from primeraDerecha to the last are right-aligned: with seven columns and a value of 4,
// those are columns 4, 5 and 6.
QTreeWidget* frmMov_CobrosBase::nuevaLista(const QStringList& columnas, int primeraDerecha)
{
    lvData_ = ui::control<QTreeWidget>(this, "lvData");
    lvData_->setRootIsDecorated(false);
    lvData_->setUniformRowHeights(true);
    lvData_->setAlternatingRowColors(true);
    lvData_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Keeps the list out of the focus chain, so Enter moves between the input fields without
    // stopping here.
    lvData_->setFocusPolicy(Qt::NoFocus);
    lvData_->setHeaderLabels(columnas);
    for (int c = primeraDerecha; c < columnas.size(); ++c)
        lvData_->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    // Remembered on the widget because cargarLista has to align the cells of every new row the
    // same way as the headers.
    lvData_->setProperty("primeraDerecha", primeraDerecha);
    return lvData_;
}

void frmMov_CobrosBase::cargarLista(const std::function<QStringList(const db::RecordSet&)>& fila)
{
    // Cleared before the query, so a failed read leaves an empty list and not the rows of an
    // earlier one.
    lvData_->clear();
    db::RecordSet rs;
    if (!Funciones::Consultar(CobrosLogica::Pagos(forma_, doc_), rs)) return;
    const int derecha = lvData_->property("primeraDerecha").toInt();
    for (; !rs.eof(); rs.next()) {
        // Constructing the item with the list as parent inserts it and gives the list its
        // ownership; the clear above deletes it on the next load.
        auto* item = new QTreeWidgetItem(lvData_, fila(rs));
        for (int c = derecha; c < lvData_->columnCount(); ++c) item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    Funciones::AjustarColumnas(lvData_);
}

void frmMov_CobrosBase::rechazar(const CobrosLogica::Rechazo& r)
{
    // The message comes before the focus change, so the focus ends on the control to correct.
    Funciones::Mensaje(r.texto, r.titulo);
    if (r.foco.isEmpty()) return;
    // foco must equal the control's object name; with an unknown name the focus stays where it
    // was.
    if (auto* w = findChild<QWidget*>(r.foco)) w->setFocus();
}

bool frmMov_CobrosBase::grabar(const db::Statement& st)
{
    return Funciones::Grabar(st);
}

std::optional<int> frmMov_CobrosBase::caja() const
{
    return CobrosLogica::CajaDelPago(forma_, Sesion::gIdInstalacion, doc_.fParam, Sesion::gRutaIni);
}

void frmMov_CobrosBase::teclas()
{
    ui::EnterAvanza(this);
    // Forms without a currency list leave the pointer null, so those that have one must call
    // construirMonedas before teclas.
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
    // activated answers to the user's choice and not to setCurrentIndex. The tag is updated first
    // because CargarTasa asks for the rate of the tagged currency.
    connect(IdMoneda_, &QComboBox::activated, this, [this] {
        ui::setTag(IdMoneda_, moneda());
        CargarTasa();
    });
}

void frmMov_CobrosBase::cargarMonedas()
{
    Funciones::LlenarCombo(IdMoneda_, QStringLiteral("Descripcion"), QStringLiteral("IdMoneda"), CobrosLogica::Monedas());
    if (IdMoneda_->count() > 0) IdMoneda_->setCurrentIndex(0);
    // Selecting the first row by code does not emit activated, so the tag has to be set here or
    // the first CargarTasa would ask with an old one.
    ui::setTag(IdMoneda_, moneda());
}

QString frmMov_CobrosBase::moneda() const
{
    return Funciones::CodigoCombo(IdMoneda_);
}

// When it returns false, the rate and both currency labels keep their former values, so the caller
// must not go on to convert a balance.
bool frmMov_CobrosBase::CargarTasa()
{
    db::RecordSet rs;
    if (!Funciones::Consultar(CobrosLogica::Tasa(ui::tag(IdMoneda_), doc_), rs) || rs.eof()) return false;
    const db::Respuesta r = db::leerRespuesta(rs);
    if (r.codigo != 0) {
        Funciones::Mensaje(r.descripcion, QStringLiteral("ERROR"));
        cerrarLuego();
        return false;
    }
    tasa_ = rs.field(QStringLiteral("TASA")).toDecimal();
    MonV_->setText(rs.text(QStringLiteral("MONEDA_V")));
    MonC_->setText(ui::tag(IdMoneda_));
    return true;
}

// Leaves both balances untouched when the read fails. saldoC_ is stored as converted, neither
// rounded nor shown; the derived form does both.
bool frmMov_CobrosBase::leerSaldos()
{
    db::RecordSet rs;
    if (!Funciones::Consultar(CobrosLogica::Saldo(forma_, doc_), rs) || rs.eof()) return false;
    // With VALOR 500.00 and COBRADO 120.00 the balance is 380.00.
    saldoV_ = (rs.field(QStringLiteral("VALOR")).toDecimal() - rs.field(QStringLiteral("COBRADO")).toDecimal()).redondeado(2);
    saldoC_ = calculocobro::saldoEnMonedaCobro(saldoV_, tasa_);
    SaldoV_->setText(cobros::monto(saldoV_));
    return true;
}

/*
 * Two windows for editing a seller's data, one for a monthly goal and one for a commission rate.
 * Each constructor builds the form. The goal window fills its combos there, while the rate window
 * waits until it is first shown to read its record. Saving takes the same path in both: the check
 * from frmCat_VendedoresLogica, the statement sent to the server, and the close once it is
 * accepted, so a refusal leaves the window open with what was typed. The window's tag means
 * something different in each: the seller's code for a goal, the rate's id for a commission.
 */
#include "customers/frmcat_vendedoresmetas.h"

#include "base/globales.h"
#include "base/texto.h"
#include "customers/comun.h"
#include "db/respuesta.h"
#include "customers/frmcat_vendedores_logica.h"
#include "print/format.h"
#include "shell/combosdb.h"
#include "shell/conexion.h"
#include "shell/servidor.h"
#include "shell/zconsultas.h"
#include "ui/combos.h"
#include "ui/consulta.h"
#include "ui/controles.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

using namespace frmCat_VendedoresLogica;

namespace {

// Hands the save button back through grabar because each window connects it to its own slot; the
// exit button is already wired to close. The row has no parent until the caller adds it to a
// layout.
QHBoxLayout* botonesGrabarSalir(QWidget* w, QPushButton*& grabar)
{
    grabar = ui::control<QPushButton>(w, "cmdGrabar", QStringLiteral("Grabar"));
    auto* salir = ui::control<QPushButton>(w, "cmdSalir", QStringLiteral("Salir"));
    // In a dialog an auto-default button is pressed by Enter from another field, so both are
    // switched off to keep Enter from saving or closing half way through the form.
    grabar->setAutoDefault(false);
    salir->setAutoDefault(false);
    QObject::connect(salir, &QPushButton::clicked, w, &QWidget::close);
    auto* b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(grabar);
    b->addWidget(salir);
    return b;
}

}  // namespace

// The tag taken from the arguments is the seller's code, which Grabar sends with the goal. Nothing
// else in the window keeps it, so changing the tag changes whose goal is saved.
frmCat_VendedoresMetas::frmCat_VendedoresMetas(const shell::ArgumentosVentana& a)
{
    setObjectName(QStringLiteral("frmCat_VendedoresMetas"));
    setWindowTitle(QStringLiteral("Metas"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.tag);
    Mes_ = ui::control<QComboBox>(this, "Mes");
    Ano_ = ui::control<QLineEdit>(this, "Ano");
    // Caps the year at four characters; a shorter one can still be typed and is left to
    // RevisarMeta.
    Ano_->setMaxLength(4);
    Ano_->setMaximumWidth(70);
    ui::FiltrarSoloDigitos(Ano_);
    Meta_ = ui::control<QLineEdit>(this, "Meta");
    Meta_->setMaxLength(18);
    Meta_->setAlignment(Qt::AlignRight);
    ui::FiltrarNumero(Meta_);
    // Without this filter the box's FocusOut never reaches eventFilter and the goal is not
    // rewritten with its thousands.
    Meta_->installEventFilter(this);
    Tabla_ = ui::control<QComboBox>(this, "Tabla");
    auto* cVerTabla = ui::control<QToolButton>(this, "cVerTabla");
    cVerTabla->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    cVerTabla->setToolTip(QStringLiteral("Mostrar Tablas"));
    connect(cVerTabla, &QToolButton::clicked, this, &frmCat_VendedoresMetas::VerTabla);
    QPushButton* grabar = nullptr;
    QHBoxLayout* botones = botonesGrabarSalir(this, grabar);
    connect(grabar, &QPushButton::clicked, this, &frmCat_VendedoresMetas::Grabar);

    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Mes:"), this), 0, 0);
    g->addWidget(Mes_, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Año:"), this), 1, 0);
    g->addWidget(Ano_, 1, 1, Qt::AlignLeft);
    g->addWidget(new QLabel(QStringLiteral("Meta En US. $. Venta NETA:"), this), 2, 0);
    g->addWidget(Meta_, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Tabla:"), this), 3, 0);
    auto* fila = new QHBoxLayout;
    fila->addWidget(Tabla_, 1);
    fila->addWidget(cVerTabla);
    g->addLayout(fila, 3, 1);
    g->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(g);
    layout->addStretch();
    layout->addLayout(botones);
    resize(420, 200);

    // The month combo shows one column and carries another as its code. The table combo uses TABLA
    // for both, so the code Grabar reads back is the name on screen.
    Funciones::LlenarCombo(Mes_, QStringLiteral("LARGOESP"), QStringLiteral("IDMES"), Meses());
    Funciones::LlenarCombo(Tabla_, QStringLiteral("TABLA"), QStringLiteral("TABLA"), TablasMedicion());
    ui::EnterAvanza(this);
}

// On leaving the box 1234.5 becomes 1,234.50. An empty box stays empty rather than turning into
// 0.00, so the check still sees that nothing was typed. The event always goes on to the base,
// since the box needs its own FocusOut handling. Grabar reads this same text again, so
// Funciones::ADecimal has to accept the commas written here.
bool frmCat_VendedoresMetas::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Meta_ && event->type() == QEvent::FocusOut && !Meta_->text().isEmpty())
        Meta_->setText(print::format(Funciones::ADecimal(Meta_->text()), QStringLiteral("##,##0.00")));
    return ui::Ventana::eventFilter(watched, event);
}

// The checks work on the raw text, and the goal is converted to a decimal only after they pass.
void frmCat_VendedoresMetas::Grabar()
{
    const QString mes = Funciones::CodigoCombo(Mes_), tabla = Funciones::CodigoCombo(Tabla_);
    if (const auto aviso = RevisarMeta(mes, Ano_->text(), Meta_->text(), tabla)) {
        Funciones::MostrarError(*aviso);
        return;
    }
    // A failed write returns before the signal, so listeners hear only of goals that were stored.
    if (!Funciones::Grabar(GrabarMeta(tag(), mes, Ano_->text(), Funciones::ADecimal(Meta_->text()), tabla, Sesion::gIdUsuario)))
        return;
    // Carries the year typed here, which need not be the one the listener is showing, and goes out
    // before the window starts to close.
    emit grabada(Ano_->text());
    close();
}

// The window is asked for by its registered name; when none comes back the click has no effect.
void frmCat_VendedoresMetas::VerTabla()
{
    // The tables stand beside the goal window, which stays enabled.
    if (QWidget* w = shell::CrearVentana(QStringLiteral("frmCat_VendedoresTablas"), shell::ArgumentosVentana{this}))
        abrirHija(w, false);
}

// Only builds the form; showEvent fills it. nuevo_ chooses between a blank rate and a stored one,
// both there and in the statement Grabar sends. The seller comes in the IdVendedor value because
// the tag is taken by the rate's id.
frmCat_VendedoresComision::frmCat_VendedoresComision(const shell::ArgumentosVentana& a)
    : nuevo_(a.nuevo), idVendedor_(a.valores.value(QStringLiteral("IdVendedor")).toString())
{
    setObjectName(QStringLiteral("frmCat_VendedoresComision"));
    setWindowTitle(QStringLiteral("Comisiones"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.tag);
    fDesde_ = ui::control<QDateEdit>(this, "fDesde");
    fHasta_ = ui::control<QDateEdit>(this, "fHasta");
    for (QDateEdit* f : {fDesde_, fHasta_}) {
        f->setCalendarPopup(true);
        f->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    Comision_ = ui::control<QLineEdit>(this, "Comision");
    // Six characters are enough for 100.00 or 999.99.
    Comision_->setMaxLength(6);
    Comision_->setMaximumWidth(90);
    Comision_->setAlignment(Qt::AlignRight);
    ui::FiltrarNumero(Comision_);
    IdCliente_ = ui::control<QLineEdit>(this, "IdCliente");
    // The box shows the customer's name while its tag holds the code that is saved, so the two
    // have to change together.
    customers::Bloquear(IdCliente_);
    IdCliente_->setToolTip(QStringLiteral("F1 o doble clic para elegir el cliente"));
    IdCliente_->installEventFilter(this);
    auto* limpiar = ui::control<QToolButton>(this, "cmdLimpiarCliente");
    limpiar->setIcon(style()->standardIcon(QStyle::SP_LineEditClearButton));
    limpiar->setToolTip(QStringLiteral("Todos los clientes"));
    connect(limpiar, &QToolButton::clicked, this, &frmCat_VendedoresComision::LimpiarCliente);
    UsuarioCrea_ = ui::control<QLineEdit>(this, "UsuarioCrea");
    FechaCrea_ = ui::control<QLineEdit>(this, "FechaCrea");
    UsuarioModifica_ = ui::control<QLineEdit>(this, "UsuarioModifica");
    FechaModifica_ = ui::control<QLineEdit>(this, "FechaModifica");
    // These four boxes are for display; Grabar reads none of them and takes the user from the
    // session.
    for (QLineEdit* c : {UsuarioCrea_, FechaCrea_, UsuarioModifica_, FechaModifica_}) customers::Bloquear(c);
    QPushButton* grabar = nullptr;
    QHBoxLayout* botones = botonesGrabarSalir(this, grabar);
    connect(grabar, &QPushButton::clicked, this, &frmCat_VendedoresComision::Grabar);

    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Fecha Inicial:"), this), 0, 0);
    g->addWidget(fDesde_, 0, 1, Qt::AlignLeft);
    g->addWidget(new QLabel(QStringLiteral("Fecha Final:"), this), 1, 0);
    g->addWidget(fHasta_, 1, 1, Qt::AlignLeft);
    g->addWidget(new QLabel(QStringLiteral("% de Comision:"), this), 2, 0);
    g->addWidget(Comision_, 2, 1, Qt::AlignLeft);
    // Spans the four columns because a text this long in the first one would push all the fields
    // to the right.
    g->addWidget(new QLabel(QStringLiteral("Cliente (Dejar en Blanco para Todos):"), this), 3, 0, 1, 4);
    auto* cliente = new QHBoxLayout;
    cliente->addWidget(IdCliente_, 1);
    cliente->addWidget(limpiar);
    g->addLayout(cliente, 4, 0, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Creado por:"), this), 5, 0);
    g->addWidget(UsuarioCrea_, 5, 1);
    g->addWidget(new QLabel(QStringLiteral("Fecha:"), this), 5, 2);
    g->addWidget(FechaCrea_, 5, 3);
    g->addWidget(new QLabel(QStringLiteral("Modificado por:"), this), 6, 0);
    g->addWidget(UsuarioModifica_, 6, 1);
    g->addWidget(new QLabel(QStringLiteral("Fecha:"), this), 6, 2);
    g->addWidget(FechaModifica_, 6, 3);
    g->setColumnStretch(3, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(g);
    layout->addStretch();
    layout->addLayout(botones);
    resize(520, 280);
    ui::EnterAvanza(this);
}

// Loads once, on the first show the program itself asks for. Spontaneous shows come from the
// window system, for example on restoring a minimised window, and loading again then would
// overwrite what the user has typed. The flag is set before the query, so a failed read is not
// repeated on a later show.
void frmCat_VendedoresComision::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    if (cargada_ || event->spontaneous()) return;
    cargada_ = true;
    if (nuevo_) {
        const QDateTime hoy = Funciones::FechaServidor();
        // The server's day is preferred and the local clock is used only when the server gives no
        // valid date. Both ends start on that day, a period of one day until the user widens it.
        const QDate dia = hoy.isValid() ? hoy.date() : QDate::currentDate();
        fDesde_->setDate(dia);
        fHasta_->setDate(dia);
        UsuarioCrea_->setText(Sesion::gIdUsuario);
        FechaCrea_->setText(print::format(dia, QStringLiteral("dd-MMM-yyyy")));
        return;
    }
    db::RecordSet rs;
    // The tag is text, so the rate's id is converted here just as it is on saving.
    if (!Funciones::Consultar(Comision(tag().toLongLong()), rs) || rs.eof()) return;
    fDesde_->setDate(rs.field(QStringLiteral("Desde")).toDate());
    fHasta_->setDate(rs.field(QStringLiteral("Hasta")).toDate());
    // Two decimals keep the text within the box's six characters: 5 shows as 5.00 and 12.5 as
    // 12.50.
    Comision_->setText(print::format(rs.field(QStringLiteral("Comision")).toDecimal(), QStringLiteral("##,##0.00")));
    UsuarioCrea_->setText(rs.text(QStringLiteral("IdUsuarioCrea")));
    FechaCrea_->setText(customers::FechaHora(rs.field(QStringLiteral("FechaCrea"))));
    UsuarioModifica_->setText(rs.text(QStringLiteral("IdUsuarioModifica")));
    FechaModifica_->setText(customers::FechaHora(rs.field(QStringLiteral("FechaModifica"))));
    ui::setTag(IdCliente_, rs.text(QStringLiteral("IdCliente")));
    IdCliente_->setText(rs.text(QStringLiteral("Cliente")));
}

// Returning true consumes the double click or F1, so the double click does not also select text
// and F1 goes no further. Other events follow their normal course.
bool frmCat_VendedoresComision::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == IdCliente_) {
        const bool dobleClic = event->type() == QEvent::MouseButtonDblClick;
        // The type is tested first because the cast is valid only for a key event.
        const bool f1 = event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1;
        if (dobleClic || f1) {
            BuscarCliente();
            return true;
        }
    }
    return ui::Ventana::eventFilter(watched, event);
}

// Passes a function that creates the query window, so the search helper need not know zConsultas,
// and IdCliente_ as the box the search works for.
void frmCat_VendedoresComision::BuscarCliente()
{
    ui::abrirBusqueda(ui::Busqueda{[](ui::ProtocoloConsulta p) -> QWidget* { return zConsultas::Mostrar(std::move(p)); }, 9,
                                   QStringLiteral("TAG")},
                      this, IdCliente_);
}

void frmCat_VendedoresComision::LimpiarCliente()
{
    // The tag is what counts on saving; clearing only the text would leave the former customer's
    // code to be sent.
    ui::setTag(IdCliente_, QString());
    IdCliente_->clear();
}

// Reads the server's answer itself instead of going through Funciones::Grabar, because a refusal
// has to appear under this window's own title and icon.
void frmCat_VendedoresComision::Grabar()
{
    const auto titulo = QStringLiteral("Error");
    if (const auto aviso = RevisarComision(Comision_->text())) {
        Funciones::Mensaje(*aviso, titulo, ui::Icon::Critical);
        return;
    }
    db::RecordSet rs;
    // An empty tag converts to 0, so a new rate opened without one goes with id 0. The customer is
    // taken from the tag, not from the name on screen.
    if (!Funciones::Consultar(GrabarComision(nuevo_, fDesde_->date(), fHasta_->date(), Sesion::gIdUsuario, idVendedor_,
                                             tag().toLongLong(), Funciones::ADecimal(Comision_->text()), ui::tag(IdCliente_)),
                              rs))
        return;
    // An empty refusal means the rate was accepted, and only then does the window close.
    const QString rechazo = db::leerRespuesta(rs).rechazo();
    if (!rechazo.isEmpty()) {
        Funciones::Mensaje(rechazo, titulo, ui::Icon::Critical);
        return;
    }
    close();
}

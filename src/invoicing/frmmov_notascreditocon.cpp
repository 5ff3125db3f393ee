/*
 * Runs credit and debit notes on screen: the note form, the dialog for one of its lines and the
 * reprint dialog. An invoice must load before a line can be added; the first line draws a note
 * number from the server, and lines are then written straight to the database, not held until
 * printing. The line dialog hands nothing back: the note form reads its lines again when it is
 * reactivated. The note number lives in the IdNC caption and the chosen combo codes live in widget
 * tags, so statements are built from those. Issuing comes before the print dispatch and locks the
 * lines.
 */
#include "invoicing/frmmov_notascreditocon.h"

#include "base/globales.h"
#include "base/texto.h"
#include "db/respuesta.h"
#include "invoicing/despachonotas.h"
#include "print/format.h"
#include "printing/impresionnotas.h"
#include "shell/combosdb.h"
#include "shell/conexion.h"
#include "shell/sesion.h"
#include "ui/combos.h"
#include "ui/controles.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

using namespace frmMov_NotasCreditoConLogica;

namespace {

// The frame and the minimum sizes keep the label visible as an empty box while it has no text, so
// the layout does not jump when an invoice loads.
QLabel* valor(QWidget* padre, const char* nombre, int ancho)
{
    auto* l = ui::control<QLabel>(padre, nombre);
    l->setFrameShape(QFrame::StyledPanel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(ancho);
    l->setMinimumHeight(22);
    return l;
}

QLabel* rotulo(QWidget* padre, const QString& texto)
{
    auto* l = new QLabel(texto, padre);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

// Auto-default is off because Enter checks, edits and saves in these windows; in a dialog an
// auto-default button would answer that key too.
QPushButton* boton(QWidget* padre, const char* nombre, const QString& texto)
{
    auto* b = ui::control<QPushButton>(padre, nombre, texto);
    b->setAutoDefault(false);
    b->setMinimumWidth(100);
    return b;
}

// The list's quantity and value columns, right-aligned as amounts are.
class MontosALaDerecha : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& i, int role) const override
    {
        // Columns 1 and 3 are Cantidad and Valor in the order construir() gives the model; moving
        // a column there means changing these numbers and those in headerData(). Other roles go
        // through to the source model untouched.
        if (role == Qt::TextAlignmentRole && (i.column() == 1 || i.column() == 3)) return int(Qt::AlignRight | Qt::AlignVCenter);
        return QIdentityProxyModel::data(i, role);
    }
    QVariant headerData(int seccion, Qt::Orientation o, int role) const override
    {
        // The titles follow their figures to the right; only the horizontal header is meant, since
        // vertical section numbers are rows.
        if (role == Qt::TextAlignmentRole && o == Qt::Horizontal && (seccion == 1 || seccion == 3))
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return QIdentityProxyModel::headerData(seccion, o, role);
    }
};

// Qt reports the main Enter key as Key_Return and the keypad one as Key_Enter, so both have to be
// accepted.
bool esEnter(const QKeyEvent* k)
{
    return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
}

}  // namespace

frmMov_NotasCreditoCon::frmMov_NotasCreditoCon(const shell::ArgumentosVentana&)
{
    setObjectName(QStringLiteral("frmMov_NotasCreditoCon"));
    setWindowTitle(QStringLiteral("Nota de Credito/Debito"));
    setAttribute(Qt::WA_DeleteOnClose);
    construir();
}

void frmMov_NotasCreditoCon::construir()
{
    Serie_ = ui::control<QComboBox>(this, "Serie");
    Serie_->setMinimumWidth(260);
    Numero_ = ui::control<QLineEdit>(this, "Numero");
    Numero_->setMaxLength(10);
    // Qt calls the event filter installed last first, so the form's own filter on Numero has to be
    // added after this one.
    ui::FiltrarSoloDigitos(Numero_);
    ui::SeleccionarAlEntrar(Numero_);
    // Enter checks the invoice before the digits' filter swallows it.
    Numero_->installEventFilter(this);
    tNombre_ = valor(this, "tNombre", 380);
    Fecha_ = valor(this, "Fecha", 110);
    IdMoneda_ = ui::control<QLabel>(this, "IdMoneda", QStringLiteral("Moneda:"));
    IdMoneda_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Moneda_ = valor(this, "Moneda", 110);
    Valor_ = valor(this, "Valor", 110);
    Valor_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SerieNC_ = ui::control<QComboBox>(this, "SerieNC");
    SerieNC_->setMinimumWidth(260);
    IdNC_ = valor(this, "IdNC", 110);
    // The automatic caption stands for a note without a number yet: AgregarLinea() compares
    // against it before asking the server for one, and assigning a number replaces it.
    IdNC_->setText(kAutomatico);

    // The order here fixes the column numbers used by the alignment proxy and by the header sizes
    // below. The model keeps whole Linea values, so a selected row still gives its idTabla and
    // unformatted amounts.
    lineas_ = new ui::ModeloFilas<Linea>(
        {{QStringLiteral("Id"), [](const Linea& l) { return QString::number(l.idTabla); }},
         {QStringLiteral("Cantidad"), [](const Linea& l) { return Monto(l.cantidad); }},
         {QStringLiteral("Detalle"), [](const Linea& l) { return l.descripcion; }},
         {QStringLiteral("Valor"), [](const Linea& l) { return Monto(l.valor); }}},
        this);
    lvData_ = ui::control<QTreeView>(this, "lvData");
    // The view works on the proxy, but an identity proxy keeps row numbers, so the row of the
    // view's current index can be used directly on lineas_.
    auto* vista = new MontosALaDerecha(this);
    vista->setSourceModel(lineas_);
    lvData_->setModel(vista);
    lvData_->setRootIsDecorated(false);
    lvData_->setAllColumnsShowFocus(true);
    lvData_->setUniformRowHeights(true);
    lvData_->setSelectionMode(QAbstractItemView::SingleSelection);
    lvData_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvData_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvData_->header()->setStretchLastSection(false);
    lvData_->header()->resizeSection(0, 70);
    lvData_->header()->resizeSection(1, 90);
    lvData_->header()->setSectionResizeMode(2, QHeaderView::Stretch);
    lvData_->header()->resizeSection(3, 110);
    lvData_->setMinimumHeight(200);
    // Insert, Enter and Delete reach the list through eventFilter(), so they act only while the
    // list has the focus.
    lvData_->installEventFilter(this);

    TotalNC_ = valor(this, "TotalNC", 110);
    TotalNC_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TotalNC_->setText(QStringLiteral("0.00"));
    auto* ayuda = ui::control<QLabel>(this, "Label3",
                                      QStringLiteral("[Ins] - Agrega Linea de Detalle   [Enter] - Modifica Linea   [Del] - Elimina Linea"));
    auto* cImprimir = boton(this, "cImprimir", QStringLiteral("Imprimir"));
    auto* cReImp = boton(this, "cReImp", QStringLiteral("Re Imprimir"));
    auto* cSalida = boton(this, "cSalida", QStringLiteral("Salida"));

    auto* factura = new QGridLayout;
    factura->addWidget(rotulo(this, QStringLiteral("Serie:")), 0, 0);
    factura->addWidget(Serie_, 0, 1, 1, 3);
    factura->addWidget(rotulo(this, QStringLiteral("Numero:")), 0, 4);
    factura->addWidget(Numero_, 0, 5);
    factura->addWidget(rotulo(this, QStringLiteral("Cliente:")), 1, 0);
    factura->addWidget(tNombre_, 1, 1, 1, 5);
    factura->addWidget(rotulo(this, QStringLiteral("Fecha:")), 2, 0);
    factura->addWidget(Fecha_, 2, 1);
    factura->addWidget(IdMoneda_, 2, 2);
    factura->addWidget(Moneda_, 2, 3);
    factura->addWidget(rotulo(this, QStringLiteral("Valor:")), 2, 4);
    factura->addWidget(Valor_, 2, 5);
    factura->addWidget(rotulo(this, QStringLiteral("Serie NC/ND:")), 3, 0);
    factura->addWidget(SerieNC_, 3, 1, 1, 3);
    factura->addWidget(rotulo(this, QStringLiteral("Numero Int:")), 3, 4);
    factura->addWidget(IdNC_, 3, 5);
    factura->setColumnStretch(3, 1);

    auto* total = new QHBoxLayout;
    total->addWidget(ayuda, 1);
    total->addWidget(rotulo(this, QStringLiteral("Total NC/ND:")));
    total->addWidget(TotalNC_);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cImprimir);
    botones->addWidget(cReImp);
    botones->addWidget(cSalida);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(factura);
    layout->addWidget(lvData_, 1);
    layout->addLayout(total);
    layout->addLayout(botones);
    resize(760, 480);

    // QComboBox::activated fires for a choice by the user and not for changes made in code, so the
    // code that fills a combo has to reset its tag itself.
    connect(Serie_, &QComboBox::activated, this, [this] { ui::setTag(Serie_, Funciones::CodigoCombo(Serie_)); });
    connect(SerieNC_, &QComboBox::activated, this, [this] { ui::setTag(SerieNC_, Funciones::CodigoCombo(SerieNC_)); });
    // Leaving the box checks the invoice, as Enter does; a number Enter just checked is not checked again.
    connect(Numero_, &QLineEdit::editingFinished, this, [this] {
        if (Numero_->text() != numeroRevisado_) RevisarFactura(true);
    });
    connect(cImprimir, &QPushButton::clicked, this, &frmMov_NotasCreditoCon::Imprimir);
    connect(cReImp, &QPushButton::clicked, this, &frmMov_NotasCreditoCon::ReImprimir);
    connect(cSalida, &QPushButton::clicked, this, &QWidget::close);
}

void frmMov_NotasCreditoCon::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    // A spontaneous show comes from the window system, for example on restoring a minimized
    // window. Without both tests the series would be filled again and the user's choice lost.
    if (abierta_ || event->spontaneous()) return;
    abierta_ = true;
    Funciones::LlenarCombo(Serie_, QStringLiteral("Descripcion"), QStringLiteral("Serie"), SentenciaSeries());
    ui::setTag(Serie_, QString());
    monedaNC_.clear();
}

void frmMov_NotasCreditoCon::alReactivar()
{
    // Back from the line dialog (or any other window): the note's lines as the server keeps them.
    GetNCRDet();
}

// Returning true stops the key here, so the widget does not also act on it. Keys not handled below
// go on to the base window.
bool frmMov_NotasCreditoCon::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Numero_ && event->type() == QEvent::KeyPress && esEnter(static_cast<QKeyEvent*>(event))) {
        RevisarFactura(true);
        return true;
    }
    if (watched == lvData_ && event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Insert) {
            AgregarLinea();
            return true;
        }
        if (k->key() == Qt::Key_Delete) {
            EliminarLinea();
            return true;
        }
        if (esEnter(k)) {
            ModificarLinea();
            return true;
        }
    }
    return ui::Ventana::eventFilter(watched, event);
}

// The caption is the only place the form keeps the note number; as long as it is not a positive
// number this gives 0, which GetNCRDet() takes as a note without lines to read.
int frmMov_NotasCreditoCon::idNota() const
{
    return IdNota(IdNC_->text());
}

// Clears the valid flag first, so that each early exit leaves the invoice invalid, and lets
// CargarFactura() set it again. With alSalir true a missing series sends the focus back to Numero;
// adding a line and printing pass false and leave the focus alone.
bool frmMov_NotasCreditoCon::RevisarFactura(bool alSalir)
{
    facturaValida_ = false;
    // Recorded before any message can move the focus: leaving the box fires editingFinished, and a
    // number already noted here is not checked a second time, even if it was refused.
    numeroRevisado_ = Numero_->text();
    if (ui::tag(Serie_).isEmpty()) {
        Funciones::MostrarError(QStringLiteral("Debe Seleccionar una Serie"));
        if (alSalir) Numero_->setFocus();
        return false;
    }
    CargarFactura();
    return facturaValida_;
}

// Goes from the cheap test to the costly one: local check, query, server message, row. The labels
// are written only after all of them pass, so a failed look-up leaves the earlier texts in place,
// and facturaValida_, not the labels, tells whether the invoice holds.
bool frmMov_NotasCreditoCon::CargarFactura()
{
    // The namespace is spelled out because the member function of the same name would hide the
    // free one here.
    if (const auto aviso = frmMov_NotasCreditoConLogica::RevisarFactura(ui::tag(Serie_), Numero_->text())) {
        Funciones::MostrarError(*aviso);
        return false;
    }
    db::RecordSet rs;
    if (!Funciones::Consultar(SentenciaFactura(ui::tag(Serie_), NumeroFactura(Numero_->text())), rs)) return false;
    const db::Respuesta r = db::leerRespuesta(rs);
    // A text in the answer is the server's refusal, and it is shown as it came. An answer with
    // neither text nor row ends below without a message.
    if (!r.texto.isEmpty()) {
        Funciones::Mensaje(r.texto, QStringLiteral("Moravel Ventas"));
        return false;
    }
    if (rs.eof()) return false;
    tNombre_->setText(rs.text(QStringLiteral("tNombre")));
    Fecha_->setText(print::format(rs.field(QStringLiteral("Fecha")).toDateTime(), QStringLiteral("dd-MMM-yyyy")));
    const QString moneda = rs.text(QStringLiteral("IdMoneda"));
    ui::setTag(IdMoneda_, moneda);
    Moneda_->setText(rs.text(QStringLiteral("Moneda")));
    Valor_->setText(Monto(rs.field(QStringLiteral("Total")).toDecimal()));
    // Another currency offers other transactions, and drops the one chosen.
    if (moneda != monedaNC_) {
        Funciones::LlenarCombo(SerieNC_, QStringLiteral("Descripcion"), QStringLiteral("Codigo"), SentenciaTransacciones(moneda));
        ui::setTag(SerieNC_, QString());
        // Keeping the currency lets a second invoice in the same one hold on to the transaction
        // already chosen. LimpiarNota() empties this value, which forces a fresh fill.
        monedaNC_ = moneda;
    }
    facturaValida_ = true;
    return true;
}

// Asks the server for a note number, with a selector that depends on whether the SAP parameter
// exists, and writes it into the IdNC caption. On any failure the caption stays as it was, so the
// next attempt to add a line asks again.
bool frmMov_NotasCreditoCon::AsignarNumeroNota()
{
    db::RecordSet rs;
    if (!Funciones::Consultar(SentenciaNumeroNota(Funciones::ExisteParametro(QStringLiteral("SAP")), Sesion::gIdUsuario), rs)) return false;
    const db::Respuesta r = db::leerRespuesta(rs);
    if (!r.texto.isEmpty()) {
        Funciones::MostrarError(r.texto);
        return false;
    }
    // A missing row counts as 0, so one test covers both no answer and an unusable number.
    const int id = rs.eof() ? 0 : int(rs.field(QStringLiteral("IdNC")).toInt());
    if (id <= 0) return false;
    IdNC_->setText(QString::number(id));
    return true;
}

// Empties the list and the total before reading, so a failed query shows no lines and 0.00 instead
// of old ones. The same reset is all that happens while the note has no number, which is the case
// when the window is reactivated before a first line.
void frmMov_NotasCreditoCon::GetNCRDet()
{
    TotalNC_->setText(QStringLiteral("0.00"));
    lineas_->reemplazar({});
    const int id = idNota();
    if (id == 0) return;
    db::RecordSet rs;
    if (!Funciones::Consultar(SentenciaLineas(id), rs)) return;
    std::vector<Linea> filas;
    for (; !rs.eof(); rs.next())
        filas.push_back({rs.field(QStringLiteral("IdTabla")).toInt(), rs.field(QStringLiteral("Cantidad")).toDecimal(),
                         rs.text(QStringLiteral("Descripcion")), rs.field(QStringLiteral("Valor")).toDecimal()});
    // The total has to be taken before the next statement moves the rows into the model and leaves
    // filas without dependable contents.
    TotalNC_->setText(Monto(Total(filas)));
    lineas_->reemplazar(std::move(filas));
    // Puts the cursor on the first line so that Enter and Delete have a target straight after a
    // reload.
    if (!lineas_->filas().empty()) lvData_->setCurrentIndex(lvData_->model()->index(0, 0));
}

// Checks the invoice again on each call, because the number or series may have changed since the
// last check. Nothing opens once the note is issued.
void frmMov_NotasCreditoCon::AgregarLinea()
{
    if (emitida_) return;
    if (!RevisarFactura(false)) return;
    // A number is drawn only when the first line is about to be typed, so opening the form and
    // leaving it uses none. If the line dialog is then closed unsaved, the number stays in the
    // caption and the next Insert reuses it.
    if (IdNC_->text() == kAutomatico && !AsignarNumeroNota()) return;
    QWidget* w = shell::CrearVentana(QStringLiteral("frmMov_NotasCreditoDet1"),
                                     shell::ArgumentosVentana{this, true, QString(), {{QStringLiteral("IdNCR"), idNota()}}});
    if (w) abrirHija(w);
}

// Opens the line dialog on the current row. The row's idTabla travels as the window tag and
// becomes the key of the update; the amounts travel as the list shows them, so 1234.5 arrives as
// 1,234.50.
void frmMov_NotasCreditoCon::ModificarLinea()
{
    if (emitida_) return;
    const Linea* l = lineas_->fila(lvData_->currentIndex().row());
    if (!l) return;
    QWidget* w = shell::CrearVentana(QStringLiteral("frmMov_NotasCreditoDet1"),
                                     shell::ArgumentosVentana{this, false, QString::number(l->idTabla),
                                                              {{QStringLiteral("IdNCR"), idNota()},
                                                               {QStringLiteral("Cantidad"), Monto(l->cantidad)},
                                                               {QStringLiteral("Descripcion"), l->descripcion},
                                                               {QStringLiteral("Valor"), Monto(l->valor)}}});
    if (w) abrirHija(w);
}

// Asks first, deletes by the line's own id and then reads the list again.
void frmMov_NotasCreditoCon::EliminarLinea()
{
    if (emitida_) return;
    const Linea* l = lineas_->fila(lvData_->currentIndex().row());
    if (!l) return;
    if (!Funciones::Preguntar(QStringLiteral("Esta seguro de eliminar la linea seleccionada"), QStringLiteral("Eliminar?"))) return;
    // The reload follows whether or not the delete was accepted, so the list shows what the server
    // holds rather than what was asked of it.
    Funciones::Grabar(SentenciaBorrarLinea(l->idTabla));
    GetNCRDet();
}

// The order matters: the invoice is checked, then the transaction and total, then the server
// issues the note, and only an accepted note is dispatched for printing.
void frmMov_NotasCreditoCon::Imprimir()
{
    if (!RevisarFactura(false)) return;
    // The total is read from the label that GetNCRDet() fills, so it reflects the lines last read
    // from the server.
    if (const auto aviso = RevisarEmision(ui::tag(SerieNC_), TotalNC_->text())) {
        Funciones::MostrarError(*aviso);
        return;
    }
    if (!Funciones::Grabar(SentenciaEmision(ui::tag(Serie_), Numero_->text(), ui::tag(SerieNC_), idNota(), Sesion::gIdUsuario))) return;
    // Set as soon as the server accepts, before the dispatch: if certifying or printing then
    // fails, the note is issued all the same and its lines must stay closed to changes.
    emitida_ = true;
    const QString gface = Funciones::LeerParametro(QStringLiteral("GFACE"));
    // The last argument is the FEL switch, which the reprint dialog takes from the settings;
    // issuing passes false.
    const DespachoNotas::Plan plan = DespachoNotas::Planear(gface, DespachoNotas::Origen::Emision, false);
    // The form is emptied only if the dispatch succeeded and the plan asks for it. Otherwise the
    // note stays on screen with its number.
    if (DespachoNotas::Ejecutar(plan, gface, ui::tag(SerieNC_), idNota()) && plan.limpiar) LimpiarNota();
}

// Serie keeps its choice, so the next invoice of that series needs only its number. Restoring the
// automatic caption makes the next first line draw a new note number, and clearing emitida_ opens
// the line keys again.
void frmMov_NotasCreditoCon::LimpiarNota()
{
    IdNC_->setText(kAutomatico);
    // Without this, a next invoice in the same currency would skip the fill in CargarFactura() and
    // leave SerieNC as it is reset below.
    monedaNC_.clear();
    ui::setTag(IdMoneda_, QString());
    tNombre_->clear();
    Fecha_->clear();
    Moneda_->clear();
    Valor_->clear();
    Funciones::PrepararCombo(SerieNC_);
    ui::setTag(SerieNC_, QString());
    lineas_->reemplazar({});
    TotalNC_->setText(QStringLiteral("0.00"));
    emitida_ = false;
    facturaValida_ = false;
    // Emptied together with the box, so that leaving Numero while it is still blank matches the
    // last number checked and raises no error.
    numeroRevisado_.clear();
    Numero_->clear();
    Numero_->setFocus();
}

void frmMov_NotasCreditoCon::ReImprimir()
{
    using Funciones::LeerParametro;
    // Either electronic scheme leads to the reprint dialog, open to users in general; the prompts
    // further down are reached only when neither parameter is "S".
    if (LeerParametro(QStringLiteral("FEL")) == QLatin1String("S") || LeerParametro(QStringLiteral("FeSV")) == QLatin1String("S")) {
        QWidget* w = shell::CrearVentana(QStringLiteral("frmMov_NotasCreditoRI"), shell::ArgumentosVentana{this});
        if (w) abrirHija(w);
        return;
    }
    // The older scheme's regeneration is a developers' aid, for the developer logins of the settings.
    if (!Sesion::EsDesarrollador()) return;
    // Cancelling either prompt gives no value and ends the method with nothing done.
    const auto nota = Funciones::PedirTexto(QStringLiteral("NOTA"), QStringLiteral("NOTA"), QStringLiteral("0"));
    if (!nota) return;
    const auto regenera = Funciones::PedirTexto(QStringLiteral("Regenera"), QStringLiteral("Regenera"), QStringLiteral("N"));
    if (!regenera) return;
    const ImpresionNotas::RegeneracionNota regenerar = ImpresionNotas::RegeneracionDeNota();
    // The regeneration routine may be absent, in which case the callable is empty and calling it
    // would throw; the user gets the scheme's own notice instead.
    if (!regenerar) {
        Funciones::MostrarError(DespachoNotas::TextoNoDisponible(LeerParametro(QStringLiteral("GFACE"))));
        return;
    }
    regenerar(int(Funciones::ADecimal(*nota).entero()), *regenera);
}

frmMov_NotasCreditoDet1::frmMov_NotasCreditoDet1(const shell::ArgumentosVentana& a)
    : nuevo_(a.nuevo), idNcr_(a.valores.value(QStringLiteral("IdNCR")).toInt())
{
    setObjectName(QStringLiteral("frmMov_NotasCreditoDet1"));
    setWindowTitle(QStringLiteral("Detalle de Linea de Nota de Credito"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    // The tag holds the idTabla of the line being changed. It is empty for a new line and then
    // converts to 0, which the insert statement does not use.
    setTag(a.tag);

    // Gives each box its length limit and this dialog's event filter, which moves between the
    // boxes with Enter and Esc.
    auto caja = [this](const char* nombre, int largo) {
        auto* c = ui::control<QLineEdit>(this, nombre);
        c->setMaxLength(largo);
        ui::SeleccionarAlEntrar(c);
        c->installEventFilter(this);
        return c;
    };
    Cantidad_ = caja("Cantidad", 20);
    Cantidad_->setAlignment(Qt::AlignRight);
    Cantidad_->setReadOnly(true);
    Descripcion_ = caja("Descripcion", 100);
    Valor_ = caja("Valor", 20);
    Valor_->setAlignment(Qt::AlignRight);
    ui::FiltrarNumero(Valor_);
    // A new line is always one; a changed line keeps its listed quantity.
    Cantidad_->setText(nuevo_ ? QStringLiteral("1") : a.valores.value(QStringLiteral("Cantidad")).toString());
    if (!nuevo_) {
        Descripcion_->setText(a.valores.value(QStringLiteral("Descripcion")).toString());
        Valor_->setText(a.valores.value(QStringLiteral("Valor")).toString());
    }

    auto* g = new QGridLayout(this);
    g->addWidget(rotulo(this, QStringLiteral("Cantidad:")), 0, 0);
    g->addWidget(Cantidad_, 0, 1);
    g->addWidget(rotulo(this, QStringLiteral("Descripcion:")), 1, 0);
    g->addWidget(Descripcion_, 1, 1, 1, 3);
    g->addWidget(rotulo(this, QStringLiteral("Valor:")), 2, 0);
    g->addWidget(Valor_, 2, 1);
    g->setColumnMinimumWidth(1, 110);
    g->setColumnStretch(3, 1);
    // The size is fixed before the move because centring needs the final width and height: with
    // the parent's centre at (700, 400), half of 520 by 120 puts the corner at (440, 340).
    setFixedSize(QSize(520, 120));
    if (const QWidget* padre = a.origen)
        move(padre->geometry().center() - QPoint(width() / 2, height() / 2));
    // The delay of 0 runs this once control returns to the event loop, after the constructor and
    // normally the first show, so the initial focus is not overridden. A new line starts at its
    // description, a changed one at its value.
    QTimer::singleShot(0, this, [this] { (nuevo_ ? Descripcion_ : Valor_)->setFocus(); });
}

// Enter goes forward and Esc goes back through Cantidad, Descripcion and Valor. Enter on Valor
// saves; Esc on Cantidad closes unsaved, so from Valor it takes three presses of Esc to leave.
bool frmMov_NotasCreditoDet1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress) return ui::Ventana::eventFilter(watched, event);
    const auto* k = static_cast<QKeyEvent*>(event);
    const bool enter = esEnter(k), esc = k->key() == Qt::Key_Escape;
    // Other keys are let through so that the box can receive the typing.
    if (!enter && !esc) return false;
    if (watched == Cantidad_) {
        if (esc) close();
        else Descripcion_->setFocus();
        return true;
    }
    if (watched == Descripcion_) {
        (enter ? Valor_ : Cantidad_)->setFocus();
        return true;
    }
    if (watched == Valor_) {
        if (enter) GrabarLinea();
        else Descripcion_->setFocus();
        return true;
    }
    return false;
}

// Closes only after the server has accepted the line; that hands activation back to the note form,
// which then reads its lines again. A blank description is stopped before any call and gets the
// focus back.
void frmMov_NotasCreditoDet1::GrabarLinea()
{
    if (const auto aviso = RevisarLinea(Descripcion_->text())) {
        Funciones::MostrarError(*aviso);
        Descripcion_->setFocus();
        return;
    }
    if (!Funciones::Grabar(SentenciaLinea(nuevo_, idNcr_, tag().toLongLong(), Cantidad_->text(), Descripcion_->text(), Valor_->text())))
        return;
    close();
}

// Lays out the reprint dialog. The transactions are not read here but on the first show.
frmMov_NotasCreditoRI::frmMov_NotasCreditoRI(const shell::ArgumentosVentana&)
{
    setObjectName(QStringLiteral("frmMov_NotasCreditoRI"));
    setWindowTitle(QStringLiteral("Re impresion de documentos"));
    setAttribute(Qt::WA_DeleteOnClose);
    CCTran_ = ui::control<QComboBox>(this, "CCTran");
    CCTran_->setMinimumWidth(280);
    Numero_ = ui::control<QLineEdit>(this, "Numero");
    Numero_->setMaxLength(10);
    ui::FiltrarSoloDigitos(Numero_);
    ui::SeleccionarAlEntrar(Numero_);
    auto* cImprimir = boton(this, "cImprimir", QStringLiteral("Imprimir"));
    auto* cSalida = boton(this, "cSalida", QStringLiteral("Salida"));

    auto* g = new QGridLayout;
    g->addWidget(rotulo(this, QStringLiteral("Transaccion:")), 0, 0);
    g->addWidget(CCTran_, 0, 1);
    g->addWidget(rotulo(this, QString::fromUtf8("Número:")), 1, 0);
    g->addWidget(Numero_, 1, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cImprimir);
    botones->addWidget(cSalida);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(g);
    layout->addStretch();
    layout->addLayout(botones);
    setFixedSize(QSize(440, 140));
    ui::EnterAvanza(this);

    // The search uses the tag, not the visible text, so it stays empty until the user picks a
    // transaction.
    connect(CCTran_, &QComboBox::activated, this, [this] { ui::setTag(CCTran_, Funciones::CodigoCombo(CCTran_)); });
    connect(cImprimir, &QPushButton::clicked, this, &frmMov_NotasCreditoRI::Imprimir);
    connect(cSalida, &QPushButton::clicked, this, &QWidget::close);
}

void frmMov_NotasCreditoRI::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    // As in the note form, only the first show made by the program fills the combo; later ones
    // must keep the transaction picked.
    if (abierta_ || event->spontaneous()) return;
    abierta_ = true;
    Funciones::LlenarCombo(CCTran_, QStringLiteral("DESCRIPCION"), QStringLiteral("CODIGO"), SentenciaTransaccionesReimpresion());
    ui::setTag(CCTran_, QString());
}

// Finds the internal note id from the transaction and the typed number, then dispatches it as a
// reprint. A blank or out-of-range number is sent as 0, leaving the answer to the query.
void frmMov_NotasCreditoRI::Imprimir()
{
    db::RecordSet rs;
    if (!Funciones::Consultar(SentenciaNotaEmitida(ui::tag(CCTran_), Numero_->text()), rs)) return;
    // No row counts as id 0, so a note that is not found and an unusable id give the same message.
    const qint64 id = rs.eof() ? 0 : rs.field(QStringLiteral("IdNCR")).toInt();
    if (id <= 0) {
        Funciones::MostrarError(kNoExiste);
        return;
    }
    const QString gface = Funciones::LeerParametro(QStringLiteral("GFACE"));
    const bool fel = Funciones::LeerParametro(QStringLiteral("FEL")) == QLatin1String("S");
    // Unlike issuing, a reprint passes the real FEL setting to the plan. The result is not needed,
    // since the fields stay as they are either way.
    DespachoNotas::Ejecutar(DespachoNotas::Planear(gface, DespachoNotas::Origen::Reimpresion, fel), gface, ui::tag(CCTran_), int(id));
}

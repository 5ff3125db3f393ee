/*
 * Drives the three-step window that replaces an issued invoice. Siguiente and Anterior change
 * paso_ and pass it to MostrarPaso, which shows one of three stacked frames with its title and
 * buttons. An accepted price goes to the server at once; preciosPendientes_ records that it waits
 * there until DescartarPrecios drops it or Refacturar has used it. facturaValida_ and
 * numeroBuscado_ tie the last look-up to the text in the number box, so a change of series resets
 * both. After a successful re-invoicing the note and the new invoice go to printing and Reiniciar
 * returns to an empty step 0.
 */
#include "invoicing/frmmov_refacturaciones.h"

#include "base/globales.h"
#include "base/texto.h"
#include "db/respuesta.h"
#include "invoicing/despachonotas.h"
#include "invoicing/frmmov_refacturaciones_logica.h"
#include "printing/impresionrefacturacion.h"
#include "shell/conexion.h"
#include "shell/sesion.h"
#include "ui/controles.h"
#include "ui/grilla.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace frmMov_RefacturacionesLogica;

namespace {

// Positions are kept in twips, as the form was laid out.
int px(int twips)
{
    // Fifteen twips make one pixel at 96 dots per inch (1440 / 96). The integer division drops any
    // remainder: px(3495) is 233, and 100 would give 6.
    return twips / 15;
}

QLabel* dato(QWidget* padre, const char* nombre)
{
    auto* l = ui::control<QLabel>(padre, nombre);
    // The sunken frame and the minimum height keep the field visible as a box while it is still
    // empty, before a look-up fills it.
    l->setFrameShape(QFrame::StyledPanel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumHeight(22);
    return l;
}

QLabel* rotulo(QWidget* padre, const QString& texto)
{
    auto* l = new QLabel(texto, padre);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

bool esEnter(const QKeyEvent* k)
{
    // Qt reports the main key as Key_Return and the keypad's as Key_Enter, so both have to be
    // tested.
    return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
}

// These count from 1, like the columns passed to the grid's setAlineacion, setColumnaOculta and
// texto. Calls inherited from QTableWidget count from 0, so "Nuevo Precio" is kColNuevo there and
// kColNuevo - 1 = 4 here.
constexpr int kColIdTabla = 1;
constexpr int kColNuevo = 5;

}  // namespace

frmMov_Refacturaciones::frmMov_Refacturaciones(const shell::ArgumentosVentana&)
{
    setObjectName(QStringLiteral("frmMov_Refacturaciones"));
    setWindowTitle(kCaption);
    // Qt deletes the window once a close is accepted, so a pointer to it must not be used after
    // that.
    setAttribute(Qt::WA_DeleteOnClose);
    construir();
}

// Creates and connects the widgets without asking the server for anything; the series are read at
// the first show.
void frmMov_Refacturaciones::construir()
{
    for (int i = 0; i < 3; ++i) {
        // The three frames share one rectangle (591 by 233 pixels at 8, 8) and the three titles
        // share another below it. They would cover each other if MostrarPaso did not keep a single
        // pair visible.
        pasos_[i] = ui::control<QFrame>(this, qPrintable(QStringLiteral("Pasos_%1").arg(i)));
        pasos_[i]->setFrameShape(QFrame::StyledPanel);
        pasos_[i]->setGeometry(px(120), px(120), px(9105 - 240), px(3495));
        men_[i] = ui::control<QLabel>(this, qPrintable(QStringLiteral("Men_%1").arg(i)), TituloPaso(i));
        men_[i]->setGeometry(px(1560), px(3840), px(4920), px(375));
        QFont f = men_[i]->font();
        f.setBold(true);
        men_[i]->setFont(f);
    }

    // Step 0: the invoice.
    cbSerie_ = ui::control<QComboBox>(pasos_[0], "cbSerie");
    cbSerie_->setMinimumWidth(300);
    Numero_ = ui::control<QLineEdit>(pasos_[0], "Numero");
    Numero_->setMaxLength(10);
    Numero_->setMaximumWidth(120);
    ui::SeleccionarAlEntrar(Numero_);
    Numero_->installEventFilter(this);
    Cliente_ = dato(pasos_[0], "Cliente");
    Nit_ = dato(pasos_[0], "Nit");
    Fecha_ = dato(pasos_[0], "Fecha");
    Vendedor_ = dato(pasos_[0], "Vendedor");
    auto* g0 = new QGridLayout(pasos_[0]);
    g0->addWidget(rotulo(pasos_[0], QStringLiteral("SERIE:")), 0, 0);
    g0->addWidget(cbSerie_, 0, 1, 1, 3);
    g0->addWidget(rotulo(pasos_[0], QStringLiteral("NUMERO:")), 1, 0);
    g0->addWidget(Numero_, 1, 1);
    g0->addWidget(rotulo(pasos_[0], QStringLiteral("CLIENTE:")), 2, 0);
    g0->addWidget(Cliente_, 2, 1, 1, 3);
    g0->addWidget(rotulo(pasos_[0], QStringLiteral("NIT:")), 3, 0);
    g0->addWidget(Nit_, 3, 1);
    g0->addWidget(rotulo(pasos_[0], QStringLiteral("FECHA:")), 3, 2);
    g0->addWidget(Fecha_, 3, 3);
    g0->addWidget(rotulo(pasos_[0], QStringLiteral("VENDEDOR:")), 4, 0);
    g0->addWidget(Vendedor_, 4, 1, 1, 3);
    g0->setColumnStretch(1, 1);
    g0->setColumnStretch(3, 1);
    g0->setRowStretch(5, 1);

    // Step 1: the reasons.
    chkFecha_ = ui::control<QCheckBox>(pasos_[1], "chkFecha", QStringLiteral("Por Cambio de Fecha"));
    chkCliente_ = ui::control<QCheckBox>(pasos_[1], "chkCliente", QStringLiteral("Por Cambio de información del Cliente"));
    chkPrecios_ = ui::control<QCheckBox>(pasos_[1], "chkPrecios", QStringLiteral("Por Cambio en Precios"));
    Notas_ = ui::control<QLineEdit>(pasos_[1], "Notas");
    Notas_->setMaxLength(500);
    ui::FiltrarMayusculas(Notas_);
    auto* g1 = new QGridLayout(pasos_[1]);
    g1->addWidget(chkFecha_, 0, 1);
    g1->addWidget(chkCliente_, 1, 1);
    g1->addWidget(chkPrecios_, 2, 1);
    g1->addWidget(rotulo(pasos_[1], QStringLiteral("NOTAS:")), 3, 0);
    g1->addWidget(Notas_, 3, 1);
    g1->setColumnStretch(1, 1);
    g1->setRowStretch(4, 1);

    // Step 2: the new prices.
    vsData_ = ui::control<ui::Grilla>(pasos_[2], "vsData");
    vsData_->setEncabezados({QStringLiteral("IdTabla"), QStringLiteral("Articulo"), QStringLiteral("Cantidad"),
                             QStringLiteral("Precio Actual"), QStringLiteral("Nuevo Precio")});
    for (int c = 3; c <= 5; ++c) vsData_->setAlineacion(c, Qt::AlignRight | Qt::AlignVCenter);
    // The line's id stays in the grid, hidden, because PrecioEditado reads it back to tell the
    // server which line's price changed.
    vsData_->setColumnaOculta(kColIdTabla, true);
    vsData_->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Only "Nuevo Precio" is editable: its cells alone carry the flag, so an edit elsewhere never starts.
    vsData_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    auto* g2 = new QVBoxLayout(pasos_[2]);
    g2->addWidget(vsData_);
    connect(vsData_, &QTableWidget::itemChanged, this, &frmMov_Refacturaciones::PrecioEditado);

    Anterior_ = ui::control<QPushButton>(this, "Anterior", QStringLiteral("Anterior"));
    Siguiente_ = ui::control<QPushButton>(this, "Siguiente", QStringLiteral("Siguiente"));
    ReFacturar_ = ui::control<QPushButton>(this, "ReFacturar", QStringLiteral("Re Facturar"));
    // Enter belongs to the number box and the grid's editor; no button may take it as the default
    // of a dialog.
    for (QPushButton* b : {Anterior_, Siguiente_, ReFacturar_}) b->setAutoDefault(false);
    Anterior_->setGeometry(px(6600), px(3720), px(1215), px(405));
    // "Siguiente" and "Re Facturar" are never shown together: they share the place.
    Siguiente_->setGeometry(px(7920), px(3720), px(1215), px(405));
    ReFacturar_->setGeometry(px(7920), px(3720), px(1215), px(405));

    // Leaving the box looks the number up only if the text differs from the last one tried, so
    // leaving after Enter does not query twice. The test on paso_ matters because hiding a focused
    // box also ends its edit: by then Siguiente has already moved on to step 1.
    connect(Numero_, &QLineEdit::editingFinished, this, [this] {
        if (paso_ == 0 && Numero_->text() != numeroBuscado_) BuscarFactura();
    });
    connect(Siguiente_, &QPushButton::clicked, this, &frmMov_Refacturaciones::Siguiente);
    connect(Anterior_, &QPushButton::clicked, this, &frmMov_Refacturaciones::Anterior);
    connect(ReFacturar_, &QPushButton::clicked, this, &frmMov_Refacturaciones::Refacturar);
    // The signal is clicked, not toggled, so only the user's own click swaps the two buttons. When
    // Reiniciar unticks the box in code, the buttons are left to MostrarPaso.
    connect(chkPrecios_, &QCheckBox::clicked, this, [this](bool marcado) {
        Siguiente_->setVisible(marcado);
        ReFacturar_->setVisible(!marcado);
    });
    // Another invoice series is another invoice.
    connect(cbSerie_, &QComboBox::currentIndexChanged, this, [this] {
        // With numeroBuscado_ empty, a number still in the box counts as not looked up. If "1520"
        // stays typed while the series changes, leaving the box or pressing Siguiente asks for
        // 1520 in the new series.
        facturaValida_ = false;
        numeroBuscado_.clear();
        DescartarPrecios();
    });
    // The frames, titles and buttons have fixed positions and do not follow a resize, so the size
    // is fixed too (623 by 329 pixels).
    setFixedSize(px(9345), px(4935));
}

void frmMov_Refacturaciones::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    // A spontaneous show comes from the window system, for example on restoring a minimised
    // window. Only the first show made by the program loads the series and resets; doing it again
    // would wipe the step the user is working on.
    if (abierta_ || event->spontaneous()) return;
    abierta_ = true;
    CargarSeries();
    Reiniciar();
}

// Prices staged on the server are dropped before the base class handles the close; with none
// pending, nothing is sent.
void frmMov_Refacturaciones::closeEvent(QCloseEvent* event)
{
    DescartarPrecios();
    ui::Ventana::closeEvent(event);
}

bool frmMov_Refacturaciones::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true consumes the key. Passed on, it would also reach QLineEdit, which ends the
    // edit and emits editingFinished on Enter.
    if (watched == Numero_ && event->type() == QEvent::KeyPress && esEnter(static_cast<QKeyEvent*>(event))) {
        BuscarFactura();
        return true;
    }
    return ui::Ventana::eventFilter(watched, event);
}

void frmMov_Refacturaciones::CargarSeries()
{
    // Adding the first item to an empty combo box already changes its current index. The blocker
    // keeps that from running the handler for a changed series.
    const QSignalBlocker bloqueo(cbSerie_);
    cbSerie_->clear();
    db::RecordSet rs;
    if (!Funciones::Consultar(SentenciaSeries(Sesion::gIdUsuario), rs)) return;
    for (; !rs.eof(); rs.next())
        cbSerie_->addItem(ItemSerie(rs.text(QStringLiteral("SERIE")), rs.text(QStringLiteral("DESCRIPCION"))));
    if (cbSerie_->count() > 0) cbSerie_->setCurrentIndex(0);
}

// Clears the invoice, reasons, notes and price lines but keeps the chosen series, so the next
// invoice can be typed straight away. The staged prices go first, while the flag still tells
// whether there are any.
void frmMov_Refacturaciones::Reiniciar()
{
    DescartarPrecios();
    for (int i = 0; i < 3; ++i) {
        pasos_[i]->hide();
        men_[i]->hide();
    }
    Numero_->clear();
    numeroBuscado_.clear();
    facturaValida_ = false;
    for (QLabel* l : {Cliente_, Nit_, Fecha_, Vendedor_}) l->clear();
    Notas_->clear();
    for (QCheckBox* c : {chkFecha_, chkCliente_, chkPrecios_}) c->setChecked(false);
    Anterior_->hide();
    ReFacturar_->hide();
    {
        // Blocking the grid silences its own itemChanged, so PrecioEditado cannot run; the view
        // still refreshes, since it listens to the model, a separate object.
        const QSignalBlocker bloqueo(vsData_);
        vsData_->vaciar();
    }
    paso_ = 0;
    MostrarPaso(0);
}

// Does not touch paso_; the caller sets it first. Steps 0 and 1 get their buttons here, while step
// 2 only loads the prices and relies on the buttons Siguiente has just set.
void frmMov_Refacturaciones::MostrarPaso(int paso)
{
    for (int i = 0; i < 3; ++i) {
        pasos_[i]->hide();
        men_[i]->hide();
    }
    pasos_[paso]->show();
    men_[paso]->show();
    // isVisibleTo(this) tells whether the button would show along with the window. isVisible would
    // answer false whenever the window itself is not on screen.
    const Botones b = BotonesPaso(paso, chkPrecios_->isChecked(), Anterior_->isVisibleTo(this));
    if (paso == 0) {
        Anterior_->hide();
        ReFacturar_->hide();
        Siguiente_->show();
        Numero_->setFocus();
    } else if (paso == 1) {
        Siguiente_->setVisible(b.siguiente);
        ReFacturar_->setVisible(b.reFacturar);
    } else {
        CargarPrecios();
    }
}

void frmMov_Refacturaciones::BuscarFactura()
{
    const QString numero = Numero_->text();
    if (Funciones::ANumero(numero) == 0) {
        Funciones::Mensaje(kIngreseNumero, QStringLiteral("Error"), ui::Icon::Information);
        // The refused text is remembered as well, so leaving the box with it unchanged does not
        // repeat the message.
        numeroBuscado_ = numero;
        return;
    }
    numeroBuscado_ = numero;
    // Another invoice throws away the prices typed for the previous one.
    DescartarPrecios();
    db::RecordSet rs;
    if (!Funciones::Consultar(SentenciaBuscar(cbSerie_->currentText(), numero), rs)) return;
    // No message appears for an unknown invoice: the empty fields show it, and with facturaValida_
    // false the step rule stops Siguiente with its error.
    if (rs.eof()) {
        facturaValida_ = false;
        for (QLabel* l : {Cliente_, Nit_, Fecha_, Vendedor_}) l->clear();
        return;
    }
    facturaValida_ = true;
    Cliente_->setText(rs.text(QStringLiteral("TNOMBRE")));
    Nit_->setText(rs.text(QStringLiteral("TNIT")));
    Fecha_->setText(Fecha(rs.field(QStringLiteral("FECHA")).toDateTime()));
    Vendedor_->setText(Vendedor(rs.text(QStringLiteral("IDVENDEDOR")), rs.text(QStringLiteral("NOMBRE"))));
}

void frmMov_Refacturaciones::Siguiente()
{
    // A number typed and not yet looked up is looked up first, as leaving the box does.
    if (paso_ == 0 && Numero_->text() != numeroBuscado_) BuscarFactura();
    // The namespace must be spelled out: inside the class the plain name finds the member
    // Siguiente, which hides the free function that holds the step rule.
    const Avance a = frmMov_RefacturacionesLogica::Siguiente(paso_, facturaValida_);
    if (a.error) {
        Funciones::Mensaje(*a.error, QStringLiteral("ERROR"), ui::Icon::Information);
        return;
    }
    if (paso_ < 2) {
        // The buttons set here are those of step 2. On reaching step 1, MostrarPaso sets Siguiente
        // and Re Facturar again: with prices unticked Re Facturar stays, with prices ticked
        // Siguiente replaces it.
        paso_ = a.paso;
        Anterior_->show();
        Siguiente_->hide();
        ReFacturar_->show();
    }
    MostrarPaso(paso_);
}

void frmMov_Refacturaciones::Anterior()
{
    paso_ = frmMov_RefacturacionesLogica::Anterior(paso_);
    // Going back from step 2 to step 1 keeps the staged prices, and the lines are read again on
    // the next visit. Step 0, where another invoice can be chosen, is where they are dropped.
    if (paso_ == 0) DescartarPrecios();
    MostrarPaso(paso_);
}

void frmMov_Refacturaciones::CargarPrecios()
{
    // Filling cells and changing their flags or data raises itemChanged. Unblocked, each "Nuevo
    // Precio" loaded would be written back through PrecioEditado as if the user had typed it.
    const QSignalBlocker bloqueo(vsData_);
    vsData_->vaciar();
    db::RecordSet rs;
    if (!Funciones::Consultar(SentenciaLineas(Numero_->text(), cbSerie_->currentText()), rs)) return;
    for (; !rs.eof(); rs.next()) {
        const int f = vsData_->agregarFila({rs.text(QStringLiteral("IDTABLA")), rs.text(QStringLiteral("ARTICULO")),
                                            Precio(rs.field(QStringLiteral("CANTIDAD")).toDecimal()),
                                            Precio(rs.field(QStringLiteral("PRECIO_A")).toDecimal()),
                                            Precio(rs.field(QStringLiteral("PRECIO_N")).toDecimal())});
        // agregarFila answers a row counted from 1 and item() counts from 0, hence f - 1 and c -
        // 1. Columns 1 to 4 lose the edit flag; column 5 keeps it.
        for (int c = 1; c < kColNuevo; ++c)
            if (QTableWidgetItem* it = vsData_->item(f - 1, c - 1)) it->setFlags(it->flags() & ~Qt::ItemIsEditable);
        // The text as loaded is kept beside the cell as the last accepted price, which
        // PrecioEditado restores when a new one is refused.
        if (QTableWidgetItem* it = vsData_->item(f - 1, kColNuevo - 1)) it->setData(Qt::UserRole + 1, it->text());
    }
    vsData_->ajustarColumnas();
    // Sections count from 0, so 1 is "Articulo": it takes the width the other columns leave.
    vsData_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
}

// Sends one typed price to the server. If a cell goes from 100 to 90 and is accepted, 90 becomes
// the remembered value; if 95 is then refused, the cell returns to 90, not to 100.
void frmMov_Refacturaciones::PrecioEditado(QTableWidgetItem* celda)
{
    if (!celda || celda->column() != kColNuevo - 1) return;
    const int fila = celda->row() + 1;
    const QString antes = celda->data(Qt::UserRole + 1).toString();
    const qint64 idTabla = vsData_->texto(fila, kColIdTabla).toLongLong();
    // setText and setData below raise itemChanged too; without the blocker this method would call
    // itself and send the price again.
    const QSignalBlocker bloqueo(vsData_);
    if (!Funciones::Grabar(SentenciaPrecio(idTabla, celda->text()))) {
        // Refused: the cell shows again the price the server keeps.
        celda->setText(antes);
        return;
    }
    preciosPendientes_ = true;
    // The text is read the same way as for the statement and then formatted, so the cell shows the
    // number as understood rather than the raw typing.
    const QString nuevo = Precio(Funciones::ADecimal(celda->text()));
    celda->setText(nuevo);
    celda->setData(Qt::UserRole + 1, nuevo);
}

void frmMov_Refacturaciones::DescartarPrecios()
{
    if (!preciosPendientes_) return;
    // Cleared before the statement goes out, so each batch of staged prices is discarded at most
    // once, whatever the server answers.
    preciosPendientes_ = false;
    Funciones::Grabar(SentenciaDescartar(Sesion::gIdUsuario));
}

void frmMov_Refacturaciones::Refacturar()
{
    // At least one reason is needed before the user is even asked to confirm, and nothing reaches
    // the server until the answer is Yes.
    if (!chkFecha_->isChecked() && !chkCliente_->isChecked() && !chkPrecios_->isChecked()) {
        Funciones::Mensaje(kSinMotivo, QStringLiteral("Moravel Ventas"), ui::Icon::Information);
        return;
    }
    if (ui::messages().box(kTituloConfirmar, TextoConfirmacion(), ui::Icon::Question, ui::Buttons::YesNo) != ui::Answer::Yes) return;

    db::RecordSet rs;
    if (!Funciones::Consultar(SentenciaRefacturar(cbSerie_->currentText(), Numero(Numero_->text()), Sesion::gIdUsuario,
                                                  chkFecha_->isChecked(), chkCliente_->isChecked(), chkPrecios_->isChecked(),
                                                  Notas_->text()),
                              rs))
        return;
    const db::Respuesta r = db::leerRespuesta(rs);
    // Any description in the answer counts as a refusal and is preferred over rechazo(). An answer
    // without a row also stops here, since the new series and number are read from that row.
    const QString rechazo = !r.descripcion.isEmpty() ? r.descripcion : r.rechazo();
    if (!rechazo.isEmpty() || rs.eof()) {
        Funciones::Mensaje(rechazo, QStringLiteral("Moravel Ventas"), ui::Icon::Information);
        return;
    }
    const QString serie = rs.text(QStringLiteral("SERIE"));
    const int numero = int(rs.field(QStringLiteral("NUMERO")).toInt());
    const int idNcr = int(rs.field(QStringLiteral("eNC")).toInt());
    // The server applied and dropped the staged prices.
    preciosPendientes_ = false;

    // Printing uses the series, number and note id the server answered, not the boxes, which still
    // name the old invoice. Reiniciar comes last and sends no discard, because the flag is already
    // down.
    ImprimirNota(idNcr);
    ImpresionRefacturacion::ImprimirFactura(serie, numero);
    Reiniciar();
}

void frmMov_Refacturaciones::ImprimirNota(int idNcr)
{
    const QString gface = Funciones::LeerParametro(QStringLiteral("GFACE"));
    const QString impresion = ImpresionNota(gface);
    // A GFACE value without a note format ends here quietly; Refacturar still goes on to print the
    // invoice.
    if (impresion.isEmpty()) return;
    // A note whose certification fails stays issued for the note form's reprint; the invoice still prints.
    DespachoNotas::Ejecutar(DespachoNotas::Plan{DespachoNotas::Paso::CertificarFel, impresion, false}, gface, QString(), idNcr);
}

/*
 * Runs a counter sale from scanned barcode to closed order, with the server holding the real state
 * and the form redrawing it. Showing the form reads the settings, then Limpiar() fetches a series,
 * number and lock code for the machine, and activar() registers the sale. Handlers that change
 * lines or payment send a statement and then call CargarLineas(), which rebuilds the list and
 * totals from the server. Much of the sale's state lives in the widgets themselves: serie(),
 * numero(), lockCode() and tipoPago() read it back from them, so changing a widget's text or tag
 * changes what later statements send. Finishing a sale goes through customer checks,
 * GrabarCliente() and CerrarPedido(), in that order.
 */
#include "pos/frmmov_posretail.h"

#include "base/globales.h"
#include "base/texto.h"
#include "db/respuesta.h"
#include "edocs/fel/felv2.h"
#include "invoicing/frmmov_cobrosdata.h"
#include "platform/equipo.h"
#include "pos/frmmov_poscon.h"
#include "pos/frmmov_poscon_logica.h"
#include "print/format.h"
#include "shell/combosdb.h"
#include "ui/combos.h"
#include "shell/conexion.h"
#include "shell/servidor.h"
#include "shell/sesion.h"
#include "shell/zconsultas2.h"
#include "ui/consulta.h"
#include "ui/controles.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace frmMov_POSRetailLogica;
using base::Decimal;

namespace {

const QString kFormatoMonto = QStringLiteral("##,##0.00");

// A quantity as a plain number: no thousands commas, no trailing zeros.
QString numeroSimple(const Decimal& d)
{
    // "12.500" becomes "12.5" and "3.00" becomes "3". The test for a point protects whole numbers,
    // because without it "100" would be cut down to "1".
    QString t = d.texto();
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0'))) t.chop(1);
        // The point is dropped last, once the zeros behind it are gone, so "3.00" does not end as
        // "3.".
        if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    }
    return t;
}

QLabel* etiqueta(QWidget* padre, const QString& texto)
{
    auto* l = new QLabel(texto, padre);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QLabel* valor(QWidget* padre, const char* nombre, int ancho = 110)
{
    auto* l = ui::control<QLabel>(padre, nombre);
    l->setFrameShape(QFrame::StyledPanel);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(ancho);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    l->setFont(f);
    return l;
}

}  // namespace

// Only the widgets are built here; the queries wait for showEvent(). WA_DeleteOnClose means that
// closing destroys the form, so a callback that can outlive it must check that it still exists, as
// ElegirCliente() does.
frmMov_POSRetail::frmMov_POSRetail(const shell::ArgumentosVentana&)
{
    setObjectName(QStringLiteral("frmMov_POSRetail"));
    setWindowTitle(kTitulo);
    setAttribute(Qt::WA_DeleteOnClose);
    construir();
}

void frmMov_POSRetail::construir()
{
    auto* raiz = new QVBoxLayout(this);

    auto* cabecera = new QGridLayout;
    // These boxes show values the code sets. They are read-only and take no focus, so moving
    // through the fields skips them.
    auto caja = [this](const char* nombre, int ancho) {
        auto* c = ui::control<QLineEdit>(this, nombre);
        c->setReadOnly(true);
        c->setFocusPolicy(Qt::NoFocus);
        c->setMaximumWidth(ancho);
        return c;
    };
    Serie_ = caja("Serie", 80);
    Numero_ = caja("Numero", 100);
    Fecha_ = caja("Fecha", 120);
    Hora_ = caja("Hora", 120);
    IdVendedor_ = ui::control<QLineEdit>(this, "IdVendedor");
    IdVendedor_->setMaximumWidth(60);
    Vendedor_ = caja("Vendedor", 400);
    // Lifts the 400 limit that caja() just set, so the name can stretch across the row.
    Vendedor_->setMaximumWidth(QWIDGETSIZE_MAX);
    cabecera->addWidget(etiqueta(this, QStringLiteral("SERIE:")), 0, 0);
    cabecera->addWidget(Serie_, 0, 1);
    cabecera->addWidget(etiqueta(this, QStringLiteral("NUMERO:")), 0, 2);
    cabecera->addWidget(Numero_, 0, 3);
    cabecera->addWidget(etiqueta(this, QStringLiteral("FECHA:")), 0, 4);
    cabecera->addWidget(Fecha_, 0, 5);
    cabecera->addWidget(etiqueta(this, QStringLiteral("HORA:")), 0, 6);
    cabecera->addWidget(Hora_, 0, 7);
    auto* vendedor = new QHBoxLayout;
    vendedor->addWidget(IdVendedor_);
    vendedor->addWidget(Vendedor_, 1);
    cabecera->addWidget(etiqueta(this, QStringLiteral("VENDEDOR:")), 1, 0);
    cabecera->addLayout(vendedor, 1, 1, 1, 7);
    // Hidden holder of the sale's lock code. lockCode() reads it back for the statements that
    // register, change, take or close the sale, so its text must stay in step with the series and
    // number on screen.
    lockCode_ = ui::control<QLabel>(this, "lockCode");
    lockCode_->hide();
    raiz->addLayout(cabecera);

    auto* totales = new QGridLayout;
    Lineas_ = valor(this, "Lineas", 70);
    Items_ = valor(this, "Items", 80);
    Total_ = valor(this, "Total", 140);
    fPago_ = ui::control<QLabel>(this, "fPago");
    fPago_->setAlignment(Qt::AlignCenter);
    fPago_->setAutoFillBackground(true);
    fPago_->setFrameShape(QFrame::StyledPanel);
    fPago_->setMinimumWidth(200);
    QFont fp = fPago_->font();
    fp.setBold(true);
    fPago_->setFont(fp);
    SubTotal_ = valor(this, "SubTotal", 110);
    IVA_ = valor(this, "IVA", 110);
    Percepcion_ = valor(this, "Percepcion", 110);
    totales->addWidget(etiqueta(this, QStringLiteral("LINEAS:")), 0, 0);
    totales->addWidget(Lineas_, 0, 1);
    totales->addWidget(etiqueta(this, QStringLiteral("ITEMS:")), 0, 2);
    totales->addWidget(Items_, 0, 3);
    totales->addWidget(etiqueta(this, QStringLiteral("TOTAL:")), 0, 4);
    totales->addWidget(Total_, 0, 5);
    totales->addWidget(etiqueta(this, QStringLiteral("FORMA DE PAGO:")), 0, 6);
    totales->addWidget(fPago_, 0, 7);
    auto* lSub = etiqueta(this, QStringLiteral("SUB TOTAL:"));
    auto* lIva = etiqueta(this, QStringLiteral("IVA:"));
    auto* lPer = etiqueta(this, QStringLiteral("PERCEPCION:"));
    totales->addWidget(lSub, 1, 0);
    totales->addWidget(SubTotal_, 1, 1);
    totales->addWidget(lIva, 1, 2);
    totales->addWidget(IVA_, 1, 3);
    totales->addWidget(lPer, 1, 4);
    totales->addWidget(Percepcion_, 1, 5);
    totales->setColumnStretch(8, 1);
    // The labels are collected along with their values, so that aplicarVisibilidad() can hide both
    // and leave no orphan caption. The Facturacion tab adds its own widgets to the same list
    // further down.
    soloCcf_ << lSub << SubTotal_ << lIva << IVA_ << lPer << Percepcion_;
    raiz->addLayout(totales);

    auto* ayuda = ui::control<QLabel>(this, "lblAyuda", kAyuda);
    ayuda->setStyleSheet(QStringLiteral("color: #00007f;"));
    raiz->addWidget(ayuda);

    TabMain_ = ui::control<QTabWidget>(this, "TabMain");
    auto* productos = new QWidget(TabMain_);
    auto* lp = new QVBoxLayout(productos);
    auto* fila = new QHBoxLayout;
    Barra_ = ui::control<QLineEdit>(productos, "Barra");
    QFont fb = Barra_->font();
    fb.setPointSize(fb.pointSize() + 4);
    Barra_->setFont(fb);
    bCantidad_ = ui::control<QLineEdit>(productos, "bCantidad");
    // The quantity is not typed here. F3 in the barcode box asks for it, and LeerBarra() puts it
    // back to 1 after a save attempt.
    bCantidad_->setReadOnly(true);
    bCantidad_->setFocusPolicy(Qt::NoFocus);
    bCantidad_->setMaximumWidth(90);
    bCantidad_->setAlignment(Qt::AlignRight);
    bCantidad_->setFont(fb);
    fila->addWidget(new QLabel(QStringLiteral("Barra:"), productos));
    fila->addWidget(Barra_, 1);
    fila->addWidget(new QLabel(QStringLiteral("Cantidad:"), productos));
    fila->addWidget(bCantidad_);
    lp->addLayout(fila);
    lvData_ = ui::nuevaLista(productos, QStringLiteral("lvData"));
    // The column order is shared with other methods: CargarLineas() fills the columns in this
    // order, CambiarCantidad() and BorrarLinea() take the row id from column 0, and
    // CambiarCantidad() takes the old quantity from column 4.
    lvData_->setColumnCount(7);
    lvData_->setHeaderLabels({QStringLiteral("IDTABLA"), QStringLiteral("CODIGO"), QStringLiteral("ARTICULO"),
                              QStringLiteral("PRESENTACION"), QStringLiteral("CANTIDAD"), QStringLiteral("PRECIO"),
                              QStringLiteral("SUB TOTAL")});
    lvData_->setColumnWidth(0, 60);
    lvData_->setColumnWidth(1, 80);
    lvData_->setColumnWidth(2, 260);
    lvData_->setColumnWidth(3, 170);
    lvData_->setColumnWidth(4, 90);
    lvData_->setColumnWidth(5, 100);
    for (int c = 4; c <= 6; ++c) lvData_->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    lvData_->setAutoFillBackground(true);
    lp->addWidget(lvData_, 1);
    TabMain_->addTab(productos, QStringLiteral("Productos"));

    auto* facturacion = new QWidget(TabMain_);
    auto* g = new QGridLayout(facturacion);
    auto texto = [facturacion](const char* nombre) { return ui::control<QLineEdit>(facturacion, nombre); };
    tCliente_ = texto("tCliente");
    tCliente_->setMaximumWidth(120);
    chkNuevo_ = ui::control<QCheckBox>(facturacion, "chkNuevo", QStringLiteral("CLIENTE NUEVO"));
    tNombre_ = texto("tNombre");
    tDireccion_ = texto("tDireccion");
    tNit_ = texto("tNit");
    tRazon_ = texto("tRazon");
    tTelefono_ = texto("tTelefono");
    tEmail_ = texto("tEmail");
    FEIdTipoDocumento_ = ui::control<QComboBox>(facturacion, "FEIdTipoDocumento");
    FENumeroDocumento_ = texto("FENumeroDocumento");
    PostalCode_ = texto("PostalCode");
    PostalCode_->setMaximumWidth(80);
    Municipio_ = texto("Municipio");
    Municipio_->setReadOnly(true);
    IdActividad_ = texto("IdActividad");
    chkPerceptor_ = ui::control<QCheckBox>(facturacion, "chkPerceptor", QStringLiteral("AGENTE PERCEPTOR"));
    opFCF_ = ui::control<QRadioButton>(facturacion, "opFCF", QStringLiteral("Factura Consumidor Final"));
    opCCF_ = ui::control<QRadioButton>(facturacion, "opCCF", QStringLiteral("Comprobante de Credito Fiscal"));
    cGrabar_ = ui::control<QPushButton>(facturacion, "cGrabar", QStringLiteral("Guardar para Recogen"));
    cImprimir_ = ui::control<QPushButton>(facturacion, "cImprimir", QStringLiteral("Facturar"));

    // r is the current grid row. The last widget placed on a row carries r++, so a new field has
    // to keep the increment on the final addWidget or addLayout of its row.
    int r = 0;
    auto* cliente = new QHBoxLayout;
    cliente->addWidget(tCliente_);
    cliente->addWidget(chkNuevo_);
    cliente->addStretch(1);
    g->addWidget(etiqueta(facturacion, QStringLiteral("Codigo Cliente:")), r, 0);
    g->addLayout(cliente, r++, 1, 1, 3);
    g->addWidget(etiqueta(facturacion, QStringLiteral("Nombre:")), r, 0);
    g->addWidget(tNombre_, r++, 1, 1, 3);
    g->addWidget(etiqueta(facturacion, QStringLiteral("Direccion:")), r, 0);
    g->addWidget(tDireccion_, r++, 1, 1, 3);
    lblNit_ = etiqueta(facturacion, QStringLiteral("Nit:"));
    lblNit_->setObjectName(QStringLiteral("lblNit"));
    g->addWidget(lblNit_, r, 0);
    g->addWidget(tNit_, r, 1);
    g->addWidget(etiqueta(facturacion, QStringLiteral("Telefono:")), r, 2);
    g->addWidget(tTelefono_, r++, 3);
    g->addWidget(etiqueta(facturacion, QStringLiteral("Razon Social:")), r, 0);
    g->addWidget(tRazon_, r++, 1, 1, 3);
    g->addWidget(etiqueta(facturacion, QStringLiteral("eMail:")), r, 0);
    g->addWidget(tEmail_, r++, 1, 1, 3);
    lblDocumento_ = etiqueta(facturacion, QStringLiteral("Documento Cliente:"));
    lblNumeroDocumento_ = etiqueta(facturacion, QStringLiteral("Numero:"));
    g->addWidget(lblDocumento_, r, 0);
    g->addWidget(FEIdTipoDocumento_, r, 1);
    g->addWidget(lblNumeroDocumento_, r, 2);
    g->addWidget(FENumeroDocumento_, r++, 3);
    auto* lMunicipio = etiqueta(facturacion, QStringLiteral("Municipio:"));
    auto* municipio = new QHBoxLayout;
    municipio->addWidget(PostalCode_);
    municipio->addWidget(Municipio_, 1);
    g->addWidget(lMunicipio, r, 0);
    g->addLayout(municipio, r++, 1, 1, 3);
    auto* lActividad = etiqueta(facturacion, QStringLiteral("Actividad:"));
    g->addWidget(lActividad, r, 0);
    g->addWidget(IdActividad_, r++, 1, 1, 3);
    auto* lTipo = etiqueta(facturacion, QStringLiteral("Tipo Factura:"));
    auto* tipo = new QHBoxLayout;
    tipo->addWidget(opFCF_);
    tipo->addWidget(opCCF_);
    tipo->addStretch(1);
    tipo->addWidget(chkPerceptor_);
    g->addWidget(lTipo, r, 0);
    g->addLayout(tipo, r++, 1, 1, 3);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(cGrabar_);
    botones->addWidget(cImprimir_);
    g->addLayout(botones, r++, 0, 1, 4);
    g->setRowStretch(r, 1);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    soloCcf_ << lMunicipio << PostalCode_ << Municipio_ << lActividad << IdActividad_ << lTipo << opFCF_ << opCCF_
             << chkPerceptor_;
    TabMain_->addTab(facturacion, QStringLiteral("Facturacion"));
    raiz->addWidget(TabMain_, 1);

    ui::FiltrarMayusculas(tNombre_);
    ui::FiltrarMayusculas(tDireccion_);
    ui::FiltrarMayusculas(tNit_);
    ui::FiltrarMinusculas(tEmail_);
    for (QWidget* w : {static_cast<QWidget*>(tNombre_), static_cast<QWidget*>(tNit_), static_cast<QWidget*>(tDireccion_),
                       static_cast<QWidget*>(tTelefono_), static_cast<QWidget*>(tRazon_), static_cast<QWidget*>(tEmail_)})
        ui::SeleccionarAlEntrar(w);

    connect(Barra_, &QLineEdit::returnPressed, this, &frmMov_POSRetail::LeerBarra);
    // The lambda drops the signal's item and column arguments; CambiarCantidad() works on the
    // list's current row.
    connect(lvData_, &QTreeWidget::itemDoubleClicked, this, [this] { CambiarCantidad(); });
    // toggled also fires when code changes the box, which is why Limpiar() blocks the signal while
    // it unticks it.
    connect(chkNuevo_, &QCheckBox::toggled, this, &frmMov_POSRetail::ClienteNuevo);
    connect(cImprimir_, &QPushButton::clicked, this, &frmMov_POSRetail::cImprimir_Click);
    connect(cGrabar_, &QPushButton::clicked, this, &frmMov_POSRetail::cGrabar_Click);
    // clicked, unlike toggled, does not fire on setChecked(), so Limpiar() and ElegirCliente() can
    // set these buttons without starting a query each time.
    connect(opFCF_, &QRadioButton::clicked, this, &frmMov_POSRetail::CalcularPercepcion);
    connect(opCCF_, &QRadioButton::clicked, this, &frmMov_POSRetail::CalcularPercepcion);
    connect(chkPerceptor_, &QCheckBox::clicked, this, &frmMov_POSRetail::CalcularPercepcion);
    // activated fires for the user's choice, not for a selection made by code. Code that selects
    // an entry therefore has to set the tag itself, since the tag is what gets sent as the
    // document type.
    connect(FEIdTipoDocumento_, &QComboBox::activated, this, [this](int i) {
        ui::setTag(FEIdTipoDocumento_, Funciones::CodigoCombo(FEIdTipoDocumento_, i));
    });

    // The form sees keys before its controls.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    resize(900, 620);
}

// Reads three settings and shows or hides fields to match. It runs once, on the first show and
// before any lines are loaded, because CargarLineas() depends on ccf_.
void frmMov_POSRetail::aplicarVisibilidad()
{
    ccf_ = Funciones::LeerParametro(QStringLiteral("CCF")) == QLatin1String("S");
    feDocumentos_ = Funciones::LeerParametro(QStringLiteral("FEDocumentos")) == QLatin1String("S");
    fel_ = Funciones::LeerParametro(QStringLiteral("FEL")) == QLatin1String("S");
    const bool fel = fel_;
    for (QWidget* w : soloCcf_) w->setVisible(ccf_);
    // With CCF off and both FEDocumentos and FEL on, this is true and sinNit below is true too, so
    // the document fields take the place of the NIT. With CCF on, both are shown and the NIT label
    // is reworded.
    const bool documento = ccf_ || (feDocumentos_ && fel);
    for (QWidget* w : {static_cast<QWidget*>(lblDocumento_), static_cast<QWidget*>(FEIdTipoDocumento_),
                       static_cast<QWidget*>(lblNumeroDocumento_), static_cast<QWidget*>(FENumeroDocumento_)})
        w->setVisible(documento);
    const bool sinNit = !ccf_ && feDocumentos_ && fel;
    lblNit_->setVisible(!sinNit);
    tNit_->setVisible(!sinNit);
    if (ccf_) lblNit_->setText(QStringLiteral("Registro (NRC):"));
}

QString frmMov_POSRetail::serie() const { return Serie_->text(); }
int frmMov_POSRetail::numero() const { return int(Funciones::ANumero(Numero_->text())); }
QString frmMov_POSRetail::lockCode() const { return lockCode_->text(); }
// The payment code comes from the tag, not from the visible caption, so the wording can change
// without affecting what is sent.
QString frmMov_POSRetail::tipoPago() const { return ui::tag(fPago_); }

// Caption, tag and colour change together so the label never shows one payment and reports
// another. Nothing is sent from here; a caller that wants the server to know must do that itself.
// The colour is visible because construir() turned on autoFillBackground.
void frmMov_POSRetail::ponerPago(const Pago& pago)
{
    fPago_->setText(pago.caption);
    ui::setTag(fPago_, pago.tag);
    QPalette p = fPago_->palette();
    p.setColor(QPalette::Window, pago.color);
    fPago_->setPalette(p);
}

// Starts a new sale on screen: empties the fields, restores the defaults, then asks the server for
// this machine's series, number, line limit, cash box and lock code. If the terminal cannot be
// read or reports an error, the form is set to close. The sale itself is registered by activar().
void frmMov_POSRetail::Limpiar()
{
    lvData_->clear();
    IdVendedor_->clear();
    Vendedor_->clear();
    Lineas_->setText(QStringLiteral("0"));
    Items_->setText(QStringLiteral("0"));
    Total_->setText(QStringLiteral("0.00"));

    for (QLineEdit* c : {tCliente_, tNombre_, tDireccion_, tNit_, tRazon_, tTelefono_, tEmail_, PostalCode_, Municipio_, IdActividad_})
        c->clear();
    // clear() empties the text but not the tag, and cliente() sends the tag. Without this line the
    // last customer's activity code would carry over to the next one.
    ui::setTag(IdActividad_, QString());
    opFCF_->setChecked(true);
    chkPerceptor_->setChecked(false);
    {
        // Unticking with signals on would run ClienteNuevo(false), which writes the remembered
        // customer code back into the box that was just cleared.
        const QSignalBlocker b(chkNuevo_);
        chkNuevo_->setChecked(false);
    }
    // ClienteNuevo() normally enables this box again, but its signal is blocked above, so it has
    // to be done here.
    tCliente_->setEnabled(true);
    Percepcion_->setText(QStringLiteral("0.00"));
    SubTotal_->setText(QStringLiteral("0.00"));
    IVA_->setText(QStringLiteral("0.00"));

    const QDateTime ahora = Funciones::FechaServidor();
    Fecha_->setText(print::format(ahora, QStringLiteral("dd-MMM-yyyy")));
    Hora_->setText(print::format(Funciones::FechaServidor(), QStringLiteral("HH:MM:SS AMPM")));

    lvData_->setStyleSheet(QString());
    bCantidad_->setText(QStringLiteral("1"));
    ponerPago(PagoTarjeta());

    Funciones::LlenarCombo(FEIdTipoDocumento_, QStringLiteral("FETipoDocumento"), QStringLiteral("FEIdTipoDocumento"), DocumentosReceptor());
    FENumeroDocumento_->clear();

    db::RecordSet rs;
    // Proposes the seller tied to the logged-in user. Without a row the two boxes stay empty from
    // the clearing above, and the id is locked against typing either way.
    if (Funciones::Consultar(Vendedor(Sesion::gIdUsuario), rs) && !rs.eof()) {
        IdVendedor_->setText(rs.text(QStringLiteral("IDVENDEDOR")));
        Vendedor_->setText(rs.text(QStringLiteral("VENDEDOR")));
    }
    IdVendedor_->setEnabled(false);

    db::RecordSet t;
    // The terminal is looked up by machine name. On the first run Serie_ is still empty if this
    // fails, so activar() registers nothing and closeEvent() has no sale to close.
    if (!Funciones::Consultar(LeerTerminal(Funciones::NombreEquipo()), t)) {
        cerrarLuego();
        return;
    }
    const Terminal terminal = LeerTerminal(t);
    if (!terminal.error.isEmpty()) {
        Funciones::MostrarError(terminal.error);
        cerrarLuego();
        return;
    }
    Serie_->setText(terminal.serie);
    Numero_->setText(QString::number(terminal.numero));
    limiteLineas_ = terminal.lineas;
    idCaja_ = terminal.idCaja;

    lvData_->clear();
    TabMain_->setCurrentIndex(0);
    // The lock code is the server's: a token per sale, never the clock (two counters may start in one second).
    lockCode_->setText(terminal.lockCode);
}

// The flag lets showEvent() and alReactivar() see that the form is on its way out. The close goes
// through a zero timer so the handler that is running can finish before the form goes away.
void frmMov_POSRetail::cerrarLuego()
{
    cerrar_ = true;
    if (isVisible()) QTimer::singleShot(0, this, &QWidget::close);
}

// The first show loads the settings and starts a sale. cargada_ is set so that hiding and showing
// the form again does not wipe a sale in progress. A failed load closes the form before activar()
// can run.
void frmMov_POSRetail::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    if (!cargada_) {
        // Loading: the settings' visibility, then a new sale.
        cargada_ = true;
        aplicarVisibilidad();
        Limpiar();
    }
    if (cerrar_) {
        QTimer::singleShot(0, this, &QWidget::close);
        return;
    }
    if (primeraActivacion_) activar();
}

// Leaves the first activation to showEvent(), because there is no series or number to register
// until Limpiar() has run.
void frmMov_POSRetail::alReactivar()
{
    if (!primeraActivacion_ && !cerrar_) activar();
}

// Registers the sale with its current seller, lock code and payment, then redraws the lines. It
// runs again on reactivation, so changes made to the sale in the meantime show up. The default
// payment and the focus are set the first time only, so a payment chosen with F7 survives.
void frmMov_POSRetail::activar()
{
    if (primeraActivacion_) {
        ponerPago(PagoTarjeta());
        lvData_->setFocus();
        primeraActivacion_ = false;
    }
    // No series means the terminal was not read, so there is no sale to register or list.
    if (serie().isEmpty()) return;
    db::RecordSet rs;
    // Nothing is read back: the list that follows shows the server's state.
    Funciones::Consultar(Registrar(serie(), Sesion::gIdUsuario, numero(), IdVendedor_->text(), lockCode(), tipoPago()), rs);
    CargarLineas();
}

// Rebuilds the list and totals from the server and keeps the selected row where possible. If the
// read fails, the list ends up empty and the sums are those of zero lines, rather than old rows
// that may no longer be true.
void frmMov_POSRetail::CargarLineas()
{
    Lineas_->clear();
    Total_->clear();
    Items_->clear();
    db::RecordSet rs;
    const bool leido = Funciones::Consultar(Lineas(serie(), numero()), rs);
    // The selected row's id must be copied before clear(), which deletes the items and leaves no
    // current one.
    const QString actual = lvData_->currentItem() ? lvData_->currentItem()->text(0) : QString();
    lvData_->clear();
    Decimal lineas(0), items(0), total(0);
    if (leido) {
        for (; !rs.eof(); rs.next()) {
            const Decimal cantidad = rs.field(QStringLiteral("CANTIDAD")).toDecimal();
            const Decimal totalLinea = rs.field(QStringLiteral("TOTAL")).toDecimal();
            auto* item = new QTreeWidgetItem(lvData_, {rs.text(QStringLiteral("IDTABLA")), rs.text(QStringLiteral("IDARTICULO")),
                                                       rs.text(QStringLiteral("ARTICULO")), rs.text(QStringLiteral("PRESENTACION")),
                                                       print::format(cantidad, kFormatoMonto),
                                                       print::format(rs.field(QStringLiteral("PRECIO_FINAL")).toDecimal(), kFormatoMonto),
                                                       print::format(totalLinea, kFormatoMonto)});
            for (int c = 4; c <= 6; ++c) item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
            lineas += Decimal(1);
            items += cantidad;
            total += totalLinea;
        }
    }
    // limiteAlcanzado() later reads the line count back from this label, so its text is more than
    // display.
    Lineas_->setText(print::format(lineas, QStringLiteral("##,##")));
    // Quantities of 2 and 1.5 show as "3.5" here, not "3.50".
    Items_->setText(numeroSimple(items));
    Total_->setText(print::format(total, kFormatoMonto));
    // Rows are matched by id, not by position, so the selection follows its line even if the order
    // changed.
    for (int i = 0; i < lvData_->topLevelItemCount(); ++i)
        if (lvData_->topLevelItem(i)->text(0) == actual) lvData_->setCurrentItem(lvData_->topLevelItem(i));
    // Falls back to the first row when the old one is gone, so Enter and Delete on a filled list
    // have a row to act on.
    if (!lvData_->currentItem() && lvData_->topLevelItemCount() > 0) lvData_->setCurrentItem(lvData_->topLevelItem(0));
    // Comes last because it replaces the Total_ written above with subtotal plus IVA plus
    // perception.
    if (ccf_) CalcularPercepcion();
}

// The server works out the three amounts from the order, the invoice type and the perceptor box.
// If the query fails or returns no row, the figures already on screen stay as they are.
void frmMov_POSRetail::CalcularPercepcion()
{
    db::RecordSet rs;
    if (!Funciones::Consultar(Percepcion(serie(), numero(), Percibir(opCCF_->isChecked(), chkPerceptor_->isChecked())), rs) || rs.eof())
        return;
    const Decimal p = rs.field(QStringLiteral("Percepcion")).toDecimal();
    const Decimal s = rs.field(QStringLiteral("SubTotal")).toDecimal();
    const Decimal i = rs.field(QStringLiteral("IVA")).toDecimal();
    Percepcion_->setText(print::format(p, kFormatoMonto));
    SubTotal_->setText(print::format(s, kFormatoMonto));
    IVA_->setText(print::format(i, kFormatoMonto));
    // Adds the amounts as displayed, so the total matches what the customer can add up. A subtotal
    // of 10.004 and IVA of 1.304 show as 10.00 and 1.30 and give 11.30, where the unrounded sum
    // would show 11.31. CerrarPedido() sends this same text as the total.
    Total_->setText(print::format(Funciones::ADecimal(SubTotal_->text()) + Funciones::ADecimal(IVA_->text()) +
                                      Funciones::ADecimal(Percepcion_->text()),
                                  kFormatoMonto));
}

// Compares the count on the label with the terminal's limit and tells the user when it is reached.
// Callers must stop on true, before anything is added.
bool frmMov_POSRetail::limiteAlcanzado()
{
    if (!LimiteAlcanzado(Lineas_->text(), limiteLineas_)) return false;
    Funciones::Mensaje(kLimiteLineas, kTituloError, ui::Icon::Information);
    return true;
}

// Parses the code, looks the article up for this series, saves the line and reloads the list. An
// unreadable code clears the box for the next scan. A reached limit, a failed query or an error
// from the lookup returns early instead, leaving the code and the quantity in place for another
// try.
void frmMov_POSRetail::LeerBarra()
{
    const QString texto = Barra_->text();
    const std::optional<CodigoBarra> codigo = LeerCodigoBarra(texto);
    if (!codigo) {
        Funciones::MostrarError(kBarraInvalida);
    } else {
        if (limiteAlcanzado()) return;
        db::RecordSet rs;
        if (!Funciones::Consultar(Barra(*codigo, serie()), rs)) return;
        const QString error = rs.eof() ? QString() : rs.text(QStringLiteral("Error"));
        if (!error.isEmpty()) {
            Funciones::MostrarError(error);
            return;
        }
        const Articulo articulo = LeerArticulo(rs);
        db::RecordSet r;
        if (Funciones::Consultar(GrabarBarra(serie(), numero(), *codigo, articulo, bCantidad_->text(), Sesion::gIdUsuario, lockCode()), r)) {
            // ERROR reads the other way round from the Error text used elsewhere: 0 or no row is a
            // refusal, explained by ERRDESC, and any other number means the line was saved.
            if (r.eof() || r.field(QStringLiteral("ERROR")).toInt() == 0)
                Funciones::Mensaje(r.eof() ? QString() : r.text(QStringLiteral("ERRDESC")), kTituloError, ui::Icon::Information);
            else
                CargarLineas();
        }
        // The quantity asked for with F3 applies to one scan. After asking for 6, one scan is sent
        // with 6 and the next with 1, even if the save was refused.
        bCantidad_->setText(QStringLiteral("1"));
    }
    Barra_->clear();
    Barra_->setFocus();
}

void frmMov_POSRetail::AgregarProducto()
{
    // Checked before the article window opens, so the user does not pick an article for an order
    // that is already full.
    if (limiteAlcanzado()) return;
    shell::ArgumentosVentana a;
    a.origen = this;
    if (QWidget* w = shell::CrearVentana(QStringLiteral("frmMov_POSRetailArtCon"), a)) {
        w->setAttribute(Qt::WA_DeleteOnClose);
        abrirHija(w);
    }
}

// Asks for a new quantity for the current row and sends it by row id. An answer that
// NuevaCantidad() does not accept, including one it finds unchanged, ends in a message and nothing
// is sent.
void frmMov_POSRetail::CambiarCantidad()
{
    QTreeWidgetItem* item = lvData_->currentItem();
    if (!item) return;
    // Keep the position, not the item: CargarLineas() deletes every item, so the pointer is
    // invalid after it.
    const int posicion = lvData_->indexOfTopLevelItem(item);
    const QString actual = item->text(4);
    const auto respuesta = Funciones::PedirTexto(QStringLiteral("Cantidad"), QStringLiteral("Ingrese Cantidad"), actual);
    const std::optional<Decimal> nueva = NuevaCantidad(respuesta, actual);
    if (!nueva) {
        Funciones::MostrarError(kCantidadIgual);
        return;
    }
    db::RecordSet rs;
    // The namespace must be spelled out because this method has the same name and would hide the
    // function that builds the statement.
    if (!Funciones::Consultar(frmMov_POSRetailLogica::CambiarCantidad(item->text(0).toLongLong(), *nueva, lockCode()), rs)) return;
    const QString error = rs.eof() ? QString() : rs.text(QStringLiteral("Error"));
    if (!error.isEmpty()) {
        Funciones::MostrarError(error);
        return;
    }
    CargarLineas();
    // Selects by position again if the row still exists. From position 2 in a list that has shrunk
    // to 2 rows, 2 < 2 fails and the selection made by CargarLineas() stands.
    if (posicion < lvData_->topLevelItemCount()) lvData_->setCurrentItem(lvData_->topLevelItem(posicion));
}

// Deletes the current row on the server. A query that fails leaves the form open, but an error
// reported by the server is shown and then closes it.
void frmMov_POSRetail::BorrarLinea()
{
    QTreeWidgetItem* item = lvData_->currentItem();
    if (!item) return;
    db::RecordSet rs;
    if (!Funciones::Consultar(frmMov_POSRetailLogica::BorrarLinea(lockCode(), item->text(0).toLongLong()), rs)) return;
    const QString error = rs.eof() ? QString() : rs.text(QStringLiteral("Error"));
    if (error.isEmpty()) {
        CargarLineas();
        return;
    }
    Funciones::MostrarError(error);
    cerrarLuego();
}

void frmMov_POSRetail::CambiarFormaPago()
{
    // The label moves on first, because tipoPago() in the statement below reads the new code from
    // its tag.
    ponerPago(SiguientePago(tipoPago()));
    db::RecordSet rs;
    Funciones::Consultar(CambiarPago(lockCode(), tipoPago(), serie(), numero()), rs);
    CargarLineas();
}

// Checks the seller id on the server and, when it exists, fills in the name. False means either a
// failed query or an unknown seller; only the unknown seller gets its message here.
bool frmMov_POSRetail::RevisarVendedor()
{
    db::RecordSet rs;
    if (!Funciones::Consultar(frmMov_POSRetailLogica::RevisarVendedor(IdVendedor_->text()), rs)) return false;
    if (rs.eof()) {
        Funciones::Mensaje(kVendedorInvalido, kTituloError, ui::Icon::Information);
        return false;
    }
    Vendedor_->setText(rs.text(QStringLiteral("NOMBRE")));
    return true;
}

// Ticking remembers the typed code, locks the box and shows a number from the server; unticking
// brings the old code back. With 125 typed, tick and untick ends at 125 again.
void frmMov_POSRetail::ClienteNuevo(bool marcado)
{
    if (marcado) {
        clienteAnterior_ = qint64(Funciones::ANumero(tCliente_->text()));
        tCliente_->setEnabled(false);
        db::RecordSet rs;
        if (Funciones::Consultar(NuevoCliente(), rs) && !rs.eof()) tCliente_->setText(rs.text(QStringLiteral("CORRELATIVO")));
    } else {
        tCliente_->setText(QString::number(clienteAnterior_));
        tCliente_->setEnabled(true);
    }
}

void frmMov_POSRetail::ElegirCliente()
{
    ui::ProtocoloConsulta p;
    p.origen = this;
    // The customer window may still be open when this form closes and is deleted. The QPointer
    // then turns null and the callback returns without touching any widget.
    QPointer<frmMov_POSRetail> yo(this);
    p.alElegir = [yo](const ui::Fila& fila) {
        if (!yo) return true;
        const auto c = frmMov_POSConLogica::DeFila(fila, yo->ccf_, yo->feDocumentos_);
        yo->tCliente_->setText(c.codigo);
        yo->tNombre_->setText(c.nombre);
        yo->tNit_->setText(c.nit);
        yo->tDireccion_->setText(c.direccion);
        yo->tTelefono_->setText(c.telefono);
        yo->tRazon_->setText(c.razon);
        yo->tEmail_->setText(c.email);
        if (yo->ccf_) {
            yo->PostalCode_->setText(c.postalCode);
            yo->Municipio_->setText(c.municipio);
            ui::setTag(yo->IdActividad_, c.idActividad);
            yo->IdActividad_->setText(c.actividad);
            // setChecked() does not fire clicked, so the perception is not recalculated at this
            // point. CerrarPedido() does it before the total is sent.
            yo->chkPerceptor_->setChecked(c.perceptor);
        }
        if (yo->feDocumentos_) {
            Funciones::SeleccionarCodigoCombo(yo->FEIdTipoDocumento_, c.idTipoDocumento);
            // Selecting by code does not fire activated, so the tag that cliente() and
            // CerrarPedido() read is set by hand.
            ui::setTag(yo->FEIdTipoDocumento_, c.idTipoDocumento);
            yo->FENumeroDocumento_->setText(c.numeroDocumento);
        }
        return true;
    };
    frmMov_POSCon::Mostrar(std::move(p));
}

void frmMov_POSRetail::BuscarActividad()
{
    ui::abrirBusqueda(ui::Busqueda{[](ui::ProtocoloConsulta p) -> QWidget* { return zConsultas2::Mostrar(std::move(p)); }, 8,
                                   QStringLiteral("TAG")},
                      this, IdActividad_);
}

void frmMov_POSRetail::BuscarMunicipio()
{
    ui::abrirBusqueda(ui::Busqueda{[](ui::ProtocoloConsulta p) -> QWidget* { return zConsultas2::Mostrar(std::move(p)); }, 9,
                                   QStringLiteral("TEXT4")},
                      this, PostalCode_, Municipio_);
}

void frmMov_POSRetail::abrirPedidos()
{
    shell::ArgumentosVentana a;
    a.origen = this;
    if (QWidget* w = shell::CrearVentana(QStringLiteral("frmMov_POSRetailAbrirPedido"), a)) {
        w->setAttribute(Qt::WA_DeleteOnClose);
        abrirHija(w);
    }
}

// Tells the server that the sale is closed here, passing its lock code. cerrado_ keeps this to one
// time, since a close can be queued more than once. The answer is not examined, so a server
// failure does not keep the window open.
void frmMov_POSRetail::closeEvent(QCloseEvent* event)
{
    if (!cerrado_) {
        cerrado_ = true;
        if (!serie().isEmpty()) {
            db::RecordSet rs;
            Funciones::Consultar(Cerrar(serie(), numero(), lockCode()), rs);
        }
    }
    ui::Ventana::closeEvent(event);
}

// Installed on every child at the end of construir(), so shortcuts work whichever control has the
// focus. Focus changes and double clicks are handled first, then F7, F9 and F12 for any control,
// then keys that depend on the control. Returning true stops the key from reaching the control.
// Enter on either invoice type moves to the Facturar button, or to the barcode box when that
// button is disabled.
bool frmMov_POSRetail::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::FocusIn && objeto == lvData_) {
        lvData_->setStyleSheet(QStringLiteral("QTreeWidget { background-color: rgb(255, 255, 192); }"));
    } else if (evento->type() == QEvent::FocusOut && objeto == lvData_) {
        lvData_->setStyleSheet(QString());
    } else if (evento->type() == QEvent::FocusOut && objeto == IdActividad_) {
        // An empty tag means no activity was chosen, whatever text is in the box. Leaving the
        // field then puts in the default code and its name together.
        if (ui::tag(IdActividad_).isEmpty()) {
            ui::setTag(IdActividad_, QStringLiteral("10005"));
            IdActividad_->setText(QStringLiteral("Otros"));
        }
    } else if (evento->type() == QEvent::MouseButtonDblClick) {
        if (objeto == tCliente_) {
            ElegirCliente();
            return true;
        }
        if (objeto == IdActividad_) {
            BuscarActividad();
            return true;
        }
        if (objeto == PostalCode_) {
            BuscarMunicipio();
            return true;
        }
    }
    // Only key presses go further, which is what makes the cast to QKeyEvent below valid.
    if (evento->type() != QEvent::KeyPress) return ui::Ventana::eventFilter(objeto, evento);
    auto* e = static_cast<QKeyEvent*>(evento);
    const int k = e->key();
    const bool enter = k == Qt::Key_Return || k == Qt::Key_Enter;
    switch (k) {
    case Qt::Key_F7:
        CambiarFormaPago();
        return true;
    case Qt::Key_F9:
        abrirPedidos();
        return true;
    case Qt::Key_F12:
        // The tab comes to the front first, so that the customer box is visible when it gets the
        // focus.
        TabMain_->setCurrentIndex(1);
        tCliente_->setFocus();
        return true;
    default:
        break;
    }
    if (objeto == Barra_) {
        if (k == Qt::Key_F3) {
            bCantidad_->setText(CantidadPedida(Funciones::PedirTexto(QStringLiteral("Cantidad"), QStringLiteral("Cantidad"))));
            Barra_->setFocus();
            return true;
        }
        if (k == Qt::Key_F2) {
            AgregarProducto();
            return true;
        }
    } else if (objeto == lvData_) {
        if (k == Qt::Key_F2) {
            AgregarProducto();
            return true;
        }
        if (enter) {
            CambiarCantidad();
            return true;
        }
        if (k == Qt::Key_Delete) {
            BorrarLinea();
            return true;
        }
    } else if (k == Qt::Key_F1 && objeto == tCliente_) {
        ElegirCliente();
        return true;
    } else if (k == Qt::Key_F1 && objeto == IdActividad_) {
        BuscarActividad();
        return true;
    } else if (k == Qt::Key_F1 && objeto == PostalCode_) {
        BuscarMunicipio();
        return true;
    } else if (enter && (objeto == opFCF_ || objeto == opCCF_)) {
        (cImprimir_->isEnabled() ? static_cast<QWidget*>(cImprimir_) : static_cast<QWidget*>(Barra_))->setFocus();
        return true;
    } else if (enter && (objeto == tCliente_ || objeto == tNombre_ || objeto == tDireccion_ || objeto == tNit_ || objeto == tRazon_ ||
                         objeto == tTelefono_ || objeto == tEmail_ || objeto == chkNuevo_ || objeto == FEIdTipoDocumento_ ||
                         objeto == FENumeroDocumento_ || objeto == PostalCode_ || objeto == IdActividad_ || objeto == chkPerceptor_)) {
        // Enter moves on like Tab, so the customer data can be filled in without leaving the
        // keyboard.
        focusNextChild();
        return true;
    }
    return ui::Ventana::eventFilter(objeto, evento);
}

// Passes on the flags read at the first show, so validation follows the same settings as the
// visible fields even if a parameter changes while the form is open.
frmMov_POSRetailCierre::Ajustes frmMov_POSRetail::ajustes() const
{
    return {ccf_, feDocumentos_, fel_};
}

// Copies the form's customer into a plain value for validation and saving. Document type and
// activity come from the tags, which hold codes, while the widgets show descriptions.
frmMov_POSRetailCierre::Cliente frmMov_POSRetail::cliente() const
{
    frmMov_POSRetailCierre::Cliente c;
    c.codigo = tCliente_->text();
    c.nombre = tNombre_->text();
    c.direccion = tDireccion_->text();
    c.nit = tNit_->text();
    c.razon = tRazon_->text();
    c.telefono = tTelefono_->text();
    c.email = tEmail_->text();
    c.perceptor = chkPerceptor_->isChecked();
    c.idTipoDocumento = ui::tag(FEIdTipoDocumento_);
    c.numeroDocumento = FENumeroDocumento_->text();
    c.postalCode = PostalCode_->text();
    c.idActividad = ui::tag(IdActividad_);
    c.nuevo = chkNuevo_->isChecked();
    return c;
}

// Checks the customer locally, then saves it on the server. On a local failure it shows the
// message and takes the user to the field at fault. True means the server accepted the data, and
// both buttons depend on that before closing the order.
bool frmMov_POSRetail::GrabarCliente()
{
    using namespace frmMov_POSRetailCierre;
    const Cliente c = cliente();
    if (const std::optional<Falla> falla = RevisarCliente(c, ajustes())) {
        if (falla->tituloError)
            Funciones::Mensaje(falla->mensaje, kTituloError, ui::Icon::Information);
        else
            Funciones::MostrarError(falla->mensaje);
        // A new Campo value needs its own case here, because destino starts as null and is used
        // right after the switch.
        QWidget* destino = nullptr;
        switch (falla->campo) {
        case Campo::Cliente: destino = tCliente_; break;
        case Campo::TipoDocumento: destino = FEIdTipoDocumento_; break;
        case Campo::NumeroDocumento: destino = FENumeroDocumento_; break;
        case Campo::PostalCode: destino = PostalCode_; break;
        case Campo::Nombre: destino = tNombre_; break;
        case Campo::Direccion: destino = tDireccion_; break;
        case Campo::Email: destino = tEmail_; break;
        }
        // Must come before the focus test: widgets on a tab that is not showing report isVisible()
        // as false, so the field would be passed over.
        TabMain_->setCurrentIndex(1);
        // The field can be disabled, as the customer code is while CLIENTE NUEVO is ticked, or
        // hidden by the settings.
        if (destino->isEnabled() && destino->isVisible()) destino->setFocus();
        return false;
    }
    db::RecordSet rs;
    if (!Funciones::Consultar(frmMov_POSRetailCierre::GrabarCliente(c), rs)) return false;
    const QString error = rs.eof() ? QString() : rs.text(QStringLiteral("Error"));
    if (!error.isEmpty()) {
        Funciones::MostrarError(error);
        return false;
    }
    return true;
}

// Returns true when the settings and document type call for no lookup. Otherwise the receiver is
// looked up by type and number, and an empty answer stops the sale.
bool frmMov_POSRetail::revisarReceptor()
{
    const QString tipo = ui::tag(FEIdTipoDocumento_);
    if (!frmMov_POSRetailCierre::RevisarReceptor(ajustes(), tipo)) return true;
    // The certifier's routine trims its own copy; the box keeps what was typed.
    QString numero = FENumeroDocumento_->text();
    return !FelV2::ConsultarReceptor(tipo, numero).isEmpty();
}

// Checks the terminal, the presence of lines and, for a credit invoice, the cash box, then sends
// the order to be closed. The button handler must set boton_ first, as it goes with the statement.
// True is returned only when the order is closed and the caller may continue.
bool frmMov_POSRetail::CerrarPedido()
{
    using namespace frmMov_POSRetailCierre;
    // Refreshes the total before it is read from the label below, since the perceptor box may have
    // changed without a recalculation.
    if (ccf_) CalcularPercepcion();
    db::RecordSet t;
    if (!Funciones::Consultar(RevisarTerminal(), t)) return false;
    if (const QString e = t.eof() ? QString() : t.text(QStringLiteral("Error")); !e.isEmpty()) {
        Funciones::MostrarError(e);
        return false;
    }
    if (lvData_->topLevelItemCount() == 0) {
        Funciones::Mensaje(kSinArticulos, kTituloError, ui::Icon::Information);
        return false;
    }
    if (ccf_ && opCCF_->isChecked()) {
        db::RecordSet c;
        if (!Funciones::Consultar(RevisarCaja(idCaja_), c)) return false;
        if (const QString e = c.eof() ? QString() : c.text(QStringLiteral("Error")); !e.isEmpty()) {
            Funciones::MostrarError(e);
            return false;
        }
    }
    Cierre cierre;
    cierre.serie = serie();
    cierre.numero = numero();
    cierre.usuario = Sesion::gIdUsuario;
    cierre.tCliente = qint64(Funciones::ANumero(tCliente_->text()));
    cierre.nombre = tNombre_->text();
    cierre.nit = tNit_->text();
    cierre.direccion = tDireccion_->text();
    cierre.total = Funciones::ADecimal(Total_->text());
    cierre.idTipoDocumento = ui::tag(FEIdTipoDocumento_);
    cierre.numeroDocumento = FENumeroDocumento_->text();
    cierre.lockCode = lockCode();
    cierre.boton = boton_;
    db::RecordSet rs;
    if (!Funciones::Consultar(frmMov_POSRetailCierre::CerrarPedido(cierre), rs)) return false;
    const QString error = rs.eof() ? QString() : rs.text(QStringLiteral("Error"));
    switch (LeerCierre(error)) {
    case Resultado::Cerrado:
        return true;
    // The order is not closed as far as the callers are concerned: the user is told, a new sale
    // starts here, and false keeps cImprimir_Click() from opening the payment window and
    // cGrabar_Click() from clearing a second time.
    case Resultado::Autorizacion:
        Funciones::Mensaje(kAutorizacion, QCoreApplication::applicationName(), ui::Icon::Information);
        Limpiar();
        lvData_->setFocus();
        return false;
    case Resultado::Rechazo:
        Funciones::MostrarError(error);
        return false;
    }
    return false;
}

void frmMov_POSRetail::cImprimir_Click()
{
    boton_ = QStringLiteral("F");
    // Disabled while the customer is saved and checked, so a second click cannot start the same
    // work again. Both the failing and the passing path must enable it again.
    cImprimir_->setEnabled(false);
    if (!GrabarCliente() || !revisarReceptor()) {
        cImprimir_->setEnabled(true);
        return;
    }
    cImprimir_->setEnabled(true);
    if (!CerrarPedido()) return;
    // The payment window works on the order just closed, so the series and number are left on
    // screen and Limpiar() is not called here. The last argument is true for a credit invoice with
    // CCF on.
    frmMov_CobrosData::AbrirDesdeMostrador(this, serie(), numero(), QString::number(idCaja_), ccf_ && opCCF_->isChecked());
}

// Saves the order for later pickup without collecting payment. The receiver is checked before the
// customer is saved, the reverse of cImprimir_Click(), so a failed lookup writes nothing.
void frmMov_POSRetail::cGrabar_Click()
{
    boton_ = QStringLiteral("G");
    if (!revisarReceptor()) return;
    if (!GrabarCliente() || !CerrarPedido()) return;
    Limpiar();
    lvData_->setFocus();
}

// Takes over a saved order of the same series and loads it in place of the current sale. The
// request carries the current lock code, and nothing on screen changes until the server has
// granted the order.
void frmMov_POSRetail::AbrirPedido(int numero)
{
    using namespace frmMov_POSRetailCierre;
    db::RecordSet rs;
    if (!Funciones::Consultar(TomarPedido(lockCode(), serie(), numero), rs)) return;
    const Tomado t = LeerToma(rs);
    if (!t.error.isEmpty()) {
        Funciones::Mensaje(t.error, kTituloError, ui::Icon::Critical);
        return;
    }
    // From here on the statements must carry the taken order's lock code and number, so both are
    // replaced before CargarLineas() runs.
    lockCode_->setText(t.lockCode);
    Numero_->setText(QString::number(numero));
    IdVendedor_->setText(t.idVendedor);
    tCliente_->setText(t.tCliente);
    tNombre_->setText(t.nombre);
    tDireccion_->setText(t.direccion);
    tNit_->setText(t.nit);
    tTelefono_->setText(t.telefono);
    tEmail_->setText(t.email);
    PostalCode_->setText(t.postalCode);
    Municipio_->setText(t.municipio);
    ui::setTag(IdActividad_, t.idActividad);
    IdActividad_->setText(t.actividad);
    Funciones::SeleccionarCodigoCombo(FEIdTipoDocumento_, t.idTipoDocumento);
    ui::setTag(FEIdTipoDocumento_, t.idTipoDocumento);
    // Clears the visible choice when the order has no document type, so the combo does not suggest
    // one that the empty tag will not send.
    if (t.idTipoDocumento.isEmpty()) FEIdTipoDocumento_->setCurrentIndex(-1);
    FENumeroDocumento_->setText(t.numeroDocumento);
    // Code 6 shows the card payment; any other code shows the one that follows 6 in the F7 cycle.
    ponerPago(t.idTipoPago == QLatin1String("6") ? PagoTarjeta() : SiguientePago(QStringLiteral("6")));
    // Looks up the seller's name from the id set above, so it has to come after it. The result is
    // ignored, and an unknown seller does not stop the order from loading.
    RevisarVendedor();
    CargarLineas();
}

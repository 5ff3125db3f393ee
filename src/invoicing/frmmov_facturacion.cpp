/*
 * Polls the queue of orders waiting for an invoice, shows the lines and notes of the selected one
 * and runs the invoicing of those ticked. CargarPedidos fills cola_ and writes one table row per
 * order, so row n of lvData_ must stay cola_[n]; seleccionado and marcados rely on that to get
 * from a row back to its order. Facturar passes the ticked orders to CorridaFacturacion::Ejecutar,
 * then either reloads the queue or lets entregar open the form that takes over. Three things are
 * shared by these steps: tTiempo_, which ticking stops, corriendo_, which holds off refreshes
 * during a run, and EnEmision, which tells the printing whether it is issuing or reprinting.
 */
#include "invoicing/frmmov_facturacion.h"

#include "base/ini.h"
#include "base/globales.h"
#include "base/texto.h"
#include "db/respuesta.h"
#include "invoicing/creacionfactura.h"
#include "invoicing/impresion.h"
#include "print/format.h"
#include "shell/combosdb.h"
#include "shell/conexion.h"
#include "shell/permisos.h"
#include "ui/columnamarca.h"
#include "ui/columnas.h"
#include "ui/controles.h"
#include "ui/messages.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

using namespace frmMov_FacturacionLogica;

namespace {

// Makes a named button with a standard icon from the parent's style and, when one is given, a
// tooltip. Auto-default is turned off because in a dialog Enter would otherwise press such a
// button, for instance while typing in Serie or Numero.
QPushButton* boton(QWidget* padre, const char* nombre, const QString& texto, QStyle::StandardPixmap icono,
                   const QString& ayuda = QString())
{
    auto* b = ui::control<QPushButton>(padre, nombre, texto);
    b->setIcon(padre->style()->standardIcon(icono));
    b->setAutoDefault(false);
    if (!ayuda.isEmpty()) b->setToolTip(ayuda);
    return b;
}

}  // namespace

// Sets up the print and permission hooks of the run and lays out the widgets, but reads no data:
// that waits for the first show event. Closing the window deletes it, so no pointer to it may be
// kept past that point.
frmMov_Facturacion::frmMov_Facturacion(const shell::ArgumentosVentana& argumentos)
{
    setObjectName(QStringLiteral("frmMov_Facturacion"));
    setWindowTitle(kTitulo);
    setAttribute(Qt::WA_DeleteOnClose);
    if (!argumentos.tag.isEmpty()) setTag(argumentos.tag);
    // Evaluated when the run asks, with the user logged in at that moment, not the one at
    // construction.
    servicios_.permiso = [] { return Funciones::TienePermiso(QStringLiteral("VX05"), Sesion::gIdUsuario); };
    // The print service is looked up at each call, so one registered after this window was built
    // is still found. Without one, the returned Impresion keeps its default values. EnEmision is
    // also read at the call, which is why the lambda captures this.
    servicios_.imprimirFactura = [this](const QString& serie, int numero) {
        CorridaFacturacion::Impresion i;
        if (const auto& f = ImpresionFacturacion::servicios().imprimirFactura) i.avisoLineas = f(serie, numero, EnEmision);
        return i;
    };
    // Certificates and purchase orders give nothing back to the run; an unset service simply
    // prints nothing.
    servicios_.imprimirCertificados = [](const QString& serie, int numero) {
        if (const auto& f = ImpresionFacturacion::servicios().imprimirCertificados) f(serie, numero);
    };
    servicios_.imprimirOrdenCompra = [](const QString& serie, int numero) {
        if (const auto& f = ImpresionFacturacion::servicios().imprimirOrdenCompra) f(serie, numero);
    };
    construir();
}

// Creates the widgets, their connections and the layout. Object names matter here: cargar finds
// several of these widgets by name to show or hide them.
void frmMov_Facturacion::construir()
{
    resize(1060, 660);

    auto* titulo = ui::control<QLabel>(this, "lTitulo", QString(QChar(0x2022)) + QStringLiteral(" Facturacion de Pedidos"));
    QFont f = titulo->font();
    f.setPointSize(f.pointSize() + 4);
    f.setBold(true);
    titulo->setFont(f);

    cbMoneda_ = ui::control<QComboBox>(this, "cbMoneda");
    cbMoneda_->setMinimumWidth(220);
    chkCerts_ = ui::control<QCheckBox>(this, "chkCerts", QStringLiteral("Imprimir Certificados Automaticamente"));
    chkOC_ = ui::control<QCheckBox>(this, "chkOC", QStringLiteral("Imprimir Orden de Compra Automaticamente"));

    lvData_ = ui::control<QTableWidget>(this, "lvData");
    // The column count comes from the header list, so a column added to EncabezadosCola also needs
    // its text at the same place in TextosCola.
    lvData_->setColumnCount(int(EncabezadosCola().size()));
    lvData_->setHorizontalHeaderLabels(EncabezadosCola());
    lvData_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvData_->setSelectionMode(QAbstractItemView::SingleSelection);
    lvData_->setAlternatingRowColors(true);
    lvData_->verticalHeader()->setVisible(false);
    lvData_->verticalHeader()->setDefaultSectionSize(lvData_->fontMetrics().height() + 6);
    lvData_->horizontalHeader()->setHighlightSections(false);
    lvData_->horizontalHeader()->setStretchLastSection(true);
    lvData_->setColumnHidden(kColumnaIns, true);
    lvData_->installEventFilter(this);
    // Ticks live in column 0, the one that shows SERIE; marcados reads them back through marca_.
    marca_ = new ui::ColumnaMarca(lvData_, 0);
    connect(marca_, &ui::ColumnaMarca::cambiada, this, &frmMov_Facturacion::alMarcar);
    // Needed next to currentCellChanged: a click on the row that is already current changes no
    // cell, yet it should read the lines again.
    connect(lvData_, &QTableWidget::cellClicked, this, [this] { CargarProductos(); });
    // Moving sideways within a row keeps the same order, so the lines are read again just when the
    // row number differs.
    connect(lvData_, &QTableWidget::currentCellChanged, this, [this](int fila, int, int anterior, int) {
        if (fila != anterior) CargarProductos();
    });

    auto* notas = ui::control<QLabel>(this, "lblNotas", QStringLiteral(" NOTAS:"));
    lNotas_ = ui::control<QLabel>(this, "lNotas");
    lNotas_->setWordWrap(true);
    lNotas_->setFrameShape(QFrame::StyledPanel);
    lNotas_->setMinimumHeight(lNotas_->fontMetrics().height() * 2 + 8);
    lNotas_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lNotas_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // Each column pairs its header with a function that writes one field of the line. The model
    // holds whole LineaPedido values, so CambiarLote and DocumentosLote get the complete line from
    // a row, not its displayed text.
    productos_ = new ui::ModeloFilas<LineaPedido>(
        {{QStringLiteral("IDTABLA"), [](const LineaPedido& l) { return QString::number(l.idTabla); }},
         {QStringLiteral("CODIGO"), [](const LineaPedido& l) { return l.idArticulo; }},
         {QStringLiteral("ARTICULO"), [](const LineaPedido& l) { return l.articulo; }},
         {QStringLiteral("PRESENTACION"), [](const LineaPedido& l) { return l.presentacion; }},
         {QStringLiteral("CANTIDAD"), [](const LineaPedido& l) { return print::format(l.cantidad, QStringLiteral("##,##0.00")); }},
         {QStringLiteral("LOTE"), [](const LineaPedido& l) { return l.lote; }},
         {QStringLiteral("BODEGA"), [](const LineaPedido& l) { return l.bodega; }}},
        this);
    lvProductos_ = ui::control<QTreeView>(this, "lvProductos");
    lvProductos_->setModel(productos_);
    lvProductos_->setRootIsDecorated(false);
    lvProductos_->setAllColumnsShowFocus(true);
    lvProductos_->setAlternatingRowColors(true);
    lvProductos_->setUniformRowHeights(true);
    lvProductos_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvProductos_->setSelectionMode(QAbstractItemView::SingleSelection);
    lvProductos_->installEventFilter(this);
    connect(lvProductos_, &QTreeView::doubleClicked, this, &frmMov_Facturacion::DocumentosLote);

    auto* lblCertis = ui::control<QLabel>(this, "lblCertis",
                                          QStringLiteral("Seleccionar un Articulo y presionar doble click para ver los certificados."));
    auto* lblLotes = ui::control<QLabel>(this, "lblLotes", QStringLiteral(" [F10] Modifica Lote a Entregar"));
    for (QLabel* l : {lblCertis, lblLotes}) {
        QFont fl = l->font();
        fl.setItalic(true);
        l->setFont(fl);
    }

    auto* cFacturar = boton(this, "cFacturar", QStringLiteral("Facturar"), QStyle::SP_DialogApplyButton);
    auto* btLiberar = boton(this, "btLiberar", QStringLiteral("Liberar"), QStyle::SP_ArrowBack,
                            QStringLiteral("Libera el Pedido para ser Modificado"));
    auto* cConsultar = boton(this, "cConsultar", QStringLiteral("Actualizar"), QStyle::SP_BrowserReload,
                             QStringLiteral("Refresca la Pantalla de pedidos"));
    auto* cCheckList = boton(this, "cCheckList", QStringLiteral("C. List"), QStyle::SP_FileDialogListView,
                             QStringLiteral("Imprime un Check List del Pedido"));
    auto* cEFace = boton(this, "cEFace", QStringLiteral("FEL"), QStyle::SP_FileDialogContentsView,
                         QStringLiteral("Factura electroncia sin firma"));
    auto* cSalida = boton(this, "cSalida", QStringLiteral("Salida"), QStyle::SP_DialogCloseButton);
    Serie_ = ui::control<QLineEdit>(this, "Serie");
    Serie_->setMaximumWidth(60);
    Serie_->setPlaceholderText(QStringLiteral("Serie"));
    Numero_ = ui::control<QLineEdit>(this, "Numero");
    Numero_->setMaximumWidth(90);
    Numero_->setPlaceholderText(QStringLiteral("Numero"));
    auto* cReimprimir = boton(this, "cReimprimir", QStringLiteral("Reimprimir"), QStyle::SP_FileIcon);
    auto* cDocumentos = boton(this, "cDocumentos", QStringLiteral("I. Docs."), QStyle::SP_FileIcon);
    auto* cOCX = boton(this, "cOCX", QStringLiteral("I. OC."), QStyle::SP_FileIcon);
    auto* Command1 = boton(this, "Command1", QStringLiteral("Command1"), QStyle::SP_CommandLink);
    auto* Command2 = boton(this, "Command2", QStringLiteral("Command2"), QStyle::SP_DialogYesButton);
    // Both start hidden; cargar decides whether they appear, along with the other developer
    // controls.
    Command1->setVisible(false);
    Command2->setVisible(false);

    // The timer is only prepared here. It starts in cargar, once the first queue has been read.
    tTiempo_ = new QTimer(this);
    tTiempo_->setObjectName(QStringLiteral("tTiempo"));
    tTiempo_->setInterval(kIntervalo);
    // Message boxes run nested event loops: a tick during a run must not change the rows it walks.
    connect(tTiempo_, &QTimer::timeout, this, [this] {
        if (!corriendo_) CargarPedidos();
    });

    connect(cFacturar, &QPushButton::clicked, this, &frmMov_Facturacion::Facturar);
    connect(btLiberar, &QPushButton::clicked, this, &frmMov_Facturacion::Liberar);
    connect(cConsultar, &QPushButton::clicked, this, &frmMov_Facturacion::Actualizar);
    // This button and the two document buttons below act on the selected row, not on the ticked
    // ones, and do nothing without a selection or without a registered print service.
    connect(cCheckList, &QPushButton::clicked, this, [this] {
        const PedidoCola* p = seleccionado();
        if (!p) return;
        if (const auto& f = ImpresionFacturacion::servicios().imprimirCheckList) f(p->serie, p->numero);
    });
    connect(cDocumentos, &QPushButton::clicked, this, [this] {
        const PedidoCola* p = seleccionado();
        if (!p) return;
        if (const auto& f = ImpresionFacturacion::servicios().imprimirCertificados) f(p->serie, p->numero);
    });
    connect(cOCX, &QPushButton::clicked, this, [this] {
        const PedidoCola* p = seleccionado();
        if (!p) return;
        if (const auto& f = ImpresionFacturacion::servicios().imprimirOrdenCompra) f(p->serie, p->numero);
    });
    // CrearVentana may give no window, in which case the click has no effect.
    connect(cEFace, &QPushButton::clicked, this, [this] {
        if (QWidget* w = shell::CrearVentana(QStringLiteral("frmMov_FacturasSinFirma"), shell::ArgumentosVentana{this}))
            ui::abrirHija(this, w);
    });
    connect(cReimprimir, &QPushButton::clicked, this, &frmMov_Facturacion::Reimprimir);
    connect(Command1, &QPushButton::clicked, this, [this] {
        if (const auto& f = ImpresionFacturacion::servicios().certificarRango) f(this);
    });
    connect(Command2, &QPushButton::clicked, this, &frmMov_Facturacion::MarcarTodos);
    connect(cSalida, &QPushButton::clicked, this, &QWidget::close);
    // Connected to clicked, not toggled, so the setting is written when the user clicks the box.
    // The setChecked calls in cargar leave the ini file untouched.
    connect(chkCerts_, &QCheckBox::clicked, this, [](bool marcada) {
        Funciones::EscribirIni(Sesion::gRutaIni, kSeccionIni, kClaveCertificados, IniDeMarca(marcada));
    });
    connect(chkOC_, &QCheckBox::clicked, this, [](bool marcada) {
        Funciones::EscribirIni(Sesion::gRutaIni, kSeccionIni, kClaveOrdenCompra, IniDeMarca(marcada));
    });

    auto* filtro = new QHBoxLayout;
    filtro->addWidget(new QLabel(QStringLiteral("MONEDA:"), this));
    filtro->addWidget(cbMoneda_);
    filtro->addSpacing(24);
    filtro->addWidget(chkCerts_);
    filtro->addWidget(chkOC_);
    filtro->addStretch();

    auto* notasFila = new QHBoxLayout;
    notasFila->addWidget(notas, 0, Qt::AlignTop);
    notasFila->addWidget(lNotas_, 1);

    auto* pistas = new QHBoxLayout;
    pistas->addWidget(lblCertis);
    pistas->addStretch();
    pistas->addWidget(lblLotes);

    auto* botones = new QHBoxLayout;
    for (QPushButton* b : {cFacturar, btLiberar, cConsultar, cCheckList, cEFace}) botones->addWidget(b);
    botones->addStretch();
    botones->addWidget(Serie_);
    botones->addWidget(Numero_);
    for (QPushButton* b : {cReimprimir, cDocumentos, cOCX, Command1, Command2}) botones->addWidget(b);
    botones->addSpacing(12);
    botones->addWidget(cSalida);

    // Spare height is shared 3 to 2 between the queue and the lines: of 500 extra pixels about 300
    // go to the queue and 200 to the lines.
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(titulo);
    raiz->addLayout(filtro);
    raiz->addWidget(lvData_, 3);
    raiz->addLayout(notasFila);
    raiz->addWidget(lvProductos_, 2);
    raiz->addLayout(pistas);
    raiz->addLayout(botones);
}

// Load: the two boxes from Vexa.ini, the currencies, the queue, the timer; then what the login, the
// country and the installation show.
void frmMov_Facturacion::cargar()
{
    // A missing key reads as "0", which leaves the box clear.
    chkCerts_->setChecked(MarcaDeIni(Funciones::LeerIni(Sesion::gRutaIni, kSeccionIni, kClaveCertificados, QStringLiteral("0"))));
    chkOC_->setChecked(MarcaDeIni(Funciones::LeerIni(Sesion::gRutaIni, kSeccionIni, kClaveOrdenCompra, QStringLiteral("0"))));
    Funciones::LlenarMonedas(cbMoneda_);
    // Connected after LlenarMonedas so that filling the combo does not query the queue for every
    // change of its index. The explicit call below does the first read, with the currency that
    // ended up selected.
    connect(cbMoneda_, &QComboBox::currentIndexChanged, this, &frmMov_Facturacion::CargarPedidos);
    CargarPedidos();
    tTiempo_->start();
    // From here on invoices are printed as being issued; Reimprimir lowers the flag for its own
    // print.
    EnEmision = true;

    const bool desarrollo = VeBotonesDesarrollo(Sesion::EsDesarrollador(), Sesion::gIdAgencia);
    // Found by object name, so these names must stay equal to the ones given in construir. A name
    // that matches nothing is skipped, and its control then keeps the visibility it had.
    for (const char* n : {"Serie", "Numero", "cReimprimir", "cDocumentos", "cOCX", "Command1", "Command2"})
        if (auto* w = findChild<QWidget*>(QLatin1String(n))) w->setVisible(desarrollo);

    // Clearing the boxes matters as much as hiding them: Facturar reads their state, so a hidden
    // box left ticked from the ini file would still print its documents. The stored setting itself
    // is not changed.
    if (Sesion::gIdInstalacion == 23) {
        chkCerts_->setChecked(false);
        chkOC_->setChecked(false);
        chkCerts_->setVisible(false);
        chkOC_->setVisible(false);
        findChild<QLabel*>(QStringLiteral("lblCertis"))->setVisible(false);
        findChild<QLabel*>(QStringLiteral("lblLotes"))->setVisible(false);
    }
}

// Show events come again whenever a hidden window is shown, so cargada_ limits the load to the
// first. It is raised before cargar so that a show event arriving during the load returns early.
// Giving the queue the focus last also triggers CargarProductos through eventFilter, which fills
// the lines of the first order.
void frmMov_Facturacion::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    if (cargada_) return;
    cargada_ = true;
    cargar();
    lvData_->setFocus();
}

// Reads the selected order's lines again, so a change made in another window, such as a new batch,
// is shown on return.
void frmMov_Facturacion::alReactivar()
{
    CargarProductos();
}

// Receives the events of both lists. Focus entering the queue reloads the lines and then goes on
// to the table as usual, while F10 released over the lines opens the batch change and is consumed
// by returning true.
bool frmMov_Facturacion::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == lvData_ && evento->type() == QEvent::FocusIn) {
        CargarProductos();
    } else if (objeto == lvProductos_ && evento->type() == QEvent::KeyRelease) {
        if (static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F10) {
            CambiarLote();
            return true;
        }
    }
    return ui::Ventana::eventFilter(objeto, evento);
}

// Rebuilds the queue for the chosen currency and the logged-in user. Table, cola_, lines and notes
// are emptied before the query, so a failed read leaves an empty window and not old orders. Ticks
// are lost and the selection goes back to the first row, whatever was selected before.
void frmMov_Facturacion::CargarPedidos()
{
    lvData_->setRowCount(0);
    cola_.clear();
    productos_->reemplazar({});
    lNotas_->clear();
    db::RecordSet rs;
    const QString moneda = MonedaDeItem(cbMoneda_->currentText());
    if (!Funciones::Consultar(Cola(moneda, Sesion::gIdUsuario), rs)) return;
    cola_ = LeerCola(rs);
    // Holds back the table's own signals until this method returns, so filling cells and selecting
    // the first row do not call CargarProductos for a half-built queue. The view still repaints,
    // because its model is a separate object whose signals are not blocked. The lines are
    // therefore read by a later focus, click or row change.
    const QSignalBlocker bloqueo(lvData_);
    lvData_->setRowCount(int(cola_.size()));
    for (int fila = 0; fila < int(cola_.size()); ++fila) {
        const QStringList textos = TextosCola(cola_[size_t(fila)]);
        for (int c = 0; c < textos.size(); ++c) {
            auto* item = new QTableWidgetItem(textos[c]);
            // No cell gets the editable flag, and column 0 alone can be ticked by the user.
            item->setFlags(c == 0 ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable
                                  : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            // Columns 2 and 9 are NUMERO and Total in the order of EncabezadosCola. These
            // positions must move with the headers if a column is inserted before them.
            if (c == 2 || c == 9) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            lvData_->setItem(fila, c, item);
        }
        marca_->poner(fila, false);
    }
    lvData_->resizeColumnsToContents();
    lvData_->setColumnHidden(kColumnaIns, true);
    if (!cola_.empty()) lvData_->setCurrentCell(0, 0);
}

// Gives the order of the current row, or null when no row is current or the row lies outside
// cola_. The pointer leads into cola_ and is valid only until CargarPedidos clears or replaces
// that vector, so copy the values that must outlive a reload.
const PedidoCola* frmMov_Facturacion::seleccionado() const
{
    const int fila = lvData_->currentRow();
    if (fila < 0 || fila >= int(cola_.size())) return nullptr;
    return &cola_[size_t(fila)];
}

// Shows the notes and reads the lines of the selected order. The old lines go first, so neither a
// missing selection nor a failed query leaves those of another order on screen. The notes come
// from the queue row itself and appear even when the lines cannot be read.
void frmMov_Facturacion::CargarProductos()
{
    productos_->reemplazar({});
    const PedidoCola* p = seleccionado();
    if (!p) return;
    lNotas_->setText(p->instrucciones);
    db::RecordSet rs;
    if (!Funciones::Consultar(Lineas(p->serie, p->numero), rs)) return;
    productos_->reemplazar(LeerLineas(rs));
    Funciones::AjustarColumnas(lvProductos_);
    // A current line is needed for F10 and the batch documents, which both start from the current
    // index; selecting the first makes them usable at once.
    if (productos_->rowCount() > 0) lvProductos_->setCurrentIndex(productos_->index(0, 0));
}

// Ticking or unticking stops the refresh, because CargarPedidos would clear the user's ticks. The
// row is then made current so that the lines on screen belong to the order just ticked: changing
// the current cell loads them through its signal, and a row already current sends none, hence the
// direct call.
void frmMov_Facturacion::alMarcar(int fila, bool)
{
    tTiempo_->stop();
    if (lvData_->currentRow() != fila)
        lvData_->setCurrentCell(fila, 0);
    else
        CargarProductos();
}

void frmMov_Facturacion::GetPedidosFromCobro()
{
    CargarPedidos();
}

// Drops the ticks by reloading and sets the timer going again after a tick stopped it. If it was
// still running, start begins a new full interval.
void frmMov_Facturacion::Actualizar()
{
    CargarPedidos();
    tTiempo_->start();
}

// Walks the table's rows, which match cola_ one to one, so marcados then returns the whole queue.
void frmMov_Facturacion::MarcarTodos()
{
    for (int fila = 0; fila < lvData_->rowCount(); ++fila) marca_->poner(fila, true);
}

// Copies series and number of the ticked orders in queue order. The run gets its own values and
// does not depend on cola_ staying as it is.
std::vector<CorridaFacturacion::Pedido> frmMov_Facturacion::marcados() const
{
    std::vector<CorridaFacturacion::Pedido> out;
    for (int fila = 0; fila < int(cola_.size()); ++fila)
        if (marca_->marcada(fila)) out.push_back({cola_[size_t(fila)].serie, cola_[size_t(fila)].numero});
    return out;
}

// Invoices the ticked orders in one run, using the settings as they are at the click. corriendo_
// rejects a second click and makes timer ticks do nothing, since message boxes shown meanwhile
// still process events.
void frmMov_Facturacion::Facturar()
{
    if (corriendo_) return;
    corriendo_ = true;
    CorridaFacturacion::Entorno e;
    e.usuario = Sesion::gIdUsuario;
    e.instalacion = Sesion::gIdInstalacion;
    e.pais = Sesion::gIdAgencia;
    e.caja = Funciones::LeerIni(Sesion::gRutaIni, QStringLiteral("Caja"), QStringLiteral("Caja"), QStringLiteral("0"));
    e.certificados = chkCerts_->isChecked();
    e.ordenCompra = chkOC_->isChecked();
    e.corrida = CreacionFactura::NuevaCorrida();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const CorridaFacturacion::Resultado r = CorridaFacturacion::Ejecutar(marcados(), e, servicios_);
    // Restored before the notice, so the user does not answer a message box under the wait cursor.
    QApplication::restoreOverrideCursor();
    const QString aviso = CorridaFacturacion::AvisoFinal(r);
    if (!aviso.isEmpty()) Funciones::Mensaje(aviso, QStringLiteral("Facturacion"));
    // Lowered after the notice is closed, so the queue is not refreshed behind it.
    corriendo_ = false;
    // A complete run reloads the queue, which removes the ticks, and resumes the refresh. Any
    // other result goes to entregar, with queue and ticks left as they are.
    if (r.completa) {
        CargarPedidos();
        tTiempo_->start();
        return;
    }
    entregar(r);
}

// An order the run handed on: this window waits, disabled, until that form closes.
void frmMov_Facturacion::entregar(const CorridaFacturacion::Resultado& r)
{
    using E = CorridaFacturacion::Resultado::Entrega;
    shell::ArgumentosVentana a{this};
    QString ventana;
    // The cash desk gets the register number from the ini file as its tag, "0" when none is set,
    // and the order as Serie and Numero. Manual numbering expects the same pair as SeriePed and
    // NumeroPed, so the names are not interchangeable.
    if (r.entrega == E::Caja) {
        ventana = QStringLiteral("frmMov_CobrosData");
        a.tag = Funciones::LeerIni(Sesion::gRutaIni, QStringLiteral("Caja"), QStringLiteral("Caja"), QStringLiteral("0"));
        a.valores = {{QStringLiteral("Serie"), r.pedido.serie},
                     {QStringLiteral("Numero"), r.pedido.numero},
                     {QStringLiteral("fParam"), QString()},
                     {QStringLiteral("FDocumento"), QStringLiteral("F")}};
    } else if (r.entrega == E::Manual) {
        ventana = QStringLiteral("frmMov_FacturacionManual");
        a.valores = {{QStringLiteral("SeriePed"), r.pedido.serie}, {QStringLiteral("NumeroPed"), r.pedido.numero}};
    } else {
        // The run stopped without handing an order on, so no form is opened.
        return;
    }
    if (QWidget* w = shell::CrearVentana(ventana, a)) {
        ui::abrirHija(this, w);
        w->setFocus();
    }
}

// Releases the selected order, not the ticked ones, after a confirmation. An empty reply text
// means success; other text is shown as the error and ends the method. The queue is not read again
// here, so the row stays until the next reload.
void frmMov_Facturacion::Liberar()
{
    const PedidoCola* p = seleccionado();
    if (!p) return;
    if (ui::messages().box(QStringLiteral("Liberar?"), kPreguntaLiberar, ui::Icon::Question, ui::Buttons::YesNo) != ui::Answer::Yes)
        return;
    db::RecordSet rs;
    // The namespace must be written out: inside this class the plain name Liberar finds the member
    // function, which hides the one that builds the statement.
    if (!Funciones::Consultar(frmMov_FacturacionLogica::Liberar(p->serie, p->numero, Sesion::gIdUsuario), rs)) return;
    const QString error = db::leerRespuesta(rs).texto;
    if (!error.isEmpty()) {
        Funciones::MostrarError(error);
        return;
    }
    Funciones::Mensaje(kLiberado, QStringLiteral("Liberado"), ui::Icon::Information);
}

// Prints with the current EnEmision, so the caller decides whether this counts as issuing. A
// warning text returned by the print is passed on only if a service to show it is registered.
void frmMov_Facturacion::reImprimirFactura(const QString& serie, int numero)
{
    const auto& s = ImpresionFacturacion::servicios();
    if (!s.imprimirFactura) return;
    const QString aviso = s.imprimirFactura(serie, numero, EnEmision);
    if (!aviso.isEmpty() && s.avisarLineas) s.avisarLineas(aviso);
}

// Prints the invoice typed in Serie and Numero. The flag has to be down before the call, because
// reImprimirFactura reads it there, and up again afterwards so that later runs issue normally.
void frmMov_Facturacion::Reimprimir()
{
    EnEmision = false;
    reImprimirFactura(Serie_->text(), int(Funciones::ANumero(Numero_->text())));
    EnEmision = true;
}

void frmMov_Facturacion::CambiarLote()
{
    // Stopped before anything else, because a refresh would empty the line list while its current
    // line is being changed.
    tTiempo_->stop();
    if (!Funciones::TienePermiso(QStringLiteral("X01"), Sesion::gIdUsuario)) return;
    const LineaPedido* l = productos_->fila(lvProductos_->currentIndex().row());
    if (!l) return;
    shell::ArgumentosVentana a{this};
    // The window receives copies of the line's values. IdTabla goes as the numeric key, Cantidad
    // as text in the same format the list uses.
    a.valores = {{QStringLiteral("IdTabla"), l->idTabla},
                 {QStringLiteral("IdArticulo"), l->idArticulo},
                 {QStringLiteral("Descripcion"), l->articulo},
                 {QStringLiteral("Presentacion"), l->presentacion},
                 {QStringLiteral("Cantidad"), print::format(l->cantidad, QStringLiteral("##,##0.00"))},
                 {QStringLiteral("Lote"), l->lote},
                 {QStringLiteral("BODEGA"), l->bodega}};
    QWidget* w = shell::CrearVentana(QStringLiteral("frmMov_FacturacionAju"), a);
    if (!w) return;
    // Closing the batch change starts the refresh again.
    connect(w, &QObject::destroyed, this, [this] {
        tTiempo_->start();
        setFocus();
    });
    ui::abrirHija(this, w);
}

// Opens the documents of the current line's batch. The line carries the batch's text but not its
// id, so the id is queried by idTabla first; a failed query or an empty answer opens nothing.
// Installation 23 is turned away here, in step with the hint that cargar hides there.
void frmMov_Facturacion::DocumentosLote()
{
    if (Sesion::gIdInstalacion == 23) return;
    const LineaPedido* l = productos_->fila(lvProductos_->currentIndex().row());
    if (!l) return;
    db::RecordSet rs;
    if (!Funciones::Consultar(LoteDeLinea(l->idTabla), rs) || rs.eof()) return;
    shell::ArgumentosVentana a{this};
    a.tag = rs.text(QStringLiteral("IdLote"));
    a.valores = {{QStringLiteral("IdOpcionDoc"), 1}};
    if (QWidget* w = shell::CrearVentana(QStringLiteral("frmCat_LotesDocumentos"), a)) ui::abrirHija(this, w);
}

/*
 * Shows the sales and collections behind commissions in two grids, one per tab, with a filter
 * window and two detail windows beside them. The filter turns its boxes into a statement and emits
 * it with its type; the report window runs it through llenar into the matching grid. The selected
 * row then supplies the keys for the document window or the invoice detail, so the column order of
 * the grids is part of how these windows work together. Exports go through grillaALibro, which
 * writes a grid to a new workbook and opens it.
 */
#include "reports/frmrep_comisiones.h"

#include "platform/abrir.h"
#include "platform/xlsx.h"
#include "print/format.h"
#include "reports/frmrep_comisiones_logica.h"
#include "shell/llamadas.h"
#include "shell/menuprincipal.h"
#include "shell/zseleccion.h"
#include "ui/cajafecha.h"
#include "ui/consulta.h"
#include "ui/controles.h"
#include "ui/grilla.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

using namespace frmRep_ComisionesLogica;

namespace {

// Format patterns handed to LeerGrilla for the text of a cell. In this one lower-case mmm is the
// month, unlike in Qt's own date patterns.
const QString kFecha = QStringLiteral("dd-mmm-yyyy");
const QString kMonto = QStringLiteral("#,###.##");

// Grid columns [primera, last] as a new workbook in the user's cache folder, opened with the desktop's
// program; the heading row first. Answers the file, "" after the message when it cannot be written.
QString grillaALibro(const ui::Grilla* g, int primera)
{
    platform::Xlsx libro;
    // Columns shift left by primera, so with primera 2 grid column 2 becomes sheet column 0. Row 0
    // gives the heading text; the other rows give the cell's value rather than its formatted text.
    for (int c = primera; c < g->columnas(); ++c)
        for (int f = 0; f < g->filas(); ++f) libro.set(f, c - primera, f == 0 ? QVariant(g->texto(0, c)) : g->valor(f, c));
    // Last sheet column: with 11 grid columns and primera 2 it is 11 - 2 - 1 = 8. The max keeps it
    // at 0 when there is nothing to copy.
    libro.bold(0, 0, std::max(0, g->columnas() - primera - 1));
    libro.autoFit(0, std::max(0, g->columnas() - primera - 1));
    const QString carpeta = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/moravel-ventas/libros");
    QDir().mkpath(carpeta);
    // The time down to the millisecond gives successive exports their own file instead of
    // overwriting one that may still be open.
    const QString archivo = QDir(carpeta).filePath(
        QStringLiteral("Libro-%1.xlsx").arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"))));
    if (!libro.save(archivo)) {
        Funciones::MostrarError(libro.error());
        return {};
    }
    // The file exists by now, so failing to open it shows a message but still answers its path,
    // and callers count the export as done.
    if (!platform::AbrirArchivo(archivo)) Funciones::MostrarError(QStringLiteral("No se pudo abrir el libro ") + archivo);
    return archivo;
}

// Loads a grid as the reports do: back to its heading row, a row per result row in order, the listed
// columns with their formats, widths fitted.
bool llenar(ui::Grilla* g, const db::Statement& s, const QStringList& campos, const QHash<QString, QString>& formatos)
{
    // Emptied before the read, so a failed statement leaves an empty grid and not the rows of the
    // previous one.
    g->vaciar();
    const auto filas = LeerGrilla(shell::Llamadas::Reales(), s, campos, formatos);
    if (!filas) return false;
    for (const FilaGrilla& fila : *filas) {
        const int f = g->agregarFila();
        // Result fields count from 0 and grid data columns from 1. Value and formatted text are
        // stored together: the grid shows one and the export takes the other.
        for (int c = 0; c < fila.size(); ++c) g->setValor(f, c + 1, fila[c].valor, fila[c].texto);
    }
    g->ajustarColumnas();
    return true;
}

// Describes a list column by its heading and the member of Fila that fills it. The heading is read
// as Latin-1, so keep it to plain ASCII: accented UTF-8 text would come out garbled.
template <typename Fila>
ui::ColumnaFila<Fila> columna(const char* titulo, QString Fila::*campo)
{
    return {QLatin1String(titulo), [campo](const Fila& f) { return f.*campo; }};
}

}  // namespace

// Without an origin the window counts as opened on its own, and closeEvent brings back the main
// menu.
frmRep_Comisiones::frmRep_Comisiones(const shell::ArgumentosVentana& argumentos) : abrirMenu_(!argumentos.origen)
{
    setObjectName(QStringLiteral("frmRep_Comisiones"));
    setWindowTitle(QStringLiteral("Reportes para Comisiones"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* barra = ui::barraAcciones(this, "Toolbar1",
                                    {{QStringLiteral("F"), QStringLiteral("Filtrar"), QStringLiteral("Filtrar por cliente, por vendedor, por nit."),
                                      std::nullopt, [this] { Filtrar(); }},
                                     {QStringLiteral("X"), QStringLiteral("Exportar"), QStringLiteral("Exportar Listado"), std::nullopt,
                                      [this] { Exportar(); }},
                                     {QStringLiteral("D"), QStringLiteral("Detalle"), QStringLiteral("Desgloce de Transaccion"), std::nullopt,
                                      [this] { Detalle(); }},
                                     {QStringLiteral("S"), QStringLiteral("Salir"), QStringLiteral("Menu Principal"), std::nullopt, [this] { close(); }}},
                                    ui::EstiloBarra::Texto, true);

    SSTab1_ = ui::control<QTabWidget>(this, "SSTab1");
    vsVentas_ = new ui::Grilla(SSTab1_);
    vsVentas_->setObjectName(QStringLiteral("vsVentas"));
    vsVentas_->setEncabezados({"CCTran", "Serie", "Numero", "Fecha", "Estado", "Cliente", "Contado", "Credito", "Vendedor", "Usuario"});
    vsCobros_ = new ui::Grilla(SSTab1_);
    vsCobros_->setObjectName(QStringLiteral("vsCobros"));
    vsCobros_->setEncabezados(
        {"CCTran", "Transaccion", "Numero", "Fecha", "Cliente", "Valor", "Tran. Abonada", "Serie", "Numero Factura", "Vendedor"});
    for (ui::Grilla* g : {vsVentas_, vsCobros_}) {
        // Column 1 holds the transaction code. It is hidden from the user, but Detalle needs it to
        // find the document.
        g->setColumnaOculta(1, true);
        g->ajustarColumnas();
    }
    for (int c : {7, 8}) vsVentas_->setAlineacion(c, Qt::AlignRight | Qt::AlignVCenter);
    vsCobros_->setAlineacion(6, Qt::AlignRight | Qt::AlignVCenter);
    // The order of these two calls fixes the tab indexes that enFrente and Filtrar test: 0 for
    // sales, 1 for collections.
    SSTab1_->addTab(vsVentas_, QStringLiteral("Ventas"));
    SSTab1_->addTab(vsCobros_, QStringLiteral("Cobros"));
    // Connected for sales alone, because DetalleFactura reads the columns of that grid.
    connect(vsVentas_, &ui::Grilla::filaElegida, this, &frmRep_Comisiones::DetalleFactura);

    auto* todo = new QVBoxLayout(this);
    todo->setContentsMargins(0, 0, 0, 0);
    todo->addWidget(barra);
    auto* cuerpo = new QVBoxLayout;
    cuerpo->setContentsMargins(8, 4, 8, 8);
    cuerpo->addWidget(SSTab1_, 1);
    todo->addLayout(cuerpo, 1);
    resize(980, 520);
}

// Any index other than 1 answers the sales grid, so callers get a grid in every case.
ui::Grilla* frmRep_Comisiones::enFrente() const { return SSTab1_->currentIndex() == 1 ? vsCobros_ : vsVentas_; }

// The fields are listed in the order of the headings set in the constructor. Changing the order
// also moves the columns that Detalle and DetalleFactura read by number.
void frmRep_Comisiones::getComVentas(const db::Statement& sentencia)
{
    llenar(vsVentas_, sentencia, {"ccTran", "Serie", "Numero", "Fecha", "Estado", "Cliente", "Contado", "Credito", "Vendedor", "Usuario"},
           {{QStringLiteral("Fecha"), kFecha}, {QStringLiteral("Contado"), kMonto}, {QStringLiteral("Credito"), kMonto}});
}

// Same rule as for sales: each field falls under the heading at its position, so "TrAbo" fills
// "Tran. Abonada" and "NumeroF" fills "Numero Factura".
void frmRep_Comisiones::getComCobros(const db::Statement& sentencia)
{
    llenar(vsCobros_, sentencia, {"ccTran", "Transaccion", "Numero", "Fecha", "Cliente", "Valor", "TrAbo", "SerieF", "NumeroF", "Vendedor"},
           {{QStringLiteral("Fecha"), kFecha}, {QStringLiteral("Valor"), kMonto}});
}

void frmRep_Comisiones::Filtrar()
{
    // The tab in front at this moment decides the type of filter, 2 for collections and 1 for
    // sales.
    auto* f = frmRep_ComisionesFiltro::Abrir(this, {.tipo = SSTab1_->currentIndex() == 1 ? 2 : 1});
    // The grid is chosen by the type that comes with the signal and not by the tab in front, since
    // the user can change tabs while the filter is open.
    connect(f, &frmRep_ComisionesFiltro::aplicado, this, [this](int tipo, const db::Statement& sentencia) {
        if (tipo == 1)
            getComVentas(sentencia);
        else
            getComCobros(sentencia);
    });
}

bool frmRep_Comisiones::Exportar()
{
    // From column 2: the hidden transaction code stays out.
    ultimoLibro_ = grillaALibro(enFrente(), 2);
    return !ultimoLibro_.isEmpty();
}

// Serves both grids with the same code because both keep the transaction code in column 1 and the
// number in column 3.
void frmRep_Comisiones::Detalle()
{
    ui::Grilla* g = enFrente();
    if (!g->hayFilaActual()) return;
    const int f = g->filaActual();
    frmRep_ComisionesCC::Abrir(this, {.transaccion = g->texto(f, 1), .numero = g->valor(f, 3).toInt()});
}

// Reads series, number, client and seller from sales columns 2, 3, 6 and 9. In the collections
// grid those positions hold other data, column 6 being the amount.
void frmRep_Comisiones::DetalleFactura()
{
    if (!vsVentas_->hayFilaActual()) return;
    const int f = vsVentas_->filaActual();
    frmRep_ComisionesDetFac::Abrir(this, {.serie = vsVentas_->texto(f, 2),
                                          .numero = vsVentas_->valor(f, 3).toInt(),
                                          .cliente = vsVentas_->texto(f, 6),
                                          .vendedor = vsVentas_->texto(f, 9)});
}

void frmRep_Comisiones::closeEvent(QCloseEvent* event)
{
    ui::Ventana::closeEvent(event);
    // Runs once control is back in the event loop, after this close has been handled. The lambda
    // captures nothing, so it does not depend on the window, which is deleted on close.
    if (abrirMenu_) QTimer::singleShot(0, [] { shell::MostrarMenuPrincipal(); });
}

// The window deletes itself on closing, so the pointer answered must not be used after that.
frmRep_ComisionesFiltro* frmRep_ComisionesFiltro::Abrir(QWidget* origen, const Apertura& apertura)
{
    // The report window stays usable while its filter is open.
    auto* f = new frmRep_ComisionesFiltro(apertura);
    ui::abrirHija(origen, f, false);
    f->activateWindow();
    return f;
}

frmRep_ComisionesFiltro::frmRep_ComisionesFiltro(const Apertura& a) : tipo_(a.tipo)
{
    const int tipo = a.tipo;
    setObjectName(QStringLiteral("frmRep_ComisionesFiltro"));
    setWindowTitle(tipo == 1 ? QStringLiteral("Filtrar Ventas") : QStringLiteral("Filtrar Cobros"));
    setAttribute(Qt::WA_DeleteOnClose);

    const QDate hoy = QDate::currentDate();
    fInicial_ = new ui::CajaFecha(this);
    fInicial_->setObjectName(QStringLiteral("fInicial"));
    // The default range runs from the first of the current month to today: opened on 18 May, it
    // proposes 1 May to 18 May.
    fInicial_->setFecha(QDate(hoy.year(), hoy.month(), 1));
    fFinal_ = new ui::CajaFecha(this);
    fFinal_->setObjectName(QStringLiteral("fFinal"));
    fFinal_->setFecha(hoy);
    for (auto* c : {fInicial_, fFinal_}) c->installEventFilter(this);

    IdMoneda_ = ui::control<QComboBox>(this, "IdMoneda");
    for (const Moneda& m : LeerMonedas(shell::Llamadas::Reales())) IdMoneda_->addItem(m.descripcion, m.codigo);
    // Preselects code "Q" when the list has it; otherwise the combo keeps the selection it got
    // while filling.
    const int q = IdMoneda_->findData(QStringLiteral("Q"));
    if (q >= 0) IdMoneda_->setCurrentIndex(q);
    // The preselection happened before the handler below was connected, so the first Tag is
    // written here. Sentencia reads the Tag.
    ui::setTag(IdMoneda_, IdMoneda_->currentData().toString());
    connect(IdMoneda_, &QComboBox::currentIndexChanged, this, [this] { ui::setTag(IdMoneda_, IdMoneda_->currentData().toString()); });

    cVendedores_ = ui::control<QPushButton>(this, "cVendedores", QStringLiteral("Vendedores"));
    // The same button serves both types: invoice series for sales, charges for collections. The
    // receipt series button is enabled for collections only.
    cSeriesFacturas_ = ui::control<QPushButton>(this, "cSeriesFacturas", tipo == 1 ? QStringLiteral("Series Facturas") : QStringLiteral("Cargos"));
    cSeriesRecibos_ = ui::control<QPushButton>(this, "cSeriesRecibos", QStringLiteral("Series Recibos"));
    cSeriesRecibos_->setEnabled(tipo != 1);
    // Makes a button open the selection list of the given class and tells the list which button it
    // serves. Sentencia later reads the choice from that button's Tag.
    auto lista = [this](QPushButton* boton, int clase) {
        connect(boton, &QPushButton::clicked, this, [this, boton, clase] {
            ui::ProtocoloConsulta p;
            p.tipo = clase;
            p.origen = this;
            p.botonSeleccion = boton;
            zSeleccion::Mostrar(p);
        });
    };
    lista(cVendedores_, 3);
    // The list class follows the button's caption: 1 for invoice series, 5 for charges.
    lista(cSeriesFacturas_, tipo == 1 ? 1 : 5);
    lista(cSeriesRecibos_, 4);
    auto* cGenerar = ui::control<QPushButton>(this, "cGenerar", QStringLiteral("Aplicar Filtro"));
    auto* cSalida = ui::control<QPushButton>(this, "cSalida", QStringLiteral("Salida"));
    for (auto* b : {cVendedores_, cSeriesFacturas_, cSeriesRecibos_, cGenerar, cSalida}) b->setAutoDefault(false);
    connect(cGenerar, &QPushButton::clicked, this, &frmRep_ComisionesFiltro::Aplicar);
    connect(cSalida, &QPushButton::clicked, this, &QWidget::close);

    auto* g = new QGridLayout;
    int f = 0;
    // Puts a caption and its widget on the next row. The row counter advances after the widget is
    // placed, so both land on the same row and the calls below set the order.
    auto fila = [&](const QString& texto, QWidget* w) {
        g->addWidget(new QLabel(texto, this), f, 0);
        g->addWidget(w, f++, 1);
    };
    fila(QStringLiteral("Fecha Inicial:"), fInicial_);
    fila(QStringLiteral("Fecha Final:"), fFinal_);
    fila(QStringLiteral("Monedas:"), IdMoneda_);
    fila(QStringLiteral("Vendedores:"), cVendedores_);
    fila(QStringLiteral("Series Facturas:"), cSeriesFacturas_);
    fila(QStringLiteral("Series Recibos:"), cSeriesRecibos_);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cGenerar);
    botones->addWidget(cSalida);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(g);
    todo->addLayout(botones);
    ui::EnterAvanza(this);
    resize(360, 240);
}

// Watches the two date boxes. A box left without a valid date shows the message and takes the
// focus back, but not when the focus went to another window or a popup, nor while this window is
// hidden.
bool frmRep_ComisionesFiltro::eventFilter(QObject* watched, QEvent* event)
{
    // A date box keeps the focus until it holds a date.
    if (event->type() == QEvent::FocusOut && (watched == fInicial_ || watched == fFinal_) && isVisible()) {
        auto* caja = static_cast<ui::CajaFecha*>(watched);
        const auto razon = static_cast<QFocusEvent*>(event)->reason();
        if (!caja->valida() && razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason) {
            Funciones::MostrarError(QStringLiteral("Ingrese una fecha valida"));
            // Put off until the focus change under way is over, as setting the focus inside it
            // could be undone. With the box as context, the call is dropped if the box is
            // destroyed first.
            QTimer::singleShot(0, caja, [caja] { caja->setFocus(); });
        }
    }
    return ui::Ventana::eventFilter(watched, event);
}

// Builds the statement from the boxes as they stand. The two calls order their lists differently:
// Cobros takes the receipt series before the charges, which come from cSeriesFacturas_.
db::Statement frmRep_ComisionesFiltro::Sentencia() const
{
    const QString moneda = ui::tag(IdMoneda_);
    if (tipo_ == 1) return Ventas(fInicial_->textoSQL(), fFinal_->textoSQL(), ui::tag(cVendedores_), ui::tag(cSeriesFacturas_), moneda);
    return Cobros(fInicial_->textoSQL(), fFinal_->textoSQL(), ui::tag(cVendedores_), ui::tag(cSeriesRecibos_), ui::tag(cSeriesFacturas_),
                  moneda);
}

// Repeats the date check of eventFilter, because a box can still be invalid when its focus was
// never lost or left for an exempt reason. On refusal the window stays open with the focus on the
// first bad date.
bool frmRep_ComisionesFiltro::Aplicar()
{
    for (ui::CajaFecha* c : {fInicial_, fFinal_})
        if (!c->valida()) {
            Funciones::MostrarError(QStringLiteral("Ingrese una fecha valida"));
            c->setFocus();
            return false;
        }
    // Emitted before closing, while the boxes the statement is built from still exist.
    emit aplicado(tipo_, Sentencia());
    close();
    return true;
}

frmRep_ComisionesCC* frmRep_ComisionesCC::Abrir(QWidget* origen, const Apertura& apertura)
{
    // Beside the report window, which stays usable.
    auto* w = new frmRep_ComisionesCC(apertura.transaccion, apertura.numero);
    ui::abrirHija(origen, w, false);
    return w;
}

// Only builds the window and keeps the document's key; the data arrive with Cargar. The two lists
// are members built with this window as parent, and their views become tabs further down.
frmRep_ComisionesCC::frmRep_ComisionesCC(const QString& transaccion, int numero)
    : transaccion_(transaccion),
      numero_(numero),
      lvAbonados_(this, "lvAbonados",
                  {columna("Transaccion", &Abonado::transaccion), columna("Numero", &Abonado::numero), columna("Fecha", &Abonado::fecha),
                   columna("Valor", &Abonado::valor)}),
      lvPagos_(this, "lvPagos",
               {columna("Tipo", &Pago::tipo), columna("Banco", &Pago::banco), columna("Numero", &Pago::numero), columna("Valor", &Pago::valor),
                columna("Deposito", &Pago::deposito)})
{
    setObjectName(QStringLiteral("frmRep_ComisionesCC"));
    setWindowTitle(QStringLiteral("Consulta de Documentos"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* cabeza = new QGridLayout;
    cabeza->addWidget(new QLabel(QStringLiteral("TRANSACCION:"), this), 0, 0);
    cabeza->addWidget(ui::control<QLabel>(this, "CCTran", transaccion), 0, 1);
    cabeza->addWidget(new QLabel(QStringLiteral("NUMERO:"), this), 0, 2);
    cabeza->addWidget(ui::control<QLabel>(this, "Numero", QString::number(numero)), 0, 3);
    cabeza->setColumnStretch(4, 1);

    TabDoc_ = ui::control<QTabWidget>(this, "TabDoc");
    auto* datos = new QWidget(TabDoc_);
    auto* g = new QGridLayout(datos);
    // The order of these entries is a contract with Cargar, which fills the labels by position. A
    // new entry needs its text at the same place in the list there.
    const struct {
        const char* titulo;
        const char* nombre;
    } etiquetas[] = {{"FECHA:", "lFecha"},      {"CLIENTE:", "lCliente"}, {"VALOR:", "lValor"},       {"ABONOS:", "lAbonos"},
                     {"SALDO:", "lSaldo"},      {"PROVISIONES:", "lProvisiones"}, {"USUARIO:", "lUsuario"}, {"FECHA OP.:", "lFechaOp"}};
    int f = 0;
    for (const auto& e : etiquetas) {
        g->addWidget(new QLabel(QString::fromUtf8(e.titulo), datos), f, 0);
        auto* valor = ui::control<QLabel>(datos, e.nombre);
        datos_ << valor;
        g->addWidget(valor, f++, 1);
    }
    g->setRowStretch(f, 1);
    g->setColumnStretch(2, 1);
    TabDoc_->addTab(datos, QStringLiteral("Datos Generales"));
    TabDoc_->addTab(lvAbonados_.vista(), QStringLiteral("Documentos Abonados"));
    TabDoc_->addTab(lvPagos_.vista(), QStringLiteral("Desgloce de Pagos"));

    auto* cSalida = ui::control<QPushButton>(this, "cSalida", QStringLiteral("Salida"));
    cSalida->setAutoDefault(false);
    connect(cSalida, &QPushButton::clicked, this, &QWidget::close);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cSalida);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(cabeza);
    todo->addWidget(TabDoc_, 1);
    todo->addLayout(botones);
    resize(560, 360);
}

// Can be run again: it blanks the labels and lists and returns to the first tab before reading, so
// a document that cannot be read leaves an empty window and not old data.
void frmRep_ComisionesCC::Cargar()
{
    for (QLabel* l : datos_) l->clear();
    lvAbonados_.modelo()->reemplazar({});
    lvPagos_.modelo()->reemplazar({});
    TabDoc_->setCurrentIndex(0);

    const auto d = LeerDocumento(shell::Llamadas::Reales(), transaccion_, numero_);
    if (!d) return;
    // Same order as the etiquetas table in the constructor: the first text goes to "lFecha", the
    // last to "lFechaOp".
    const QStringList textos{d->fecha, d->cliente, d->valor, d->abonos, d->saldo, d->provisiones, d->usuario, d->fechaOp};
    // value(i) answers an empty text past the end of the list, where an index would be out of
    // range.
    for (int i = 0; i < datos_.size(); ++i) datos_[i]->setText(textos.value(i));
    lvAbonados_.modelo()->reemplazar(d->abonados);
    lvPagos_.modelo()->reemplazar(d->pagos);
    // Fitted after the rows are in, so that the widths follow the new contents.
    lvAbonados_.vista()->ajustarColumnas();
    lvPagos_.vista()->ajustarColumnas();
}

frmRep_ComisionesDetFac* frmRep_ComisionesDetFac::Abrir(QWidget* origen, const Apertura& a)
{
    // Beside the report window, which stays usable.
    auto* d = new frmRep_ComisionesDetFac(a.serie, a.numero, a.cliente, a.vendedor);
    ui::abrirHija(origen, d, false);
    d->activateWindow();
    return d;
}

// Client and seller are shown as passed in from the sales row and are not read again; series and
// number are kept as the key for Cargar.
frmRep_ComisionesDetFac::frmRep_ComisionesDetFac(const QString& serie, int numero, const QString& cliente, const QString& vendedor)
    : serie_(serie), numero_(numero)
{
    setObjectName(QStringLiteral("frmRep_ComisionesDetFac"));
    setWindowTitle(QStringLiteral("Detalle de Facturas"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Factura:"), this), 0, 0);
    g->addWidget(ui::control<QLabel>(this, "lFactura", serie + QStringLiteral("-") + QString::number(numero)), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Cliente:"), this), 1, 0);
    g->addWidget(ui::control<QLabel>(this, "lCliente", cliente), 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Vendedor:"), this), 2, 0);
    g->addWidget(ui::control<QLabel>(this, "lVendedor", vendedor), 2, 1);
    g->setColumnStretch(1, 1);

    vsData_ = new ui::Grilla(this);
    vsData_->setObjectName(QStringLiteral("vsData"));
    vsData_->setEncabezados({"Serie", "Numero", "Codigo", "Producto", "Presentacion", "Cantidad", "Precio", "Total"});
    // Series and number are hidden in the grid because the heading label already shows them for
    // the whole invoice.
    vsData_->setColumnaOculta(1, true);
    vsData_->setColumnaOculta(2, true);
    for (int c : {6, 7, 8}) vsData_->setAlineacion(c, Qt::AlignRight | Qt::AlignVCenter);
    auto* btExportar = ui::control<QPushButton>(this, "btExportar", QStringLiteral("Exportar a Excel"));
    btExportar->setAutoDefault(false);
    connect(btExportar, &QPushButton::clicked, this, &frmRep_ComisionesDetFac::Exportar);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(btExportar);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(g);
    todo->addWidget(vsData_, 1);
    todo->addLayout(botones);
    resize(760, 360);
}

// Fields pair with headings by position, so "Articulo" fills the "Producto" column. The unit price
// has its own pattern with four decimal places, where quantity and total use two.
void frmRep_ComisionesDetFac::Cargar()
{
    llenar(vsData_, LineasFactura(serie_, numero_), {"Serie", "Numero", "Codigo", "Articulo", "Presentacion", "Cantidad", "Precio", "Total"},
           {{QStringLiteral("Cantidad"), kMonto}, {QStringLiteral("Precio"), QStringLiteral("#,###.####")}, {QStringLiteral("Total"), kMonto}});
}

// Starts at column 1, so the hidden series and number do go into the workbook, unlike the export
// of the report window, which starts at 2. False means that no file was written.
bool frmRep_ComisionesDetFac::Exportar()
{
    ultimoLibro_ = grillaALibro(vsData_, 1);
    return !ultimoLibro_.isEmpty();
}

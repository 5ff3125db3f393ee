#include "reports/frmrep_comisiones.h"

#include "platform/abrir.h"
#include "platform/xlsx.h"
#include "print/format.h"
#include "reports/frmrep_comisiones_logica.h"
#include "shell/conexion.h"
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
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

using namespace frmRep_ComisionesLogica;

namespace {

const QString kFecha = QStringLiteral("dd-mmm-yyyy");
const QString kMonto = QStringLiteral("#,###.##");
const QString kImporte = QStringLiteral("##,##0.00");

// Grid columns [primera, last] as a new workbook in the user's cache folder, opened with the desktop's
// program; the heading row first. Answers the file, "" after the message when it cannot be written.
QString grillaALibro(const ui::Grilla* g, int primera)
{
    platform::Xlsx libro;
    for (int c = primera; c < g->columnas(); ++c)
        for (int f = 0; f < g->filas(); ++f) libro.set(f, c - primera, f == 0 ? QVariant(g->texto(0, c)) : g->valor(f, c));
    libro.bold(0, 0, std::max(0, g->columnas() - primera - 1));
    libro.autoFit(0, std::max(0, g->columnas() - primera - 1));
    const QString carpeta = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/moravel-ventas/libros");
    QDir().mkpath(carpeta);
    const QString archivo = QDir(carpeta).filePath(
        QStringLiteral("Libro-%1.xlsx").arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"))));
    if (!libro.save(archivo)) {
        Funciones::MostrarError(libro.error());
        return {};
    }
    if (!platform::AbrirArchivo(archivo)) Funciones::MostrarError(QStringLiteral("No se pudo abrir el libro ") + archivo);
    return archivo;
}

// Loads a grid as the reports do: back to its heading row, a row per result row in order, the listed
// columns with their formats, widths fitted.
bool llenar(ui::Grilla* g, const db::Statement& s, const QStringList& campos, const QHash<QString, QString>& formatos)
{
    g->vaciar();
    db::RecordSet rs;
    if (!Funciones::Consultar(s, rs)) return false;
    for (; !rs.eof(); rs.next()) {
        const int f = g->agregarFila();
        for (int c = 0; c < campos.size(); ++c) {
            const QVariant v = rs.field(campos[c]).toVariant();
            const QString fmt = formatos.value(campos[c]);
            g->setValor(f, c + 1, v, fmt.isEmpty() ? print::text(v) : print::format(v, fmt));
        }
    }
    g->ajustarColumnas();
    return true;
}

QAction* accion(QToolBar* barra, const char* clave, const char* texto, const char* tip)
{
    QAction* a = barra->addAction(QString::fromUtf8(texto));
    a->setObjectName(QLatin1String(clave));
    a->setToolTip(QString::fromUtf8(tip));
    a->setShortcut(QKeySequence(QStringLiteral("Alt+") + QLatin1String(clave)));
    return a;
}

}  // namespace

frmRep_Comisiones::frmRep_Comisiones(const shell::ArgumentosVentana& argumentos) : abrirMenu_(!argumentos.origen)
{
    setObjectName(QStringLiteral("frmRep_Comisiones"));
    setWindowTitle(QStringLiteral("Reportes para Comisiones"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* barra = ui::control<QToolBar>(this, "Toolbar1");
    barra->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(accion(barra, "F", "Filtrar", "Filtrar por cliente, por vendedor, por nit."), &QAction::triggered, this, &frmRep_Comisiones::Filtrar);
    connect(accion(barra, "X", "Exportar", "Exportar Listado"), &QAction::triggered, this, &frmRep_Comisiones::Exportar);
    connect(accion(barra, "D", "Detalle", "Desgloce de Transaccion"), &QAction::triggered, this, &frmRep_Comisiones::Detalle);
    connect(accion(barra, "S", "Salir", "Menu Principal"), &QAction::triggered, this, &QWidget::close);

    SSTab1_ = ui::control<QTabWidget>(this, "SSTab1");
    vsVentas_ = new ui::Grilla(SSTab1_);
    vsVentas_->setObjectName(QStringLiteral("vsVentas"));
    vsVentas_->setEncabezados({"CCTran", "Serie", "Numero", "Fecha", "Estado", "Cliente", "Contado", "Credito", "Vendedor", "Usuario"});
    vsCobros_ = new ui::Grilla(SSTab1_);
    vsCobros_->setObjectName(QStringLiteral("vsCobros"));
    vsCobros_->setEncabezados(
        {"CCTran", "Transaccion", "Numero", "Fecha", "Cliente", "Valor", "Tran. Abonada", "Serie", "Numero Factura", "Vendedor"});
    for (ui::Grilla* g : {vsVentas_, vsCobros_}) {
        g->setColumnaOculta(1, true);
        g->ajustarColumnas();
    }
    for (int c : {7, 8}) vsVentas_->setAlineacion(c, Qt::AlignRight | Qt::AlignVCenter);
    vsCobros_->setAlineacion(6, Qt::AlignRight | Qt::AlignVCenter);
    SSTab1_->addTab(vsVentas_, QStringLiteral("Ventas"));
    SSTab1_->addTab(vsCobros_, QStringLiteral("Cobros"));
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

ui::Grilla* frmRep_Comisiones::enFrente() const { return SSTab1_->currentIndex() == 1 ? vsCobros_ : vsVentas_; }

void frmRep_Comisiones::getComVentas(const db::Statement& sentencia)
{
    llenar(vsVentas_, sentencia, {"ccTran", "Serie", "Numero", "Fecha", "Estado", "Cliente", "Contado", "Credito", "Vendedor", "Usuario"},
           {{QStringLiteral("Fecha"), kFecha}, {QStringLiteral("Contado"), kMonto}, {QStringLiteral("Credito"), kMonto}});
}

void frmRep_Comisiones::getComCobros(const db::Statement& sentencia)
{
    llenar(vsCobros_, sentencia, {"ccTran", "Transaccion", "Numero", "Fecha", "Cliente", "Valor", "TrAbo", "SerieF", "NumeroF", "Vendedor"},
           {{QStringLiteral("Fecha"), kFecha}, {QStringLiteral("Valor"), kMonto}});
}

void frmRep_Comisiones::Filtrar()
{
    // The report window stays usable while its filter is open.
    auto* f = new frmRep_ComisionesFiltro(this, SSTab1_->currentIndex() == 1 ? 2 : 1);
    abrirHija(f, false);
    f->activateWindow();
}

bool frmRep_Comisiones::Exportar()
{
    // From column 2: the hidden transaction code stays out.
    ultimoLibro_ = grillaALibro(enFrente(), 2);
    return !ultimoLibro_.isEmpty();
}

void frmRep_Comisiones::Detalle()
{
    ui::Grilla* g = enFrente();
    if (!g->hayFilaActual()) return;
    const int f = g->filaActual();
    auto* cc = new frmRep_ComisionesCC(g->texto(f, 1), g->valor(f, 3).toInt());
    abrirHija(cc, false);
}

void frmRep_Comisiones::DetalleFactura()
{
    if (!vsVentas_->hayFilaActual()) return;
    const int f = vsVentas_->filaActual();
    auto* d = new frmRep_ComisionesDetFac(vsVentas_->texto(f, 2), vsVentas_->valor(f, 3).toInt(), vsVentas_->texto(f, 6),
                                          vsVentas_->texto(f, 9));
    abrirHija(d, false);
    d->activateWindow();
}

void frmRep_Comisiones::closeEvent(QCloseEvent* event)
{
    ui::Ventana::closeEvent(event);
    if (abrirMenu_) QTimer::singleShot(0, [] { shell::MostrarMenuPrincipal(); });
}

frmRep_ComisionesFiltro::frmRep_ComisionesFiltro(frmRep_Comisiones* reporte, int tipo) : reporte_(reporte), tipo_(tipo)
{
    setObjectName(QStringLiteral("frmRep_ComisionesFiltro"));
    setWindowTitle(tipo == 1 ? QStringLiteral("Filtrar Ventas") : QStringLiteral("Filtrar Cobros"));
    setAttribute(Qt::WA_DeleteOnClose);

    const QDate hoy = QDate::currentDate();
    fInicial_ = new ui::CajaFecha(this);
    fInicial_->setObjectName(QStringLiteral("fInicial"));
    fInicial_->setFecha(QDate(hoy.year(), hoy.month(), 1));
    fFinal_ = new ui::CajaFecha(this);
    fFinal_->setObjectName(QStringLiteral("fFinal"));
    fFinal_->setFecha(hoy);
    for (auto* c : {fInicial_, fFinal_}) c->installEventFilter(this);

    IdMoneda_ = ui::control<QComboBox>(this, "IdMoneda");
    db::RecordSet rs;
    if (Funciones::Consultar(db::Statement::procedure(QStringLiteral("xopGetMonedas"), QStringLiteral("OPCION"), QStringLiteral("A")), rs))
        for (; !rs.eof(); rs.next()) IdMoneda_->addItem(rs.text(QStringLiteral("DESCRIPCION")), rs.text(QStringLiteral("IDMONEDA")).trimmed());
    const int q = IdMoneda_->findData(QStringLiteral("Q"));
    if (q >= 0) IdMoneda_->setCurrentIndex(q);
    ui::setTag(IdMoneda_, IdMoneda_->currentData().toString());
    connect(IdMoneda_, &QComboBox::currentIndexChanged, this, [this] { ui::setTag(IdMoneda_, IdMoneda_->currentData().toString()); });

    cVendedores_ = ui::control<QPushButton>(this, "cVendedores", QStringLiteral("Vendedores"));
    cSeriesFacturas_ = ui::control<QPushButton>(this, "cSeriesFacturas", tipo == 1 ? QStringLiteral("Series Facturas") : QStringLiteral("Cargos"));
    cSeriesRecibos_ = ui::control<QPushButton>(this, "cSeriesRecibos", QStringLiteral("Series Recibos"));
    cSeriesRecibos_->setEnabled(tipo != 1);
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
    lista(cSeriesFacturas_, tipo == 1 ? 1 : 5);
    lista(cSeriesRecibos_, 4);
    auto* cGenerar = ui::control<QPushButton>(this, "cGenerar", QStringLiteral("Aplicar Filtro"));
    auto* cSalida = ui::control<QPushButton>(this, "cSalida", QStringLiteral("Salida"));
    for (auto* b : {cVendedores_, cSeriesFacturas_, cSeriesRecibos_, cGenerar, cSalida}) b->setAutoDefault(false);
    connect(cGenerar, &QPushButton::clicked, this, &frmRep_ComisionesFiltro::Aplicar);
    connect(cSalida, &QPushButton::clicked, this, &QWidget::close);

    auto* g = new QGridLayout;
    int f = 0;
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

bool frmRep_ComisionesFiltro::eventFilter(QObject* watched, QEvent* event)
{
    // A date box keeps the focus until it holds a date.
    if (event->type() == QEvent::FocusOut && (watched == fInicial_ || watched == fFinal_) && isVisible()) {
        auto* caja = static_cast<ui::CajaFecha*>(watched);
        const auto razon = static_cast<QFocusEvent*>(event)->reason();
        if (!caja->valida() && razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason) {
            Funciones::MostrarError(QStringLiteral("Ingrese una fecha valida"));
            QTimer::singleShot(0, caja, [caja] { caja->setFocus(); });
        }
    }
    return ui::Ventana::eventFilter(watched, event);
}

db::Statement frmRep_ComisionesFiltro::Sentencia() const
{
    const QString moneda = ui::tag(IdMoneda_);
    if (tipo_ == 1) return Ventas(fInicial_->textoSQL(), fFinal_->textoSQL(), ui::tag(cVendedores_), ui::tag(cSeriesFacturas_), moneda);
    return Cobros(fInicial_->textoSQL(), fFinal_->textoSQL(), ui::tag(cVendedores_), ui::tag(cSeriesRecibos_), ui::tag(cSeriesFacturas_),
                  moneda);
}

bool frmRep_ComisionesFiltro::Aplicar()
{
    for (ui::CajaFecha* c : {fInicial_, fFinal_})
        if (!c->valida()) {
            Funciones::MostrarError(QStringLiteral("Ingrese una fecha valida"));
            c->setFocus();
            return false;
        }
    if (reporte_) {
        if (tipo_ == 1) reporte_->getComVentas(Sentencia());
        else reporte_->getComCobros(Sentencia());
    }
    close();
    return true;
}

frmRep_ComisionesCC::frmRep_ComisionesCC(const QString& transaccion, int numero) : transaccion_(transaccion), numero_(numero)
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
    const struct {
        const char* titulo;
        const char* nombre;
    } etiquetas[] = {{"FECHA:", "lFecha"},      {"CLIENTE:", "lCliente"}, {"VALOR:", "lValor"},       {"ABONOS:", "lAbonos"},
                     {"SALDO:", "lSaldo"},      {"PROVISIONES:", "lProvisiones"}, {"USUARIO:", "lUsuario"}, {"FECHA OP.:", "lFechaOp"}};
    int f = 0;
    for (const auto& e : etiquetas) {
        g->addWidget(new QLabel(QString::fromUtf8(e.titulo), datos), f, 0);
        auto* valor = ui::control<QLabel>(datos, e.nombre);
        g->addWidget(valor, f++, 1);
    }
    g->setRowStretch(f, 1);
    g->setColumnStretch(2, 1);
    lvAbonados_ = ui::nuevaLista(TabDoc_, QStringLiteral("lvAbonados"));
    lvAbonados_->setHeaderLabels({QStringLiteral("Transaccion"), QStringLiteral("Numero"), QStringLiteral("Fecha"), QStringLiteral("Valor")});
    lvPagos_ = ui::nuevaLista(TabDoc_, QStringLiteral("lvPagos"));
    lvPagos_->setHeaderLabels(
        {QStringLiteral("Tipo"), QStringLiteral("Banco"), QStringLiteral("Numero"), QStringLiteral("Valor"), QStringLiteral("Deposito")});
    TabDoc_->addTab(datos, QStringLiteral("Datos Generales"));
    TabDoc_->addTab(lvAbonados_, QStringLiteral("Documentos Abonados"));
    TabDoc_->addTab(lvPagos_, QStringLiteral("Desgloce de Pagos"));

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

void frmRep_ComisionesCC::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    Cargar();
}

void frmRep_ComisionesCC::alReactivar() { Cargar(); }

void frmRep_ComisionesCC::Cargar()
{
    for (auto* l : findChildren<QLabel*>())
        if (l->objectName().startsWith(QLatin1Char('l'))) l->clear();
    lvAbonados_->clear();
    lvPagos_->clear();
    TabDoc_->setCurrentIndex(0);

    db::RecordSet a;
    if (!Funciones::Consultar(Documento(QStringLiteral("A"), transaccion_, numero_), a) || a.eof()) return;
    if (a.field(QStringLiteral("ERROR")).toInt() == 1) {
        Funciones::Mensaje(a.text(QStringLiteral("MENSAJE")), QStringLiteral("ERROR"));
        return;
    }
    auto poner = [this](const char* nombre, const QString& texto) { findChild<QLabel*>(QLatin1String(nombre))->setText(texto); };
    poner("lFecha", print::format(a.field(QStringLiteral("Fecha")).toVariant(), kFecha));
    poner("lCliente", a.text(QStringLiteral("Cliente")) + QStringLiteral(" - ") + a.text(QStringLiteral("Nombre")));
    poner("lValor", print::format(a.field(QStringLiteral("Valor")).toVariant(), kImporte));
    poner("lAbonos", print::format(a.field(QStringLiteral("ABONO")).toVariant(), kImporte));
    poner("lSaldo", print::format(a.field(QStringLiteral("saldo")).toVariant(), kImporte));
    poner("lProvisiones", print::format(a.field(QStringLiteral("PROVISION")).toVariant(), kImporte));
    poner("lUsuario", a.text(QStringLiteral("Usuario")));
    poner("lFechaOp", print::format(a.field(QStringLiteral("FECHA_INGRESO")).toVariant(), QStringLiteral("dd-mmm-yyyy  hh:mm:ss AMPM")));

    db::RecordSet b;
    if (Funciones::Consultar(Documento(QStringLiteral("B"), transaccion_, numero_), b))
        for (; !b.eof(); b.next())
            new QTreeWidgetItem(lvAbonados_, {b.text(QStringLiteral("TRANSACCION")) + QStringLiteral("-") + b.text(QStringLiteral("DESCRIPCION")),
                                              b.text(QStringLiteral("NUMERO")), print::format(b.field(QStringLiteral("FECHA")).toVariant(), kFecha),
                                              print::format(b.field(QStringLiteral("VALOR")).toVariant(), kImporte)});
    db::RecordSet c;
    if (Funciones::Consultar(Documento(QStringLiteral("C"), transaccion_, numero_), c))
        for (; !c.eof(); c.next())
            new QTreeWidgetItem(lvPagos_, {c.text(QStringLiteral("TIPO")), c.text(QStringLiteral("BANCO")), c.text(QStringLiteral("NUMERO_EX")),
                                           print::format(c.field(QStringLiteral("VALOR")).toVariant(), kImporte),
                                           c.text(QStringLiteral("NUMERO_DEPOSITO"))});
    for (QTreeWidget* l : {lvAbonados_, lvPagos_})
        for (int i = 0; i < l->columnCount(); ++i) l->resizeColumnToContents(i);
}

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

void frmRep_ComisionesDetFac::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    Cargar();
}

void frmRep_ComisionesDetFac::alReactivar() { Cargar(); }

void frmRep_ComisionesDetFac::Cargar()
{
    llenar(vsData_, LineasFactura(serie_, numero_), {"Serie", "Numero", "Codigo", "Articulo", "Presentacion", "Cantidad", "Precio", "Total"},
           {{QStringLiteral("Cantidad"), kMonto}, {QStringLiteral("Precio"), QStringLiteral("#,###.####")}, {QStringLiteral("Total"), kMonto}});
}

bool frmRep_ComisionesDetFac::Exportar()
{
    ultimoLibro_ = grillaALibro(vsData_, 1);
    return !ultimoLibro_.isEmpty();
}

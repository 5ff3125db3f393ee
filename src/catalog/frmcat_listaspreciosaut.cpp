#include "catalog/frmcat_listaspreciosaut.h"

#include "base/globales.h"
#include "catalog/frmcat_listaspreciosesp_logica.h"
#include "shell/frmcat_listaspreciosclinew.h"
#include "shell/llamadas.h"
#include "ui/columnamarca.h"
#include "ui/controles.h"
#include "ui/grilla.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QLabel* negrita(QLabel* l)
{
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

}  // namespace

using namespace frmCat_ListasPreciosAutLogica;

// ---------------------------------------------------------------------------------------------------
// Authorization

frmCat_ListasPreciosAut* frmCat_ListasPreciosAut::Abrir(QWidget* origen, const Apertura& apertura)
{
    auto* w = new frmCat_ListasPreciosAut(apertura);
    ui::abrirHija(origen, w);
    return w;
}

frmCat_ListasPreciosAut::frmCat_ListasPreciosAut(const Apertura& a) : idLista_(a.idListaPrecios)
{
    setObjectName(QStringLiteral("frmCat_ListasPreciosAut"));
    setWindowTitle(QStringLiteral("Autorizacion de Listados de Precios"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* IDListaPrecios = negrita(ui::control<QLabel>(this, "IDListaPrecios", idLista_));
    auto* Descripcion = negrita(ui::control<QLabel>(this, "Descripcion", a.descripcion));
    auto* IdMoneda = negrita(ui::control<QLabel>(this, "IdMoneda", a.moneda));
    auto* impuesto = new QLabel(QStringLiteral("Valores Incluyen Impuesto de Venta"), this);
    impuesto->setStyleSheet(QStringLiteral("color: rgb(0, 0, 192);"));
    auto* encabezado = new QGridLayout;
    encabezado->addWidget(new QLabel(QStringLiteral("Lista No.:"), this), 0, 0);
    encabezado->addWidget(IDListaPrecios, 0, 1);
    encabezado->addWidget(Descripcion, 0, 2);
    encabezado->addWidget(new QLabel(QStringLiteral("Moneda:"), this), 1, 0);
    encabezado->addWidget(IdMoneda, 1, 1);
    encabezado->addWidget(impuesto, 1, 2, Qt::AlignRight);
    encabezado->setColumnStretch(2, 1);

    vsData_ = new ui::Grilla(this);
    vsData_->setObjectName(QStringLiteral("vsData"));
    vsData_->setEncabezados({QStringLiteral("IdTabla"), QStringLiteral("Autorizado"), QStringLiteral("Codigo"), QStringLiteral("Articulo"),
                             QStringLiteral("Proveedor"), QStringLiteral("Costo"), QStringLiteral("Precio Lista"),
                             QStringLiteral("Precio Especial"), QStringLiteral("Descuento"), QStringLiteral("Ganancia"),
                             QStringLiteral("Margen"), QStringLiteral("Vence")});
    vsData_->setColumnaOculta(kColIdTabla, true);
    for (int c = kColCosto; c <= kColMargen; ++c) vsData_->setAlineacion(c, Qt::AlignRight);
    // The grid's own columns count from 0 without the fixed one.
    marca_ = new ui::ColumnaMarca(vsData_, kColAutorizado - 1);
    connect(marca_, &ui::ColumnaMarca::cambiada, this, &frmCat_ListasPreciosAut::alMarcar);

    auto* cTodo = ui::control<QPushButton>(this, "cAutorizarTodo", QStringLiteral("Autorizar lista completa"));
    auto* cClientes = ui::control<QPushButton>(this, "cClientes", QStringLiteral("Ver Clientes Afectos"));
    auto* cSalir = ui::control<QPushButton>(this, "cSalir", QStringLiteral("Salir"));
    for (QPushButton* b : {cTodo, cClientes, cSalir}) b->setAutoDefault(false);
    connect(cTodo, &QPushButton::clicked, this, &frmCat_ListasPreciosAut::AutorizarTodo);
    connect(cClientes, &QPushButton::clicked, this, &frmCat_ListasPreciosAut::VerClientes);
    connect(cSalir, &QPushButton::clicked, this, &QWidget::close);
    auto* rojo = new QLabel(QStringLiteral("Rojo - Precio abajo del costo"), this);
    rojo->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    auto* botones = new QHBoxLayout;
    botones->addWidget(rojo);
    botones->addStretch();
    botones->addWidget(cTodo);
    botones->addWidget(cClientes);
    botones->addWidget(cSalir);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(encabezado);
    layout->addWidget(vsData_, 1);
    layout->addLayout(botones);
    resize(1050, 520);

    conCostos_ = frmCat_ListasPreciosEspLogica::VeCostos(shell::Llamadas::Reales());
    for (int c : {kColCosto, kColGanancia, kColMargen}) vsData_->setColumnaOculta(c, !conCostos_);
}

void frmCat_ListasPreciosAut::GetData()
{
    vsData_->vaciar();
    const auto lineas = Lineas(shell::Llamadas::Reales(), idLista_);
    if (!lineas) return;
    for (const Linea& l : *lineas) {
        const int fila = vsData_->agregarFila();
        vsData_->setValor(fila, kColIdTabla, l.idTabla, l.idTablaTexto);
        marca_->poner(fila - 1, l.autorizada);
        vsData_->setTexto(fila, 3, l.codigo);
        vsData_->setTexto(fila, 4, l.articulo);
        vsData_->setTexto(fila, 5, l.proveedor);
        if (conCostos_) vsData_->setTexto(fila, kColCosto, l.costo);
        vsData_->setTexto(fila, 7, l.lista);
        vsData_->setTexto(fila, 8, l.especial);
        vsData_->setTexto(fila, 9, l.descuento);
        if (conCostos_) {
            vsData_->setTexto(fila, kColGanancia, l.ganancia);
            vsData_->setTexto(fila, kColMargen, l.margen);
        }
        vsData_->setTexto(fila, 12, l.vence);
        if (l.roja) vsData_->setColorFila(fila, QColor(255, 0, 0));
    }
    vsData_->ajustarColumnas();
}

void frmCat_ListasPreciosAut::alMarcar(int fila, bool marcada)
{
    if (Autorizar(shell::Llamadas::Reales(), vsData_->valor(fila + 1, kColIdTabla).toLongLong(), marcada, Sesion::gIdUsuario)) return;
    // Refused (its reason already shown): the tick goes back, and the grid is read again once this
    // change has run its course, so it shows what the server holds (another user may have acted).
    marca_->poner(fila, !marcada);
    QTimer::singleShot(0, this, &frmCat_ListasPreciosAut::GetData);
}

void frmCat_ListasPreciosAut::AutorizarTodo()
{
    if (frmCat_ListasPreciosAutLogica::AutorizarTodo(shell::Llamadas::Reales(), idLista_, Sesion::gIdUsuario)) GetData();
}

void frmCat_ListasPreciosAut::VerClientes()
{
    MostrarClientes(shell::Llamadas::Reales(), idLista_);
}

// ---------------------------------------------------------------------------------------------------
// Customers

frmCat_ListasPreciosCli* frmCat_ListasPreciosCli::Abrir(QWidget* origen, const Apertura& apertura)
{
    auto* w = new frmCat_ListasPreciosCli(apertura);
    ui::abrirHija(origen, w);
    return w;
}

frmCat_ListasPreciosCli::frmCat_ListasPreciosCli(const Apertura& a)
    : idLista_(a.idListaPrecios),
      lvData_(this, "lvData",
              {{QStringLiteral("IDTABLA"), [](const Cliente& c) { return c.idTablaTexto; }},
               {QStringLiteral("CODIGO"), [](const Cliente& c) { return c.idCliente; }},
               {QStringLiteral("CLIENTE"), [](const Cliente& c) { return c.nombre; }}})
{
    setObjectName(QStringLiteral("frmCat_ListasPreciosCli"));
    setWindowTitle(QStringLiteral("Clientes en listado de precios"));
    setAttribute(Qt::WA_DeleteOnClose);

    IDListaPrecios_ = negrita(ui::control<QLabel>(this, "IDListaPrecios", idLista_));
    auto* Descripcion = negrita(ui::control<QLabel>(this, "Descripcion", a.descripcion));
    cConsulta_ = ui::control<QLineEdit>(this, "cConsulta");
    cConsulta_->setPlaceholderText(QStringLiteral("Ingrese su consulta y presione Enter"));
    ui::FiltrarMayusculas(cConsulta_);
    ui::teclasBusqueda(cConsulta_, {.buscar = [this] { GetData(); }, .escape = [] {}});
    lvData_.vista()->setColumnHidden(0, true);

    auto* cAgregar = ui::control<QPushButton>(this, "cAgregar", QStringLiteral("Agregar"));
    cAgregar->setToolTip(QStringLiteral("Agregar Sub Familia"));
    auto* cEliminar = ui::control<QPushButton>(this, "cEliminar", QStringLiteral("Eliminar"));
    auto* cSalida = ui::control<QPushButton>(this, "cSalida", QStringLiteral("Salida"));
    for (QPushButton* b : {cAgregar, cEliminar, cSalida}) b->setAutoDefault(false);
    connect(cAgregar, &QPushButton::clicked, this, &frmCat_ListasPreciosCli::Agregar);
    connect(cEliminar, &QPushButton::clicked, this, &frmCat_ListasPreciosCli::Eliminar);
    connect(cSalida, &QPushButton::clicked, this, &QWidget::close);

    auto* encabezado = new QHBoxLayout;
    encabezado->addWidget(new QLabel(QStringLiteral("Lista No.:"), this));
    encabezado->addWidget(IDListaPrecios_);
    encabezado->addWidget(Descripcion, 1);
    auto* buscar = new QHBoxLayout;
    buscar->addWidget(new QLabel(QStringLiteral("Consulta:"), this));
    buscar->addWidget(cConsulta_, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cAgregar);
    botones->addWidget(cEliminar);
    botones->addWidget(cSalida);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(encabezado);
    layout->addLayout(buscar);
    layout->addWidget(lvData_.vista(), 1);
    layout->addLayout(botones);
    resize(620, 440);
}

void frmCat_ListasPreciosCli::GetData()
{
    lvData_.mostrar(Clientes(shell::Llamadas::Reales(), cConsulta_->text(), idLista_).value_or(std::vector<Cliente>{}));
    lvData_.vista()->resizeColumnToContents(1);
}

void frmCat_ListasPreciosCli::Agregar()
{
    // The picker binds the chosen customer to the list in the label; this window reloads on the return.
    ui::ProtocoloConsulta p;
    p.tipo = 0;
    p.origen = this;
    p.lblDestino = IDListaPrecios_;
    frmCat_ListasPreciosCliNew::Mostrar(p);
}

void frmCat_ListasPreciosCli::Eliminar()
{
    const Cliente* c = lvData_.elegida();
    if (!c) return;
    if (QuitarCliente(shell::Llamadas::Reales(), *c)) GetData();
}

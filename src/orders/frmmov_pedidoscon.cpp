#include "orders/frmmov_pedidoscon.h"

#include "base/globales.h"
#include "edocs/consultanit.h"
#include "layouts/armov_checklist.h"
#include "orders/frmmov_pedidosdata.h"
#include "orders/frmmov_pedidossel.h"
#include "shell/llamadas.h"
#include "shell/sesion.h"
#include "ui/controles.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using namespace frmMov_PedidosConLogica;

namespace {

QList<ui::ColumnaFila<Pedido>> columnas()
{
    return {{QStringLiteral("SERIE"), [](const Pedido& p) { return p.serie; }},
            {QStringLiteral("NUMERO"), [](const Pedido& p) { return QString::number(p.numero); }},
            {QStringLiteral("FECHA"), [](const Pedido& p) { return p.fecha; }},
            {QStringLiteral("CLIENTE"), [](const Pedido& p) { return p.cliente; }},
            {QStringLiteral("VENDEDOR"), [](const Pedido& p) { return p.vendedor; }},
            {QStringLiteral("ESTADO"), [](const Pedido& p) { return p.estado; }},
            {QStringLiteral("Reserva"), [](const Pedido& p) { return p.reserva; }},
            {QStringLiteral("IVA"), [](const Pedido& p) { return p.iva; }}};
}

}  // namespace

frmMov_PedidosCon::frmMov_PedidosCon(const shell::ArgumentosVentana& argumentos) : lvData_(this, "lvData", columnas())
{
    setObjectName(QStringLiteral("frmMov_PedidosCon"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(argumentos.tag);
    setWindowTitle(argumentos.tag.isEmpty() ? kTitulo : kTituloBackOrder);
    construir();
}

void frmMov_PedidosCon::construir()
{
    resize(860, 520);
    auto* titulo = ui::control<QLabel>(this, "lCatalogos_1", QString(QChar(0x2022)) + QStringLiteral(" Pedidos"));
    QFont f = titulo->font();
    f.setPointSize(f.pointSize() + 4);
    f.setBold(true);
    titulo->setFont(f);

    cConsulta_ = ui::control<QLineEdit>(this, "cConsulta");
    cConsulta_->setPlaceholderText(QStringLiteral("Cliente, codigo o numero de pedido; Enter para buscar"));
    cConsulta_->setClearButtonEnabled(true);
    ui::FiltrarMayusculas(cConsulta_);
    // Enter searches; Esc and Down are the box's own.
    ui::teclasBusqueda(cConsulta_, {.buscar = [this] { CargarPedidos(); }, .escape = [] {}});

    ui::VistaLista* lista = lvData_.vista();
    lista->setAlternatingRowColors(true);
    lista->header()->setStretchLastSection(false);
    // A double click changes the order, wherever it falls; Enter in the list does nothing.
    connect(lista, &QAbstractItemView::doubleClicked, this, [this] { Modificar(); });

    auto boton = [this](const char* nombre, const QString& texto, QStyle::StandardPixmap icono) {
        auto* b = ui::control<QPushButton>(this, nombre, texto);
        b->setIcon(style()->standardIcon(icono));
        b->setAutoDefault(false);
        return b;
    };
    auto* cNuevo = boton("cNuevo", QStringLiteral("Agregar"), QStyle::SP_FileIcon);
    auto* cModificar = boton("cModificar", QStringLiteral("Modificar"), QStyle::SP_FileDialogDetailedView);
    auto* cEliminar = boton("cEliminar", QStringLiteral("Eliminar"), QStyle::SP_TrashIcon);
    auto* cPreFac = boton("cPreFac", QStringLiteral("Pre Facturar"), QStyle::SP_DialogApplyButton);
    auto* cCheckList = boton("cCheckList", QStringLiteral("C. List"), QStyle::SP_FileDialogListView);
    cCheckList->setToolTip(QStringLiteral("Imprime un Check List del Pedido"));
    cCargaMasiva_ = boton("cCargaMasiva", QStringLiteral("Carga Masiva"), QStyle::SP_DialogOpenButton);
    cCargaMasiva_->setVisible(false);
    auto* cSalida = boton("cSalida", QStringLiteral("Salida"), QStyle::SP_DialogCloseButton);

    connect(cNuevo, &QPushButton::clicked, this, &frmMov_PedidosCon::Agregar);
    connect(cModificar, &QPushButton::clicked, this, &frmMov_PedidosCon::Modificar);
    connect(cEliminar, &QPushButton::clicked, this, &frmMov_PedidosCon::Eliminar);
    connect(cPreFac, &QPushButton::clicked, this, &frmMov_PedidosCon::PreFacturar);
    connect(cCheckList, &QPushButton::clicked, this, &frmMov_PedidosCon::CheckList);
    connect(cCargaMasiva_, &QPushButton::clicked, this, &frmMov_PedidosCon::CargaMasiva);
    connect(cSalida, &QPushButton::clicked, this, &QWidget::close);

    auto* botones = new QHBoxLayout;
    for (QPushButton* b : {cNuevo, cModificar, cEliminar, cPreFac, cCheckList, cCargaMasiva_}) botones->addWidget(b);
    botones->addStretch();
    botones->addWidget(cSalida);

    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(titulo);
    raiz->addWidget(cConsulta_);
    raiz->addWidget(lista, 1);
    raiz->addLayout(botones);
}

void frmMov_PedidosCon::alAbrir()
{
    activar();
    cConsulta_->setFocus();
}

void frmMov_PedidosCon::activar()
{
    CargarPedidos();
    cCargaMasiva_->setVisible(MuestraCargaMasiva(tag(), Funciones::ExisteParametro(QStringLiteral("CargaMasiva"))));
}

void frmMov_PedidosCon::CargarPedidos()
{
    lvData_.mostrar({});
    auto filas = ListarPedidos(shell::Llamadas::Reales(), tag(), Sesion::gIdUsuario, cConsulta_->text());
    if (!filas) return;
    lvData_.mostrar(std::move(*filas));
    ui::VistaLista* lista = lvData_.vista();
    for (int c = 0; c < lvData_.modelo()->columnCount(); ++c) {
        lista->resizeColumnToContents(c);
        lista->setColumnWidth(c, lista->columnWidth(c) + 16);
    }
}

const Pedido* frmMov_PedidosCon::seleccionado() const { return lvData_.elegida(); }

bool frmMov_PedidosCon::PedidoModificable(const QString& serie, int numero)
{
    const Revision r = RevisarModificable(shell::Llamadas::Reales(), serie, numero);
    if (r == Revision::Rechazado) CargarPedidos();
    return r == Revision::Modificable;
}

void frmMov_PedidosCon::Agregar()
{
    // The list stays enabled while a series is chosen; the order form disables it.
    frmMov_PedidosSel::Abrir(this, {.tipo = tag()});
}

void frmMov_PedidosCon::Modificar()
{
    const Pedido* p = seleccionado();
    if (!p) return;
    const Pedido pedido = *p;
    if (!PedidoModificable(pedido.serie, pedido.numero)) return;
    if (!ConfirmarModificacion(pedido.estado)) return;
    frmMov_PedidosData::Abrir(this, {.serie = pedido.serie, .numero = pedido.numero});
}

void frmMov_PedidosCon::Eliminar()
{
    const Pedido* p = seleccionado();
    if (!p) return;
    const Pedido pedido = *p;
    if (!PedidoModificable(pedido.serie, pedido.numero)) return;
    if (!ConfirmarEliminacion()) return;
    // A refusal (the order changed meanwhile) is shown; the list shows what is left either way.
    EliminarPedido(shell::Llamadas::Reales(), pedido.serie, pedido.numero, Sesion::gIdUsuario);
    CargarPedidos();
}

void frmMov_PedidosCon::CheckList()
{
    const Pedido* p = seleccionado();
    if (!p) return;
    if (!CheckListPermitido(p->estado)) {
        Funciones::MostrarError(kSoloAutorizados);
        return;
    }
    const auto r = layouts::LlenarCheckList(p->serie, p->numero);
    r->run();
    r->show();
}

void frmMov_PedidosCon::PreFacturar()
{
    const Pedido* p = seleccionado();
    if (!p) return;
    const Pedido pedido = *p;
    EntornoPreFactura e;
    e.agencia = Sesion::gIdAgencia;
    e.instalacion = Sesion::gIdInstalacion;
    e.usuario = Sesion::gIdUsuario;
    // The look-up tells the user why it stopped.
    e.nitValido = [](const QString& nit) { return eFactura::ConsultarNit(nit) == eFactura::kNitValido; };
    if (PreFacturarPedido(shell::Llamadas::Reales(), pedido, e)) CargarPedidos();
}

void frmMov_PedidosCon::CargaMasiva()
{
    // Not built yet: the registry's stand-in says so over the disabled list.
    if (QWidget* w = shell::CrearVentana(QStringLiteral("frmMov_CargaMasiva"), shell::ArgumentosVentana{this})) abrirHija(w);
}

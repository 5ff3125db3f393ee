/*
 * Shows the orders of one series in an upper list and the lines of the current order in a lower
 * one. Nothing is read in the constructor: opening the window loads the orders first, then the
 * lines of whichever order is current, and a later change of order reloads the lines. Choosing an
 * order emits its number and closes the window, which then deletes itself.
 */
#include "pos/frmmov_posretailabrirpedido.h"

#include "print/format.h"
#include "shell/llamadas.h"
#include "ui/controles.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

using namespace frmMov_POSRetailLogica;

namespace {

const Qt::Alignment kDerecha = Qt::AlignRight;

QList<ui::ColumnaFila<PedidoAbierto>> columnasPedidos()
{
    return {{QStringLiteral("Serie"), [](const PedidoAbierto& p) { return p.serie; }},
            {.titulo = QStringLiteral("Número"), .texto = [](const PedidoAbierto& p) { return QString::number(p.numero); }, .alineacion = kDerecha},
            {QStringLiteral("Cliente"), [](const PedidoAbierto& p) { return p.cliente; }},
            {QStringLiteral("Estado"), [](const PedidoAbierto& p) { return p.estado; }}};
}

QList<ui::ColumnaFila<LineaAbierta>> columnasLineas()
{
    return {{QStringLiteral("SKU"), [](const LineaAbierta& l) { return l.idPresentacion; }},
            {QStringLiteral("Código"), [](const LineaAbierta& l) { return l.idArticulo; }},
            {QStringLiteral("Artículo"), [](const LineaAbierta& l) { return l.descripcion; }},
            {QStringLiteral("Presentación"), [](const LineaAbierta& l) { return l.presentacion; }},
            {.titulo = QStringLiteral("Cantidad"),
             .texto = [](const LineaAbierta& l) { return print::format(l.cantidad, QStringLiteral("#,###.##")); },
             .alineacion = kDerecha}};
}

void preparar(ui::VistaTabla* g)
{
    g->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace

// The window deletes itself on closing, so the returned pointer holds only while it is open.
frmMov_POSRetailAbrirPedido* frmMov_POSRetailAbrirPedido::Abrir(QWidget* origen, const Apertura& apertura)
{
    auto* w = new frmMov_POSRetailAbrirPedido(apertura);
    ui::abrirHija(origen, w);
    return w;
}

frmMov_POSRetailAbrirPedido::frmMov_POSRetailAbrirPedido(const Apertura& a)
    : apertura_(a), vsPE_(this, "vsPE", columnasPedidos()), vsPD_(this, "vsPD", columnasLineas())
{
    setObjectName(QStringLiteral("frmMov_POSRetailAbrirPedido"));
    setWindowTitle(QStringLiteral("Abrir Pedido"));
    setAttribute(Qt::WA_DeleteOnClose);
    preparar(vsPE_.vista());
    preparar(vsPD_.vista());
    // Keeps the keyboard on the orders list, where Enter and Esc are connected.
    vsPD_.vista()->setFocusPolicy(Qt::NoFocus);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(new QLabel(QStringLiteral("Pedidos"), this));
    lay->addWidget(vsPE_.vista(), 1);
    lay->addWidget(new QLabel(QStringLiteral("Detalle del pedido"), this));
    lay->addWidget(vsPD_.vista(), 1);
    resize(720, 480);

    // Bound to the selection model the view has now: a view given another model gets a new one,
    // and this link would have to be made again. An invalid index has row -1, so going from no
    // order to the first (-1 to 0) loads its lines.
    connect(vsPE_.vista()->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& actual, const QModelIndex& anterior) {
                if (actual.row() != anterior.row()) CargarLineas();
            });
    // Enter and a double-click on an order choose it; Esc in the list closes as anywhere in the window.
    connect(vsPE_.vista(), &ui::VistaTabla::elegida, this, &frmMov_POSRetailAbrirPedido::Elegir);
    connect(vsPE_.vista(), &ui::VistaTabla::escape, this, &QWidget::close);
}

void frmMov_POSRetailAbrirPedido::alAbrir()
{
    CargarPedidos();
    vsPE_.vista()->setFocus();
}

void frmMov_POSRetailAbrirPedido::CargarPedidos()
{
    {
        // Refilling can move the current row. With the selection model silenced that reads no
        // lines in between, and the single CargarLineas after this scope does it once.
        const QSignalBlocker b(vsPE_.vista()->selectionModel());
        vsPE_.mostrar(PedidosAbiertos(shell::Llamadas::Reales(), apertura_.serie).value_or(std::vector<PedidoAbierto>{}));
        vsPE_.vista()->resizeColumnsToContents();
    }
    CargarLineas();
}

void frmMov_POSRetailAbrirPedido::CargarLineas()
{
    // Stays empty without a current order or after a failed read, so a previous order's lines are
    // not left on display.
    std::vector<LineaAbierta> filas;
    if (const PedidoAbierto* p = vsPE_.elegida())
        filas = LineasAbiertas(shell::Llamadas::Reales(), p->serie, p->numero).value_or(std::vector<LineaAbierta>{});
    // The lines are only shown: none of them stays current.
    vsPD_.mostrar(std::move(filas));
    vsPD_.vista()->selectionModel()->clear();
    vsPD_.vista()->resizeColumnsToContents();
}

void frmMov_POSRetailAbrirPedido::Elegir()
{
    const PedidoAbierto* p = vsPE_.elegida();
    if (!p) return;
    // The number goes out before closing because p points into this window's list.
    emit elegido(p->numero);
    close();
}

void frmMov_POSRetailAbrirPedido::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    ui::Ventana::keyPressEvent(event);
}

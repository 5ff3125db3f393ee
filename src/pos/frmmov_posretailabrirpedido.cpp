#include "pos/frmmov_posretailabrirpedido.h"

#include "pos/frmmov_posretail.h"
#include "pos/frmmov_posretail_cierre.h"
#include "print/format.h"
#include "shell/conexion.h"
#include "ui/consulta.h"
#include "ui/controles.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QTableWidget* lista(QWidget* padre, const char* nombre, const QStringList& titulos)
{
    QTableWidget* g = ui::nuevaGrid(padre, QLatin1String(nombre), int(titulos.size()), true);
    g->setHorizontalHeaderLabels(titulos);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

QTableWidgetItem* celda(const QString& texto, Qt::Alignment alineacion = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* it = new QTableWidgetItem(texto);
    it->setTextAlignment(alineacion);
    return it;
}

}  // namespace

frmMov_POSRetailAbrirPedido::frmMov_POSRetailAbrirPedido(const shell::ArgumentosVentana& a)
    : mostrador_(qobject_cast<frmMov_POSRetail*>(a.origen))
{
    setObjectName(QStringLiteral("frmMov_POSRetailAbrirPedido"));
    setWindowTitle(QStringLiteral("Abrir Pedido"));
    setAttribute(Qt::WA_DeleteOnClose);
    vsPE_ = lista(this, "vsPE", {QStringLiteral("Serie"), QStringLiteral("Número"), QStringLiteral("Cliente"), QStringLiteral("Estado")});
    vsPD_ = lista(this, "vsPD",
                  {QStringLiteral("SKU"), QStringLiteral("Código"), QStringLiteral("Artículo"), QStringLiteral("Presentación"),
                   QStringLiteral("Cantidad")});
    vsPD_->setFocusPolicy(Qt::NoFocus);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(new QLabel(QStringLiteral("Pedidos"), this));
    lay->addWidget(vsPE_, 1);
    lay->addWidget(new QLabel(QStringLiteral("Detalle del pedido"), this));
    lay->addWidget(vsPD_, 1);
    resize(720, 480);

    connect(vsPE_, &QTableWidget::currentCellChanged, this, [this](int fila, int, int anterior, int) {
        if (fila != anterior) CargarLineas();
    });
    connect(vsPE_, &QTableWidget::cellDoubleClicked, this, [this] { Elegir(); });
    vsPE_->installEventFilter(this);
}

void frmMov_POSRetailAbrirPedido::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    if (cargada_) return;
    cargada_ = true;
    CargarPedidos();
    vsPE_->setFocus();
}

void frmMov_POSRetailAbrirPedido::CargarPedidos()
{
    {
        const QSignalBlocker b(vsPE_);
        vsPE_->setRowCount(0);
        db::RecordSet rs;
        if (mostrador_ && Funciones::Consultar(frmMov_POSRetailCierre::PedidosAbiertos(mostrador_->serie()), rs)) {
            for (; !rs.eof(); rs.next()) {
                const int r = vsPE_->rowCount();
                vsPE_->insertRow(r);
                vsPE_->setItem(r, 0, celda(rs.text(QStringLiteral("Serie"))));
                vsPE_->setItem(r, 1, celda(rs.text(QStringLiteral("Numero")), Qt::AlignRight | Qt::AlignVCenter));
                vsPE_->setItem(r, 2, celda(rs.text(QStringLiteral("tNombre"))));
                vsPE_->setItem(r, 3, celda(rs.text(QStringLiteral("Estado"))));
            }
        }
        vsPE_->resizeColumnsToContents();
        if (vsPE_->rowCount() > 0) vsPE_->setCurrentCell(0, 0);
    }
    CargarLineas();
}

void frmMov_POSRetailAbrirPedido::CargarLineas()
{
    vsPD_->setRowCount(0);
    const int fila = ui::filaElegida(vsPE_);
    if (fila >= 0) {
        db::RecordSet rs;
        const QString serie = vsPE_->item(fila, 0)->text();
        const int numero = vsPE_->item(fila, 1)->text().toInt();
        if (Funciones::Consultar(frmMov_POSRetailCierre::LineasPedido(serie, numero), rs)) {
            for (; !rs.eof(); rs.next()) {
                const int r = vsPD_->rowCount();
                vsPD_->insertRow(r);
                vsPD_->setItem(r, 0, celda(rs.text(QStringLiteral("IdPresentacion"))));
                vsPD_->setItem(r, 1, celda(rs.text(QStringLiteral("IdArticulo"))));
                vsPD_->setItem(r, 2, celda(rs.text(QStringLiteral("Descripcion"))));
                vsPD_->setItem(r, 3, celda(rs.text(QStringLiteral("Presentacion"))));
                vsPD_->setItem(r, 4, celda(print::format(rs.field(QStringLiteral("Cantidad")).toDecimal(), QStringLiteral("#,###.##")),
                                           Qt::AlignRight | Qt::AlignVCenter));
            }
        }
    }
    vsPD_->resizeColumnsToContents();
}

void frmMov_POSRetailAbrirPedido::Elegir()
{
    const int fila = ui::filaElegida(vsPE_);
    if (fila < 0) return;
    const int numero = vsPE_->item(fila, 1)->text().toInt();
    if (mostrador_) mostrador_->AbrirPedido(numero);
    close();
}

bool frmMov_POSRetailAbrirPedido::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == vsPE_ && evento->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(evento)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            Elegir();
            return true;
        }
    }
    return ui::Ventana::eventFilter(objeto, evento);
}

void frmMov_POSRetailAbrirPedido::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    ui::Ventana::keyPressEvent(event);
}

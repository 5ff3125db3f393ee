/*
 * Shows two read-only windows about one presentation: its orders in transit, and its cost and
 * price history. Abrir creates the window and hands it to ui::abrirHija, and the constructor only
 * lays out the widgets. The data comes in through Cargar, which empties the grids, asks the logic
 * functions with the key kept in `apertura_` and fills in the rows that came back. Since Cargar
 * runs again on each return to the window, it has to work any number of times on the same grids.
 */
#include "catalog/frmcon_arttransito.h"

#include "catalog/frmcon_arttransito_logica.h"
#include "shell/llamadas.h"
#include "ui/controles.h"
#include "ui/grilla.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace frmCon_ArtTransitoLogica;

namespace {

// Only appends, so the caller must empty the grid first or the rows would double on a second load.
// The columns are fitted last, when all the texts are in.
void llenar(ui::Grilla* g, const std::vector<QStringList>& filas)
{
    for (const QStringList& f : filas) g->agregarFila(f);
    g->ajustarColumnas();
}

}  // namespace

// The window deletes itself when closed, so the returned pointer is good only while it is open.
frmCon_ArtTransito* frmCon_ArtTransito::Abrir(QWidget* origen, const Apertura& apertura)
{
    auto* w = new frmCon_ArtTransito(apertura);
    ui::abrirHija(origen, w);
    return w;
}

// Keeps its own copy of the opening data, because Cargar needs the key long after the caller's
// object may be gone.
frmCon_ArtTransito::frmCon_ArtTransito(const Apertura& a) : apertura_(a)
{
    setObjectName(QStringLiteral("frmCon_ArtTransito"));
    setWindowTitle(a.titulo);
    setAttribute(Qt::WA_DeleteOnClose);
    if (!a.idPresentacion.isEmpty()) setTag(a.idPresentacion);
    vsTransito_ = ui::control<ui::Grilla>(this, "vsTransito");
    // These thirteen headings follow the order in which Transito builds its rows; the rows are
    // matched to them by position alone.
    vsTransito_->setEncabezados({QStringLiteral("Orden"), QStringLiteral("Fecha de Orden"), QStringLiteral("Fecha Proyectada"),
                                 QStringLiteral("Fecha de Arribo"), QStringLiteral("Proveedor"), QStringLiteral("Presentacion"),
                                 QStringLiteral("Cantidad"), QStringLiteral("Kilos"), QStringLiteral("Estatus"), QStringLiteral("% Pagado"),
                                 QStringLiteral("Termino de Pago"), QStringLiteral("Observaciones Estatus"), QStringLiteral("Observaciones Orden")});
    // Columns count from 1: 7 is "Cantidad", 8 is "Kilos" and 10 is "% Pagado".
    vsTransito_->setAlineacion(7, Qt::AlignRight | Qt::AlignVCenter);
    vsTransito_->setAlineacion(8, Qt::AlignRight | Qt::AlignVCenter);
    vsTransito_->setAlineacion(10, Qt::AlignRight | Qt::AlignVCenter);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(vsTransito_);
    resize(1000, 360);
}

void frmCon_ArtTransito::Cargar()
{
    vsTransito_->vaciar();
    // The grid is already empty here, so a failed query leaves no rows from the previous reading
    // on view.
    if (const auto filas = Transito(shell::Llamadas::Reales(), apertura_.idPresentacion)) llenar(vsTransito_, *filas);
}

void frmCon_ArtTransito::keyPressEvent(QKeyEvent* evento)
{
    if (evento->key() == Qt::Key_Escape) {
        close();
        // Esc ends here and does not reach the base class; other keys go on to it.
        return;
    }
    ui::Ventana::keyPressEvent(evento);
}

frmCon_ArtCostoVenta* frmCon_ArtCostoVenta::Abrir(QWidget* origen, const Apertura& apertura)
{
    auto* w = new frmCon_ArtCostoVenta(apertura);
    ui::abrirHija(origen, w);
    return w;
}

frmCon_ArtCostoVenta::frmCon_ArtCostoVenta(const Apertura& a) : apertura_(a)
{
    setObjectName(QStringLiteral("frmCon_ArtCostoVenta"));
    setWindowTitle(QStringLiteral("Historial de Costo y Precio"));
    setAttribute(Qt::WA_DeleteOnClose);
    if (!a.idPresentacion.isEmpty()) setTag(a.idPresentacion);
    auto* lblArticulo = ui::control<QLabel>(this, "lblArticulo", a.articulo);
    lblArticulo->setStyleSheet(QStringLiteral("font-weight: bold"));
    auto* tabs = ui::control<QTabWidget>(this, "SSTab1");
    vsCosto_ = ui::control<ui::Grilla>(this, "vsCosto");
    vsCosto_->setEncabezados({QStringLiteral("Fecha"), QStringLiteral("Proveedor"), QStringLiteral("OC"), QStringLiteral("Costo Promedio")});
    // The last column, "Costo Promedio"; in the sales grid the amount is column 3, "Precio".
    vsCosto_->setAlineacion(4, Qt::AlignRight | Qt::AlignVCenter);
    vsVenta_ = ui::control<ui::Grilla>(this, "vsVenta");
    vsVenta_->setEncabezados({QStringLiteral("Fecha"), QStringLiteral("Usuario"), QStringLiteral("Precio"), QStringLiteral("Notas")});
    vsVenta_->setAlineacion(3, Qt::AlignRight | Qt::AlignVCenter);
    // addTab makes the tab widget the parent of the grid, while `vsCosto_` and `vsVenta_` still
    // point to the same objects.
    tabs->addTab(vsCosto_, QStringLiteral("Costo"));
    tabs->addTab(vsVenta_, QStringLiteral("Venta"));
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(lblArticulo);
    lay->addWidget(tabs, 1);
    resize(640, 420);
}

// Both grids are emptied before the reading, and each is filled on its own, so when one history
// fails the other still shows.
void frmCon_ArtCostoVenta::Cargar()
{
    vsCosto_->vaciar();
    vsVenta_->vaciar();
    const Historial h = CostoVenta(shell::Llamadas::Reales(), apertura_.idPresentacion);
    if (h.costo) llenar(vsCosto_, *h.costo);
    if (h.venta) llenar(vsVenta_, *h.venta);
}

void frmCon_ArtCostoVenta::keyPressEvent(QKeyEvent* evento)
{
    if (evento->key() == Qt::Key_Escape) {
        close();
        return;
    }
    ui::Ventana::keyPressEvent(evento);
}

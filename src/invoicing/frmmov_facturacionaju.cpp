/*
 * Shows one order line with the batches it could be delivered from instead, and sends the move of
 * a typed quantity to the chosen batch. Each activation runs the price check first, and only its
 * Listar answer fills the list and gives it the focus. From there Enter leads to the quantity box,
 * and Enter in that box calls Grabar, which closes the dialog only when the move succeeded. The
 * idTabla kept in apertura_ names the line in the price check, the listing and the move.
 */
#include "invoicing/frmmov_facturacionaju.h"

#include "base/texto.h"
#include "shell/llamadas.h"
#include "ui/columnas.h"
#include "ui/controles.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QFont>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

using namespace frmMov_FacturacionAjuLogica;

namespace {

// Each column captures its index by value and picks that entry from Textos, so Encabezados and
// Textos must keep the same length and order: index 3 is "Lote" in both. A cell's text comes from
// building the whole row's texts again.
QList<ui::ColumnaFila<Lote>> columnas()
{
    QList<ui::ColumnaFila<Lote>> c;
    const QStringList titulos = Encabezados();
    for (int i = 0; i < titulos.size(); ++i) c.append({titulos[i], [i](const Lote& l) { return Textos(l)[i]; }});
    return c;
}

}  // namespace

frmMov_FacturacionAju* frmMov_FacturacionAju::Abrir(QWidget* origen, const Apertura& apertura)
{
    auto* w = new frmMov_FacturacionAju(apertura);
    ui::abrirHija(origen, w);
    return w;
}

// The opening data is copied, so the caller's Apertura may go away. lvLotes_ gets its columns here
// because construir already needs its view.
frmMov_FacturacionAju::frmMov_FacturacionAju(const Apertura& apertura) : apertura_(apertura), lvLotes_(this, "lvLotes", columnas())
{
    setObjectName(QStringLiteral("frmMov_FacturacionAju"));
    setWindowTitle(kTitulo);
    // Qt deletes the dialog once it closes, so the pointer returned by Abrir must not be used
    // after that.
    setAttribute(Qt::WA_DeleteOnClose);
    construir();
}

void frmMov_FacturacionAju::construir()
{
    resize(760, 460);
    const Apertura& a = apertura_;
    auto valor = [&](const char* nombre, const QString& texto) {
        auto* l = ui::control<QLabel>(this, nombre, texto);
        l->setFrameShape(QFrame::StyledPanel);
        l->setMinimumWidth(90);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        return l;
    };
    auto* datos = new QGridLayout;
    datos->addWidget(new QLabel(QStringLiteral("CODIGO:"), this), 0, 0);
    datos->addWidget(valor("IdArticulo", a.idArticulo), 0, 1);
    datos->addWidget(new QLabel(QStringLiteral("DESCRIPCION:"), this), 0, 2);
    datos->addWidget(valor("Descripcion", a.descripcion), 0, 3, 1, 3);
    datos->addWidget(new QLabel(QStringLiteral("PRESENTACION:"), this), 1, 0);
    datos->addWidget(valor("Presentacion", a.presentacion), 1, 1);
    datos->addWidget(new QLabel(QStringLiteral("CANTIDAD:"), this), 1, 2);
    // This value label is kept as a member because Grabar reads its text back as the upper limit
    // for the new quantity.
    Cantidad_ = valor("Cantidad", a.cantidad);
    Cantidad_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    datos->addWidget(Cantidad_, 1, 3);
    datos->addWidget(new QLabel(QStringLiteral("LOTE:"), this), 2, 0);
    datos->addWidget(valor("Lote", a.lote), 2, 1);
    datos->addWidget(new QLabel(QStringLiteral("BODEGA:"), this), 2, 2);
    datos->addWidget(valor("BODEGA", a.bodega), 2, 3, 1, 3);
    datos->setColumnStretch(3, 1);

    auto* leyenda = ui::control<QLabel>(this, "lblExistencia", kLeyendaLotes);
    QFont fl = leyenda->font();
    fl.setBold(true);
    leyenda->setFont(fl);

    ui::VistaLista* lotes = lvLotes_.vista();
    lotes->setAlternatingRowColors(true);
    // Enter is handled in eventFilter, which sees the keys of the list and of NCantidad_ only
    // because the dialog is installed as filter on both.
    lotes->installEventFilter(this);
    // Esc in the list closes the dialog, as anywhere in it.
    connect(lotes, &ui::VistaLista::escape, this, &QWidget::close);

    NCantidad_ = ui::control<QLineEdit>(this, "NCantidad");
    NCantidad_->setMaximumWidth(140);
    NCantidad_->setAlignment(Qt::AlignRight);
    ui::FiltrarNumero(NCantidad_);
    ui::SeleccionarAlEntrar(NCantidad_);
    NCantidad_->installEventFilter(this);
    auto* fila = new QHBoxLayout;
    fila->addStretch();
    fila->addWidget(new QLabel(QStringLiteral("NUEVA CANTIDAD:"), this));
    fila->addWidget(NCantidad_);

    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(datos);
    raiz->addSpacing(6);
    raiz->addWidget(leyenda);
    raiz->addWidget(lvLotes_.vista(), 1);
    raiz->addLayout(fila);
}

// Every activation asks again whether the line's product stands at more than one price.
void frmMov_FacturacionAju::activar()
{
    // After Nada, a failed call, the dialog stays open with its list as it was.
    switch (RevisarPrecios(shell::Llamadas::Reales(), apertura_.idTabla)) {
    case Activacion::Nada: return;
    // The close waits for the next turn of the event loop, so the activation in progress returns
    // first. With this as context, the timer does nothing if the window is gone by then.
    case Activacion::Cerrar: QTimer::singleShot(0, this, &QWidget::close); return;
    case Activacion::Listar: break;
    }
    CargarLotes();
    lvLotes_.vista()->setFocus();
}

void frmMov_FacturacionAju::CargarLotes()
{
    // Emptied before the read, so that a failed one leaves no batches from an earlier activation
    // for Grabar to send.
    lvLotes_.mostrar({});
    std::optional<std::vector<Lote>> lotes = ListarLotes(shell::Llamadas::Reales(), apertura_.idTabla);
    if (!lotes) return;
    lvLotes_.mostrar(std::move(*lotes));
    Funciones::AjustarColumnas(lvLotes_.vista());
}

void frmMov_FacturacionAju::Grabar()
{
    // An empty list gives no batch to move to, and front() below needs at least one row.
    if (lvLotes_.vacia()) return;
    const Lote* l = lvLotes_.elegida();
    // With no row chosen, the first batch listed is the target.
    if (!l) l = &lvLotes_.filas().front();
    // Both quantities go as the texts on screen and are parsed by MoverLinea. When it answers
    // false the dialog stays open with the typed quantity still in place.
    if (MoverLinea(shell::Llamadas::Reales(), apertura_.idTabla, *l, NCantidad_->text(), Cantidad_->text())) close();
}

bool frmMov_FacturacionAju::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            // Returning true consumes the key, so neither the list nor the box handles Enter
            // itself. Main and keypad Enter count alike.
            if (objeto == lvLotes_.vista()) {
                NCantidad_->setFocus();
                return true;
            }
            if (objeto == NCantidad_) {
                Grabar();
                return true;
            }
        }
    }
    return ui::Ventana::eventFilter(objeto, evento);
}

void frmMov_FacturacionAju::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    ui::Ventana::keyPressEvent(event);
}

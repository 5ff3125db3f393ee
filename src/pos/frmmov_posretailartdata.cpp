/*
 * Lets the cashier choose a price list, a quantity and a price for one stock row and stores them
 * as a line of the counter's sale. The constructor builds the widgets and keeps the row's ids in
 * origen_; the first show and later activations run CargarPrecios, which fills candidatos_ and
 * lvPrecios_ in step. eventFilter leads Enter from list to quantity to price and Esc back again,
 * and Enter on the price calls GrabarLinea. That method checks the input, sends the statement and
 * closes the window once the line is stored. cerrando_ marks a window on its way out, so a late
 * activation does not read the prices again.
 */
#include "pos/frmmov_posretailartdata.h"

#include "base/globales.h"
#include "base/texto.h"
#include "pos/frmmov_posretail.h"
#include "print/format.h"
#include "shell/conexion.h"
#include "shell/sesion.h"
#include "ui/consulta.h"
#include "ui/controles.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace frmMov_POSRetailArtDataLogica;
using base::Decimal;

namespace {
const QString kFormato = QStringLiteral("##,##0.00");
}

// The counter arrives as a QObject pointer inside a QVariant. qobject_cast yields null when the
// value is missing or of another class, so CargarPrecios and GrabarLinea test mostrador_ before
// they use it.
frmMov_POSRetailArtData::frmMov_POSRetailArtData(const shell::ArgumentosVentana& a)
    : mostrador_(qobject_cast<frmMov_POSRetail*>(a.valores.value(QStringLiteral("Mostrador")).value<QObject*>()))
{
    setObjectName(QStringLiteral("frmMov_POSRetailArtData"));
    setWindowTitle(kTitulo);
    // Qt destroys the window through the event loop after close(), so GrabarLinea can still return
    // normally, but no pointer to the window may be kept beyond that.
    setAttribute(Qt::WA_DeleteOnClose);
    const auto v = [&a](const char* n) { return a.valores.value(QLatin1String(n)).toString(); };

    auto* grid = new QGridLayout;
    int fila = 0;
    // fila is captured by reference: each ++fila between the calls moves the next pair one row
    // down.
    auto par = [&](const QString& texto, const char* nombre, const QString& caption, const QString& tag, int col) {
        auto* l = new QLabel(texto, this);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* c = ui::control<QLabel>(this, nombre, caption);
        c->setFrameShape(QFrame::StyledPanel);
        c->setMinimumWidth(110);
        // Only a null string skips the tag; an id that is empty but not null is still set.
        if (!tag.isNull()) ui::setTag(c, tag);
        grid->addWidget(l, fila, col);
        grid->addWidget(c, fila, col + 1);
    };
    par(QStringLiteral("CODIGO:"), "IdArticulo", v("IdArticulo"), QString(), 0);
    par(QStringLiteral("ARTICULO:"), "Descripcion", v("Descripcion"), QString(), 2);
    ++fila;
    par(QStringLiteral("PRESENTACION:"), "Presentacion", v("Presentacion"), v("IdPresentacion"), 0);
    par(QStringLiteral("LOTE:"), "Lote", v("Lote"), v("IdLote"), 2);
    ++fila;
    par(QStringLiteral("DISPONIBLE:"), "Disponible", v("Disponible"), QString(), 0);
    par(QStringLiteral("BODEGA:"), "BODEGA", v("BODEGA"), v("IdBodega"), 2);
    grid->setColumnStretch(3, 1);

    // The save takes its ids from origen_, not from the tags of the labels, so a change to the
    // labels does not alter what is stored.
    origen_.idArticulo = v("IdArticulo");
    origen_.idPresentacion = v("IdPresentacion").toLongLong();
    origen_.idLote = v("IdLote").toLongLong();
    origen_.idBodega = v("IdBodega");

    lvPrecios_ = ui::nuevaLista(this, QStringLiteral("lvPrecios"));
    lvPrecios_->setColumnCount(8);
    lvPrecios_->setHeaderLabels({QStringLiteral("idListaPrecios"), QStringLiteral("Precio_S"), QStringLiteral("Moneda_P"),
                                 QStringLiteral("Tasa_T"), QStringLiteral("Tasa_G"), QStringLiteral("LISTADO DE PRECIOS"),
                                 QStringLiteral("PRECIO"), QStringLiteral("MINIMO")});
    // Columns 0 to 4 carry the list id, price, currency and rates out of sight. tomarPrecio reads
    // column 6, so the column order matters beyond the display.
    for (int c = 0; c < 5; ++c) lvPrecios_->setColumnHidden(c, true);
    lvPrecios_->header()->setStretchLastSection(false);
    lvPrecios_->header()->setSectionResizeMode(5, QHeaderView::Stretch);
    lvPrecios_->setColumnWidth(6, 110);
    lvPrecios_->setColumnWidth(7, 110);
    for (int c : {6, 7}) lvPrecios_->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    lvPrecios_->setMinimumHeight(110);

    auto* cajas = new QGridLayout;
    auto caja = [&](const QString& texto, const char* nombre, int r) {
        auto* l = new QLabel(texto, this);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* c = ui::control<QLineEdit>(this, nombre);
        c->setAlignment(Qt::AlignRight);
        c->setMaximumWidth(160);
        cajas->addWidget(l, r, 0);
        cajas->addWidget(c, r, 1);
        return c;
    };
    Cantidad_ = caja(QStringLiteral("CANTIDAD:"), "Cantidad", 0);
    Precio_ = caja(QStringLiteral("PRECIO:"), "Precio", 1);
    // The quantity is a whole number; the price takes one point.
    ui::FiltrarSoloDigitos(Cantidad_);
    ui::FiltrarNumero(Precio_);
    cajas->setColumnStretch(2, 1);
    // Key presses go to the widget with the focus, so all three need the filter for Enter and Esc
    // to work in each of them.
    for (QWidget* w : {static_cast<QWidget*>(lvPrecios_), static_cast<QWidget*>(Cantidad_), static_cast<QWidget*>(Precio_)})
        w->installEventFilter(this);

    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(grid);
    raiz->addWidget(lvPrecios_, 1);
    raiz->addLayout(cajas);
    resize(640, 380);
}

// A window can receive several show events; mostrada_ limits the load here to the first. It is set
// before the load, so a show event arriving meanwhile does not start a second one.
void frmMov_POSRetailArtData::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    if (mostrada_) return;
    mostrada_ = true;
    CargarPrecios();
}

void frmMov_POSRetailArtData::alReactivar()
{
    if (mostrada_ && !cerrando_) CargarPrecios();
}

// The flag is raised at once while the close waits for the event loop. With this as its context,
// the timer is dropped if the window is destroyed first.
void frmMov_POSRetailArtData::cerrarLuego()
{
    cerrando_ = true;
    // Closing at once would run inside the activation; the search is re-enabled by the close.
    QTimer::singleShot(0, this, &QWidget::close);
}

// The currency is read first because the candidate query needs it. If that read fails or has no
// row, moneda_ keeps its value from the previous load.
void frmMov_POSRetailArtData::CargarPrecios()
{
    db::RecordSet m;
    if (Funciones::Consultar(MonedaVenta(), m) && !m.eof()) moneda_ = m.text(QStringLiteral("MONEDA_VENTA"));
    // Both are emptied before the query, so a failed read or a missing counter ends in the branch
    // without prices instead of showing old ones.
    lvPrecios_->clear();
    candidatos_.clear();
    db::RecordSet rs;
    if (mostrador_ && Funciones::Consultar(Candidatos(moneda_, mostrador_->tipoPago(), origen_.idPresentacion, mostrador_->serie()), rs)) {
        // Each pass adds one candidate and one list item, which keeps list row n equal to
        // candidatos_[n]; elegido() relies on this.
        for (; !rs.eof(); rs.next()) {
            const Candidato c = LeerCandidato(rs);
            candidatos_ << c;
            auto* item = new QTreeWidgetItem(lvPrecios_, {QString::number(c.idListaPrecios), c.precio.texto(), c.monedaP, c.tasaT.texto(),
                                                          c.tasaG.texto(), c.listado, print::format(c.final_, kFormato),
                                                          print::format(c.finalm, kFormato)});
            for (int col : {6, 7}) item->setTextAlignment(col, Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    lvPrecios_->headerItem()->setText(6, QStringLiteral("PRECIO"));
    if (candidatos_.isEmpty()) {
        Funciones::Mensaje(kSinPrecios, kTituloError, ui::Icon::Information);
        cerrarLuego();
        return;
    }
    // Row 0 exists because the empty case has returned. A reload therefore goes back to the first
    // list, whichever one was chosen before.
    lvPrecios_->setCurrentItem(lvPrecios_->topLevelItem(0));
    // A reload leaves the cursor alone when the cashier is already in one of the boxes.
    if (!Cantidad_->hasFocus() && !Precio_->hasFocus()) lvPrecios_->setFocus();
}

// The pointer leads into candidatos_ and is valid only until the next CargarPrecios; null means
// that no row is current.
const Candidato* frmMov_POSRetailArtData::elegido() const
{
    const int f = lvPrecios_->currentItem() ? lvPrecios_->indexOfTopLevelItem(lvPrecios_->currentItem()) : -1;
    return f >= 0 && f < candidatos_.size() ? &candidatos_[f] : nullptr;
}

// Copies the formatted text, so the price offered has two decimals even where the candidate's
// final_ has more.
void frmMov_POSRetailArtData::tomarPrecio()
{
    if (QTreeWidgetItem* item = lvPrecios_->currentItem()) Precio_->setText(item->text(6));
}

bool frmMov_POSRetailArtData::GrabarLinea()
{
    const QString motivo = RevisarLinea(Cantidad_->text(), elegido(),
                                        Precio_->text(), Funciones::LeerParametro(QStringLiteral("DescuentoPOS")) == QLatin1String("S"));
    // Only the quantity check moves the cursor; the other refusals leave the focus where it was.
    if (motivo == kCantidadCero) {
        Funciones::Mensaje(motivo, QCoreApplication::applicationName(), ui::Icon::Information);
        Cantidad_->setFocus();
        return false;
    }
    if (!motivo.isEmpty()) {
        Funciones::Mensaje(motivo, kTituloError, ui::Icon::Information);
        return false;
    }
    if (!mostrador_) return false;
    db::RecordSet rs;
    // RevisarLinea has refused a null candidate, so *elegido() is valid here. The namespace must
    // be spelled out, as the plain name means this class's own method.
    if (!Funciones::Consultar(frmMov_POSRetailArtDataLogica::GrabarLinea(mostrador_->serie(), mostrador_->numero(), origen_, *elegido(),
                                                                        Cantidad_->text(), Precio_->text(), moneda_, Sesion::gIdUsuario,
                                                                        mostrador_->lockCode()),
                              rs)) {
        // A failure of the call itself has been shown; the line is not known to be stored.
        cerrando_ = true;
        close();
        return false;
    }
    // ERROR 0 is the refusal and any other value means stored: with 1 the window closes, with 0 it
    // stays open and shows ERRDESC. An answer without rows counts as a refusal too.
    if (rs.eof() || rs.field(QStringLiteral("ERROR")).toInt() == 0) {
        Funciones::Mensaje(rs.eof() ? QString() : rs.text(QStringLiteral("ERRDESC")), kTituloError, ui::Icon::Information);
        return false;
    }
    cerrando_ = true;
    close();
    return true;
}

// Enter and Esc handled here return true, so the widget itself does not see them. Focus events are
// only observed and still reach the base class.
bool frmMov_POSRetailArtData::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::FocusIn && (objeto == Cantidad_ || objeto == Precio_)) {
        // A price already typed survives: with 95.00 in the box, going to the quantity and back
        // does not replace it. Only a price that reads as zero is filled from the list.
        if (Funciones::ADecimal(Precio_->text()).esCero()) tomarPrecio();
        auto* caja = static_cast<QLineEdit*>(objeto);
        // Selecting waits for the event loop, because the rest of a mouse click would otherwise
        // clear the selection.
        QTimer::singleShot(0, caja, [caja] { caja->selectAll(); });
    }
    if (evento->type() == QEvent::FocusOut && (objeto == Cantidad_ || objeto == Precio_)) {
        auto* caja = static_cast<QLineEdit*>(objeto);
        // Runs when the box is left, so Enter on the price saves the text as typed, before this
        // formatting.
        caja->setText(print::format(Funciones::ADecimal(caja->text()), kFormato));
    }
    if (evento->type() != QEvent::KeyPress) return ui::Ventana::eventFilter(objeto, evento);
    const int k = static_cast<QKeyEvent*>(evento)->key();
    const bool enter = k == Qt::Key_Return || k == Qt::Key_Enter;
    const bool esc = k == Qt::Key_Escape;
    if (!enter && !esc) return ui::Ventana::eventFilter(objeto, evento);
    if (objeto == lvPrecios_) {
        // Unlike the focus step above, Enter on the list replaces a price typed earlier with the
        // one of the chosen row.
        if (enter) {
            tomarPrecio();
            Cantidad_->setFocus();
        } else {
            close();
        }
    } else if (objeto == Cantidad_) {
        (enter ? static_cast<QWidget*>(Precio_) : static_cast<QWidget*>(lvPrecios_))->setFocus();
    } else if (objeto == Precio_) {
        // The result can be ignored: GrabarLinea itself closes the window or leaves it open for a
        // correction.
        if (enter)
            GrabarLinea();
        else
            Cantidad_->setFocus();
    } else {
        return ui::Ventana::eventFilter(objeto, evento);
    }
    return true;
}

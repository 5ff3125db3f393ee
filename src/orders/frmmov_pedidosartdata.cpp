/*
 * Runs the dialog that captures one order line: it fills labels and ids from the caller's values,
 * lists the price candidates and walks the user from the list to quantity, discount and price.
 * Enter on a candidate copies its price, Enter in the discount lowers it, and Enter in the price
 * checks and stores the line. candidatos_ and the rows of lvPrecios_ are filled together and
 * matched by index, so neither may be sorted or trimmed alone. The order's data is read from the
 * order form again at each use. cerrando_ stops reloads once the dialog is on its way out.
 */
#include "orders/frmmov_pedidosartdata.h"

#include "base/globales.h"
#include "db/respuesta.h"
#include "orders/frmmov_pedidosdata.h"
#include "orders/frmmov_pedidosdata_logica.h"
#include "print/format.h"
#include "shell/conexion.h"
#include "shell/sesion.h"
#include "ui/consulta.h"
#include "ui/controles.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace frmMov_PedidosArtDataLogica;
using base::Decimal;
using frmMov_PedidosDataLogica::Numero;

frmMov_PedidosArtData::frmMov_PedidosArtData(const shell::ArgumentosVentana& a) : busqueda_(a.origen)
{
    setObjectName(QStringLiteral("frmMov_PedidosArtData"));
    setWindowTitle(kTitulo);
    setAttribute(Qt::WA_DeleteOnClose);
    // qobject_cast leaves null when the value is absent or is another kind of object; pedido()
    // then answers with a default Pedido.
    pedido_ = qobject_cast<frmMov_PedidosData*>(a.valores.value(QStringLiteral("Pedido")).value<QObject*>());
    const auto valor = [&a](const char* n) { return a.valores.value(QLatin1String(n)).toString(); };

    auto* grid = new QGridLayout;
    int fila = 0;
    // Puts a caption and its framed value side by side in the current grid row. fila is captured
    // by reference and advanced between calls, so a call with col 0 and one with col 2 can share a
    // row.
    auto par = [&](const QString& texto, const char* nombre, const QString& valorCaja, int col = 0) {
        auto* l = new QLabel(texto, this);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* v = ui::control<QLabel>(this, nombre, valorCaja);
        v->setFrameShape(QFrame::StyledPanel);
        v->setMinimumWidth(90);
        grid->addWidget(l, fila, col);
        grid->addWidget(v, fila, col + 1);
        return v;
    };
    par(QStringLiteral("CODIGO:"), "IdPresentacion", valor("IdPresentacion"));
    par(QStringLiteral("ARTICULO:"), "Descripcion", valor("Descripcion"), 2);
    ++fila;
    auto* idArticulo = ui::control<QLabel>(this, "IdArticulo", valor("IdArticulo"));
    idArticulo->hide();
    par(QStringLiteral("PRESENTACION:"), "Presentacion", valor("Presentacion"), 2);
    auto* idBodega = ui::control<QLabel>(this, "IdBodega", valor("IdBodega"));
    idBodega->hide();
    par(QStringLiteral("BODEGA:"), "BODEGA", valor("BODEGA"));
    ++fila;
    auto* idLote = ui::control<QLabel>(this, "IdLote", valor("IdLote"));
    idLote->hide();
    par(QStringLiteral("LOTE:"), "Lote", valor("Lote"));
    par(QStringLiteral("DISPONIBLE:"), "Disponible", valor("Disponible"), 2);
    ++fila;
    auto* param1 = ui::control<QLabel>(this, "Param1", valor("Param1"));
    param1->hide();
    auto* lblDua = ui::control<QLabel>(this, "lblDua", QStringLiteral("DUA:"));
    auto* lblDuaVal = ui::control<QLabel>(this, "lblDuaVal", valor("DuaVal"));
    grid->addWidget(lblDua, fila, 0);
    grid->addWidget(lblDuaVal, fila, 1);
    const bool aduana = Sesion::gFMode == QLatin1String("F");
    lblDua->setVisible(aduana);
    lblDuaVal->setVisible(aduana);
    ++fila;

    origen_.idPresentacion = valor("IdPresentacion").toLongLong();
    origen_.idArticulo = valor("IdArticulo");
    origen_.idBodega = valor("IdBodega");
    origen_.idLote = Numero(valor("IdLote")).entero();
    origen_.tipo = valor("Param1");
    // The customs pair below is filled in either mode, but the statements send it only when aduana
    // is set.
    origen_.aduana = aduana;
    origen_.idDua = Numero(valor("IdDua")).entero();
    origen_.lineaDua = Numero(valor("LineaDua")).entero();

    lvPrecios_ = ui::nuevaLista(this, QStringLiteral("lvPrecios"));
    lvPrecios_->setColumnCount(7);
    lvPrecios_->setHeaderLabels({QStringLiteral("idListaPrecios"), QStringLiteral("Precio_S"), QStringLiteral("Moneda_P"),
                                 QStringLiteral("Tasa_T"), QStringLiteral("Tasa_G"), QStringLiteral("LISTADO DE PRECIOS"),
                                 QStringLiteral("PRECIO")});
    // The first five columns carry the candidate's raw values out of sight; the user sees the list
    // name and the final price.
    for (int c = 0; c < 5; ++c) lvPrecios_->setColumnHidden(c, true);
    lvPrecios_->header()->setSectionResizeMode(5, QHeaderView::Stretch);
    lvPrecios_->headerItem()->setTextAlignment(6, Qt::AlignRight | Qt::AlignVCenter);
    lvPrecios_->setMinimumHeight(120);

    auto* cajas = new QGridLayout;
    auto caja = [&](const QString& texto, const char* nombre, int r) {
        auto* l = new QLabel(texto, this);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* c = ui::control<QLineEdit>(this, nombre);
        c->setAlignment(Qt::AlignRight);
        c->setMaximumWidth(160);
        ui::FiltrarNumero(c);
        ui::SeleccionarAlEntrar(c);
        c->installEventFilter(this);
        cajas->addWidget(l, r, 0);
        cajas->addWidget(c, r, 1);
        return std::pair{l, c};
    };
    Cantidad_ = caja(QStringLiteral("CANTIDAD:"), "Cantidad", 0).second;
    auto [ld, d] = caja(QStringLiteral("% DESCUENTO:"), "Descuento", 1);
    lblDescuento_ = ld;
    lblDescuento_->setObjectName(QStringLiteral("lblDescuento"));
    Descuento_ = d;
    Precio_ = caja(QStringLiteral("PRECIO:"), "Precio", 2).second;
    cajas->setColumnStretch(2, 1);
    lvPrecios_->installEventFilter(this);

    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(grid);
    raiz->addWidget(lvPrecios_, 1);
    raiz->addLayout(cajas);
    resize(620, 400);
}

// Takes a fresh copy of the order's fields from the order form, so a change made there between two
// calls is seen by the next price read or save.
Pedido frmMov_PedidosArtData::pedido() const
{
    Pedido p;
    if (!pedido_) return p;
    p.serie = pedido_->serie();
    p.numero = pedido_->numero();
    p.idCliente = pedido_->idCliente();
    p.moneda = pedido_->codigoMoneda();
    p.pago = pedido_->codigoPago();
    p.tipoPrecio = pedido_->letraTipoPrecio();
    p.impuesto = pedido_->impuesto().texto();
    return p;
}

void frmMov_PedidosArtData::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    if (mostrada_) return;
    mostrada_ = true;
    const bool conDescuento = Funciones::LeerParametro(QStringLiteral("MaxD")) == QLatin1String("S");
    lblDescuento_->setVisible(conDescuento);
    Descuento_->setVisible(conDescuento);
    // The series' own limit, when it has one, bounds the discount; the database checks it again.
    db::RecordSet rs;
    // maxD_ stays unset when the read fails, finds no row or MaxDEnabled is not S; RevisarLinea
    // then accepts up to 100.
    if (Funciones::Consultar(LimiteDescuento(pedido().serie), rs) && !rs.eof()
        && rs.text(QStringLiteral("MaxDEnabled")) == QLatin1String("S"))
        maxD_ = rs.field(QStringLiteral("MaxD")).toDecimal();
    CargarPrecios();
}

void frmMov_PedidosArtData::alReactivar()
{
    // An activation before the first show would load prices ahead of showEvent, and one during
    // closing would refill a dialog that is leaving.
    if (mostrada_ && !cerrando_) CargarPrecios();
}

void frmMov_PedidosArtData::CargarPrecios()
{
    // Both are emptied before the read, so a failed read ends like one without rows: the message
    // and the return to the search.
    lvPrecios_->clear();
    candidatos_.clear();
    const Pedido p = pedido();
    db::RecordSet rs;
    if (Funciones::Consultar(Candidatos(p, origen_), rs)) {
        for (; !rs.eof(); rs.next()) {
            Candidato c;
            c.idListaPrecios = rs.field(QStringLiteral("IDLISTAPRECIOS")).toInt();
            c.precio = rs.field(QStringLiteral("PRECIO")).toDecimal();
            c.monedaP = rs.text(QStringLiteral("MONEDA_P"));
            c.tasaT = rs.field(QStringLiteral("TASA_T")).toDecimal();
            c.tasaG = rs.field(QStringLiteral("TASA_G")).toDecimal();
            c.listado = rs.text(QStringLiteral("LISTADO"));
            c.final_ = rs.field(QStringLiteral("FINAL")).toDecimal();
            candidatos_ << c;
            auto* item = new QTreeWidgetItem(lvPrecios_, {QString::number(c.idListaPrecios), c.precio.texto(), c.monedaP,
                                                          c.tasaT.texto(), c.tasaG.texto(), c.listado,
                                                          print::format(c.final_, QStringLiteral("##,##0.0000"))});
            item->setTextAlignment(6, Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    lvPrecios_->headerItem()->setText(6, QStringLiteral("PRECIO ") + p.moneda);
    if (candidatos_.isEmpty()) {
        Funciones::Mensaje(kSinPrecios, kTituloError, ui::Icon::Information);
        volverABusqueda();
        return;
    }
    lvPrecios_->setCurrentItem(lvPrecios_->topLevelItem(0));
    // Prices also reload on reactivation; a user who was typing in one of the boxes keeps the
    // focus there.
    if (!Cantidad_->hasFocus() && !Precio_->hasFocus() && !Descuento_->hasFocus()) lvPrecios_->setFocus();
}

void frmMov_PedidosArtData::volverABusqueda()
{
    // Set before the close is queued, so that an activation in between does not load the prices
    // again.
    cerrando_ = true;
    // Closing at once would run inside the activation; the search is re-enabled by the close.
    QTimer::singleShot(0, this, &QWidget::close);
}

void frmMov_PedidosArtData::TomarCandidato()
{
    QTreeWidgetItem* item = ui::filaElegida(lvPrecios_);
    if (!item) return;
    Precio_->setText(item->text(6));
    // The listed price is kept apart in Tag as the base for the discount. Applying 10 % twice to
    // 100 gives 90 both times, not 81, because the calculation starts from Tag and not from the
    // text in Precio.
    Precio_->setProperty("Tag", Numero(item->text(6)).texto());
    Cantidad_->setFocus();
}

void frmMov_PedidosArtData::AplicarDescuento()
{
    const auto nuevo = PrecioConDescuento(Numero(Precio_->property("Tag").toString()), Numero(Descuento_->text()));
    if (nuevo) Precio_->setText(print::format(*nuevo, QStringLiteral("##,##0.00")));
    Descuento_->setText(print::format(Numero(Descuento_->text()), QStringLiteral("##,##0.00")));
    Precio_->setFocus();
}

bool frmMov_PedidosArtData::GrabarLinea()
{
    // The row's position picks the Candidato with the same index; without a current row elegido
    // stays null and RevisarLinea turns the line down.
    const int fila = lvPrecios_->currentItem() ? lvPrecios_->indexOfTopLevelItem(lvPrecios_->currentItem()) : -1;
    const Candidato* elegido = fila >= 0 && fila < candidatos_.size() ? &candidatos_[fila] : nullptr;
    // This check must come first: an empty reason guarantees that elegido is not null, which the
    // statement below relies on. A hidden discount box is passed as an empty text.
    const QString motivo = RevisarLinea(Cantidad_->text(), elegido, Precio_->text(),
                                        Descuento_->isVisible() ? Descuento_->text() : QString(), maxD_);
    if (!motivo.isEmpty()) {
        if (motivo == kPrecioMinimo)
            Funciones::MostrarError(motivo);
        else
            Funciones::Mensaje(motivo, kTituloError, ui::Icon::Information);
        return false;
    }
    db::RecordSet rs;
    if (!Funciones::Consultar(frmMov_PedidosArtDataLogica::GrabarLinea(pedido(), origen_, *elegido, Cantidad_->text(),
                                                                      Precio_->text(), Sesion::gIdUsuario),
                              rs))
        return false;
    // For this call a nonzero ERROR means stored. Zero, or a reply without rows, is a refusal, and
    // the dialog stays open with its values.
    if (rs.eof() || rs.field(QStringLiteral("ERROR")).toInt() == 0) {
        Funciones::Mensaje(rs.eof() ? QString() : rs.text(QStringLiteral("ERRDESC")), kTituloError, ui::Icon::Information);
        return false;
    }
    cerrando_ = true;
    // The pointer is copied before close() and tested after it: a QPointer turns null if the
    // search is destroyed meanwhile.
    QPointer<QWidget> busqueda = busqueda_;
    close();
    if (busqueda) busqueda->close();
    return true;
}

bool frmMov_PedidosArtData::eventFilter(QObject* objeto, QEvent* evento)
{
    // Leaving Cantidad rewrites it with two decimals, 1234.5 as 1,234.50, and leaving a filled
    // Precio rewrites it with five. The save later reads these texts. The event is not consumed
    // here and goes on to the base filter.
    if (evento->type() == QEvent::FocusOut) {
        if (objeto == Cantidad_) Cantidad_->setText(print::format(Numero(Cantidad_->text()), QStringLiteral("##,##0.00")));
        if (objeto == Precio_ && !Precio_->text().isEmpty())
            Precio_->setText(print::format(Numero(Precio_->text()), QStringLiteral("##,##0.00000")));
    }
    if (evento->type() != QEvent::KeyPress) return ui::Ventana::eventFilter(objeto, evento);
    const int k = static_cast<QKeyEvent*>(evento)->key();
    const bool enter = k == Qt::Key_Return || k == Qt::Key_Enter;
    const bool esc = k == Qt::Key_Escape;
    if (!enter && !esc) return ui::Ventana::eventFilter(objeto, evento);
    // Enter goes forward: list, quantity, discount if shown, price, save. Escape goes back by the
    // same steps and, from the list, returns to the search.
    QWidget* despuesDeCantidad = Descuento_->isVisible() ? Descuento_ : Precio_;
    if (objeto == lvPrecios_) {
        if (enter) TomarCandidato();
        else volverABusqueda();
    } else if (objeto == Cantidad_) {
        (enter ? despuesDeCantidad : static_cast<QWidget*>(lvPrecios_))->setFocus();
    } else if (objeto == Descuento_) {
        if (enter) AplicarDescuento();
        else Cantidad_->setFocus();
    } else if (objeto == Precio_) {
        if (enter) GrabarLinea();
        else (Descuento_->isVisible() ? Descuento_ : Cantidad_)->setFocus();
    } else {
        return ui::Ventana::eventFilter(objeto, evento);
    }
    // Consumed here, so the boxes and the list do not act on the key a second time.
    return true;
}

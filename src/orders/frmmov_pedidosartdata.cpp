#include "orders/frmmov_pedidosartdata.h"

#include "base/globales.h"
#include "orders/frmmov_pedidosdata_logica.h"
#include "print/format.h"
#include "shell/llamadas.h"
#include "shell/sesion.h"
#include "ui/controles.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

using namespace frmMov_PedidosArtDataLogica;
using base::Decimal;
using frmMov_PedidosDataLogica::Numero;

namespace {

// The candidates' list: only the list's name and its price in the order's currency show.
QList<ui::ColumnaFila<Candidato>> columnasPrecios(const QString& moneda)
{
    const auto decimal = [](const char* titulo, Decimal Candidato::*campo) {
        return ui::ColumnaFila<Candidato>{QLatin1String(titulo), [campo](const Candidato& c) { return (c.*campo).texto(); }};
    };
    return {{QStringLiteral("idListaPrecios"), [](const Candidato& c) { return QString::number(c.idListaPrecios); }},
            decimal("Precio_S", &Candidato::precio),
            {QStringLiteral("Moneda_P"), [](const Candidato& c) { return c.monedaP; }},
            decimal("Tasa_T", &Candidato::tasaT),
            decimal("Tasa_G", &Candidato::tasaG),
            {QStringLiteral("LISTADO DE PRECIOS"), [](const Candidato& c) { return c.listado; }},
            {.titulo = QStringLiteral("PRECIO ") + moneda,
             .texto = [](const Candidato& c) { return print::format(c.final_, QStringLiteral("##,##0.0000")); },
             .alineacion = Qt::AlignRight,
             .alineacionTitulo = Qt::AlignRight}};
}

}  // namespace

frmMov_PedidosArtData* frmMov_PedidosArtData::Abrir(QWidget* origen, const Apertura& apertura)
{
    auto* w = new frmMov_PedidosArtData(apertura);
    ui::abrirHija(origen, w);
    return w;
}

frmMov_PedidosArtData::frmMov_PedidosArtData(const Apertura& a)
    : pedido_(a.pedido), lvPrecios_(this, "lvPrecios", columnasPrecios(a.pedido.moneda))
{
    setObjectName(QStringLiteral("frmMov_PedidosArtData"));
    setWindowTitle(kTitulo);
    setAttribute(Qt::WA_DeleteOnClose);

    auto* grid = new QGridLayout;
    int fila = 0;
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
    par(QStringLiteral("CODIGO:"), "IdPresentacion", a.idPresentacion);
    par(QStringLiteral("ARTICULO:"), "Descripcion", a.descripcion, 2);
    ++fila;
    auto* idArticulo = ui::control<QLabel>(this, "IdArticulo", a.idArticulo);
    idArticulo->hide();
    par(QStringLiteral("PRESENTACION:"), "Presentacion", a.presentacion, 2);
    auto* idBodega = ui::control<QLabel>(this, "IdBodega", a.idBodega);
    idBodega->hide();
    par(QStringLiteral("BODEGA:"), "BODEGA", a.bodega);
    ++fila;
    auto* idLote = ui::control<QLabel>(this, "IdLote", a.idLote);
    idLote->hide();
    par(QStringLiteral("LOTE:"), "Lote", a.lote);
    par(QStringLiteral("DISPONIBLE:"), "Disponible", a.disponible, 2);
    ++fila;
    auto* param1 = ui::control<QLabel>(this, "Param1", a.tipo);
    param1->hide();
    auto* lblDua = ui::control<QLabel>(this, "lblDua", QStringLiteral("DUA:"));
    auto* lblDuaVal = ui::control<QLabel>(this, "lblDuaVal", a.duaVal);
    grid->addWidget(lblDua, fila, 0);
    grid->addWidget(lblDuaVal, fila, 1);
    const bool aduana = Sesion::gFMode == QLatin1String("F");
    lblDua->setVisible(aduana);
    lblDuaVal->setVisible(aduana);
    ++fila;

    origen_.idPresentacion = a.idPresentacion.toLongLong();
    origen_.idArticulo = a.idArticulo;
    origen_.idBodega = a.idBodega;
    origen_.idLote = Numero(a.idLote).entero();
    origen_.tipo = a.tipo;
    origen_.aduana = aduana;
    origen_.idDua = Numero(a.idDua).entero();
    origen_.lineaDua = Numero(a.lineaDua).entero();

    ui::VistaLista* precios = lvPrecios_.vista();
    for (int c = 0; c < 5; ++c) precios->setColumnHidden(c, true);
    precios->header()->setSectionResizeMode(5, QHeaderView::Stretch);
    precios->setMinimumHeight(120);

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
    // Enter takes the candidate and Esc goes back to the search; a double click does nothing.
    precios->installEventFilter(this);

    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(grid);
    raiz->addWidget(precios, 1);
    raiz->addLayout(cajas);
    resize(620, 400);
}

void frmMov_PedidosArtData::alAbrir()
{
    const bool conDescuento = Funciones::LeerParametro(QStringLiteral("MaxD")) == QLatin1String("S");
    lblDescuento_->setVisible(conDescuento);
    Descuento_->setVisible(conDescuento);
    // The series' own limit, when it has one, bounds the discount; the database checks it again.
    maxD_ = LeerLimiteDescuento(shell::Llamadas::Reales(), pedido_.serie);
    CargarPrecios();
}

void frmMov_PedidosArtData::alReactivar()
{
    if (!cerrando_) CargarPrecios();
}

void frmMov_PedidosArtData::CargarPrecios()
{
    lvPrecios_.mostrar({});
    std::vector<Candidato> candidatos = LeerCandidatos(shell::Llamadas::Reales(), pedido_, origen_);
    if (candidatos.empty()) {
        Funciones::Mensaje(kSinPrecios, kTituloError, ui::Icon::Information);
        volverABusqueda();
        return;
    }
    lvPrecios_.mostrar(std::move(candidatos));
    if (!Cantidad_->hasFocus() && !Precio_->hasFocus() && !Descuento_->hasFocus()) lvPrecios_.vista()->setFocus();
}

void frmMov_PedidosArtData::volverABusqueda()
{
    cerrando_ = true;
    // Closing at once would run inside the activation; the search is re-enabled by the close.
    QTimer::singleShot(0, this, &QWidget::close);
}

void frmMov_PedidosArtData::TomarCandidato()
{
    const Candidato* c = lvPrecios_.elegida();
    if (!c) return;
    const QString precio = print::format(c->final_, QStringLiteral("##,##0.0000"));
    Precio_->setText(precio);
    Precio_->setProperty("Tag", Numero(precio).texto());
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
    const Captura c{.cantidad = Cantidad_->text(),
                    .elegido = lvPrecios_.elegida(),
                    .precio = Precio_->text(),
                    .descuento = Descuento_->isVisible() ? Descuento_->text() : QString(),
                    .maxD = maxD_};
    if (!GuardarLinea(shell::Llamadas::Reales(), pedido_, origen_, c, Sesion::gIdUsuario)) return false;
    cerrando_ = true;
    close();
    emit grabado(QString::number(origen_.idPresentacion));
    return true;
}

bool frmMov_PedidosArtData::eventFilter(QObject* objeto, QEvent* evento)
{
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
    QWidget* despuesDeCantidad = Descuento_->isVisible() ? Descuento_ : Precio_;
    if (objeto == lvPrecios_.vista()) {
        if (enter) TomarCandidato();
        else volverABusqueda();
    } else if (objeto == Cantidad_) {
        (enter ? despuesDeCantidad : static_cast<QWidget*>(lvPrecios_.vista()))->setFocus();
    } else if (objeto == Descuento_) {
        if (enter) AplicarDescuento();
        else Cantidad_->setFocus();
    } else if (objeto == Precio_) {
        if (enter) GrabarLinea();
        else (Descuento_->isVisible() ? Descuento_ : Cantidad_)->setFocus();
    } else {
        return ui::Ventana::eventFilter(objeto, evento);
    }
    return true;
}

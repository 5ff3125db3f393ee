#include "orders/frmmov_pedidosartcon2.h"

#include "base/globales.h"
#include "orders/frmcon_reservas.h"
#include "print/format.h"
#include "shell/combosdb.h"
#include "shell/llamadas.h"
#include "shell/zusosarticulos.h"
#include "ui/consulta.h"
#include "ui/controles.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace frmMov_PedidosArtCon2Logica;

namespace {

const QColor kDescontinuado(255, 192, 192);

QString cantidad(const base::Decimal& d) { return print::format(d, QStringLiteral("#,###.##")); }

QList<ui::ColumnaFila<Articulo>> columnasArticulos()
{
    // A discontinued article shows pink across its data columns.
    const auto fondo = [](const Articulo& a) { return a.descontinuado ? QVariant(kDescontinuado) : QVariant(); };
    const auto col = [&](const char* titulo, QString Articulo::*campo) {
        return ui::ColumnaFila<Articulo>{.titulo = QLatin1String(titulo),
                                         .texto = [campo](const Articulo& a) { return a.*campo; },
                                         .fondo = fondo};
    };
    const auto vacia = [](const char* titulo) {
        return ui::ColumnaFila<Articulo>{QLatin1String(titulo), [](const Articulo&) { return QString(); }};
    };
    return {col("SKU", &Articulo::sku),
            col("Codigo", &Articulo::idArticulo),
            col("Articulo", &Articulo::descripcion),
            col("Presentacion", &Articulo::presentacion),
            col("Marca", &Articulo::marca),
            col("Proveedor", &Articulo::proveedor),
            col("Descripcion Proveedor", &Articulo::descripcionP),
            vacia("Codigo SAP"),
            vacia("Precio")};
}

QList<ui::ColumnaFila<Existencia>> columnasExistencias()
{
    const auto col = [](const char* titulo, QString Existencia::*campo) {
        return ui::ColumnaFila<Existencia>{QLatin1String(titulo), [campo](const Existencia& e) { return e.*campo; }};
    };
    const auto monto = [](const char* titulo, base::Decimal Existencia::*campo) {
        return ui::ColumnaFila<Existencia>{.titulo = QLatin1String(titulo),
                                           .texto = [campo](const Existencia& e) { return cantidad(e.*campo); },
                                           .alineacion = Qt::AlignRight};
    };
    return {col("IdBodega", &Existencia::idBodega),
            col("Bodega", &Existencia::bodega),
            col("IdLote", &Existencia::idLote),
            col("Lote", &Existencia::lote),
            col("F. Produccion", &Existencia::produccion),
            col("F. Vencimiento", &Existencia::vencimiento),
            monto("Reservado", &Existencia::reserva),
            monto("Disponible", &Existencia::disponible),
            col("Dua", &Existencia::dua),
            col("Fecha Emision", &Existencia::produccion),
            col("Fecha Vence", &Existencia::vencimiento),
            col("IdDua", &Existencia::idDua),
            col("LineaDua", &Existencia::lineaDua)};
}

// Back to no rows, no row chosen, as the search starts.
template <typename Fila>
void vaciar(ui::Lista<Fila, ui::VistaTabla>& lista)
{
    lista.modelo()->reemplazar({});
    lista.vista()->resizeColumnsToContents();
}

}  // namespace

frmMov_PedidosArtCon2* frmMov_PedidosArtCon2::Abrir(QWidget* origen, const Apertura& apertura)
{
    auto* w = new frmMov_PedidosArtCon2(apertura);
    ui::abrirHija(origen, w);
    return w;
}

frmMov_PedidosArtCon2::frmMov_PedidosArtCon2(const Apertura& a)
    : apertura_(a), vsArticulos_(this, "vsArticulos", columnasArticulos(), true), vsData_(this, "vsData", columnasExistencias(), true)
{
    apertura_.tipo = a.tipo.trimmed();
    setObjectName(QStringLiteral("frmMov_PedidosArtCon2"));
    setWindowTitle(kTitulo);
    setAttribute(Qt::WA_DeleteOnClose);

    auto* param1 = ui::control<QLabel>(this, "Param1", apertura_.tipo);
    param1->hide();
    auto* serie = ui::control<QLabel>(this, "Serie", apertura_.pedido.serie);
    serie->hide();
    auto* lblBuscar = ui::control<QLabel>(
        this, "lblBuscar", QStringLiteral(" Ingrese un criterio de Busqueda y presione Enter o F5 Para listar solo productos con existencia"));
    Consulta_ = ui::control<QLineEdit>(this, "Consulta");
    ui::SeleccionarAlEntrar(Consulta_);
    ui::teclasBusqueda(Consulta_, {.buscar = [this] { BuscarArticulos(QLatin1Char('N')); }, .lista = vsArticulos_.vista()});
    // F2 and F5 search in the other two modes.
    Consulta_->installEventFilter(this);

    ui::VistaTabla* articulos = vsArticulos_.vista();
    for (int c : {4, 6, 8}) articulos->setColumnHidden(c, true);
    articulos->installEventFilter(this);
    connect(articulos->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& actual) {
        if (!sinLote() && actual.isValid() && !vsArticulos_.vacia()) CargarExistencias();
    });
    connect(articulos, &ui::VistaTabla::elegida, this, [this] {
        if (sinLote())
            AbrirLineaSinLote();
        else if (!vsData_.vacia()) {
            vsData_.vista()->setFocus();
            vsData_.vista()->seleccionar(0);
        }
    });
    connect(articulos, &ui::VistaTabla::escape, this, [this] { Consulta_->setFocus(); });

    auto* legendas = new QHBoxLayout;
    legendas->addWidget(ui::control<QLabel>(this, "Label5", QStringLiteral("[F8] Usos de Artículo")));
    legendas->addStretch();
    legendas->addWidget(ui::control<QLabel>(this, "Label6", QStringLiteral("[F9] Registra Venta Perdida    [F10] Integración de Reservas")));

    Label1_ = ui::control<QLabel>(this, "Label1", QStringLiteral(" Detalle de Existencias"));
    Label1_->setStyleSheet(QStringLiteral("font-weight: bold"));
    ui::VistaTabla* existencias = vsData_.vista();
    for (int c = 8; c < 13; ++c) existencias->setColumnHidden(c, true);
    connect(existencias, &ui::VistaTabla::elegida, this, &frmMov_PedidosArtCon2::AbrirLinea);
    connect(existencias, &ui::VistaTabla::escape, this, [this] { vsArticulos_.vista()->setFocus(); });
    Label4_ = ui::control<QLabel>(this, "Label4", QStringLiteral("DISPONIBLE: "));
    lDisponible_ = ui::control<QLabel>(this, "lDisponible", QStringLiteral("0.00"));
    auto* disponible = new QHBoxLayout;
    disponible->addStretch();
    disponible->addWidget(Label4_);
    disponible->addWidget(lDisponible_);

    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(lblBuscar);
    raiz->addWidget(Consulta_);
    raiz->addWidget(articulos, 3);
    raiz->addLayout(legendas);
    raiz->addWidget(Label1_);
    raiz->addWidget(existencias, 2);
    raiz->addLayout(disponible);
    resize(900, 600);
}

void frmMov_PedidosArtCon2::alAbrir()
{
    vaciar(vsArticulos_);
    vaciar(vsData_);
    activar();
    Consulta_->setFocus();
}

void frmMov_PedidosArtCon2::alReactivar() { activar(); }

bool frmMov_PedidosArtCon2::sinLote() const { return !apertura_.tipo.isEmpty(); }

// A back order shows no stock: the article list takes the whole window.
void frmMov_PedidosArtCon2::activar()
{
    if (!sinLote()) return;
    for (QWidget* w : std::initializer_list<QWidget*>{Label1_, vsData_.vista(), Label4_, lDisponible_}) w->hide();
    resize(width(), ui::twips(this, 8025));
}

void frmMov_PedidosArtCon2::BuscarArticulos(QChar modo)
{
    vaciar(vsArticulos_);
    vaciar(vsData_);
    vsArticulos_.vista()->setColumnHidden(6, modo == QLatin1Char('N'));
    auto filas = frmMov_PedidosArtCon2Logica::BuscarArticulos(shell::Llamadas::Reales(), modo, Consulta_->text(), apertura_.pedido.serie);
    if (!filas) return;
    // No row is chosen: the stock is read when the user moves to one.
    vsArticulos_.modelo()->reemplazar(std::move(*filas));
    vsArticulos_.vista()->resizeColumnsToContents();
}

void frmMov_PedidosArtCon2::CargarExistencias()
{
    vsData_.modelo()->reemplazar({});
    const Articulo* a = vsArticulos_.elegida();
    auto filas = LeerExistencias(shell::Llamadas::Reales(), a ? a->idPresentacion() : 0, apertura_.pedido.serie);
    if (!filas) return;
    vsData_.modelo()->reemplazar(std::move(*filas));
    vsData_.vista()->resizeColumnsToContents();
}

void frmMov_PedidosArtCon2::abrirDialogo(frmMov_PedidosArtData::Apertura a)
{
    const Articulo* articulo = vsArticulos_.elegida();
    if (!articulo) return;
    a.pedido = apertura_.pedido;
    a.idPresentacion = articulo->sku;
    a.idArticulo = articulo->idArticulo;
    a.descripcion = articulo->descripcion;
    a.presentacion = articulo->presentacion;
    auto* d = frmMov_PedidosArtData::Abrir(this, a);
    connect(d, &frmMov_PedidosArtData::grabado, this, &QWidget::close);
}

void frmMov_PedidosArtCon2::AbrirLineaSinLote()
{
    if (!vsArticulos_.elegida()) return;
    abrirDialogo({.idBodega = QString(),
                  .bodega = QStringLiteral("N/A"),
                  .idLote = QStringLiteral("0"),
                  .lote = QStringLiteral("N/A"),
                  .disponible = QStringLiteral("N/A"),
                  .tipo = apertura_.tipo});
}

void frmMov_PedidosArtCon2::AbrirLinea()
{
    const Existencia* e = vsData_.elegida();
    const Articulo* a = vsArticulos_.elegida();
    if (!e || !a) return;
    const bool aduana = Sesion::gFMode == QLatin1String("F");
    if (!aduana && !Funciones::PresentacionConCosto(a->idPresentacion(), 0, 0)) return;
    frmMov_PedidosArtData::Apertura d{.idBodega = e->idBodega,
                                      .bodega = e->bodega,
                                      .idLote = e->idLote,
                                      .lote = e->lote,
                                      .disponible = cantidad(e->disponible)};
    if (aduana) {
        d.duaVal = e->dua;
        d.idDua = e->idDua;
        d.lineaDua = e->lineaDua;
    }
    abrirDialogo(d);
}

void frmMov_PedidosArtCon2::VerUsosArticulo()
{
    const Articulo* a = vsArticulos_.elegida();
    if (!a) return;
    zUsosArticulos::Mostrar(a->descripcion, a->presentacion, a->sku);
}

void frmMov_PedidosArtCon2::VerReservas()
{
    const Articulo* a = vsArticulos_.elegida();
    if (!a) return;
    frmCon_Reservas::Abrir(this, {.idPresentacion = a->sku,
                                  .producto = a->idArticulo + QStringLiteral(" - ") + a->descripcion + QLatin1Char(' ') + a->presentacion});
}

void frmMov_PedidosArtCon2::RegistrarVentaPerdida()
{
    const Articulo* a = vsArticulos_.elegida();
    if (!a) return;
    const qint64 idPresentacion = a->idPresentacion();
    const auto respuesta = Funciones::PedirTexto(QStringLiteral("Venta Perdida"), QStringLiteral("Ingrese cantidad"));
    frmMov_PedidosArtCon2Logica::RegistrarVentaPerdida(shell::Llamadas::Reales(), respuesta, apertura_.pedido.idCliente, idPresentacion,
                                                       apertura_.pedido.serie, Sesion::gIdUsuario);
}

bool frmMov_PedidosArtCon2::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() != QEvent::KeyPress) return ui::Ventana::eventFilter(objeto, evento);
    const int k = static_cast<QKeyEvent*>(evento)->key();
    if (objeto == Consulta_) {
        if (k == Qt::Key_F2) BuscarArticulos(QLatin1Char('P'));
        else if (k == Qt::Key_F5) BuscarArticulos(QLatin1Char('E'));
        else
            return false;
        return true;
    }
    if (objeto == vsArticulos_.vista() && !sinLote()) {
        if (k == Qt::Key_F8) VerUsosArticulo();
        else if (k == Qt::Key_F9) RegistrarVentaPerdida();
        else if (k == Qt::Key_F10) VerReservas();
        else
            return false;
        return true;
    }
    return ui::Ventana::eventFilter(objeto, evento);
}

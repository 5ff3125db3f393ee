#include "catalog/frmcon_articulospreciosexistencias.h"

#include "base/globales.h"
#include "catalog/frmcat_articulosfotos.h"
#include "catalog/frmcat_lotesdocumentos.h"
#include "catalog/frmcon_arttransito.h"
#include "shell/llamadas.h"
#include "shell/zusosarticulos.h"
#include "ui/ventanalista.h"
#include "ui/controles.h"
#include "ui/grilla.h"
#include "ui/teclas.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QVBoxLayout>

using namespace frmCon_ArticulosPreciosExistenciasLogica;

namespace {

void fondoFila(ui::Grilla* g, int fila, const QColor& color, int hasta)
{
    for (int c = 1; c <= hasta; ++c) {
        if (!g->item(fila - 1, c - 1)) g->setTexto(fila, c, QString());
        if (QTableWidgetItem* it = g->item(fila - 1, c - 1)) it->setBackground(color);
    }
}

}  // namespace

frmCon_ArticulosPreciosExistencias::frmCon_ArticulosPreciosExistencias(const shell::ArgumentosVentana&)
{
    setObjectName(QStringLiteral("frmCon_ArticulosPreciosExistencias"));
    setWindowTitle(QStringLiteral("Consulta de Precios y Existencias"));
    setAttribute(Qt::WA_DeleteOnClose);
    setMouseTracking(true);

    auto* lblBuscar = ui::control<QLabel>(
        this, "lblBuscar",
        QStringLiteral(" Ingrese un criterio de Busqueda y presione Enter - [F2] Buscar por Descripcion de Proveedor  [F5] Solo con Existencia"));
    ayuda_ = new AyudaArticulos(this);
    Consulta_ = ui::control<QLineEdit>(this, "Consulta");
    ui::SeleccionarAlEntrar(Consulta_);
    Consulta_->installEventFilter(this);

    vsArticulos_ = ui::control<ui::Grilla>(this, "vsArticulos");
    ui::teclasBusqueda(Consulta_, {.buscar = [this] { Buscar(Busqueda::Enter); }, .lista = vsArticulos_});
    vsArticulos_->setEncabezados({QStringLiteral("SKU"), QStringLiteral("Codigo"), QStringLiteral("Articulo"), QStringLiteral("Presentacion"),
                                  QStringLiteral("Marca"), QStringLiteral("Proveedor"), QStringLiteral("Descripcion Proveedor")});
    vsArticulos_->installEventFilter(this);
    connect(vsArticulos_, &QTableWidget::currentCellChanged, this, [this](int fila, int, int anterior, int) {
        if (fila >= 0 && fila != anterior) CargarDetalle();
    });
    connect(vsArticulos_, &QTableWidget::cellDoubleClicked, this, [this] { VerDocumentosArticulo(); });

    vsPrecios_ = ui::control<ui::Grilla>(this, "vsPrecios");
    vsPrecios_->setEncabezados({QStringLiteral("Region"), QStringLiteral("Precio US. $."), QStringLiteral("Precio Local"), QStringLiteral("Detalle")});
    vsPrecios_->setAlineacion(2, Qt::AlignRight | Qt::AlignVCenter);
    vsPrecios_->setAlineacion(3, Qt::AlignRight | Qt::AlignVCenter);

    vsData_ = GrillaExistencias(this);
    connect(vsData_, &QTableWidget::cellDoubleClicked, this, [this](int r) { VerDocumentosLote(r + 1); });

    const RotulosExistencias rotulos = CrearRotulosExistencias(this);
    QLabel* existencia = rotulos.existencia;
    QLabel* transito = rotulos.transito;
    lTransito_ = rotulos.monto;
    lTransito_->setMinimumWidth(90);
    lTransito_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lTransito_->installEventFilter(this);
    auto* aviso = ui::control<QLabel>(
        this, "Label3",
        QStringLiteral("El precio aca indicado es precio de CONTADO EFECTIVO si la forma de pago cambia, no de el precio dé aca, si no "
                       "levante un pedido para verificarlo."));
    aviso->setWordWrap(true);
    aviso->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold"));

    auto* arriba = new QHBoxLayout;
    arriba->addWidget(lblBuscar, 1);
    arriba->addWidget(ayuda_->enlace());
    auto* medio = new QHBoxLayout;
    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(vsPrecios_, 1);
    izquierda->addWidget(aviso);
    auto* pieTransito = new QHBoxLayout;
    pieTransito->addWidget(existencia);
    pieTransito->addStretch();
    pieTransito->addWidget(transito);
    pieTransito->addWidget(lTransito_);
    auto* derecha = new QVBoxLayout;
    derecha->addLayout(pieTransito);
    derecha->addWidget(vsData_, 1);
    medio->addLayout(izquierda, 2);
    medio->addLayout(derecha, 5);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(arriba);
    raiz->addWidget(Consulta_);
    raiz->addWidget(vsArticulos_, 2);
    raiz->addLayout(medio, 3);
    resize(1280, 680);
}

void frmCon_ArticulosPreciosExistencias::alAbrir()
{
    Consulta_->setFocus();
}

const Presentacion* frmCon_ArticulosPreciosExistencias::actual() const
{
    const int f = vsArticulos_->filaActual();
    return f > 0 && f <= int(presentaciones_.size()) ? &presentaciones_[size_t(f - 1)] : nullptr;
}

void frmCon_ArticulosPreciosExistencias::Buscar(Busqueda tecla)
{
    vsArticulos_->blockSignals(true);
    vsArticulos_->vaciar();
    presentaciones_.clear();
    vsArticulos_->blockSignals(false);
    vsPrecios_->vaciar();
    vsData_->vaciar();
    existencias_.clear();
    lTransito_->setText(QStringLiteral("0.00"));
    vsArticulos_->setColumnaOculta(7, !MuestraDescripcionProveedor(tecla));
    auto filas = BuscarPresentaciones(shell::Llamadas::Reales(), tecla, Consulta_->text());
    if (!filas) return;
    presentaciones_ = std::move(*filas);
    QSignalBlocker bloqueo(vsArticulos_);
    for (const Presentacion& p : presentaciones_) {
        const int f = vsArticulos_->agregarFila({p.sku, p.idArticulo, p.articulo, p.presentacion, p.marca, p.proveedor, p.descripcionProveedor});
        if (p.descontinuado) fondoFila(vsArticulos_, f, kDescontinuado, 7);
    }
    vsArticulos_->setCurrentCell(-1, -1);
    vsArticulos_->ajustarColumnas();
}

void frmCon_ArticulosPreciosExistencias::CargarDetalle()
{
    const Presentacion* p = actual();
    if (!p) return;
    vsPrecios_->vaciar();
    const Detalle d = LeerDetalle(shell::Llamadas::Reales(), p->sku);
    if (!d.precios) return;
    for (const QStringList& f : *d.precios) vsPrecios_->agregarFila(f);
    vsPrecios_->ajustarColumnas();

    lTransito_->setText(QStringLiteral("0.00"));
    vsData_->vaciar();
    existencias_.clear();
    if (!d.existencias) return;
    existencias_ = *d.existencias;
    const bool aduana = Sesion::gFMode == QLatin1String("F");
    QFont negrita = vsData_->font();
    negrita.setBold(true);
    for (const FilaExistencia& f : existencias_) {
        const int r = vsData_->agregarFila(Textos(f, aduana));
        if (f.tipo == FilaExistencia::Tipo::Lote) continue;
        fondoFila(vsData_, r, f.tipo == FilaExistencia::Tipo::Total ? kTotal : kSubtotal, vsData_->columnas() - 1);
        for (int c = 1; c < vsData_->columnas(); ++c) vsData_->item(r - 1, c - 1)->setFont(negrita);
    }
    vsData_->ajustarColumnas();
    if (d.transito) lTransito_->setText(*d.transito);
}

void frmCon_ArticulosPreciosExistencias::VerReservas()
{
    const Presentacion* p = actual();
    if (!p) return;
    AbrirReservas(this, p->sku, p->idArticulo + QStringLiteral(" - ") + p->articulo + QLatin1Char(' ') + p->presentacion);
}

void frmCon_ArticulosPreciosExistencias::VerUsos()
{
    const Presentacion* p = actual();
    if (!p) return;
    zUsosArticulos::Mostrar(p->articulo, p->presentacion, p->sku);
}

void frmCon_ArticulosPreciosExistencias::VerFotos()
{
    const Presentacion* p = actual();
    if (!p) return;
    frmCat_ArticulosFotos::Abrir(
        this, {.idPresentacion = p->sku, .idArticulo = p->idArticulo, .articulo = p->articulo, .presentacion = p->presentacion});
}

void frmCon_ArticulosPreciosExistencias::VerDocumentosArticulo()
{
    const Presentacion* p = actual();
    if (!p) return;
    frmCat_LotesDocumentos::Abrir(this, {.propietario = LotesDocumentos::Propietario::Articulo,
                                         .clave = p->idArticulo,
                                         .titulo = QStringLiteral("Documentos del Articulo: ") + p->idArticulo + QStringLiteral(" - ") + p->articulo});
}

void frmCon_ArticulosPreciosExistencias::VerTransito()
{
    const Presentacion* p = actual();
    if (!p) return;
    frmCon_ArtTransito::Abrir(this, {.idPresentacion = p->sku,
                                     .titulo = QStringLiteral("Transitos de: ") + p->articulo + QLatin1Char(' ') + p->presentacion});
}

void frmCon_ArticulosPreciosExistencias::VerDocumentosLote(int fila)
{
    if (!actual() || fila < 1 || fila > int(existencias_.size())) return;
    const FilaExistencia& f = existencias_[size_t(fila - 1)];
    // Total rows have no batch.
    if (f.tipo != FilaExistencia::Tipo::Lote || f.idLote.isEmpty()) return;
    frmCat_LotesDocumentos::Abrir(this, {.propietario = LotesDocumentos::Propietario::Lote, .clave = f.idLote});
}

void frmCon_ArticulosPreciosExistencias::MostrarAyuda() { ayuda_->Mostrar(); }

void frmCon_ArticulosPreciosExistencias::OcultarAyuda() { ayuda_->Ocultar(); }

void frmCon_ArticulosPreciosExistencias::mouseMoveEvent(QMouseEvent* evento)
{
    OcultarAyuda();
    ui::Ventana::mouseMoveEvent(evento);
}

bool frmCon_ArticulosPreciosExistencias::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == lTransito_ && evento->type() == QEvent::MouseButtonDblClick) {
        VerTransito();
        return true;
    }
    if (evento->type() != QEvent::KeyPress) return ui::Ventana::eventFilter(objeto, evento);
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (objeto == Consulta_) {
        switch (tecla) {
        case Qt::Key_F2: Buscar(Busqueda::F2); return true;
        case Qt::Key_F5: Buscar(Busqueda::F5); return true;
        default: return false;
        }
    }
    if (objeto == vsArticulos_) {
        switch (tecla) {
        case Qt::Key_Escape: Consulta_->setFocus(); return true;
        case Qt::Key_F10: VerReservas(); return true;
        case Qt::Key_F8: VerUsos(); return true;
        case Qt::Key_F3: VerFotos(); return true;
        default: return false;
        }
    }
    return ui::Ventana::eventFilter(objeto, evento);
}

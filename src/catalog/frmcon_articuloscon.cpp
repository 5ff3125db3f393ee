#include "catalog/frmcon_articuloscon.h"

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

using namespace frmCon_ArticulosConLogica;

frmCon_ArticulosCon::frmCon_ArticulosCon(const shell::ArgumentosVentana&)
{
    setObjectName(QStringLiteral("frmCon_ArticulosCon"));
    setWindowTitle(QStringLiteral("Consulta de Productos (Precios y Existencias)"));
    setAttribute(Qt::WA_DeleteOnClose);
    setMouseTracking(true);

    auto* lblBuscar = ui::control<QLabel>(this, "lblBuscar", QStringLiteral("Ingrese un criterio de Busqueda y presione Enter"));
    ayuda_ = new AyudaArticulos(this);
    Consulta_ = ui::control<QLineEdit>(this, "Consulta");
    Consulta_->setMaxLength(kLargoConsulta);
    ui::SeleccionarAlEntrar(Consulta_);
    Consulta_->installEventFilter(this);

    vsArticulos_ = ui::control<ui::Grilla>(this, "vsArticulos");
    ui::teclasBusqueda(Consulta_, {.buscar = [this] { Buscar(); }, .lista = vsArticulos_, .abajo = ui::Abajo::SoloFoco});
    vsArticulos_->setEncabezados({QStringLiteral("IdPresentacion"), QStringLiteral("Codigo"), QStringLiteral("EAN"), QStringLiteral("Descripcion"),
                                  QStringLiteral("Marca"), QStringLiteral("Precio")});
    vsArticulos_->setAlineacion(6, Qt::AlignRight | Qt::AlignVCenter);
    vsArticulos_->installEventFilter(this);
    connect(vsArticulos_, &QTableWidget::currentCellChanged, this, [this](int fila, int, int anterior, int) {
        if (fila != anterior) CargarExistencias();
    });
    connect(vsArticulos_, &QTableWidget::cellDoubleClicked, this, [this] { VerDocumentosArticulo(); });

    vsData_ = GrillaExistencias(this);
    vsData_->installEventFilter(this);

    const RotulosExistencias rotulos = CrearRotulosExistencias(this);
    QLabel* existencia = rotulos.existencia;
    lblTransito_ = rotulos.transito;
    lblTransito_->installEventFilter(this);
    lTransito_ = rotulos.monto;
    lTransito_->installEventFilter(this);
    auto* disponible = ui::control<QLabel>(this, "Label3", QStringLiteral("DISPONIBLE: "));
    disponible->setStyleSheet(QStringLiteral("font-weight: bold"));
    auto* lDisponible = ui::control<QLabel>(this, "lDisponible", QStringLiteral("0.00"));

    auto* arriba = new QHBoxLayout;
    arriba->addWidget(lblBuscar, 1);
    arriba->addWidget(ayuda_->enlace());
    auto* pie = new QHBoxLayout;
    pie->addWidget(existencia);
    pie->addStretch();
    pie->addWidget(lblTransito_);
    pie->addWidget(lTransito_);
    pie->addSpacing(20);
    pie->addWidget(disponible);
    pie->addWidget(lDisponible);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(arriba);
    raiz->addWidget(Consulta_);
    raiz->addWidget(vsArticulos_, 3);
    raiz->addLayout(pie);
    raiz->addWidget(vsData_, 2);
    resize(1000, 600);
}

void frmCon_ArticulosCon::alAbrir()
{
    Consulta_->setFocus();
}

const Presentacion* frmCon_ArticulosCon::actual() const
{
    const int f = vsArticulos_->filaActual();
    return f > 0 && f <= int(presentaciones_.size()) ? &presentaciones_[size_t(f - 1)] : nullptr;
}

void frmCon_ArticulosCon::Buscar()
{
    {
        QSignalBlocker bloqueo(vsArticulos_);
        vsArticulos_->vaciar();
        presentaciones_.clear();
    }
    vsData_->vaciar();
    lTransito_->setText(QStringLiteral("0.00"));
    auto filas = BuscarPresentaciones(shell::Llamadas::Reales(), Consulta_->text());
    if (!filas) return;
    presentaciones_ = std::move(*filas);
    QSignalBlocker bloqueo(vsArticulos_);
    for (const Presentacion& p : presentaciones_) vsArticulos_->agregarFila({p.idPresentacion, p.idArticulo, p.ean, p.descripcion, p.marca, p.precio});
    vsArticulos_->setCurrentCell(-1, -1);
    vsArticulos_->ajustarColumnas();
    vsArticulos_->resizeRowsToContents();
}

void frmCon_ArticulosCon::CargarExistencias()
{
    lTransito_->setText(QStringLiteral("0.00"));
    vsData_->vaciar();
    const Presentacion* p = actual();
    if (!p) return;
    const auto filas = LeerExistencias(shell::Llamadas::Reales(), p->idPresentacion, Sesion::gIdUsuario);
    if (!filas) return;
    for (const Existencia& e : *filas) {
        const int f = vsData_->agregarFila({e.idBodega, e.bodega});
        vsData_->setTexto(f, 7, e.reservado);
        vsData_->setTexto(f, 8, e.disponible);
    }
    vsData_->ajustarColumnas();
}

void frmCon_ArticulosCon::VerReservas()
{
    const Presentacion* p = actual();
    if (!p) return;
    AbrirReservas(this, p->idPresentacion, p->descripcion);
}

void frmCon_ArticulosCon::VerCostoVenta()
{
    const Presentacion* p = actual();
    if (!p || !PuedeVerCostoVenta(shell::Llamadas::Reales())) return;
    frmCon_ArtCostoVenta::Abrir(this, {.idPresentacion = p->idPresentacion, .articulo = p->descripcion});
}

void frmCon_ArticulosCon::VerUsos()
{
    const Presentacion* p = actual();
    if (!p) return;
    zUsosArticulos::Mostrar(p->descripcion, QString(), p->idPresentacion);
}

void frmCon_ArticulosCon::VerFotos()
{
    const Presentacion* p = actual();
    if (!p) return;
    frmCat_ArticulosFotos::Abrir(this, {.idPresentacion = p->idPresentacion, .idArticulo = p->idArticulo, .articulo = p->descripcion});
}

void frmCon_ArticulosCon::VerDocumentosArticulo()
{
    const Presentacion* p = actual();
    if (!p) return;
    frmCat_LotesDocumentos::Abrir(this, {.propietario = LotesDocumentos::Propietario::Articulo,
                                         .clave = p->idArticulo,
                                         .titulo = QStringLiteral("Documentos del Articulo: ") + p->descripcion});
}

void frmCon_ArticulosCon::VerTransito()
{
    const Presentacion* p = actual();
    if (!p) return;
    frmCon_ArtTransito::Abrir(this, {.idPresentacion = p->idPresentacion, .titulo = QStringLiteral("Transitos de: ") + p->descripcion});
}

void frmCon_ArticulosCon::MostrarAyuda() { ayuda_->Mostrar(); }

void frmCon_ArticulosCon::OcultarAyuda() { ayuda_->Ocultar(); }

void frmCon_ArticulosCon::mouseMoveEvent(QMouseEvent* evento)
{
    OcultarAyuda();
    ui::Ventana::mouseMoveEvent(evento);
}

bool frmCon_ArticulosCon::eventFilter(QObject* objeto, QEvent* evento)
{
    if ((objeto == lTransito_ && evento->type() == QEvent::MouseButtonDblClick)
        || (objeto == lblTransito_ && evento->type() == QEvent::MouseButtonRelease)) {
        VerTransito();
        return true;
    }
    if (objeto == Consulta_ && evento->type() == QEvent::FocusIn) vsData_->vaciar();
    if (evento->type() != QEvent::KeyPress) return ui::Ventana::eventFilter(objeto, evento);
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (objeto == vsArticulos_) {
        switch (tecla) {
        case Qt::Key_Escape: Consulta_->setFocus(); return true;
        case Qt::Key_F10: VerReservas(); return true;
        case Qt::Key_F5: VerCostoVenta(); return true;
        case Qt::Key_F8: VerUsos(); return true;
        case Qt::Key_F3: VerFotos(); return true;
        default: return false;
        }
    }
    if (objeto == vsData_) {
        switch (tecla) {
        case Qt::Key_F10: VerReservas(); return true;
        case Qt::Key_Escape: vsArticulos_->setFocus(); return true;
        default: return false;
        }
    }
    return ui::Ventana::eventFilter(objeto, evento);
}

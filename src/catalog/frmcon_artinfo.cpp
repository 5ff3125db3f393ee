/*
 * Supplies the parts that article queries have in common: the help panel and the link that shows
 * it, the stock grid, its captions, and the opening of child windows by name. The query window
 * passes itself in as `vista` or `consulta` and becomes the parent of what is made. AyudaArticulos
 * watches its link for the pointer, creates the panel on first need and reuses it afterwards.
 */
#include "catalog/frmcon_artinfo.h"

#include "base/globales.h"
#include "catalog/frmcon_articulospreciosexistencias_logica.h"
#include "ui/controles.h"
#include "ui/grilla.h"
#include "ui/ventana.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

// The tool window flag makes the panel a window of its own even with a parent, so it is placed in
// screen coordinates.
frmCon_ArtInfo::frmCon_ArtInfo(int instalacion, QWidget* parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmCon_ArtInfo"));
    setWindowTitle(QStringLiteral("Opciones Disponibles"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(255, 255, 225));
    setPalette(p);
    auto* lay = new QVBoxLayout(this);
    int n = 0;
    for (const QString& linea : frmCon_ArticulosPreciosExistenciasLogica::LineasAyuda(instalacion)) {
        // `n` goes up before use, so the labels are named Label1, Label2 and so on in line order.
        auto* l = ui::control<QLabel>(this, QStringLiteral("Label%1").arg(++n).toLatin1().constData(), linea);
        lay->addWidget(l);
    }
    // Gives the panel its final width before it is first shown; Mostrar needs that width to line
    // it up.
    adjustSize();
}

ui::Grilla* GrillaExistencias(QWidget* vista)
{
    auto* g = ui::control<ui::Grilla>(vista, "vsData");
    // The headings stand in the same order as the texts that Textos returns, so a change in one
    // needs the same change in the other.
    g->setEncabezados({QStringLiteral("IdBodega"), QStringLiteral("Bodega"), QStringLiteral("IdLote"), QStringLiteral("Lote"),
                       QStringLiteral("F. Produccion"), QStringLiteral("F. Vencimiento"), QStringLiteral("Reservado"),
                       QStringLiteral("Disponible"), QStringLiteral("Dua"), QStringLiteral("Fecha Emision"), QStringLiteral("Fecha Vence")});
    // Columns count from 1, so 7 and 8 are "Reservado" and "Disponible".
    g->setAlineacion(7, Qt::AlignRight | Qt::AlignVCenter);
    g->setAlineacion(8, Qt::AlignRight | Qt::AlignVCenter);
    return g;
}

RotulosExistencias CrearRotulosExistencias(QWidget* vista)
{
    // The struct's pointers have no initial value, so each must be set before the return.
    RotulosExistencias r;
    r.existencia = ui::control<QLabel>(vista, "Label1", QStringLiteral("EXISTENCIA"));
    r.existencia->setStyleSheet(QStringLiteral("font-weight: bold"));
    r.transito = ui::control<QLabel>(vista, "Label2", QStringLiteral("TRANSITO:"));
    r.transito->setStyleSheet(QStringLiteral("font-weight: bold"));
    r.monto = ui::control<QLabel>(vista, "lTransito", QStringLiteral("0.00"));
    r.monto->setToolTip(QStringLiteral("Doble click para desplegar el transito"));
    return r;
}

void AbrirDesdeConsulta(QWidget* consulta, const QString& ventana, const shell::ArgumentosVentana& a, const QString& titulo,
                        bool deshabilitar)
{
    QWidget* w = shell::CrearVentana(ventana, a);
    // When no window could be made under that name, nothing opens and the query stays as it was.
    if (!w) return;
    // An empty title keeps the one the window gave itself.
    if (!titulo.isEmpty()) w->setWindowTitle(titulo);
    ui::abrirHija(consulta, w, deshabilitar);
}

AyudaArticulos::AyudaArticulos(QWidget* vista)
    : QObject(vista), vista_(vista), enlace_(ui::control<QLabel>(vista, "lblOpciones", QStringLiteral("Opciones Disponibles")))
{
    enlace_->setStyleSheet(QStringLiteral("color: #0000c0; text-decoration: underline"));
    enlace_->installEventFilter(this);
}

AyudaArticulos::~AyudaArticulos()
{
    // The QPointer turns null if the parent has already destroyed the panel, so this never deletes
    // it twice.
    delete panel_.data();
}

void AyudaArticulos::Mostrar()
{
    // The installation is read only when the panel is created; a later change does not alter the
    // lines of an existing panel.
    if (!panel_) panel_ = new frmCon_ArtInfo(Sesion::gIdInstalacion, vista_);
    // Lines up the right edges: with a link 120 wide and a panel 300 wide, the panel starts 180 to
    // the left of the link, just below it.
    panel_->move(enlace_->mapToGlobal(QPoint(enlace_->width() - panel_->width(), enlace_->height())));
    panel_->show();
}

void AyudaArticulos::Ocultar()
{
    // The check keeps a call without a visible panel from activating the query window for no
    // reason.
    if (panel_ && panel_->isVisible()) {
        panel_->hide();
        vista_->activateWindow();
    }
}

bool AyudaArticulos::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == enlace_ && evento->type() == QEvent::Enter) Mostrar();
    // The event is passed on, so the link still handles it as usual.
    return QObject::eventFilter(objeto, evento);
}

#include "catalog/frmcon_artinfo.h"

#include "base/sesion.h"
#include "catalog/frmcon_articulospreciosexistencias_logica.h"
#include "ui/controles.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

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
        auto* l = ui::control<QLabel>(this, QStringLiteral("Label%1").arg(++n).toLatin1().constData(), linea);
        lay->addWidget(l);
    }
    adjustSize();
}

AyudaArticulos::AyudaArticulos(QWidget* vista)
    : QObject(vista), vista_(vista), enlace_(ui::control<QLabel>(vista, "lblOpciones", QStringLiteral("Opciones Disponibles")))
{
    enlace_->setStyleSheet(QStringLiteral("color: #0000c0; text-decoration: underline"));
    enlace_->installEventFilter(this);
}

AyudaArticulos::~AyudaArticulos()
{
    delete panel_.data();
}

void AyudaArticulos::Mostrar()
{
    if (!panel_) panel_ = new frmCon_ArtInfo(Sesion::gIdInstalacion, vista_);
    panel_->move(enlace_->mapToGlobal(QPoint(enlace_->width() - panel_->width(), enlace_->height())));
    panel_->show();
}

void AyudaArticulos::Ocultar()
{
    if (panel_ && panel_->isVisible()) {
        panel_->hide();
        vista_->activateWindow();
    }
}

bool AyudaArticulos::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == enlace_ && evento->type() == QEvent::Enter) Mostrar();
    return QObject::eventFilter(objeto, evento);
}

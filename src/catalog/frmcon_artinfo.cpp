#include "catalog/frmcon_artinfo.h"

#include "catalog/frmcon_articulospreciosexistencias_logica.h"
#include "ui/controles.h"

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

#include "shell/zcommon.h"

#include "base/sesion.h"

#include <QFont>
#include <QPainter>
#include <QTimer>

namespace zCommon {

QMap<int, Icono>& ListaDeIconos()
{
    static QMap<int, Icono> list;
    return list;
}

QPixmap Logo()
{
    const auto& list = ListaDeIconos();
    auto it = list.find(Sesion::gLogoIndex);
    if (it != list.end() && !it->imagen.isNull()) return it->imagen;
    QPixmap p(240, 80);
    p.fill(Qt::white);
    QPainter painter(&p);
    painter.setPen(QColor(0x1f, 0x3a, 0x68));
    painter.drawRoundedRect(p.rect().adjusted(1, 1, -2, -2), 8, 8);
    QFont f(QStringLiteral("DejaVu Sans"), 14, QFont::Bold);
    painter.setFont(f);
    painter.drawText(p.rect().adjusted(8, 4, -8, -4), Qt::AlignCenter | Qt::TextWordWrap,
                     Sesion::gNomCorp.isEmpty() ? QStringLiteral("Moravel Ventas") : Sesion::gNomCorp);
    return p;
}

QTimer& timerVersion()
{
    static QTimer* timer = [] {
        auto* t = new QTimer;
        t->setSingleShot(false);
        return t;
    }();
    return *timer;
}

}  // namespace zCommon

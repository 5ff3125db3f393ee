/*
 * Provides the pictures and the version timer that the program shares, creating the list and the
 * timer at first use. The logo and the voided stamp both look in the shared list first and draw a
 * substitute when the entry is missing or its picture is null. The list is consulted at each call,
 * so a picture stored later is used from then on.
 */
#include "shell/zcommon.h"

#include "base/globales.h"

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
    const QRect caja = p.rect().adjusted(8, 4, -8, -4);
    const QString nombre = Sesion::gNomCorp.isEmpty() ? QStringLiteral("Moravel Ventas") : Sesion::gNomCorp;
    // A long company name takes a smaller letter rather than losing its first and last lines.
    QFont f(QStringLiteral("DejaVu Sans"), 14, QFont::Bold);
    // Tries 14 points down to 7 and stops at the first size that fits; if none does, the loop
    // leaves 6, which is used unmeasured.
    for (; f.pointSize() > 6; f.setPointSize(f.pointSize() - 1)) {
        painter.setFont(f);
        if (caja.contains(painter.boundingRect(caja, Qt::AlignCenter | Qt::TextWordWrap, nombre))) break;
    }
    painter.setFont(f);
    painter.drawText(caja, Qt::AlignCenter | Qt::TextWordWrap, nombre);
    return p;
}

QImage SelloAnulado()
{
    const auto& list = ListaDeIconos();
    auto it = list.find(20);
    if (it != list.end() && !it->imagen.isNull()) return it->imagen.toImage();
    // Letter-shaped, so laid over the whole page it is not stretched.
    QImage sello(850, 1100, QImage::Format_ARGB32);
    sello.fill(Qt::transparent);
    QPainter painter(&sello);
    painter.setRenderHint(QPainter::Antialiasing);
    // The origin moves to the page centre (425, 550) before turning, so the text box centred on
    // 0,0 rotates about the middle of the page.
    painter.translate(sello.width() / 2.0, sello.height() / 2.0);
    painter.rotate(-40);
    QFont f(QStringLiteral("DejaVu Sans"), 72, QFont::Black);
    painter.setFont(f);
    painter.setPen(QColor(200, 30, 30, 90));
    painter.drawText(QRectF(-600, -120, 1200, 240), Qt::AlignCenter, QStringLiteral("ANULADO"));
    return sello;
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

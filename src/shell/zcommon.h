#pragma once
#include <QImage>
#include <QMap>
#include <QPixmap>
#include <QString>

class QTimer;

// The shared hidden form of the original: the image list with the company logo.
namespace zCommon {

struct Icono {
    QString clave;
    QPixmap imagen;
};

// Index -> picture; the company logo taken from SYSDATA sits at 27 with the key "OX".
QMap<int, Icono>& ListaDeIconos();
// The logo at gLogoIndex; a plain drawn mark with the company name when the list has none there.
QPixmap Logo();

// The voided-document stamp (image 20 of the list), laid under every page of a cancelled document; a
// page-shaped drawn "ANULADO" when the list has none there.
QImage SelloAnulado();

// The version re-check timer: disabled until the first check at login, then re-armed by every check.
QTimer& timerVersion();

}  // namespace zCommon

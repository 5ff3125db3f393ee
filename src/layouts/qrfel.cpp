/*
 * Builds the QR text from the FelReporte parameter and the authorization, then its image; an empty
 * text gives a null image, so missing data needs no separate test.
 */
#include "layouts/qrfel.h"

#include "print/codes.h"
#include "shell/sesion.h"

namespace layouts {

QString TextoQRFel(const QString& cae)
{
    const QString direccion = Funciones::LeerParametro(QStringLiteral("FelReporte")).trimmed();
    if (direccion.isEmpty() || cae.trimmed().isEmpty()) return {};
    return direccion + cae.trimmed();
}

QImage ImagenQRFel(const QString& texto)
{
    if (texto.isEmpty()) return {};
    const QImage modulos = print::qrImage(texto, print::QrLevel::L, 3);
    if (modulos.isNull()) return {};
    // Enlarged without smoothing to keep module edges sharp: 21 modules plus 3 on each side make
    // 27, hence 135 pixels.
    return modulos.scaled(modulos.size() * 5, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

}  // namespace layouts

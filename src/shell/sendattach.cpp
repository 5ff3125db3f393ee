/*
 * Passes the trimmed subject, file path and text to platform::EntregarCorreo, then turns the two
 * codes it returns, one for the session and one for the send, into separate messages.
 */
#include "shell/sendattach.h"

#include "platform/correo.h"
#include "ui/messages.h"

namespace SendAttach {

namespace {

const QString kTitulo = QStringLiteral("Moravel Ventas");

}  // namespace

void EnviarCorreoAdjunto(const QString& destinatario, const QString& asunto, const QString& archivo, const QString& texto,
                         const QString& nombreAdjunto)
{
    Q_UNUSED(destinatario);
    Q_UNUSED(nombreAdjunto);
    const platform::ResultadoCorreo r = platform::EntregarCorreo(asunto.trimmed(), archivo.trimmed(), texto.trimmed());
    if (r.sesion != platform::kCorreoExito)
        Funciones::Mensaje(QStringLiteral("Error logging into messaging software. (%1)").arg(r.sesion), kTitulo,
                           ui::Icon::Information);
    // Cancelling is the user's own choice, so it passes in silence. This test does not depend on
    // the session one: a single call can show both messages.
    if (r.envio != platform::kCorreoExito && r.envio != platform::kCorreoCancelado)
        Funciones::Mensaje(QStringLiteral("Error sending message. (%1)").arg(r.envio), kTitulo, ui::Icon::Information);
}

}  // namespace SendAttach

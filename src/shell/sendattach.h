#pragma once
#include <QString>

namespace SendAttach {

// Hands a message with one attached file to the desktop's mail program, which opens its compose window
// so the user addresses, edits and sends it. Every text is trimmed first. The recipient is accepted but
// not handed over (the user addresses the message); the attachment keeps its file name. Failures are
// told to the user: "Error logging into messaging software. (<code>)" when no mail program can be
// reached (the hand-off is still tried) and "Error sending message. (<code>)" when it fails.
void EnviarCorreoAdjunto(const QString& destinatario, const QString& asunto, const QString& archivo, const QString& texto,
                         const QString& nombreAdjunto = QString());

}  // namespace SendAttach

#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// Hands a message with one attachment to the desktop's mail program (xdg-email), which opens its own
// compose window so the user addresses, edits and sends it there.
namespace platform {

// How the mail program is reached; tests put a stand-in here.
struct LanzadorCorreo {
    // Whether a mail hand-off program is installed.
    std::function<bool()> disponible;
    // Runs the program with its arguments (never through a shell); its exit code, -1 when it could not start.
    std::function<int(const QString& programa, const QStringList& argumentos)> ejecutar;
};

LanzadorCorreo& lanzadorCorreo();
// nullptr restores xdg-email.
void setLanzadorCorreo(const LanzadorCorreo* lanzador);

// Codes reported in the messages, as the users and the help desk know them.
inline constexpr int kCorreoExito = 0;
inline constexpr int kCorreoCancelado = 1;
inline constexpr int kCorreoFalla = 2;
inline constexpr int kCorreoSinPrograma = 3;
inline constexpr int kCorreoAdjuntoNoEncontrado = 11;
inline constexpr int kCorreoAdjuntoIlegible = 12;

struct ResultadoCorreo {
    int sesion = kCorreoExito;   // finding the mail program
    int envio = kCorreoExito;    // handing the message over
};

// The message text as it is handed over: the text, a blank, two line breaks and eight blanks.
QString CuerpoCorreo(const QString& texto);
// The arguments given to xdg-email.
QStringList ArgumentosCorreo(const QString& asunto, const QString& ruta, const QString& texto);
// Hands the message over and answers the two codes; shows nothing.
ResultadoCorreo EntregarCorreo(const QString& asunto, const QString& ruta, const QString& texto);

}  // namespace platform

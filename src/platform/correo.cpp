/*
 * Hands a message with one attachment to the user's mail program through xdg-email. EntregarCorreo
 * asks the current launcher whether the program is there, runs it with the arguments from
 * ArgumentosCorreo and translates the exit code. The launcher is a pair of functions in one
 * static, which setLanzadorCorreo can replace.
 */
#include "platform/correo.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

namespace platform {

namespace {

const QString kPrograma = QStringLiteral("xdg-email");

int ejecutarProceso(const QString& programa, const QStringList& argumentos)
{
    // The application owns the process because it may still be running when this function returns.
    auto* proceso = new QProcess(QCoreApplication::instance());
    proceso->start(programa, argumentos);
    if (!proceso->waitForStarted()) {
        delete proceso;
        return -1;
    }
    // xdg-email usually returns at once; some mail programs keep it until their window closes, and
    // that counts as handed over.
    if (!proceso->waitForFinished(10000)) {
        // Deleting a QProcess kills its program, so one still running is left to delete itself
        // when it finishes.
        QObject::connect(proceso, &QProcess::finished, proceso, &QObject::deleteLater);
        return 0;
    }
    // After a crash the exit code means nothing; -1 stands in and codigoEnvio turns it into
    // kCorreoFalla.
    const int codigo = proceso->exitStatus() == QProcess::NormalExit ? proceso->exitCode() : -1;
    delete proceso;
    return codigo;
}

LanzadorCorreo porDefecto()
{
    return LanzadorCorreo{[] { return !QStandardPaths::findExecutable(kPrograma).isEmpty(); }, ejecutarProceso};
}

LanzadorCorreo& actual()
{
    static LanzadorCorreo l = porDefecto();
    return l;
}

// xdg-email's exit codes to the codes the users know.
int codigoEnvio(int salida)
{
    switch (salida) {
    case 0: return kCorreoExito;
    case 2: return kCorreoAdjuntoNoEncontrado;
    case 5: return kCorreoAdjuntoIlegible;
    default: return kCorreoFalla;
    }
}

}  // namespace

LanzadorCorreo& lanzadorCorreo()
{
    return actual();
}

void setLanzadorCorreo(const LanzadorCorreo* lanzador)
{
    // The launcher is copied, so the caller's object may go away afterwards; null restores the
    // default.
    actual() = lanzador ? *lanzador : porDefecto();
}

QString CuerpoCorreo(const QString& texto)
{
    return texto + QStringLiteral(" \r\n\r\n") + QString(8, QLatin1Char(' '));
}

QStringList ArgumentosCorreo(const QString& asunto, const QString& ruta, const QString& texto)
{
    return {QStringLiteral("--utf8"), QStringLiteral("--subject"), asunto, QStringLiteral("--body"), CuerpoCorreo(texto),
            QStringLiteral("--attach"), ruta};
}

ResultadoCorreo EntregarCorreo(const QString& asunto, const QString& ruta, const QString& texto)
{
    ResultadoCorreo r;
    const LanzadorCorreo& l = actual();
    // A missing program is noted in sesion and the launch is still tried, so sesion and envio are
    // filled independently.
    if (!l.disponible || !l.disponible())
        r.sesion = kCorreoSinPrograma;
    const int salida = l.ejecutar ? l.ejecutar(kPrograma, ArgumentosCorreo(asunto, ruta, texto)) : -1;
    r.envio = codigoEnvio(salida);
    return r;
}

}  // namespace platform

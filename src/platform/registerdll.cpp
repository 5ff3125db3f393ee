/*
 * Checks that the library and the helper exist, runs the helper with the library's path and the
 * entry's name, and turns its exit into true or false. The call blocks until the helper ends or is
 * killed.
 */
#include "platform/registerdll.h"

#include "base/rutas.h"

#include <QFileInfo>
#include <QProcess>

namespace RegisterDLL {

bool RegistrarDLL(const QString& archivo, bool desregistrar, int limiteMs)
{
    const QString entrada = desregistrar ? QStringLiteral("DllUnregisterServer") : QStringLiteral("DllRegisterServer");
    const QFileInfo fi(archivo);
    if (!fi.isFile()) return false;

    const QString helper = Funciones::CarpetaPrograma() + QLatin1Char('/') + QLatin1String(kRegistrador);
    if (!QFileInfo(helper).isExecutable()) return false;

    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The helper's output is dropped, while its errors go to our own error stream.
    p.setStandardOutputFile(QProcess::nullDevice());
    p.start(helper, {fi.absoluteFilePath(), entrada});
    if (!p.waitForStarted(limiteMs)) return false;
    if (!p.waitForFinished(limiteMs)) {
        p.kill();
        // Gives the killed process up to two seconds to disappear.
        p.waitForFinished(2000);
        return false;
    }
    // A crash is not a NormalExit, so its exit code is not taken for success.
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool RegistrarLibreria()
{
    return RegistrarDLL(Funciones::CarpetaPrograma() + QStringLiteral("/librerias/") + QLatin1String(kLibreriaComponentes), false);
}

}  // namespace RegisterDLL

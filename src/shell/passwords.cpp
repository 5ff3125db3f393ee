/*
 * Finds the database password, from the environment first and then from a settings file, and
 * stores it for the session and the connection pool.
 */
#include "shell/passwords.h"

#include "base/ini.h"
#include "base/rutas.h"
#include "base/globales.h"
#include "db/connectioninfo.h"

#include <QFile>
#include <QFileInfo>

namespace Passwords {

QString CargarClaveBD()
{
    QString password = qEnvironmentVariable("MV_DB_PASSWORD");
    QString problem;
    // Being set is what counts: a variable set to empty text is used as it is and db.conf is not
    // read.
    if (!qEnvironmentVariableIsSet("MV_DB_PASSWORD")) {
        const QString path = Funciones::CarpetaConfiguracion() + QStringLiteral("/db.conf");
        const QFileInfo fi(path);
        if (fi.exists()) {
            const auto open = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
            if (fi.permissions() & open)
                problem = QStringLiteral("El archivo %1 debe ser legible solo por su dueño (chmod 600)").arg(path);
            else
                password = Funciones::LeerIni(path, QStringLiteral("database"), QStringLiteral("password"), QString());
        }
    }
    // Runs after a problem too, then with an empty password.
    Sesion::gClaveBD = password;
    db::setPassword(password);
    return problem;
}

}  // namespace Passwords

/*
 * Finds the program folder and the configuration folder; CarpetaPrograma relies on Qt's
 * application path, so a QCoreApplication must exist before it is called.
 */
#include "base/rutas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace Funciones {

QString CarpetaPrograma()
{
    return QCoreApplication::applicationDirPath();
}

QString CarpetaConfiguracion()
{
    QString dir = qEnvironmentVariable("MV_CONFIG_DIR");
    if (dir.isEmpty()) {
        const QFileInfo program(CarpetaPrograma());
        if (program.isDir() && program.isWritable())
            dir = program.absoluteFilePath();
        else
            dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/moravel-ventas");
    }
    // The chosen folder may not exist yet; one that does is left as it is.
    QDir().mkpath(dir);
    return QDir(dir).absolutePath();
}

}  // namespace Funciones

/*
 * Writes a text to disk as UTF-8 and reports the outcome as a string, empty for success. The text
 * is converted first and then passes through base::EscrituraSegura in three steps, open, write and
 * confirm, where the first to fail skips the rest and supplies the error. An empty text takes
 * another path and deletes the file.
 */
#include "platform/archivos.h"

#include "base/escriturasegura.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace FileFolder {

namespace {

QString errorTexto(int numero, const QString& descripcion)
{
    return QStringLiteral("WriteUTF8FileEx %1: %2").arg(numero).arg(descripcion);
}

}  // namespace

QString WriteUTF8FileEx(const QString& ruta, const QString& texto)
{
    if (texto.isEmpty()) {
        // With no such file there is nothing to remove, and the answer is still success.
        if (Crypt::ExisteArchivo(ruta)) {
            if (::unlink(QFile::encodeName(ruta).constData()) != 0) {
                // errno is copied at once because later calls may overwrite it.
                const int e = errno;
                return errorTexto(e, QString::fromLocal8Bit(std::strerror(e)));
            }
        }
        return QString();
    }
    const QByteArray bytes = ConvertToUTF8(texto);
    if (!ArrayHasData(bytes))
        return QStringLiteral("WriteUTF8FileEx: ConvertToUTF8 -> Returned empty byte array (DataLen=%1)").arg(texto.size());
    base::EscrituraSegura archivo(ruta);
    if (!archivo.abrir() || !archivo.escribir(bytes) || !archivo.confirmar())
        return errorTexto(archivo.error(), archivo.descripcion());
    return QString();
}

QByteArray ConvertToUTF8(const QString& texto)
{
    return texto.toUtf8();
}

bool ArrayHasData(const QByteArray& bytes)
{
    return !bytes.isEmpty();
}

}  // namespace FileFolder

namespace Crypt {

bool ExisteArchivo(const QString& ruta)
{
    if (ruta.isEmpty())
        return false;
    const QFileInfo info(ruta);
    return info.exists() && info.isFile();
}

}  // namespace Crypt

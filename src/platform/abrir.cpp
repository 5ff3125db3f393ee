/*
 * Hands files and web addresses to the desktop, or to a replacement function held in one static
 * that both calls consult first.
 */
#include "platform/abrir.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform {

namespace {

std::function<bool(const QString&)>& abridor()
{
    static std::function<bool(const QString&)> f;
    return f;
}

}  // namespace

bool AbrirArchivo(const QString& path)
{
    if (abridor()) return abridor()(path);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool AbrirDireccion(const QUrl& url)
{
    const QString esquema = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (esquema != QLatin1String("http") && esquema != QLatin1String("https"))) return false;
    if (abridor()) return abridor()(url.toString(QUrl::FullyEncoded));
    return QDesktopServices::openUrl(url);
}

void FijarAbridor(std::function<bool(const QString&)> f)
{
    abridor() = std::move(f);
}

}  // namespace platform

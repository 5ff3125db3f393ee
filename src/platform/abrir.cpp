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

void FijarAbridor(std::function<bool(const QString&)> f)
{
    abridor() = std::move(f);
}

}  // namespace platform

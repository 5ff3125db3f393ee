/*
 * Replaces a file in one step: abrir creates a temporary file in the destination's folder,
 * escribir appends to it, and confirmar syncs, closes and renames it over the destination. An open
 * fd_ means a write is in progress; a non-empty temporal_ means a file still to unlink. A failed
 * step goes through fallar, which keeps the error number and discards the temporary, so later
 * writes answer false until abrir starts again.
 */
#include "base/escriturasegura.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace base {

EscrituraSegura::EscrituraSegura(const QString& ruta) : ruta_(ruta) {}

EscrituraSegura::~EscrituraSegura()
{
    descartar();
}

bool EscrituraSegura::fallar(int numero)
{
    error_ = numero ? numero : EIO;
    descartar();
    return false;
}

bool EscrituraSegura::abrir()
{
    descartar();
    error_ = 0;
    destino_ = ruta_;
    // A link keeps pointing where it did: the file it names is the one replaced.
    for (int saltos = 0; saltos < 8 && QFileInfo(destino_).isSymLink(); ++saltos)
        destino_ = QFileInfo(destino_).symLinkTarget();
    const QFileInfo info(destino_);
    if (destino_.isEmpty() || info.fileName().isEmpty())
        return fallar(ENOENT);
    if (info.isDir())
        return fallar(EISDIR);
    // The same folder keeps both names on one file system, which rename needs; mkstemp overwrites
    // the X's in place, so temporal_ then holds the real name.
    temporal_ = QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
    fd_ = ::mkstemp(temporal_.data());
    if (fd_ < 0) {
        const int e = errno;
        temporal_.clear();
        return fallar(e);
    }
    // The new file takes the old one's permissions, or the usual ones for a new file.
    struct stat viejo {};
    mode_t modo;
    if (::stat(QFile::encodeName(destino_).constData(), &viejo) == 0) {
        modo = viejo.st_mode & 07777;
    } else {
        // The mask can only be read by setting it, so it is put back at once; a mask of 022 gives
        // a new file 0644.
        const mode_t mascara = ::umask(0);
        ::umask(mascara);
        modo = 0666 & ~mascara;
    }
    ::fchmod(fd_, modo);
    return true;
}

bool EscrituraSegura::escribir(const char* datos, qint64 largo)
{
    if (fd_ < 0)
        return error_ ? false : fallar(EBADF);
    while (largo > 0) {
        const ssize_t n = ::write(fd_, datos, size_t(largo));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fallar(errno);
        }
        if (n == 0)
            return fallar(EIO);
        datos += n;
        largo -= n;
    }
    return true;
}

bool EscrituraSegura::confirmar()
{
    if (fd_ < 0)
        return error_ ? false : fallar(EBADF);
    // The data must reach the disk before the rename, or a crash could leave the new name on an
    // incomplete file.
    if (::fsync(fd_) != 0)
        return fallar(errno);
    // Cleared first so that a failed close does not make descartar close the same number again.
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0)
        return fallar(errno);
    if (::rename(temporal_.constData(), QFile::encodeName(destino_).constData()) != 0)
        return fallar(errno);
    temporal_.clear();
    return true;
}

void EscrituraSegura::descartar()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temporal_.isEmpty()) {
        ::unlink(temporal_.constData());
        temporal_.clear();
    }
}

QString EscrituraSegura::descripcion() const
{
    return QString::fromLocal8Bit(std::strerror(error_));
}

}  // namespace base

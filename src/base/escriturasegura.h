#pragma once
#include <QByteArray>
#include <QString>

namespace base {

// Writes a file under a temporary name beside it and renames it into place only when every byte
// reached the disk, so a failed write (full disk, size limit, no permission) keeps the old file whole.
// Plain POSIX calls: every short write and close is checked. A path that is a link writes the file
// it links to, and the link stays.
class EscrituraSegura {
public:
    explicit EscrituraSegura(const QString& ruta);
    ~EscrituraSegura();   // an uncommitted write is discarded
    EscrituraSegura(const EscrituraSegura&) = delete;
    EscrituraSegura& operator=(const EscrituraSegura&) = delete;

    bool abrir();
    bool escribir(const char* datos, qint64 largo);
    bool escribir(const QByteArray& datos) { return escribir(datos.constData(), datos.size()); }
    bool confirmar();
    void descartar();

    // The last failure: the system's error number and its description.
    int error() const { return error_; }
    QString descripcion() const;

private:
    bool fallar(int numero);

    QString ruta_;
    QString destino_;   // ruta_, or the file it links to
    QByteArray temporal_;
    int fd_ = -1;
    int error_ = 0;
};

}  // namespace base

// The workbook reader against any bytes. The first byte chooses what the rest is: a whole file
// (zip damage, odd packages), or a sheet and its shared strings, separated by a zero byte, packed
// into a well-formed workbook (the XML the reader walks).
#include "platform/xlsx.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <cstdint>
#include <unistd.h>

namespace {

QString ruta()
{
    static const QString r = QDir(QFile::exists(QStringLiteral("/dev/shm")) ? QStringLiteral("/dev/shm") : QDir::tempPath())
                                 .filePath(QStringLiteral("fuzz-xlsx-%1.xlsx").arg(::getpid()));
    return r;
}

QByteArray empaquetar(const QByteArray& hoja, const QByteArray& compartidas)
{
    QBuffer destino;
    destino.open(QIODevice::WriteOnly);
    QuaZip zip(&destino);
    zip.open(QuaZip::mdCreate);
    for (const auto& [nombre, datos] : {std::pair{QStringLiteral("xl/worksheets/sheet1.xml"), hoja},
                                        std::pair{QStringLiteral("xl/sharedStrings.xml"), compartidas}}) {
        QuaZipFile f(&zip);
        f.open(QIODevice::WriteOnly, QuaZipNewInfo(nombre));
        f.write(datos);
        f.close();
    }
    zip.close();
    return destino.data();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool listo = [] {
        // A small cap keeps each run quick; the reader's paths are the same at any cap.
        platform::setXlsxPartLimit(1024 * 1024);
        return true;
    }();
    (void)listo;
    if (size == 0) return 0;
    const QByteArray resto(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    QByteArray archivo;
    if (data[0] & 1) {
        const qsizetype cero = resto.indexOf('\0');
        archivo = empaquetar(cero < 0 ? resto : resto.left(cero), cero < 0 ? QByteArray() : resto.mid(cero + 1));
    } else {
        archivo = resto;
    }
    {
        QFile f(ruta());
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(archivo);
    }
    QString error;
    const QVector<QStringList> filas = platform::readXlsx(ruta(), &error);
    // Either rows or a reason, never both.
    if (!filas.isEmpty() && !error.isEmpty()) __builtin_trap();
    return 0;
}

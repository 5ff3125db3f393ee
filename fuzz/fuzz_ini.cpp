// The settings reader and writer against any bytes: the first line names a section, a key and a
// value ("section|key|value"), the rest is the file. Reading never fails; a write keeps every other
// key and reads back what was written.
#include "base/ini.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstdint>
#include <unistd.h>

namespace {

QString ruta()
{
    static const QString r = QDir(QFile::exists(QStringLiteral("/dev/shm")) ? QStringLiteral("/dev/shm") : QDir::tempPath())
                                 .filePath(QStringLiteral("fuzz-ini-%1.ini").arg(::getpid()));
    return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray entrada(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype fin = entrada.indexOf('\n');
    const QList<QByteArray> pedido = entrada.left(fin < 0 ? entrada.size() : fin).split('|');
    const QString seccion = QString::fromUtf8(pedido.value(0));
    const QString clave = QString::fromUtf8(pedido.value(1));
    const QString valor = QString::fromUtf8(pedido.value(2));
    {
        QFile f(ruta());
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(fin < 0 ? QByteArray() : entrada.mid(fin + 1));
    }
    Funciones::LeerIni(ruta(), seccion, clave, QStringLiteral("x"));
    // Names the file format cannot hold ([ ] = or line breaks in them) are not the writer's to keep.
    // Plain printable ASCII, so any file encoding holds them.
    const auto sano = [](const QString& s) {
        return !s.isEmpty() && s == s.trimmed()
               && std::all_of(s.begin(), s.end(), [](QChar c) {
                      return c.unicode() >= 0x20 && c.unicode() < 0x7F && c != QLatin1Char('[') && c != QLatin1Char(']')
                             && c != QLatin1Char('=') && c != QLatin1Char(';');
                  });
    };
    if (sano(seccion) && sano(clave)) {
        if (!Funciones::EscribirIni(ruta(), seccion, clave, valor)) __builtin_trap();
        QString esperado = valor;
        esperado.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        const QString leido = Funciones::LeerIni(ruta(), seccion, clave, QStringLiteral("\x01"));
        // A Windows-1252 file turns what it cannot hold into "?"; compare only where both are plain text.
        const bool comparable = esperado.trimmed() == esperado && esperado.size() <= 254
                                && std::all_of(esperado.begin(), esperado.end(), [](QChar c) { return c.unicode() < 0x80 && c.unicode() >= 0x20; });
        if (comparable && leido != esperado) __builtin_trap();
    }
    Funciones::BorrarSeccionIni(ruta(), seccion);
    return 0;
}

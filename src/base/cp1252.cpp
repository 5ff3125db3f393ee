/*
 * Converts text to and from Windows-1252 one code unit at a time. Both directions treat codes
 * outside 0x80 to 0x9F as equal to their byte and use one shared table for that range.
 */
#include "base/cp1252.h"

namespace Funciones {

namespace {

// 0x80..0x9F; 0 where the code page leaves the byte undefined.
constexpr char16_t kAlto[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                                0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

QByteArray ATexto1252(const QString& texto)
{
    QByteArray bytes;
    bytes.reserve(texto.size());
    for (const QChar c : texto) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            bytes.append(static_cast<char>(u));
            continue;
        }
        char b = '?';
        for (int i = 0; i < 32; ++i)
            if (kAlto[i] && kAlto[i] == u)
                b = static_cast<char>(0x80 + i);
        bytes.append(b);
    }
    return bytes;
}

QString DeTexto1252(const QByteArray& bytes)
{
    QString texto;
    texto.reserve(bytes.size());
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        // An undefined byte such as 0x81 keeps its own code, so no byte is dropped and the text
        // has one character per byte.
        if (u >= 0x80 && u <= 0x9F)
            texto.append(kAlto[u - 0x80] ? QChar(kAlto[u - 0x80]) : QChar(u));
        else
            texto.append(QChar(u));
    }
    return texto;
}

}  // namespace Funciones

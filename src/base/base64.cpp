/*
 * Turns bytes into padded Base64 text and back, working in groups of three bytes and four
 * characters. Text goes through a one-byte-per-character step first, so the encoder and decoder
 * only deal with bytes. Both directions share one alphabet: the encoder indexes it directly, and
 * the decoder uses a reverse table derived from it. Malformed input ends in an exception, so a
 * caller never receives a partly decoded result.
 */
#include "base/base64.h"

#include <array>

namespace Base64 {

namespace {

constexpr char kAlfabeto[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Built from kAlfabeto on the first call and then kept. 255 marks a character outside the
// alphabet; real values stop at 63. The table has 128 entries, so callers must check the range
// before indexing.
const std::array<unsigned char, 128>& inverso()
{
    static const std::array<unsigned char, 128> tabla = [] {
        std::array<unsigned char, 128> t{};
        t.fill(255);
        for (int i = 0; i < 64; ++i)
            t[static_cast<unsigned char>(kAlfabeto[i])] = static_cast<unsigned char>(i);
        return t;
    }();
    return tabla;
}

}  // namespace

QByteArray TextoABytes(const QString& texto)
{
    QByteArray bytes(texto.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const char16_t c = texto.at(i).unicode();
        bytes[i] = c <= 255 ? static_cast<char>(c) : '?';
    }
    return bytes;
}

QString BytesATexto(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes);
}

QString Codificar(const QByteArray& bytes, qsizetype cuenta)
{
    cuenta = qBound<qsizetype>(0, cuenta, bytes.size());
    if (cuenta == 0)
        return QString();
    const qsizetype largo = 4 * ((cuenta + 2) / 3);
    // Characters that carry data; the rest up to largo is "=". One byte gives largo 4 and datos 2,
    // so two "=" follow.
    const qsizetype datos = (4 * cuenta + 2) / 3;
    QString salida;
    salida.reserve(largo);
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    for (qsizetype i = 0; i < cuenta; i += 3) {
        const unsigned b0 = p[i];
        const unsigned b1 = i + 1 < cuenta ? p[i + 1] : 0;
        const unsigned b2 = i + 2 < cuenta ? p[i + 2] : 0;
        const unsigned grupo[4] = {b0 >> 2, ((b0 & 3) << 4) | (b1 >> 4), ((b1 & 0xf) << 2) | (b2 >> 6), b2 & 0x3f};
        for (unsigned v : grupo)
            salida += salida.size() < datos ? QLatin1Char(kAlfabeto[v]) : QLatin1Char('=');
    }
    return salida;
}

QByteArray Decodificar(const QString& texto)
{
    QByteArray entrada = TextoABytes(texto);
    if (entrada.size() % 4 != 0)
        throw Error(kErrorLongitud);
    qsizetype largo = entrada.size();
    // Only trailing "=" is dropped; one further inside is not in the table and raises
    // kErrorCaracter.
    while (largo > 0 && entrada[largo - 1] == '=')
        --largo;
    const qsizetype salidaLargo = largo * 3 / 4;
    QByteArray salida;
    salida.reserve(salidaLargo);
    const auto& tabla = inverso();
    for (qsizetype i = 0; i < largo; i += 4) {
        unsigned v[4];
        for (int k = 0; k < 4; ++k) {
            // Missing positions of the last group read as "A", which is value 0, so they add only
            // zero bits.
            const unsigned char c = i + k < largo ? static_cast<unsigned char>(entrada[i + k]) : 'A';
            if (c > 127 || tabla[c] == 255)
                throw Error(kErrorCaracter);
            v[k] = tabla[c];
        }
        const char b[3] = {static_cast<char>((v[0] << 2) | (v[1] >> 4)), static_cast<char>(((v[1] & 0xf) << 4) | (v[2] >> 2)),
                           static_cast<char>(((v[2] & 3) << 6) | v[3])};
        // The size test drops the bytes made by that filler: "QQ==" leaves largo 2 and salidaLargo
        // 1, so one byte is kept.
        for (char x : b)
            if (salida.size() < salidaLargo)
                salida.append(x);
    }
    return salida;
}

QString CodificarTexto(const QString& texto)
{
    const QByteArray bytes = TextoABytes(texto);
    return Codificar(bytes, bytes.size());
}

QString DecodificarTexto(const QString& texto)
{
    if (texto.isEmpty())
        return QString();
    return BytesATexto(Decodificar(texto));
}

}  // namespace Base64

#pragma once
#include <QByteArray>
#include <QString>
#include <stdexcept>

// Standard Base64 (alphabet A-Z a-z 0-9 + /, "=" padding, no line breaks) of texts taken one byte per
// character (ISO-8859-1), as the certifiers expect the documents and answer them.
namespace Base64 {

// A malformed Base64 text; what() is the message the callers show.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char* kErrorLongitud = "Length of Base64 encoded input string is not a multiple of 4.";
inline constexpr const char* kErrorCaracter = "Illegal character in Base64 encoded data.";

// One byte per character: its code up to 255, otherwise "?" (63).
QByteArray TextoABytes(const QString& texto);
// One character per byte (Latin-1).
QString BytesATexto(const QByteArray& bytes);
// Base64 of the first `cuenta` bytes ("" for 0).
QString Codificar(const QByteArray& bytes, qsizetype cuenta);
// Throws Base64::Error with kErrorLongitud or kErrorCaracter.
QByteArray Decodificar(const QString& texto);

QString CodificarTexto(const QString& texto);
// "" for ""; throws Base64::Error as Decodificar does.
QString DecodificarTexto(const QString& texto);

}  // namespace Base64
